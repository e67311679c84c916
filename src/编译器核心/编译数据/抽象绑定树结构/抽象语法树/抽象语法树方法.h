// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树方法: calls, function
// types and implicit type abstractions; the built-in types and the types of
// the built-in constants; variable and reference queries; binder
// transformations.
#pragma once
#include "值.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树方法 {
extern 翊文值 参数节点式;
extern 翊文值 函数调用式;
extern 翊文值 分组函数调用式;
extern 翊文值 解构函数调用式;
extern 翊文值 添加函数调用参数;
extern 翊文值 拆分函数调用末参数;
extern 翊文值 函数类型;
extern 翊文值 多参数函数类型;
extern 翊文值 拆分多参数函数类型;
extern 翊文值 拆分首函数类型参数;
extern 翊文值 隐式类型函数类型;
extern 翊文值 应用首隐式类型参数;
extern 翊文值 整数类型;
extern 翊文值 爻类型;
extern 翊文值 字符串类型;
extern 翊文值 动态分类值类型;
extern 翊文值 有类型;
extern 翊文值 自由变量类型;
extern 翊文值 内建物类型;
extern 翊文值 读取式自由硬性变量;
extern 翊文值 是自由变量;
extern 翊文值 表达式是绑定;
extern 翊文值 表达式是返回自由变量;
extern 翊文值 模式匹配新变量转自由变量;
extern 翊文值 式文件引用替换;
extern 翊文值 是直接变量;
extern 翊文值 读取直接变量;
extern 翊文值 是文件引用节点;
extern 翊文值 读取文件引用节点;
extern 翊文值 文件定义引用式;
extern 翊文值 树组找到定义;
extern 翊文值 简单内联虑变换;
extern 翊文值 解构抽象并继续;
extern 翊文值 解构多抽象并继续;
extern 翊文值 解构抽象不重复名称;
extern 翊文值 打开首隐式派类型;
extern 翊文值 解构抽象不重复名并继续;
extern 翊文值 是直接返回自由变量绑定;
extern 翊文值 表达式收集元素;
跳转 初始化(翊文值* 帧);
}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树方法
