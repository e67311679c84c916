// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作: built-in
// nodes; closing and opening binders over de Bruijn indices; binder names
// and destructuring; substitution; tree queries and traversals.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "拓展库/顺序标识符/顺序标识符.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"
#include "编译器核心/编译数据/构造表.h"
#include "编译码工具.h"
#include "运行时支持库/工具/工作栈.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树基础操作 {
extern 翊文值 内建;
extern 翊文值 内建元类型;
extern 翊文值 内建元类型式;
extern 翊文值 抽象替换自由变量;
extern 翊文值 进行抽象;
extern 翊文值 进行多抽象;
extern 翊文值 进行无名抽象;
extern 翊文值 解构替换绑定变量;
extern 翊文值 解构替换绑定名非重复;
extern 翊文值 替换抽象名称;
extern 翊文值 表达式完整性检查;
extern 翊文值 获取可能绑定名;
extern 翊文值 更新可能绑定名;
extern 翊文值 更新可能绑定名特殊变换;
extern 翊文值 绑定变量少一;
extern 翊文值 绑定变量包括;
extern 翊文值 抽象是有名的;
extern 翊文值 解构抽象;
extern 翊文值 解构无名抽象;
extern 翊文值 构造抽象;
extern 翊文值 抽象表达式带名操作条件;
extern 翊文值 抽象表达式操作;
extern 翊文值 解构抽象名称条件;
extern 翊文值 解构无绑定抽象;
extern 翊文值 式替换;
extern 翊文值 式替换不重复名;
extern 翊文值 式有名替换;
extern 翊文值 结构名称转表达式;
extern 翊文值 同时式替换;
extern 翊文值 读取模式匹配新变量;
extern 翊文值 读取式自由变量;
extern 翊文值 自由变量在式出现;
extern 翊文值 自由变量不在式出现;
extern 翊文值 自由变量在式出现次数;
extern 翊文值 读取文件引用依赖;
extern 翊文值 读取函数引用依赖;
extern 翊文值 式递归不解构抽象;
extern 翊文值 自由变量在式顶层出现;
extern 翊文值 表达式统一操作;
extern 翊文值 表达式可选操作;
跳转 初始化(翊文值* 帧);

// ---- native forms, for the tree modules' own native steps -----------------

// A binder opened: the name it was opened with and the body (what 解构抽象
// and the other openings give).
enum class 名体域 { 名, 体, 域数 };
using 名体 = 元组记录<名体域>;

// The rooted stack above a native step's frame (the toolkit's), under the
// name the tree modules and their users know it by.
using ::工作栈;

// What a visit of a tree walk asks next.
enum class 遍 { 下, 跳, 停 };  // go below, skip what is below, stop the walk

inline int64_t 加一(int64_t d) { return (int64_t)((uint64_t)d + 1); }

// Walks 根 depth first, children in order, without allocating and without
// native recursion: 前(式, 深) on the way down, 后(式) once everything below
// 式 is done. 深 starts at 始深 and grows by one under each binder. A child
// list that is not a list, or a value that is no expression, fails the
// match 匹配.
template <bool 有后, class 前函数, class 后函数>
void 遍历(翊文值 根, int64_t 始深, const char* 匹配, 前函数&& 前, 后函数&& 后) {
  struct 项 {
    翊文值 v;
    int64_t 深;
    uint8_t 类;  // 0 an expression, 1 a rest of a child list, 2 a node left
  };
  std::vector<项> 待{{根, 始深, 0}};
  while (!待.empty()) {
    项 x = 待.back();
    待.pop_back();
    if (x.类 == 2) {
      if constexpr (有后) 后(x.v);
      continue;
    }
    if (x.类 == 1) {
      if (是缀(x.v)) {
        待.push_back({尾(x.v), x.深, 1});
        待.push_back({头(x.v), x.深, 0});
      } else if (!是罄(x.v)) {
        原生匹配失败(x.v, 匹配);
      }
      continue;
    }
    翊文值 v = x.v;
    bool 节 = 式节点构::是(v), 绑 = 绑定构::是(v);
    if (!节 && !绑 && !绑定变量构::是(v) && !自由变量构::是(v)) 原生匹配失败(v, 匹配);
    遍 下 = 前(v, x.深);
    if (下 == 遍::停) return;
    if constexpr (有后) 待.push_back({v, x.深, 2});
    if (下 == 遍::跳) continue;
    if (节) 待.push_back({式节点参数(v), x.深, 1});
    if (绑) 待.push_back({绑定构::绑定体(v), 加一(x.深), 0});
  }
}
template <class 前函数>
void 先序(翊文值 根, int64_t 始深, const char* 匹配, 前函数&& 前) {
  遍历<false>(根, 始深, 匹配, 前, [](翊文值) {});
}

// Match texts: "（" 名 "）：" and the cases of an expression, an optional
// value, a string, a list.
#define 提示匹配(名) 匹配失败文本("（" 名 "）：可有 名 ⇒ …；可无 ⇒ …")
#define 串型匹配(名) 匹配失败文本("（" 名 "）：字符串")
#define 列型匹配(名) 匹配失败文本("（" 名 "）：罄 ⇒ …；缀 头 尾 ⇒ …")
#define 式匹配(名) 匹配失败文本("（" 名 "）：式节点 名称 参数 ⇒ …；绑定 可能名 绑定体 ⇒ …；绑定变量 序数 ⇒ …；自由变量 名 ⇒ …")

// 下个字符序数 前缀: the prefix and the shared counter's next value. Takes a
// few slots, never collects.
using 拓展库::顺序标识符::顺序标识符::新序名;
// 获取可能绑定名: the hint, or a fresh "绑" name.
翊文值 可能绑定名(翊文值 式);

// The operations below take their inputs as values, keep them on 栈 while
// they work, and return a fresh result. They may collect: every other heap
// value the caller holds must be read again from its slot afterwards.
// Errors are thrown as 翊文事故.

// 抽象替换自由变量 名 深 式.
翊文值 闭合于(工作栈& 栈, 翊文值 名, int64_t 深, 翊文值 式);
// 进行抽象 名 体.
翊文值 闭合(工作栈& 栈, 翊文值 名, 翊文值 体);
// 解构替换绑定变量 深 值 式.
翊文值 换绑定变量(工作栈& 栈, int64_t 深, 翊文值 值, 翊文值 式);
// 解构替换绑定名非重复 深 名 式.
翊文值 开为名(工作栈& 栈, int64_t 深, 翊文值 名, 翊文值 式);
// 解构抽象 式: the pair (名, 体).
翊文值 开抽象(工作栈& 栈, 翊文值 式);
// 式替换 值 式.
翊文值 代入(工作栈& 栈, 翊文值 值, 翊文值 式);

// The elements of the list l, pushed onto 栈; their number. A node that is
// not a list fails the match 匹配.
uint32_t 推列(工作栈& 栈, 翊文值 l, const char* 匹配);
// The list of the values in 栈 from 起 on, which it gives back.
翊文值 成列(工作栈& 栈, uint32_t 起);

// Whether some element of the string list l equals 名; every element is
// compared (存在吗 with 字符串相等吗).
bool 在串列(翊文值 名, 翊文值 l, const char* 匹配);

// Byte equality of two strings (a value that is not a string fails the
// match 匹配).
bool 串同(翊文值 a, 翊文值 b, const char* 匹配);
std::string_view 串视(翊文值 s, const char* 匹配);
// Throws 头 followed by 表达式表示 of 式.
[[noreturn]] void 报式(std::string 头, 翊文值 式);
// 参式表示, appended (the representation module's).
using 抽象语法树表示::写参式;
}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树基础操作
