// 编译器核心/编译数据/操作符/内建操作符/总集: one nullary operator per
// built-in constant, and the operator set of the default parse: the 41 of
// 文言符集 followed by those 16.
#pragma once
#include "值.h"

namespace 编译器核心::编译数据::操作符::内建操作符::总集 {
extern 翊文值 内建符;
extern 翊文值 默认操作符;
跳转 初始化(翊文值* 帧);
}  // namespace 编译器核心::编译数据::操作符::内建操作符::总集
