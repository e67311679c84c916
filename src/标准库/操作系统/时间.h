// 标准库/操作系统/时间: the monotonic clock, elapsed seconds as text, and the
// local date and time.
#pragma once
#include "值.h"

namespace 标准库::操作系统::时间 {
extern 翊文值 获取当前纳秒时间;
extern 翊文值 用时秒数表示;
extern 翊文值 当前日期时间格式表示;
extern 翊文值 当前日期时间表示;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::操作系统::时间
