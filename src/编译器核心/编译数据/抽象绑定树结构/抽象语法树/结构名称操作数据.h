// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/结构名称操作数据: the seven
// kinds of file-operation statement and their texts.
#pragma once
#include <string_view>

#include "编译器核心/编译数据/构造表.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::结构名称操作数据 {
extern 翊文值 结构名称操作;
#define 结构名称操作数据_声明(号, 名, 文) extern 翊文值 名;
结构名称操作表(结构名称操作数据_声明)
#undef 结构名称操作数据_声明
extern 翊文值 结构名称操作表示;
跳转 初始化(翊文值* 帧);

// The text of operation number k (1 to 7), empty for any other number.
std::string_view 结构名称操作文(uint64_t k);
}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::结构名称操作数据
