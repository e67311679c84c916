// 标准库/数学运算/具体列: sums of integer and decimal lists.
#pragma once
#include "值.h"

namespace 标准库::数学运算::具体列 {
extern 翊文值 求和;        // wrapping, from the first element on; 罄 gives 0
extern 翊文值 小数列求和;  // each element plus the sum so far, from +0.0
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::数学运算::具体列
