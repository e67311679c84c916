#include "标准库/数学运算/具体列.h"

#include "数值.h"
#include "编译码工具.h"

namespace 标准库::数学运算::具体列 {

翊文值 求和;
翊文值 小数列求和;

namespace {
// Left folds of the integer and decimal additions: a loop that allocates
// nothing, so it needs no safe point.
#define 折叠匹配 匹配失败文本("（从左折叠 组合 缺省 甲列）：罄 ⇒ …；缀 头 尾 ⇒ …")

翊文值 求和体(翊文值 列) {
  int64_t 和 = 0;
  翊文值 l = 列;
  for (; 是缀(l); l = 尾(l)) 和 = 整数加值(整数值(头(l)), 和);
  if (!是罄(l)) 原生匹配失败(l, 折叠匹配);
  return 整数(和);
}

// The element is the first operand and the sum so far the second, as
// 小数操作.加 e 和 has it; the start is positive zero, so [−0.0] sums to 0.0.
翊文值 小数列求和体(翊文值 列) {
  double 和 = 0.0;
  翊文值 l = 列;
  for (; 是缀(l); l = 尾(l)) 和 = 小数值(头(l)) + 和;
  if (!是罄(l)) 原生匹配失败(l, 折叠匹配);
  return 小数(和);
}

void 填() {
  登记并填(求和, 原生定义<求和体>());
  登记并填(小数列求和, 原生定义<小数列求和体>());
}
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 标准库::数学运算::具体列
