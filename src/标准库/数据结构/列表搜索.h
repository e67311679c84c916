// 标准库/数据结构/列表搜索: association lists of (key, value) pairs or
// (key, value, value) triples, searched from the head: the first entry whose
// key matches wins.
#pragma once
#include "值.h"

namespace 标准库::数据结构::列表搜索 {
extern 翊文值 通用列表查找;
extern 翊文值 列表查找;
extern 翊文值 列表读取;
extern 翊文值 列表删除;
extern 翊文值 列表查找二;
extern 翊文值 列表读取二;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::数据结构::列表搜索
