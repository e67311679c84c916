// 标准库/数据结构/整数操作: comparison, wrapping arithmetic, decimal text in
// both directions, the zero test and the larger of two integers.
#pragma once
#include "值.h"

namespace 标准库::数据结构::整数操作 {
extern 翊文值 等;
extern 翊文值 整数相等;  // alias of 等
extern 翊文值 等于;      // alias of 等
extern 翊文值 大于;
extern 翊文值 不等于;
extern 翊文值 小于;
extern 翊文值 加;
extern 翊文值 乘;
extern 翊文值 除以;
extern 翊文值 表示;
extern 翊文值 整数表示;  // alias of 表示
extern 翊文值 减;
extern 翊文值 等零;
extern 翊文值 理解整数;
extern 翊文值 整数最大值;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::数据结构::整数操作
