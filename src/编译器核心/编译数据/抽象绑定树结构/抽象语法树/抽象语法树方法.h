// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树方法: calls, function
// types and implicit type abstractions; the built-in types and the types of
// the built-in constants; variable and reference queries; binder
// transformations.
#pragma once
#include <string>

#include "编译码工具.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树方法 {
extern 翊文值 参数节点式;
extern 翊文值 函数调用式;
extern 翊文值 分组函数调用式;
extern 翊文值 解构函数调用式;
extern 翊文值 添加函数调用参数;
extern 翊文值 拆分函数调用末参数;
extern 翊文值 函数类型;
extern 翊文值 多参数函数类型;
extern 翊文值 拆分多参数函数类型;
extern 翊文值 拆分首函数类型参数;
extern 翊文值 隐式类型函数类型;
extern 翊文值 应用首隐式类型参数;
extern 翊文值 整数类型;
extern 翊文值 爻类型;
extern 翊文值 字符串类型;
extern 翊文值 动态分类值类型;
extern 翊文值 有类型;
extern 翊文值 自由变量类型;
extern 翊文值 内建物类型;
extern 翊文值 读取式自由硬性变量;
extern 翊文值 是自由变量;
extern 翊文值 表达式是绑定;
extern 翊文值 表达式是返回自由变量;
extern 翊文值 模式匹配新变量转自由变量;
extern 翊文值 式文件引用替换;
extern 翊文值 是直接变量;
extern 翊文值 读取直接变量;
extern 翊文值 是文件引用节点;
extern 翊文值 读取文件引用节点;
extern 翊文值 文件定义引用式;
extern 翊文值 树组找到定义;
extern 翊文值 简单内联虑变换;
extern 翊文值 解构抽象并继续;
extern 翊文值 解构多抽象并继续;
extern 翊文值 解构抽象不重复名称;
extern 翊文值 打开首隐式派类型;
extern 翊文值 解构抽象不重复名并继续;
extern 翊文值 是直接返回自由变量绑定;
extern 翊文值 表达式收集元素;

// What the splitting definitions give.
// 解构函数调用式: the call's head and its arguments, the groups joined.
enum class 调用分解域 { 头, 参数, 域数 };
using 调用分解 = 元组记录<调用分解域>;
// 拆分函数调用末参数: the call without its last argument node, that node's
// form, its argument.
enum class 末参数分解域 { 前, 形, 参, 域数 };
using 末参数分解 = 元组记录<末参数分解域>;
// 拆分多参数函数类型, 拆分首函数类型参数: the domain (a list of them, or the
// first one) and what follows the arrow.
enum class 函数类型分解域 { 定义域, 值域, 域数 };
using 函数类型分解 = 元组记录<函数类型分解域>;
// 树组找到定义: the definition found, whether public and its tree.
enum class 找到定义域 { 公开性, 式, 域数 };
using 找到定义 = 元组记录<找到定义域>;

// A call that 于 and 授以 extend one argument at a time while a whole parse
// runs: the pair (前, 倒加), the call's list being 前 followed by 倒加
// turned round. Extending costs a few slots whatever the length; the call
// node itself is made once, when something other than the next extension
// reads it. Expressions are constructed values, so no expression is a pair.
bool 是待接调用(翊文值 v);
// 添加函数调用参数 式 形 参 as such a pair; 式 may be one already. At most
// 待接加参槽数 slots, no collection.
constexpr uint64_t 待接加参槽数 = 16;
翊文值 待接调用加参(翊文值 式, 翊文值 形, 翊文值 参);
// The call node: what 添加函数调用参数 gives for the same arguments. May
// collect (the pair is kept above 上's frame meanwhile).
翊文值 实现待接调用(const 帧基& 上, 翊文值 待);
// As 表达式表示 writes the call node.
void 写待接调用(std::string& 出, 翊文值 待);

跳转 初始化(翊文值* 帧);
}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树方法
