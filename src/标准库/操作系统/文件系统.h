// 标准库/操作系统/文件系统: whole files read and written, deletion, folder
// listing, path tests, the working directory and the search for a program.
// Each definition is one runtime file service; its failures end the process
// (they are not exceptions), except where the service reports them in its
// result.
#pragma once
#include "编译码工具.h"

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

// What 切换当前路径 gives: the error number (0 when it changed) and its
// message ("" then).
enum class 切换结果域 { 错误号, 消息, 域数 };
using 切换结果 = 元组记录<切换结果域>;
// What 查找可执行程序 gives: whether one was found, and its path ("" if not).
enum class 查找结果域 { 找到, 路径, 域数 };
using 查找结果 = 元组记录<查找结果域>;
}  // namespace 标准库::操作系统::文件系统
