// 编译器核心/编译步骤/语法分析/函数合集: forward-reference cells for entry
// points of the parser and the abstract syntax analysis, which those
// modules fill when they start. Until then each holds a stub that raises.
#pragma once
#include "值.h"

namespace 编译器核心::编译步骤::语法分析::函数合集 {
extern 翊文值 操作符;
extern 翊文值 解表达式类型;
extern 翊文值 解表达式引用;
extern 翊文值 解表达式默认操作符类型;
extern 翊文值 解表达式默认操作符引用;
extern 翊文值 抽象语法解析编译单元类型;
extern 翊文值 抽象语法解析编译单元引用;
extern 翊文值 编译全局主模块类型;
extern 翊文值 编译全局主模块引用;
跳转 初始化(翊文值* 帧);
}  // namespace 编译器核心::编译步骤::语法分析::函数合集
