// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/序列化总集: a tree and a
// tree group to their JSON form and back.
#pragma once
#include "值.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::序列化总集 {
extern 翊文值 抽象语法序列化;
extern 翊文值 表达式树组序列化;
extern 翊文值 抽象语法反序列化;
extern 翊文值 表达式树组反序列化;
跳转 初始化(翊文值* 帧);
}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::序列化总集
