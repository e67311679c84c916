// 编译器核心/编译步骤/语法分析/注释操作: comment tokens, the wrappers that
// carry comments on expressions (kind 50) and top-level declarations (kind
// 51), the annotated compilation unit's comment operations, and the
// attachment of a statement's comment tokens to its identifier and string
// tokens.
#pragma once
#include "值.h"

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
}  // namespace 编译器核心::编译步骤::语法分析::注释操作
