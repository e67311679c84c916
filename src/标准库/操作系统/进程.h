// 标准库/操作系统/进程: ending the process with a status.
#pragma once
#include "值.h"

namespace 标准库::操作系统::进程 {
extern 翊文值 退出;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::操作系统::进程
