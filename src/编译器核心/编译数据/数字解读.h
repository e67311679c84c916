// 编译器核心/编译数据/数字解读: numerals in Arabic or Chinese digits
// (一二三 is 123), with at most one separator "." or "点", read as the
// number parser's results. Plain C++: the parse steps' number module builds
// its definitions on it, and the index of 中 is read through the closure
// here.
#pragma once
#include <string_view>
#include <vector>

#include "值.h"

namespace 编译器核心::编译数据::数字解读 {
// The value of one digit, or -1.
int 数字值(std::string_view 字);
// Digits, most significant first: 累计 × 10 + digit, wrapping.
int64_t 整数和(const std::vector<int>& 数字);
// Fraction digits, taken from the last: 累计 × 0.1 + digit × 0.1, in that
// order of operations.
double 小数和(const std::vector<int>& 数字);

// 可有 of the numeral's 整数解析 or 小数解析, or 可无 for a text that is no
// numeral; a value that is no string fails the match.
翊文值 尝试解析数字(翊文值 串);
// The one-argument definition of 尝试解析数字: one closure in static memory,
// the same value wherever it is taken.
翊文值 尝试解析数字定义();
}  // namespace 编译器核心::编译数据::数字解读
