// Standard streams and the controlling terminal: writing, reading lines and
// keys, the terminal tests and raw mode.
#pragma once
#include <termios.h>

#include "编译码工具.h"

// What 尝试读取标准输入行 and 读取终端按键 give: whether anything was read,
// and the line (without its ending) or the key.
enum class 读入域 { 读到, 内容, 域数 };
using 读入记录 = 元组记录<读入域>;

翊文值 翊文_打印字符串(翊文值 s);
翊文值 翊文_打印行(翊文值 s);
翊文值 翊文_标准错误打印行(翊文值 s);
// (爻 got a line, the line without its ending).
翊文值 翊文_尝试读取标准输入行();
翊文值 翊文_标准输入是终端();
翊文值 翊文_标准输出是终端();
// 爻: raw mode is on afterwards.
翊文值 翊文_进入终端原始输入模式();
翊文值 翊文_退出终端原始输入模式();
// (爻 got a key, the key's 1 to 16 bytes).
翊文值 翊文_读取终端按键();

// Puts the saved terminal settings back when raw mode is on: the exit hook,
// and the abort path, which runs no exit hooks (safe in a signal handler).
void 恢复终端输入模式();

extern bool 已进入原始输入模式;
extern struct termios 原终端设置;
