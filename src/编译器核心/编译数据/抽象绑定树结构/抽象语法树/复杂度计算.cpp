#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/复杂度计算.h"

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::复杂度计算 {

翊文值 计算表达式复杂度;

namespace 基 = 抽象语法树基础操作;

uint64_t 复杂度(翊文值 式, uint64_t 上限) {
  uint64_t 数 = 0;
  if (上限 == 0) return 0;
  基::先序(式, 0, 式匹配("计算表达式复杂度 式"), [&](翊文值 v, int64_t) {
    if (式节点构::是(v) && ++数 == 上限) return 基::遍::停;
    return 基::遍::下;
  });
  return 数;
}

namespace {
// One per 式节点, wrappers and tokens included; binders and variables add
// nothing.
翊文值 计算表达式复杂度体(翊文值 式) { return 整数((int64_t)复杂度(式, UINT64_MAX)); }

void 填() { 登记并填(计算表达式复杂度, 原生定义<计算表达式复杂度体>()); }
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::复杂度计算
