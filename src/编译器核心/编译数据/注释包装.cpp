#include "编译器核心/编译数据/注释包装.h"

namespace 编译器核心::编译数据::注释包装 {

int64_t 长(翊文值 l) {
  翊文值 坏;
  int64_t n = 列长(l, &坏);
  if (n < 0) 原生匹配失败(坏, 列匹配);
  return n;
}

翊文值 表层前置(翊文值 式) { return 是包装(式, 带注释节点构::号) ? 包装前置(式) : 罄(); }
翊文值 表层后置(翊文值 式) { return 是包装(式, 带注释节点构::号) ? 包装后置(式) : 罄(); }

namespace {
// The expression whose comments move, then the one they move onto.
enum class 转移参 { 源, 目标, 参数数 };

翊文值 转移表层注释体(注帧<转移参>& 上) {
  using enum 注局;
  上[式] = 上.参(转移参::目标);
  上[前] = 表层前置(上.参(转移参::源));
  上[后] = 表层后置(上.参(转移参::源));
  return 加注释(上, 带注释节点构::号);
}
}  // namespace

翊文值 转移表层注释定义() { return 原生帧定义<转移参, 注局, 转移表层注释体>(); }

}  // namespace 编译器核心::编译数据::注释包装
