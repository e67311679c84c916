// 编译器核心/编译步骤/语法分析/表达式解析输入分析: every way the next
// position of a statement's input can be read, given the parse stack: an
// operand, a keyword that starts or continues an operator, or a binder name
// with the keyword after it. Keywords come from the default operator set.
//
// A reading of a keyword 符序 is the pair (操作符, 0-based component
// position); a 关键词读法 the triple (关键词, 符序, 后输入); an 输入读法 the
// triple (stack to continue from, new stack elements in input order, the
// input after them).
#pragma once
#include "编译码工具.h"

namespace 编译器核心::编译步骤::语法分析::表达式解析输入分析 {
enum class 符序域 { 符, 序, 域数 };
using 符序记 = 元组记录<符序域>;
enum class 关键词读法域 { 关键词, 符序, 后输入, 域数 };
using 关键词读法 = 元组记录<关键词读法域>;
enum class 输入读法域 { 已有, 新栈素们, 后输入, 域数 };
using 输入读法 = 元组记录<输入读法域>;
// What 扫描绑定 finds: the binder and the keyword's stack elements, and
// the input after the keyword.
enum class 绑定读法域 { 栈素们, 余下, 域数 };
using 绑定读法 = 元组记录<绑定读法域>;
extern 翊文值 合并操作符栈素;              // 已有 待处理 → 列<输入读法>
extern 翊文值 匹配操作符字符;              // 输入 符序们 → 列<关键词读法>
extern 翊文值 匹配操作符字符随后合并栈素;  // 已有 输入 符序们 → 列<输入读法>
extern 翊文值 扫描绑定;                    // 输入 截止 截止栈素 → 或可有<(列<栈素>, 列<表达式>)>
extern 翊文值 处理下个字符开始;            // 已有 输入 → 列<输入读法>
extern 翊文值 处理下个字符后续;            // 已有 输入 → 列<输入读法>
extern 翊文值 分析输入;                    // 已有 输入 记录失败 → 列<输入读法>
// The last stage of 分析输入, for a call with all three arguments at once.
跳转 分析输入末(翊文值* 帧);
// Between these two calls a parse runs: the analysis may keep what it found
// below a stack cell (see the module). The parse calls the second however
// it ends.
void 开始续读缓存();
void 结束续读缓存();
跳转 初始化(翊文值* 帧);
}  // namespace 编译器核心::编译步骤::语法分析::表达式解析输入分析
