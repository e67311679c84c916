// 标准库/控制/异步: the cooperative task scheduler. Entries (functions of
// 元) run first in, first out on the caller's stack; a task that needs a
// descriptor to be ready registers a wait, and one poll over every
// registered wait queues the tasks whose descriptors reported anything.
#pragma once
#include "编译码工具.h"
#include "运行时支持库/服务/多路等待.h"

namespace 标准库::控制::异步 {
extern 翊文值 异步任务状态;
extern 翊文值 任务待运行;
extern 翊文值 任务运行中;
extern 翊文值 任务成功;
extern 翊文值 任务失败;
extern 翊文值 异步任务;
extern 翊文值 构造异步任务;
extern 翊文值 异步步骤;
extern 翊文值 异步步骤完成;
extern 翊文值 异步步骤等待输入输出;
extern 翊文值 待调度任务;
extern 翊文值 输入输出等待项;
extern 翊文值 构造输入输出等待项;
extern 翊文值 调度队列;
extern 翊文值 输入输出等待项们;
extern 翊文值 加入调度队列;
extern 翊文值 注册输入输出等待;
extern 翊文值 输入输出关注项们;
extern 翊文值 输入输出多路等待;
extern 翊文值 处理输入输出事件;
extern 翊文值 推进输入输出;
extern 翊文值 执行下一个任务;
extern 翊文值 派生;
extern 翊文值 派生可等待;
extern 翊文值 立即完成;
extern 翊文值 完成了吗;
extern 翊文值 等待;
extern 翊文值 让出;
extern 翊文值 限时让出;
extern 翊文值 运行;
跳转 初始化(翊文值* 帧);

using 任务待运行构 = 构造器<1, 0>;
using 任务运行中构 = 构造器<2, 0>;
struct 任务成功构 : 构造器<3, 1> {
  构造字段(结果)
};
struct 任务失败构 : 构造器<4, 1> {
  构造字段(异常)
};
struct 构造异步任务构 : 构造器<1, 1> {
  构造字段(状态)
};
struct 异步步骤完成构 : 构造器<1, 1> {
  构造字段(结果)
};
struct 异步步骤等待输入输出构 : 构造器<2, 2> {
  构造字段(描述符, 关注)
};
struct 构造输入输出等待项构 : 构造器<1, 3> {
  构造字段(描述符, 关注, 任务)
};

// The run queue in 调度队列: the front in run order and the back newest
// first.
enum class 队域 { 队首, 反向队尾, 域数 };
using 队记录 = 元组记录<队域>;

// 派生可等待 操作, for other modules' native code: queues the task and gives
// its handle.
翊文值 派生可等待值(翊文值 操作);
}  // namespace 标准库::控制::异步
