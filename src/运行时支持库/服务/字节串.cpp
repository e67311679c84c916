// Byte strings share the string representation, so nothing here converts or
// checks encodings; only the bounds differ from the string services.
#include "字节串.h"

#include <cstring>

#include "运行时栈.h"

翊文值 翊文_字节串_空() { return 造串("", 0); }

翊文值 翊文_字节串_长度(翊文值 b) { return 整数((int64_t)串长(b)); }

翊文值 翊文_字节串_取字节(翊文值 b, 翊文值 i) {
  int64_t k = 整数值(i);
  // Unlike the string service, the terminating zero byte is not an index.
  if (k < 0 || (uint64_t)k >= 串长(b)) 报错并中止("字节串取字节：序数越界");
  return 整数((unsigned char)串址(b)[k]);
}

翊文值 翊文_字节串_从字符串(翊文值 s) { return s; }

翊文值 翊文_字节串_单字节(翊文值 n) {
  // Taken unsigned, so negative numbers fail as well; 0 is a byte like any.
  if (n.载荷 >= 256) 报错并中止("构造单字节串：字节必须在零至二百五十五之间");
  char c = (char)(unsigned char)n.载荷;
  return 造串(&c, 1);
}

翊文值 翊文_字节串_拼接(翊文值 a, 翊文值 b) {
  uint64_t la = 串长(a), lb = 串长(b);
  uint64_t L = la + lb;  // each at most 0xFFFFFFFE: no wrap
  if (L > 0xFFFFFFFFull) 报错并中止("拼接字节串：结果长度超过运行时上限");
  if (L == 0xFFFFFFFFull) 报错并中止("字节串长度超过运行时上限");
  const char* pa = 串字节址(a);
  const char* pb = 串字节址(b);
  翊文值 v;
  char* 字节 = 新建串(L, &v);
  if (la) std::memcpy(字节, pa, la);
  if (lb) std::memcpy(字节 + la, pb, lb);
  return v;
}
