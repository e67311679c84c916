// 标准库/数据结构/爻术: negation, conjunction, disjunction, equality and the
// text form of 爻. Only bit 0 of an argument is read.
#pragma once
#include "编译码工具.h"

namespace 标准库::数据结构::爻术 {
extern 翊文值 非;
extern 翊文值 且;
extern 翊文值 或者;
extern 翊文值 爻表示;
extern 翊文值 爻相等;
跳转 初始化(翊文值* 帧);

// The definitions' own results (常爻: tag word 0), for other modules' native
// code.
using ::常爻;
inline 翊文值 非值(翊文值 a) { return 常爻(!爻真(a)); }
inline 翊文值 且值(翊文值 a, 翊文值 b) { return 常爻(爻真(a) && 爻真(b)); }
inline 翊文值 或者值(翊文值 a, 翊文值 b) { return 常爻(爻真(a) || 爻真(b)); }
inline 翊文值 爻相等值(翊文值 a, 翊文值 b) { return 常爻(爻真(a) == 爻真(b)); }
}  // namespace 标准库::数据结构::爻术
