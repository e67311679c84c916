// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/抽象语法树反序列化工具:
// the readers of the enumerations and the optional name in the tree's JSON
// form, and the strict matching of 癸象 values the other readers share.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/抽象语法树序列化工具.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::抽象语法树反序列化工具 {
extern 翊文值 可能字符串反序列化;
extern 翊文值 内建常量反序列化;
extern 翊文值 参式反序列化;
extern 翊文值 定义透明性反序列化;
extern 翊文值 结构名称操作反序列化;
跳转 初始化(翊文值* 帧);

// A 癸象 of constructor 构 whose field can be read.
template <class 构>
bool 象是(翊文值 j) {
  return 抽象语法树序列化工具::确是<构>(j);
}
// j is a 癸象字符串; *文 gets its bytes.
bool 象串文(翊文值 j, std::string_view* 文);
// j is a 癸象字符串 of exactly the bytes of 文.
bool 象串是(翊文值 j, std::string_view 文);
// j is a 癸象对象 of exactly as many members as 键 has keys, the i-th with
// key 键[i]; 值[i] gets its value. Anything else of another shape fails.
bool 对象匹配(翊文值 j, const std::string_view* 键, size_t 键数, 翊文值* 值);
inline bool 对象匹配(翊文值 j, std::initializer_list<std::string_view> 键, 翊文值* 值) {
  return 对象匹配(j, 键.begin(), 键.size(), 值);
}
// j is a 癸象对象 whose first member is "名称" with a 癸象字符串; *文 gets
// the name.
bool 首名(翊文值 j, std::string_view 键, std::string_view* 文);

// 前缀 followed by the compact text of v. A v that is no 癸象 fails the
// writer's match (thrown).
std::string 带文(std::string_view 前缀, 翊文值 v);
// From a native body with its frame: makes room for the message's string,
// then throws it.
[[noreturn]] void 带文抛出(const 帧基& 上, std::string_view 前缀, 翊文值 v);
// From compiled code: raises the message.
跳转 带文事故(const 帧基& 上, std::string_view 前缀, 翊文值 v);

// The native forms of the five readers; they throw their messages.
翊文值 可能串读(翊文值 j);
翊文值 常量读(翊文值 j);
翊文值 参式读(翊文值 j);
翊文值 透明性读(翊文值 j);
翊文值 作读(翊文值 j);
}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::抽象语法树反序列化工具
