// 标准库/数据结构/字符流术: a read cursor over a text. A stream is the triple
// (text, byte length, byte position); reads give what they read and a new
// stream, and the stream given stays as it was.
#pragma once
#include "编译码工具.h"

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

// A stream: the text's bytes, their count and the position.
enum class 流域 { 文, 长, 位, 域数 };
using 流组 = 元组记录<流域>;
// What a read gives: what it read and the stream after it.
enum class 读果域 { 得, 流, 域数 };
using 读果 = 元组记录<读果域>;
}  // namespace 标准库::数据结构::字符流术
