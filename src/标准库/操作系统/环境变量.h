// 标准库/操作系统/环境变量: reading the process's environment variables.
#pragma once
#include "编译码工具.h"

namespace 标准库::操作系统::环境变量 {
extern 翊文值 获取环境变量;
跳转 初始化(翊文值* 帧);

// What 获取环境变量 gives: whether the variable is set, and its value ("" when
// it is not).
enum class 环境变量域 { 已设置, 值, 域数 };
using 环境变量记录 = 元组记录<环境变量域>;
}  // namespace 标准库::操作系统::环境变量
