// 标准库/数据结构: gathers the folder 标准库/数据结构 under one name. Entries named
// after a member module or type carry the suffix _ (the C++ name is the
// module's namespace); they hold nothing at run time, or the type's value.
#pragma once
#include "值.h"

namespace 标准库::数据结构 {
extern 翊文值 多态列_;
extern 翊文值 多态列工具_;
extern 翊文值 爻术_;
extern 翊文值 字符串术_;
extern 翊文值 字符流术_;
extern 翊文值 整数操作_;
extern 翊文值 特殊字符_;
extern 翊文值 二对子取零;
extern 翊文值 二对子取一;
extern 翊文值 解构二对子;
extern 翊文值 二对子操作;
extern 翊文值 二对子操作零;
extern 翊文值 二对子操作一;
extern 翊文值 二对子相等;
extern 翊文值 二对子表示;
extern 翊文值 三对子取零;
extern 翊文值 三对子取一;
extern 翊文值 三对子取二;
extern 翊文值 对子术_;
extern 翊文值 字典术_;
extern 翊文值 可选值_;
extern 翊文值 小数操作_;
extern 翊文值 列表搜索_;
extern 翊文值 函数操作_;
extern 翊文值 字节串_;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::数据结构
