// 标准库/网络: the networking folder's namespace module, one entry per
// network module. The entries carry no value: the modules are reached by
// their own names.
#pragma once
#include "值.h"

namespace 标准库::网络 {
extern 翊文值 传输控制协议_;
extern 翊文值 异步传输控制协议_;
extern 翊文值 超文本传输协议_;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::网络
