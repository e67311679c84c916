// 标准库/网络/超文本传输协议: HTTP/1.1 message text (the request the client
// writes, the response it reads until the server closes) and a blocking
// client for "http://" addresses over the non-blocking TCP operations.
#pragma once
#include "编译码工具.h"

namespace 标准库::网络::超文本传输协议 {
extern 翊文值 标头;
extern 翊文值 网址信息;
extern 翊文值 响应;
extern 翊文值 中止为;
extern 翊文值 含换行吗;
extern 翊文值 按字符串分隔;
extern 翊文值 去除开头空白;
extern 翊文值 解析标头行;
extern 翊文值 解析标头行们;
extern 翊文值 解析状态行;
extern 翊文值 解析响应;
extern 翊文值 编制标头;
extern 翊文值 编制标头们;
extern 翊文值 主机标头值;
extern 翊文值 编制请求;
extern 翊文值 确认有事件;
extern 翊文值 等待连接完成;
extern 翊文值 建立连接;
extern 翊文值 写完整;
extern 翊文值 读取完整;
extern 翊文值 发送请求;
extern 翊文值 解析明文网址;
extern 翊文值 请求网址;
extern 翊文值 获取;
extern 翊文值 提交;
跳转 初始化(翊文值* 帧);

// A header: its name and its value.
enum class 标头域 { 名称, 值, 域数 };
using 标头记录 = 元组记录<标头域>;
// A parsed status line: the code and the reason phrase.
enum class 状态行域 { 状态码, 原因, 域数 };
using 状态行记录 = 元组记录<状态行域>;
// A parsed response: the code, the reason phrase, the headers in order and
// the body.
enum class 响应域 { 状态码, 原因, 标头们, 正文, 域数 };
using 响应记录 = 元组记录<响应域>;
// A parsed "http://" address: host, port and target.
enum class 网址域 { 主机, 端口, 目标, 域数 };
using 网址记录 = 元组记录<网址域>;
}  // namespace 标准库::网络::超文本传输协议
