// 标准库/数据结构/列表搜索: association lists of (key, value) pairs or
// (key, value, value) triples, searched from the head: the first entry whose
// key matches wins.
#pragma once
#include "编译码工具.h"

namespace 标准库::数据结构::列表搜索 {
extern 翊文值 通用列表查找;
extern 翊文值 列表查找;
extern 翊文值 列表读取;
extern 翊文值 列表删除;
extern 翊文值 列表查找二;
extern 翊文值 列表读取二;
跳转 初始化(翊文值* 帧);

// The entries: the key first in both kinds. A search takes any tuple of at
// least the entry's size, so a wider one is read through these names too.
enum class 键值域 { 键, 值, 域数 };
using 键值项 = 元组记录<键值域>;
enum class 键双值域 { 键, 值一, 值二, 域数 };
using 键双值项 = 元组记录<键双值域>;
}  // namespace 标准库::数据结构::列表搜索
