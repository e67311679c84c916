// The tree builders the elaborations call, referenced weakly while the tree
// operation modules are not in the build: a missing one reads as null.
#pragma once
#include "值.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树基础操作 {
[[gnu::weak]] extern 翊文值 进行抽象;
[[gnu::weak]] extern 翊文值 构造抽象;
}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树基础操作
namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树方法 {
[[gnu::weak]] extern 翊文值 添加函数调用参数;
[[gnu::weak]] extern 翊文值 函数类型;
[[gnu::weak]] extern 翊文值 隐式类型函数类型;
}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树方法
