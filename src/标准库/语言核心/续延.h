// 标准库/语言核心/续延: calling a function with an escape continuation.
#pragma once
#include "值.h"

namespace 标准库::语言核心::续延 {
extern 翊文值 以当前续延调用;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::语言核心::续延
