// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/复杂度计算: the number of
// operator nodes of a tree.
#pragma once
#include <cstdint>

#include "值.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::复杂度计算 {
extern 翊文值 计算表达式复杂度;
跳转 初始化(翊文值* 帧);

// The complexity of 式, counted up to 上限 at most (a walk that stops once
// it is reached).
uint64_t 复杂度(翊文值 式, uint64_t 上限);
}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::复杂度计算
