#include "标准库/操作系统/进程.h"

#include "数值.h"
#include "编译码工具.h"

namespace 标准库::操作系统::进程 {

翊文值 退出;

namespace {
// Never returns: the C library's exit, so buffered output is flushed and the
// exit handlers (the terminal restore among them) run.
翊文值 退出体(翊文值 状态码) { 翊文_退出进程(状态码); }

void 填() { 登记并填(退出, 原生定义<退出体>()); }
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 标准库::操作系统::进程
