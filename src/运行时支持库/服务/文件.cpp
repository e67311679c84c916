// Files and folders. See 文件.h.
#include "文件.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "编译码工具.h"

namespace {

// The line naming the path, then the fatal message.
[[noreturn]] void 路径失败(const char* 开头, 翊文值 路径, const char* 消息) {
  std::fputs(开头, stderr);
  std::fputs(串址(路径), stderr);
  std::fputs("\n", stderr);
  报错并中止(消息);
}

翊文值 空串() { return 造串("", 0); }

// Reads fd to its end straight into the free heap where the string will
// stand, and commits it only once the whole stream is in: one copy, and the
// heap's end bounds the read. The size the file claimed (预计) only lets a
// file too big for the heap fail before a byte is read; pipes, /proc and
// /sys files claim sizes that say nothing. False on a read error; the caller
// then ends the process, so the scribbled free heap never matters.
bool 读到尽头(int fd, uint64_t 预计, 翊文值* 果) {
  翊文值* p = 翊文_当前分配指针;
  uint64_t 余槽 = (uint64_t)(当前堆结束 - p);
  if (余槽 < 串槽数(预计)) 分配槽(串槽数(预计));  // does not return
  uint64_t 容量 = (余槽 - 1) * 16 - 1;  // bytes, leaving room for the zero byte
  if (容量 > 串长上限) 容量 = 串长上限;
  char* 字节 = reinterpret_cast<char*>(p + 1);
  uint64_t 长 = 0;
  for (;;) {
    // One byte past the capacity may be read (it is still inside the heap):
    // that is how a stream too long for it shows.
    if (长 > 容量) {
      if (长 > 串长上限) 报错并中止("字节串长度超过运行时上限");
      分配槽(串槽数(长));  // past the heap's end: does not return
    }
    uint64_t 要 = 容量 + 1 - 长;
    if (要 > (1u << 30)) 要 = 1u << 30;
    ssize_t n = ::read(fd, 字节 + 长, 要);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) break;
    长 += (uint64_t)n;
  }
  翊文值* h = 分配槽(串槽数(长));
  h[0] = {0, ((长 + 1) << 16) | 种_字节串头};
  字节[长] = 0;
  *果 = {reinterpret_cast<uint64_t>(h), ((长 + 1) << 16) | 种_堆字节串};
  return true;
}

// Opens for reading. A folder opens on Linux but cannot be read as a file,
// so it is refused here, as a file that cannot be opened.
int 打开读(翊文值 路径) {
  int fd = ::open(串址(路径), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st;
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Size by seeking, -1 when the file cannot seek to its end (a pipe, a /proc
// file): such a file is simply read to its end.
int64_t 查大小(int fd) {
  off_t 末 = ::lseek(fd, 0, SEEK_END);
  return 末 < 0 ? -1 : (int64_t)末;
}

// Takes the blocks for the new length before any old byte is overwritten,
// so that a full disk, a quota or a file-size limit fails here, with the
// old content whole. A file system that cannot reserve is simply written.
bool 预留(int fd, uint64_t 长) {
#ifdef __linux__
  if (长 == 0) return true;
  for (;;) {
    if (::fallocate(fd, 0, 0, (off_t)长) == 0) return true;
    if (errno == EINTR) continue;
    return errno == EOPNOTSUPP || errno == ENOSYS || errno == ENODEV || errno == ESPIPE;
  }
#else
  (void)fd;
  (void)长;
  return true;
#endif
}

// Rewrites the open file in place with the bytes: a regular file gets its
// space reserved first, is written from the start and then cut to the new
// length; a stream (a device, a pipe) is just written. False on any failure.
bool 改写(int fd, const char* 字节, uint64_t 长) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return false;
  if (!S_ISREG(st.st_mode)) return 写尽(fd, 字节, 长);
  return 预留(fd, 长) && 写尽(fd, 字节, 长) && ::ftruncate(fd, (off_t)长) == 0;
}

// Opens for a rewrite: created if missing, never truncated here.
int 打开写(const char* 名) { return ::open(名, O_WRONLY | O_CREAT | O_CLOEXEC, 0666); }

// The folders in front of the file: the part before the last "/", unless
// there is none or it is empty (a file in the root folder).
bool 建父文件夹(const char* 名, bool* 复制失败) {
  *复制失败 = false;
  const char* 末斜 = std::strrchr(名, '/');
  if (!末斜 || 末斜 == 名) return true;
  size_t k = (size_t)(末斜 - 名);
  char* 夹 = static_cast<char*>(std::malloc(k + 1));
  if (!夹) {
    *复制失败 = true;
    return false;
  }
  std::memcpy(夹, 名, k);
  夹[k] = 0;
  int r = 递归创建文件夹(夹);
  std::free(夹);
  return r == 0;
}

// Creates one folder; an existing folder (links followed) is fine.
int 建一层(const char* 夹) {
  if (::mkdir(夹, 0777) == 0) return 0;
  if (errno != EEXIST) return -1;
  struct stat st;
  if (::stat(夹, &st) == 0 && S_ISDIR(st.st_mode)) return 0;
  errno = ENOTDIR;
  return -1;
}

bool 状态(翊文值 路径, struct stat* st) { return ::stat(串址(路径), st) == 0; }

bool 可执行文件(const char* 名) {
  struct stat st;
  return ::stat(名, &st) == 0 && S_ISREG(st.st_mode) && ::access(名, X_OK) == 0;
}

// The calls, a gigabyte at most each, until 长 bytes have gone.
template <class 字节, class 调>
bool 逐块尽(int fd, 字节* 址, uint64_t 长, 调 调用) {
  uint64_t 已 = 0;
  while (已 < 长) {
    uint64_t 要 = 长 - 已;
    if (要 > (1u << 30)) 要 = 1u << 30;
    ssize_t n = 调用(fd, 址 + 已, 要);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    已 += (uint64_t)n;
  }
  return true;
}
}  // namespace

bool 写尽(int fd, const char* 字节, uint64_t 长) { return 逐块尽(fd, 字节, 长, ::write); }
bool 读尽(int fd, char* 字节, uint64_t 长) { return 逐块尽(fd, 字节, 长, ::read); }

int 递归创建文件夹(const char* 路径) {
  size_t n = std::strlen(路径);
  if (n == 0) return 0;
  char* 副 = static_cast<char*>(std::malloc(n + 1));
  if (!副) {
    errno = ENOMEM;
    return -1;
  }
  std::memcpy(副, 路径, n + 1);
  // A leading "/" is never a prefix of its own.
  for (size_t i = 1; i < n; ++i) {
    if (副[i] != '/') continue;
    副[i] = 0;
    int r = 建一层(副);
    副[i] = '/';
    if (r != 0) {
      int e = errno;
      std::free(副);
      errno = e;
      return -1;
    }
  }
  int r = 建一层(副);
  int e = errno;
  std::free(副);
  errno = e;
  return r;
}

// ---- reading and writing whole files ----------------------------------------

翊文值 翊文_同步读取文件(翊文值 路径) {
  int fd = 打开读(路径);
  if (fd < 0) 路径失败("无法打开文件：", 路径, "读取文件失败");
  int64_t 大小 = 查大小(fd);
  if (大小 >= 0 && ::lseek(fd, 0, SEEK_SET) != 0) {
    ::close(fd);
    路径失败("无法读取文件：", 路径, "读取文件失败");
  }
  if (大小 > (int64_t)串长上限) {
    ::close(fd);
    报错并中止("字节串长度超过运行时上限");
  }
  翊文值 果;
  if (!读到尽头(fd, 大小 > 0 ? (uint64_t)大小 : 0, &果)) {
    ::close(fd);
    路径失败("无法读取文件：", 路径, "读取文件失败");
  }
  ::close(fd);
  return 果;
}

void 翊文_拒绝管道文件(翊文值 路径) {
  struct stat st;
  if (::stat(串址(路径), &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)))
    路径失败("无法打开文件：", 路径, "读取文件失败");
}

翊文值 翊文_同步读取文件字节串(翊文值 路径) {
  int fd = 打开读(路径);
  if (fd < 0) 路径失败("无法打开文件：", 路径, "读取文件字节串失败");
  int64_t 大小 = 查大小(fd);
  if (大小 > 0xFFFFFFFFll) {
    ::close(fd);
    报错并中止("文件过大，无法读入字节串");
  }
  if (大小 >= 0 && ::lseek(fd, 0, SEEK_SET) != 0) {
    ::close(fd);
    报错并中止("读取文件字节串时无法回到文件开头");
  }
  if (大小 == 0xFFFFFFFFll) {
    ::close(fd);
    报错并中止("字节串长度超过运行时上限");
  }
  翊文值 果;
  if (!读到尽头(fd, 大小 > 0 ? (uint64_t)大小 : 0, &果)) {
    ::close(fd);
    报错并中止("读取文件字节串时未能读完整个文件");
  }
  if (::close(fd) != 0) 报错并中止("关闭已读取文件失败");
  return 果;
}

// Both writers rewrite the file in place, so its inode, mode and links
// stay, and write every byte by length.
翊文值 翊文_同步写入文件(翊文值 路径, 翊文值 内容) {
  const char* 名 = 串址(路径);
  bool 复制失败;
  if (!建父文件夹(名, &复制失败)) 路径失败("无法递归创建文件夹：", 路径, "创建文件夹失败");
  int fd = 打开写(名);
  if (fd < 0) 路径失败("无法打开文件：", 路径, "写入文件失败");
  bool 成 = 改写(fd, 串址(内容), 串长(内容));
  // The close can be where the file system reports a lost write.
  if (::close(fd) != 0) 成 = false;
  if (!成) 路径失败("无法写入文件：", 路径, "写入文件失败");
  return 空值;
}

翊文值 翊文_同步写入文件字节串(翊文值 路径, 翊文值 内容) {
  const char* 名 = 串址(路径);
  bool 复制失败;
  if (!建父文件夹(名, &复制失败)) {
    if (复制失败) 报错并中止("写入文件字节串时无法复制文件名");
    路径失败("无法递归创建文件夹：", 路径, "创建文件夹失败");
  }
  int fd = 打开写(名);
  if (fd < 0) 路径失败("无法打开文件：", 路径, "写入文件字节串失败");
  if (!改写(fd, 串址(内容), 串长(内容))) {
    ::close(fd);
    路径失败("无法写入文件：", 路径, "写入文件字节串失败");
  }
  if (::close(fd) != 0) 报错并中止("关闭已写入文件失败");
  return 空值;
}

翊文值 翊文_同步删除文件(翊文值 路径) {
  if (std::remove(串址(路径)) != 0) 路径失败("无法删除文件：", 路径, "删除文件失败");
  return 空值;
}

// ---- folders ------------------------------------------------------------------

翊文值 翊文_同步列出文件夹(翊文值 路径) {
  DIR* 夹 = ::opendir(串址(路径));
  if (!夹) {
    std::fprintf(stderr, "无法打开文件夹：%s\n", 串址(路径));
    std::fflush(stderr);
    报错并中止("无法读取文件夹");
  }
  uint64_t 容 = 32, n = 0;
  翊文值* 表 = static_cast<翊文值*>(std::malloc(容 * sizeof(翊文值)));
  if (!表) {
    ::closedir(夹);
    报错并中止("无法分配目录条目");
  }
  for (;;) {
    errno = 0;
    struct dirent* 项 = ::readdir(夹);
    if (!项) {
      if (errno != 0) {
        ::closedir(夹);
        std::free(表);
        报错并中止("读取目录条目失败");
      }
      break;
    }
    if (n == 容) {
      if (容 >= (1ull << 58)) {  // doubling would pass 2^59 - 1 entries
        ::closedir(夹);
        std::free(表);
        报错并中止("目录条目过多");
      }
      void* 新 = std::realloc(表, 2 * 容 * sizeof(翊文值));
      if (!新) {
        ::closedir(夹);
        std::free(表);
        报错并中止("无法扩展目录条目");
      }
      表 = static_cast<翊文值*>(新);
      容 *= 2;
    }
    // No collection can run inside a service, so the table may hold heap values.
    表[n++] = 造串(项->d_name, std::strlen(项->d_name));
  }
  ::closedir(夹);
  翊文值* 元 = n ? 分配槽(n) : nullptr;
  for (uint64_t i = 0; i < n; ++i) 元[i] = 表[i];
  std::free(表);
  return 运行时数组(元组值(元, n), n);
}

// ---- path tests -----------------------------------------------------------------

翊文值 翊文_路径是文件夹(翊文值 路径) {
  struct stat st;
  if (!状态(路径, &st)) 路径失败("无法读取路径状态：", 路径, "判断路径是否为文件夹失败");
  return 爻(S_ISDIR(st.st_mode));
}

翊文值 翊文_路径是普通文件(翊文值 路径) {
  struct stat st;
  if (!状态(路径, &st)) 路径失败("无法读取路径状态：", 路径, "判断路径是否为普通文件失败");
  return 爻(S_ISREG(st.st_mode));
}

翊文值 翊文_路径存在(翊文值 路径) {
  struct stat st;
  return 爻(状态(路径, &st));
}

翊文值 翊文_路径为符号链接(翊文值 路径) {
  struct stat st;
  if (::lstat(串址(路径), &st) != 0) {
    if (errno == ENOENT) return 爻(false);
    报错并中止("无法检查路径的符号链接状态");
  }
  return 爻(S_ISLNK(st.st_mode));
}

翊文值 翊文_路径可执行(翊文值 路径) { return 爻(可执行文件(串址(路径))); }

翊文值 翊文_取得真实路径(翊文值 路径) {
  char* 真 = ::realpath(串址(路径), nullptr);
  if (!真) 报错并中止("无法取得真实路径");
  翊文值 果 = 造串(真, std::strlen(真));
  std::free(真);
  return 果;
}

翊文值 翊文_获取文件修改时间(翊文值 路径) {
  struct stat st;
  if (!状态(路径, &st)) 路径失败("无法读取文件状态：", 路径, "获取文件修改时间失败");
  return 整数((int64_t)st.st_mtime);
}

// ---- working directory and executables ------------------------------------------

翊文值 翊文_获取当前工作目录() {
  constexpr size_t 缓冲长 = 1024;
  char* 缓 = static_cast<char*>(std::malloc(缓冲长));
  if (!缓) 报错并中止("无法为当前工作目录分配路径缓冲区");
  if (!::getcwd(缓, 缓冲长)) {
    std::free(缓);
    报错并中止("无法获取当前工作目录");
  }
  翊文值 果 = 造串(缓, std::strlen(缓));
  std::free(缓);
  return 果;
}

翊文值 翊文_切换当前工作目录(翊文值 路径) {
  if (::chdir(串址(路径)) == 0) return 切换结果::造({整数(0), 空串()});
  int e = errno;
  const char* 文 = std::strerror(e);
  翊文值 说明 = 造串(文, std::strlen(文));
  return 切换结果::造({整数(e), 说明});
}

翊文值 翊文_查找可执行程序(翊文值 名值) {
  const char* 名 = 串址(名值);
  if (std::strchr(名, '/')) return 可执行文件(名) ? 查找结果::造({爻(true), 名值}) : 查找结果::造({爻(false), 空串()});
  const char* 路 = std::getenv("PATH");
  if (!路) 路 = "/usr/local/bin:/usr/bin:/bin";
  size_t 名长 = std::strlen(名), 路长 = std::strlen(路);
  // The longest candidate: the whole PATH (or "."), "/", the name, zero.
  char* 候 = static_cast<char*>(std::malloc(路长 + 名长 + 3));
  if (!候) 报错并中止("查找可执行程序时无法分配内存");
  for (const char* 始 = 路;;) {
    const char* 止 = std::strchr(始, ':');
    size_t k = 止 ? (size_t)(止 - 始) : std::strlen(始);
    char* w = 候;
    if (k == 0) {
      *w++ = '.';  // an empty entry is the current folder
    } else {
      std::memcpy(w, 始, k);
      w += k;
    }
    *w++ = '/';
    std::memcpy(w, 名, 名长 + 1);
    if (可执行文件(候)) {
      翊文值 果 = 造串(候, std::strlen(候));
      std::free(候);
      return 查找结果::造({爻(true), 果});
    }
    if (!止) break;
    始 = 止 + 1;
  }
  std::free(候);
  return 查找结果::造({爻(false), 空串()});
}
