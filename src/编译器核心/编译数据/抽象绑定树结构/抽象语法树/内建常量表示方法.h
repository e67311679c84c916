// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量表示方法: the fixed
// text of each built-in constant.
#pragma once
#include <string_view>

#include "值.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::内建常量表示方法 {
extern 翊文值 内建常量表示;
跳转 初始化(翊文值* 帧);

// The text of constant number k (1 to 16), empty for any other number.
std::string_view 内建常量文(uint64_t k);
}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::内建常量表示方法
