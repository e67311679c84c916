// 标准库/操作系统/文件系统: whole files read and written, deletion, folder
// listing, path tests, the working directory and the search for a program.
// Each definition is one runtime file service; its failures end the process
// (they are not exceptions), except where the service reports them in its
// result.
#pragma once
#include "编译码工具.h"
#include "运行时支持库/服务/文件.h"

namespace 标准库::操作系统::文件系统 {
extern 翊文值 读文件;
extern 翊文值 删文件;
extern 翊文值 写文件;
extern 翊文值 读文件字节串;
extern 翊文值 写文件字节串;
extern 翊文值 读;
extern 翊文值 读文件夹;
extern 翊文值 其文件夹乎;
extern 翊文值 路径是文件夹;
extern 翊文值 路径是普通文件;
extern 翊文值 路径存在;
extern 翊文值 获得文件修改时间;
extern 翊文值 获取当前路径;
extern 翊文值 切换当前路径;
extern 翊文值 路径可执行;
extern 翊文值 查找可执行程序;
跳转 初始化(翊文值* 帧);

}  // namespace 标准库::操作系统::文件系统
