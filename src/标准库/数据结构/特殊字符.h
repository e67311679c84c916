// 标准库/数据结构/特殊字符: named short strings: newline, four spaces,
// carriage return, carriage return and newline.
#pragma once
#include "值.h"

namespace 标准库::数据结构::特殊字符 {
extern 翊文值 新行;
extern 翊文值 制表;  // four spaces, not a tab
extern 翊文值 回车;
extern 翊文值 回车换行;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::数据结构::特殊字符
