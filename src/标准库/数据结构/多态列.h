// 标准库/数据结构/多态列: the list type 列 (罄, 缀) and its operations.
#pragma once
#include "编译码工具.h"

namespace 标准库::数据结构::多态列 {
extern 翊文值 列;
extern 翊文值 罄;
extern 翊文值 缀;
extern 翊文值 态射;
extern 翊文值 打表态射;
extern 翊文值 从右折叠;
extern 翊文值 从左折叠;
extern 翊文值 滤;
extern 翊文值 滤debug;
extern 翊文值 附加;
extern 翊文值 从左态射折叠;
extern 翊文值 结尾多;
extern 翊文值 反转;
extern 翊文值 串联;
extern 翊文值 长度;
extern 翊文值 取;
extern 翊文值 放;
extern 翊文值 结尾放;
extern 翊文值 以起否;
extern 翊文值 以终否;
extern 翊文值 存在吗;
extern 翊文值 全部符合;
extern 翊文值 打表;
extern 翊文值 第N个;
跳转 初始化(翊文值* 帧);

// 从左态射折叠's pairs: what its function gives for each element (the new
// element, the new state), and what the fold gives (the new list, the last
// state).
enum class 出态域 { 出, 态, 域数 };
using 出态 = 元组记录<出态域>;
}  // namespace 标准库::数据结构::多态列
