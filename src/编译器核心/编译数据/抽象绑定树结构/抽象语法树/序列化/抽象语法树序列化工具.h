// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/抽象语法树序列化工具:
// the JSON form of node kinds and of the enumerations they carry, and the
// table of that form that the reader shares.
#pragma once
#include <initializer_list>
#include <utility>

#include "拓展库/癸象工具/癸象数据结构.h"
#include "编译器核心/编译数据/构造表.h"

// The failed match of a list that the form maps over (children, strings).
#define 序列化态射匹配 匹配失败文本("（态射 列 射）：罄 ⇒ …；缀 头 尾 ⇒ …")

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::抽象语法树序列化工具 {
extern 翊文值 癸象对象一;
extern 翊文值 癸象对象二;
extern 翊文值 癸象对象三;
extern 翊文值 癸象对象四;
extern 翊文值 可能字符串序列化;
extern 翊文值 内建常量序列化;
extern 翊文值 参式序列化;
extern 翊文值 定义透明性序列化;
extern 翊文值 结构名称操作序列化;
extern 翊文值 节点名称序列化;
跳转 初始化(翊文值* 帧);

// v is the constructor of 构 with all its fields, so they can be read. The
// descriptors' own test looks at the number alone, as a match does; values
// that come from outside are checked with this before any field is read.
template <class 构>
bool 确是(翊文值 v) {
  return 种类(v) == 种_构造器 && 构造号(v) == 构::号 && 字段数(v) == 构::数 &&
         (构::数 == 0 || v.载荷 != 0);
}

// How one field of a node kind stands in its JSON object.
enum class 字段式 : uint8_t { 整数, 小数, 串, 串列, 参式, 常量, 透明性, 作 };

// The JSON form of one node kind. 键数 counts the pairs after "名称"
// (小数节点 writes its digit pair as two); a kind with fields and 键数 0 has
// no JSON form.
struct 种形 {
  const char* 名;
  uint8_t 字段数;
  uint8_t 键数;
  const char* 键[3];
  字段式 式[3];
};

// The form of kind k, null for a number that names no kind.
const 种形* 节点种形(uint64_t k);

// The constructor name of 内建常量 number k, null outside 1 to 16.
const char* 内建常量名(uint64_t k);
// The JSON name of 参数形式 number k (1 to 3), of 定义透明性 k and of
// 结构名称操作 k; null outside their ranges.
const char* 参式名(uint64_t k);
const char* 透明性名(uint64_t k);
const char* 作名(uint64_t k);

// A member of a 癸象对象's list: its key (a string) and its value.
using 成员域 = 拓展库::癸象工具::癸象数据结构::成员域;
using 成员 = 拓展库::癸象工具::癸象数据结构::癸象成员记;

// 癸象对象 of the pairs (key, value) in order. Takes 1 + 4 per pair slots and
// never collects.
翊文值 造对象(std::initializer_list<std::pair<翊文值, 翊文值>> 对);
// 癸象字符串 of a static text.
翊文值 象串(const char* 文);
// The optional-string form; a value that is neither 可有 nor 可无 fails the
// match (thrown).
翊文值 可能串写(翊文值 可串);
}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::抽象语法树序列化工具
