/*
 * Wraps three runtime platform queries as functions, so each answer is computed when applied.
 */
#include "标准库/操作系统/系统名称.h"

#include "数值.h"
#include "编译码工具.h"

namespace 标准库::操作系统::系统名称 {

翊文值 当前系统是微软Windows;
翊文值 当前系统是苹果MacOS;
翊文值 当前系统是Linux;

namespace {
// The argument is ignored; 行 passes 元 just to force the query.
翊文值 视窗体(翊文值) { return 翊文_运行于Windows(); }
翊文值 苹果体(翊文值) { return 翊文_运行于MacOS(); }
翊文值 林纳斯体(翊文值) { return 翊文_运行于Linux(); }

void 填() {
  登记并填(当前系统是微软Windows, 原生定义<视窗体>());
  登记并填(当前系统是苹果MacOS, 原生定义<苹果体>());
  登记并填(当前系统是Linux, 原生定义<林纳斯体>());
}
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 标准库::操作系统::系统名称
