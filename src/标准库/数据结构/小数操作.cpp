#include "标准库/数据结构/小数操作.h"

#include "数值.h"
#include "编译码工具.h"

namespace 标准库::数据结构::小数操作 {

翊文值 加;
翊文值 乘;
翊文值 除以;
翊文值 减;
翊文值 小数表示;
翊文值 表示;
翊文值 理解小数;

namespace {
// Each is one runtime service: IEEE arithmetic with nothing reported, texts
// in the C locale.
翊文值 加体(翊文值 a, 翊文值 b) { return 翊文_小数加(a, b); }
翊文值 乘体(翊文值 a, 翊文值 b) { return 翊文_小数乘(a, b); }
翊文值 除以体(翊文值 a, 翊文值 b) { return 翊文_小数除(a, b); }
翊文值 减体(翊文值 a, 翊文值 b) { return 翊文_小数减(a, b); }
翊文值 表示体(翊文值 x) { return 翊文_小数转字符串(x); }
翊文值 理解体(翊文值 文) { return 翊文_字符串转小数(文); }

void 填() {
  登记并填(加, 原生定义<加体>());
  登记并填(乘, 原生定义<乘体>());
  登记并填(除以, 原生定义<除以体>());
  登记并填(减, 原生定义<减体>());
  登记并填(小数表示, 原生定义<表示体>());
  登记并填(表示, 原生定义<表示体, 1>());
  登记并填(理解小数, 原生定义<理解体>());
}
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 标准库::数据结构::小数操作
