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

#include "运行时栈.h"

namespace {
constexpr const char* 根目录 = ".qkbuild";
constexpr const char* 上下文目录 = ".qkbuild/翊构上下文";
constexpr const char* 锁文件 = ".qkbuild/翊构上下文/锁";

void 确保目录(const char* 路径) {
  if (mkdir(路径, 0700) != 0 && errno != EEXIST) 报错并中止("无法创建包上下文目录");
  struct stat st;
  if (lstat(路径, &st) != 0 || !S_ISDIR(st.st_mode)) 报错并中止("包上下文目录不是普通目录");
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

// Writes the whole text; false when a write fails or writes nothing.
bool 全部写入(int fd, const char* 文, size_t 长) {
  size_t 已写 = 0;
  while (已写 < 长) {
    ssize_t w = write(fd, 文 + 已写, 长 - 已写);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    已写 += (size_t)w;
  }
  return true;
}
}  // namespace

翊文值 翊文_存放包上下文(翊文值 文本) {
  const char* 文 = 翊文值转字符串(文本);
  size_t 长 = std::strlen(文);

  确保目录(根目录);
  确保目录(上下文目录);

  int 锁 = open(锁文件, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (锁 < 0) 报错并中止("无法打开包上下文锁");
  while (flock(锁, LOCK_EX) != 0) {
    if (errno != EINTR) 放锁并中止(锁, "无法取得包上下文锁");
  }

  char 路径[160];
  for (unsigned long long N = 1;; ++N) {
    std::snprintf(路径, sizeof 路径, ".qkbuild/翊构上下文/%llu.上下文", N);
    // Non-blocking, so that a FIFO of that name is only looked at, not
    // waited on; a regular file reads the same either way.
    int fd = open(路径, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0) {
      bool 同 = 内容相同(fd, 文, 长);
      close(fd);
      if (同) break;
      continue;
    }
    if (errno != ENOENT) 放锁并中止(锁, "无法读取包上下文");

    // The first free number.
    fd = open(路径, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) 放锁并中止(锁, "无法创建包上下文");
    if (!全部写入(fd, 文, 长)) {
      close(fd);
      unlink(路径);
      放锁并中止(锁, "无法写入包上下文");
    }
    if (close(fd) != 0) {
      unlink(路径);
      放锁并中止(锁, "无法保存包上下文");
    }
    break;
  }
  close(锁);

  char* 实 = realpath(路径, nullptr);
  if (!实) 报错并中止("无法定位包上下文");
  翊文值 v = 造串(实, std::strlen(实));
  std::free(实);
  return v;
}
