// 标准库/操作系统/子进程: running other programs (found along PATH, never
// through a shell) and waiting for them; the failure text of a command and
// the two runners that raise it when a command fails.
#pragma once
#include "编译码工具.h"
#include "运行时支持库/服务/进程.h"

namespace 标准库::操作系统::子进程 {
extern 翊文值 获取输出;
extern 翊文值 运行;
extern 翊文值 运行并传递输出;
extern 翊文值 运行并继承标准流;
extern 翊文值 命令输出错误文字;
extern 翊文值 成功运行并打印结果;
extern 翊文值 成功运行;
跳转 初始化(翊文值* 帧);

}  // namespace 标准库::操作系统::子进程
