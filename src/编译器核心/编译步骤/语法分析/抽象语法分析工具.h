// 编译器核心/编译步骤/语法分析/抽象语法分析工具: a file's token list cut
// into top-level statements at the "。" that stands outside full-width
// parentheses.
#pragma once
#include "值.h"

namespace 编译器核心::编译步骤::语法分析::抽象语法分析工具 {
extern 翊文值 切分顶层语句;      // 词法列 → 列<列<表达式>>
extern 翊文值 添加非空顶层语句;  // 反句们 反当前 → 列<列<表达式>>
跳转 初始化(翊文值* 帧);
}  // namespace 编译器核心::编译步骤::语法分析::抽象语法分析工具
