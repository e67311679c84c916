// Child processes. See 进程.h.
#include "进程.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "编译码工具.h"

extern char** environ;

uint64_t 翊文_子进程输出上限 = 串长上限;

namespace {
constexpr const char* 空设备 = "/dev/null";

// argv: the program string, the array's strings, a null entry. The strings
// are the values' own bytes; nothing allocates on the heap while they are used.
char** 造参数向量(翊文值 程序, 翊文值 参数) {
  翊文值 元 = 数组记录::取(参数, 数组域::元组);
  uint64_t n = (uint64_t)整数值(数组记录::取(参数, 数组域::长));
  if (n > (1ull << 61) - 3) 报错并中止("子进程参数过多");
  char** v = static_cast<char**>(std::malloc((n + 2) * sizeof(char*)));
  if (!v) 报错并中止("无法分配子进程参数数组");
  v[0] = const_cast<char*>(串址(程序));
  for (uint64_t i = 0; i < n; ++i) v[i + 1] = const_cast<char*>(串址(槽址(元)[i]));
  v[n + 1] = nullptr;
  return v;
}

// One pipe for capturing: both ends close-on-exec, so a child started later
// does not inherit them; the read end non-blocking for draining. Neither end
// may sit on 0, 1 or 2 (a parent started with one of them closed): the
// child's file actions would close or overwrite it after setting it up.
int 创建捕获管道(int 端[2]) {
  if (::pipe2(端, O_CLOEXEC) != 0) return errno;
  for (int i = 0; i < 2; ++i) {
    if (端[i] > 2) continue;
    int 高 = ::fcntl(端[i], F_DUPFD_CLOEXEC, 3);
    if (高 < 0) {
      int e = errno;
      ::close(端[0]);
      ::close(端[1]);
      return e;
    }
    ::close(端[i]);
    端[i] = 高;
  }
  int 旗 = ::fcntl(端[0], F_GETFL);
  if (旗 < 0 || ::fcntl(端[0], F_SETFL, 旗 | O_NONBLOCK) < 0) {
    int e = errno;
    ::close(端[0]);
    ::close(端[1]);
    return e;
  }
  return 0;
}

int 派生(pid_t* 号, const char* 程序, posix_spawn_file_actions_t* 动作, char** 向量) {
  return ::posix_spawnp(号, 程序, 动作, nullptr, 向量, environ);
}

// With 捕获, standard output and error go to two pipes whose read ends come
// back in 出 and 错; without, all three streams are on the null device.
int 派生进程(const char* 程序, char** 向量, bool 捕获, pid_t* 号, int* 出, int* 错) {
  posix_spawn_file_actions_t 动作;
  int r = ::posix_spawn_file_actions_init(&动作);
  if (r) return r;
  if (!捕获) {
    r = ::posix_spawn_file_actions_addopen(&动作, 0, 空设备, O_RDONLY, 0);
    if (!r) r = ::posix_spawn_file_actions_addopen(&动作, 1, 空设备, O_WRONLY, 0);
    if (!r) r = ::posix_spawn_file_actions_addopen(&动作, 2, 空设备, O_WRONLY, 0);
    if (!r) r = 派生(号, 程序, &动作, 向量);
    ::posix_spawn_file_actions_destroy(&动作);
    return r;
  }
  int o[2], e[2];
  r = 创建捕获管道(o);
  if (r) {
    ::posix_spawn_file_actions_destroy(&动作);
    return r;
  }
  r = 创建捕获管道(e);
  if (r) {
    ::close(o[0]);
    ::close(o[1]);
    ::posix_spawn_file_actions_destroy(&动作);
    return r;
  }
  r = ::posix_spawn_file_actions_addopen(&动作, 0, 空设备, O_RDONLY, 0);
  if (!r) r = ::posix_spawn_file_actions_adddup2(&动作, o[1], 1);
  if (!r) r = ::posix_spawn_file_actions_addclose(&动作, o[0]);
  if (!r && o[1] != 1) r = ::posix_spawn_file_actions_addclose(&动作, o[1]);
  if (!r) r = ::posix_spawn_file_actions_adddup2(&动作, e[1], 2);
  if (!r) r = ::posix_spawn_file_actions_addclose(&动作, e[0]);
  if (!r && e[1] != 2) r = ::posix_spawn_file_actions_addclose(&动作, e[1]);
  if (!r) r = 派生(号, 程序, &动作, 向量);
  ::posix_spawn_file_actions_destroy(&动作);
  ::close(o[1]);
  ::close(e[1]);
  if (r) {
    ::close(o[0]);
    ::close(e[0]);
    return r;
  }
  *出 = o[0];
  *错 = e[0];
  return 0;
}

// Exit status; 128 + the signal for a killed child; 1 for a stopped one.
int64_t 状态码(int 状) {
  if (WIFEXITED(状)) return WEXITSTATUS(状);
  if (WIFSIGNALED(状)) return 128 + WTERMSIG(状);
  return 1;
}

void 派生失败行(const char* 程序, int e) {
  std::fprintf(stderr, "派生子进程失败： %s: %s\n", 程序, std::strerror(e));
}

struct 缓冲 {
  char* 址;
  size_t 长;
  size_t 容;
};

// Ends the process once the stream would pass the string limit, before the
// buffer grows past it: a child that writes without end must not fill the
// memory first.
int 追加(缓冲* b, const char* 块, size_t n) {
  if (n > 翊文_子进程输出上限 - b->长) 报错并中止("字节串长度超过运行时上限");
  size_t 要 = b->长 + n + 1;
  size_t 容 = b->容;
  while (容 < 要) {
    if (容 > SIZE_MAX / 2) return ENOMEM;
    容 *= 2;
  }
  if (容 != b->容) {
    void* 新 = std::realloc(b->址, 容);
    if (!新) return ENOMEM;
    b->址 = static_cast<char*>(新);
    b->容 = 容;
  }
  std::memcpy(b->址 + b->长, 块, n);
  b->长 += n;
  b->址[b->长] = 0;
  return 0;
}

// Reads what the pipe holds now; at its end the descriptor is closed and set
// to -1. 0 or an error number.
int 排空(int* 端, 缓冲* b) {
  char 块[16384];
  for (;;) {
    ssize_t n = ::read(*端, 块, sizeof 块);
    if (n > 0) {
      int r = 追加(b, 块, (size_t)n);
      if (r) return r;
      continue;
    }
    if (n == 0) {
      ::close(*端);
      *端 = -1;
      return 0;
    }
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
    return errno;
  }
}

// Drains both pipes in one loop, so a child that fills one while the other
// is waited on cannot stall.
int 收集输出(int 端[2], 缓冲* 缓[2]) {
  while (端[0] >= 0 || 端[1] >= 0) {
    struct pollfd p[2];
    for (int i = 0; i < 2; ++i) p[i] = {端[i], POLLIN, 0};  // a negative fd takes no part
    if (::poll(p, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    for (int i = 0; i < 2; ++i) {
      if (端[i] < 0) continue;
      short 事 = p[i].revents;
      if (事 & POLLNVAL) return EBADF;
      if (事 & (POLLIN | POLLERR | POLLHUP)) {
        int r = 排空(&端[i], 缓[i]);
        if (r) return r;
      }
    }
  }
  return 0;
}

void 关端(int 端[2]) {
  for (int i = 0; i < 2; ++i) {
    if (端[i] >= 0) ::close(端[i]);
    端[i] = -1;
  }
}

// Output written by this process before the child's must come out first.
void 冲刷标准输出() { std::fflush(stdout); }
}  // namespace

int 等待子进程(pid_t 号, int* 状) {
  for (;;) {
    if (::waitpid(号, 状, 0) >= 0) return 0;
    if (errno != EINTR) return errno;
  }
}

翊文值 翊文_同步运行子进程并获取输出(翊文值 程序值, 翊文值 参数) {
  char** 向量 = 造参数向量(程序值, 参数);
  const char* 程序 = 向量[0];
  缓冲 出{static_cast<char*>(std::malloc(1)), 0, 1};
  缓冲 错{static_cast<char*>(std::malloc(1)), 0, 1};
  if (!出.址 || !错.址) 报错并中止("无法分配子进程输出缓冲区");
  出.址[0] = 0;
  错.址[0] = 0;
  pid_t 号;
  int 端[2];
  int r = 派生进程(程序, 向量, true, &号, &端[0], &端[1]);
  if (r) {
    派生失败行(程序, r);
    报错并中止("派生子进程失败");
  }
  缓冲* 缓[2] = {&出, &错};
  r = 收集输出(端, 缓);
  关端(端);
  int 状 = 0;
  if (!r) r = 等待子进程(号, &状);
  if (r) {
    std::fprintf(stderr, "子进程输入输出失败： %s\n", std::strerror(r));
    报错并中止("子进程执行失败");
  }
  std::free(向量);
  bool 成 = WIFEXITED(状) && WEXITSTATUS(状) == 0;
  翊文值 出串 = 造串(出.址, 出.长);
  翊文值 错串 = 造串(错.址, 错.长);
  std::free(出.址);
  std::free(错.址);
  return 输出记录::造({爻(成), 出串, 错串});
}

翊文值 翊文_同步运行子进程(翊文值 程序值, 翊文值 参数) {
  char** 向量 = 造参数向量(程序值, 参数);
  pid_t 号;
  int r = 派生进程(向量[0], 向量, false, &号, nullptr, nullptr);
  if (r) {
    派生失败行(向量[0], r);
    std::free(向量);
    return 爻(false);
  }
  std::free(向量);
  int 状;
  r = 等待子进程(号, &状);
  if (r) {
    std::fprintf(stderr, "等待子进程失败： %s\n", std::strerror(r));
    return 爻(false);
  }
  return 爻(WIFEXITED(状) && WEXITSTATUS(状) == 0);
}

翊文值 翊文_同步运行子进程并传递输出(翊文值 程序值, 翊文值 参数) {
  char** 向量 = 造参数向量(程序值, 参数);
  posix_spawn_file_actions_t 动作;
  pid_t 号;
  int r = ::posix_spawn_file_actions_init(&动作);
  if (!r) {
    r = ::posix_spawn_file_actions_addopen(&动作, 0, 空设备, O_RDONLY, 0);
    冲刷标准输出();
    if (!r) r = 派生(&号, 向量[0], &动作, 向量);
    ::posix_spawn_file_actions_destroy(&动作);
  }
  if (r) {
    派生失败行(向量[0], r);
    std::free(向量);
    return 整数(r);
  }
  std::free(向量);
  int 状;
  r = 等待子进程(号, &状);
  if (r) {
    std::fprintf(stderr, "等待子进程失败： %s\n", std::strerror(r));
    return 整数(r);
  }
  return 整数(状态码(状));
}

翊文值 翊文_同步运行子进程并继承标准流(翊文值 程序值, 翊文值 参数) {
  char** 向量 = 造参数向量(程序值, 参数);
  posix_spawn_file_actions_t 动作;
  pid_t 号;
  int r = ::posix_spawn_file_actions_init(&动作);
  if (!r) {
    冲刷标准输出();
    r = 派生(&号, 向量[0], &动作, 向量);
    ::posix_spawn_file_actions_destroy(&动作);
  }
  if (r) {
    派生失败行(向量[0], r);
    std::free(向量);
    return 整数(127);
  }
  std::free(向量);
  int 状;
  r = 等待子进程(号, &状);
  if (r) {
    std::fprintf(stderr, "等待子进程失败： %s\n", std::strerror(r));
    return 整数(1);
  }
  return 整数(状态码(状));
}
