// 编译器核心/编译步骤/语法分析/注释操作: comment tokens, the wrappers that
// carry comments on expressions (kind 50) and top-level declarations (kind
// 51), the annotated compilation unit's comment operations, and the
// attachment of a statement's comment tokens to its identifier and string
// tokens.
#pragma once
#include "编译码工具.h"

namespace 编译器核心::编译步骤::语法分析::注释操作 {
extern 翊文值 表达式是词法注释;
extern 翊文值 词法注释文字;
extern 翊文值 词法注释方向;
extern 翊文值 去除表达式表层注释;
extern 翊文值 表达式表层前置注释;
extern 翊文值 表达式表层后置注释;
extern 翊文值 添加注释列到表达式;
extern 翊文值 添加单个注释到表达式;
extern 翊文值 转移表达式表层注释;
extern 翊文值 添加顶层注释到表达式;
extern 翊文值 带注释编译单元声明列;
extern 翊文值 带注释编译单元文件尾注释;
extern 翊文值 带注释编译单元添加待定顶层注释;
extern 翊文值 去除表达式注释;
extern 翊文值 去除词法注释列;
extern 翊文值 表达式可承载词法注释;
extern 翊文值 向词法列最近承载元素添加注释;
extern 翊文值 附着后置词法注释;
extern 翊文值 附着前置词法注释;
extern 翊文值 附着语句内部注释;
extern 翊文值 分离语句开头注释;
extern 翊文值 分离语句末尾注释;
跳转 初始化(翊文值* 帧);

// What the attachment operations give.
// 向词法列最近承载元素添加注释: whether a carrier was found, and the tokens.
enum class 承载域 { 找到, 式们, 域数 };
using 承载果 = 元组记录<承载域>;
// 附着后置词法注释, 附着前置词法注释: the tokens, and the texts that found
// no carrier.
enum class 附着域 { 式们, 无归属, 域数 };
using 附着果 = 元组记录<附着域>;
// 附着语句内部注释: the tokens, the leading and the trailing texts without
// a carrier.
enum class 内部附着域 { 式们, 前置无归属, 后置无归属, 域数 };
using 内部附着果 = 元组记录<内部附着域>;
// 分离语句开头注释: the texts of the comment tokens at the front, the rest.
enum class 开头域 { 注释们, 余下, 域数 };
using 开头果 = 元组记录<开头域>;
// 分离语句末尾注释: the tokens before the comment tokens that end the list,
// their texts.
enum class 末尾域 { 式们, 注释们, 域数 };
using 末尾果 = 元组记录<末尾域>;
}  // namespace 编译器核心::编译步骤::语法分析::注释操作
