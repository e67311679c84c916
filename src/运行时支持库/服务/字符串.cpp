// String services. Results are new heap strings made with one allocation
// each; nothing here collects.
#include "字符串.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "编译码工具.h"

namespace {
constexpr uint64_t 长度上限 = 0xFFFFFFFFull;  // no string reaches this many bytes


}  // namespace

// Three loops share one index: blocks of 64 where SSE2 is built in, then words of 8, then single
// bytes. Each picks up where the last stopped, so any n works, zero included.
uint64_t 首字节数(const unsigned char* p, uint64_t n) {
  uint64_t 数 = 0, i = 0;
#if defined(__SSE2__)
  // Lead bytes are those at or above -64 as signed bytes; count 64 at a time.
  const __m128i 界 = _mm_set1_epi8((char)0xBF);
  for (; i + 64 <= n; i += 64) {
    uint64_t m = 0;
    for (int k = 0; k < 4; ++k) {
      __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 16 * k));
      // Each compare yields 16 mask bits; shifting by 16 * k lines four of them up in m, so one
      // popcount covers 64 bytes. The widening to 64 bits must come before the shift.
      m |= (uint64_t)(uint16_t)_mm_movemask_epi8(_mm_cmpgt_epi8(x, 界)) << (16 * k);
    }
    数 += (uint64_t)__builtin_popcountll(m);
  }
#endif
  // Eight at a time: a byte is a continuation byte when bit 7 is set and bit 6 clear.
  for (; i + 8 <= n; i += 8) {
    uint64_t w;
    std::memcpy(&w, p + i, 8);
    // The shift brings each byte's bit 6 under its own bit 7; what spills into the next byte lands
    // in bit 0 and is masked off. 0xA9 keeps its bit and is subtracted, 0xC3 loses it and counts
    // as a lead byte.
    uint64_t 续 = w & ~(w << 1) & 0x8080808080808080ull;
    数 += 8 - (uint64_t)__builtin_popcountll(续);
  }
  for (; i < n; ++i) 数 += !是续字节(p[i]);
  return 数;
}

翊文值 翊文_字符串相等(翊文值 a, 翊文值 b) {
  if (计数(a) != 计数(b)) return 爻(false);
  return 爻(字节同(串字节址(a), 串字节址(b), 串长(a)));
}

翊文值 翊文_字符串按字节在前(翊文值 a, 翊文值 b) {
  return 爻(std::strcmp(串字节址(a), 串字节址(b)) < 0);
}

翊文值 翊文_字符串拼接(翊文值 a, 翊文值 b) {
  uint64_t la = 串长(a), lb = 串长(b), 和 = la + lb;
  if (和 > 长度上限) 报错并中止("字符串拼接结果超过运行时长度上限");
  if (和 == 长度上限) 报错并中止("字节串长度超过运行时上限");
  // These pointers stay good across the allocation below only because it does not collect; a
  // collection could move both strings.
  const char* pa = 串字节址(a);
  const char* pb = 串字节址(b);
  翊文值 v;
  char* d = 新建串(和, &v);
  if (la) std::memcpy(d, pa, la);
  if (lb) std::memcpy(d + la, pb, lb);
  return v;
}

翊文值 翊文_是子字符串(翊文值 部分, 翊文值 整体) {
  uint64_t m = 串长(部分), n = 串长(整体);
  if (m == 0) return 爻(true);
  if (m > n) return 爻(false);
  return 爻(memmem(串字节址(整体), n, 串字节址(部分), m) != nullptr);
}

翊文值 翊文_字符串字节长度(翊文值 s) { return 整数((int64_t)串长(s)); }
翊文值 翊文_字符串字节数组长度(翊文值 s) { return 整数((int64_t)串长(s)); }
翊文值 翊文_字符串获取字节数组(翊文值 s) { return s; }

翊文值 翊文_字符转整数(翊文值 s, 翊文值 i) {
  int64_t k = 整数值(i);
  // An index equal to the length is allowed and reads the terminating zero byte, so it gives 0.
  if (k < 0 || (uint64_t)k > 串长(s)) 报错并中止("字符串取字节：序数越界");
  return 整数((unsigned char)串字节址(s)[k]);
}

翊文值 翊文_字节转字符串(翊文值 n) {
  uint64_t b = n.载荷;
  // Read as unsigned, a negative number is huge and refused here too. Zero is refused, unlike in
  // the byte-string service.
  if (b == 0 || b >= 256) 报错并中止("字节转字符串只接受一至二百五十五之间的整数");
  char c = (char)b;
  return 造串(&c, 1);
}

翊文值 翊文_子字符串从字节序数开始(翊文值 s, 翊文值 i) {
  int64_t k = 整数值(i);
  uint64_t n = 串长(s);
  if (k < 0 || (uint64_t)k > n) 报错并中止("取子字符串：序数越界");
  return 造串(串字节址(s) + k, n - (uint64_t)k);
}

翊文值 翊文_字符串匹配(翊文值 s, 翊文值 i, 翊文值 模式) {
  int64_t k = 整数值(i);
  uint64_t n = 串长(s), m = 串长(模式);
  // The index is checked against n first, so the subtraction cannot wrap.
  if (k < 0 || (uint64_t)k > n || n - (uint64_t)k < m) return 爻(false);
  if (m == 0) return 爻(true);
  return 爻(std::memcmp(串字节址(s) + k, 串字节址(模式), m) == 0);
}

翊文值 翊文_字符串获取字节序数当前字符(翊文值 s, 翊文值 i) {
  int64_t k = 整数值(i);
  uint64_t n = 串长(s);
  if (k < 0 || (uint64_t)k >= n) 报错并中止("取 UTF-8 字符：序数越界");
  const unsigned char* p = reinterpret_cast<const unsigned char*>(串字节址(s));
  // The piece starts at k even when that is a continuation byte: in C3 A9, index 0 gives both
  // bytes and index 1 gives A9 alone.
  uint64_t e = (uint64_t)k + 1;
  while (e < n && 是续字节(p[e])) ++e;
  return 造串(reinterpret_cast<const char*>(p) + k, e - (uint64_t)k);
}

翊文值 翊文_字符串获取JSON字符串(翊文值 s, 翊文值 i) {
  int64_t k = 整数值(i);
  uint64_t n = 串长(s);
  if (k < 0 || (uint64_t)k >= n) 报错并中止("JSON 字符串开始序数越界");
  const char* p = 串字节址(s);
  if (p[k] != '"') 报错并中止("JSON字符串必须以引号开始");
  // Find the closing quote and check every escape before anything is
  // allocated; the decoded text is then written straight into its string.
  uint64_t 长 = 0, j = (uint64_t)k + 1;
  // Counts decoded bytes, an escape pair as one. For "a\n" in its quotes (5 bytes) 长 ends at 2 and
  // j at 4, so 5 bytes are reported as consumed. Stepping over the pair keeps an escaped quote
  // from closing the string.
  for (;; ++长) {
    if (j >= n) 报错并中止("JSON字符串必须以引号结束");
    char c = p[j];
    if (c == '"') break;
    if (c == '\\') {
      if (j + 1 >= n) 报错并中止("JSON字符串必须以引号结束");
      j += 2;
    } else {
      ++j;
    }
  }
  uint64_t 闭 = j;
  for (j = (uint64_t)k + 1; j < 闭; ++j) {
    if (p[j] != '\\') continue;
    switch (p[++j]) {
      case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't': break;
      default: 报错并中止("JSON字符串中的转义字符不合法");
    }
  }
  翊文值 v;
  char* d = 新建串(长, &v);
  for (j = (uint64_t)k + 1; j < 闭; ++j) {
    char c = p[j];
    if (c == '\\') {
      switch (p[++j]) {
        case 'b': c = 0x08; break;
        case 'f': c = 0x0C; break;
        case 'n': c = 0x0A; break;
        case 'r': c = 0x0D; break;
        case 't': c = 0x09; break;
        default: c = p[j]; break;  // quote, backslash, slash
      }
    }
    *d++ = c;
  }
  return 癸象读::造({v, 整数((int64_t)(闭 - (uint64_t)k + 1))});
}

翊文值 翊文_获取通字符(翊文值 s) {
  uint64_t n = 串长(s);
  if (n == 0) return 运行时数组(元组值(nullptr, 0), 0);
  const unsigned char* p = reinterpret_cast<const unsigned char*>(串字节址(s));
  // Must match the number of pieces stored below, as it sizes the slots. A9 C3 A9 41 has two lead
  // bytes plus a leading stray run: three pieces.
  uint64_t 片数 = 首字节数(p, n) + (是续字节(p[0]) ? 1 : 0);
  翊文值* 组 = 分配槽(片数);
  uint64_t 始 = 0, k = 0;
  for (uint64_t i = 1; i < n; ++i) {
    if (是续字节(p[i])) continue;
    组[k++] = 造串(reinterpret_cast<const char*>(p) + 始, i - 始);
    始 = i;
  }
  // No lead byte follows the last piece, so the loop never stores it.
  组[k++] = 造串(reinterpret_cast<const char*>(p) + 始, n - 始);
  return 运行时数组(元组值(组, 片数), 片数);
}

翊文值 翊文_通字符拼接(翊文值 数组) {
  翊文值 组 = 数组记录::取(数组, 数组域::元组);
  uint64_t m = (uint64_t)整数值(数组记录::取(数组, 数组域::长));
  if (m == 0) return 造串("", 0);
  const 翊文值* 片 = 槽址(组);
  uint64_t 和 = 0;
  for (uint64_t i = 0; i < m; ++i) {
    和 += 串长(片[i]);
    // Checked after every addition, so the sum cannot wrap however many pieces there are.
    if (和 > 长度上限) 报错并中止("通字符拼接结果超过运行时长度上限");
  }
  if (和 == 长度上限) 报错并中止("字节串长度超过运行时上限");
  翊文值 v;
  char* d = 新建串(和, &v);
  for (uint64_t i = 0; i < m; ++i) {
    uint64_t l = 串长(片[i]);
    if (l) std::memcpy(d, 串字节址(片[i]), l);
    d += l;
  }
  return v;
}
