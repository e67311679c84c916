// 编译器核心/编译步骤/语法分析/抽象语法分析, the part both its files use:
// the statement-list parser that 抽象语法分析.cpp defines and the
// declarations' entry points (抽象语法分析_声明.cpp) call. The declarations'
// file sees the parser through this header alone, so it does not depend on
// the module's main file, which fills its slots.
#pragma once
#include "编译码工具.h"

namespace 编译器核心::编译步骤::语法分析::抽象语法分析 {
// 当前文件名 语句列 → (带注释编译单元, 列<语义标记草稿>)
extern 翊文值 抽象语法解析带注释声明列及语义标记;
// What the parsers "…及语义标记" give: the unit (or definition list) and its
// markup, a 列<语义标记草稿>.
enum class 带标域 { 本, 标记, 域数 };
using 带标果 = 元组记录<带标域>;
}  // namespace 编译器核心::编译步骤::语法分析::抽象语法分析
