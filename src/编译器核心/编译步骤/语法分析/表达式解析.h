// 编译器核心/编译步骤/语法分析/表达式解析: the shift-reduce mixfix parser.
// Its first part classes operators into the structure, type and control
// groups (by id) and gives the semantic markup of one reduction; the
// reduction, the search and the entry points follow it in the module.
#pragma once
#include "编译码工具.h"

namespace 编译器核心::编译步骤::语法分析::表达式解析 {
// 进行操作符规约's pairs: a stack and the keyword element to shift on it.
enum class 规约对域 { 栈, 入, 域数 };
using 规约对 = 元组记录<规约对域>;
// A 理解: a stack and the input still to read.
enum class 理解域 { 栈, 输入, 域数 };
using 理解记 = 元组记录<理解域>;
// A result: the expression and its markup, a 列<语义标记草稿>.
enum class 结果域 { 式, 标记, 域数 };
using 结果记 = 元组记录<结果域>;
extern 翊文值 操作符在集合中;    // 符 集合 → 爻, by id
extern 翊文值 结构操作符们;
extern 翊文值 类型操作符们;
extern 翊文值 控制操作符们;
extern 翊文值 操作符标记种类;    // 符 关键词 → 语义标记种类
extern 翊文值 规约组件语义标记;  // 顶栈整符 栈素们 组件们 → 列<语义标记草稿>

// The reduction: a stack is a 列<栈素> with its top at the head.
extern 翊文值 匹配组件获取参数;  // 标号 栈素们 组件们 → 或可有<列<表达式>>
extern 翊文值 进行一次栈尾规约;  // 当前文件名 栈 → 列<栈>
extern 翊文值 进行操作符规约;    // 当前文件名 栈 输入素 → 列<(栈, 栈素)>
// The search; a 理解 is the pair (栈, 输入), a result (表达式, 列<语义标记草稿>).
extern 翊文值 移位或规约一步;    // 当前文件名 栈 新栈素们 → 列<栈>
extern 翊文值 单一步骤;          // 当前文件名 已有 输入 记录失败 → 列<理解>
extern 翊文值 所有步骤;          // 当前文件名 已有结果 待处理理解 记录失败 → 列<结果>
extern 翊文值 进行解析及语义标记;  // 当前文件名 词法列 → 结果
extern 翊文值 进行解析;            // 当前文件名 词法列 → 表达式
extern 翊文值 解表达式;            // 词法列 → 表达式
extern 翊文值 解表达式默认操作符;  // 当前文件名 词法列 → 表达式
extern 翊文值 解表达式默认操作符及语义标记;  // 当前文件名 词法列 → 结果
// 当前文件名 词法列 → 结果, as 解表达式默认操作符及语义标记 gives or raises it,
// for a caller that only asks whether the tokens parse: the expression and
// the markup it gives may differ from those in the numbers of names drawn.
跳转 检查解析末(翊文值* 帧);
跳转 初始化(翊文值* 帧);
}  // namespace 编译器核心::编译步骤::语法分析::表达式解析
