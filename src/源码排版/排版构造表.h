// The constructors of the layout engine's types: the layout pieces 排版片,
// the layout state 排版状态, the result of turning one layout lexeme into a
// piece, the layout items of the input scan and the layout lexemes. Numbers
// are the order of declaration; every file of the engine builds and matches
// these values through the descriptors here.
//
// A descriptor 名构 is 构造器<号, 数> with its fields named: 名构::造(字段…),
// 名构::是(v), 名构::字段名(v). Fields are in declaration order.
#pragma once
#include "编译码工具.h"

// ---- 排版片 -------------------------------------------------------------------
struct 文字片构 : 构造器<1, 1> {
  构造字段(文字)  // text the layout may join or split
};
struct 原子片构 : 构造器<2, 1> {
  构造字段(文字)  // a name or string, written verbatim
};
struct 括号片构 : 构造器<3, 1> {
  构造字段(内片)  // 列<排版片>, the pieces between （ and ）
};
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
struct 普通排版结果构 : 构造器<3, 1> {
  构造字段(片)  // 排版片
};

// ---- 源码布局项 ---------------------------------------------------------------
using 源码词法位构 = 构造器<1, 0>;
struct 源码原子位构 : 构造器<2, 1> {
  构造字段(原文)  // the source text with its delimiters
};
struct 源码换行位构 : 构造器<3, 2> {
  static 翊文值& 换行数(翊文值 v) { return 取<0>(v); }
  static 翊文值& 缩进(翊文值 v) { return 取<1>(v); }
};

// ---- 布局词法 -----------------------------------------------------------------
struct 布局普通词法构 : 构造器<1, 1> {
  构造字段(普通词法)  // 表达式
};
struct 布局原子词法构 : 构造器<2, 2> {
  static 翊文值& 词法(翊文值 v) { return 取<0>(v); }
  static 翊文值& 原文(翊文值 v) { return 取<1>(v); }
};
struct 布局换行词法构 : 构造器<3, 2> {
  static 翊文值& 换行数(翊文值 v) { return 取<0>(v); }
  static 翊文值& 缩进(翊文值 v) { return 取<1>(v); }
};

// ---- tuples with named fields --------------------------------------------------
// 缩进层: an entry of the indentation stack, the source's indentation and the
// one written for it.
enum class 缩进层域 { 原缩进, 实际缩进, 域数 };
using 缩进层记 = 元组记录<缩进层域>;
// 源码空白结果: the items after a blank run, with its breaks and indentation.
enum class 空白结果域 { 余, 换行数, 缩进, 域数 };
using 空白结果记 = 元组记录<空白结果域>;
// 计算追加后行态: the column and the run of line breaks after an append.
enum class 追加后域 { 列, 换行数, 域数 };
using 追加后记 = 元组记录<追加后域>;
// 反查若片段状态: the 若 still to pair and whether the one sought is paired.
enum class 若查域 { 待配, 已匹配, 域数 };
using 若查记 = 元组记录<若查域>;
// 取词法头尾: the first layout lexeme and the rest.
enum class 词头尾域 { 头, 尾, 域数 };
using 词头尾记 = 元组记录<词头尾域>;
// 词法转排版片列内部: the pieces, and the lexemes after the closing bracket.
enum class 内片域 { 片们, 余, 域数 };
using 内片记 = 元组记录<内片域>;
// 取首声明片: the pieces up to the first full stop (copied), and the rest.
enum class 首声明域 { 前, 余, 域数 };
using 首声明记 = 元组记录<首声明域>;
// 取片列首而字: whether a leading 而 was taken, and the pieces after it.
enum class 首而域 { 有, 余, 域数 };
using 首而记 = 元组记录<首而域>;
// 理句号后换行: the state after the breaks, and the pieces left.
enum class 句后域 { 态, 余, 域数 };
using 句后记 = 元组记录<句后域>;
// 缩进栈退至: the stack left, and whether any entry was dropped.
enum class 退至域 { 栈, 已退, 域数 };
using 退至记 = 元组记录<退至域>;
// 计算原换行缩进: the indentation chosen, and the stack with it on top.
enum class 原换行缩进域 { 实际, 栈, 域数 };
using 原换行缩进记 = 元组记录<原换行缩进域>;
