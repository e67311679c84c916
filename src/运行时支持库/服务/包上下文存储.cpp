// Each store runs under an exclusive flock on the lock file, so the scan for
// a match and the choice of the first free number are atomic with respect to
// other processes. Nothing is ever opened through a symbolic link.
#include "包上下文存储.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "文件.h"
#include "运行时栈.h"

namespace {
// Opens the folder 名 inside the folder 上 (AT_FDCWD: the working
// directory), making it first when missing. The folder must be a real one
// (never a symbolic link), belong to this process's effective user and be
// writable by nobody else, or another user could replace stored contexts or
// hold the lock. Everything below is opened relative to the descriptor, so
// a folder swapped after the check cannot redirect a file.
int 确保目录(int 上, const char* 名) {
  if (mkdirat(上, 名, 0700) != 0 && errno != EEXIST) 报错并中止("无法创建包上下文目录");
  int fd = openat(上, 名, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) 报错并中止("包上下文目录不是普通目录");
  struct stat st;
  bool 可信 = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
              (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
  if (!可信) {
    close(fd);
    报错并中止("包上下文目录不是普通目录");
  }
  return fd;
}

[[noreturn]] void 放锁并中止(int 锁, const char* 消息) {
  close(锁);
  报错并中止(消息);
}

// Whether the open file is a regular file holding exactly the text's bytes.
bool 内容相同(int fd, const char* 文, size_t 长) {
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (uint64_t)st.st_size != 长) return false;
  if (长 == 0) return true;
  char 块[4096];
  size_t 已读 = 0;
  for (;;) {
    ssize_t r = read(fd, 块, sizeof 块);
    if (r < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (r == 0) break;
    // The file may have grown since fstat.
    if ((size_t)r > 长 - 已读) return false;
    if (std::memcmp(块, 文 + 已读, (size_t)r) != 0) return false;
    已读 += (size_t)r;
  }
  return 已读 == 长;
}

}  // namespace

翊文值 翊文_存放包上下文(翊文值 文本) {
  const char* 文 = 翊文值转字符串(文本);
  size_t 长 = std::strlen(文);

  int 根 = 确保目录(AT_FDCWD, ".qkbuild");
  int 夹 = 确保目录(根, "翊构上下文");
  close(根);

  int 锁 = openat(夹, "锁", O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (锁 < 0) 报错并中止("无法打开包上下文锁");
  while (flock(锁, LOCK_EX) != 0) {
    if (errno != EINTR) 放锁并中止(锁, "无法取得包上下文锁");
  }

  // The path names the file for the caller; the opens use its last part,
  // relative to the folder.
  static const char 前缀[] = ".qkbuild/翊构上下文/";
  char 路径[160];
  const char* 名 = 路径 + sizeof 前缀 - 1;
  for (unsigned long long N = 1;; ++N) {
    std::snprintf(路径, sizeof 路径, "%s%llu.上下文", 前缀, N);
    // Non-blocking, so that a FIFO of that name is only looked at, not
    // waited on; a regular file reads the same either way.
    int fd = openat(夹, 名, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0) {
      bool 同 = 内容相同(fd, 文, 长);
      close(fd);
      if (同) break;
      continue;
    }
    if (errno != ENOENT) 放锁并中止(锁, "无法读取包上下文");

    // The first free number.
    fd = openat(夹, 名, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) 放锁并中止(锁, "无法创建包上下文");
    if (!写尽(fd, 文, 长)) {
      close(fd);
      unlinkat(夹, 名, 0);
      放锁并中止(锁, "无法写入包上下文");
    }
    if (close(fd) != 0) {
      unlinkat(夹, 名, 0);
      放锁并中止(锁, "无法保存包上下文");
    }
    break;
  }
  close(锁);
  close(夹);

  char* 实 = realpath(路径, nullptr);
  if (!实) 报错并中止("无法定位包上下文");
  翊文值 v = 造串(实, std::strlen(实));
  std::free(实);
  return v;
}
