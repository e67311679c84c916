// 编译器核心/编译步骤/语法分析/词法解析: the lexer. Source text becomes a
// list of tokens: quoted names 「…」 as 自由变量, strings 『…』 with their
// escapes resolved, nestable comments 「：…：」 with the side of the code
// they belong to, and every other character but blanks, tabs and newlines
// as a one-character token.
#pragma once
#include "编译码工具.h"

namespace 编译器核心::编译步骤::语法分析::词法解析 {
// What a scanner gives: the text (or the token) and the rest of the input;
// the comment scanner also whether the comment held a newline.
enum class 扫描果域 { 文, 余, 域数 };
using 扫描果 = 元组记录<扫描果域>;
enum class 注释果域 { 文, 余, 含换行, 域数 };
using 注释果 = 元组记录<注释果域>;
// A group of the lexer's stack: its 令符 and its tokens so far.
enum class 栈组域 { 令, 列, 域数 };
using 栈组 = 元组记录<栈组域>;

extern 翊文值 令符;
extern 翊文值 令符开始;
extern 翊文值 令符表示;
extern 翊文值 解析转义序列;
extern 翊文值 扫描词法转义序列;
extern 翊文值 扫描词法字符串;
extern 翊文值 扫描词法注释;
extern 翊文值 扫描词法标识符;
extern 翊文值 栈素;
extern 翊文值 词法栈素表示;
extern 翊文值 词法解析;
extern 翊文值 词法解析顶层;
跳转 初始化(翊文值* 帧);
}  // namespace 编译器核心::编译步骤::语法分析::词法解析
