// 标准库/语言核心/动态分类: binds nothing at run time; only its place in the
// start-up order.
#pragma once
#include "值.h"

namespace 标准库::语言核心::动态分类 {
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::语言核心::动态分类
