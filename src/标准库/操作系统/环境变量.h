// 标准库/操作系统/环境变量: reading the process's environment variables.
#pragma once
#include "编译码工具.h"
#include "运行时支持库/服务/数值.h"

namespace 标准库::操作系统::环境变量 {
extern 翊文值 获取环境变量;
跳转 初始化(翊文值* 帧);

}  // namespace 标准库::操作系统::环境变量
