// 标准库/数据结构/字符串术: strings as lists of pieces (a lead byte with the
// continuation bytes after it), joining, equality, prefixes and suffixes,
// source-literal rendering, substrings, search and replacement, bytes,
// character tests, pinyin, and text renderings of lists and optional values.
#pragma once
#include "值.h"

namespace 标准库::数据结构::字符串术 {
extern 翊文值 串转通字符;
extern 翊文值 获取字符;  // alias of 串转通字符
extern 翊文值 通字符转串;
extern 翊文值 合并;      // alias of 通字符转串
extern 翊文值 串组合并;  // alias of 通字符转串
extern 翊文值 字符串拼接;
extern 翊文值 间合;
extern 翊文值 字符串相等吗;
extern 翊文值 串相等;      // alias of 字符串相等吗
extern 翊文值 字符串相等;  // alias of 字符串相等吗
extern 翊文值 串组相等;
extern 翊文值 是子字符串吗;
extern 翊文值 串结尾是它吗;
extern 翊文值 串开头是它吗;
extern 翊文值 去除串结尾;
extern 翊文值 去除串开头;
extern 翊文值 表示串;
extern 翊文值 获取子字符串;
extern 翊文值 串长度;
extern 翊文值 搜索单个;
extern 翊文值 串从左搜索单个;
extern 翊文值 串从右搜索单个;
extern 翊文值 字节长度;
extern 翊文值 字符转整数;
extern 翊文值 字节转字符串;
extern 翊文值 字符串转无调拼音;
extern 翊文值 字符串转拼音首字母;
extern 翊文值 串是模糊子序列吗;
extern 翊文值 串含非阿斯基字符吗;
extern 翊文值 串查找替换;
extern 翊文值 多态列表示;
extern 翊文值 串列表示;
extern 翊文值 可选值表示;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::数据结构::字符串术
