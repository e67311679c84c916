// 标准库/数据结构/字符流术: a read cursor over a text. A stream is the triple
// (text, byte length, byte position); reads give what they read and a new
// stream, and the stream given stays as it was.
#pragma once
#include "值.h"

namespace 标准库::数据结构::字符流术 {
extern 翊文值 可索引字符串;
extern 翊文值 字符流;
extern 翊文值 字节长度;
extern 翊文值 创建字符流;
extern 翊文值 字符流获取剩余字符串;
extern 翊文值 字符流匹配字符串;
extern 翊文值 字符流前进字符串;
extern 翊文值 字符流位置相等;
extern 翊文值 字符流已经结束;
extern 翊文值 字符流获取下个字符;
extern 翊文值 字符流获取癸象字符串;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::数据结构::字符流术
