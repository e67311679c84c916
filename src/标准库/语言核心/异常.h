// 标准库/语言核心/异常: raising values and messages, running with a handler.
#pragma once
#include "编译码工具.h"

namespace 标准库::语言核心::异常 {
extern 翊文值 抛出异常;
extern 翊文值 内建尝试运行;
extern 翊文值 发生事故;
extern 翊文值 尝试运行;
跳转 初始化(翊文值* 帧);

// The argument of 内建尝试运行: the body (a function of 元) and the handler.
enum class 尝试对域 { 体, 处理, 域数 };
using 尝试对 = 元组记录<尝试对域>;
}  // namespace 标准库::语言核心::异常
