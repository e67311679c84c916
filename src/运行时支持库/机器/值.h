// 翊文值: the 16-byte value slot, payload word then tag word.
// Kind in tag bits 0-3, field count in bits 8-11, and in bits 16-47 the tuple
// size, the string length + 1 or the constructor number.
#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>

struct 翊文值 {
  uint64_t 载荷;
  uint64_t 标签;
};
static_assert(sizeof(翊文值) == 16);

// Compiled code: entered with its frame, returns the next jump.
struct 跳转;
using 翊文代码 = 跳转 (*)(翊文值* 帧);
struct 跳转 {
  翊文代码 码;
  翊文值* 帧;
};

enum 翊文种类 : uint64_t {
  种_空值 = 0,
  种_元组 = 1,
  种_整数 = 2,
  种_小数 = 3,
  种_静态字节串 = 4,
  种_爻 = 5,
  种_函数指针 = 6,
  种_静态对象指针 = 7,
  种_栈指针 = 8,
  种_转移地址 = 9,
  种_堆字节串 = 10,
  种_字节串头 = 11,
  种_构造器 = 13,
};

inline uint64_t 种类(翊文值 v) { return v.标签 & 0xF; }
// Bits 16-47: tuple size, string length + 1 or constructor number.
inline uint64_t 计数(翊文值 v) { return (v.标签 >> 16) & 0xFFFFFFFFull; }
inline uint64_t 构造号(翊文值 v) { return (v.标签 >> 16) & 0xFFFFFFFFull; }
inline uint64_t 字段数(翊文值 v) { return (v.标签 >> 8) & 0xF; }
inline int64_t 整数值(翊文值 v) { return (int64_t)v.载荷; }
inline double 小数值(翊文值 v) {
  double d;
  std::memcpy(&d, &v.载荷, 8);
  return d;
}
// Booleans are read from bit 0 of the payload only, whatever the tag.
inline bool 爻真(翊文值 v) { return (v.载荷 & 1) != 0; }
inline bool 是串(翊文值 v) { return 种类(v) == 种_静态字节串 || 种类(v) == 种_堆字节串; }
// Matching a constructed value looks at its constructor number alone: the tag
// word shifted right by 16. Field-count and kind bits are not examined.
inline bool 是构造(翊文值 v, uint64_t k) { return (v.标签 >> 16) == k; }
inline 翊文值* 槽址(翊文值 v) { return reinterpret_cast<翊文值*>(v.载荷); }

inline constexpr 翊文值 空值{0, 0};
inline constexpr 翊文值 元值{0, 0};
inline 翊文值 整数(int64_t n) {
  return {(uint64_t)n, n < 0 ? 0xFFFFFFFFFFFFFF02ull : (uint64_t)种_整数};
}
inline 翊文值 小数(double d) {
  翊文值 v{0, 种_小数};
  std::memcpy(&v.载荷, &d, 8);
  return v;
}
inline 翊文值 爻(bool b) { return {b ? 1u : 0u, 种_爻}; }
inline 翊文值 函数指针值(翊文代码 c) { return {reinterpret_cast<uint64_t>(c), 种_函数指针}; }
inline 翊文代码 代码值(翊文值 v) { return reinterpret_cast<翊文代码>(v.载荷); }
inline 翊文值 栈指针值(翊文值* p) { return {reinterpret_cast<uint64_t>(p), 种_栈指针}; }
inline 翊文值 静态对象值(翊文值* p) { return {reinterpret_cast<uint64_t>(p), 种_静态对象指针}; }
inline constexpr uint64_t 元组标签(uint64_t n) { return (n << 16) | 种_元组; }
inline constexpr uint64_t 构造标签(uint64_t k, uint64_t n) { return (k << 16) | (n << 8) | 种_构造器; }
inline 翊文值 元组值(翊文值* p, uint64_t n) { return {n ? reinterpret_cast<uint64_t>(p) : 0, 元组标签(n)}; }
inline 翊文值 构造值(翊文值* p, uint64_t k, uint64_t n) {
  return {n ? reinterpret_cast<uint64_t>(p) : 0, 构造标签(k, n)};
}
// A constructor without fields.
inline 翊文值 空构造(uint64_t k) { return {0, 构造标签(k, 0)}; }

// The bytes of a string value (kind 4 or 10), zero-terminated. An empty
// string may have no bytes at all (a null payload): it reads as "".
inline const char* 串址(翊文值 v) {
  if (v.载荷 == 0) return "";
  return 种类(v) == 种_堆字节串 ? reinterpret_cast<const char*>(v.载荷 + 16)
                                 : reinterpret_cast<const char*>(v.载荷);
}
// Whether the n bytes at a and at b are the same. Most texts compared are a
// few bytes (a character, a keyword, a name): up to 16 bytes they are
// compared by loads of their own, without a call; a length known where this
// is inlined leaves one or two comparisons.
inline bool 字节同(const char* a, const char* b, uint64_t n) {
  if (n > 16) return std::memcmp(a, b, n) == 0;
  if (n >= 8) {
    uint64_t p, q, r, t;
    std::memcpy(&p, a, 8);
    std::memcpy(&q, b, 8);
    std::memcpy(&r, a + n - 8, 8);
    std::memcpy(&t, b + n - 8, 8);
    return ((p ^ q) | (r ^ t)) == 0;
  }
  if (n >= 4) {
    uint32_t p, q, r, t;
    std::memcpy(&p, a, 4);
    std::memcpy(&q, b, 4);
    std::memcpy(&r, a + n - 4, 4);
    std::memcpy(&t, b + n - 4, 4);
    return ((p ^ q) | (r ^ t)) == 0;
  }
  if (n == 0) return true;
  // 1 to 3 bytes: the first, the middle and the last cover them all.
  return a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1];
}
inline bool 同文(std::string_view a, std::string_view b) {
  return a.size() == b.size() && 字节同(a.data(), b.data(), a.size());
}

// Byte length of a string value.
inline uint64_t 串长(翊文值 v) { return 计数(v) - 1; }
// The longest string the tag can hold: its length + 1 fills 32 bits.
inline constexpr uint64_t 串长上限 = 0xFFFFFFFEull;

// A static string over bytes that outlive the program's use of it
// (constant data, process arguments); the byte after them must be zero.
inline 翊文值 静态串(const char* s, uint64_t 长) {
  return {reinterpret_cast<uint64_t>(s), ((长 + 1) << 16) | 种_静态字节串};
}
inline 翊文值 静态串(const char* s) { return 静态串(s, std::strlen(s)); }
