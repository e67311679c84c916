// 标准库/数据结构/可选值: the optional value 或可有 (可有 x or 可无), its
// content, mapping, test and equality. Values are built and matched with the
// toolkit's 可有构 and 可无构.
#pragma once
#include "值.h"

namespace 标准库::数据结构::可选值 {
extern 翊文值 或可有;  // the type's own value: wraps its argument as 可有 does
extern 翊文值 可有;
extern 翊文值 可无;
extern 翊文值 获取可有内容;
extern 翊文值 可有态射;  // the optional first, then the function
extern 翊文值 有吗;
extern 翊文值 可选值相等;  // element equality, then the two optionals
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::数据结构::可选值
