// Scalars and the process: integer and decimal arithmetic and their texts,
// the platform tests, random numbers, clocks, environment, arguments, exit.
// Arithmetic follows the language, not the processor: it wraps and never
// traps.
#pragma once
#include <locale.h>

#include "运行时栈.h"
#include "编译码工具.h"

// What 获取环境变量 gives: whether the variable is set, and its value ("" when
// it is not).
enum class 环境变量域 { 已设置, 值, 域数 };
using 环境变量记录 = 元组记录<环境变量域>;

翊文值 翊文_整数加(翊文值 a, 翊文值 b);
翊文值 翊文_整数乘(翊文值 a, 翊文值 b);
翊文值 翊文_整数除(翊文值 a, 翊文值 b);
翊文值 翊文_整数转字符串(翊文值 n);
翊文值 翊文_小数加(翊文值 a, 翊文值 b);
翊文值 翊文_小数减(翊文值 a, 翊文值 b);
翊文值 翊文_小数乘(翊文值 a, 翊文值 b);
翊文值 翊文_小数除(翊文值 a, 翊文值 b);
翊文值 翊文_小数转字符串(翊文值 x);
翊文值 翊文_小数转整数(翊文值 x);
翊文值 翊文_整数转小数(翊文值 n);
翊文值 翊文_字符串转整数(翊文值 s);
翊文值 翊文_字符串转小数(翊文值 s);
翊文值 翊文_运行于Windows();
翊文值 翊文_运行于MacOS();
翊文值 翊文_运行于Linux();
翊文值 翊文_获取随机整数(翊文值 n);
翊文值 翊文_获取随机小数();
翊文值 翊文_获取当前纳秒时间();
翊文值 翊文_获取当前本地日期时间字符串();
翊文值 翊文_格式化当前本地日期时间(翊文值 格式);
// (爻 set, value).
翊文值 翊文_获取环境变量(翊文值 名);
翊文值 翊文_获取命令行程序名();
翊文值 翊文_获取命令行参数();
[[noreturn]] 翊文值 翊文_退出进程(翊文值 状态);

// The plain C++ forms the library modules share.
inline int64_t 整数加值(int64_t a, int64_t b) { return (int64_t)((uint64_t)a + (uint64_t)b); }
inline int64_t 整数减值(int64_t a, int64_t b) { return (int64_t)((uint64_t)a - (uint64_t)b); }
inline int64_t 整数乘值(int64_t a, int64_t b) { return (int64_t)((uint64_t)a * (uint64_t)b); }
// Truncates toward zero; by 0 gives 0; by -1 negates modulo 2^64.
inline int64_t 整数除值(int64_t a, int64_t b) {
  if (b == 0) return 0;
  if (b == -1) return (int64_t)(0 - (uint64_t)a);
  return a / b;
}
// Truncation toward zero, saturating at the bounds; NaN gives 0.
inline int64_t 小数转整数值(double x) {
  if (x != x) return 0;
  if (x >= 9223372036854775808.0) return INT64_MAX;
  if (x <= -9223372036854775808.0) return INT64_MIN;
  return (int64_t)x;
}
// C区域(), the locale decimal texts are read and written in, is the
// machine's (运行时栈.h): its value dump prints decimals too.
// strtol in base 10 over a zero-terminated text: blanks, one sign, digits;
// no digits give 0, beyond the range gives the nearest bound.
int64_t 理解整数值(const char* s);
