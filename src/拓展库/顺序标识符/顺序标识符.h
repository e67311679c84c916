// 拓展库/顺序标识符/顺序标识符: numbers unique within a run, drawn from one
// counter, bare or after a prefix.
#pragma once
#include "值.h"

namespace 拓展库::顺序标识符::顺序标识符 {
extern 翊文值 内部存储;  // the counter cell: the next number to hand out
extern 翊文值 下个序数;
extern 翊文值 下个字符序数;
跳转 初始化(翊文值* 帧);

// The two draws for other modules' native code: the next number, and the
// prefix followed by the next number's digits. One number per call.
翊文值 抽取序数();
翊文值 新序名(翊文值 前缀);
}  // namespace 拓展库::顺序标识符::顺序标识符
