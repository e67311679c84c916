// 构建基础/包上下文: the package context of a build. Its text (a header line
// and one tab-separated line per package), written and read back with every
// check; enabling a context stores its normalised text through the runtime's
// store and keeps it in two cells; imports resolve through it.
#pragma once
#include "值.h"

namespace 构建基础::包上下文 {
extern 翊文值 包上下文索引;
extern 翊文值 包上下文缓存号;
extern 翊文值 编码包上下文;
extern 翊文值 解码上下文依赖;
extern 翊文值 解码包上下文;
extern 翊文值 启用包上下文;
extern 翊文值 已启用包上下文;
extern 翊文值 解析上下文导入;
extern 翊文值 确认包上下文输入;
跳转 初始化(翊文值* 帧);

// What 已启用包上下文 answers, for other modules' native code.
bool 已启用();
// Raised wherever a context is needed and none is enabled.
inline constexpr char 缺少包上下文[] = "缺少包上下文，请使用 qk翊构 构建 包名";
}  // namespace 构建基础::包上下文
