// 标准库/数学运算/随机: pseudo-random integers and decimals from the C
// library's generator, seeded once at start-up.
#pragma once
#include "值.h"

namespace 标准库::数学运算::随机 {
extern 翊文值 获取随机整数;  // n > 0: 0 .. n − 1; otherwise the draw itself
extern 翊文值 获取随机小数;  // 0.0 .. 1.0; the argument is not looked at
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::数学运算::随机
