// 编译器核心/编译数据/操作符/操作符数据结构: operator records and template
// components, the expression parser's stack elements and provisional
// semantic tokens, the precedence answers, and the two operator ids drawn
// at start-up. The values are built and matched through 构造表.h.
#pragma once
#include "编译器核心/编译数据/构造表.h"

namespace 编译器核心::编译数据::操作符::操作符数据结构 {
extern 翊文值 条目;
extern 翊文值 本地条目;
extern 翊文值 文件定义条目;
extern 翊文值 命名环境;
extern 翊文值 操作符;
extern 翊文值 优先级关系;
extern 翊文值 左规约;
extern 翊文值 右规约;
extern 翊文值 操作符集;
extern 翊文值 语义标记种类;
#define 操作符数据结构_声明种类(号, 名) extern 翊文值 名;
语义标记种类表(操作符数据结构_声明种类)
#undef 操作符数据结构_声明种类
extern 翊文值 语义标记草稿;
extern 翊文值 构造语义标记草稿;
extern 翊文值 栈素;
extern 翊文值 栈操作符;
extern 翊文值 栈绑定;
extern 翊文值 栈式;
extern 翊文值 栈文件结尾;
extern 翊文值 组件;
extern 翊文值 字符串组件;
extern 翊文值 元素组件;
extern 翊文值 绑定组件;
extern 翊文值 构造操作符;
extern 翊文值 结构投影符标号;
extern 翊文值 函数调用操作符标号;
跳转 初始化(翊文值* 帧);
}  // namespace 编译器核心::编译数据::操作符::操作符数据结构
