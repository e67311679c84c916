// 构建基础/包定位: the packages of a build on disk. Names and identities,
// discovery over the project and the external collection, the ordered index,
// and the location of modules and imports inside packages.
//
// Values: 包标识 (所有者, 包名); 包记录 (所有者, 包名, 包文件路径, 直接依赖:
// 列<包标识>); 包索引 列<包记录>. An empty 所有者 is the current project.
#pragma once
#include "字符串.h"
#include "编译码工具.h"

namespace 构建基础::包定位 {
extern 翊文值 包标识;
extern 翊文值 包记录;
extern 翊文值 包索引;
extern 翊文值 真实路径;
extern 翊文值 路径为链接;
extern 翊文值 存放上下文;
extern 翊文值 包内含名;
extern 翊文值 按字符分段;
extern 翊文值 确认名称段;
extern 翊文值 确认短包名;
extern 翊文值 确认系统库名;
extern 翊文值 包文件短名;
extern 翊文值 包身份;
extern 翊文值 包标识相等;
extern 翊文值 含包标识;
extern 翊文值 包标识表示;
extern 翊文值 包全名;
extern 翊文值 包目录;
extern 翊文值 查包;
extern 翊文值 选择包身份;
extern 翊文值 确认可见包名;
extern 翊文值 路径位于目录;
extern 翊文值 目录包文件;
extern 翊文值 忽略发现目录;
extern 翊文值 发现目录包;
extern 翊文值 包名在前;
extern 翊文值 插入包索引;
extern 翊文值 发现包;
extern 翊文值 所属包;
extern 翊文值 定位包内文件;
extern 翊文值 定位包导入;
extern 翊文值 收集包源码;
跳转 初始化(翊文值* 帧);

// The native work of three definitions, for other modules' native code (the
// slots run these very functions). Errors throw 翊文事故 with the message.
void 查名称段(翊文值 名);        // 确认名称段 and 确认短包名
void 查可见包名(翊文值 包值);    // 确认可见包名
bool 是包描述文件名(翊文值 路径);  // ends in "。包。翊", per code point

// 包标识 and 包记录 by their fields. A record begins with its identity, so
// the identity's fields read a record too.
enum class 标识域 { 所有者, 包名, 域数 };
using 包标识记 = 元组记录<标识域>;
enum class 记录域 { 所有者, 包名, 包文件路径, 直接依赖, 域数 };
using 包记录记 = 元组记录<记录域>;

// Small native pieces both package modules use.
// The byte at i is the whole piece c: no continuation byte follows it.
inline bool 片是(字节 t, uint64_t i, char c) { return i < t.n && t.p[i] == (unsigned char)c && 片尾(t, i) == i + 1; }
// Field f of an identity or a record (a tuple with a slot for f); anything
// else fails the match 文本.
template <class 域>
inline 翊文值 项(翊文值 t, 域 f, const char* 文本) {
  if (种类(t) != 种_元组 || 计数(t) <= (uint64_t)f) 原生匹配失败(t, 文本);
  return 元组记录<域>::取(t, f);
}
// The next cell of a list walk: false at 罄, a failed match for anything
// that is no list.
inline bool 下格(翊文值 l, const char* 文本) {
  if (是缀(l)) return true;
  if (!是罄(l)) 原生匹配失败(l, 文本);
  return false;
}

}  // namespace 构建基础::包定位
