// 标准库/数据结构/小数操作: arithmetic on 小数 and its decimal text in both
// directions. Other modules write these 小数操作.加 and so on.
#pragma once
#include "值.h"

namespace 标准库::数据结构::小数操作 {
extern 翊文值 加;
extern 翊文值 乘;
extern 翊文值 除以;
extern 翊文值 减;
extern 翊文值 小数表示;
extern 翊文值 表示;  // the same text as 小数表示, a closure of its own
extern 翊文值 理解小数;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::数据结构::小数操作
