// 编译器核心/编译步骤/语法分析/抽象语法分析, declarations: parsed top-level
// declarations turned into the file's definition list (type declarations
// merged into their definitions, automatic recursion, file operations,
// literal identifiers), and the compiler-side entry points over it. These
// slots belong to the module's initialiser, which fills them in three runs
// around its own: 填声明转换 first, 填声明列入口 right after
// 抽象语法解析带注释声明列及语义标记, 填编译单元入口 right after
// 抽象语法解析编译单元带注释.
#pragma once
#include "值.h"

namespace 编译器核心::编译步骤::语法分析::抽象语法分析 {
extern 翊文值 近似类型占位式;
extern 翊文值 内部匿名顶层表达式名;                // 元 → 字符串
extern 翊文值 需要自动递归的类型;                  // 类型 → 爻
extern 翊文值 需要自动递归的定义;                  // 定义 → 爻
extern 翊文值 去除顶层绑定;                        // 式 → 表达式
extern 翊文值 需要自动递归;                        // 类型 定义 → 爻
extern 翊文值 按需自动递归定义;                    // 类型 定义 → 表达式
extern 翊文值 结构名末位;                          // 结构名 → 字符串
extern 翊文值 添加文件操作近似定义;                // 导入 打开 导出 结构名 文件名 定义列 → 文件定义列
extern 翊文值 表达式分析后名称表达式转字符串;      // 式 → 字符串
extern 翊文值 表达式分析后转换顶层表达式;          // 当前文件名 式 → 文件定义列
extern 翊文值 归并类型声明文件定义列;              // 定义列 → 文件定义列
extern 翊文值 尝试解析标识符为内建常量;            // 串 → 或可有<内建常量>
extern 翊文值 解析标识符字面量;                    // 式 → 表达式
extern 翊文值 解析文件定义列标识符字面量;          // 定义列 → 文件定义列
extern 翊文值 解析语义标记草稿标识符字面量;        // 草稿 → 语义标记草稿

extern 翊文值 带注释声明列转文件定义列;            // 当前文件名 声明列 → 文件定义列
extern 翊文值 抽象语法解析声明列及语义标记;        // 当前文件名 语句列 → (文件定义列, 列<语义标记草稿>)
extern 翊文值 抽象语法解析声明列;                  // 当前文件名 语句列 → 文件定义列
extern 翊文值 抽象语法解析编译单元;                // 当前文件名 词法列 → 文件定义列

extern 翊文值 抽象语法解析编译单元及语义标记;      // 当前文件名 词法列 → (文件定义列, 列<语义标记草稿>)
extern 翊文值 内部匿名顶层表达式_112;              // 元, after publishing the unit parser
extern 翊文值 抽象语法解析编译单元顶层;            // 当前文件名 词法列 → 文件定义列
extern 翊文值 抽象语法解析编译单元顶层及语义标记;  // 当前文件名 词法列 → (文件定义列, 列<语义标记草稿>)

// Register and fill the slots above, each run in the module's order.
void 填声明转换();    // 近似类型占位式 … 解析语义标记草稿标识符字面量
void 填声明列入口();  // 带注释声明列转文件定义列 … 抽象语法解析编译单元
void 填编译单元入口();  // 抽象语法解析编译单元及语义标记 … 抽象语法解析编译单元顶层及语义标记
}  // namespace 编译器核心::编译步骤::语法分析::抽象语法分析
