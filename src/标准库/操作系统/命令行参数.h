// 标准库/操作系统/命令行参数: the program name and the arguments after it.
#pragma once
#include "值.h"

namespace 标准库::操作系统::命令行参数 {
extern 翊文值 获取程序名;
extern 翊文值 获取参数;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::操作系统::命令行参数
