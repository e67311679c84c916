// 编译器核心/编译数据/操作符/内建操作符/文言符集: the 41 operators of the
// built-in notation in their fixed order, and the precedence relation over
// their template names.
#pragma once
#include <string_view>

#include "值.h"

namespace 编译器核心::编译数据::操作符::内建操作符::文言符集 {
extern 翊文值 文言符集;
// 文言优先级关系 左 右 → 或可有<优先级关系>: 左规约 when the stack-top
// operator 左 takes the operand, 右规约 when the incoming operator 右 does,
// 可无 when the pair has no relation.
extern 翊文值 文言优先级关系;
跳转 初始化(翊文值* 帧);

// The same decision for native code: 1 左规约, 2 右规约 (the constructor
// numbers of 优先级关系), 0 undefined.
int 优先级(std::string_view 左, std::string_view 右);
}  // namespace 编译器核心::编译数据::操作符::内建操作符::文言符集
