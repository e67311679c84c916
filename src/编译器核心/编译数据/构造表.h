// The constructors of the compiler's data: the syntax tree 表达式 and its 90
// node kinds 节点名称, the small enumerations they carry, the lexer's tokens
// and comment wrappers, the number parser's results and the operator
// records. Every module builds and matches these values through the
// descriptors here; no other file writes their numbers.
//
// A descriptor 名构 is 构造器<号, 数>: 名构::造(字段…), 名构::是(v),
// 名构::取<i>(v). Fields are in declaration order; the tables give them.
#pragma once
#include <utility>

#include "编译码工具.h"

// ---- 表达式 ---------------------------------------------------------------
using 式节点构 = 构造器<1, 2>;    // 节点名称, 参数: 列<表达式>
struct 绑定构 : 构造器<2, 2> {
  static 翊文值& 可能名(翊文值 v) { return 取<0>(v); }  // 或可有<字符串>
  static 翊文值& 绑定体(翊文值 v) { return 取<1>(v); }
};
using 绑定变量构 = 构造器<3, 1>;  // de Bruijn index, 1 = innermost binder
using 自由变量构 = 构造器<4, 1>;  // name

// ---- 节点名称 -------------------------------------------------------------
// X(number, kind, field count); fields as the comment says.
#define 节点名称表(X)                                                      \
  X(1, 拉姆达抽象, 1)                 /* 参式 */                           \
  X(2, 拉姆达抽象带类型, 1)           /* 参式 */                           \
  X(3, 内建节点, 1)                   /* 常量: 内建常量 */                 \
  X(4, 展开后内建节点, 1)             /* 常量 */                           \
  X(5, 空缺, 0)                                                            \
  X(6, 箭头类型节点, 0)                                                    \
  X(7, 隐式派类型节点, 1)             /* 参数个数 */                       \
  X(8, 函数调用, 0)                                                        \
  X(9, 参数节点, 1)                   /* 参式 */                           \
  X(10, 函数调用等待函数值, 1)        /* 参式 */                           \
  X(11, 函数调用等待参数值, 1)        /* 参式 */                           \
  X(12, 字符串节点, 1)                /* 串 */                             \
  X(13, 整数节点, 1)                  /* 数 */                             \
  X(14, 小数节点, 2)                  /* 数, (整部, 小部) */               \
  X(15, 模式匹配分支, 0)                                                   \
  X(16, 常量模式匹配分支, 0)                                               \
  X(17, 变量模式匹配分支, 0)                                               \
  X(18, 唯一构造器模式匹配分支, 1)    /* 序数 */                           \
  X(19, 模式匹配, 0)                                                       \
  X(20, 模式匹配新变量, 1)            /* 变量名 */                         \
  X(21, 结构投影, 1)                  /* 串 */                             \
  X(22, 结构投影带序数, 2)            /* 串, 数 */                         \
  X(23, 结构投影等待结构值, 2)        /* 串, 数 */                         \
  X(24, 爻分支节点, 0)                                                     \
  X(25, 通用序列节点, 0)                                                   \
  X(26, 逗号序列节点, 0)                                                   \
  X(27, 外部调用头节点, 0)                                                 \
  X(28, 外部调用节点, 0)                                                   \
  X(29, 解析后外部调用节点无类型, 1)  /* 串 */                             \
  X(30, 解析后外部调用节点带类型, 1)  /* 串 */                             \
  X(31, 类型定义节点, 0)                                                   \
  X(32, 自由变量标注节点, 1)          /* 投影名 */                         \
  X(33, 内联虑, 0)                                                         \
  X(34, 内联虑带类型, 0)                                                   \
  X(35, 顺序执行节点, 0)                                                   \
  X(36, 类型判断节点, 0)                                                   \
  X(37, 元组构造节点, 0)                                                   \
  X(38, 元组类型节点, 0)                                                   \
  X(39, 栈元组构造节点, 0)                                                 \
  X(40, 擦除后类型节点, 0)                                                 \
  X(41, 元组解构节点, 1)              /* 序数 */                           \
  X(42, 运行时元组构造转换节点, 1)    /* 序数 */                           \
  X(43, 指针偏移节点, 1)              /* 序数 */                           \
  X(44, 元组更新节点, 1)              /* 序数 */                           \
  X(45, 元组解构节点等待元组值, 1)    /* 序数 */                           \
  X(46, 文件引用节点, 1)              /* 串 */                             \
  X(47, 文件定义引用节点, 3)          /* 文件名, 定义名, 序数 */           \
  X(48, 源码范围标注节点, 1)          /* 范围 */                           \
  X(49, 源码绑定范围标注节点, 1)      /* 范围 */                           \
  X(50, 带注释节点, 2)                /* 前置, 后置: 列<字符串> */         \
  X(51, 顶层注释节点, 2)              /* 前置, 后置 */                     \
  X(52, 文件定义内存引用节点, 3)      /* 文件名, 定义名, 序数 */           \
  X(53, 非自由变量节点, 1)            /* 串 */                             \
  X(54, 唯一构造器节点, 3)            /* 数, 文件路径, 串 */               \
  X(55, 展开后唯一构造器节点, 1)      /* 数 */                             \
  X(56, 唯一构造器序数元组节点, 2)    /* 序数, 元组长 */                   \
  X(57, 唯一构造器序数元组投影序数节点, 0)                                 \
  X(58, 唯一构造器序数元组投影元组节点, 0)                                 \
  X(59, 递归节点, 0)                                                       \
  X(60, 表达式树组节点, 1)            /* 串: 列<字符串> */                 \
  X(61, 待定节点, 0)                                                       \
  X(62, 近似类型原子节点, 0)                                               \
  X(63, 近似类型占位节点, 0)                                               \
  X(64, 构造声明近似类型节点, 0)                                           \
  X(65, 类型声明近似类型节点, 0)                                           \
  X(66, 定义声明近似类型节点, 1)      /* 透明性 */                         \
  X(67, 文件操作近似类型节点, 1)      /* 作: 结构名称操作 */               \
  X(68, 文件命名近似类型节点, 2)      /* 别名, 串 */                       \
  X(69, 文件导入近似类型节点, 1)      /* 串 */                             \
  X(70, 文件打开近似类型节点, 1)      /* 串 */                             \
  X(71, 文件导出近似类型节点, 1)      /* 串 */                             \
  X(72, 续延调用节点, 0)                                                   \
  X(73, 续延调用返回节点, 0)                                               \
  X(74, 拉姆达抽象两参数, 0)                                               \
  X(75, 拉姆达抽象续延, 1)            /* 续延名 */                         \
  X(76, 拉姆达抽象续延无绑定, 1)      /* 续延名 */                         \
  X(77, 函数调用续延, 1)              /* 续延名 */                         \
  X(78, 函数尾调用, 0)                                                     \
  X(79, 函数调用续延无绑定, 1)        /* 续延名 */                         \
  X(80, 文件定义存储节点, 3)          /* 文件名, 定义名, 序数 */           \
  X(81, 全局指针读取节点, 1)          /* 全局名 */                         \
  X(82, 全局指针更新节点, 1)          /* 全局名 */                         \
  X(83, 局部指针读取节点, 1)          /* 局部名 */                         \
  X(84, 局部指针更新节点, 1)          /* 局部名 */                         \
  X(85, 空值节点, 0)                                                       \
  X(86, 函数引用调用节点, 0)                                               \
  X(87, 函数引用节点, 1)              /* 函数名 */                         \
  X(88, 函数全局声明节点, 1)          /* 函数名 */                         \
  X(89, 具体字符节点, 1)              /* one code point */                 \
  X(90, 词法注释节点, 2)              /* 文字, 方向: 注释方向 */

#define 构造表_定义构(号, 名, 数) using 名##构 = 构造器<号, 数>;
节点名称表(构造表_定义构)
inline constexpr uint64_t 节点名称种数 = 90;

// ---- small types of the tree ------------------------------------------------
// 语法类
using 元类构 = 构造器<1, 0>;
using 函类构 = 构造器<2, 2>;
// 参数形式
using 隐式构 = 构造器<1, 0>;
using 显式构 = 构造器<2, 0>;
using 合并式构 = 构造器<3, 0>;
using 多参数形构 = 构造器<4, 1>;    // 个数
using 尾多参数形构 = 构造器<5, 1>;  // 个数
// 定义透明性
using 定义透明构 = 构造器<1, 0>;
using 定义不透明构 = 构造器<2, 0>;
// 注释方向
using 前置注释构 = 构造器<1, 0>;  // belongs to the code that follows
using 后置注释构 = 构造器<2, 0>;  // belongs to the code that precedes
// 带注释编译单元
struct 构造带注释编译单元构 : 构造器<1, 2> {
  static 翊文值& 声明列(翊文值 v) { return 取<0>(v); }      // 列<表达式>
  static 翊文值& 文件尾注释(翊文值 v) { return 取<1>(v); }  // 列<字符串>
};

// 内建常量: X(number, constructor, text).
#define 内建常量表(X)                                            \
  X(1, 内建类型字符串, "《《内建类型：字符串》》")               \
  X(2, 内建类型整数, "《《内建类型：整数》》")                   \
  X(3, 内建类型小数, "《《内建类型：小数》》")                   \
  X(4, 内建类型动态分类值, "《《内建类型：动态分类值》》")       \
  X(5, 内建类型有, "《《内建类型：有》》")                       \
  X(6, 内建类型爻, "《《内建类型：爻》》")                       \
  X(7, 内建类型元类型, "《《内建类型：元类型》》")               \
  X(8, 内建爻阳, "《《内建爻：阳》》")                           \
  X(9, 内建爻阴, "《《内建爻：阴》》")                           \
  X(10, 内建有元, "《《内建有：元》》")                          \
  X(11, 内建函数抛出异常, "《《内建函数：抛出异常字符串》》")    \
  X(12, 内建函数尝试运行, "《《内建函数：尝试运行字符串》》")    \
  X(13, 内建函数整数相等, "《《内建函数：整数：相等》》")        \
  X(14, 内建函数整数大于, "《《内建函数：整数：大于》》")        \
  X(15, 内建函数整数减, "《《内建函数：整数：减》》")            \
  X(16, 内建函数以当前续延调用, "《《内建函数：以当前续延调用》》")

#define 构造表_定义常量构(号, 名, 文) using 名##构 = 构造器<号, 0>;
内建常量表(构造表_定义常量构)
inline constexpr uint64_t 内建常量数 = 16;

// 结构名称操作: X(number, constructor, text).
#define 结构名称操作表(X)  \
  X(1, 结构寻, "寻")       \
  X(2, 结构寻观, "寻观")   \
  X(3, 结构寻观诵, "寻观诵") \
  X(4, 结构寻诵, "寻诵")   \
  X(5, 结构观, "观")       \
  X(6, 结构观诵, "观诵")   \
  X(7, 结构诵, "诵")
结构名称操作表(构造表_定义常量构)
inline constexpr uint64_t 结构名称操作数 = 7;

// ---- the lexer --------------------------------------------------------------
// 令符: what opened a group of the lexer's stack.
using 令符开始构 = 构造器<1, 0>;

// ---- modules ------------------------------------------------------------------
// One top-level definition of a module's list: its name, whether it is
// public, its tree.
enum class 定义项域 { 名, 公开性, 式, 域数 };
using 定义项记录 = 元组记录<定义项域>;

// ---- number parsing ---------------------------------------------------------
// The digits of a decimal as written, in 小数解析 and in 小数节点: a tuple of
// the integer part and the fraction part, strings of ASCII digits.
enum class 小数数字域 { 整部, 小部, 域数 };
using 小数数字记录 = 元组记录<小数数字域>;
using 整数解析构 = 构造器<1, 1>;  // the value
struct 小数解析构 : 构造器<2, 2> {
  static 翊文值& 值(翊文值 v) { return 取<0>(v); }
  static 翊文值& 数字(翊文值 v) { return 取<1>(v); }  // (整部, 小部), ASCII digits
};

// ---- operators ----------------------------------------------------------------
// 操作符
struct 构造操作符构 : 构造器<1, 4> {
  static 翊文值& 组(翊文值 v) { return 取<0>(v); }    // 列<组件>, left to right
  static 翊文值& 级(翊文值 v) { return 取<1>(v); }    // the operator's id
  static 翊文值& 阐述(翊文值 v) { return 取<2>(v); }  // 字符串 → 列<表达式> → 或可有<表达式>
  static 翊文值& 符名(翊文值 v) { return 取<3>(v); }  // the template name
};
// 组件
using 字符串组件构 = 构造器<1, 1>;  // the keyword
using 元素组件构 = 构造器<2, 0>;    // 〇, an expression slot
using 绑定组件构 = 构造器<3, 0>;    // □, a binder slot
// 优先级关系
using 左规约构 = 构造器<1, 0>;
using 右规约构 = 构造器<2, 0>;
// 条目: nothing builds or reads them; fields untyped.
using 本地条目构 = 构造器<1, 2>;
using 文件定义条目构 = 构造器<2, 4>;
// 栈素 of the expression parser.
struct 栈操作符构 : 构造器<1, 2> {
  static 翊文值& 符序们(翊文值 v) { return 取<0>(v); }  // 列<(操作符, 整数)>
  static 翊文值& 关键词(翊文值 v) { return 取<1>(v); }
};
struct 栈绑定构 : 构造器<2, 3> {
  static 翊文值& 名称(翊文值 v) { return 取<0>(v); }
  static 翊文值& 前注释(翊文值 v) { return 取<1>(v); }
  static 翊文值& 后注释(翊文值 v) { return 取<2>(v); }
};
struct 栈式构 : 构造器<3, 2> {
  static 翊文值& 式(翊文值 v) { return 取<0>(v); }
  static 翊文值& 标记(翊文值 v) { return 取<1>(v); }  // 列<语义标记草稿>
};
using 栈文件结尾构 = 构造器<4, 0>;
// 语义标记草稿
struct 构造语义标记草稿构 : 构造器<1, 2> {
  static 翊文值& 种类(翊文值 v) { return 取<0>(v); }
  static 翊文值& 文字(翊文值 v) { return 取<1>(v); }
};
// 语义标记种类: X(number, constructor).
#define 语义标记种类表(X) \
  X(1, 结构操作符标记)    \
  X(2, 类型操作符标记)    \
  X(3, 控制操作符标记)    \
  X(4, 普通操作符标记)    \
  X(5, 内建类型标记)      \
  X(6, 内建函数标记)      \
  X(7, 内建常量标记)      \
  X(8, 绑定标识符标记)    \
  X(9, 引用标识符标记)    \
  X(10, 数值标记)         \
  X(11, 字符串标记)       \
  X(12, 注释标记)         \
  X(13, 结构终止符标记)
#define 构造表_定义种类构(号, 名) using 名##构 = 构造器<号, 0>;
语义标记种类表(构造表_定义种类构)

#undef 构造表_定义构
#undef 构造表_定义常量构
#undef 构造表_定义种类构

// ---- shapes ---------------------------------------------------------------------
// The node kind of a 式节点, 0 for anything else.
inline uint64_t 节点种(翊文值 式) {
  return 式节点构::是(式) ? 构造号(式节点构::取<0>(式)) : 0;
}
inline 翊文值 式节点名称(翊文值 式) { return 式节点构::取<0>(式); }
inline 翊文值 式节点参数(翊文值 式) { return 式节点构::取<1>(式); }

// Tokens: nodes without children.
inline 翊文值 字符词(翊文值 c) { return 式节点构::造(具体字符节点构::造(c), 罄()); }
inline 翊文值 字符串词(翊文值 s) { return 式节点构::造(字符串节点构::造(s), 罄()); }
inline 翊文值 注释词(翊文值 文字, 翊文值 方向) {
  return 式节点构::造(词法注释节点构::造(文字, 方向), 罄());
}
// A childless node of kind k.
inline bool 是词(翊文值 式, uint64_t k) { return 节点种(式) == k && 是罄(式节点参数(式)); }
// A comment token: kind 90 without children; its text and its 注释方向.
inline bool 是注释词(翊文值 式) { return 是词(式, 词法注释节点构::号); }
inline 翊文值 注释词文字(翊文值 式) { return 词法注释节点构::取<0>(式节点名称(式)); }
inline 翊文值 注释词方向(翊文值 式) { return 词法注释节点构::取<1>(式节点名称(式)); }

// A comment wrapper: kind 50 or 51 with exactly one child.
inline bool 是包装(翊文值 式, uint64_t k) {
  if (节点种(式) != k) return false;
  翊文值 参 = 式节点参数(式);
  return 是缀(参) && 是罄(尾(参));
}
inline bool 是任一包装(翊文值 式) {
  return 是包装(式, 带注释节点构::号) || 是包装(式, 顶层注释节点构::号);
}
// The one child of a wrapper, and its two lists of comment texts.
inline 翊文值 包装子(翊文值 式) { return 头(式节点参数(式)); }
inline 翊文值 包装前置(翊文值 式) { return 字段(式节点名称(式), 0); }
inline 翊文值 包装后置(翊文值 式) { return 字段(式节点名称(式), 1); }
inline 翊文值 带注释包装(翊文值 前置, 翊文值 后置, 翊文值 子) {
  return 式节点构::造(带注释节点构::造(前置, 后置), 造缀(子, 罄()));
}
inline 翊文值 顶层注释包装(翊文值 前置, 翊文值 后置, 翊文值 子) {
  return 式节点构::造(顶层注释节点构::造(前置, 后置), 造缀(子, 罄()));
}

// ---- definitions ------------------------------------------------------------
// The definition of a constructor in its module: the value itself when it
// has no fields, else the curried function of its fields that builds it.
// 槽, the definition's own slot, gives each definition a closure of its own
// where descriptors coincide.
template <class 构, 翊文值* 槽>
翊文值 构造体(const 翊文值* 参) {
  return [&]<unsigned... i>(std::integer_sequence<unsigned, i...>) {
    return 构::造(参[i]...);
  }(std::make_integer_sequence<unsigned, 构::数>{});
}
template <class 构, 翊文值* 槽>
翊文值 构造定义() {
  if constexpr (构::数 == 0) {
    return 构::造();
  } else {
    return 原生定义<构::数, 构造体<构, 槽>>();
  }
}
