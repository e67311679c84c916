// 编译器核心/编译步骤/语法分析/抽象语法分析: a file's statements parsed one
// by one into the annotated compilation unit, every comment threaded onto
// the expression it belongs to, the declaration around it, the next
// declaration, or the end of the file.
#pragma once
#include "值.h"
#include "编译器核心/编译步骤/语法分析/抽象语法分析_共用.h"

namespace 编译器核心::编译步骤::语法分析::抽象语法分析 {
// 抽象语法解析带注释声明列及语义标记 is in 抽象语法分析_共用.h.
// 当前文件名 词法列 → 带注释编译单元
extern 翊文值 抽象语法解析编译单元带注释;
// The same parse for a caller that asks only whether the tokens parse: it
// raises what that raises and returns a unit whose declarations are 元.
// Arguments (当前文件名, 词法列).
跳转 检查编译单元(翊文值* 帧);
跳转 初始化(翊文值* 帧);
}  // namespace 编译器核心::编译步骤::语法分析::抽象语法分析
