// 标准库/网络/异步传输控制协议: the non-blocking TCP operations as tasks of
// the cooperative scheduler. While an operation answers 暂需等待 its task
// waits for the connection's readiness and tries again from the start.
#pragma once
#include "值.h"

namespace 标准库::网络::异步传输控制协议 {
extern 翊文值 异步连接状态;
extern 翊文值 尚未开始连接;
extern 翊文值 正在建立连接;
extern 翊文值 操作结果转异步步骤;
extern 翊文值 异步开始连接;
extern 翊文值 异步接受;
extern 翊文值 异步读取;
extern 翊文值 异步读取字节串;
extern 翊文值 异步从字节序数写入;
extern 翊文值 异步写入;
extern 翊文值 异步从字节序数写入字节串;
extern 翊文值 异步写入字节串;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::网络::异步传输控制协议
