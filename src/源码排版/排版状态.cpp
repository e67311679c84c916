// The layout data model and the layout state: types and constructors, the
// state's accessors, display width and appending, the current-line queries,
// the alignment under 若, and writing text, line breaks and indentation.
#include <algorithm>
#include <cstring>
#include <vector>

#include "源码排版/总集.h"
#include "源码排版/排版内部.h"
#include "编译器核心/编译数据/构造表.h"

namespace 源码排版::总集 {

翊文值 排版片;
翊文值 文字片;
翊文值 原子片;
翊文值 括号片;
翊文值 句号片;
翊文值 分号片;
翊文值 注释片;
翊文值 原换行片;
翊文值 构造器缩进片;
翊文值 缩进层;
翊文值 排版状态;
翊文值 构造排版状态;
翊文值 单词法排版结果;
翊文值 左括号结果;
翊文值 右括号结果;
翊文值 普通排版结果;
翊文值 源码布局项;
翊文值 源码词法位;
翊文值 源码原子位;
翊文值 源码换行位;
翊文值 布局词法;
翊文值 布局普通词法;
翊文值 布局原子词法;
翊文值 布局换行词法;
翊文值 排版状态片段;
翊文值 排版状态当前列;
翊文值 排版状态连续换行数;
翊文值 排版状态缩进栈;
翊文值 排版状态设置缩进栈;
翊文值 排版状态而锚栈;
翊文值 排版状态末虑锚;
翊文值 排版状态清空缩进栈;
翊文值 排版状态为空;
翊文值 排版状态末片段为右括号;
翊文值 排版状态末片段为;

翊文值 重复字符串;
翊文值 字符显示宽度;
翊文值 字符列显示宽度;
翊文值 字符串显示宽度;
翊文值 计算追加后行态;
翊文值 追加文字弹而锚;
翊文值 追加字符而锚栈;
翊文值 追加文字而锚栈;
翊文值 排版状态追加;

翊文值 反片段当前行含;
翊文值 排版状态当前行含;
翊文值 排版状态当前行有化;
翊文值 排版状态当前行有而;
翊文值 排版状态当前行有会;
翊文值 排版状态当前行有鉴;
翊文值 取片段末行文字;
翊文值 反片段当前行文字;
翊文值 数行首空格;
翊文值 排版状态当前行缩进;
翊文值 去行首空格;

翊文值 排版状态相应若缩进;
翊文值 寻找相应若缩进于反片段;
翊文值 反查若片段状态;
翊文值 已匹配若则取行缩进;

翊文值 排版状态保证换行;
翊文值 排版状态准备缩进;
翊文值 行宽缩进上限;
翊文值 排版状态写文本;
翊文值 排版状态结果;

#define 字们匹配 列匹配("字符们")
#define 片段匹配 列匹配("反片段")

namespace 原生 {

using 态构 = 构造排版状态构;

std::string_view 视(翊文值 s, const char* 匹配) {
  if (!是串(s)) 原生匹配失败(s, 匹配);
  return {串字节址(s), 串长(s)};
}

bool 等(翊文值 s, std::string_view 文) { return 是串(s) && 串长(s) == 文.size() && 字节同(串字节址(s), 文.data(), 文.size()); }

int64_t 数(翊文值 v, const char* 匹配) {
  if (种类(v) != 种_整数) 原生匹配失败(v, 匹配);
  return 整数值(v);
}

namespace {

// The pieces of a text in order: a lead byte with the continuation bytes
// after it, a leading run of continuation bytes being one piece.
template <class 法>
void 逐片(std::string_view t, 法 f) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(t.data());
  uint64_t n = t.size();
  for (uint64_t i = 0; i < n;) {
    uint64_t e = i + 1;
    while (e < n && 是续字节(p[e])) ++e;
    f(t.substr(i, e - i));
    i = e;
  }
}
// The elements of a list of strings in order.
template <class 法>
void 逐元(翊文值 l, const char* 匹配, 法 f) {
  for (; 是缀(l); l = 尾(l)) f(视(头(l), 串匹配));
  查列(l, 匹配);
}

int64_t 字宽(std::string_view c) { return c.size() == 1 ? 1 : 2; }

// Where a text's last line goes on: after its last piece that is exactly
// "\n" (a line break byte followed by no continuation byte), or at 0. A text
// holds a line break byte for the membership tests (是子字符串吗), but only
// such a piece breaks the line for the text queries and the column.
uint64_t 行起(std::string_view t) {
  for (uint64_t p = t.size(); p > 0; --p)
    if (t[p - 1] == '\n' && (p == t.size() || !是续字节((unsigned char)t[p]))) return p;
  return 0;
}
bool 有换行字节(std::string_view t) { return t.find('\n') != std::string_view::npos; }

// Integer sums and steps wrap, as the language's do.
inline int64_t 加(int64_t a, int64_t b) { return (int64_t)((uint64_t)a + (uint64_t)b); }

// Blanks and line breaks for indentation and breaks: suffixes of constant
// texts, so that the byte after each is the terminating zero.
constexpr char 空格源[] = "                                                                ";
constexpr char 换行源[] = "\n\n\n\n";

}  // namespace

int64_t 显示宽度(std::string_view t) {
  int64_t w = 0;
  逐片(t, [&](std::string_view c) { w = 加(w, 字宽(c)); });
  return w;
}

翊文值 空格串(int64_t k) { return 静态串(空格源 + (sizeof 空格源 - 1 - k), (uint64_t)k); }
翊文值 换行串(int64_t k) { return 静态串(换行源 + (sizeof 换行源 - 1 - k), (uint64_t)k); }

int64_t 缩进上限(int64_t 宽) {
  int64_t d = (int64_t)((uint64_t)宽 - 10);
  int64_t 偶 = (int64_t)((uint64_t)(d / 2) * 2);
  return 偶 < 60 ? 偶 : 60;
}
int64_t 下一层(int64_t 缩进, int64_t 宽) {
  int64_t 下层 = 加(缩进, 2), 上限 = 缩进上限(宽);
  return 下层 > 上限 ? 上限 : 下层;
}
int64_t 限制原(int64_t 原缩进, int64_t 宽) {
  int64_t 偶 = (int64_t)((uint64_t)(加(原缩进, 1) / 2) * 2);
  int64_t 上限 = 缩进上限(宽);
  return 偶 > 上限 ? 上限 : 偶;
}

namespace {

// ---- the summary of the current line --------------------------------------------------
// Keyword texts whose presence on the line (as whole texts after the last
// text holding "\n") the summary records, and characters whose occurrence
// in the line's text it records.
constexpr std::string_view 行词[] = {"化", "乃化", "立化", "其化", "而化", "而", "会", "者会",
                                      "而会", "鉴", "而鉴", "虑", "若", "则", "否则", "于"};
constexpr std::string_view 行字[] = {"若", "虑"};
constexpr unsigned 行词数 = sizeof 行词 / sizeof 行词[0], 行字数 = sizeof 行字 / sizeof 行字[0];
static_assert(行词数 <= 16 && 行字数 <= 2);

int 词号(std::string_view t) {
  for (unsigned i = 0; i < 行词数; ++i)
    if (t == 行词[i]) return (int)i;
  return -1;
}
int 字号(std::string_view t) {
  for (unsigned i = 0; i < 行字数; ++i)
    if (t == 行字[i]) return (int)i;
  return -1;
}

constexpr unsigned 头长 = 8;

struct 行况 {
  int64_t 缩进 = 0;   // leading " " of the line's text
  int64_t 去空长 = 0;  // bytes of the line's text after those blanks
  uint32_t 有 = 0;    // bit i: the text 行词[i] stands on the line
  uint32_t 字 = 0;    // bit i: 行字[i] occurs in the line's text
  bool 完 = false;    // a byte other than " " has come: the blanks are counted
  bool 无效 = false;  // the line holds a value that is no text: queries walk
  uint8_t 尾数 = 0;   // the last bytes of the line's text, for a 若 across texts
  unsigned char 尾[2] = {};
  unsigned char 头[头长] = {};  // the first bytes after the blanks
};

// The number of leading blank pieces of a text: blanks not followed by a
// continuation byte.
uint64_t 首空数(std::string_view t) {
  uint64_t j = 0;
  while (j < t.size() && t[j] == ' ') ++j;
  if (j > 0 && j < t.size() && 是续字节((unsigned char)t[j])) --j;
  return j;
}

// The line without its leading blanks goes on with s.
void 续去空(行况& k, std::string_view s) {
  if ((uint64_t)k.去空长 < 头长) {
    uint64_t m = std::min<uint64_t>(头长 - (uint64_t)k.去空长, s.size());
    std::memcpy(k.头 + k.去空长, s.data(), m);
  }
  k.去空长 = 加(k.去空长, (int64_t)s.size());
}

// The line's text goes on with s.
void 续行(行况& k, std::string_view s) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(s.data());
  uint64_t n = s.size();
  if (n == 0) return;
  for (unsigned i = 0; i < 行字数; ++i) {
    if (k.字 >> i & 1) continue;
    bool 见 = s.find(行字[i]) != std::string_view::npos;
    if (!见 && k.尾数) {
      char 窗[4];
      unsigned m = 0;
      for (unsigned j = 0; j < k.尾数; ++j) 窗[m++] = (char)k.尾[j];
      for (uint64_t j = 0; j < n && j < 2; ++j) 窗[m++] = s[j];
      见 = std::string_view(窗, m).find(行字[i]) != std::string_view::npos;
    }
    if (见) k.字 |= 1u << i;
  }
  if (n >= 2) {
    k.尾[0] = p[n - 2];
    k.尾[1] = p[n - 1];
    k.尾数 = 2;
  } else if (k.尾数 == 0) {
    k.尾[0] = p[0];
    k.尾数 = 1;
  } else {
    k.尾[0] = k.尾[k.尾数 - 1];
    k.尾[1] = p[0];
    k.尾数 = 2;
  }
  if (!k.完) {
    // Blanks count as pieces: a blank that continuation bytes follow, here
    // or at the start of the next text, heads a longer piece.
    if (k.缩进 > 0 && 是续字节(p[0])) {
      k.缩进 = 加(k.缩进, -1);
      k.完 = true;
      续去空(k, " ");
    } else {
      uint64_t j = 首空数(s);
      k.缩进 = 加(k.缩进, (int64_t)j);
      s.remove_prefix(j);
      if (s.empty()) return;
      k.完 = true;
    }
  }
  续去空(k, s);
}

// The text t is appended.
void 加行(行况& k, std::string_view t) {
  if (有换行字节(t)) {
    k = 行况{};
    续行(k, t.substr(行起(t)));
    return;
  }
  int w = 词号(t);
  if (w >= 0) k.有 |= 1u << w;
  续行(k, t);
}

// The summary of a 片段 list, walking its current line once.
行况 算况(翊文值 片段) {
  std::vector<std::string_view> 行;  // newest first
  行况 k;
  翊文值 l = 片段;
  for (; 是缀(l); l = 尾(l)) {
    翊文值 h = 头(l);
    if (!是串(h)) {
      k.无效 = true;
      return k;
    }
    std::string_view t{串字节址(h), 串长(h)};
    行.push_back(t);
    if (有换行字节(t)) break;
  }
  if (!是缀(l) && !是罄(l)) {
    k.无效 = true;
    return k;
  }
  for (auto it = 行.rbegin(); it != 行.rend(); ++it) 加行(k, *it);
  return k;
}

// The summary as a tuple: the leading blanks, the flags and counts packed in
// one integer, the length without the blanks, the first bytes, and the 若
// stack: for every 若 of the output that no later 否则 has paired, newest
// first, the indentation of its line; null when it is not known (then the
// query walks the output).
enum class 况域 { 缩进, 位, 去空长, 头, 若栈, 域数 };
using 况记 = 元组记录<况域>;
constexpr uint64_t 况槽 = 况记::数;

翊文值 存况(const 行况& k, 翊文值 若栈) {
  uint64_t 位 = (uint64_t)k.完 | (uint64_t)k.无效 << 1 | (uint64_t)k.有 << 2 | (uint64_t)k.字 << 18 |
               (uint64_t)k.尾数 << 20 | (uint64_t)k.尾[0] << 24 | (uint64_t)k.尾[1] << 32;
  uint64_t 头0;
  std::memcpy(&头0, k.头, 8);
  return 况记::造({整数(k.缩进), 整数((int64_t)位), 整数(k.去空长), 整数((int64_t)头0), 若栈});
}

// The state's fields are checked once, here.
void 查态(翊文值 态) {
  if (!态构::是(态) || 种类(态) != 种_构造器 || 字段数(态) < 6 || 态.载荷 == 0) 原生匹配失败(态, 态匹配);
}

行况 读况(翊文值 态) {
  查态(态);
  if (字段数(态) == 7) {
    翊文值 c = 态构::行况(态);
    if (况记::是(c)) {
      行况 k;
      uint64_t 位 = 况记::取(c, 况域::位).载荷;
      k.缩进 = 整数值(况记::取(c, 况域::缩进));
      k.完 = 位 & 1;
      k.无效 = 位 >> 1 & 1;
      k.有 = (uint32_t)(位 >> 2 & 0xFFFF);
      k.字 = (uint32_t)(位 >> 18 & 3);
      k.尾数 = (uint8_t)(位 >> 20 & 3);
      k.尾[0] = (unsigned char)(位 >> 24);
      k.尾[1] = (unsigned char)(位 >> 32);
      k.去空长 = 整数值(况记::取(c, 况域::去空长));
      std::memcpy(k.头, &况记::取(c, 况域::头).载荷, 8);
      return k;
    }
  }
  return 算况(态构::片段(态));
}

// The 若 stack of a state, null when it is not known.
翊文值 读若栈(翊文值 态) {
  if (字段数(态) != 7) return 空值;
  翊文值 c = 态构::行况(态);
  return 况记::是(c) ? 况记::取(c, 况域::若栈) : 空值;
}
// The stack a list of texts starts with: known for an empty output only.
翊文值 初栈(翊文值 片段) { return 是罄(片段) ? 罄() : 空值; }

翊文值 造态(翊文值 片段, 翊文值 列, 翊文值 换行, 翊文值 缩进栈, 翊文值 锚, 翊文值 末虑, 翊文值 况) {
  return 态构::造(片段, 列, 换行, 缩进栈, 锚, 末虑, 况);
}
// The state with the same text and another indentation stack.
翊文值 换栈(翊文值 态, 翊文值 栈) {
  查态(态);
  翊文值 况 = 字段数(态) == 7 ? 态构::行况(态) : 空值;
  if (种类(况) != 种_元组) 况 = 存况(算况(态构::片段(态)), 初栈(态构::片段(态)));
  return 造态(态构::片段(态), 态构::当前列(态), 态构::连续换行数(态), 栈, 态构::而锚栈(态), 态构::末虑锚(态), 况);
}

// ---- walks of a 片段 list, for what the summary does not answer -------------------------------

// 反片段当前行含 目标 反片段.
bool 片段行含(std::string_view 目标, 翊文值 l) {
  for (; 是缀(l); l = 尾(l)) {
    std::string_view t = 视(头(l), 串匹配);
    if (有换行字节(t)) return false;
    if (t == 目标) return true;
  }
  查列(l, 片段匹配);
  return false;
}

// The text of the current line of a 片段 list: the tail of the newest text
// holding "\n", then the newer texts in writing order.
std::string 片段行文(翊文值 l) {
  std::vector<std::string_view> 行;
  for (; 是缀(l); l = 尾(l)) {
    std::string_view t = 视(头(l), 串匹配);
    if (有换行字节(t)) {
      行.push_back(t.substr(行起(t)));
      break;
    }
    行.push_back(t);
  }
  if (!是缀(l)) 查列(l, 片段匹配);
  std::string 文;
  for (auto it = 行.rbegin(); it != 行.rend(); ++it) 文 += *it;
  return 文;
}


}  // namespace

// ---- reading states ----------------------------------------------------------------------------
int64_t 当前列(翊文值 态) {
  查态(态);
  return 数(态构::当前列(态), 数匹配);
}
int64_t 连续换行数(翊文值 态) {
  查态(态);
  return 数(态构::连续换行数(态), 数匹配);
}
int64_t 末虑锚(翊文值 态) {
  查态(态);
  return 数(态构::末虑锚(态), 数匹配);
}
bool 为空(翊文值 态) {
  查态(态);
  翊文值 l = 态构::片段(态);
  查列(l, 片段匹配);
  return 是罄(l);
}
bool 末为(翊文值 态, std::string_view 文) {
  查态(态);
  翊文值 l = 态构::片段(态);
  查列(l, 片段匹配);
  return 是缀(l) && 同文(视(头(l), 串匹配), 文);
}
int64_t 待而锚(翊文值 态) {
  查态(态);
  翊文值 l = 态构::而锚栈(态);
  查列(l, 列匹配("而锚栈"));
  return 是缀(l) ? 数(头(l), 数匹配) : -1;
}

bool 行含(翊文值 态, std::string_view 目标) {
  行况 k = 读况(态);
  int w = 词号(目标);
  if (!k.无效 && w >= 0) return k.有 >> w & 1;
  return 片段行含(目标, 态构::片段(态));
}
namespace {
// Every member is asked, as 或者 takes both operands: from the summary in
// one reading when it answers them all.
bool 任含(翊文值 态, std::initializer_list<std::string_view> 们) {
  行况 k = 读况(态);
  if (!k.无效) {
    uint32_t 掩 = 0;
    bool 全 = true;
    for (std::string_view t : 们) {
      int w = 词号(t);
      全 = 全 && w >= 0;
      if (w >= 0) 掩 |= 1u << w;
    }
    if (全) return (k.有 & 掩) != 0;
  }
  bool r = false;
  for (std::string_view t : 们) r = 行含(态, t) || r;
  return r;
}
}  // namespace
bool 行有化(翊文值 态) { return 任含(态, {"化", "乃化", "立化", "其化", "而化"}); }
bool 行有而(翊文值 态) { return 任含(态, {"而", "而化"}); }
bool 行有会(翊文值 态) { return 任含(态, {"会", "者会", "而会"}); }
bool 行有鉴(翊文值 态) { return 任含(态, {"鉴", "而鉴"}); }

int64_t 行缩进(翊文值 态) {
  行况 k = 读况(态);
  if (!k.无效) return k.缩进;
  return (int64_t)首空数(片段行文(态构::片段(态)));
}
bool 去空行为(翊文值 态, std::string_view 文) {
  行况 k = 读况(态);
  if (!k.无效) {
    if ((uint64_t)k.去空长 != 文.size()) return false;
    if (文.size() <= 头长) return std::memcmp(k.头, 文.data(), 文.size()) == 0;
  }
  std::string 行 = 片段行文(态构::片段(态));
  return std::string_view(行).substr((uint64_t)首空数(行)) == 文;
}
bool 行文含(翊文值 态, std::string_view 文) {
  行况 k = 读况(态);
  int c = 字号(文);
  if (!k.无效 && c >= 0) return k.字 >> c & 1;
  return 片段行文(态构::片段(态)).find(文) != std::string::npos;
}

namespace {

// ---- the alignment under 若 ------------------------------------------------------------------------
bool 含(std::string_view t, std::string_view 部) { return t.find(部) != std::string_view::npos; }

// 反查若片段状态 on one text.
void 反查(std::string_view t, int64_t& 待配, bool& 已匹配) {
  bool 引 = 含(t, "「") || 含(t, "『");
  bool 有若 = !引 && 含(t, "若"), 有否则 = !引 && 含(t, "否则");
  if (已匹配) return;
  if (有若 && 有否则) {
    已匹配 = 待配 == 0;
  } else if (有若) {
    if (待配 == 0) {
      已匹配 = true;
    } else {
      待配 = 加(待配, -1);
    }
  } else if (有否则) {
    待配 = 加(待配, 1);
  }
}

// The 若 stack after the text t, k being the current line's summary with t
// appended. Judged as the backward walk judges a whole text: a 否则 pairs
// with the newest open 若, a 若 opens one on its line, a merged 否则若 does
// both. A 若 in a text that breaks the line is left to the walk, and so is
// the rest of the output after a text that starts with continuation bytes
// or holds a line-break byte followed by one: the walk splits each text into
// characters on its own, so there the line and its blanks are not the
// summary's.
bool 离散字节(std::string_view t) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(t.data());
  if (!t.empty() && 是续字节(p[0])) return true;
  for (uint64_t i = 0; i + 1 < t.size(); ++i)
    if (p[i] == '\n' && 是续字节(p[i + 1])) return true;
  return false;
}
翊文值 若栈后(翊文值 栈, std::string_view t, const 行况& k) {
  if (种类(栈) == 种_空值 || 离散字节(t)) return 空值;
  if (含(t, "「") || 含(t, "『")) return 栈;
  bool 有若 = 含(t, "若"), 有否则 = 含(t, "否则");
  if (有若 && 有换行字节(t)) return 空值;
  if (有否则 && 是缀(栈)) 栈 = 尾(栈);
  if (有若) 栈 = 造缀(整数(k.缩进), 栈);
  return 栈;
}

int64_t 列首空数(翊文值 l) {
  int64_t n = 0;
  for (; 是缀(l) && 视(头(l), 串匹配) == " "; l = 尾(l)) ++n;
  if (!是缀(l)) 查列(l, 列匹配("数行首空格 字符们"));
  return n;
}

// The backward scan. Of the characters met since the last line break
// crossed only their leading blanks matter: 空数 counts them as characters
// are put in front; while all of them are blanks, the given 当前行字符 (基)
// follows, whose blanks are counted only when the result needs them.
struct 若扫 {
  int64_t 待配;
  bool 已匹配;
  翊文值 基;
  int64_t 空数 = 0;
  bool 全空 = true;
  bool 得 = false;  // a line break ended the scan on the matched line
  // One character, going backwards.
  void 字(std::string_view c) {
    if (c == "\n") {
      if (已匹配) {
        得 = true;
        return;
      }
      空数 = 0;
      全空 = true;
      基 = 罄();
    } else if (c == " ") {
      空数 = 加(空数, 1);
    } else {
      空数 = 0;
      全空 = false;
    }
  }
  int64_t 缩进() const { return 全空 ? 加(空数, 列首空数(基)) : 空数; }
};

// 寻找相应若缩进于反片段 反片段 反当前片字符 当前行字符 待配否则数 已匹配本行 备用缩进.
int64_t 寻找若(翊文值 反片段, 翊文值 反字, 翊文值 行字们, int64_t 待配, bool 已匹配, int64_t 备用) {
  若扫 s{待配, 已匹配, 行字们};
  翊文值 l = 反字;
  for (; 是缀(l); l = 尾(l)) {
    s.字(视(头(l), 串匹配));
    if (s.得) return s.缩进();
  }
  查列(l, 列匹配("反当前片字符"));
  for (l = 反片段; 是缀(l); l = 尾(l)) {
    std::string_view t = 视(头(l), 串匹配);
    反查(t, s.待配, s.已匹配);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(t.data());
    for (uint64_t e = t.size(); e > 0;) {
      uint64_t i = e - 1;
      while (i > 0 && 是续字节(p[i])) --i;
      s.字(t.substr(i, e - i));
      if (s.得) return s.缩进();
      e = i;
    }
  }
  查列(l, 片段匹配);
  return s.已匹配 ? s.缩进() : 备用;
}

}  // namespace

int64_t 相应若缩进(翊文值 态, int64_t 备用) {
  查态(态);
  翊文值 栈 = 读若栈(态);
  if (是缀(栈)) return 整数值(头(栈));
  if (是罄(栈)) return 备用;
  return 寻找若(态构::片段(态), 罄(), 罄(), 0, false, 备用);
}

// ---- making states ----------------------------------------------------------------------------------
namespace {

constexpr uint64_t 态槽 = 构造排版状态构::数 + 况槽;
static_assert(设栈需槽 == 态槽);

bool 锚开(std::string_view c) { return c == "会" || c == "鉴" || c == "化" || c == "承" || c == "受"; }

// The anchors that 字们 leaves, from column 列 on the stack 锚们: what it
// pushes and has not popped again (bottom first), over what is left of 锚们.
template <class 逐>
翊文值 锚走(逐 逐字, int64_t 列, 翊文值 锚们, std::vector<int64_t>& 推) {
  翊文值 底 = 锚们;
  逐字([&](std::string_view c) {
    if (c == "\n") {
      列 = 0;
    } else if (c == "虑") {
      推.push_back(列);
      列 = 加(列, 2);
    } else if (锚开(c)) {
      推.push_back(-1);
      列 = 加(列, 2);
    } else if (c == "而") {
      if (!推.empty()) {
        推.pop_back();
      } else {
        查列(底, 列匹配("追加文字弹而锚 锚们"));
        if (是缀(底)) 底 = 尾(底);
      }
      列 = 加(列, 2);
    } else {
      列 = 加(列, 字宽(c));
    }
  });
  return 底;
}
翊文值 推上(const std::vector<int64_t>& 推, 翊文值 底) {
  for (int64_t v : 推) 底 = 造缀(整数(v), 底);
  return 底;
}
// How many entries a walk over 字们 may push.
template <class 逐>
uint64_t 推数(逐 逐字) {
  uint64_t n = 0;
  逐字([&](std::string_view c) { n += c == "虑" || 锚开(c); });
  return n;
}

bool 引起(std::string_view t) { return t.starts_with("「") || t.starts_with("『"); }
auto 文逐(std::string_view t) {
  return [t](auto f) { 逐片(t, f); };
}

}  // namespace

uint64_t 初始需槽() { return 态槽; }
翊文值 初始状态() {
  return 造态(罄(), 整数(0), 整数(0), 罄(), 罄(), 整数(-1), 存况(行况{}, 罄()));
}

翊文值 若栈(翊文值 态) {
  查态(态);
  return 读若栈(态);
}
翊文值 行首状态(翊文值 换行数, 翊文值 缩进栈, 翊文值 而锚栈, 翊文值 末虑锚, 翊文值 若栈) {
  return 造态(罄(), 整数(0), 换行数, 缩进栈, 而锚栈, 末虑锚, 存况(行况{}, 若栈));
}

namespace {
// Every anchor character is encoded from a lead byte of 0xE4 or above: a
// text without one neither pushes nor pops an anchor.
bool 或有锚(std::string_view t) {
  return !引起(t) && std::any_of(t.begin(), t.end(), [](char c) { return (unsigned char)c >= 0xE4; });
}
}  // namespace

uint64_t 追加需槽(翊文值 文字) {
  std::string_view t = 视(文字, 串匹配);
  return 4 + 态槽 + (或有锚(t) ? 2 * 推数(文逐(t)) : 0);
}

翊文值 追加(翊文值 态, 翊文值 文字) {
  std::string_view t = 视(文字, 串匹配);
  if (t.empty()) return 态;
  行况 k = 读况(态);
  int64_t 列 = 数(态构::当前列(态), 数匹配), 换行 = 数(态构::连续换行数(态), 数匹配);
  int64_t 新列 = 列, 新换行 = 换行;
  逐片(t, [&](std::string_view c) {
    if (c == "\n") {
      新列 = 0;
      新换行 = 加(新换行, 1);
    } else {
      新列 = 加(新列, 字宽(c));
      新换行 = 0;
    }
  });
  翊文值 锚们 = 态构::而锚栈(态);
  翊文值 末虑 = 态构::末虑锚(态);
  if (t == "而") {
    查列(锚们, 列匹配("而锚栈"));
    int64_t 顶 = 是缀(锚们) ? 数(头(锚们), 数匹配) : -1;
    末虑 = 整数(顶 >= 0 ? 顶 : -1);
  }
  std::vector<int64_t> 推;
  翊文值 底 = 锚们;
  if (或有锚(t)) 底 = 锚走(文逐(t), 列, 锚们, 推);
  加行(k, t);
  翊文值 新锚 = 推上(推, 底);
  翊文值 片段 = 造缀(文字, 态构::片段(态));
  翊文值 若栈 = k.无效 ? 空值 : 若栈后(读若栈(态), t, k);
  return 造态(片段, 整数(新列), 整数(新换行), 态构::缩进栈(态), 新锚, 末虑, 存况(k, 若栈));
}

namespace {
// A text of k copies of 文 (k > 0, 文 not empty): a constant for blanks and
// line breaks when short, else a new string.
uint64_t 重复槽(std::string_view 文, int64_t k) {
  if (k <= 0 || 文.empty()) return 0;
  if ((文 == " " && k <= 64) || (文 == "\n" && k <= 4)) return 0;
  uint64_t n = 文.size();
  if ((uint64_t)k > 串长上限 / n) return 0;  // the program ends before allocating
  return 串槽数(n * (uint64_t)k);
}
翊文值 重复(std::string_view 文, int64_t k) {
  if (k <= 0 || 文.empty()) return 静态串("");
  if (文 == " " && k <= 64) return 空格串(k);
  if (文 == "\n" && k <= 4) return 换行串(k);
  uint64_t n = 文.size();
  if ((uint64_t)k > (串长上限 + 1) / n) 报错并中止("字符串拼接结果超过运行时长度上限");
  uint64_t 和 = n * (uint64_t)k;
  if (和 > 串长上限) 报错并中止("字节串长度超过运行时上限");
  翊文值 v;
  char* d = 新建串(和, &v);
  for (int64_t i = 0; i < k; ++i, d += n) std::memcpy(d, 文.data(), n);
  return v;
}
}  // namespace

uint64_t 换行需槽(翊文值 态, int64_t 换行数) {
  int64_t 缺 = (int64_t)((uint64_t)换行数 - (uint64_t)连续换行数(态));
  return 缺 > 0 ? 重复槽("\n", 缺) + 2 + 态槽 : 0;
}
翊文值 保证换行(翊文值 态, int64_t 换行数) {
  if (为空(态)) return 态;
  int64_t 缺 = (int64_t)((uint64_t)换行数 - (uint64_t)连续换行数(态));
  if (缺 <= 0) return 态;
  return 追加(态, 重复("\n", 缺));
}
uint64_t 缩进需槽(翊文值, int64_t 缩进) { return 缩进 > 0 ? 重复槽(" ", 缩进) + 2 + 态槽 : 0; }
翊文值 准备缩进(翊文值 态, int64_t 缩进) {
  if (当前列(态) != 0) return 态;
  return 追加(态, 重复(" ", 缩进));
}

namespace {
bool 是虑(std::string_view t) { return t == "虑" || t == "递归虑"; }
int64_t 有效缩进(std::string_view t, int64_t 缩进, int64_t 宽) {
  int64_t 上限 = 缩进上限(宽);
  return 是虑(t) && 缩进 > 上限 ? 上限 : 缩进;
}
}  // namespace

uint64_t 写文本需槽(翊文值 态, 翊文值 文字, int64_t 缩进) {
  // 宽 only pulls 虑 back to the cap, never deeper: the indentation given
  // bounds it. The new line's indentation is 末虑锚, or at most the line's
  // indentation with the blanks written first.
  int64_t 效 = std::max<int64_t>(缩进, 0);
  int64_t 新行 = std::max({末虑锚(态), 加(行缩进(态), 效), 效});
  return 缩进需槽(态, 效) + 2 + 态槽 + 缩进需槽(态, 新行) + 追加需槽(文字);
}

翊文值 写文本(翊文值 态, 翊文值 文字, int64_t 缩进, int64_t 宽, bool 可换行) {
  std::string_view t = 视(文字, 串匹配);
  int64_t 上限 = 缩进上限(宽);
  int64_t 效 = 有效缩进(t, 缩进, 宽);
  翊文值 态1 = 准备缩进(态, 效);
  int64_t 新行;
  int64_t 锚 = 末虑锚(态1);
  if (末为(态1, "而") && 锚 >= 0) {
    新行 = 锚;
  } else if (去空行为(态1, "而")) {
    新行 = 行缩进(态1);
  } else {
    新行 = std::max(行缩进(态1), 效);
  }
  int64_t 列 = 当前列(态1);
  bool 移 = 可换行 && 列 > 效 &&
            (((是虑(t) || t == "于") && 列 > 上限) || 加(列, 显示宽度(t)) > 宽);
  if (移) return 追加(准备缩进(保证换行(态1, 1), 新行), 文字);
  return 追加(态1, 文字);
}

翊文值 设置缩进栈(翊文值 态, 翊文值 栈) { return 换栈(态, 栈); }

}  // namespace 原生

namespace {
using namespace 原生;

// ---- 7 fields from 6 ----------------------------------------------------------------------------------
翊文值 构造排版状态体(翊文值 片段, 翊文值 当前列, 翊文值 连续换行数, 翊文值 缩进栈, 翊文值 而锚栈, 翊文值 末虑锚) {
  行况 k = 算况(片段);
  return 态构::造(片段, 当前列, 连续换行数, 缩进栈, 而锚栈, 末虑锚, 存况(k, 初栈(片段)));
}

翊文值 片段体(翊文值 态) {
  查态(态);
  return 态构::片段(态);
}
翊文值 当前列体(翊文值 态) {
  查态(态);
  return 态构::当前列(态);
}
翊文值 连续换行数体(翊文值 态) {
  查态(态);
  return 态构::连续换行数(态);
}
翊文值 缩进栈体(翊文值 态) {
  查态(态);
  return 态构::缩进栈(态);
}
翊文值 设置缩进栈体(翊文值 态, 翊文值 栈) { return 换栈(态, 栈); }
翊文值 而锚栈体(翊文值 态) {
  查态(态);
  return 态构::而锚栈(态);
}
翊文值 末虑锚体(翊文值 态) {
  查态(态);
  return 态构::末虑锚(态);
}
翊文值 清空缩进栈体(翊文值 态) { return 换栈(态, 罄()); }
翊文值 为空体(翊文值 态) { return 常爻(为空(态)); }
翊文值 末片段为右括号体(翊文值 态) { return 常爻(末为(态, "）")); }
翊文值 末片段为体(翊文值 文字, 翊文值 态) { return 常爻(末为(态, 视(文字, 串匹配))); }

// ---- width and appending -------------------------------------------------------------------------------
enum class 重复参 { 文字, 次数, 参数数 };
翊文值 重复字符串体(原生帧<重复参>& 上) {
  std::string_view t = 视(上.参(重复参::文字), 串匹配);
  int64_t k = 数(上.参(重复参::次数), 数匹配);
  分配额 额 = 上.预留(重复槽(t, k));
  翊文值 v = 重复(视(上.参(重复参::文字), 串匹配), k);
  查分配额(额);
  return v;
}
翊文值 字符显示宽度体(翊文值 字符) { return 整数(视(字符, 串匹配).size() == 1 ? 1 : 2); }
翊文值 字符列显示宽度体(翊文值 字们) {
  int64_t w = 0;
  逐元(字们, 字们匹配, [&](std::string_view c) { w = 加(w, 字宽(c)); });
  return 整数(w);
}
翊文值 字符串显示宽度体(翊文值 文字) { return 整数(显示宽度(视(文字, 串匹配))); }

翊文值 计算追加后行态体(翊文值 字们, 翊文值 原列, 翊文值 原换行数) {
  int64_t 列 = 数(原列, 数匹配), 换行 = 数(原换行数, 数匹配);
  逐元(字们, 字们匹配, [&](std::string_view c) {
    if (c == "\n") {
      列 = 0;
      换行 = 加(换行, 1);
    } else {
      列 = 加(列, 字宽(c));
      换行 = 0;
    }
  });
  return 追加后记::造({整数(列), 整数(换行)});
}

翊文值 追加文字弹而锚体(翊文值 锚们) {
  查列(锚们, 列匹配("追加文字弹而锚 锚们"));
  return 是缀(锚们) ? 尾(锚们) : 锚们;
}

auto 元逐(翊文值 l) {
  return [l](auto f) { 逐元(l, 字们匹配, f); };
}

// The characters, the column and the anchor stack; the walk over 字们 (a
// list or a text) goes twice: once to count, once after making room.
enum class 锚栈参 { 字们, 列, 锚们, 参数数 };
template <bool 文式>
翊文值 锚栈体(原生帧<锚栈参>& 上) {
  auto 逐 = [&] {
    if constexpr (文式) {
      return 文逐(视(上.参(锚栈参::字们), 串匹配));
    } else {
      return 元逐(上.参(锚栈参::字们));
    }
  };
  if constexpr (文式) {
    if (引起(视(上.参(锚栈参::字们), 串匹配))) return 上.参(锚栈参::锚们);
  }
  数(上.参(锚栈参::列), 数匹配);
  分配额 额 = 上.预留(2 * 推数(逐()));
  std::vector<int64_t> 推;
  翊文值 底 = 锚走(逐(), 整数值(上.参(锚栈参::列)), 上.参(锚栈参::锚们), 推);
  翊文值 v = 推上(推, 底);
  查分配额(额);
  return v;
}

enum class 追加参 { 态, 文字, 参数数 };
翊文值 追加体(原生帧<追加参>& 上) {
  分配额 额 = 上.预留(追加需槽(上.参(追加参::文字)));
  翊文值 v = 追加(上.参(追加参::态), 上.参(追加参::文字));
  查分配额(额);
  return v;
}

// ---- current-line queries --------------------------------------------------------------------------------
翊文值 反片段当前行含体(翊文值 目标, 翊文值 反片段) { return 常爻(片段行含(视(目标, 串匹配), 反片段)); }
翊文值 当前行含体(翊文值 目标, 翊文值 态) { return 常爻(行含(态, 视(目标, 串匹配))); }
翊文值 有化体(翊文值 态) { return 常爻(行有化(态)); }
翊文值 有而体(翊文值 态) { return 常爻(行有而(态)); }
翊文值 有会体(翊文值 态) { return 常爻(行有会(态)); }
翊文值 有鉴体(翊文值 态) { return 常爻(行有鉴(态)); }

// 取片段末行文字 已有 字符们: the characters after the last "\n", after 已有
// when there is none.
enum class 末行文字参 { 已有, 字符们, 参数数 };
翊文值 取片段末行文字体(原生帧<末行文字参>& 上) {
  视(上.参(末行文字参::已有), 串匹配);
  uint64_t 长 = 0;
  bool 断 = false;
  逐元(上.参(末行文字参::字符们), 字们匹配, [&](std::string_view c) {
    if (c == "\n") {
      断 = true;
      长 = 0;
    } else {
      长 += c.size();
    }
  });
  if (!断) 长 += 串长(上.参(末行文字参::已有));
  if (长 > 串长上限) 报错并中止("字符串拼接结果超过运行时长度上限");
  上.留出(串槽数(长));
  翊文值 v;
  char* d = 新建串(长, &v);
  char* 始 = d;
  if (!断) {
    std::string_view a = 视(上.参(末行文字参::已有), 串匹配);
    std::memcpy(d, a.data(), a.size());
    d += a.size();
  }
  逐元(上.参(末行文字参::字符们), 字们匹配, [&](std::string_view c) {
    if (c == "\n") {
      d = 始;
    } else {
      std::memcpy(d, c.data(), c.size());
      d += c.size();
    }
  });
  return v;
}

翊文值 串值(const 帧基& 上, std::string_view t) {
  上.留出(串槽数(t.size()));
  return 造串(t.data(), t.size());
}

翊文值 反片段当前行文字体(原生帧<无参>& 上) { return 串值(上, 片段行文(上.参数())); }
翊文值 数行首空格体(翊文值 字们) { return 整数(列首空数(字们)); }
翊文值 当前行缩进体(翊文值 态) { return 整数(行缩进(态)); }
翊文值 去行首空格体(原生帧<无参>& 上) {
  std::string_view t = 视(上.参数(), 串匹配);
  std::string 余(t.substr((uint64_t)首空数(t)));
  return 串值(上, 余);
}

// ---- 若 ------------------------------------------------------------------------------------------------------
翊文值 相应若缩进体(翊文值 态, 翊文值 备用) { return 整数(相应若缩进(态, 数(备用, 数匹配))); }
翊文值 寻找相应若缩进体(翊文值 反片段, 翊文值 反字, 翊文值 行字们, 翊文值 待配, 翊文值 已匹配, 翊文值 备用) {
  return 整数(寻找若(反片段, 反字, 行字们, 数(待配, 数匹配), 爻真(已匹配), 数(备用, 数匹配)));
}
翊文值 反查若片段状态体(翊文值 文字, 翊文值 原待配, 翊文值 原已匹配) {
  int64_t 待配 = 数(原待配, 数匹配);
  bool 已匹配 = 爻真(原已匹配);
  反查(视(文字, 串匹配), 待配, 已匹配);
  return 若查记::造({整数(待配), 常爻(已匹配)});
}
翊文值 已匹配若则取行缩进体(翊文值 已匹配, 翊文值 行字们, 翊文值 备用) { return 爻真(已匹配) ? 整数(列首空数(行字们)) : 备用; }

// ---- writing ------------------------------------------------------------------------------------------------
enum class 保证换行参 { 态, 换行数, 参数数 };
翊文值 保证换行体(原生帧<保证换行参>& 上) {
  int64_t n = 数(上.参(保证换行参::换行数), 数匹配);
  分配额 额 = 上.预留(换行需槽(上.参(保证换行参::态), n));
  翊文值 v = 保证换行(上.参(保证换行参::态), n);
  查分配额(额);
  return v;
}
enum class 准备缩进参 { 态, 缩进, 参数数 };
翊文值 准备缩进体(原生帧<准备缩进参>& 上) {
  int64_t n = 数(上.参(准备缩进参::缩进), 数匹配);
  分配额 额 = 上.预留(缩进需槽(上.参(准备缩进参::态), n));
  翊文值 v = 准备缩进(上.参(准备缩进参::态), n);
  查分配额(额);
  return v;
}
翊文值 行宽缩进上限体(翊文值 宽) { return 整数(缩进上限(数(宽, 数匹配))); }
enum class 写文本参 { 态, 文字, 缩进, 宽, 可换行, 参数数 };
翊文值 写文本体(原生帧<写文本参>& 上) {
  int64_t 缩进 = 数(上.参(写文本参::缩进), 数匹配), 宽 = 数(上.参(写文本参::宽), 数匹配);
  分配额 额 = 上.预留(写文本需槽(上.参(写文本参::态), 上.参(写文本参::文字), 缩进));
  翊文值 v = 写文本(上.参(写文本参::态), 上.参(写文本参::文字), 缩进, 宽, 爻真(上.参(写文本参::可换行)));
  查分配额(额);
  return v;
}

// The texts of a 片段 list (newest first) into 段, with their total length.
// Each cell of the list is made after the one it points to, so the cells lie
// one below the other, mostly at a steady distance (one above the other
// where a collection has copied them): the walk asks for the memory some
// cells ahead at the last step's distance, so that it does not wait for each
// cell in turn.
uint64_t 收段(翊文值 l, std::vector<std::string_view>& 段) {
  uint64_t 长 = 0;
  uint64_t 前 = l.载荷;
  for (; 是缀(l); l = 尾(l)) {
    uint64_t 址 = l.载荷;
    __builtin_prefetch(reinterpret_cast<const void*>(址 + 16 * (址 - 前)));
    前 = 址;
    std::string_view t = 视(头(l), 串匹配);
    长 += t.size();
    if (长 > 串长上限) 报错并中止("通字符拼接结果超过运行时长度上限");
    段.push_back(t);
  }
  查列(l, 片段匹配);
  return 长;
}

// The texts joined in writing order, in one walk of the list: gathered and
// measured, then copied from the last. The gathered bytes stay where they
// are while the room is made unless it collects (the collection copies the
// heap texts to another heap): then they are gathered again.
翊文值 结果体(原生帧<无参>& 上) {
  查态(上.参数());
  std::vector<std::string_view> 段;
  uint64_t 长 = 收段(态构::片段(上.参数()), 段);
  uint64_t 回收 = 垃圾回收次数;
  分配额 额 = 上.预留(串槽数(长));
  if (垃圾回收次数 != 回收) {
    段.clear();
    收段(态构::片段(上.参数()), 段);
  }
  翊文值 v;
  char* d = 新建串(长, &v) + 长;
  for (uint64_t i = 0; i < 段.size(); ++i) {
    if (i + 16 < 段.size()) __builtin_prefetch(段[i + 16].data());
    d -= 段[i].size();
    std::memcpy(d, 段[i].data(), 段[i].size());
  }
  查分配额(额);
  return v;
}

}  // namespace

void 填数据模型() {
  登记并填(排版片, 类型构::造());
  登记并填(文字片, 构造定义<文字片构, &文字片>());
  登记并填(原子片, 构造定义<原子片构, &原子片>());
  登记并填(括号片, 构造定义<括号片构, &括号片>());
  登记并填(句号片, 构造定义<句号片构, &句号片>());
  登记并填(分号片, 构造定义<分号片构, &分号片>());
  登记并填(注释片, 构造定义<注释片构, &注释片>());
  登记并填(原换行片, 构造定义<原换行片构, &原换行片>());
  登记并填(构造器缩进片, 构造定义<构造器缩进片构, &构造器缩进片>());
  登记并填(缩进层, 类型构::造());
  登记并填(排版状态, 类型构::造());
  登记并填(构造排版状态, 原生定义<构造排版状态体>());
  登记并填(单词法排版结果, 类型构::造());
  登记并填(左括号结果, 构造定义<左括号结果构, &左括号结果>());
  登记并填(右括号结果, 构造定义<右括号结果构, &右括号结果>());
  登记并填(普通排版结果, 构造定义<普通排版结果构, &普通排版结果>());
  登记并填(源码布局项, 类型构::造());
  登记并填(源码词法位, 构造定义<源码词法位构, &源码词法位>());
  登记并填(源码原子位, 构造定义<源码原子位构, &源码原子位>());
  登记并填(源码换行位, 构造定义<源码换行位构, &源码换行位>());
  登记并填(布局词法, 类型构::造());
  登记并填(布局普通词法, 构造定义<布局普通词法构, &布局普通词法>());
  登记并填(布局原子词法, 构造定义<布局原子词法构, &布局原子词法>());
  登记并填(布局换行词法, 构造定义<布局换行词法构, &布局换行词法>());
  登记并填(排版状态片段, 原生定义<片段体>());
  登记并填(排版状态当前列, 原生定义<当前列体>());
  登记并填(排版状态连续换行数, 原生定义<连续换行数体>());
  登记并填(排版状态缩进栈, 原生定义<缩进栈体>());
  登记并填(排版状态设置缩进栈, 原生定义<设置缩进栈体>());
  登记并填(排版状态而锚栈, 原生定义<而锚栈体>());
  登记并填(排版状态末虑锚, 原生定义<末虑锚体>());
  登记并填(排版状态清空缩进栈, 原生定义<清空缩进栈体>());
  登记并填(排版状态为空, 原生定义<为空体>());
  登记并填(排版状态末片段为右括号, 原生定义<末片段为右括号体>());
  登记并填(排版状态末片段为, 原生定义<末片段为体>());
}

void 填宽度与追加() {
  登记并填(重复字符串, 原生帧定义<重复参, 无局, 重复字符串体>());
  登记并填(字符显示宽度, 原生定义<字符显示宽度体>());
  登记并填(字符列显示宽度, 原生定义<字符列显示宽度体>());
  登记并填(字符串显示宽度, 原生定义<字符串显示宽度体>());
  登记并填(计算追加后行态, 原生定义<计算追加后行态体>());
  登记并填(追加文字弹而锚, 原生定义<追加文字弹而锚体>());
  登记并填(追加字符而锚栈, 原生帧定义<锚栈参, 无局, 锚栈体<false>>());
  登记并填(追加文字而锚栈, 原生帧定义<锚栈参, 无局, 锚栈体<true>>());
  登记并填(排版状态追加, 原生帧定义<追加参, 无局, 追加体>());
}

void 填当前行() {
  登记并填(反片段当前行含, 原生定义<反片段当前行含体>());
  登记并填(排版状态当前行含, 原生定义<当前行含体>());
  登记并填(排版状态当前行有化, 原生定义<有化体>());
  登记并填(排版状态当前行有而, 原生定义<有而体>());
  登记并填(排版状态当前行有会, 原生定义<有会体>());
  登记并填(排版状态当前行有鉴, 原生定义<有鉴体>());
  登记并填(取片段末行文字, 原生帧定义<末行文字参, 无局, 取片段末行文字体>());
  登记并填(反片段当前行文字, 原生帧定义<无参, 无局, 反片段当前行文字体>());
  登记并填(数行首空格, 原生定义<数行首空格体>());
  登记并填(排版状态当前行缩进, 原生定义<当前行缩进体>());
  登记并填(去行首空格, 原生帧定义<无参, 无局, 去行首空格体>());
}

void 填若对齐() {
  登记并填(排版状态相应若缩进, 原生定义<相应若缩进体>());
  登记并填(寻找相应若缩进于反片段, 原生定义<寻找相应若缩进体>());
  登记并填(反查若片段状态, 原生定义<反查若片段状态体>());
  登记并填(已匹配若则取行缩进, 原生定义<已匹配若则取行缩进体>());
}

void 填写文本() {
  登记并填(排版状态保证换行, 原生帧定义<保证换行参, 无局, 保证换行体>());
  登记并填(排版状态准备缩进, 原生帧定义<准备缩进参, 无局, 准备缩进体>());
  登记并填(行宽缩进上限, 原生定义<行宽缩进上限体>());
  登记并填(排版状态写文本, 原生帧定义<写文本参, 无局, 写文本体>());
  登记并填(排版状态结果, 原生帧定义<无参, 无局, 结果体>());
}

}  // namespace 源码排版::总集
