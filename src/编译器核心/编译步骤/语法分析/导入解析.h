// 编译器核心/编译步骤/语法分析/导入解析: the file an import statement names,
// resolved through the enabled package context.
#pragma once
#include "值.h"

namespace 编译器核心::编译步骤::语法分析::导入解析 {
extern 翊文值 解析导入文件名;
跳转 初始化(翊文值* 帧);
}  // namespace 编译器核心::编译步骤::语法分析::导入解析
