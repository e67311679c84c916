/*
 * Lets tests state arguments and results as short texts. 核对 takes a case at a time: 应用 has 造 parse
 * each argument with a 读者, calls the function, and 写 turns the result back into text for
 * comparison. Functions named in a case append to the shared 记录, which 核对 empties before the call
 * and compares afterwards, so both the result and the order of calls are checked.
 */
#include "值式.h"

#include <cctype>
#include <cstdlib>

namespace 值式 {

std::vector<std::string> 记录;
void 记(const std::string& 事) { 记录.push_back(事); }
std::string 数(翊文值 v) { return std::to_string(整数值(v)); }

namespace {
翊文值 等体(翊文值 a, 翊文值 b) {
  记("等" + 数(a) + "," + 数(b));
  return 爻(整数值(a) == 整数值(b));
}
}  // namespace
翊文值 等() { return 原生定义<等体>(); }

namespace {

struct 读者 {
  const std::string& 文;
  const 函数表& 表;
  size_t 位 = 0;

  // Moves past s only on a match. A failed try leaves 位 alone, which lets 值 test one opening after
  // another.
  bool 是(const char* s) {
    size_t n = std::char_traits<char>::length(s);
    if (文.compare(位, n, s) != 0) return false;
    位 += n;
    return true;
  }
  [[noreturn]] void 坏() {
    ADD_FAILURE() << "bad value text at " << 位 << ": " << 文;
    std::abort();
  }
  // Items up to the closing text, separated by commas.
  std::vector<翊文值> 项(const char* 闭) {
    std::vector<翊文值> v;
    // An empty sequence is accepted only here; after a comma another value must follow.
    if (是(闭)) return v;
    for (;;) {
      v.push_back(值());
      if (是(闭)) return v;
      if (!是(",")) 坏();
    }
  }
  翊文值 值() {
    if (是("[")) {
      std::vector<翊文值> v = 项("]");
      翊文值 l = 罄();
      for (auto it = v.rbegin(); it != v.rend(); ++it) l = 造缀(*it, l);
      return l;
    }
    if (是("(")) {
      std::vector<翊文值> v = 项(")");
      if (v.size() == 2) return 造元组({v[0], v[1]});
      if (v.size() == 3) return 造元组({v[0], v[1], v[2]});
      坏();
    }
    if (是("可有(")) {
      翊文值 x = 值();
      if (!是(")")) 坏();
      return 可有构::造(x);
    }
    // Fixed words match as prefixes before the table is consulted, so a function name in the table
    // cannot begin with 阳, 阴 or 可无.
    if (是("可无")) return 可无构::造();
    if (是("阳")) return 爻(true);
    if (是("阴")) return 爻(false);
    if (是("『")) {
      // There are no escapes: the string ends at the first 』, whose length in bytes is then
      // skipped.
      size_t 末 = 文.find("』", 位);
      if (末 == std::string::npos) 坏();
      std::string s = 文.substr(位, 末 - 位);
      位 = 末 + std::char_traits<char>::length("』");
      return 造串(s);
    }
    size_t 始 = 位;
    if (位 < 文.size() && (文[位] == '-' || std::isdigit((unsigned char)文[位]))) {
      ++位;
      while (位 < 文.size() && std::isdigit((unsigned char)文[位])) ++位;
      return 整数(std::strtoll(文.c_str() + 始, nullptr, 10));
    }
    while (位 < 文.size() && 文[位] != ',' && 文[位] != ']' && 文[位] != ')') ++位;
    auto f = 表.find(文.substr(始, 位 - 始));
    if (f == 表.end()) 坏();
    return f->second();
  }
};

void 写入(翊文值 v, std::string& 出) {
  // Matching looks at the constructor number alone, which tuples and other
  // types share: here the whole tag word tells.
  if (v.标签 == 缀构::标签 || v.标签 == 罄构::标签) {
    出 += "[";
    for (翊文值 l = v; l.标签 == 缀构::标签; l = 尾(l)) {
      // Only the first cell has the same address as v, so every later element gets a comma before
      // it.
      if (l.载荷 != v.载荷) 出 += ",";
      写入(头(l), 出);
    }
    出 += "]";
    return;
  }
  switch (种类(v)) {
    case 种_整数: 出 += std::to_string(整数值(v)); return;
    case 种_爻:
    case 0: 出 += 爻真(v) ? "阳" : "阴"; return;
    case 种_静态字节串:
    case 种_堆字节串: 出 += "『" + std::string(串址(v), 串长(v)) + "』"; return;
    case 种_元组:
      出 += "(";
      for (uint64_t i = 0; i < 计数(v); ++i) {
        if (i) 出 += ",";
        写入(元组项(v, i), 出);
      }
      出 += ")";
      return;
    default: break;
  }
  if (v.标签 == 可有构::标签) {
    出 += "可有(";
    写入(可有构::值(v), 出);
    出 += ")";
  } else if (v.标签 == 可无构::标签) {
    出 += "可无";
  } else {
    // Values without a text form, such as decimals, become "?" and cannot be told apart in a case.
    出 += "?";
  }
}

}  // namespace

翊文值 造(const std::string& 式, const 函数表& 表) {
  读者 r{式, 表};
  翊文值 v = r.值();
  // Text left over is an error: "1]" parses as 1 but stops at position 1 of 2.
  if (r.位 != 式.size()) r.坏();
  return v;
}

std::string 写(翊文值 v) {
  std::string 出;
  写入(v, 出);
  return 出;
}

应用结果 应用(翊文值 f, const std::vector<std::string>& 参, const 函数表& 表) {
  // Built before the call: making values never collects.
  std::vector<翊文值> a;
  for (const std::string& s : 参) a.push_back(造(s, 表));
  // The argument count of a braced list is fixed in the source, hence one call per length.
  switch (a.size()) {
    case 1: return 测试::应用(f, {a[0]});
    case 2: return 测试::应用(f, {a[0], a[1]});
    case 3: return 测试::应用(f, {a[0], a[1], a[2]});
    case 4: return 测试::应用(f, {a[0], a[1], a[2], a[3]});
    default: ADD_FAILURE() << "1 to 4 arguments"; return {true, 空值};
  }
}

void 核对(const std::vector<例>& 表, const 函数表& 函) {
  for (size_t i = 0; i < 表.size(); ++i) {
    const 例& e = 表[i];
    std::string 迹 = "case " + std::to_string(i) + ":";
    for (const std::string& a : e.参) 迹 += " " + a;
    SCOPED_TRACE(迹);
    记录.clear();
    应用结果 r = 应用(*e.函, e.参, 函);
    std::string 得 = r.抛出 ? std::string("!") : 写(r.值);
    // A raised string gives "!" and its text, any other raised value "!?".
    if (r.抛出) 得 += 是串(r.值) ? 测试::文(r.值) : std::string("?");
    EXPECT_EQ(得, e.果);
    EXPECT_EQ(记录, e.调用);
  }
}

}  // namespace 值式
