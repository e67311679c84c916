// 标准库/数学运算: gathers the folder 标准库/数学运算 under one name. Entries named
// after a member module or type carry the suffix _ (the C++ name is the
// module's namespace); they hold nothing at run time, or the type's value.
#pragma once
#include "值.h"

namespace 标准库::数学运算 {
extern 翊文值 转换_;
extern 翊文值 具体列_;
extern 翊文值 随机_;
extern 翊文值 大小_;
extern 翊文值 数组转换_;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::数学运算
