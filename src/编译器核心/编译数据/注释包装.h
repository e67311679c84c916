// 编译器核心/编译数据/注释包装: the comments an expression carries in its
// surface wrapper (kind 50 on expressions, kind 51 on top-level
// declarations), adding lists of comment texts to a wrapper, and moving one
// expression's surface comments onto another. Plain C++ over the constructor
// table: the parse steps' comment module builds its definitions on it, and
// the operators' elaborations call the move through the closure here.
#pragma once
#include "编译器核心/编译数据/构造表.h"
#include "编译码工具.h"

namespace 编译器核心::编译数据::注释包装 {
inline constexpr char 列匹配[] = 匹配失败文本("（长度 列）：罄 ⇒ …；缀 头 尾 ⇒ …");

// The length of a list; a node that is neither 罄 nor 缀 fails the match.
int64_t 长(翊文值 l);
// The leading or the trailing texts of a kind-50 wrapper at the surface of
// 式, else 罄.
翊文值 表层前置(翊文值 式);
翊文值 表层后置(翊文值 式);

// The frame of every comment operation that builds in proportion to its
// input, here and in the parse steps' comment module.
enum class 注局 {
  式, 前, 后, 源, 累, 末, 新前,        // adding comment lists
  余, 反已有, 承载, 待, 尾段, 无归属,  // the attachment passes
  甲, 乙, 局数
};
template <class 参名>
using 注帧 = 原生帧<参名, 注局>;

// A copy of the list in 源 followed by the list in 末, all three locals.
template <class 帧>
翊文值 抄接(帧& 上, 翊文值& 源, 翊文值& 累, const 翊文值& 末) {
  累 = 罄();
  while (是缀(源)) {
    累 = 造缀(头(源), 累);
    源 = 尾(源);
    上.循环点();
  }
  return 就地反转(累, 末);
}

// 上[式] with the lists 上[前] and 上[后] added in a wrapper of kind 种:
// merged into a wrapper of that kind at the surface, else a new one around
// it. New leading texts go after the old ones for kind 50 and before them
// for kind 51; new trailing texts always after.
template <class 帧>
翊文值 加注释(帧& 上, uint64_t 种) {
  using enum 注局;
  constexpr uint64_t 带注释 = 带注释节点构::号;
  if (长(上[前]) == 0 && 长(上[后]) == 0) return 上[式];
  if (!是包装(上[式], 种)) {
    翊文值 名 = 种 == 带注释 ? 带注释节点构::造(上[前], 上[后]) : 顶层注释节点构::造(上[前], 上[后]);
    return 式节点构::造(名, 造缀(上[式], 罄()));
  }
  翊文值 旧前 = 包装前置(上[式]);
  上[源] = 种 == 带注释 ? 旧前 : 上[前];
  上[末] = 种 == 带注释 ? 上[前] : 旧前;
  上[新前] = 抄接(上, 上[源], 上[累], 上[末]);
  上[源] = 包装后置(上[式]);
  上[末] = 上[后];
  翊文值 新后 = 抄接(上, 上[源], 上[累], 上[末]);
  翊文值 名 = 种 == 带注释 ? 带注释节点构::造(上[新前], 新后) : 顶层注释节点构::造(上[新前], 新后);
  return 式节点构::造(名, 造缀(包装子(上[式]), 罄()));
}

// The two-argument definition applied to 甲 and 乙: 乙 with the surface
// comments of 甲 added in a kind-50 wrapper. One closure in static memory,
// the same value wherever it is taken.
翊文值 转移表层注释定义();
}  // namespace 编译器核心::编译数据::注释包装
