// 标准库/输入输出/笔: console output and input, terminal tests and raw mode,
// the labelled debug dump.
#pragma once
#include "编译码工具.h"
#include "运行时支持库/服务/控制台.h"

namespace 标准库::输入输出::笔 {
extern 翊文值 打印;
extern 翊文值 打印行;
extern 翊文值 标准错误打印行;
extern 翊文值 尝试读取标准输入行;
extern 翊文值 标准输入是终端;
extern 翊文值 标准输出是终端;
extern 翊文值 进入终端原始输入模式;
extern 翊文值 退出终端原始输入模式;
extern 翊文值 读取终端按键;
extern 翊文值 写;
extern 翊文值 调试打印;
跳转 初始化(翊文值* 帧);

}  // namespace 标准库::输入输出::笔
