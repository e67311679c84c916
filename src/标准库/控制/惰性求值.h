// 标准库/控制/惰性求值: forcing a delayed computation.
#pragma once
#include "值.h"

namespace 标准库::控制::惰性求值 {
extern 翊文值 行;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::控制::惰性求值
