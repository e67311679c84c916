// 标准库/数学运算/转换: between 整数 and 小数.
#pragma once
#include "值.h"

namespace 标准库::数学运算::转换 {
extern 翊文值 整数转小数;
extern 翊文值 小数转整数;  // truncates, saturates at the bounds, NaN gives 0
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::数学运算::转换
