// 编译器核心/编译步骤/语法分析/抽象语法分析工具, structure names: what each
// file-operation kind does, and the structure path of a file operation read
// from its parsed expression or straight from its tokens. These slots belong
// to the module's initialiser: it calls 填文件操作种类 before its statement
// operations and 填结构名 after them.
#pragma once
#include "值.h"

namespace 编译器核心::编译步骤::语法分析::抽象语法分析工具 {
extern 翊文值 需要导入;                    // 作 → 爻
extern 翊文值 需要打开;                    // 作 → 爻
extern 翊文值 需要导出;                    // 作 → 爻
extern 翊文值 表达式结构名称转字符串列;    // 式 → 列<字符串>
extern 翊文值 解结构名;                    // 栈 输入 → 列<字符串>

// Register and fill the slots above, in the module's order.
void 填文件操作种类();  // 需要导入, 需要打开, 需要导出
void 填结构名();        // 表达式结构名称转字符串列, 解结构名

// The three predicates for native code.
bool 要导入(翊文值 作);
bool 要打开(翊文值 作);
bool 要导出(翊文值 作);
}  // namespace 编译器核心::编译步骤::语法分析::抽象语法分析工具
