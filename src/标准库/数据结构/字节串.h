// 标准库/数据结构/字节串: byte strings (any bytes, zero bytes included, in the
// string form): the empty one, length, byte access, one-byte strings and
// concatenation. Failures end the process.
#pragma once
#include "值.h"

namespace 标准库::数据结构::字节串 {
extern 翊文值 字节串;
extern 翊文值 空字节串;
extern 翊文值 字节串长度;
extern 翊文值 字节串取字节;
extern 翊文值 字符串转字节串;
extern 翊文值 单字节串;
extern 翊文值 拼接字节串;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::数据结构::字节串
