// 标准库/数据结构/多态列工具: list utilities over 多态列: short lists, ends,
// update by index, duplicates, two lists in step, list equality, integer
// ranges, optional results, subsets, counting, splitting, exclusion, index
// search, replacement, partition, separators and indexed folds.
#pragma once
#include "编译码工具.h"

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
extern 翊文值 拉链合并;
extern 翊文值 态射二;
extern 翊文值 全部符合二;
extern 翊文值 列相等;
extern 翊文值 整数范围;
extern 翊文值 态射序号;
extern 翊文值 滤出可有;
extern 翊文值 滤态射;
extern 翊文值 滤态射二;
extern 翊文值 滤态射序号;
extern 翊文值 是子集;
extern 翊文值 互为子集;
extern 翊文值 数出现次数;
extern 翊文值 元素分隔;
extern 翊文值 列减;
extern 翊文值 查找元素序数;
extern 翊文值 查找元素序数条件;
extern 翊文值 找到元素序数;
extern 翊文值 列查找替换;
extern 翊文值 条件分类;
extern 翊文值 列引用前衔;
extern 翊文值 以分隔符合并列;
extern 翊文值 从右折叠带序数;
extern 翊文值 从左折叠带序数;
跳转 初始化(翊文值* 帧);

// 条件分类's result: the elements that pass, then those that do not.
enum class 分类域 { 真, 假, 域数 };
using 分类 = 元组记录<分类域>;
}  // namespace 标准库::数据结构::多态列工具
