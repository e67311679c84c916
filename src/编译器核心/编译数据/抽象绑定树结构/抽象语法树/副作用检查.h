// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/副作用检查: whether evaluating
// a tree can have an effect, conservatively.
#pragma once
#include "值.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::副作用检查 {
extern 翊文值 表达式无副作用;
跳转 初始化(翊文值* 帧);
}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::副作用检查
