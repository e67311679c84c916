// Child processes run synchronously: the program is found along PATH by
// posix_spawnp, gets the program string as argument 0 and the array's
// strings after it (no shell), and runs with the parent's environment.
#pragma once
#include <sys/types.h>

#include <cstdint>

#include "编译码工具.h"

// What 获取输出 gives: whether the command exited with 0, then its standard
// output and its standard error.
enum class 输出域 { 成功, 标准输出, 错误输出, 域数 };
using 输出记录 = 元组记录<输出域>;

// (爻 exited with 0, standard output, standard error); input from the null
// device. A spawn or I/O failure ends the process.
翊文值 翊文_同步运行子进程并获取输出(翊文值 程序, 翊文值 参数);
// All three streams on the null device; 阳 when it exited with 0.
翊文值 翊文_同步运行子进程(翊文值 程序, 翊文值 参数);
// Input from the null device, outputs inherited; the status code, or the
// error number of a failure.
翊文值 翊文_同步运行子进程并传递输出(翊文值 程序, 翊文值 参数);
// All streams inherited; the status code, 127 when it cannot be spawned.
翊文值 翊文_同步运行子进程并继承标准流(翊文值 程序, 翊文值 参数);

// Waits for the child 号 to end (state into 状, which may be null), going on
// after a signal; 0, or the error number.
int 等待子进程(pid_t 号, int* 状);

// The longest stream the capture keeps: the runtime's string limit. Only
// tests lower it.
extern uint64_t 翊文_子进程输出上限;
