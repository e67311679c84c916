// The input layout scan and the anchor pre-scan. Both walk the characters of
// a source text (a list of strings, or the pieces of the text itself) with
// the same tails for names, strings, escapes and comments as the lexer, so
// that every token of the lexer has its place.
#include <cstring>
#include <vector>

#include "字符串.h"
#include "源码排版/总集.h"
#include "源码排版/排版内部.h"

namespace 源码排版::总集 {

翊文值 源码空白结果;
翊文值 扫描源码布局;
翊文值 扫描源码标识符尾;
翊文值 扫描源码转义尾;
翊文值 扫描源码字符串尾;
翊文值 扫描源码注释尾;
翊文值 扫描源码空白;
翊文值 取原文;

翊文值 排版状态待而锚缩进;
翊文值 扫描待而锚缩进;
翊文值 弹而锚;
翊文值 略过原文后列;

namespace 原生 {
namespace {

#define 字们匹配 列匹配("字符们")

// A cursor over the characters of a list of strings.
struct 列标 {
  翊文值 l;
  bool 完() const {
    查列(l, 字们匹配);
    return 是罄(l);
  }
  std::string_view 当前() const { return 视(头(l), 串匹配); }
  bool 次是(std::string_view c) const {
    翊文值 t = 尾(l);
    return 是缀(t) && 视(头(t), 串匹配) == c;
  }
  void 进() { l = 尾(l); }
};

// A cursor over the pieces of a text, as 串转通字符 splits it.
using 字标 = 字游标;

// ---- the tails: each starts after the opening delimiter ----------------------------------------
template <class 标>
void 标识符尾(标& s) {
  for (;;) {
    if (s.完()) throw 翊文事故{"布局扫描遇到未关闭的标识符"};
    bool 闭 = s.当前() == "」";
    s.进();
    if (闭) return;
  }
}

template <class 标>
void 转义尾(标& s) {
  for (;;) {
    if (s.完()) throw 翊文事故{"布局扫描遇到未关闭的转义序列"};
    if (s.当前() == "：" && s.次是("」")) {
      s.进();
      s.进();
      return;
    }
    s.进();
  }
}

template <class 标>
void 字符串尾(标& s) {
  for (;;) {
    if (s.完()) throw 翊文事故{"布局扫描遇到未关闭的字符串"};
    if (s.当前() == "「" && s.次是("：")) {
      s.进();
      s.进();
      转义尾(s);
      continue;
    }
    bool 闭 = s.当前() == "』";
    s.进();
    if (闭) return;
  }
}

template <class 标>
void 注释尾(标& s, int64_t 深) {
  for (;;) {
    if (s.完()) throw 翊文事故{"布局扫描遇到未关闭的注释"};
    if (s.当前() == "「" && s.次是("：")) {
      s.进();
      s.进();
      深 = (int64_t)((uint64_t)深 + 1);
      continue;
    }
    if (s.当前() == "：" && s.次是("」")) {
      s.进();
      s.进();
      if (深 == 0) return;
      深 = (int64_t)((uint64_t)深 - 1);
      continue;
    }
    s.进();
  }
}

// A blank run: line breaks counted, and after one the blanks (a tab 2).
template <class 标>
void 空白(标& s, int64_t& 换行数, int64_t& 缩进, bool 后) {
  while (!s.完()) {
    std::string_view c = s.当前();
    if (c == "\n") {
      换行数 = (int64_t)((uint64_t)换行数 + 1);
      缩进 = 0;
      后 = true;
    } else if (c == " " || c == "\t") {
      if (后) 缩进 = (int64_t)((uint64_t)缩进 + (c == " " ? 1 : 2));
    } else {
      return;
    }
    s.进();
  }
}

// 扫描源码布局: the items in order, to 收: 收.词(起, s) for a token's place
// and 收.原(起, s) for a name or string, from the cursor 起 to s;
// 收.换(换行数, 缩进) for a blank run with a line break.
template <class 标, class 收法>
void 扫描布局(标& s, 收法& 收) {
  while (!s.完()) {
    std::string_view c = s.当前();
    标 起 = s;
    if (c == "「" && s.次是("：")) {
      s.进();
      s.进();
      注释尾(s, 0);
      收.词(起, s);
    } else if (c == "「" || c == "『") {
      s.进();
      if (c == "「") {
        标识符尾(s);
      } else {
        字符串尾(s);
      }
      收.原(起, s);
    } else if (c == "\n" || c == " " || c == "\t") {
      int64_t n = 0, 缩进 = 0;
      空白(s, n, 缩进, false);
      if (n > 0) 收.换(n, 缩进);
    } else {
      s.进();
      收.词(起, s);
    }
  }
}

// How many characters lie from 起 to 止 (止 a suffix of 起): by walking to
// it, or, when it is no node of 起, by the difference of the lengths (a
// negative difference takes all of 起, as 取 does).
uint64_t 之间(翊文值 起, 翊文值 止) {
  uint64_t n = 0;
  for (翊文值 l = 起;; l = 尾(l), ++n) {
    if (l.载荷 == 止.载荷 && l.标签 == 止.标签) return n;
    if (!是缀(l)) break;
  }
  翊文值 坏;
  int64_t a = 列长(起, &坏);
  if (a < 0) 原生匹配失败(坏, 列匹配("长度 字符们"));
  int64_t b = 列长(止, &坏);
  if (b < 0) 原生匹配失败(坏, 列匹配("长度 余"));
  return a >= b ? (uint64_t)(a - b) : (uint64_t)a;
}

// The first n strings of a list, joined, to 出(bytes).
template <class 出法>
void 前若干(翊文值 l, uint64_t n, 出法 出) {
  for (; n > 0; --n, l = 尾(l)) 出(视(头(l), 串匹配));
}

// The column after some bytes, from 列, as 计算追加后行态 gives it over the
// pieces of the joined text: the bytes may come in chunks that split a piece.
struct 流列 {
  int64_t 列;
  uint64_t 片长 = 0;  // the open piece's bytes so far
  bool 独换行 = false;
  void 收(std::string_view t) {
    for (unsigned char b : t) {
      if (是续字节(b) && 片长 > 0) {
        ++片长;
        continue;
      }
      结();
      片长 = 1;
      独换行 = b == '\n';
    }
  }
  void 结() {
    if (片长 == 0) return;
    if (片长 == 1 && 独换行) {
      列 = 0;
    } else {
      列 = (int64_t)((uint64_t)列 + (片长 == 1 ? 1 : 2));
    }
    片长 = 0;
  }
  int64_t 末() {
    结();
    return 列;
  }
};

// ---- the scan over a list, items into C++ ------------------------------------------------------------
// An item: its constructor number, a line break's counts, an atom's text
// in 文.
struct 源项 {
  uint8_t 种;
  int64_t 甲 = 0, 乙 = 0;
  uint64_t 始 = 0, 长 = 0;
};
// Atom texts are copied into 文.
struct 列收 {
  std::vector<源项> 项们;
  std::string 文;
  void 词(const 列标&, const 列标&) { 项们.push_back({源码词法位构::号}); }
  void 原(const 列标& 起, const 列标& 止) {
    源项 x{源码原子位构::号};
    x.始 = 文.size();
    前若干(起.l, 之间(起.l, 止.l), [&](std::string_view t) { 文 += t; });
    x.长 = 文.size() - x.始;
    项们.push_back(x);
  }
  void 换(int64_t n, int64_t 缩进) { 项们.push_back({源码换行位构::号, n, 缩进}); }
};

}  // namespace

void 扫描文本(std::string_view 源, 项收& 收) {
  struct 位收 {
    项收& 收;
    void 词(const 字标& 起, const 字标& 止) { 收.词(起.i, 止.i); }
    void 原(const 字标& 起, const 字标& 止) { 收.原(起.i, 止.i); }
    void 换(int64_t n, int64_t 缩进) { 收.换(n, 缩进); }
  } 位{收};
  字标 s{源.data(), 源.size()};
  扫描布局(s, 位);
}

}  // namespace 原生

namespace {
using namespace 原生;

翊文值 扫描源码布局体(原生帧<无参>& 上) {
  列收 收;
  列标 s{上.参数()};
  扫描布局(s, 收);
  uint64_t 槽 = 0;
  for (const 源项& x : 收.项们) {
    槽 += 2;
    if (x.种 == 源码原子位构::号) 槽 += 1 + 串槽数(x.长);
    if (x.种 == 源码换行位构::号) 槽 += 2;
  }
  上.留出(槽);
  翊文值 果 = 罄();
  翊文值* 接 = &果;
  for (const 源项& x : 收.项们) {
    翊文值 v;
    if (x.种 == 源码词法位构::号) {
      v = 源码词法位构::造();
    } else if (x.种 == 源码原子位构::号) {
      v = 源码原子位构::造(造串(收.文.data() + x.始, x.长));
    } else {
      v = 源码换行位构::造(整数(x.甲), 整数(x.乙));
    }
    翊文值 c = 造缀(v, 罄());
    *接 = c;
    接 = &缀构::余(c);
  }
  return 果;
}

// The tails as definitions: the rest of the list after the form.
template <void (*尾法)(列标&)>
翊文值 尾体(翊文值 字们) {
  列标 s{字们};
  尾法(s);
  return s.l;
}
翊文值 注释尾体(翊文值 深, 翊文值 字们) {
  列标 s{字们};
  注释尾(s, 数(深, 数匹配));
  return s.l;
}
翊文值 空白体(翊文值 字们, 翊文值 换行数, 翊文值 缩进, 翊文值 已换行) {
  列标 s{字们};
  int64_t n = 数(换行数, 数匹配), k = 数(缩进, 数匹配);
  空白(s, n, k, 爻真(已换行));
  return 空白结果记::造({s.l, 整数(n), 整数(k)});
}

enum class 取原文参 { 起, 止, 参数数 };
翊文值 取原文体(原生帧<取原文参>& 上) {
  uint64_t n = 之间(上.参(取原文参::起), 上.参(取原文参::止)), 长 = 0;
  前若干(上.参(取原文参::起), n, [&](std::string_view t) {
    长 += t.size();
    if (长 > 串长上限) 报错并中止("通字符拼接结果超过运行时长度上限");
  });
  上.留出(串槽数(长));
  翊文值 v;
  char* d = 新建串(长, &v);
  前若干(上.参(取原文参::起), n, [&](std::string_view t) {
    std::memcpy(d, t.data(), t.size());
    d += t.size();
  });
  return v;
}

// ---- the anchor pre-scan -----------------------------------------------------------------------------------
翊文值 待而锚体(翊文值 态) { return 整数(待而锚(态)); }

翊文值 弹而锚体(翊文值 锚们) {
  查列(锚们, 列匹配("弹而锚 锚们"));
  return 是缀(锚们) ? 尾(锚们) : 锚们;
}

// The column after the form from 起 to 止 (略过原文后列).
int64_t 略过(翊文值 起, 翊文值 止, int64_t 列) {
  流列 流{列};
  前若干(起, 之间(起, 止), [&](std::string_view t) { 流.收(t); });
  return 流.末();
}

翊文值 略过原文后列体(翊文值 起, 翊文值 止, 翊文值 列) { return 整数(略过(起, 止, 数(列, 数匹配))); }

// 扫描待而锚缩进 字符们 列 锚们: the pushes not yet popped stay in C++, over
// what is left of the given stack.
翊文值 扫描待而锚体(翊文值 字们, 翊文值 起列, 翊文值 锚们) {
  列标 s{字们};
  int64_t 列 = 数(起列, 数匹配);
  std::vector<int64_t> 推;
  翊文值 底 = 锚们;
  auto 加 = [](int64_t a, int64_t b) { return (int64_t)((uint64_t)a + (uint64_t)b); };
  while (!s.完()) {
    std::string_view c = s.当前();
    if (c == "\n") {
      s.进();
      列 = 0;
    } else if (c == "「" || c == "『") {
      列标 起 = s;
      s.进();
      if (c == "「" && 起.次是("：")) {
        s.进();
        注释尾(s, 0);
      } else if (c == "「") {
        标识符尾(s);
      } else {
        字符串尾(s);
      }
      列 = 略过(起.l, s.l, 列);
    } else if (c == "虑" || c == "会" || c == "鉴" || c == "化" || c == "承" || c == "受") {
      推.push_back(c == "虑" ? 列 : -1);
      s.进();
      列 = 加(列, 2);
    } else if (c == "而") {
      if (!推.empty()) {
        推.pop_back();
      } else {
        查列(底, 列匹配("弹而锚 锚们"));
        if (是缀(底)) 底 = 尾(底);
      }
      s.进();
      列 = 加(列, 2);
    } else {
      s.进();
      列 = 加(列, c.size() == 1 ? 1 : 2);
    }
  }
  if (!推.empty()) return 整数(推.back());
  查列(底, 列匹配("锚们"));
  return 整数(是缀(底) ? 数(头(底), 数匹配) : -1);
}

}  // namespace

void 填布局扫描() {
  登记并填(源码空白结果, 类型构::造());
  登记并填(扫描源码布局, 原生帧定义<无参, 无局, 扫描源码布局体>());
  登记并填(扫描源码标识符尾, 原生定义<尾体<标识符尾<列标>>>());
  登记并填(扫描源码转义尾, 原生定义<尾体<转义尾<列标>>>());
  登记并填(扫描源码字符串尾, 原生定义<尾体<字符串尾<列标>>>());
  登记并填(扫描源码注释尾, 原生定义<注释尾体>());
  登记并填(扫描源码空白, 原生定义<空白体>());
  登记并填(取原文, 原生帧定义<取原文参, 无局, 取原文体>());
}

void 填而锚() {
  登记并填(排版状态待而锚缩进, 原生定义<待而锚体>());
  登记并填(扫描待而锚缩进, 原生定义<扫描待而锚体>());
  登记并填(弹而锚, 原生定义<弹而锚体>());
  登记并填(略过原文后列, 原生定义<略过原文后列体>());
}

}  // namespace 源码排版::总集
