// 编译器核心/编译步骤/语法分析/表达式解析: the shift-reduce mixfix parser.
// Its first part classes operators into the structure, type and control
// groups (by id) and gives the semantic markup of one reduction; the
// reduction, the search and the entry points follow it in the module.
#pragma once
#include "值.h"

namespace 编译器核心::编译步骤::语法分析::表达式解析 {
extern 翊文值 操作符在集合中;    // 符 集合 → 爻, by id
extern 翊文值 结构操作符们;
extern 翊文值 类型操作符们;
extern 翊文值 控制操作符们;
extern 翊文值 操作符标记种类;    // 符 关键词 → 语义标记种类
extern 翊文值 规约组件语义标记;  // 顶栈整符 栈素们 组件们 → 列<语义标记草稿>
跳转 初始化(翊文值* 帧);
}  // namespace 编译器核心::编译步骤::语法分析::表达式解析
