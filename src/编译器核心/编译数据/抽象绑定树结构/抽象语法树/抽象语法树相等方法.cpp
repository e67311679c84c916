#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树相等方法.h"

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树相等方法 {

翊文值 参式相等;
翊文值 表达式相等;
翊文值 内建常量相等;

namespace {
namespace 基 = 抽象语法树基础操作;

// The constructor number of a value of a field-less-or-counted enumeration
// with 数 constructors, or a failed match.
uint64_t 号(翊文值 v, uint64_t 数, const char* 匹配) {
  uint64_t k = 种类(v) == 种_构造器 ? 构造号(v) : 0;
  if (k < 1 || k > 数) 原生匹配失败(v, 匹配);
  return k;
}

// Only the three plain forms equal themselves: two counted forms never
// compare equal, whatever their counts.
翊文值 参式相等体(翊文值 甲, 翊文值 乙) {
  const char* 匹配 = 匹配失败文本("（参式相等 甲 乙）：隐式；显式；合并式；多参数形 个数；尾多参数形 个数");
  uint64_t a = 号(甲, 5, 匹配), b = 号(乙, 5, 匹配);
  return 常爻(a == b && a <= 合并式构::号);
}

翊文值 表达式相等体(翊文值 甲, 翊文值 乙) {
  if (自由变量构::是(甲) && 自由变量构::是(乙))
    return 常爻(基::串同(自由变量构::名(甲), 自由变量构::名(乙), 串型匹配("字符串相等吗 甲 乙")));
  std::string m = "表达式相等只可判断自由变量相等，却得到了";
  抽象语法树表示::写表达式(m, 甲);
  m += "，";
  抽象语法树表示::写表达式(m, 乙);
  throw 翊文事故{m};
}

翊文值 内建常量相等体(翊文值 甲, 翊文值 乙) {
  const char* 匹配 = 匹配失败文本("（内建常量相等 甲 乙）");
  return 常爻(号(甲, 内建常量数, 匹配) == 号(乙, 内建常量数, 匹配));
}

void 填() {
  登记并填(参式相等, 原生定义<参式相等体>());
  登记并填(表达式相等, 原生定义<表达式相等体>());
  登记并填(内建常量相等, 原生定义<内建常量相等体>());
}
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树相等方法
