// Tokens and trees for the compiler-data tests: short makers, and a compact
// description to compare results with.
//   one-character token c      c
//   string token s             『s』
//   quoted name n              「n」
//   comment token t            前「：t：」 or 后「：t：」
//   comment wrapper            W(前…|后…)[e], kind 51 T(…|…)[e]
//   other node of kind k       #k[children]
//   binder, bound variable     λ名.e or λ_.e, ^i
#pragma once
#include <string>
#include <vector>

#include "编译器核心/编译数据/构造表.h"
#include "测试工具.h"

namespace 树测 {
inline 翊文值 字(const std::string& c) { return 字符词(测试::串(c)); }
inline 翊文值 串词(const std::string& s) { return 字符串词(测试::串(s)); }
inline 翊文值 名(const std::string& n) { return 自由变量构::造(测试::串(n)); }
inline 翊文值 注(const std::string& t, bool 前置) {
  return 注释词(测试::串(t), 前置 ? 前置注释构::造() : 后置注释构::造());
}
inline 翊文值 串列(const std::vector<std::string>& v) {
  翊文值 l = 罄();
  for (auto it = v.rbegin(); it != v.rend(); ++it) l = 造缀(测试::串(*it), l);
  return l;
}
inline 翊文值 式列(const std::vector<翊文值>& v) {
  翊文值 l = 罄();
  for (auto it = v.rbegin(); it != v.rend(); ++it) l = 造缀(*it, l);
  return l;
}

std::string 描述(翊文值 式);
std::string 描述列(翊文值 列);  // the descriptions joined by one blank
std::string 描述串列(翊文值 列);  // strings joined by ","
}  // namespace 树测
