// The constructors of the layout engine's types: the layout pieces 排版片,
// the layout state 排版状态, the result of turning one layout lexeme into a
// piece, the layout items of the input scan and the layout lexemes. Numbers
// are the order of declaration; every file of the engine builds and matches
// these values through the descriptors here.
//
// A descriptor 名构 is 构造器<号, 数>: 名构::造(字段…), 名构::是(v),
// 名构::取<i>(v). Fields are in declaration order.
#pragma once
#include "编译码工具.h"

// ---- 排版片 -------------------------------------------------------------------
using 文字片构 = 构造器<1, 1>;  // 文字: text the layout may join or split
using 原子片构 = 构造器<2, 1>;  // 文字: a name or string, written verbatim
using 括号片构 = 构造器<3, 1>;  // 内片: 列<排版片>, the pieces between （ and ）
using 句号片构 = 构造器<4, 0>;
using 分号片构 = 构造器<5, 0>;
struct 注释片构 : 构造器<6, 2> {
  static 翊文值& 文字(翊文值 v) { return 取<0>(v); }
  static 翊文值& 方向(翊文值 v) { return 取<1>(v); }  // 注释方向
};
struct 原换行片构 : 构造器<7, 2> {
  static 翊文值& 换行数(翊文值 v) { return 取<0>(v); }
  static 翊文值& 缩进(翊文值 v) { return 取<1>(v); }
};
using 构造器缩进片构 = 构造器<8, 0>;
inline constexpr uint64_t 排版片种数 = 8;

// ---- 排版状态 -----------------------------------------------------------------
// Six fields as the type declares them, and a seventh the engine keeps for
// itself: 行况, a summary of the current output line (see 排版原生.h), so
// that the current-line queries need not walk the line. It is a function of
// 片段 alone; every state the engine makes carries it.
struct 构造排版状态构 : 构造器<1, 7> {
  static 翊文值& 片段(翊文值 v) { return 取<0>(v); }      // 列<字符串>, newest first
  static 翊文值& 当前列(翊文值 v) { return 取<1>(v); }
  static 翊文值& 连续换行数(翊文值 v) { return 取<2>(v); }
  static 翊文值& 缩进栈(翊文值 v) { return 取<3>(v); }    // 列<缩进层>
  static 翊文值& 而锚栈(翊文值 v) { return 取<4>(v); }    // 列<整数>
  static 翊文值& 末虑锚(翊文值 v) { return 取<5>(v); }
  static 翊文值& 行况(翊文值 v) { return 取<6>(v); }
};

// ---- 单词法排版结果 -----------------------------------------------------------
using 左括号结果构 = 构造器<1, 0>;
using 右括号结果构 = 构造器<2, 0>;
using 普通排版结果构 = 构造器<3, 1>;  // 排版片

// ---- 源码布局项 ---------------------------------------------------------------
using 源码词法位构 = 构造器<1, 0>;
using 源码原子位构 = 构造器<2, 1>;  // 原文: the source text with its delimiters
struct 源码换行位构 : 构造器<3, 2> {
  static 翊文值& 换行数(翊文值 v) { return 取<0>(v); }
  static 翊文值& 缩进(翊文值 v) { return 取<1>(v); }
};

// ---- 布局词法 -----------------------------------------------------------------
using 布局普通词法构 = 构造器<1, 1>;  // 普通词法: 表达式
struct 布局原子词法构 : 构造器<2, 2> {
  static 翊文值& 词法(翊文值 v) { return 取<0>(v); }
  static 翊文值& 原文(翊文值 v) { return 取<1>(v); }
};
struct 布局换行词法构 : 构造器<3, 2> {
  static 翊文值& 换行数(翊文值 v) { return 取<0>(v); }
  static 翊文值& 缩进(翊文值 v) { return 取<1>(v); }
};
