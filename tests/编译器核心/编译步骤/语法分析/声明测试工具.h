// Short makers and renderings for the tests of declarations and structure
// names: trees compared through their one-line rendering.
#pragma once
#include <string>
#include <vector>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"
#include "编译器核心/树测试工具.h"

namespace 声测 {
inline std::string 示(翊文值 v) {
  std::string s;
  编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示::写表达式(s, v);
  return s;
}
inline std::string 示列(翊文值 l) {
  std::string s;
  编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示::写表达式列(s, l);
  return s;
}
inline 翊文值 节(翊文值 名称, std::vector<翊文值> 子) { return 式节点构::造(名称, 树测::式列(子)); }
inline 翊文值 占位() { return 节(近似类型占位节点构::造(), {}); }
inline 翊文值 整型() { return 节(内建节点构::造(内建类型整数构::造()), {}); }
// The fields of an entry of a definition list.
inline 翊文值 项名(翊文值 e) { return 定义项记录::取(e, 定义项域::名); }
inline 翊文值 项公开(翊文值 e) { return 定义项记录::取(e, 定义项域::公开性); }
inline 翊文值 项式(翊文值 e) { return 定义项记录::取(e, 定义项域::式); }
}  // namespace 声测
