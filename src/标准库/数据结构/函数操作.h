// 标准库/数据结构/函数操作: currying and uncurrying.
#pragma once
#include "值.h"

namespace 标准库::数据结构::函数操作 {
extern 翊文值 柯里化;
extern 翊文值 逆柯里化;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::数据结构::函数操作
