// Benchmark of the operator tables and the parser's input analysis, run by
// hand from the main benchmark: the readings of one input position at an
// operand start and after an operand, and two elaborations.
#include <chrono>
#include <cstdio>

#include "编译器核心/编译数据/操作符/内建操作符/内建操作符对象定义.h"
#include "编译器核心/编译数据/操作符/内建操作符/文言符集.h"
#include "编译器核心/编译步骤/语法分析/表达式解析输入分析.h"
#include "编译码工具.h"

namespace {
namespace 析 = 编译器核心::编译步骤::语法分析::表达式解析输入分析;
namespace 对 = 编译器核心::编译数据::操作符::内建操作符::内建操作符对象定义;
namespace 集 = 编译器核心::编译数据::操作符::内建操作符::文言符集;

using 时钟 = std::chrono::steady_clock;
double 秒(时钟::time_point a) { return std::chrono::duration<double>(时钟::now() - a).count(); }

翊文值 根[2];  // the stack and the input, kept across calls

翊文值 字(const char* c) { return 字符词(静态串(c)); }
翊文值 列(std::initializer_list<翊文值> v) {
  翊文值 l = 罄();
  for (auto it = std::rbegin(v); it != std::rend(v); ++it) l = 造缀(*it, l);
  return l;
}

// Best time of a few runs of n analyses of the input in 根[1] on 根[0].
double 分析时间(int n) {
  double 最好 = 1e9;
  for (int k = 0; k < 5; ++k) {
    auto t = 时钟::now();
    for (int i = 0; i < n; ++i) 翊文_应用(析::分析输入, {根[0], 根[1], 整数(0)});
    double s = 秒(t);
    if (s < 最好) 最好 = s;
  }
  return 最好;
}
}  // namespace

void 操作符基准() {
  for (翊文值& r : 根) 翊文_登记垃圾回收根(静态对象值(&r));
  const int n = 20000;
  // An operand start before 若: every start keyword is tried.
  根[0] = 罄();
  根[1] = 列({字("若"), 自由变量构::造(静态串("甲")), 字("则")});
  double 始 = 分析时间(n);
  std::printf("分析输入, operand start:  %.2f µs per position (%d positions)\n", 始 / n * 1e6, n);
  // After an operand, before 于: every continuation keyword is tried.
  根[0] = 列({栈式构::造(自由变量构::造(静态串("甲")), 罄())});
  根[1] = 列({字("于"), 自由变量构::造(静态串("乙"))});
  double 后 = 分析时间(n);
  std::printf("分析输入, after operand:  %.2f µs per position (%d positions)\n", 后 / n * 1e6, n);
  // Two elaborations: a call, and a concatenation (two fresh names).
  for (翊文值* 符 : {&对::函数调用操作符, &对::字符串拼接操作符}) {
    auto t = 时钟::now();
    for (int i = 0; i < n; ++i) {
      翊文值 参 = 列({自由变量构::造(静态串("甲")), 自由变量构::造(静态串("乙"))});
      翊文_应用(构造操作符构::阐述(*符), {静态串("文件"), 参});
    }
    double s = 秒(t);
    std::printf("阐述 %s:            %.2f µs each\n", 串址(构造操作符构::符名(*符)), s / n * 1e6);
  }
  auto t = 时钟::now();
  int 无 = 0;
  for (int i = 0; i < n; ++i) 无 += 集::优先级("〇立〇也", "〇于〇") == 0;
  std::printf("优先级 (native):         %.3f µs each (%d undefined)\n", 秒(t) / n * 1e6, 无);
  for (翊文值& r : 根) r = 空值;
}
