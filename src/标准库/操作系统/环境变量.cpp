#include "标准库/操作系统/环境变量.h"

#include "数值.h"
#include "编译码工具.h"

namespace 标准库::操作系统::环境变量 {

翊文值 获取环境变量;

namespace {
// (阳, value) when set, the value possibly ""; (阴, "") when not.
翊文值 获取体(翊文值 名称) { return 翊文_获取环境变量(名称); }

void 填() { 登记并填(获取环境变量, 原生定义<获取体>()); }
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 标准库::操作系统::环境变量
