// 标准库/数学运算/数组转换: lists and pairs to and from runtime arrays (the
// pair of an n-tuple and n), the form the runtime's services with a variable
// number of values take and give.
#pragma once
#include "编译码工具.h"

namespace 标准库::数学运算::数组转换 {
extern 翊文值 多态列转数组;
extern 翊文值 数组转多态列;
extern 翊文值 对子转数组;
extern 翊文值 数组转对子;
跳转 初始化(翊文值* 帧);

// Makes room for one allocation of 槽数 slots: when the rest of the heap is
// shorter, collects, and again while the collector is due to grow the heap
// and the room is still short. What is live must be in 上's frame; heap
// pointers in C++ locals are stale afterwards.
void 留出(const 帧基& 上, uint64_t 槽数);
}  // namespace 标准库::数学运算::数组转换
