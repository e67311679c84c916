// 拓展库/癸象工具/癸象数据结构: the JSON value 癸象 and its compact text.
#pragma once
#include <string>

#include "编译码工具.h"

namespace 拓展库::癸象工具::癸象数据结构 {
// The constructors of 癸象, for every module that builds or matches one.
using 癸象空构 = 构造器<1, 0>;
struct 癸象爻构 : 构造器<2, 1> {
  构造字段(值)
};
struct 癸象整数构 : 构造器<3, 1> {
  构造字段(值)
};
struct 癸象小数构 : 构造器<4, 1> {
  构造字段(值)
};
struct 癸象字符串构 : 构造器<5, 1> {
  构造字段(值)
};
struct 癸象数组构 : 构造器<6, 1> {
  构造字段(元素)  // a 列 of 癸象
};
struct 癸象对象构 : 构造器<7, 1> {
  构造字段(成员)  // a 列 of members
};
// A member of an object: (字符串 键, 癸象 值).
enum class 成员域 { 键, 值, 域数 };
using 癸象成员记 = 元组记录<成员域>;

extern 翊文值 癸象;
extern 翊文值 癸象空;
extern 翊文值 癸象爻;
extern 翊文值 癸象整数;
extern 翊文值 癸象小数;
extern 翊文值 癸象字符串;
extern 翊文值 癸象数组;
extern 翊文值 癸象对象;
extern 翊文值 癸象字符串转义;
extern 翊文值 癸象表示;

// The native forms of the last two, appending to a text. They allocate
// nothing on the heap, so values stay where they are while they run; a value
// that is not a 癸象 is dumped and thrown as a 翊文事故.
void 转义写入(std::string& 出, const char* 字节, uint64_t 长);
void 表示写入(std::string& 出, 翊文值 v);

跳转 初始化(翊文值* 帧);
}  // namespace 拓展库::癸象工具::癸象数据结构
