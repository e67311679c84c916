// Files and folders: whole files read and written as strings, deletion,
// folder listing, path tests, real path, modification time, the working
// directory and the search for an executable. A file is opened and closed
// within one call. Failures end the process (报错并中止), except where a
// service reports them in its result (cwd change, existence and execute
// tests, executable search).
#pragma once
#include "编译码工具.h"

// What 切换当前路径 gives: the error number (0 when it changed) and its
// message ("" then).
enum class 切换结果域 { 错误号, 消息, 域数 };
using 切换结果 = 元组记录<切换结果域>;

// What 查找可执行程序 gives: whether one was found, and its path ("" if not).
enum class 查找结果域 { 找到, 路径, 域数 };
using 查找结果 = 元组记录<查找结果域>;

// The 长 bytes written, or read, whole (a signal's interruption goes on);
// false when a call fails or the other end has gone (or, reading, ended).
bool 写尽(int fd, const char* 字节, uint64_t 长);
bool 读尽(int fd, char* 字节, uint64_t 长);

翊文值 翊文_同步读取文件(翊文值 路径);
翊文值 翊文_同步读取文件字节串(翊文值 路径);
// Ends the process as 翊文_同步读取文件 does when the path names a FIFO or a
// socket, which a read would wait on (a FIFO without a writer blocks at
// opening); any other path is left to the read.
void 翊文_拒绝管道文件(翊文值 路径);
翊文值 翊文_同步写入文件(翊文值 路径, 翊文值 内容);
翊文值 翊文_同步写入文件字节串(翊文值 路径, 翊文值 内容);
翊文值 翊文_同步删除文件(翊文值 路径);
// Runtime array of the entry names, "." and ".." included, in system order.
翊文值 翊文_同步列出文件夹(翊文值 路径);
翊文值 翊文_路径是文件夹(翊文值 路径);
翊文值 翊文_路径是普通文件(翊文值 路径);
翊文值 翊文_路径存在(翊文值 路径);
翊文值 翊文_路径为符号链接(翊文值 路径);
翊文值 翊文_路径可执行(翊文值 路径);
翊文值 翊文_取得真实路径(翊文值 路径);
翊文值 翊文_获取文件修改时间(翊文值 路径);
翊文值 翊文_获取当前工作目录();
// (0, "") or (error number, system message).
翊文值 翊文_切换当前工作目录(翊文值 路径);
// (阳, path) or (阴, "").
翊文值 翊文_查找可执行程序(翊文值 名);

// Creates every missing folder along the path; 0 on success, -1 with errno
// set on failure (ENOTDIR when a part exists and is not a folder).
int 递归创建文件夹(const char* 路径);
