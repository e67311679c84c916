// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树相等方法: equality
// of parameter forms, of free variables and of built-in constants.
#pragma once
#include "值.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树相等方法 {
extern 翊文值 参式相等;
extern 翊文值 表达式相等;
extern 翊文值 内建常量相等;
跳转 初始化(翊文值* 帧);
}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树相等方法
