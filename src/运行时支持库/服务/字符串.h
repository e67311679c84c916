// String services: equality, concatenation, byte access, UTF-8 pieces.
// Every service takes static (kind 4) and heap (kind 10) strings, measures
// in bytes and never assumes valid UTF-8 or the absence of zero bytes.
#pragma once
#include "编译码工具.h"

翊文值 翊文_字符串相等(翊文值 a, 翊文值 b);
翊文值 翊文_字符串拼接(翊文值 a, 翊文值 b);
翊文值 翊文_是子字符串(翊文值 部分, 翊文值 整体);
翊文值 翊文_字符串字节长度(翊文值 s);
翊文值 翊文_字符串字节数组长度(翊文值 s);
翊文值 翊文_字符串获取字节数组(翊文值 s);
翊文值 翊文_字符转整数(翊文值 s, 翊文值 i);
翊文值 翊文_字节转字符串(翊文值 n);
翊文值 翊文_子字符串从字节序数开始(翊文值 s, 翊文值 i);
翊文值 翊文_字符串匹配(翊文值 s, 翊文值 i, 翊文值 模式);
翊文值 翊文_字符串获取字节序数当前字符(翊文值 s, 翊文值 i);
// (decoded string, bytes consumed with both quotes).
翊文值 翊文_字符串获取JSON字符串(翊文值 s, 翊文值 i);
enum class 癸象读域 { 文, 用, 域数 };
using 癸象读 = 元组记录<癸象读域>;
// Runtime array of the pieces: each lead byte with the continuation bytes
// after it; a leading run of continuation bytes is a piece of its own.
翊文值 翊文_获取通字符(翊文值 s);
翊文值 翊文_通字符拼接(翊文值 数组);
翊文值 翊文_字符串按字节在前(翊文值 a, 翊文值 b);

// The number of lead bytes (anything but 0x80-0xBF) among n bytes.
uint64_t 首字节数(const unsigned char* p, uint64_t n);
// A UTF-8 continuation byte (10xxxxxx); every other byte starts a piece.
inline bool 是续字节(unsigned char c) { return (c & 0xC0) == 0x80; }

// The bytes of a string value. Heap strings move at a collection: take the
// view afresh after every safe point or call.
struct 字节 {
  const unsigned char* p;
  uint64_t n;
};
inline 字节 字节之(翊文值 s) { return {reinterpret_cast<const unsigned char*>(串字节址(s)), 串长(s)}; }
// Where the piece that starts at byte i ends.
inline uint64_t 片尾(字节 t, uint64_t i) {
  for (++i; i < t.n && 是续字节(t.p[i]); ++i) {
  }
  return i;
}
