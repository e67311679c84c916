// 标准库/数学运算/大小: the three-way ordering and its three values.
#pragma once
#include "编译码工具.h"

namespace 标准库::数学运算::大小 {
// The constructors, in the type's order; other modules build and match them
// by these.
using 大于关系构 = 构造器<1, 0>;
using 小于关系构 = 构造器<2, 0>;
using 等于关系构 = 构造器<3, 0>;

extern 翊文值 大小;  // the type's own value, the same as 大于关系
extern 翊文值 大于关系;
extern 翊文值 小于关系;
extern 翊文值 等于关系;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::数学运算::大小
