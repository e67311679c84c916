// Standard streams and the controlling terminal. Every writer flushes its
// stream, so lines reach a terminal in the order of the calls.
#include "控制台.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "字符串.h"
#include "编译码工具.h"

bool 已进入原始输入模式;
struct termios 原终端设置;

翊文值 翊文_打印字符串(翊文值 s) {
  std::fputs(串字节址(s), stdout);
  std::fflush(stdout);
  return 空值;
}

翊文值 翊文_打印行(翊文值 s) {
  std::fprintf(stdout, "%s\n", 串字节址(s));
  std::fflush(stdout);
  return 空值;
}

翊文值 翊文_标准错误打印行(翊文值 s) {
  std::fprintf(stderr, "%s\n", 串字节址(s));
  std::fflush(stderr);
  return 空值;
}

翊文值 翊文_尝试读取标准输入行() {
  char* 行 = nullptr;
  size_t 容量 = 0;
  errno = 0;
  ssize_t n = getline(&行, &容量, stdin);
  if (n < 0) {
    std::free(行);
    翊文值 空 = 造串("", 0);
    return 读入记录::造({爻(false), 空});
  }
  uint64_t 长 = (uint64_t)n;
  if (长 > 0 && 行[长 - 1] == '\n') --长;
  if (长 > 0 && 行[长 - 1] == '\r') --长;
  // 造串 ends the program at the length limit and at the heap's end.
  翊文值 v = 造串(行, 长);
  std::free(行);
  return 读入记录::造({爻(true), v});
}

翊文值 翊文_标准输入是终端() { return 爻(isatty(0) == 1); }
翊文值 翊文_标准输出是终端() { return 爻(isatty(1) == 1); }

void 恢复终端输入模式() {
  if (!已进入原始输入模式) return;
  tcsetattr(0, TCSAFLUSH, &原终端设置);
  已进入原始输入模式 = false;
}

namespace {
bool 已登记退出恢复;

// One read of up to n bytes from descriptor 0, again after a signal.
ssize_t 读入(char* 缓, size_t n) {
  for (;;) {
    ssize_t r = read(0, 缓, n);
    if (r < 0 && errno == EINTR) continue;
    return r;
  }
}
}  // namespace

翊文值 翊文_进入终端原始输入模式() {
  if (已进入原始输入模式) return 爻(true);
  if (!isatty(0) || tcgetattr(0, &原终端设置) != 0) return 爻(false);
  struct termios 新 = 原终端设置;
  新.c_iflag &= ~(tcflag_t)(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
  新.c_cflag |= CS8;
  新.c_lflag &= ~(tcflag_t)(ECHO | ICANON | IEXTEN | ISIG);
  新.c_cc[VMIN] = 1;
  新.c_cc[VTIME] = 0;
  if (tcsetattr(0, TCSAFLUSH, &新) != 0) return 爻(false);
  已进入原始输入模式 = true;
  if (!已登记退出恢复) {
    std::atexit(恢复终端输入模式);
    翊文_中止前恢复 = 恢复终端输入模式;
    已登记退出恢复 = true;
  }
  return 爻(true);
}

翊文值 翊文_退出终端原始输入模式() {
  恢复终端输入模式();
  return 空值;
}

翊文值 翊文_读取终端按键() {
  char 键[16];
  size_t 有 = 0;
  if (读入(键, 1) != 1) return 读入记录::造({爻(false), 造串("", 0)});
  有 = 1;
  unsigned char 首 = (unsigned char)键[0];
  size_t 还需 = (首 & 0xE0) == 0xC0 ? 1 : (首 & 0xF0) == 0xE0 ? 2 : (首 & 0xF8) == 0xF0 ? 3 : 0;
  while (还需 > 0) {
    ssize_t r = 读入(键 + 有, 还需);
    if (r <= 0) break;
    有 += (size_t)r;
    还需 -= (size_t)r;
  }
  if (首 == 27) {
    while (有 < sizeof 键) {
      struct pollfd p{0, POLLIN, 0};
      int k = poll(&p, 1, 5);
      if (k <= 0 || !(p.revents & POLLIN)) break;
      ssize_t r = 读入(键 + 有, sizeof 键 - 有);
      if (r <= 0) break;
      有 += (size_t)r;
    }
  }
  翊文值 v = 造串(键, 有);
  return 读入记录::造({爻(true), v});
}
