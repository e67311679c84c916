#include "拓展库/顺序标识符/顺序标识符.h"

#include <algorithm>

#include "数值.h"
#include "字符串.h"
#include "编译码工具.h"

namespace 拓展库::顺序标识符::顺序标识符 {

翊文值 内部存储;
翊文值 下个序数;
翊文值 下个字符序数;

namespace {
抽取记录* 当前记录 = nullptr;

// Every user shares this one counter, so each call draws exactly one number.
翊文值 取号() {
  翊文值 n = 翊文_读取引用(内部存储);
  翊文_写入引用(整数(整数加值(整数值(n), 1)), 内部存储);
  return n;
}
}  // namespace

void 置抽取记录(抽取记录* 记) { 当前记录 = 记; }
int64_t 下个号() { return 整数值(翊文_读取引用(内部存储)); }
void 置下个号(int64_t n) { 翊文_写入引用(整数(n), 内部存储); }

翊文值 抽取序数() {
  if (当前记录) 当前记录->裸 = true;
  return 取号();
}
翊文值 抽取标号() { return 取号(); }

// The prefix and the number's digits, joined as a two-piece list is.
翊文值 新序名(翊文值 前缀) {
  if (当前记录 && !是串(前缀)) {
    当前记录->裸 = true;  // what such a name would be is not known here
  } else if (当前记录) {
    std::string p(串址(前缀), 串长(前缀));
    auto& 们 = 当前记录->前缀们;
    if (std::find(们.begin(), 们.end(), p) == 们.end()) 们.push_back(std::move(p));
  }
  翊文值 数字 = 翊文_整数转字符串(取号());
  翊文值 片 = 造元组({前缀, 数字});
  return 翊文_通字符拼接(运行时数组(片, 2));
}

namespace {
翊文值 下个序数体(翊文值) { return 抽取序数(); }
翊文值 下个字符序数体(翊文值 字符) { return 新序名(字符); }

void 填() {
  登记并填(内部存储, 翊文_新建引用(整数(1)));
  登记并填(下个序数, 原生定义<下个序数体>());
  登记并填(下个字符序数, 原生定义<下个字符序数体>());
}

}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 拓展库::顺序标识符::顺序标识符
