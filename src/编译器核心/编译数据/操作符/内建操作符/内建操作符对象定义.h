// 编译器核心/编译数据/操作符/内建操作符/内建操作符对象定义: the built-in
// mixfix operators of expressions, declarations, projection, calls and pairs,
// sequences and lists, pattern matching and foreign calls, each with its
// elaboration, and the helpers those elaborations share. The initialiser
// fills the slots in the order below, which is the order the ids are drawn.
#pragma once
#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "编译器核心/编译数据/操作符/操作符操作.h"
#include "编译器核心/编译数据/构造表.h"
#include "编译码工具.h"

namespace 编译器核心::编译数据::操作符::内建操作符::内建操作符对象定义 {
extern 翊文值 操作符近似类型占位式;
extern 翊文值 解析元组解构序数;
extern 翊文值 顺序执行操作符;
extern 翊文值 内联虑操作符;
extern 翊文值 递归内联虑操作符;
extern 翊文值 类型判断操作符;
extern 翊文值 顶层文件操作符;
extern 翊文值 顶层寻操作符;
extern 翊文值 顶层寻观操作符;
extern 翊文值 顶层寻诵操作符;
extern 翊文值 顶层寻观诵操作符;
extern 翊文值 顶层观操作符;
extern 翊文值 顶层观诵操作符;
extern 翊文值 顶层诵操作符;
extern 翊文值 顶层构造声明操作符;
extern 翊文值 顶层类型声明操作符;
extern 翊文值 顶层定义声明操作符;
extern 翊文值 顶层不透明定义声明操作符;
extern 翊文值 顶层透明定义声明操作符;
extern 翊文值 获取结构投影名称;
extern 翊文值 结构投影符;
extern 翊文值 括号表达式操作符;
extern 翊文值 字符串拼接操作符;
extern 翊文值 函数调用操作符;
extern 翊文值 隐函数调用操作符;
extern 翊文值 对子构造操作符;
extern 翊文值 对子类型操作符;
extern 翊文值 读取逗号序列项;
extern 翊文值 构造多态列表达式;
extern 翊文值 构造外部调用参数容器;
extern 翊文值 阐述通用序列;
extern 翊文值 通用序列逗号操作符;
extern 翊文值 通用序列非空操作符;
extern 翊文值 通用序列尾逗号操作符;
extern 翊文值 通用序列空操作符;
extern 翊文值 对子解构操作符;
extern 翊文值 模式匹配分支符;
extern 翊文值 模式匹配分支汇总符;
extern 翊文值 模式匹配符;
extern 翊文值 爻分支符;
extern 翊文值 外部调用符;
extern 翊文值 外部调用头符;
跳转 初始化(翊文值* 帧);

// ---- for the sister operator modules ------------------------------------------
// One component of a template as it is written out: a keyword, 〇 or □.
struct 件述 {
  uint64_t 号;  // the constructor number of 组件
  const char* 词;
};
inline constexpr 件述 元件{元素组件构::号, nullptr};
inline constexpr 件述 绑件{绑定组件构::号, nullptr};
constexpr 件述 词件(const char* 词) { return {字符串组件构::号, 词}; }

// 构造操作符 of the components, the id, the elaboration and the template.
翊文值 造操作符(std::initializer_list<件述> 组, 翊文值 级, 翊文值 阐述, 翊文值 符名);
// The arguments of an elaboration, in order, into 出 when the list holds
// exactly as many.
template <class... 值>
bool 恰有(翊文值 参数列, 值&... 出) {
  static_assert((std::is_same_v<值, 翊文值> && ...));
  bool 够 = ((是缀(参数列) ? (出 = 头(参数列), 参数列 = 尾(参数列), true) : false) && ...);
  return 够 && 是罄(参数列);
}
// A node of the tree with the children given.
翊文值 节(翊文值 名称, std::initializer_list<翊文值> 子);
inline constexpr char 参数个数不匹配[] = "内65：操作符参数个数不匹配";
// The closure of 转移表达式表层注释 (注释包装.h), the value of the parse
// steps' slot: applied to 甲 and 乙 it gives 乙 with the comments of 甲's
// surface wrapper added.
翊文值 转移表层注释();

// Every elaboration is applied to the file name, then the list of the
// operator's arguments.
enum class 阐述参 { 文件, 参数列, 参数数 };

// The elaboration of an operator with one binder, its last stage: 数
// arguments (else the count message), then 查 on them (it throws 翊文事故),
// then 名 = 获取绑定字符串 of argument 名位, then 抽象() 名 applied to
// argument 体位, then 造(the arguments…, that result); the answer carries the
// comments of the binder argument (转移表达式表层注释).
enum class 绑阐局 { 甲, 乙, 丙, 局数 };
enum class 绑阐步 { 入口 = 1, 得名, 得抽象, 得式 };
template <unsigned 数, unsigned 名位, unsigned 体位, 翊文值 (*抽象)(), auto 造, auto 查 = nullptr>
跳转 绑定阐述末(翊文值* 帧) {
  static_assert(数 <= 3 && 名位 < 数 && 体位 < 数);
  编译帧<绑阐局, 绑阐步> 上{帧, 绑定阐述末<数, 名位, 体位, 抽象, 造, 查>};
  auto 局 = [&](unsigned i) -> 翊文值& { return 上[(绑阐局)i]; };
  constexpr auto 各位 = std::make_integer_sequence<unsigned, 数>{};
  switch (上.步()) {
    case 绑阐步::入口: {
      翊文值 元[数];
      bool 够 = [&]<unsigned... i>(std::integer_sequence<unsigned, i...>) { return 恰有(上.参数(), 元[i]...); }(各位);
      if (!够) return 上.事故(参数个数不匹配);
      if constexpr (!std::is_same_v<decltype(查), std::nullptr_t>) {
        try {
          [&]<unsigned... i>(std::integer_sequence<unsigned, i...>) { 查(元[i]...); }(各位);
        } catch (const 翊文事故& e) {
          return 上.事故(e.消息);
        }
      }
      for (unsigned i = 0; i < 数; ++i) 局(i) = 元[i];
      return 上.调用(操作符操作::获取绑定字符串, 局(名位), 绑阐步::得名);
    }
    case 绑阐步::得名: return 上.依次调用(抽象(), {上.结果(), 局(体位)}, 绑阐步::得抽象);
    case 绑阐步::得抽象: {
      翊文值 式 = [&]<unsigned... i>(std::integer_sequence<unsigned, i...>) { return 造(局(i)..., 上.结果()); }(各位);
      return 上.依次调用(转移表层注释(), {局(名位), 式}, 绑阐步::得式);
    }
    case 绑阐步::得式: return 上.返回(可有构::造(上.结果()));
    default: 上.未知序数();
  }
}
// The body of a native elaboration: the file name and the argument list
// give the answer.
using 原生阐述函 = 翊文值 (*)(翊文值 文件, 翊文值 参数列);
// The native body of an elaboration of this module whose whole work is
// native, else null.
原生阐述函 阐述原生体(翊文值 阐述);
}  // namespace 编译器核心::编译数据::操作符::内建操作符::内建操作符对象定义
