// 标准库/语言核心/不安全: the unchecked cast.
#pragma once
#include "值.h"

namespace 标准库::语言核心::不安全 {
extern 翊文值 不安全转换;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::语言核心::不安全
