/*
 * Turns short text descriptions into the runtime's linked lists and back, so a layout test can
 * write both its input and its expected output as strings. Descriptions are split at whitespace
 * and parsed recursively into pieces, and the describing functions walk a list and print the same
 * notation. The rest applies engine functions to values and keeps those values in registered root
 * slots, because an application may collect. A state is built once in such a slot and then
 * replaced there by each append.
 */
#include "源码排版/排版测试工具.h"

#include <algorithm>
#include <deque>
#include <sstream>

#include "字符串.h"
#include "编译器核心/编译数据/构造表.h"

namespace 排测 {
namespace {
const std::string 空记 = "␠";
// Undoes 替空. Words are split at whitespace, so a blank inside a text has to travel as the mark:
// 文:a␠b yields the text "a b". The mark is several bytes long, hence the step by its size.
std::string 还原(const std::string& t) {
  std::string r;
  for (size_t i = 0; i < t.size();) {
    if (t.compare(i, 空记.size(), 空记) == 0) {
      r += ' ';
      i += 空记.size();
    } else {
      r += t[i++];
    }
  }
  return r;
}
std::string 替空(const std::string& t) {
  std::string r;
  for (char c : t) r += c == ' ' ? 空记 : std::string(1, c);
  return r;
}
std::vector<std::string> 分词(const std::string& s) {
  std::vector<std::string> r;
  std::istringstream in(s);
  for (std::string w; in >> w;) r.push_back(w);
  return r;
}
// Matches only at the start of w. 余 is written, with blanks restored, only when the prefix
// matches.
bool 前缀(const std::string& w, const std::string& p, std::string* 余) {
  if (w.rfind(p, 0) != 0) return false;
  *余 = 还原(w.substr(p.size()));
  return true;
}
// The index is shared by reference with the nested calls. A nested call stops on its ")" without
// consuming it, and the caller's ++i then steps past it.
翊文值 建(const std::vector<std::string>& 词, size_t& i) {
  std::vector<翊文值> 们;
  for (; i < 词.size() && 词[i] != ")"; ++i) {
    const std::string& w = 词[i];
    std::string t;
    if (w == "(") {
      ++i;
      翊文值 内 = 建(词, i);
      们.push_back(括号片构::造(内));
    } else if (w == "。") {
      们.push_back(句号片构::造());
    } else if (w == "；") {
      们.push_back(分号片构::造());
    } else if (w == "标") {
      们.push_back(构造器缩进片构::造());
    } else if (前缀(w, "文:", &t)) {
      们.push_back(文字片构::造(测试::串(t)));
    } else if (前缀(w, "原:", &t)) {
      们.push_back(原子片构::造(测试::串(t)));
    } else if (前缀(w, "注前:", &t)) {
      们.push_back(注释片构::造(测试::串(t), 前置注释构::造()));
    } else if (前缀(w, "注后:", &t)) {
      们.push_back(注释片构::造(测试::串(t), 后置注释构::造()));
    } else if (前缀(w, "换:", &t)) {
      // For 换:2,4 the rest is "2,4" and c is 1, giving 2 line breaks and indentation 4.
      size_t c = t.find(',');
      们.push_back(原换行片构::造(整数(std::stoll(t.substr(0, c))), 整数(std::stoll(t.substr(c + 1)))));
    } else {
      // This marks the test failed but does not stop it; the unknown word adds no piece.
      ADD_FAILURE() << "bad piece " << w;
    }
  }
  翊文值 l = 罄();
  // Cells are prepended, so going backwards keeps the written order.
  for (auto it = 们.rbegin(); it != 们.rend(); ++it) l = 造缀(*it, l);
  return l;
}
}  // namespace

翊文值 片列(const std::string& 描述) {
  std::vector<std::string> 词 = 分词(描述);
  size_t i = 0;
  return 建(词, i);
}

std::string 描述(翊文值 l) {
  std::string r;
  for (翊文值 p : 测试::列元素(l)) {
    if (!r.empty()) r += " ";
    if (文字片构::是(p)) {
      r += "文:" + 替空(测试::文(文字片构::文字(p)));
    } else if (原子片构::是(p)) {
      r += "原:" + 替空(测试::文(原子片构::文字(p)));
    } else if (括号片构::是(p)) {
      std::string 内 = 描述(括号片构::内片(p));
      // An empty bracket gets a single blank, matching how it is written in a description.
      r += 内.empty() ? "( )" : "( " + 内 + " )";
    } else if (句号片构::是(p)) {
      r += "。";
    } else if (分号片构::是(p)) {
      r += "；";
    } else if (注释片构::是(p)) {
      r += std::string(前置注释构::是(注释片构::方向(p)) ? "注前:" : "注后:") + 替空(测试::文(注释片构::文字(p)));
    } else if (原换行片构::是(p)) {
      r += "换:" + std::to_string(整数值(原换行片构::换行数(p))) + "," + std::to_string(整数值(原换行片构::缩进(p)));
    } else if (构造器缩进片构::是(p)) {
      r += "标";
    } else {
      r += "?";
    }
  }
  return r;
}

std::string 描述项(翊文值 l) {
  std::string r;
  for (翊文值 x : 测试::列元素(l)) {
    if (!r.empty()) r += " ";
    if (源码原子位构::是(x)) {
      r += "原:" + 替空(测试::文(源码原子位构::原文(x)));
    } else if (源码换行位构::是(x)) {
      r += "换:" + std::to_string(整数值(源码换行位构::换行数(x))) + "," + std::to_string(整数值(源码换行位构::缩进(x)));
    } else if (源码词法位构::是(x)) {
      r += "词";
    } else {
      r += "?";
    }
  }
  return r;
}

std::string 描述词(翊文值 l) {
  std::string r;
  for (翊文值 x : 测试::列元素(l)) {
    if (!r.empty()) r += " ";
    if (布局原子词法构::是(x)) {
      r += "原:" + 替空(测试::文(布局原子词法构::原文(x)));
    } else if (布局换行词法构::是(x)) {
      r += "换:" + std::to_string(整数值(布局换行词法构::换行数(x))) + "," +
           std::to_string(整数值(布局换行词法构::缩进(x)));
    } else if (布局普通词法构::是(x)) {
      翊文值 t = 布局普通词法构::普通词法(x);
      // Only single-character tokens show their text; other ordinary tokens print as 词:?.
      r += 是词(t, 具体字符节点构::号) ? "词:" + 替空(测试::文(具体字符节点构::字符(式节点名称(t)))) : "词:?";
    } else {
      r += "?";
    }
  }
  return r;
}

翊文值 串列(const std::vector<std::string>& v) {
  翊文值 l = 罄();
  for (auto it = v.rbegin(); it != v.rend(); ++it) l = 造缀(测试::串(*it), l);
  return l;
}
std::vector<std::string> 串们(翊文值 l) {
  std::vector<std::string> r;
  for (翊文值 s : 测试::列元素(l)) r.push_back(测试::文(s));
  return r;
}
翊文值 整列(const std::vector<int64_t>& v) {
  翊文值 l = 罄();
  for (auto it = v.rbegin(); it != v.rend(); ++it) l = 造缀(整数(*it), l);
  return l;
}
std::vector<int64_t> 整们(翊文值 l) {
  std::vector<int64_t> r;
  for (翊文值 v : 测试::列元素(l)) r.push_back(整数值(v));
  return r;
}
翊文值 字们(const std::string& s) {
  翊文值 数组 = 翊文_获取通字符(测试::串(s));
  翊文值 组 = 数组记录::取(数组, 数组域::元组);
  翊文值 l = 罄();
  // Counts down from the length so the first character ends up at the head; an empty text gives
  // the empty list.
  for (int64_t i = 整数值(数组记录::取(数组, 数组域::长)); i > 0; --i) l = 造缀(元组项(组, (uint64_t)i - 1), l);
  return l;
}

翊文值& 根() {
  // The slots live as long as the test binary; each test's machine starts
  // with no roots, so a slot is registered again for each new machine.
  static std::deque<翊文值> 槽们;
  // Growing a deque at its end leaves references to earlier slots valid, which the registered
  // roots and the returned references rely on.
  槽们.emplace_back(空值);
  登记(槽们.back());
  return 槽们.back();
}

翊文值 求(翊文值 f, const std::vector<翊文值>& 参) {
  // Each application may collect: the arguments still to come wait in roots.
  std::vector<翊文值*> 槽;
  for (翊文值 a : 参) {
    槽.push_back(&根());
    *槽.back() = a;
  }
  // The function sits in a root too, since it holds each partial application between rounds.
  翊文值& 函 = 根();
  函 = f;
  size_t i = 0;
  do {
    // At most four arguments go per round, so six are applied as four and then two. With no
    // arguments k is 0 and f comes back unapplied.
    size_t k = std::min<size_t>(4, 参.size() - i);
    翊文值** a = 槽.data() + i;
    if (k == 1) 函 = 测试::求值(函, {*a[0]});
    if (k == 2) 函 = 测试::求值(函, {*a[0], *a[1]});
    if (k == 3) 函 = 测试::求值(函, {*a[0], *a[1], *a[2]});
    if (k == 4) 函 = 测试::求值(函, {*a[0], *a[1], *a[2], *a[3]});
    i += k;
  } while (i < 参.size());
  return 函;
}


void 追加(翊文值& 态, const std::string& 文) { 态 = 测试::求值(排::排版状态追加, {态, 测试::串(文)}); }

翊文值& 追加后(const std::vector<std::string>& 文们) {
  翊文值& 态 = 根();
  // No pieces, column 0, no line breaks, empty indentation and 而 anchor stacks, and -1 for no 虑
  // anchor.
  态 = 求(排::构造排版状态, {罄(), 整数(0), 整数(0), 罄(), 罄(), 整数(-1)});
  for (const std::string& t : 文们) 追加(态, t);
  return 态;
}

std::string 结果(翊文值 态) { return 测试::文(测试::求值(排::排版状态结果, {态})); }
// This and the readers below take the field straight from the constructor, without running the
// engine's own accessors.
int64_t 列(翊文值 态) { return 整数值(构造排版状态构::当前列(态)); }
int64_t 换行(翊文值 态) { return 整数值(构造排版状态构::连续换行数(态)); }
int64_t 末虑(翊文值 态) { return 整数值(构造排版状态构::末虑锚(态)); }
std::vector<int64_t> 锚(翊文值 态) { return 整们(构造排版状态构::而锚栈(态)); }
}  // namespace 排测
