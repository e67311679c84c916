// 标准库/语言核心/异常: raising values and messages, running with a handler.
#pragma once
#include "值.h"

namespace 标准库::语言核心::异常 {
extern 翊文值 抛出异常;
extern 翊文值 内建尝试运行;
extern 翊文值 发生事故;
extern 翊文值 尝试运行;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::语言核心::异常
