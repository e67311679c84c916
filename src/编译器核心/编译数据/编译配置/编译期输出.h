// 编译器核心/编译数据/编译配置/编译期输出: the compile log. Each printer
// writes one line "[%Y-%m-%d %H:%M:%S] " + message to standard error when its
// setting lets it; the message is a function of 元, called only then.
#pragma once
#include <string>
#include <string_view>

#include "值.h"

namespace 编译器核心::编译数据::编译配置::编译期输出 {
extern 翊文值 时间格式;
extern 翊文值 详细调试打印行;
extern 翊文值 非常详细调试打印行;
extern 翊文值 编译调试打印行;
extern 翊文值 编译调试条件检查;
extern 翊文值 粗略调试打印行;
extern 翊文值 非常粗略调试打印行;
跳转 初始化(翊文值* 帧);

// For native code whose messages are its own and call nothing: the gates,
// read afresh at every use as the printers read them.
bool 非常详细调试开启();
// 标识 is an element of 编译调试打印标识符.
bool 调试频道开启(std::string_view 标识);
// Some printer of the compiler may write: a detail level is on or a
// channel is listed (nothing prints at the rough levels).
bool 有调试输出();
// Besides, no check runs: no check channel is listed either.
bool 全无调试();
// One line as a printer writes it: the stamp is taken first, then 消息 is
// built, then the line is written.
template <class 消息函数>
void 原生写日志行(消息函数 消息);
翊文值 日志时间戳();
void 写日志行(翊文值 戳, std::string_view 文);

template <class 消息函数>
void 原生写日志行(消息函数 消息) {
  翊文值 戳 = 日志时间戳();
  std::string 文 = 消息();
  写日志行(戳, 文);
}
}  // namespace 编译器核心::编译数据::编译配置::编译期输出
