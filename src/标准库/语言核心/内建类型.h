// 标准库/语言核心/内建类型: the built-in type names. Types have no run-time
// content, so every slot holds null.
#pragma once
#include "值.h"

namespace 标准库::语言核心::内建类型 {
extern 翊文值 字符串;
extern 翊文值 整数;
extern 翊文值 小数;
extern 翊文值 动态分类值;
extern 翊文值 有;
extern 翊文值 爻;
extern 翊文值 元类型;
extern 翊文值 类型;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::语言核心::内建类型
