// 标准库/网络/传输控制协议: TCP that never blocks. Each operation makes one
// call of a runtime socket service and gives its (status, value) pair as an
// 操作结果; the interest values and event bits of a readiness wait.
#pragma once
#include "编译码工具.h"
#include "运行时支持库/服务/套接字.h"

namespace 标准库::网络::传输控制协议 {
extern 翊文值 传输连接;
extern 翊文值 操作结果;
extern 翊文值 操作成功;
extern 翊文值 暂需等待;
extern 翊文值 连接已关闭;
extern 翊文值 操作失败;
extern 翊文值 关注可读;
extern 翊文值 关注可写;
extern 翊文值 关注可读写;
extern 翊文值 事件可读;
extern 翊文值 事件可写;
extern 翊文值 事件错误;
extern 翊文值 事件挂断;
extern 翊文值 事件包含;
extern 翊文值 事件可读吗;
extern 翊文值 事件可写吗;
extern 翊文值 事件错误吗;
extern 翊文值 事件挂断吗;
extern 翊文值 转换操作结果;
extern 翊文值 监听;
extern 翊文值 开始连接;
extern 翊文值 完成连接;
extern 翊文值 接受;
extern 翊文值 读取;
extern 翊文值 读取字节串;
extern 翊文值 从字节序数写入;
extern 翊文值 写入;
extern 翊文值 从字节序数写入字节串;
extern 翊文值 写入字节串;
extern 翊文值 等待;
extern 翊文值 等待可读;
extern 翊文值 等待可写;
extern 翊文值 获取本地端口;
extern 翊文值 设置无延迟;
extern 翊文值 关闭写入;
extern 翊文值 关闭;
extern 翊文值 错误消息;
跳转 初始化(翊文值* 帧);

// 操作结果: the other network modules build and match it by these.
struct 操作成功构 : 构造器<1, 1> {
  构造字段(值)
};
struct 暂需等待构 : 构造器<2, 1> {
  构造字段(等待)
};
using 连接已关闭构 = 构造器<3, 0>;
struct 操作失败构 : 构造器<4, 1> {
  构造字段(错误)
};


inline constexpr int64_t 可读 = 1;  // interest: readable
inline constexpr int64_t 可写 = 2;  // interest: writable

// The operations' own bodies, for other modules' native code: the very work
// the definitions do.
翊文值 转换操作结果值(翊文值 对);
翊文值 开始连接值(翊文值 主机, 翊文值 端口);
翊文值 完成连接值(翊文值 连接);
翊文值 接受值(翊文值 连接);
翊文值 读取值(翊文值 连接, 翊文值 最多);
翊文值 读取字节串值(翊文值 连接, 翊文值 最多);
翊文值 从字节序数写入值(翊文值 连接, 翊文值 内容, 翊文值 位置);
翊文值 从字节序数写入字节串值(翊文值 连接, 翊文值 内容, 翊文值 位置);
翊文值 等待值(翊文值 连接, 翊文值 关注, 翊文值 超时毫秒);
翊文值 关闭值(翊文值 连接);
}  // namespace 标准库::网络::传输控制协议
