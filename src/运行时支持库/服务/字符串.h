// String services: equality, concatenation, byte access, UTF-8 pieces.
// Every service takes static (kind 4) and heap (kind 10) strings, measures
// in bytes and never assumes valid UTF-8 or the absence of zero bytes.
#pragma once
#include <string_view>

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

// A cursor over the pieces of n bytes from byte i on, as 翊文_获取通字符
// splits them: 当前 is the piece at i, 止 where it ends (kept, not found
// again at every look), 次是 whether the next piece is c.
struct 字游标 {
  const char* p;
  uint64_t n, i, 止;
  字游标(const char* 始, uint64_t 长, uint64_t 位 = 0) : p(始), n(长), i(位), 止(位 < 长 ? 尽(位) : 位) {}
  bool 完() const { return i >= n; }
  std::string_view 当前() const { return {p + i, 止 - i}; }
  bool 次是(std::string_view c) const { return 止 < n && std::string_view(p + 止, 尽(止) - 止) == c; }
  void 进() {
    i = 止;
    if (i < n) 止 = 尽(i);
  }

 private:
  uint64_t 尽(uint64_t at) const { return 片尾({reinterpret_cast<const unsigned char*>(p), n}, at); }
};
