// 标准库/操作系统/环境变量: reading the process's environment variables.
#pragma once
#include "值.h"

namespace 标准库::操作系统::环境变量 {
extern 翊文值 获取环境变量;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::操作系统::环境变量
