// 标准库/数据结构/对子术: pairs and triples, the built-in tuples of two and
// three slots: projections, taking apart, mapping, equality and rendering.
#pragma once
#include "编译码工具.h"

namespace 标准库::数据结构::对子术 {
extern 翊文值 二对子取零;
extern 翊文值 二对子取一;
extern 翊文值 解构二对子;    // the pair, then the two-argument function
extern 翊文值 二对子操作;    // the pair, then the functions for slot 0 and slot 1
extern 翊文值 二对子操作零;
extern 翊文值 二对子操作一;
extern 翊文值 二对子相等;    // the two equalities first, the pairs last
extern 翊文值 二对子表示;    // the two renderers first, the pair last
extern 翊文值 三对子取零;
extern 翊文值 三对子取一;
extern 翊文值 三对子取二;
跳转 初始化(翊文值* 帧);

// Whether v can be taken apart as a tuple of n slots: a tuple of at least
// that many. Reading a slot of anything else would read through whatever its
// payload holds.
inline bool 是对子(翊文值 v, uint64_t n) { return 种类(v) == 种_元组 && 计数(v) >= n; }

// The slots of a pair and of a triple by name. A wider tuple passes 是对子 as
// well and is read through the same names.
enum class 二对域 { 零, 一, 域数 };
using 二对子 = 元组记录<二对域>;
enum class 三对域 { 零, 一, 二, 域数 };
using 三对子 = 元组记录<三对域>;
}  // namespace 标准库::数据结构::对子术
