/*
 * Each service unwraps its operands into plain C++ scalars or byte pointers, computes, and wraps
 * the result as a new runtime value. Integer arithmetic goes through the inline helpers of the
 * header, while decimal arithmetic is the plain double operation, so dividing by zero there
 * follows the floating-point rules instead of giving 0. The services keep no state of their own,
 * but they read that of the process: the sequence of rand, the clocks, the environment and the
 * saved argument vector.
 */
#include "数值.h"

#include <locale.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "字符串.h"
#include "编译码工具.h"

翊文值 翊文_整数加(翊文值 a, 翊文值 b) { return 整数(整数加值(整数值(a), 整数值(b))); }
翊文值 翊文_整数乘(翊文值 a, 翊文值 b) { return 整数(整数乘值(整数值(a), 整数值(b))); }
翊文值 翊文_整数除(翊文值 a, 翊文值 b) { return 整数(整数除值(整数值(a), 整数值(b))); }

翊文值 翊文_整数转字符串(翊文值 n) {
  char 缓[24];
  int k = std::snprintf(缓, sizeof 缓, "%lld", (long long)整数值(n));
  return 造串(缓, (uint64_t)k);
}

翊文值 翊文_小数加(翊文值 a, 翊文值 b) { return 小数(小数值(a) + 小数值(b)); }
翊文值 翊文_小数减(翊文值 a, 翊文值 b) { return 小数(小数值(a) - 小数值(b)); }
翊文值 翊文_小数乘(翊文值 a, 翊文值 b) { return 小数(小数值(a) * 小数值(b)); }
翊文值 翊文_小数除(翊文值 a, 翊文值 b) { return 小数(小数值(a) / 小数值(b)); }

翊文值 翊文_小数转字符串(翊文值 x) {
  // The largest double has 309 integer digits; six decimals, a sign, a point.
  char 缓[400];
  // The C locale, as the reader uses: the text reads back whatever locale
  // the process has set.
  locale_t C = C区域();
  locale_t 原 = C ? uselocale(C) : (locale_t)0;
  int k = std::snprintf(缓, sizeof 缓, "%lf", 小数值(x));
  if (C) uselocale(原);
  if (k < 0) k = 0;
  // snprintf returns the length the full text would have, so the clamp keeps 造串 from reading past
  // the buffer.
  if ((size_t)k >= sizeof 缓) k = sizeof 缓 - 1;
  return 造串(缓, (uint64_t)k);
}

翊文值 翊文_小数转整数(翊文值 x) { return 整数(小数转整数值(小数值(x))); }
翊文值 翊文_整数转小数(翊文值 n) { return 小数((double)整数值(n)); }

int64_t 理解整数值(const char* s) {
  while (*s == ' ' || (*s >= '\t' && *s <= '\r')) ++s;
  bool 负 = false;
  if (*s == '+' || *s == '-') 负 = *s++ == '-';
  // Accumulated as a negative number, which reaches INT64_MIN exactly.
  int64_t n = 0;
  bool 溢 = false;
  for (; *s >= '0' && *s <= '9'; ++s) {
    int d = *s - '0';
    if (!溢) {
      // Tests before multiplying, since signed overflow is undefined. With n =
      // -922337203685477580, d = 8 gives a bound equal to n and the step lands exactly on
      // INT64_MIN; d = 9 gives a bound ending in 579, n lies below it, and the number overflows.
      if (n < (INT64_MIN + d) / 10) {
        溢 = true;
      } else {
        n = n * 10 - d;
      }
    }
  }
  if (溢) return 负 ? INT64_MIN : INT64_MAX;
  if (负) return n;
  // Without a minus sign INT64_MIN stands for 9223372036854775808, one past INT64_MAX, and
  // negating it would overflow.
  return n == INT64_MIN ? INT64_MAX : -n;
}

翊文值 翊文_字符串转整数(翊文值 s) { return 整数(理解整数值(串字节址(s))); }

翊文值 翊文_字符串转小数(翊文值 s) {
  // The C locale, whatever the process has set: the decimal point is ".".
  locale_t C = C区域();
  const char* p = 串字节址(s);
  double d = C ? strtod_l(p, nullptr, C) : std::strtod(p, nullptr);
  return 小数(d);
}

namespace {
#if defined(_WIN32)
constexpr bool 是Windows = true;
#else
constexpr bool 是Windows = false;
#endif
#if defined(__APPLE__)
constexpr bool 是MacOS = true;
#else
constexpr bool 是MacOS = false;
#endif
#if defined(__linux__)
constexpr bool 是Linux = true;
#else
constexpr bool 是Linux = false;
#endif
}  // namespace

翊文值 翊文_运行于Windows() { return 爻(是Windows); }
翊文值 翊文_运行于MacOS() { return 爻(是MacOS); }
翊文值 翊文_运行于Linux() { return 爻(是Linux); }

翊文值 翊文_获取随机整数(翊文值 n) {
  int64_t r = std::rand();
  int64_t k = 整数值(n);
  return 整数(k > 0 ? r % k : r);
}

翊文值 翊文_获取随机小数() { return 小数((double)std::rand() / 2147483647.0); }

翊文值 翊文_获取当前纳秒时间() {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  int64_t ns = (int64_t)t.tv_sec * 1000000000 + (int64_t)t.tv_nsec;
  // A double holds whole nanoseconds exactly only up to 2^53, about 104 days on this clock; later
  // readings are rounded.
  return 小数((double)ns);
}

翊文值 翊文_获取当前本地日期时间字符串() {
  std::time_t t = std::time(nullptr);
  char 缓[64];
  if (!ctime_r(&t, 缓)) return 造串("", 0);
  return 造串(缓, std::strlen(缓));
}

翊文值 翊文_格式化当前本地日期时间(翊文值 格式) {
  uint64_t L = 串长(格式);
  if (L == 0) return 造串("", 0);
  std::time_t t = std::time(nullptr);
  struct tm 分;
  if (!localtime_r(&t, &分)) return 造串("", 0);
  const char* f = 串字节址(格式);
  // First the buffer of twice the format's length; a result that does not
  // fit there gets one larger buffer, and "" when it fits in neither.
  for (uint64_t 大小 : {2 * L, 2 * L + 4096}) {
    char* 缓 = static_cast<char*>(std::malloc(大小));
    if (!缓) break;
    size_t k = std::strftime(缓, 大小, f, &分);
    // strftime gives 0 both for a full buffer and for an empty result. "%Y" first gets 4 bytes,
    // too few for a four-digit year and its zero byte, so the second pass supplies it.
    if (k > 0) {
      翊文值 v = 造串(缓, k);
      std::free(缓);
      return v;
    }
    std::free(缓);
  }
  return 造串("", 0);
}

翊文值 翊文_获取环境变量(翊文值 名) {
  const char* v = std::getenv(串字节址(名));
  if (!v) {
    翊文值 空 = 造串("", 0);
    return 环境变量记录::造({爻(false), 空});
  }
  翊文值 值 = 造串(v, std::strlen(v));
  return 环境变量记录::造({爻(true), 值});
}

翊文值 翊文_获取命令行程序名() {
  if (全局参数数量 < 1 || !全局参数值 || !全局参数值[0]) return 静态串("", 0);
  return 静态串(全局参数值[0]);
}

翊文值 翊文_获取命令行参数() {
  uint64_t n = 全局参数数量 > 1 && 全局参数值 ? (uint64_t)(全局参数数量 - 1) : 0;
  if (n == 0) return 运行时数组(元组值(nullptr, 0), 0);
  翊文值* 组 = 分配槽(n);
  for (uint64_t i = 0; i < n; ++i) 组[i] = 静态串(全局参数值[i + 1]);
  return 运行时数组(元组值(组, n), n);
}

// std::exit runs the atexit hooks, including the one that restores the terminal after raw mode.
翊文值 翊文_退出进程(翊文值 状态) { std::exit((int)(uint32_t)状态.载荷); }
