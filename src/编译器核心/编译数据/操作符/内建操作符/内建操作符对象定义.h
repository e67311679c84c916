// 编译器核心/编译数据/操作符/内建操作符/内建操作符对象定义: the built-in
// mixfix operators of expressions, declarations, projection, calls and pairs,
// sequences and lists, pattern matching and foreign calls, each with its
// elaboration, and the helpers those elaborations share. The initialiser
// fills the slots in the order below, which is the order the ids are drawn.
#pragma once
#include <string>

#include "值.h"

namespace 编译器核心::编译数据::操作符::内建操作符::内建操作符对象定义 {
extern 翊文值 操作符近似类型占位式;
extern 翊文值 解析元组解构序数;
extern 翊文值 顺序执行操作符;
extern 翊文值 内联虑操作符;
extern 翊文值 递归内联虑操作符;
extern 翊文值 类型判断操作符;
extern 翊文值 顶层文件操作符;
extern 翊文值 顶层寻操作符;
extern 翊文值 顶层寻观操作符;
extern 翊文值 顶层寻诵操作符;
extern 翊文值 顶层寻观诵操作符;
extern 翊文值 顶层观操作符;
extern 翊文值 顶层观诵操作符;
extern 翊文值 顶层诵操作符;
extern 翊文值 顶层构造声明操作符;
extern 翊文值 顶层类型声明操作符;
extern 翊文值 顶层定义声明操作符;
extern 翊文值 顶层不透明定义声明操作符;
extern 翊文值 顶层透明定义声明操作符;
extern 翊文值 获取结构投影名称;
extern 翊文值 结构投影符;
extern 翊文值 括号表达式操作符;
extern 翊文值 字符串拼接操作符;
extern 翊文值 函数调用操作符;
extern 翊文值 隐函数调用操作符;
extern 翊文值 对子构造操作符;
extern 翊文值 对子类型操作符;
extern 翊文值 读取逗号序列项;
extern 翊文值 构造多态列表达式;
extern 翊文值 构造外部调用参数容器;
extern 翊文值 阐述通用序列;
extern 翊文值 通用序列逗号操作符;
extern 翊文值 通用序列非空操作符;
extern 翊文值 通用序列尾逗号操作符;
extern 翊文值 通用序列空操作符;
extern 翊文值 对子解构操作符;
extern 翊文值 模式匹配分支符;
extern 翊文值 模式匹配分支汇总符;
extern 翊文值 模式匹配符;
extern 翊文值 爻分支符;
extern 翊文值 外部调用符;
extern 翊文值 外部调用头符;
跳转 初始化(翊文值* 帧);
}  // namespace 编译器核心::编译数据::操作符::内建操作符::内建操作符对象定义
