// Non-blocking TCP services. Sockets are descriptors passed as integers
// (−1: none). Every service but the error text returns a new pair
// (status, value): 0 done, 1 not ready yet, 2 end of stream, −errno failure,
// −20000 + g resolver failure. Nothing here ends the process on a network
// failure, and no send can raise SIGPIPE.
#pragma once
#include <poll.h>

#include <cstdint>

#include "编译码工具.h"

// What the runtime's operations give: a status (0 done, 1 must wait, 2
// closed, else the error) and the value.
enum class 状态对域 { 状态, 值, 域数 };
using 状态对 = 元组记录<状态对域>;

翊文值 翊文_传输控制协议_监听(翊文值 主机, 翊文值 端口, 翊文值 积压数);
翊文值 翊文_传输控制协议_开始连接(翊文值 主机, 翊文值 端口);
翊文值 翊文_传输控制协议_完成连接(翊文值 套接字);
翊文值 翊文_传输控制协议_接受(翊文值 套接字);
翊文值 翊文_传输控制协议_读取(翊文值 套接字, 翊文值 最多);
翊文值 翊文_传输控制协议_读取字节串(翊文值 套接字, 翊文值 最多);
翊文值 翊文_传输控制协议_从字节序数写入(翊文值 套接字, 翊文值 内容, 翊文值 起);
翊文值 翊文_传输控制协议_从字节序数写入字节串(翊文值 套接字, 翊文值 内容, 翊文值 起);
翊文值 翊文_传输控制协议_等待(翊文值 套接字, 翊文值 关注, 翊文值 毫秒);
翊文值 翊文_传输控制协议_获取本地端口(翊文值 套接字);
翊文值 翊文_传输控制协议_设置无延迟(翊文值 套接字, 翊文值 开);
翊文值 翊文_传输控制协议_关闭写入(翊文值 套接字);
翊文值 翊文_传输控制协议_关闭(翊文值 套接字);
// The text of a status (a string, not a pair).
翊文值 翊文_传输控制协议_错误消息(翊文值 状态);

// Makes a descriptor non-blocking and close-on-exec: 0, or −1 with errno set.
int 设置套接字非阻塞且执行时关闭(int 描述符);
// poll, retried after a signal with the time left to a deadline on the
// monotonic clock, so that signals never stretch the wait; −1 waits without
// limit. poll's result, with errno set when it is negative.
int 限时轮询(pollfd* 表, nfds_t 个数, int 毫秒);
// Poll's returned events as readiness bits: 1 readable, 2 writable, 4 error,
// 8 hang-up (POLLNVAL is not mapped here).
int64_t 轮询就绪位(short 事件);
