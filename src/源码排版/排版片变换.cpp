// From tokens to the pieces the layout loop places: joining the layout items
// with the tokens, turning the layout lexemes into pieces with their bracket
// groups, merging adjacent text, splitting pattern text and marking
// constructor declarations.
//
// A list-to-list step reads its pieces into C++ (片树), transforms them
// there and builds the new list in one go after making room for all of it,
// so it passes no safe point with half a list and never grows the native
// stack with the nesting. The input side as a whole runs the same way
// without building the lists in between (输入侧末).
#include <cstring>
#include <functional>
#include <vector>

#include "源码排版/总集.h"
#include "源码排版/排版内部.h"
#include "标准库/数据结构/字符串术.h"
#include "编译器核心/编译数据/构造表.h"

namespace 源码排版::总集 {

翊文值 结合源码布局与词法;
翊文值 取词法头尾;
翊文值 词法转排版片列;
翊文值 词法转排版片列内部;
翊文值 词法转单片;
翊文值 普通词法转单片;
翊文值 移除片列末尾原换行;

翊文值 合并相邻文字片;
翊文值 合并相邻文字片内部;

翊文值 排版片列相接;
翊文值 文字片接若有;
翊文值 乃而锚开闭字符;
翊文值 拆模式文字字符;
翊文值 拆模式文字片列;

翊文值 单片含立;
翊文值 单片为元类型;
翊文值 单片为句号;
翊文值 声明片含立;
翊文值 声明片含元类型;
翊文值 取首声明片;
翊文值 标注构造器缩进;

namespace 原生 {
namespace {

#define 片们匹配 列匹配("片们")
#define 词法们匹配 列匹配("词法们")
#define 布局们匹配 列匹配("布局们")
#define 词法列匹配 列匹配("词法列")

// A constructed value with constructor 号 and at least 数 fields.
bool 构有(翊文值 v, uint64_t 号, unsigned 数) {
  return 种类(v) == 种_构造器 && 构造号(v) == 号 && 字段数(v) >= 数 && (数 == 0 || v.载荷 != 0);
}
template <class 构>
bool 是(翊文值 v) {
  return 构有(v, 构::号, 构::数);
}
// A comment direction: 1 前置注释, 2 后置注释.
uint8_t 注释向(翊文值 向) {
  if (构有(向, 前置注释构::号, 0)) return 1;
  if (构有(向, 后置注释构::号, 0)) return 2;
  原生匹配失败(向, 匹配失败文本("（注释方向）：前置注释 ⇒ …；后置注释 ⇒ …"));
}

}  // namespace

// ---- piece trees ------------------------------------------------------------------------------
void 片树::加文(uint8_t 种, std::string_view t) {
  auto 址 = [](const char* p) { return reinterpret_cast<uintptr_t>(p); };
  片 p{0, (int64_t)t.size(), 种};
  if (!源.empty() && 址(t.data()) >= 址(源.data()) && 址(t.data()) + t.size() <= 址(源.data()) + 源.size()) {
    p.甲 = (int64_t)(址(t.data()) - 址(源.data()));
    p.在源 = true;
  } else {
    p.甲 = (int64_t)文.size();
    文 += t;
  }
  片们.push_back(p);
}

void 读片列(翊文值 l, 片树& 树, const char* 匹配) {
  std::vector<std::pair<翊文值, uint64_t>> 栈;  // the outer list's rest, the bracket
  for (;;) {
    if (!是缀(l)) {
      查列(l, 匹配);
      if (栈.empty()) return;
      树.片们[栈.back().second].甲 = (int64_t)树.片们.size();
      l = 栈.back().first;
      栈.pop_back();
      continue;
    }
    翊文值 p = 头(l);
    l = 尾(l);
    uint64_t k = 种类(p) == 种_构造器 ? 构造号(p) : 0;
    if (k == 文字片构::号 && 是<文字片构>(p)) {
      树.加文(k, 视(文字片构::文字(p), 串匹配));
    } else if (k == 原子片构::号 && 是<原子片构>(p)) {
      树.加文(k, 视(原子片构::文字(p), 串匹配));
    } else if (k == 括号片构::号 && 是<括号片构>(p)) {
      栈.push_back({l, 树.片们.size()});
      树.加(k);
      l = 括号片构::内片(p);
    } else if (k == 句号片构::号 || k == 分号片构::号 || k == 构造器缩进片构::号) {
      树.加(k);
    } else if (k == 注释片构::号 && 是<注释片构>(p)) {
      树.加文(k, 视(注释片构::文字(p), 串匹配));
      树.片们.back().向 = 注释向(注释片构::方向(p));
    } else if (k == 原换行片构::号 && 是<原换行片构>(p)) {
      树.片们.push_back({数(原换行片构::换行数(p), 数匹配), 数(原换行片构::缩进(p), 数匹配), (uint8_t)k});
    } else {
      原生匹配失败(p, 片匹配("排版片"));
    }
  }
}

uint64_t 片树需槽(const 片树& 树, uint64_t 标数) {
  uint64_t n = 2 * 标数;
  for (const 片& p : 树.片们) {
    n += 2;
    switch (p.种) {
      case 文字片构::号:
      case 原子片构::号: n += 1 + 串槽数((uint64_t)p.乙); break;
      case 注释片构::号: n += 2 + 串槽数((uint64_t)p.乙); break;
      case 括号片构::号: n += 1; break;
      case 原换行片构::号: n += 2; break;
      default: break;
    }
  }
  return n;
}

// Front to back, each cell hung on the one before; nothing collects.
翊文值 建片列(const 片树& 树, const std::vector<uint64_t>& 标们) {
  翊文值 根 = 罄();
  翊文值* 接 = &根;
  std::vector<std::pair<翊文值*, uint64_t>> 栈;  // where the outer list goes on, the bracket's end
  auto 挂 = [&](翊文值 v) {
    翊文值 c = 造缀(v, 罄());
    *接 = c;
    接 = &缀构::余(c);
  };
  uint64_t k = 0;
  for (uint64_t i = 0; i < 树.片们.size(); ++i) {
    while (!栈.empty() && 栈.back().second == i) {
      接 = 栈.back().first;
      栈.pop_back();
    }
    if (栈.empty() && k < 标们.size() && 标们[k] == i) {
      挂(构造器缩进片构::造());
      ++k;
    }
    const 片& p = 树.片们[i];
    auto 文 = [&] {
      std::string_view t = 树.文字(p);
      return 造串(t.data(), t.size());
    };
    翊文值 v;
    switch (p.种) {
      case 文字片构::号: v = 文字片构::造(文()); break;
      case 原子片构::号: v = 原子片构::造(文()); break;
      case 括号片构::号: v = 括号片构::造(罄()); break;
      case 句号片构::号: v = 句号片构::造(); break;
      case 分号片构::号: v = 分号片构::造(); break;
      case 注释片构::号: v = 注释片构::造(文(), p.向 == 1 ? 前置注释构::造() : 后置注释构::造()); break;
      case 原换行片构::号: v = 原换行片构::造(整数(p.甲), 整数(p.乙)); break;
      default: v = 构造器缩进片构::造(); break;
    }
    挂(v);
    if (p.种 == 括号片构::号) {
      栈.push_back({接, (uint64_t)p.甲});
      接 = &括号片构::内片(v);
    }
  }
  return 根;
}

namespace {

// Runs over a tree in order: 进(i) for each piece, 出(i) for each bracket
// after its inner pieces.
template <class 进法, class 出法>
void 走片树(const 片树& 树, 进法 进, 出法 出) {
  std::vector<uint64_t> 栈;
  for (uint64_t i = 0; i < 树.片们.size(); ++i) {
    while (!栈.empty() && 树.末(栈.back()) == i) {
      出(栈.back());
      栈.pop_back();
    }
    进(i);
    if (树.片们[i].种 == 括号片构::号) 栈.push_back(i);
  }
  while (!栈.empty()) {
    出(栈.back());
    栈.pop_back();
  }
}

// Builds the new pieces of a tree, keeping the brackets' ends.
struct 树建 {
  std::vector<片>& 出;
  std::vector<uint64_t> 开 = {};  // open brackets in 出
  void 加(const 片& p) {
    出.push_back(p);
    if (p.种 == 括号片构::号) 开.push_back(出.size() - 1);
  }
  void 闭() {
    出[开.back()].甲 = (int64_t)出.size();
    开.pop_back();
  }
  void 文字(int64_t 始, int64_t 长, bool 在源) {
    片 p{始, 长, 文字片构::号};
    p.在源 = 在源;
    出.push_back(p);
  }
};

}  // namespace

void 合并文字(片树& 树) {
  std::vector<片> 新;
  新.reserve(树.片们.size());
  树建 建{新};
  片 待{0, 0, 文字片构::号};  // the pending run
  auto 冲 = [&] {
    if (待.乙 > 0) 建.加(待);
    待.乙 = 0;
  };
  走片树(
      树,
      [&](uint64_t i) {
        const 片& p = 树.片们[i];
        if (p.种 != 文字片构::号) {
          冲();
          建.加(p);
          return;
        }
        if (待.乙 == 0) {
          待 = p;
        } else if (p.乙 == 0) {
        } else if (待.在源 == p.在源 && 待.甲 + 待.乙 == p.甲) {
          待.乙 += p.乙;
        } else {
          // Joined in the tree's own buffer, at its end.
          std::string 后(树.文字(p));
          if (待.在源 || 待.甲 + 待.乙 != (int64_t)树.文.size()) {
            std::string 前(树.文字(待));
            待.甲 = (int64_t)树.文.size();
            待.在源 = false;
            树.文 += 前;
          }
          树.文 += 后;
          待.乙 += (int64_t)后.size();
        }
      },
      [&](uint64_t) {
        冲();
        建.闭();
      });
  冲();
  树.片们 = std::move(新);
}

namespace {
bool 锚字(std::string_view c) {
  return c == "虑" || c == "会" || c == "化" || c == "承" || c == "受" || c == "而";
}

// Cuts the characters at 界[k] … 界[k + 1] of 文 (after a stretch already
// open from 始 to 界[0]): each unit (递归虑, 或有, 而有, 鉴, an anchor
// character) a text of its own, each stretch between them one text, no
// empty text. 出(始, 长) gets each text in order.
template <class 出法>
void 切入(std::string_view 文, uint64_t 始, const std::vector<uint64_t>& 界, 出法 出) {
  uint64_t n = 界.size() - 1, 段末 = 界[0];
  auto 字 = [&](uint64_t k) { return 文.substr(界[k], 界[k + 1] - 界[k]); };
  for (uint64_t i = 0; i < n;) {
    std::string_view c = 字(i);
    uint64_t 步 = 0;
    if (c == "递" && i + 2 < n && 字(i + 1) == "归" && 字(i + 2) == "虑") {
      步 = 3;
    } else if ((c == "或" || c == "而") && i + 1 < n && 字(i + 1) == "有") {
      步 = 2;
    } else if (c == "鉴" || 锚字(c)) {
      步 = 1;
    }
    if (步 == 0) {
      段末 = 界[++i];
      continue;
    }
    if (段末 > 始) 出(始, 段末 - 始);
    出(界[i], 界[i + 步] - 界[i]);
    始 = 段末 = 界[i + 步];
    i += 步;
  }
  if (段末 > 始) 出(始, 段末 - 始);
}
}  // namespace

void 拆模式(片树& 树) {
  std::vector<片> 新;
  新.reserve(树.片们.size() + 树.片们.size() / 4);
  树建 建{新};
  std::vector<uint64_t> 界;
  走片树(
      树,
      [&](uint64_t i) {
        const 片& p = 树.片们[i];
        if (p.种 != 文字片构::号) {
          建.加(p);
          return;
        }
        // The piece starts of the text, and its end.
        std::string_view t = 树.文字(p);
        const unsigned char* b = reinterpret_cast<const unsigned char*>(t.data());
        界.clear();
        for (uint64_t j = 0; j < t.size();) {
          界.push_back(j);
          ++j;
          while (j < t.size() && 是续字节(b[j])) ++j;
        }
        界.push_back(t.size());
        切入(t, 0, 界, [&](uint64_t 始, uint64_t 长) { 建.文字(p.甲 + (int64_t)始, (int64_t)长, p.在源); });
      },
      [&](uint64_t) { 建.闭(); });
  树.片们 = std::move(新);
}

namespace {
bool 含立(std::string_view t) { return t.find("立") != std::string_view::npos; }

// Where the markers go among n top-level pieces: 种(i) and 文(i) of the i-th,
// 跳(i) the index after it (and its inside). Calls 标(i) for a declaration
// that starts at i and is marked.
template <class 种法, class 文法, class 跳法, class 标法>
void 标注位(uint64_t n, bool 前含立, 种法 种, 文法 文, 跳法 跳, 标法 标) {
  for (uint64_t i = 0; i < n;) {
    uint64_t k = 种(i);
    if (k == 注释片构::号 || k == 原换行片构::号) {
      i = 跳(i);
      continue;
    }
    bool 立 = false, 元 = false;
    uint64_t j = i;
    while (j < n) {
      uint64_t q = 种(j);
      if (q == 文字片构::号 && 含立(文(j))) 立 = true;
      if (q == 原子片构::号 && 文(j) == "「元类型」") 元 = true;
      j = 跳(j);
      if (q == 句号片构::号) break;
    }
    if (前含立 && 立 && !(立 && 元)) 标(i);
    前含立 = 立;
    i = j;
  }
}
}  // namespace

std::vector<uint64_t> 标注位置(const 片树& 树, bool 前含立) {
  std::vector<uint64_t> 标们;
  标注位(
      树.片们.size(), 前含立, [&](uint64_t i) { return (uint64_t)树.片们[i].种; },
      [&](uint64_t i) { return 树.文字(树.片们[i]); }, [&](uint64_t i) { return 树.末(i); },
      [&](uint64_t i) { 标们.push_back(i); });
  return 标们;
}

namespace {

// ---- lexemes into pieces ------------------------------------------------------------------------
// What a token is, as the conversion sees it.
enum class 词类 { 左, 右, 句, 分, 字, 串, 注, 名, 未知 };

struct 词析 {
  词类 类 = 词类::未知;
  std::string_view 文;  // the character, the comment's text or the name
  uint8_t 向 = 0;
  翊文值 串 = 空值;  // a string token's text, to render
};

词析 析词(翊文值 t) {
  词析 r;
  if (是<自由变量构>(t)) {
    r.类 = 词类::名;
    r.文 = 视(自由变量构::名(t), 串匹配);
    return r;
  }
  if (!是<式节点构>(t)) return r;
  翊文值 名 = 式节点名称(t), 参 = 式节点参数(t);
  if (!(种类(参) == 种_构造器 && 是罄(参))) return r;
  if (是<具体字符节点构>(名)) {
    std::string_view c = 视(具体字符节点构::字符(名), 串匹配);
    r.类 = 同文(c, "（")   ? 词类::左
           : 同文(c, "）") ? 词类::右
           : 同文(c, "。") ? 词类::句
           : 同文(c, "；") ? 词类::分
                           : 词类::字;
    r.文 = c;
  } else if (是<字符串节点构>(名)) {
    r.类 = 词类::串;
    r.串 = 字符串节点构::串(名);
  } else if (是<词法注释节点构>(名)) {
    r.类 = 词类::注;
    r.文 = 视(词法注释节点构::文字(名), 串匹配);
    r.向 = 注释向(词法注释节点构::方向(名));
  }
  return r;
}

// How a conversion ended.
struct 转果 {
  const char* 错 = nullptr;    // the message of the first failure
  uint64_t 止 = 0;             // lexemes taken, a closing bracket at the end included
  std::vector<uint64_t> 待渲;  // tokens (counted from 1) at a token's place that want 表示串
};

// 词法转排版片列内部, one lexeme at a time, into 树. String tokens at a
// token's place take their texts from 渲 in order; when 渲 runs out they
// are noted in 果.待渲 instead. The first failure (in 果.错), or the closing
// bracket that ends a wait, stops it.
struct 转换器 {
  片树& 树;
  转果& 果;
  bool 等待;
  翊文值 渲;
  uint64_t 序 = 0;    // lexemes taken
  uint64_t 词序 = 0;  // tokens taken
  bool 停 = false;
  std::vector<uint64_t> 开 = {};

  void 失(const char* 消息) {
    果.错 = 消息;
    停 = true;
  }
  void 换(int64_t n, int64_t 缩进) {
    ++序;
    树.片们.push_back({n, 缩进, 原换行片构::号});
  }
  void 原(std::string_view 原文) {
    ++序;
    ++词序;
    树.加文(原子片构::号, 原文);
  }
  // A token at a token's place; 源文: the source text of that place, taken
  // for the piece's text when it is the same.
  void 普(翊文值 词, std::string_view 源文 = {}) {
    ++序;
    ++词序;
    词析 r = 析词(词);
    auto 文 = [&](std::string_view t, std::string_view 源中) { return t == 源中 ? 源中 : t; };
    switch (r.类) {
      case 词类::左:
        开.push_back(树.片们.size());
        树.加(括号片构::号);
        break;
      case 词类::右:
        if (开.empty()) {
          if (等待) {
            果.止 = 序;
            停 = true;
          } else {
            失("排版时遇到多余的右括号");
          }
          return;
        }
        if (树.片们.back().种 == 原换行片构::号 && 树.片们.size() - 1 > 开.back()) 树.片们.pop_back();
        树.片们[开.back()].甲 = (int64_t)树.片们.size();
        开.pop_back();
        break;
      case 词类::句: 树.加(句号片构::号); break;
      case 词类::分: 树.加(分号片构::号); break;
      case 词类::字: 树.加文(文字片构::号, 文(r.文, 源文)); break;
      case 词类::注:
        树.加文(注释片构::号, 文(r.文, 源文.size() >= 6 ? 源文.substr(3, 源文.size() - 6) : std::string_view()));
        树.片们.back().向 = r.向;
        break;
      case 词类::名: {
        std::string 名 = "「";
        名 += r.文;
        名 += "」";
        树.加文(原子片构::号, 文(名, 源文));
        break;
      }
      case 词类::串:
        if (是缀(渲)) {
          树.加文(原子片构::号, 视(头(渲), 串匹配));
          渲 = 尾(渲);
        } else {
          果.待渲.push_back(词序);
          树.加(原子片构::号);
        }
        break;
      case 词类::未知: 失("排版时遇到未知词法节点"); return;
    }
  }
  void 完() {
    if (停) return;
    if (!开.empty() || 等待) 失("排版时遇到未关闭的左括号");
    果.止 = 序;
  }
};

// The lexemes of a 布局词法 list through the converter.
void 转词列(翊文值 l, 转换器& 转) {
  for (; 是缀(l) && !转.停; l = 尾(l)) {
    翊文值 x = 头(l);
    if (是<布局普通词法构>(x)) {
      转.普(布局普通词法构::普通词法(x));
    } else if (是<布局原子词法构>(x)) {
      转.原(视(布局原子词法构::原文(x), 串匹配));
    } else if (是<布局换行词法构>(x)) {
      转.换(数(布局换行词法构::换行数(x), 数匹配), 数(布局换行词法构::缩进(x), 数匹配));
    } else {
      原生匹配失败(x, 匹配失败文本("（词法转单片 词法）：布局普通词法 ⇒ …；布局原子词法 ⇒ …；布局换行词法 ⇒ …"));
    }
  }
  if (!转.停) {
    查列(l, 词法列匹配);
    转.完();
  }
}

// The texts of the string tokens with the given ordinals (counted from 1,
// ascending) as a list, made after room for it: the list 列() walked again,
// 词(element, 序) giving an element's token and counting the tokens in 序.
template <class 列法, class 词法>
翊文值 待渲列(const 帧基& 上, const std::vector<uint64_t>& 序们, 列法 列, 词法 词) {
  上.留出(2 * 序们.size());
  翊文值 根 = 罄();
  翊文值* 接 = &根;
  uint64_t k = 0, 序 = 0;
  for (翊文值 l = 列(); k < 序们.size() && 是缀(l); l = 尾(l)) {
    翊文值 t = 词(头(l), 序);
    if (序 != 序们[k]) continue;
    ++k;
    翊文值 c = 造缀(析词(t).串, 罄());
    *接 = c;
    接 = &缀构::余(c);
  }
  return 根;
}
// The token of a lexeme (counted), or null.
翊文值 词法之词(翊文值 x, uint64_t& 序) {
  if (是<布局普通词法构>(x)) {
    ++序;
    return 布局普通词法构::普通词法(x);
  }
  if (是<布局原子词法构>(x)) ++序;
  return 空值;
}
翊文值 词之词(翊文值 t, uint64_t& 序) {
  ++序;
  return t;
}

}  // namespace

// ---- the input side in one pass ----------------------------------------------------------------
namespace {

// The scan, the pairing and the conversion of 源码 with 词法列 into 树, in
// the chain's order: the scan's failures first (a first scan that only
// counts), then the pairing's, then the conversion's.
void 输入侧(翊文值 源码, 翊文值 词法列, 翊文值 渲, 片树& 树, 转果& 果) {
  std::string_view 源 = 视(源码, 匹配失败文本("（源码）：字符串"));
  // The scan runs once and keeps its items; the pairing and the conversion
  // then go over them.
  struct 项 {
    uint8_t 种;  // 0 a token's place, 1 a name's or string's, 2 a line break
    int64_t 甲, 乙;
  };
  struct 录收 : 项收 {
    std::vector<项> 项们;
    uint64_t 要 = 0;
    void 词(uint64_t 始, uint64_t 止) override {
      项们.push_back({0, (int64_t)始, (int64_t)止});
      ++要;
    }
    void 原(uint64_t 始, uint64_t 止) override {
      项们.push_back({1, (int64_t)始, (int64_t)止});
      ++要;
    }
    void 换(int64_t n, int64_t 缩进) override { 项们.push_back({2, n, 缩进}); }
  } 录;
  扫描文本(源, 录);
  翊文值 坏;
  int64_t 有 = 列长(词法列, &坏);
  if (有 < 0) 原生匹配失败(坏, 词法们匹配);
  if (录.要 > (uint64_t)有) throw 翊文事故{"布局扫描产生了多余的词法位置"};
  if (录.要 < (uint64_t)有) throw 翊文事故{"布局扫描遗漏了词法单元"};
  树.源 = 源;
  树.片们.reserve(录.要);
  转换器 转{树, 果, false, 渲};
  翊文值 余词 = 词法列;
  for (const 项& x : 录.项们) {
    if (x.种 == 2) {
      if (!转.停) 转.换(x.甲, x.乙);
      continue;
    }
    翊文值 t = 头(余词);
    余词 = 尾(余词);
    if (转.停) continue;
    std::string_view 段 = 源.substr((uint64_t)x.甲, (uint64_t)(x.乙 - x.甲));
    if (x.种 == 0) 转.普(t, 段);
    else 转.原(段);
  }
  转.完();
}

}  // namespace
}  // namespace 原生

namespace {
using namespace 原生;

// ---- definitions that may render strings first -----------------------------------------------------------
// A string token at a token's place becomes an atom of 表示串 of its text,
// a call of the string module. Such a definition runs its native work 做
// once with no rendered texts: done, or the list of texts that want 表示串
// (in order). Then each is rendered through a call, and 做 runs again with
// the rendered texts in 果 (in the same order).
enum class 渲局 { 待, 果, 局数 };
enum class 渲后步 { 入口 = 1, 得表示 };
// The frame of such a definition.
template <class 参名>
using 渲帧 = 原生帧<参名, 渲局, 渲后步>;

// 做(上, 有渲, 完): the result with 完 set, or the texts to render.
template <class 参名>
using 做法 = 翊文值 (*)(渲帧<参名>& 上, bool 有渲, bool& 完);

template <class 参名, 做法<参名> 做>
跳转 渲步(渲帧<参名>& 上) {
  using enum 渲局;
  if (是缀(上[待])) return 上.调用(标准库::数据结构::字符串术::表示串, 头(上[待]), 渲后步::得表示);
  上[果] = 就地反转(上[果], 罄());
  上.发布();
  return 原生步(上, [&] {
    bool 完 = false;
    翊文值 v = 做(上, true, 完);
    if (!完) 报错并中止("排版的字符串表示不全");
    return 上.返回(v);
  });
}

template <class 参名, 做法<参名> 做>
跳转 渲后末(翊文值* 帧) {
  using enum 渲局;
  渲帧<参名> 上{帧, 渲后末<参名, 做>};
  switch (上.步()) {
    case 渲后步::入口:
      上.发布();
      return 原生步(上, [&] {
        bool 完 = false;
        翊文值 v = 做(上, false, 完);
        if (完) return 上.返回(v);
        上[待] = v;
        上[果] = 罄();
        return 渲步<参名, 做>(上);
      });
    case 渲后步::得表示:
      上[果] = 造缀(上.结果(), 上[果]);
      上[待] = 尾(上[待]);
      return 渲步<参名, 做>(上);
    default: 上.未知序数();
  }
}

template <class 参名, 做法<参名> 做>
翊文值 渲定义() {
  return 柯里定义<渲帧<参名>::参数个数, 渲后末<参名, 做>>();
}

// The rendered texts, or none on the first run.
template <class 参名>
翊文值 渲们(渲帧<参名>& 上, bool 有渲) {
  return 有渲 ? 上[渲局::果] : 罄();
}

// A conversion of the lexeme list that 词们 reads from the frame: the
// result of 成 on the tree, or the texts it wants rendered.
template <class 参名, class 列法, class 成法>
翊文值 转后(渲帧<参名>& 上, bool 有渲, bool& 完, bool 等待, 列法 词们, 成法 成) {
  片树 树;
  转果 果;
  转换器 转{树, 果, 等待, 渲们(上, 有渲)};
  转词列(词们(), 转);
  if (!果.待渲.empty()) return 待渲列(上, 果.待渲, 词们, 词法之词);
  if (果.错) throw 翊文事故{果.错};
  完 = true;
  return 成(树, 果);
}

// 词法转排版片列 词法列.
翊文值 转片列做(渲帧<无参>& 上, bool 有渲, bool& 完) {
  return 转后(上, 有渲, 完, false, [&] { return 上.参数(); }, [&](const 片树& 树, const 转果&) {
    上.留出(片树需槽(树));
    return 建片列(树);
  });
}

// 词法转排版片列内部 词法列 等待右括号: (the pieces, the lexemes after the
// closing bracket).
enum class 转片列内部参 { 词法列, 等待右括号, 参数数 };
翊文值 转片列内部做(渲帧<转片列内部参>& 上, bool 有渲, bool& 完) {
  using enum 转片列内部参;
  auto 词们 = [&] { return 上.参(词法列); };
  return 转后(上, 有渲, 完, 爻真(上.参(等待右括号)), 词们, [&](const 片树& 树, const 转果& 果) {
    上.留出(片树需槽(树) + 2);
    翊文值 余 = 上.参(词法列);
    for (uint64_t i = 0; i < 果.止; ++i) 余 = 尾(余);
    翊文值 片们 = 建片列(树);
    return 内片记::造({片们, 余});
  });
}

// One token at a token's place (普通词法转单片), or one lexeme (词法转单片);
// its fields shared.
翊文值 单片果(翊文值 词, 翊文值 渲) {
  词析 r = 析词(词);
  switch (r.类) {
    case 词类::左: return 左括号结果构::造();
    case 词类::右: return 右括号结果构::造();
    case 词类::句: return 普通排版结果构::造(句号片构::造());
    case 词类::分: return 普通排版结果构::造(分号片构::造());
    case 词类::字: return 普通排版结果构::造(文字片构::造(具体字符节点构::字符(式节点名称(词))));
    case 词类::注: {
      翊文值 名 = 式节点名称(词);
      return 普通排版结果构::造(注释片构::造(词法注释节点构::文字(名), 词法注释节点构::方向(名)));
    }
    case 词类::串: return 普通排版结果构::造(原子片构::造(头(渲)));
    case 词类::名: {
      std::string 名 = "「";
      名 += r.文;
      名 += "」";
      return 普通排版结果构::造(原子片构::造(造串(名)));
    }
    case 词类::未知: break;
  }
  throw 翊文事故{"排版时遇到未知词法节点"};
}

// A token's room: a name's text and three values.
uint64_t 单片槽(翊文值 词) {
  词析 r = 析词(词);
  return 8 + (r.类 == 词类::名 ? 串槽数(r.文.size() + 6) : 0);
}

// The token that 取 takes from the argument, converted.
template <class 取法>
翊文值 单片做(渲帧<无参>& 上, bool 有渲, bool& 完, 取法 取) {
  词析 r = 析词(取(上.参数()));
  if (r.类 == 词类::串 && !有渲) return 造缀(r.串, 罄());
  上.留出(单片槽(取(上.参数())));
  完 = true;
  return 单片果(取(上.参数()), 渲们(上, 有渲));
}

翊文值 普通单片做(渲帧<无参>& 上, bool 有渲, bool& 完) {
  return 单片做(上, 有渲, 完, [](翊文值 x) { return x; });
}

翊文值 词法单片做(渲帧<无参>& 上, bool 有渲, bool& 完) {
  翊文值 x = 上.参数();
  if (是<布局换行词法构>(x)) {
    完 = true;
    return 普通排版结果构::造(原换行片构::造(布局换行词法构::换行数(x), 布局换行词法构::缩进(x)));
  }
  if (是<布局原子词法构>(x)) {
    完 = true;
    return 普通排版结果构::造(原子片构::造(布局原子词法构::原文(x)));
  }
  if (!是<布局普通词法构>(x))
    原生匹配失败(x, 匹配失败文本("（词法转单片 词法）：布局普通词法 ⇒ …；布局原子词法 ⇒ …；布局换行词法 ⇒ …"));
  return 单片做(上, 有渲, 完, [](翊文值 x) { return 布局普通词法构::普通词法(x); });
}

// 输入侧末 源码 词法列.
enum class 输入侧参 { 源码, 词法列, 参数数 };
翊文值 输入侧做(渲帧<输入侧参>& 上, bool 有渲, bool& 完) {
  using enum 输入侧参;
  片树 树;
  转果 果;
  输入侧(上.参(源码), 上.参(词法列), 渲们(上, 有渲), 树, 果);
  if (!果.待渲.empty()) return 待渲列(上, 果.待渲, [&] { return 上.参(词法列); }, 词之词);
  if (果.错) throw 翊文事故{果.错};
  合并文字(树);
  拆模式(树);
  std::vector<uint64_t> 标们 = 标注位置(树, false);
  上.留出(片树需槽(树, 标们.size()));
  树.源 = 视(上.参(源码), 串匹配);
  完 = true;
  return 建片列(树, 标们);
}

// ---- joining ---------------------------------------------------------------------------------------------
// 结合源码布局与词法 布局们 词法们: walked once to check and count, then
// again to build after making room.
enum class 结合参 { 布局们, 词法们, 参数数 };
翊文值 结合体(原生帧<结合参>& 上) {
  auto 项匹配 = 匹配失败文本("（结合源码布局与词法 布局们 词法们）：源码词法位 ⇒ …；源码原子位 ⇒ …；源码换行位 ⇒ …");
  uint64_t 槽 = 0;
  翊文值 词 = 上.参(结合参::词法们);
  翊文值 l = 上.参(结合参::布局们);
  for (; 是缀(l); l = 尾(l)) {
    翊文值 x = 头(l);
    槽 += 2;
    if (是<源码换行位构>(x)) {
      槽 += 2;
      continue;
    }
    if (!是<源码原子位构>(x) && !(种类(x) == 种_构造器 && 构造号(x) == 源码词法位构::号)) 原生匹配失败(x, 项匹配);
    槽 += 是<源码原子位构>(x) ? 2 : 1;
    查列(词, 词法们匹配);
    if (是罄(词)) throw 翊文事故{"布局扫描产生了多余的词法位置"};
    词 = 尾(词);
  }
  查列(l, 布局们匹配);
  翊文值 坏;
  int64_t 余 = 列长(词, &坏);
  if (余 < 0) 原生匹配失败(坏, 列匹配("长度 词法们"));
  if (余 != 0) throw 翊文事故{"布局扫描遗漏了词法单元"};
  上.留出(槽);
  翊文值 根 = 罄();
  翊文值* 接 = &根;
  词 = 上.参(结合参::词法们);
  for (l = 上.参(结合参::布局们); 是缀(l); l = 尾(l)) {
    翊文值 x = 头(l), v;
    if (是<源码换行位构>(x)) {
      v = 布局换行词法构::造(源码换行位构::换行数(x), 源码换行位构::缩进(x));
    } else {
      v = 是<源码原子位构>(x) ? 布局原子词法构::造(头(词), 源码原子位构::原文(x)) : 布局普通词法构::造(头(词));
      词 = 尾(词);
    }
    翊文值 c = 造缀(v, 罄());
    *接 = c;
    接 = &缀构::余(c);
  }
  return 根;
}

翊文值 取词法头尾体(翊文值 词法们) {
  查列(词法们, 词法们匹配);
  if (是罄(词法们)) throw 翊文事故{"布局扫描产生了多余的词法位置"};
  return 词头尾记::造({头(词法们), 尾(词法们)});
}

// ---- copying the front of a list -----------------------------------------------------------------------------
// The first n cells of l copied in front of 末尾 (n ≤ the length).
翊文值 抄前(翊文值 l, uint64_t n, 翊文值 末尾) {
  翊文值 根 = 末尾;
  翊文值* 接 = &根;
  for (; n > 0; --n, l = 尾(l)) {
    翊文值 c = 造缀(头(l), 末尾);
    *接 = c;
    接 = &缀构::余(c);
  }
  return 根;
}

翊文值 移除末原换行体(原生帧<无参>& 上) {
  翊文值 坏;
  int64_t n = 列长(上.参数(), &坏);
  if (n < 0) 原生匹配失败(坏, 片们匹配);
  if (n == 0) return 上.参数();
  翊文值 末 = 上.参数();
  for (int64_t i = 1; i < n; ++i) 末 = 尾(末);
  if (!是<原换行片构>(头(末))) return 上.参数();
  上.留出(2 * (uint64_t)(n - 1));
  return 抄前(上.参数(), (uint64_t)(n - 1), 罄());
}

enum class 相接参 { 甲, 乙, 参数数 };
翊文值 相接体(原生帧<相接参>& 上) {
  翊文值 坏;
  int64_t n = 列长(上.参(相接参::甲), &坏);
  if (n < 0) 原生匹配失败(坏, 列匹配("排版片列相接 甲 乙"));
  上.留出(2 * (uint64_t)n);
  return 抄前(上.参(相接参::甲), (uint64_t)n, 上.参(相接参::乙));
}

// ---- list to list through a tree ------------------------------------------------------------------------------
template <void (*变)(片树&)>
翊文值 经树体(原生帧<无参>& 上) {
  片树 树;
  读片列(上.参数(), 树, 片们匹配);
  变(树);
  上.留出(片树需槽(树));
  return 建片列(树);
}

// 合并相邻文字片内部 待合并文字 反结果 剩余片: the finished pieces turned round
// as they are, then the pending text merged on with the rest.
enum class 合并内部参 { 待合并文字, 反结果, 剩余片, 参数数 };
翊文值 合并内部体(原生帧<合并内部参>& 上) {
  片树 反, 余;
  读片列(上.参(合并内部参::反结果), 反, 列匹配("反结果"));
  余.加文(文字片构::号, 视(上.参(合并内部参::待合并文字), 串匹配));
  读片列(上.参(合并内部参::剩余片), 余, 列匹配("剩余片"));
  合并文字(余);
  // 出: the top-level pieces of 反 from the last, then 余.
  片树 出;
  出.文 = 反.文;
  std::vector<uint64_t> 顶;
  for (uint64_t i = 0; i < 反.片们.size(); i = 反.末(i)) 顶.push_back(i);
  for (auto it = 顶.rbegin(); it != 顶.rend(); ++it) {
    int64_t 移 = (int64_t)出.片们.size() - (int64_t)*it;
    for (uint64_t j = *it; j < 反.末(*it); ++j) {
      片 p = 反.片们[j];
      if (p.种 == 括号片构::号) p.甲 += 移;
      出.片们.push_back(p);
    }
  }
  int64_t 移 = (int64_t)出.片们.size(), 文移 = (int64_t)出.文.size();
  出.文 += 余.文;
  for (片 p : 余.片们) {
    if (p.种 == 括号片构::号) p.甲 += 移;
    if (p.种 == 文字片构::号 || p.种 == 原子片构::号 || p.种 == 注释片构::号) p.甲 += 文移;
    出.片们.push_back(p);
  }
  上.留出(片树需槽(出));
  return 建片列(出);
}

// ---- splitting ---------------------------------------------------------------------------------------------------
翊文值 文字片接若有体(翊文值 文字, 翊文值 片们) {
  if (视(文字, 串匹配).empty()) return 片们;
  return 造缀(文字片构::造(文字), 片们);
}
翊文值 乃而锚开闭字符体(翊文值 字符) { return 常爻(锚字(视(字符, 串匹配))); }

// 拆模式文字字符 已有 字符们: 已有 and the characters in one buffer, cut as a
// text is.
enum class 拆字符参 { 已有, 字符们, 参数数 };
翊文值 拆字符体(原生帧<拆字符参>& 上) {
  片树 树;
  树.文 = 视(上.参(拆字符参::已有), 串匹配);
  std::vector<uint64_t> 界;
  翊文值 l = 上.参(拆字符参::字符们);
  for (; 是缀(l); l = 尾(l)) {
    界.push_back(树.文.size());
    树.文 += 视(头(l), 串匹配);
  }
  查列(l, 列匹配("字符们"));
  界.push_back(树.文.size());
  切入(树.文, 0, 界, [&](uint64_t 始, uint64_t 长) { 树.片们.push_back({(int64_t)始, (int64_t)长, 文字片构::号}); });
  上.留出(片树需槽(树));
  return 建片列(树);
}

// ---- declaration markers --------------------------------------------------------------------------------------------
template <class 构>
std::string_view 片文(翊文值 p) {
  return 构有(p, 构::号, 1) && 是串(构::文字(p)) ? std::string_view(串字节址(构::文字(p)), 串长(构::文字(p)))
                                                 : std::string_view();
}
bool 单片含立值(翊文值 p) { return 构有(p, 文字片构::号, 1) && 含立(视(文字片构::文字(p), 串匹配)); }
bool 单片为元类型值(翊文值 p) { return 构有(p, 原子片构::号, 1) && 视(原子片构::文字(p), 串匹配) == "「元类型」"; }
bool 单片为句号值(翊文值 p) { return 种类(p) == 种_构造器 && 构造号(p) == 句号片构::号; }

翊文值 单片含立体(翊文值 片) { return 常爻(单片含立值(片)); }
翊文值 单片为元类型体(翊文值 片) { return 常爻(单片为元类型值(片)); }
翊文值 单片为句号体(翊文值 片) { return 常爻(单片为句号值(片)); }

template <bool (*测)(翊文值)>
翊文值 任片体(翊文值 片们) {
  翊文值 l = 片们;
  for (; 是缀(l); l = 尾(l))
    if (测(头(l))) return 常爻(true);
  查列(l, 片们匹配);
  return 常爻(false);
}

// 取首声明片 片们: (the pieces up to the first full stop, copied; the rest).
翊文值 取首声明片体(原生帧<无参>& 上) {
  uint64_t n = 0;
  翊文值 l = 上.参数();
  for (; 是缀(l); l = 尾(l)) {
    ++n;
    if (单片为句号值(头(l))) break;
  }
  if (!是缀(l)) 查列(l, 片们匹配);
  上.留出(2 * n + 2);
  l = 上.参数();
  for (uint64_t i = 0; i < n; ++i) l = 尾(l);
  翊文值 前 = 抄前(上.参数(), n, 罄());
  return 首声明记::造({前, l});
}

// 标注构造器缩进 前声明含立 片们: the top-level cells anew with the markers,
// the pieces themselves shared.
enum class 标注参 { 前声明含立, 片们, 参数数 };
翊文值 标注体(原生帧<标注参>& 上) {
  std::vector<翊文值> 顶;  // valid until room is made
  翊文值 l = 上.参(标注参::片们);
  for (; 是缀(l); l = 尾(l)) 顶.push_back(头(l));
  查列(l, 片们匹配);
  auto 种 = [&](uint64_t i) { return 种类(顶[i]) == 种_构造器 ? 构造号(顶[i]) : (uint64_t)0; };
  auto 文 = [&](uint64_t i) {
    uint64_t k = 种(i);
    return k == 文字片构::号   ? 片文<文字片构>(顶[i])
           : k == 原子片构::号 ? 片文<原子片构>(顶[i])
                               : std::string_view();
  };
  std::vector<uint64_t> 标们;
  标注位(
      顶.size(), 爻真(上.参(标注参::前声明含立)), 种, 文, [](uint64_t i) { return i + 1; }, [&](uint64_t i) { 标们.push_back(i); });
  uint64_t n = 顶.size();
  上.留出(2 * (n + 标们.size()));
  翊文值 根 = 罄();
  翊文值* 接 = &根;
  auto 挂 = [&](翊文值 v) {
    翊文值 c = 造缀(v, 罄());
    *接 = c;
    接 = &缀构::余(c);
  };
  uint64_t k = 0, i = 0;
  for (l = 上.参(标注参::片们); 是缀(l); l = 尾(l), ++i) {
    if (k < 标们.size() && 标们[k] == i) {
      挂(构造器缩进片构::造());
      ++k;
    }
    挂(头(l));
  }
  return 根;
}

}  // namespace

namespace 原生 {
跳转 输入侧末(翊文值* 帧) { return 渲后末<输入侧参, 输入侧做>(帧); }
}  // namespace 原生

void 填结合() {
  登记并填(结合源码布局与词法, 原生帧定义<结合参, 无局, 结合体>());
  登记并填(取词法头尾, 原生定义<取词法头尾体>());
  登记并填(词法转排版片列, 渲定义<无参, 转片列做>());
  登记并填(词法转排版片列内部, 渲定义<转片列内部参, 转片列内部做>());
  登记并填(词法转单片, 渲定义<无参, 词法单片做>());
  登记并填(普通词法转单片, 渲定义<无参, 普通单片做>());
  登记并填(移除片列末尾原换行, 原生帧定义<无参, 无局, 移除末原换行体>());
}

void 填合并() {
  登记并填(合并相邻文字片, 原生帧定义<无参, 无局, 经树体<合并文字>>());
  登记并填(合并相邻文字片内部, 原生帧定义<合并内部参, 无局, 合并内部体>());
}

void 填拆分() {
  登记并填(排版片列相接, 原生帧定义<相接参, 无局, 相接体>());
  登记并填(文字片接若有, 原生定义<文字片接若有体>());
  登记并填(乃而锚开闭字符, 原生定义<乃而锚开闭字符体>());
  登记并填(拆模式文字字符, 原生帧定义<拆字符参, 无局, 拆字符体>());
  登记并填(拆模式文字片列, 原生帧定义<无参, 无局, 经树体<拆模式>>());
}

void 填声明标注() {
  登记并填(单片含立, 原生定义<单片含立体>());
  登记并填(单片为元类型, 原生定义<单片为元类型体>());
  登记并填(单片为句号, 原生定义<单片为句号体>());
  登记并填(声明片含立, 原生定义<任片体<单片含立值>>());
  登记并填(声明片含元类型, 原生定义<任片体<单片为元类型值>>());
  登记并填(取首声明片, 原生帧定义<无参, 无局, 取首声明片体>());
  登记并填(标注构造器缩进, 原生帧定义<标注参, 无局, 标注体>());
}

}  // namespace 源码排版::总集
