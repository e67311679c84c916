// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量数据: the type
// 内建常量, its sixteen constants and the list of them all.
#pragma once
#include "编译器核心/编译数据/构造表.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::内建常量数据 {
extern 翊文值 内建常量;
#define 内建常量数据_声明(号, 名, 文) extern 翊文值 名;
内建常量表(内建常量数据_声明)
#undef 内建常量数据_声明
extern 翊文值 所有内建常量;
跳转 初始化(翊文值* 帧);
}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::内建常量数据
