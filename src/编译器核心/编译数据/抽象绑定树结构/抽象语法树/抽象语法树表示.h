// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示: the one-line
// text of trees, node kinds, token lists and tree groups, for messages and
// debug lines. With the log channel "log_print_tree" on, every expression
// and node kind rendered leaves a trace line first.
#pragma once
#include <string>

#include "编译码工具.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示 {
extern 翊文值 翊文_字符串表示转义;
extern 翊文值 参式表示;
extern 翊文值 定义透明性表示;
extern 翊文值 构造器文件名表示;
extern 翊文值 节点名称表示;
extern 翊文值 表达式表示;
extern 翊文值 表达式列表示;
extern 翊文值 树组表示;
跳转 初始化(翊文值* 帧);

// The same texts appended to 出, for native code (traces included). They
// allocate nothing that must survive, and never collect; a value that is
// not of the rendered type is a match failure (thrown as 翊文事故).
void 写表达式(std::string& 出, 翊文值 式);
void 写表达式列(std::string& 出, 翊文值 列);
void 写节点名称(std::string& 出, 翊文值 名);
void 写参式(std::string& 出, 翊文值 形);
}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示
