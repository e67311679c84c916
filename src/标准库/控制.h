// 标准库/控制: gathers the folder 标准库/控制 under one name. Entries named
// after a member module or type carry the suffix _ (the C++ name is the
// module's namespace); they hold nothing at run time, or the type's value.
#pragma once
#include "值.h"

namespace 标准库::控制 {
extern 翊文值 惰性求值_;
extern 翊文值 异步_;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::控制
