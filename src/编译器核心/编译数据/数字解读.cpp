#include "编译器核心/编译数据/数字解读.h"

#include <string>

#include "字符串.h"
#include "编译器核心/编译数据/构造表.h"

namespace 编译器核心::编译数据::数字解读 {

namespace {
// The twenty digits in the order they are compared.
constexpr std::string_view 阿拉伯 = "1234567890";
constexpr std::string_view 汉字[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "零"};

std::string 数字文(const std::vector<int>& 数字) {
  std::string s;
  for (int d : 数字) s += (char)('0' + d);
  return s;
}

}  // namespace

int 数字值(std::string_view 字) {
  if (字.size() == 1) {
    size_t i = 阿拉伯.find(字[0]);
    if (i != std::string_view::npos) return i == 9 ? 0 : (int)i + 1;
  }
  for (int i = 0; i < 10; ++i)
    if (字 == 汉字[i]) return i == 9 ? 0 : i + 1;
  return -1;
}

int64_t 整数和(const std::vector<int>& 数字) {
  uint64_t 累计 = 0;
  for (int d : 数字) 累计 = 累计 * 10 + (uint64_t)d;
  return (int64_t)累计;
}

double 小数和(const std::vector<int>& 数字) {
  double 累计 = 0.0;
  for (size_t i = 数字.size(); i-- > 0;) {
    double 前 = 累计 * 0.1;
    double 位 = (double)数字[i] * 0.1;
    累计 = 前 + 位;
  }
  return 累计;
}

// Code points that all occur in the digit string, cut at the separators.
// A code point that passes that test but is no digit (a stray byte of a
// Chinese digit in invalid UTF-8) makes the text no numeral: this never
// raises.
翊文值 尝试解析数字(翊文值 串) {
  static constexpr std::string_view 成员 = "0123456789.零一二三四五六七八九点";
  if (!是串(串)) 原生匹配失败(串, 匹配失败文本("（尝试解析字符串为数字 串）：字符串"));
  std::string_view s(串字节址(串), 串长(串));
  if (s.empty()) return 可无构::造();
  std::vector<std::vector<int>> 组(1);
  bool 是数 = true;
  for (size_t i = 0; i < s.size();) {
    size_t j = i + 1;
    while (j < s.size() && 是续字节((unsigned char)s[j])) ++j;
    std::string_view 字 = s.substr(i, j - i);
    i = j;
    if (成员.find(字) == std::string_view::npos) return 可无构::造();
    if (字 == "." || 字 == "点") {
      组.emplace_back();
      continue;
    }
    int v = 数字值(字);
    if (v < 0) 是数 = false;
    组.back().push_back(v);
  }
  if (组.size() > 2 || !是数) return 可无构::造();
  if (组.size() == 1) return 可有构::造(整数解析构::造(整数(整数和(组[0]))));
  double 值 = (double)整数和(组[0]) + 小数和(组[1]);
  std::string 整 = 数字文(组[0]), 小 = 数字文(组[1]);
  翊文值 整文 = 造串(整);
  翊文值 小文 = 造串(小);
  return 可有构::造(小数解析构::造(小数(值), 小数数字记录::造({整文, 小文})));
}

翊文值 尝试解析数字定义() { return 原生定义<尝试解析数字>(); }

}  // namespace 编译器核心::编译数据::数字解读
