// 标准库/输入输出: gathers the folder 标准库/输入输出 under one name. Entries named
// after a member module or type carry the suffix _ (the C++ name is the
// module's namespace); they hold nothing at run time, or the type's value.
#pragma once
#include "值.h"

namespace 标准库::输入输出 {
extern 翊文值 笔_;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::输入输出
