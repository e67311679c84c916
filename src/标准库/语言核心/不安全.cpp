/*
 * Wraps the runtime's cast as a one-argument native definition, registered when 初始化 runs.
 */
#include "标准库/语言核心/不安全.h"

#include "编译码工具.h"

namespace 标准库::语言核心::不安全 {

翊文值 不安全转换;

namespace {
翊文值 不安全转换体(翊文值 值) { return 翊文_不安全转换(值); }

void 填() { 登记并填(不安全转换, 原生定义<不安全转换体>()); }
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 标准库::语言核心::不安全
