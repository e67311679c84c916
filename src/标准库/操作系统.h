// 标准库/操作系统: gathers the folder 标准库/操作系统 under one name. Entries named
// after a member module or type carry the suffix _ (the C++ name is the
// module's namespace); they hold nothing at run time, or the type's value.
#pragma once
#include "值.h"

namespace 标准库::操作系统 {
extern 翊文值 子进程_;
extern 翊文值 命令行参数_;
extern 翊文值 文件系统_;
extern 翊文值 进程_;
extern 翊文值 时间_;
extern 翊文值 路径_;
extern 翊文值 系统名称_;
extern 翊文值 环境变量_;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::操作系统
