// 编译器核心/编译步骤/语法分析/整数小数解析: numerals in Arabic or Chinese
// digits (一二三 is 123), with at most one separator "." or "点".
#pragma once
#include "值.h"
#include "编译器核心/编译数据/数字解读.h"

namespace 编译器核心::编译步骤::语法分析::整数小数解析 {
extern 翊文值 单字解析结果;
extern 翊文值 整数解析;
extern 翊文值 小数解析;
extern 翊文值 解析单个字符;
extern 翊文值 转换单个字符;
extern 翊文值 编译整数;
extern 翊文值 编译小数;
extern 翊文值 尝试解析字符串为数字;
跳转 初始化(翊文值* 帧);

// 尝试解析字符串为数字 for native code: 可有 of the result, or 可无.
using 编译数据::数字解读::尝试解析数字;
}  // namespace 编译器核心::编译步骤::语法分析::整数小数解析
