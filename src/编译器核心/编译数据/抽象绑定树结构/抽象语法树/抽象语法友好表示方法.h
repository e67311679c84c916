// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法友好表示方法: trees as
// indented text that reads like the language's own syntax.
#pragma once
#include "值.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法友好表示方法 {
extern 翊文值 换行;
extern 翊文值 缩进长度;
extern 翊文值 抽象语法友好表示;
extern 翊文值 抽象语法友好表示顶层;
extern 翊文值 表达式树组友好表示;
跳转 初始化(翊文值* 帧);
}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法友好表示方法
