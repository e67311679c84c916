// 编译器核心/编译数据/操作符/操作符操作: what the parser and the operator
// tables ask of operator records: accessors, component lookups, the start
// and continuation keywords, the binder look-ahead, binder names, and the
// printable forms of operators, stack elements and parse stacks.
#pragma once
#include <string>

#include "编译码工具.h"

namespace 编译器核心::编译数据::操作符::操作符操作 {
// A reading of an operator: the operator and the position of one of its
// components, as the keyword lists and 栈操作符 hold them.
enum class 符序域 { 符, 序数, 域数 };
using 符序记录 = 元组记录<符序域>;

extern 翊文值 组件表示;
extern 翊文值 操作符表示;
extern 翊文值 获取标号;
extern 翊文值 获取所有组件;
extern 翊文值 操作符是开放的;
extern 翊文值 获取组件;
extern 翊文值 获取符序组件;
extern 翊文值 组件是字符串组件;
extern 翊文值 读取组件字符串;
extern 翊文值 获取操作符组件字符串;
extern 翊文值 获取阐述;
extern 翊文值 获取符名;
extern 翊文值 获取操作符的所有关键字;
extern 翊文值 获取操作符的开始关键字;
extern 翊文值 获取所有开始关键词;
extern 翊文值 获取操作符的继续关键字;
extern 翊文值 获取所有继续关键词;
extern 翊文值 获取绑定字符串;
extern 翊文值 获取随后的绑定信息;
extern 翊文值 栈素表示;
extern 翊文值 栈表示;
跳转 初始化(翊文值* 帧);

// For native code: the same texts appended to 出 (errors thrown as 翊文事故).
void 写操作符(std::string& 出, 翊文值 符);
void 写栈素(std::string& 出, 翊文值 素);
void 写栈(std::string& 出, 翊文值 栈);
}  // namespace 编译器核心::编译数据::操作符::操作符操作
