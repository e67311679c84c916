// 标准库/操作系统/系统名称: which operating system the program was built for.
#pragma once
#include "值.h"

namespace 标准库::操作系统::系统名称 {
extern 翊文值 当前系统是微软Windows;
extern 翊文值 当前系统是苹果MacOS;
extern 翊文值 当前系统是Linux;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::操作系统::系统名称
