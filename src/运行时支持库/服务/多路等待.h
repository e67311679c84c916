// The one blocking point of the cooperative scheduler: waits on many
// descriptors at once and reports each one's readiness.
#pragma once
#include "编译码工具.h"

// One wait the poll is asked about: the descriptor and its interest.
enum class 关注项域 { 文件描述符, 关注事件, 域数 };
using 关注项记录 = 元组记录<关注项域>;

// What a poll gives: its status, then the events (one per wait, in order).
enum class 多路等待域 { 状态, 事件们, 域数 };
using 多路等待记录 = 元组记录<多路等待域>;

// 等待项: a runtime array of (descriptor, interest 1/2/3) pairs; 毫秒: the
// time-out, −1 for none. Returns (status, runtime array of readiness bits in
// list order); on a failure the array is empty.
翊文值 翊文_异步_输入输出多路等待(翊文值 等待项, 翊文值 毫秒);
