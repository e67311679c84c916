// 标准库/语言核心: gathers the folder 标准库/语言核心 under one name. Entries named
// after a member module or type carry the suffix _ (the C++ name is the
// module's namespace); they hold nothing at run time, or the type's value.
#pragma once
#include "值.h"

namespace 标准库::语言核心 {
extern 翊文值 内建类型_;
extern 翊文值 续延_;
extern 翊文值 动态分类_;
extern 翊文值 异常_;
extern 翊文值 引用_;
extern 翊文值 不安全_;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::语言核心
