// 编译器核心/编译步骤/语法分析/具体语法树: matching a keyword against the
// one-character tokens at the front of a token list.
#pragma once
#include "值.h"

namespace 编译器核心::编译步骤::语法分析::具体语法树 {
extern 翊文值 源码信息;
extern 翊文值 顶层匹配;
跳转 初始化(翊文值* 帧);
}  // namespace 编译器核心::编译步骤::语法分析::具体语法树
