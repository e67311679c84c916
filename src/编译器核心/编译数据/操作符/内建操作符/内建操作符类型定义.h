// 编译器核心/编译数据/操作符/内建操作符/内建操作符类型定义: the binder
// operators (lambdas and the old fixed point) and the function-type
// operators, with the check that admits only the meta type as the domain of
// a dependent function type. Filled in the order below.
#pragma once
#include "值.h"

namespace 编译器核心::编译数据::操作符::内建操作符::内建操作符类型定义 {
extern 翊文值 过期的不动点操作符;
extern 翊文值 拉姆达操作符;
extern 翊文值 有类型的拉姆达操作符;
extern 翊文值 隐拉姆达操作符;
extern 翊文值 普通函数类型操作符;
extern 翊文值 旧类型参数定义域检查;
extern 翊文值 派函数类型操作符;
extern 翊文值 隐派函数类型操作符;
extern 翊文值 隐派函数无类型类型操作符;
跳转 初始化(翊文值* 帧);
}  // namespace 编译器核心::编译数据::操作符::内建操作符::内建操作符类型定义
