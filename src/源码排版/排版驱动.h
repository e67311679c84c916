// 源码排版/总集, the driver: one formatting pass, the passes to a fixed point
// and the check that the result holds the input's tokens and comments.
#pragma once
#include "值.h"

namespace 源码排版::总集 {
extern 翊文值 确认带注释编译单元;
extern 翊文值 注释方向相等;
extern 翊文值 词法相等;
extern 翊文值 词法列相等;
extern 翊文值 格式化源码一次;
extern 翊文值 格式化源码至稳定;
extern 翊文值 格式化源码;
// Native forms of the comparisons, for the module's other C++ code.
bool 词法同(翊文值 甲, 翊文值 乙);
bool 词法列同(翊文值 甲, 翊文值 乙);
// With it on, a whole pass that parses is laid out in a forked child while
// the parent parses (nothing a user sees changes; the parent lays the pass
// out itself when the child hands no text). The command turns it on.
void 排版分叉开关(bool 开);
// How many such children have been started (for tests).
uint64_t 排版子起数();
}  // namespace 源码排版::总集
