#include "标准库/数据结构/字符串术.h"

#include <cstring>
#include <string>

#include "字符串.h"
#include "拼音.h"
#include "标准库/数据结构/多态列.h"
#include "编译码工具.h"

namespace 标准库::数据结构::字符串术 {

翊文值 串转通字符;
翊文值 获取字符;
翊文值 通字符转串;
翊文值 合并;
翊文值 串组合并;
翊文值 字符串拼接;
翊文值 间合;
翊文值 字符串相等吗;
翊文值 串相等;
翊文值 字符串相等;
翊文值 串组相等;
翊文值 是子字符串吗;
翊文值 串结尾是它吗;
翊文值 串开头是它吗;
翊文值 去除串结尾;
翊文值 去除串开头;
翊文值 表示串;
翊文值 获取子字符串;
翊文值 串长度;
翊文值 搜索单个;
翊文值 串从左搜索单个;
翊文值 串从右搜索单个;
翊文值 字节长度;
翊文值 字符转整数;
翊文值 字节转字符串;
翊文值 字符串转无调拼音;
翊文值 字符串转拼音首字母;
翊文值 串是模糊子序列吗;
翊文值 串含非阿斯基字符吗;
翊文值 串查找替换;
翊文值 多态列表示;
翊文值 串列表示;
翊文值 可选值表示;

namespace {

// Positions, counts and comparisons are by pieces: a piece is a lead byte
// (anything but 0x80-0xBF) with the continuation bytes after it, and a run of
// continuation bytes at the very start is a piece of its own. The
// definitions work on the bytes and build no piece lists (but 串转通字符,
// whose result is one): pieces are equal when their bytes are, so a run of a
// text's pieces equals another text's pieces exactly when the bytes are the
// same and a piece boundary follows them. Lengths come from the strings'
// tags, so zero bytes and invalid UTF-8 are plain data.

constexpr uint64_t 长度上限 = 串长上限 + 1;  // no string reaches this many bytes

// The number of pieces in the first k bytes (k = 0 or a piece boundary).
inline uint64_t 片数(字节 t, uint64_t k) { return k == 0 ? 0 : 首字节数(t.p, k) + (是续字节(t.p[0]) ? 1 : 0); }
inline uint64_t 片数(字节 t) { return 片数(t, t.n); }
// Whether t's pieces from the boundary i begin with all of q's pieces.
inline bool 片前缀(字节 t, uint64_t i, 字节 q) {
  if (q.n > t.n - i) return false;
  if (q.n == 0) return true;
  uint64_t e = i + q.n;
  return std::memcmp(t.p + i, q.p, q.n) == 0 && (e == t.n || !是续字节(t.p[e]));
}
// The boundary after the first k pieces; false when t has fewer.
bool 前片界(字节 t, uint64_t k, uint64_t* 位) {
  uint64_t i = 0;
  for (; k > 0; --k) {
    if (i >= t.n) return false;
    i = 片尾(t, i);
  }
  *位 = i;
  return true;
}
// The boundary before the last k pieces; false when t has fewer.
bool 后片界(字节 t, uint64_t k, uint64_t* 位) {
  uint64_t i = t.n;
  for (; k > 0; --k) {
    if (i == 0) return false;
    do --i;
    while (i > 0 && 是续字节(t.p[i]));
  }
  *位 = i;
  return true;
}

// Joined lengths are checked as the runtime's join checks them, before
// anything is allocated.
inline void 加长(uint64_t& 和, uint64_t 长) {
  和 += 长;
  if (和 > 长度上限) 报错并中止("通字符拼接结果超过运行时长度上限");
}
inline void 定长(uint64_t 和) {
  if (和 == 长度上限) 报错并中止("字节串长度超过运行时上限");
}

// A new string of bytes [a, b) of the string that 源 reads, with room made
// first.
template <class 源>
翊文值 截取(const 帧基& 上, 源 s, uint64_t a, uint64_t b) {
  上.留出(串槽数(b - a));
  return 造串(reinterpret_cast<const char*>(字节之(s()).p) + a, b - a);
}

#define 列匹配(式) 匹配失败文本("（" 式 "）：罄 ⇒ …；缀 头 尾 ⇒ …")

// Walks the strings that l holds, in order: a list's elements, or l itself
// (单). False with *坏 at a node that is neither 罄 nor 缀.
template <bool 单, class 做>
bool 逐串(翊文值 l, 做 f, 翊文值* 坏) {
  if constexpr (单) {
    f(l, true);
    return true;
  }
  for (bool 首 = true; 是缀(l); l = 尾(l), 首 = false) f(头(l), 首);
  if (是罄(l)) return true;
  *坏 = l;
  return false;
}

// The strings of the list that 列 reads (单: the one string it reads)
// joined, with the string that 隔 reads between neighbours (the list with
// the separator put between its elements, then joined), inside 前 and 后 (a
// second join of three strings when they are given). Both are read afresh
// after room is made.
template <bool 单 = false, class 列源, class 隔源>
翊文值 合成(const 帧基& 上, 列源 列, 隔源 隔, const char* 匹配文本, const char* 前 = "", const char* 后 = "") {
  uint64_t 隔长 = 串长(隔()), 和 = 0;
  翊文值 坏;
  auto 量 = [&](翊文值 s, bool 首) {
    if (!首) 加长(和, 隔长);
    加长(和, 串长(s));
  };
  if (!逐串<单>(列(), 量, &坏)) 原生匹配失败(坏, 匹配文本);
  定长(和);
  uint64_t 前长 = std::strlen(前), 后长 = std::strlen(后);
  if (前长 + 后长 > 0) {
    uint64_t 内 = 和;
    和 = 前长;
    加长(和, 内);
    加长(和, 后长);
    定长(和);
  }
  上.留出(串槽数(和));
  翊文值 v;
  char* d = 新建串(和, &v);
  std::memcpy(d, 前, 前长);
  d += 前长;
  字节 g = 字节之(隔());
  auto 抄 = [&](翊文值 s, bool 首) {
    if (!首 && g.n) {
      std::memcpy(d, g.p, g.n);
      d += g.n;
    }
    字节 b = 字节之(s);
    if (b.n) std::memcpy(d, b.p, b.n);
    d += b.n;
  };
  逐串<单>(列(), 抄, &坏);
  std::memcpy(d, 后, 后长);
  return v;
}
inline 翊文值 无隔() { return 静态串(""); }

// 串转通字符 text: one new string per piece, the list built from the back.
enum class 片局 { 果, 局数 };

翊文值 串转通字符体(原生帧<无参, 片局>& 上) {
  using enum 片局;
  上[果] = 罄();
  uint64_t e = 串长(上.参数());
  while (e > 0) {
    字节 t = 字节之(上.参数());
    uint64_t i = e - 1;
    while (i > 0 && 是续字节(t.p[i])) --i;
    // A long piece may pass the reserve that the rounds between two safe
    // points count on.
    uint64_t 槽 = 串槽数(e - i) + 2;
    if (槽 > 16) {
      上.留出(槽);
      t = 字节之(上.参数());
    }
    翊文值 片 = 造串(reinterpret_cast<const char*>(t.p) + i, e - i);
    上[果] = 造缀(片, 上[果]);
    e = i;
    上.循环点();
  }
  return 上[果];
}

翊文值 通字符转串体(原生帧<无参>& 上) {
  return 合成(上, [&] { return 上.参数(); }, 无隔, 列匹配("通字符转串 串列"));
}

enum class 拼接参 { 甲, 乙, 参数数 };

翊文值 字符串拼接体(原生帧<拼接参>& 上) {
  uint64_t 和 = 串长(上.参(拼接参::甲)) + 串长(上.参(拼接参::乙));
  // Past the limit the runtime ends the program before it allocates.
  if (和 < 长度上限) 上.留出(串槽数(和));
  return 翊文_字符串拼接(上.参(拼接参::甲), 上.参(拼接参::乙));
}

// 间合 分隔符 strings.
enum class 间合参 { 分隔符, 串列, 参数数 };

翊文值 间合体(原生帧<间合参>& 上) {
  return 合成(
      上, [&] { return 上.参(间合参::串列); }, [&] { return 上.参(间合参::分隔符); }, 列匹配("间合 分隔符 串列"));
}

翊文值 字符串相等吗体(翊文值 甲, 翊文值 乙) { return 翊文_字符串相等(甲, 乙); }

// 串组相等 a b: the first difference ends the walk.
翊文值 串组相等体(翊文值 a, 翊文值 b) {
  for (;;) {
    if (是缀(a) && 是缀(b)) {
      if (!爻真(翊文_字符串相等(头(a), 头(b)))) return 常爻(false);
      a = 尾(a);
      b = 尾(b);
      continue;
    }
    if (是罄(a) && 是罄(b)) return 常爻(true);
    if ((是罄(a) && 是缀(b)) || (是缀(a) && 是罄(b))) return 常爻(false);
    原生匹配失败(是罄(a) || 是缀(a) ? b : a, 匹配失败文本("（串组相等 甲 乙）：缀 缀 ⇒ …；罄 罄 ⇒ …；罄 缀 ⇒ …；缀 罄 ⇒ …"));
  }
}

翊文值 是子字符串吗体(翊文值 部分, 翊文值 整体) { return 翊文_是子字符串(部分, 整体); }

// 串开头是它吗 prefix text.
翊文值 串开头是它吗体(翊文值 前缀, 翊文值 文) { return 常爻(片前缀(字节之(文), 0, 字节之(前缀))); }

// 串结尾是它吗 suffix text: the suffix's bytes at the end, beginning at a
// piece boundary.
翊文值 串结尾是它吗体(翊文值 后缀, 翊文值 文) {
  字节 s = 字节之(后缀), t = 字节之(文);
  if (s.n > t.n) return 常爻(false);
  uint64_t i = t.n - s.n;
  if (s.n == 0) return 常爻(true);
  return 常爻(std::memcmp(t.p + i, s.p, s.n) == 0 && (i == 0 || !是续字节(t.p[i])));
}

// 去除串开头 prefix text: as many pieces off the front as the prefix has; the
// pieces are not compared.
enum class 去头参 { 前缀, 文, 参数数 };

翊文值 去除串开头体(原生帧<去头参>& 上) {
  字节 t = 字节之(上.参(去头参::文));
  uint64_t 位;
  if (!前片界(t, 片数(字节之(上.参(去头参::前缀))), &位)) throw 翊文事故{"索引异常"};
  return 截取(上, [&] { return 上.参(去头参::文); }, 位, t.n);
}

// 去除串结尾 suffix text: as many pieces off the end as the suffix has.
enum class 去尾参 { 后缀, 文, 参数数 };

翊文值 去除串结尾体(原生帧<去尾参>& 上) {
  uint64_t 位;
  if (!后片界(字节之(上.参(去尾参::文)), 片数(字节之(上.参(去尾参::后缀))), &位)) throw 翊文事故{"索引异常"};
  return 截取(上, [&] { return 上.参(去尾参::文); }, 0, 位);
}

// 表示串 text: the text of a source literal. A piece is escaped only when it
// is exactly one of the characters of the table; 「 takes the ： after it
// along. The characters that start an escape are all lead bytes, so every
// one of them starts a piece, and the runs between them are whole pieces,
// copied as they stand.
template <class 写>
void 转义(字节 t, 写 出) {
  static const std::string 换行 = "「：换行：」", 制表 = "「：制表：」", 闭括 = "「：』：」", 开注 = "「：「：：」";
  auto 是 = [&](uint64_t i, uint64_t e, unsigned char b0, unsigned char b1, unsigned char b2) {
    return e - i == 3 && t.p[i] == b0 && t.p[i + 1] == b1 && t.p[i + 2] == b2;
  };
  uint64_t 始 = 0, i = 0;  // 始: the start of the run copied unchanged
  while (i < t.n) {
    unsigned char c = t.p[i];
    if (c != '\n' && c != '\t' && c != 0xE3) {
      ++i;
      continue;
    }
    uint64_t e = 片尾(t, i), 下 = e;
    const std::string* 换 = nullptr;
    if (e - i == 1) {
      换 = c == '\n' ? &换行 : c == '\t' ? &制表 : nullptr;
    } else if (是(i, e, 0xE3, 0x80, 0x8F)) {  // 』
      换 = &闭括;
    } else if (是(i, e, 0xE3, 0x80, 0x8C) && e < t.n && 是(e, 片尾(t, e), 0xEF, 0xBC, 0x9A)) {  // 「：
      换 = &开注;
      下 = e + 3;
    }
    if (换) {
      出(t.p + 始, i - 始);
      出(换->data(), 换->size());
      始 = 下;
    }
    i = 下;
  }
  出(t.p + 始, t.n - 始);
}

翊文值 表示串体(原生帧<无参>& 上) {
  static const std::string 开 = "『", 闭 = "』";
  uint64_t 体长 = 0;
  转义(字节之(上.参数()), [&](const void*, uint64_t n) { 体长 += n; });
  // The body is joined first, then the literal's three parts.
  uint64_t 和 = 0;
  加长(和, 体长);
  定长(和);
  和 = 开.size();
  加长(和, 体长);
  加长(和, 闭.size());
  定长(和);
  上.留出(串槽数(和));
  翊文值 v;
  char* d = 新建串(和, &v);
  auto 写 = [&](const void* p, uint64_t n) {
    if (n) std::memcpy(d, p, n);
    d += n;
  };
  写(开.data(), 开.size());
  转义(字节之(上.参数()), 写);
  写(闭.data(), 闭.size());
  return v;
}

// 获取子字符串 start end text: the pieces from start on (start outside 0 …
// the piece count raises), at most end − start of them (wrapping; a negative
// count keeps the rest).
enum class 子串参 { 始, 终, 文, 参数数 };

翊文值 获取子字符串体(原生帧<子串参>& 上) {
  int64_t 始 = 整数值(上.参(子串参::始));
  int64_t 数 = (int64_t)(上.参(子串参::终).载荷 - 上.参(子串参::始).载荷);
  字节 t = 字节之(上.参(子串参::文));
  uint64_t a, b = t.n;
  if (始 < 0 || !前片界(t, (uint64_t)始, &a)) throw 翊文事故{"索引异常"};
  if (数 >= 0 && 前片界({t.p + a, t.n - a}, (uint64_t)数, &b)) b += a;
  return 截取(上, [&] { return 上.参(子串参::文); }, a, b);
}

翊文值 串长度体(翊文值 文) { return 整数((int64_t)片数(字节之(文))); }

// Whether a match of q's pieces stands at byte p: a piece starts there and
// q's bytes are followed by a piece boundary.
inline bool 片处相配(字节 t, uint64_t p, 字节 q) { return (p == 0 || !是续字节(t.p[p])) && 片前缀(t, p, q); }

// 搜索单个 from-the-left query target: the first (or last) piece position
// where the query's pieces begin. The search runs inside an escape
// continuation, which takes one escape number for good; the numbering of
// later escapes depends on it.
翊文值 搜索(bool 从左, 翊文值 查询, 翊文值 目标) {
  翊文_获取下个续延异常编号();
  字节 q = 字节之(查询), t = 字节之(目标);
  if (t.n == 0 || q.n > t.n) return 可无构::造();
  // An empty query matches at every position: the first, or the last one.
  if (q.n == 0) return 可有构::造(整数(从左 ? 0 : (int64_t)片数(t) - 1));
  if (从左) {
    for (uint64_t c = 0; q.n <= t.n - c;) {
      auto* m = static_cast<const unsigned char*>(memmem(t.p + c, t.n - c, q.p, q.n));
      if (!m) break;
      uint64_t p = (uint64_t)(m - t.p);
      if (片处相配(t, p, q)) return 可有构::造(整数((int64_t)片数(t, p)));
      c = p + 1;
    }
  } else {
    for (uint64_t 界 = t.n - q.n + 1; 界 > 0;) {  // candidates below 界
      auto* m = static_cast<const unsigned char*>(memrchr(t.p, q.p[0], 界));
      if (!m) break;
      uint64_t p = (uint64_t)(m - t.p);
      if (片处相配(t, p, q)) return 可有构::造(整数((int64_t)片数(t, p)));
      界 = p;
    }
  }
  return 可无构::造();
}
翊文值 搜索单个体(翊文值 从左, 翊文值 查询, 翊文值 目标) { return 搜索(爻真(从左), 查询, 目标); }
翊文值 串从左搜索单个体(翊文值 查询, 翊文值 目标) { return 搜索(true, 查询, 目标); }
翊文值 串从右搜索单个体(翊文值 查询, 翊文值 目标) { return 搜索(false, 查询, 目标); }

翊文值 字节长度体(翊文值 文) { return 翊文_字符串字节长度(文); }

// 字符转整数 text index (bytes): beyond the length raises; a negative index
// ends the program in the runtime.
翊文值 字符转整数体(翊文值 文, 翊文值 序) {
  if (整数值(序) > (int64_t)串长(文)) throw 翊文事故{"序数超出范围"};
  return 翊文_字符转整数(文, 序);
}

翊文值 字节转字符串体(翊文值 码) { return 翊文_字节转字符串(码); }

// The Latin text of the pinyin services may be longer than the input: room
// for three bytes of it per byte is made first.
template <翊文值 (*服务)(翊文值)>
翊文值 拼音体(原生帧<无参>& 上) {
  上.留出(串槽数(3 * 串长(上.参数()) + 16));
  return 服务(上.参数());
}

// 串是模糊子序列吗 query target: the query's pieces in the target in order,
// each taken at its first equal piece.
翊文值 串是模糊子序列吗体(翊文值 查询, 翊文值 目标) {
  字节 q = 字节之(查询), t = 字节之(目标);
  for (uint64_t i = 0, j = 0;;) {
    if (i >= q.n) return 常爻(true);
    if (j >= t.n) return 常爻(false);
    uint64_t qe = 片尾(q, i), te = 片尾(t, j);
    if (qe - i == te - j && std::memcmp(q.p + i, t.p + j, qe - i) == 0) i = qe;
    j = te;
  }
}

// 串含非阿斯基字符吗 text: a piece whose first byte is above 127. Only the
// first byte of the text and lead bytes start pieces, and a lead byte above
// 127 is at least 0xC0.
翊文值 串含非阿斯基字符吗体(翊文值 文) {
  字节 t = 字节之(文);
  if (t.n == 0) return 常爻(false);
  bool 有 = t.p[0] >= 0x80;
  for (uint64_t i = 1; i < t.n && !有; ++i) 有 = t.p[i] >= 0xC0;
  return 常爻(有);
}

// 串查找替换 text find replacement: from the front, every run of pieces equal
// to find's pieces is replaced, and the walk goes on after it. An empty find
// would never move on; the text is then given back unchanged.
template <class 写>
void 替换(字节 t, 字节 f, 字节 r, 写 出) {
  uint64_t 始 = 0;  // the start of the run copied unchanged
  for (uint64_t c = 0; f.n <= t.n - c;) {
    auto* m = static_cast<const unsigned char*>(memmem(t.p + c, t.n - c, f.p, f.n));
    if (!m) break;
    uint64_t p = (uint64_t)(m - t.p);
    if (!片处相配(t, p, f)) {
      c = p + 1;
      continue;
    }
    出(t.p + 始, p - 始);
    出(r.p, r.n);
    始 = c = p + f.n;
  }
  出(t.p + 始, t.n - 始);
}

enum class 替换参 { 文, 查找, 替换后, 参数数 };

翊文值 串查找替换体(原生帧<替换参>& 上) {
  auto 文 = [&] { return 上.参(替换参::文); };
  if (串长(上.参(替换参::查找)) == 0) return 截取(上, 文, 0, 串长(文()));
  uint64_t 和 = 0;
  替换(字节之(文()), 字节之(上.参(替换参::查找)), 字节之(上.参(替换参::替换后)), [&](const void*, uint64_t n) { 加长(和, n); });
  定长(和);
  上.留出(串槽数(和));
  翊文值 v;
  char* d = 新建串(和, &v);
  替换(字节之(文()), 字节之(上.参(替换参::查找)), 字节之(上.参(替换参::替换后)), [&](const void* p, uint64_t n) {
    if (n) std::memcpy(d, p, n);
    d += n;
  });
  return v;
}

// 串列表示 list: the strings as they stand, between 【 and 】, with ， between
// neighbours.
翊文值 串列表示体(原生帧<无参>& 上) {
  return 合成(
      上, [&] { return 上.参数(); }, [] { return 静态串("，"); }, 列匹配("态射 列 射"), "【", "】");
}

// 多态列表示 renderer list: 态射 renders every element, first element first,
// and the renderings are joined as 串列表示 joins its strings.
enum class 多态列表示步 { 入口 = 1, 得各文 };
enum class 多态列表示参 { 示, 列, 参数数 };

跳转 多态列表示末(翊文值* 帧) {
  编译帧<无局, 多态列表示步, 多态列表示参> 上{帧, 多态列表示末};
  switch (上.步()) {
    case 多态列表示步::入口:
      return 上.依次调用(多态列::态射, {上.参数(), 上.参(多态列表示参::示)}, 多态列表示步::得各文);
    case 多态列表示步::得各文: return 上.全尾调用<1, 原生帧末<无参, 无局, 串列表示体>>({上.结果()});
    default: 上.未知序数();
  }
}

// 可选值表示 元素表示 可选: "可无", or the rendering of the content inside
// "可有（" and "）".
enum class 可选局 { 文, 局数 };
enum class 可选表示步 { 入口 = 1, 得内文 };
enum class 可选表示参 { 元素表示, 可选, 参数数 };

跳转 可选值表示末(翊文值* 帧) {
  using enum 可选局;
  编译帧<可选局, 可选表示步, 可选表示参> 上{帧, 可选值表示末};
  switch (上.步()) {
    case 可选表示步::入口: {
      翊文值 o = 上.参数();
      if (可无构::是(o)) return 上.返回(静态串("可无"));
      if (可有构::是(o)) return 上.调用(上.参(可选表示参::元素表示), 可有构::值(o), 可选表示步::得内文);
      return 上.匹配失败(o, 匹配失败文本("（可选值表示 元素表示 可选）：可无 ⇒ …；可有 元素 ⇒ …"));
    }
    case 可选表示步::得内文:
      上[文] = 上.结果();
      上.发布();
      // One string: the walk has no node to fail on.
      return 上.返回(合成<true>(上, [&] { return 上[文]; }, 无隔, "", "可有（", "）"));
    default: 上.未知序数();
  }
}

void 填() {
  登记并填(串转通字符, 原生帧定义<无参, 片局, 串转通字符体>());
  登记并填(获取字符, 串转通字符);
  登记并填(通字符转串, 原生帧定义<无参, 无局, 通字符转串体>());
  登记并填(合并, 通字符转串);
  登记并填(串组合并, 通字符转串);
  登记并填(字符串拼接, 原生帧定义<拼接参, 无局, 字符串拼接体>());
  登记并填(间合, 原生帧定义<间合参, 无局, 间合体>());
  登记并填(字符串相等吗, 原生定义<字符串相等吗体>());
  登记并填(串相等, 字符串相等吗);
  登记并填(字符串相等, 字符串相等吗);
  登记并填(串组相等, 原生定义<串组相等体>());
  登记并填(是子字符串吗, 原生定义<是子字符串吗体>());
  登记并填(串结尾是它吗, 原生定义<串结尾是它吗体>());
  登记并填(串开头是它吗, 原生定义<串开头是它吗体>());
  登记并填(去除串结尾, 原生帧定义<去尾参, 无局, 去除串结尾体>());
  登记并填(去除串开头, 原生帧定义<去头参, 无局, 去除串开头体>());
  登记并填(表示串, 原生帧定义<无参, 无局, 表示串体>());
  登记并填(获取子字符串, 原生帧定义<子串参, 无局, 获取子字符串体>());
  登记并填(串长度, 原生定义<串长度体>());
  登记并填(搜索单个, 原生定义<搜索单个体>());
  登记并填(串从左搜索单个, 原生定义<串从左搜索单个体>());
  登记并填(串从右搜索单个, 原生定义<串从右搜索单个体>());
  登记并填(字节长度, 原生定义<字节长度体>());
  登记并填(字符转整数, 原生定义<字符转整数体>());
  登记并填(字节转字符串, 原生定义<字节转字符串体>());
  登记并填(字符串转无调拼音, 原生帧定义<无参, 无局, 拼音体<翊文_字符串转无调拼音>>());
  登记并填(字符串转拼音首字母, 原生帧定义<无参, 无局, 拼音体<翊文_字符串转拼音首字母>>());
  登记并填(串是模糊子序列吗, 原生定义<串是模糊子序列吗体>());
  登记并填(串含非阿斯基字符吗, 原生定义<串含非阿斯基字符吗体>());
  登记并填(串查找替换, 原生帧定义<替换参, 无局, 串查找替换体>());
  登记并填(多态列表示, 柯里定义<2, 多态列表示末>());
  登记并填(串列表示, 原生帧定义<无参, 无局, 串列表示体>());
  登记并填(可选值表示, 柯里定义<2, 可选值表示末>());
}

}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 标准库::数据结构::字符串术
