// 源码格式化/入口: the command qk格式化. Its initialiser, the last of the
// start-up chain, is the program's whole work: read the arguments, format
// every file named, and only then write them all back in place.
#pragma once
#include "值.h"

namespace 源码格式化::入口 {
extern 翊文值 退出格式化;
extern 翊文值 行宽文字有效;
extern 翊文值 待写文件;
extern 翊文值 生成待写文件;
extern 翊文值 写回格式化文件;
extern 翊文值 按行宽格式化;
// Registers and fills the slots above, without running the command.
void 填();
跳转 初始化(翊文值* 帧);
}  // namespace 源码格式化::入口
