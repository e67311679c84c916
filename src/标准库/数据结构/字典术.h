// 标准库/数据结构/字典术: 串典, an immutable dictionary from strings to
// values: an association list, newest entry first, in a one-constructor type.
#pragma once
#include "编译码工具.h"

namespace 标准库::数据结构::字典术 {
// 构造串典: the list of (key, value) pairs.
struct 串典构 : 构造器<1, 1> {
  构造字段(条目)
};

extern 翊文值 串典;
extern 翊文值 构造串典;
extern 翊文值 空串典;
extern 翊文值 串典态射;
extern 翊文值 串典插入;
extern 翊文值 串典查找;
extern 翊文值 串典所有键;
extern 翊文值 串典读取;
extern 翊文值 串典删除;
extern 翊文值 存在键;
extern 翊文值 串典删除如果存在;
extern 翊文值 串典操作;
extern 翊文值 串典引用操作;
extern 翊文值 串典更新;
extern 翊文值 串典引用更新;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::数据结构::字典术
