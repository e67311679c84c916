// 标准库/语言核心/引用: reference cells, reference arrays and mixed arrays.
#pragma once
#include "值.h"

namespace 标准库::语言核心::引用 {
extern 翊文值 引用类;
extern 翊文值 数组引用类;
extern 翊文值 新引用;
extern 翊文值 读引用;
extern 翊文值 写引用;
extern 翊文值 新数组引用;
extern 翊文值 新数组引用不初始化;
extern 翊文值 读数组引用;
extern 翊文值 写数组引用;
extern 翊文值 混合数组引用类;
extern 翊文值 新混合数组引用;
extern 翊文值 读混合数组引用;
extern 翊文值 写混合数组引用;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::语言核心::引用
