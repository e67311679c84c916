#include "编译器核心/编译数据/编译配置/全局配置.h"

#include "标准库/数据结构/爻术.h"
#include "编译码工具.h"

namespace 编译器核心::编译数据::编译配置::全局配置 {

#define 全局配置_定义(名, 缺省) 翊文值 名;
全局配置前表(全局配置_定义)
翊文值 正在生成可移植自举包;
全局配置后表(全局配置_定义)
#undef 全局配置_定义

namespace {
using 标准库::数据结构::爻术::常爻;

// The defaults, as the settings table writes them.
翊文值 阳() { return 常爻(true); }
翊文值 阴() { return 常爻(false); }
翊文值 无() { return 可无构::造(); }
翊文值 空列() { return 罄(); }
翊文值 串(const char* s) { return 静态串(s); }
翊文值 数(int64_t n) { return 整数(n); }

// 阳 exactly when a path is set.
翊文值 正在生成体(翊文值) {
  翊文值 v = 翊文_读取引用(可移植自举包输出路径);
  if (可有构::是(v)) return 常爻(true);
  if (可无构::是(v)) return 常爻(false);
  原生匹配失败(v, 匹配失败文本("（读引用 可移植自举包输出路径）：可有 路径 ⇒ 阳；可无 ⇒ 阴"));
}

void 填() {
#define 全局配置_填(名, 缺省) 登记并填(名, 翊文_新建引用(缺省));
  全局配置前表(全局配置_填)
  登记并填(正在生成可移植自举包, 原生定义<正在生成体>());
  全局配置后表(全局配置_填)
#undef 全局配置_填
}
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 编译器核心::编译数据::编译配置::全局配置
