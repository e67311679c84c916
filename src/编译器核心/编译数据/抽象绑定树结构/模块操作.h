// 编译器核心/编译数据/抽象绑定树结构/模块操作: a module's list of top-level
// definitions, (名, 公开性, 式) triples.
#pragma once
#include "编译器核心/编译数据/构造表.h"
#include "编译码工具.h"

namespace 编译器核心::编译数据::抽象绑定树结构::模块操作 {
// One definition of the list (the record is the descriptor table's).
using ::定义项域;
using 定义项 = 定义项记录;
// 文件定义列投影: the tree of the entry found and its position in the list.
enum class 投影域 { 式, 位, 域数 };
using 投影 = 元组记录<投影域>;

extern 翊文值 文件定义列前加;
extern 翊文值 文件定义列项名;
extern 翊文值 文件定义列项公开性;
extern 翊文值 文件定义列项表达式;
extern 翊文值 收集文件定义列标签;
extern 翊文值 文件定义列投影;
跳转 初始化(翊文值* 帧);
}  // namespace 编译器核心::编译数据::抽象绑定树结构::模块操作
