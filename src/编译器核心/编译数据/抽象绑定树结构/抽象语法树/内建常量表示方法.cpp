/*
 * Turns a built-in constant's number into its fixed text through a switch expanded from 内建常量表,
 * shared by the registered function and direct C++ callers.
 */
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量表示方法.h"

#include "编译器核心/编译数据/构造表.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::内建常量表示方法 {

翊文值 内建常量表示;

std::string_view 内建常量文(uint64_t k) {
  switch (k) {
#define 内建常量表示_文(号, 名, 文) \
  case 号: return 文;
    内建常量表(内建常量表示_文)
#undef 内建常量表示_文
    default: return {};
  }
}

namespace {
// The texts are constant data: static strings.
翊文值 表示体(翊文值 量) {
  // Any value that is not a constructor counts as 0, outside 1 to 16, so it ends in the match
  // failure.
  uint64_t k = 种类(量) == 种_构造器 ? 构造号(量) : 0;
  std::string_view 文 = 内建常量文(k);
  if (文.empty()) 原生匹配失败(量, 匹配失败文本("（内建常量表示 量）"));
  return 静态串(文.data(), 文.size());
}

void 填() { 登记并填(内建常量表示, 原生定义<表示体>()); }
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::内建常量表示方法
