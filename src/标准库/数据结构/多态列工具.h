// 标准库/数据结构/多态列工具: list utilities over 多态列: short lists, ends,
// update by index and duplicates under a caller's equality.
#pragma once
#include "值.h"

namespace 标准库::数据结构::多态列工具 {
extern 翊文值 一元素列;
extern 翊文值 二元素列;
extern 翊文值 三元素列;
extern 翊文值 头一个;
extern 翊文值 最后一个;
extern 翊文值 更新第N个;
extern 翊文值 移除重复;
extern 翊文值 找到重复;
extern 翊文值 出现重复;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::数据结构::多态列工具
