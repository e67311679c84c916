// 标准库/数学运算/数组转换: lists and pairs to and from runtime arrays (the
// pair of an n-tuple and n), the form the runtime's services with a variable
// number of values take and give.
#pragma once
#include "编译码工具.h"

namespace 标准库::数学运算::数组转换 {
extern 翊文值 多态列转数组;
extern 翊文值 数组转多态列;
extern 翊文值 对子转数组;
extern 翊文值 数组转对子;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::数学运算::数组转换
