// Tree methods: calls, function types and implicit type abstractions, the
// built-in types, variable and reference queries, binder transformations;
// every message, fresh names against a fixed counter, deep trees.
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树方法.h"

#include <functional>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.h"
#include "编译器核心/编译数据/抽象绑定树结构/模块操作.h"
#include "树操作测试工具.h"

namespace 法 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树方法;
namespace 基 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树基础操作;
namespace 模 = 编译器核心::编译数据::抽象绑定树结构::模块操作;
using 基::名体;
using 基::名体域;
using namespace 树操测;

namespace {

// ---- closures given to the operations ----------------------------------------------

// (名, 体) ↦ a record and the pair back.
enum class 记续参 { 名, 体, 参数数 };
// Used as 柯里定义<2, 记续末>: the name arrives first and the body is the argument of this last step. It
// logs both and returns them as a pair, so a case can check what the continuation received as well
// as what the operation passed back.
跳转 记续末(翊文值* 帧) {
  编译帧<无局, 单步, 记续参> 上{帧, 记续末};
  if (!上.在入口()) 上.未知序数();
  翊文值 名 = 上.参(记续参::名);
  // Opening one binder hands over a string, opening several hands over a list of names. The kind
  // of the value decides how it is printed, which lets one continuation serve both.
  std::string n = 种类(名) == 种_构造器 ? 串列表(名) : 测试::文(名);
  记("续" + n + "," + 表(上.参数()));
  return 上.返回(名体::造({名, 上.参数()}));
}
// File names: "f" ↦ 可有 「F」, others declined; recorded.
跳转 文替码(翊文值* 帧) {
  // The frame has no locals and no further steps, so entry is the one valid position; another
  // ordinal is reported as unknown.
  编译帧<> 上{帧, 文替码};
  if (!上.在入口()) 上.未知序数();
  std::string f = 测试::文(上.参数());
  记("替" + f);
  if (f == "f") return 上.返回(可有构::造(名("F")));
  return 上.返回(可无构::造());
}
// Every free variable collected as its name; recorded.
跳转 收名码(翊文值* 帧) {
  // The log entry is written before the test for a free variable, so the record shows each node
  // visited, in order, and not just the ones collected.
  编译帧<> 上{帧, 收名码};
  if (!上.在入口()) 上.未知序数();
  记("收" + 表(上.参数()));
  if (自由变量构::是(上.参数())) return 上.返回(可有构::造(自由变量构::名(上.参数())));
  return 上.返回(可无构::造());
}
// Same answers as 收名码 but without the log: printing the whole subtree at each level of a very deep
// chain would take quadratic time and space.
跳转 静收名码(翊文值* 帧) {
  编译帧<> 上{帧, 静收名码};
  if (!上.在入口()) 上.未知序数();
  if (自由变量构::是(上.参数())) return 上.返回(可有构::造(自由变量构::名(上.参数())));
  return 上.返回(可无构::造());
}
// Answers with F whatever the file name is, and logs nothing, for the deep chain.
跳转 静文替码(翊文值* 帧) {
  编译帧<> 上{帧, 静文替码};
  if (!上.在入口()) 上.未知序数();
  return 上.返回(可有构::造(名("F")));
}

// ---- results as text --------------------------------------------------------------
// Pairs: (式, 列<式>), (列<式>, 式), (式, 式); 可有 of a pair.
using 法::调用分解;
using 法::调用分解域;
using 法::函数类型分解;
using 法::函数类型分解域;
// A reader of this kind turns a result into the text a case expects; the brackets make an empty
// argument list visible, as in 「 f 」 ▸ 【】.
const 述 式与列 = [](翊文值 v) {
  return 表(调用分解::取(v, 调用分解域::头)) + " ▸ 【" + 式列表(调用分解::取(v, 调用分解域::参数)) + "】";
};
const 述 列与式 = [](翊文值 v) {
  return "【" + 式列表(函数类型分解::取(v, 函数类型分解域::定义域)) + "】 ▸ " + 表(函数类型分解::取(v, 函数类型分解域::值域));
};
// Reads the same pair type as 列与式, but here the domain is a single expression rather than a list.
// The reader must fit the operation: this one goes with 拆分首函数类型参数, the other with 拆分多参数函数类型.
const 述 两式 = [](翊文值 v) {
  return 表(函数类型分解::取(v, 函数类型分解域::定义域)) + " ▸ " + 表(函数类型分解::取(v, 函数类型分解域::值域));
};
// The inner reader is captured by value because the returned function outlives this call.
述 可(述 内) {
  return [内](翊文值 v) { return 可无构::是(v) ? std::string("可无") : "可有 " + 内(可有构::值(v)); };
}
// What the continuation of the multiple opening got: the names, the body.
const 述 名与式 = [](翊文值 v) { return 串列表(名体::取(v, 名体域::名)) + " ▸ " + 表(名体::取(v, 名体域::体)); };
// (式, 参式, 式) of 拆分函数调用末参数.
const 述 三 = [](翊文值 v) {
  using 法::末参数分解;
  using enum 法::末参数分解域;
  // An explicit argument writes no text, so the empty string is shown as 显 to keep the middle part
  // visible.
  std::string 式;
  基::写参式(式, 末参数分解::取(v, 形));
  return 表(末参数分解::取(v, 前)) + " ▸ " + (式.empty() ? "显" : 式) + " ▸ " + 表(末参数分解::取(v, 参));
};
const 述 定义对 = [](翊文值 v) {
  using 法::找到定义;
  using 法::找到定义域;
  return std::string(爻真(找到定义::取(v, 找到定义域::公开性)) ? "阳" : "阴") + " ▸ " + 表(找到定义::取(v, 找到定义域::式));
};

class 方法测试 : public 树操作测试 {};

翊文值 s(const std::string& t) { return 测试::串(t); }
翊文值 i(int64_t n) { return 整数(n); }
翊文值 显() { return 显式构::造(); }
翊文值 隐() { return 隐式构::造(); }
翊文值 调(std::vector<翊文值> 子) { return 节(函数调用构::造(), std::move(子)); }
翊文值 参(翊文值 形, std::vector<翊文值> 子) { return 节(参数节点构::造(形), std::move(子)); }
翊文值 箭(std::vector<翊文值> 子) { return 节(箭头类型节点构::造(), std::move(子)); }
// The count is stored as given and is not derived from the children, so cases can build
// abstractions whose count and binders disagree, such as INT64_MAX over a plain name.
翊文值 派(int64_t n, std::vector<翊文值> 子) { return 节(隐式派类型节点构::造(整数(n)), std::move(子)); }
翊文值 标(翊文值 子) { return 节(自由变量标注节点构::造(s("p")), {子}); }
翊文值 文引(const std::string& f, std::vector<翊文值> 子 = {}) { return 节(文件引用节点构::造(s(f)), std::move(子)); }
// Built from the last item to the first, since each step puts a cell in front; the list then has
// the order written in the case. The lookup of a duplicate name depends on that order.
翊文值 树组(std::vector<std::tuple<std::string, bool, 翊文值>> 项) {
  翊文值 l = 罄();
  for (auto it = 项.rbegin(); it != 项.rend(); ++it)
    l = 造缀(模::定义项::造({s(std::get<0>(*it)), 爻(std::get<1>(*it)), std::get<2>(*it)}), l);
  return l;
}

// ---- calls, function types, implicit type abstractions -----------------------

TEST_F(方法测试, 函数调用) {
  // A row gives a label, the operation, a lambda that builds the arguments and the expected text,
  // then optionally a reader, a flag saying the text is an error message, and the expected log.
  // The two ways of taking a call apart differ: 解构函数调用式 joins the arguments of all nodes into one
  // list and loses their form, while 拆分函数调用末参数 keeps the form but demands exactly one argument in
  // the last node.
  核对({
      {"argument node", &法::参数节点式, [] { return std::vector{隐(), 式列({名("a"), 名("b")})}; }, "arg（隐式）[「 a 」；「 b 」]"},
      {"call", &法::函数调用式, [] { return std::vector{名("f"), 式列({参(显(), {名("a")})})}; }, "ap[「 f 」；arg[「 a 」]]"},
      {"grouped", &法::分组函数调用式, [] { return std::vector{显(), 名("f"), 式列({名("a"), 名("b")})}; },
       "ap[「 f 」；arg[「 a 」；「 b 」]]"},
      {"added to a head", &法::添加函数调用参数, [] { return std::vector{名("f"), 显(), 名("a")}; }, "ap[「 f 」；arg[「 a 」]]"},
      {"added to a call: flat", &法::添加函数调用参数, [] { return std::vector{调({名("f"), 参(显(), {名("a")})}), 隐(), 名("b")}; },
       "ap[「 f 」；arg[「 a 」]；arg（隐式）[「 b 」]]"},
      {"added to an empty call", &法::添加函数调用参数, [] { return std::vector{调({}), 显(), 名("a")}; }, "ap[arg[「 a 」]]"},
      {"taken apart", &法::解构函数调用式,
       [] { return std::vector{调({名("f"), 参(显(), {名("a"), 名("b")}), 参(隐(), {名("c")})})}; }, "「 f 」 ▸ 【「 a 」 「 b 」 「 c 」】",
       式与列},
      {"only a head", &法::解构函数调用式, [] { return std::vector{调({名("f")})}; }, "「 f 」 ▸ 【】", 式与列},
      {"not a call", &法::解构函数调用式, [] { return std::vector{名("f")}; }, "不是函数调用式", 树, true},
      {"an empty call", &法::解构函数调用式, [] { return std::vector{调({})}; }, "不是函数调用式", 树, true},
      {"a spine of no argument", &法::解构函数调用式, [] { return std::vector{调({名("f"), 参(显(), {}), 名("a")})}; },
       "函数调用脊不是参数节点", 树, true},
      {"last split off", &法::拆分函数调用末参数, [] { return std::vector{调({名("f"), 参(显(), {名("a")})})}; },
       "「 f 」 ▸ 显 ▸ 「 a 」", 三},
      {"of two", &法::拆分函数调用末参数, [] { return std::vector{调({名("f"), 参(显(), {名("a")}), 参(隐(), {名("b")})})}; },
       "ap[「 f 」；arg[「 a 」]] ▸ （隐式） ▸ 「 b 」", 三},
      {"split: not a call", &法::拆分函数调用末参数, [] { return std::vector{名("f")}; }, "不是函数调用", 树, true},
      {"split: empty", &法::拆分函数调用末参数, [] { return std::vector{调({})}; }, "函数调用必须有头和至少一个单参数节点", 树,
       true},
      {"split: two arguments in the node", &法::拆分函数调用末参数, [] { return std::vector{调({名("f"), 参(显(), {名("a"), 名("b")})})}; },
       "函数调用必须有头和至少一个单参数节点", 树, true},
      {"split: last no argument node", &法::拆分函数调用末参数, [] { return std::vector{调({名("f"), 名("a")})}; },
       "函数调用必须有头和至少一个单参数节点", 树, true},
      {"split: no head", &法::拆分函数调用末参数, [] { return std::vector{调({参(显(), {名("a")})})}; }, "函数调用必须有头", 树, true},
  });
}

// Merging happens on the codomain side: A with B → C gives one arrow of three children, while an
// arrow as domain stays nested. The maker for several parameters does not merge. The two splitters
// treat an empty arrow differently: 拆分多参数函数类型 fails, 拆分首函数类型参数 answers 可无. With three children the
// latter leaves the remaining two as a new arrow.
TEST_F(方法测试, 函数类型) {
  核对({
      {"codomain merged", &法::函数类型, [] { return std::vector{名("A"), 箭({名("B"), 名("C")})}; }, "→[「 A 」；「 B 」；「 C 」]"},
      {"domain kept", &法::函数类型, [] { return std::vector{箭({名("A"), 名("B")}), 名("C")}; }, "→[→[「 A 」；「 B 」]；「 C 」]"},
      {"an empty arrow", &法::函数类型, [] { return std::vector{名("A"), 箭({})}; }, "→[「 A 」]"},
      {"several, never merged", &法::多参数函数类型, [] { return std::vector{式列({名("A")}), 箭({名("B"), 名("C")})}; },
       "→[「 A 」；→[「 B 」；「 C 」]]"},
      {"several, none", &法::多参数函数类型, [] { return std::vector{式列({}), 名("C")}; }, "函数类型必须至少有一个显式参数", 树,
       true},
      {"split", &法::拆分多参数函数类型, [] { return std::vector{箭({名("A"), 名("B"), 名("C")})}; }, "可有 【「 A 」 「 B 」】 ▸ 「 C 」",
       可(列与式)},
      {"split: no arrow", &法::拆分多参数函数类型, [] { return std::vector{名("A")}; }, "可无", 可(列与式)},
      {"split: empty", &法::拆分多参数函数类型, [] { return std::vector{箭({})}; }, "箭头类型节点不可以为空", 树, true},
      {"split: one child", &法::拆分多参数函数类型, [] { return std::vector{箭({名("A")})}; },
       "箭头类型节点必须至少包含一个定义域和一个值域", 树, true},
      {"first: empty", &法::拆分首函数类型参数, [] { return std::vector{箭({})}; }, "可无", 可(两式)},
      {"first: one child", &法::拆分首函数类型参数, [] { return std::vector{箭({名("A")})}; }, "箭头类型节点缺少值域", 树, true},
      {"first: two", &法::拆分首函数类型参数, [] { return std::vector{箭({名("A"), 名("B")})}; }, "可有 「 A 」 ▸ 「 B 」", 可(两式)},
      {"first: three", &法::拆分首函数类型参数, [] { return std::vector{箭({名("A"), 名("B"), 名("C")})}; },
       "可有 「 A 」 ▸ →[「 B 」；「 C 」]", 可(两式)},
  });
}

// Bound variables count binders outwards from 1. Abstracting 甲 over 乙.→[1；甲] puts the new binder
// outside, so 乙 stays 1 and 甲 becomes 2, and the count goes from 1 to 2. Merging needs exactly one
// child below the inner abstraction. Applying goes the other way: it replaces the outermost
// binder, so in 甲.乙.→[1；2] the 2 turns into X and the count drops to 1; when the last binder is
// used up, the wrapper disappears.
TEST_F(方法测试, 隐式类型) {
  核对({
      {"one name", &法::隐式类型函数类型, [] { return std::vector{s("乙"), 箭({名("乙"), 名("甲")})}; }, "Πᵢ1[乙.→[1；「 甲 」]]"},
      {"merged, the new name outermost", &法::隐式类型函数类型,
       [] { return std::vector{s("甲"), 派(1, {绑("乙", 箭({变(1), 名("甲")}))})}; }, "Πᵢ2[甲.乙.→[1；2]]"},
      {"two children: not merged", &法::隐式类型函数类型, [] { return std::vector{s("甲"), 派(1, {名("甲"), 名("b")})}; },
       "Πᵢ1[甲.Πᵢ1[1；「 b 」]]"},
      {"the count wraps", &法::隐式类型函数类型, [] { return std::vector{s("甲"), 派(INT64_MAX, {名("b")})}; },
       "Πᵢ-9223372036854775808[甲.「 b 」]"},
      {"applied", &法::应用首隐式类型参数, [] { return std::vector{派(2, {绑("甲", 绑("乙", 箭({变(1), 变(2)})))}), 名("X")}; },
       "Πᵢ1[乙.→[1；「 X 」]]"},
      {"applied to the last", &法::应用首隐式类型参数, [] { return std::vector{派(1, {绑("乙", 箭({变(1), 名("X")}))}), 名("Y")}; },
       "→[「 Y 」；「 X 」]"},
      {"applied to no abstraction", &法::应用首隐式类型参数, [] { return std::vector{名("a"), 名("Y")}; },
       "只能向隐式派类型应用隐式类型参数", 树, true},
      {"applied to no binder", &法::应用首隐式类型参数, [] { return std::vector{派(1, {名("a")}), 名("Y")}; },
       "不可替换非绑定式：\n试图用「 Y 」对「 a 」进行替换", 树, true},
  });
}

TEST_F(方法测试, 内建类型) {
  EXPECT_EQ(表(法::整数类型), "内建：《《内建类型：整数》》[]");
  EXPECT_EQ(表(法::爻类型), "内建：《《内建类型：爻》》[]");
  EXPECT_EQ(表(法::字符串类型), "内建：《《内建类型：字符串》》[]");
  EXPECT_EQ(表(法::动态分类值类型), "内建：《《内建类型：动态分类值》》[]");
  EXPECT_EQ(表(法::有类型), "内建：《《内建类型：有》》[]");
  const std::string 整 = "内建：《《内建类型：整数》》[]", 爻文 = "内建：《《内建类型：爻》》[]",
                    串 = "内建：《《内建类型：字符串》》[]", 有 = "内建：《《内建类型：有》》[]";
  // Entry k - 1 is the type of built-in number k, so the order matters. In the last entry 乙 is
  // written 2 inside the binder 丙, where 丙 is 1, and 1 again outside it.
  const std::vector<std::string> 期 = {
      "(Type)[]", "(Type)[]", "(Type)[]", "(Type)[]", "(Type)[]", "(Type)[]", "(Type)[]", 爻文, 爻文, 有,
      "Πᵢ1[乙.→[" + 串 + "；1]]",
      "Πᵢ1[乙.→[元组类型[→[" + 有 + "；1]；→[" + 串 + "；1]]；1]]",
      "→[" + 整 + "；" + 整 + "；" + 爻文 + "]",
      "→[" + 整 + "；" + 整 + "；" + 爻文 + "]",
      "→[" + 整 + "；" + 整 + "；" + 整 + "]",
      "Πᵢ1[乙.→[→[Πᵢ1[丙.→[2；1]]；1]；1]]",
  };
  for (uint64_t k = 1; k <= 16; ++k) {
    SCOPED_TRACE(k);
    翊文值 t = 测试::求值(法::内建物类型, {空构造(k)});
    EXPECT_EQ(表(t), 期[k - 1]);
    // The seven type constants share the one meta type value.
    if (k <= 7) {
      // Equal text would not prove sharing, so the payloads are compared.
      EXPECT_EQ(t.载荷, 基::内建元类型式.载荷);
    }
  }
  // Numbers 8 and 9 print the same type, yet each yields a separate value.
  EXPECT_NE(测试::求值(法::内建物类型, {空构造(8)}).载荷, 测试::求值(法::内建物类型, {空构造(9)}).载荷);
  // The number after the last built-in has no branch, so the match must fail rather than yield a
  // type.
  测试::匹配失败([] { return 测试::应用(法::内建物类型, {空构造(17)}); });
  EXPECT_EQ(表(测试::求值(法::自由变量类型, {s("乙")})), "「 乙 」");
}

// ---- variable and reference queries ------------------------------------------

TEST_F(方法测试, 变量查询) {
  // The list of free names keeps duplicates: x outside and x inside a binder hinted x gives x,x,
  // because the hint captures nothing and only index 1 belongs to the binder. For the same reason
  // x.x with a free x is not the identity. Pattern variables are not counted as free until
  // converted; the conversion drops their children and leaves indices under binders alone.
  核对({
      {"no names", &法::读取式自由硬性变量, [] { return std::vector{通({})}; }, "", 名列},
      {"twice, fields not looked at", &法::读取式自由硬性变量,
       [] { return std::vector{通({名("x"), 节(模式匹配新变量构::造(s("m")), {}), 绑("x", 通({变(1), 名("x")}))})}; }, "x,x", 名列},
      {"a binder's own", &法::读取式自由硬性变量, [] { return std::vector{绑("x", 变(1))}; }, "", 名列},
      {"free variable", &法::是自由变量, [] { return std::vector{名("a")}; }, "阳", 真假},
      {"no free variable", &法::是自由变量, [] { return std::vector{变(1)}; }, "阴", 真假},
      {"binder", &法::表达式是绑定, [] { return std::vector{绑("_", 变(1))}; }, "阳", 真假},
      {"identity binder", &法::表达式是返回自由变量, [] { return std::vector{绑("x", 变(1))}; }, "阳", 真假},
      {"a free x is not it", &法::表达式是返回自由变量, [] { return std::vector{绑("x", 名("x"))}; }, "阴", 真假},
      {"no binder", &法::表达式是返回自由变量, [] { return std::vector{名("x")}; }, "阴", 真假},
      {"pattern variable", &法::模式匹配新变量转自由变量, [] { return std::vector{节(模式匹配新变量构::造(s("甲")), {名("c")})}; },
       "「 甲 」"},
      {"pattern variables under a binder", &法::模式匹配新变量转自由变量,
       [] { return std::vector{通({绑("x", 通({节(模式匹配新变量构::造(s("a")), {}), 变(1)})), 变(7)})}; },
       "通用序列[x.通用序列[「 a 」；1]；7]"},
  });
}

// The log has four entries for five references: the f that has a child is not offered for
// replacement, but its child is. The search also goes below binders without opening them, so index
// 1 stays an index. A declined name such as g leaves its node as it was.
TEST_F(方法测试, 文件引用替换) {
  核对({
      {"replaced in order, a reference with children kept", &法::式文件引用替换,
       [] { return std::vector{静态闭包<文替码>(), 通({文引("f"), 文引("g"), 文引("f", {文引("f")}), 绑("_", 通({文引("f"), 变(1)}))})}; },
       "通用序列[「 F 」；文件引用『g』[]；文件引用『f』[「 F 」]；绑100.通用序列[「 F 」；1]]", 树, false,
       {"替f", "替g", "替f", "替f"}},
  });
}

// Annotations are looked through to any depth, but only when they have exactly one child; a
// not-free variable or a file reference must have none. When reading fails, the message shows the
// node where the descent stopped, so two annotations around index 1 report just 1. In a group with
// two definitions named b, the first is found.
TEST_F(方法测试, 直接变量与文件引用) {
  核对({
      {"annotated", &法::是直接变量, [] { return std::vector{标(名("a"))}; }, "阳", 真假},
      {"annotated twice", &法::读取直接变量, [] { return std::vector{标(标(名("a")))}; }, "a", 文},
      {"not free", &法::读取直接变量, [] { return std::vector{节(非自由变量节点构::造(s("n")), {})}; }, "n", 文},
      {"not free, with a child", &法::是直接变量, [] { return std::vector{节(非自由变量节点构::造(s("n")), {名("a")})}; }, "阴", 真假},
      {"two children", &法::是直接变量, [] { return std::vector{节(自由变量标注节点构::造(s("p")), {名("a"), 名("b")})}; }, "阴", 真假},
      {"two children, read", &法::读取直接变量, [] { return std::vector{节(自由变量标注节点构::造(s("p")), {名("a"), 名("b")})}; },
       "不是直接变量，而是↪p[「 a 」；「 b 」]", 文, true},
      {"the innermost shown", &法::读取直接变量, [] { return std::vector{标(标(变(1)))}; }, "不是直接变量，而是1", 文, true},
      {"a free variable is no file", &法::是文件引用节点, [] { return std::vector{名("a")}; }, "阴", 真假},
      {"file, annotated", &法::是文件引用节点, [] { return std::vector{标(文引("f"))}; }, "阳", 真假},
      {"file, read", &法::读取文件引用节点, [] { return std::vector{标(文引("f"))}; }, "f", 文},
      {"file with a child", &法::读取文件引用节点, [] { return std::vector{文引("f", {名("a")})}; },
       "不是文件引用节点，而是文件引用『f』[「 a 」]", 文, true},
      {"definition reference", &法::文件定义引用式, [] { return std::vector{s("f"), s("d"), i(3)}; }, "文件定义引用『f#d(3)』[]"},
      {"first of two", &法::树组找到定义,
       [] { return std::vector{树组({{"a", false, 名("1")}, {"b", true, 名("2")}, {"b", false, 名("3")}}), s("b")}; }, "阳 ▸ 「 2 」",
       定义对},
      {"missing", &法::树组找到定义, [] { return std::vector{树组({{"a", false, 名("1")}, {"b", true, 名("2")}}), s("c")}; },
       "列表查找二未找到：c，列表：a，b\n在找定义时：a，b", 文, true},
      {"missing from none", &法::树组找到定义, [] { return std::vector{树组({}), s("c")}; }, "列表查找二未找到：c，列表：\n在找定义时：", 文,
       true},
  });
}

// ---- binder transformations --------------------------------------------------

TEST_F(方法测试, 内联虑与继续) {
  // Fresh names carry the fixed counter's 100, which makes them predictable. Opening several
  // binders appends to the names passed in: from p, the binders x and then an unnamed one give
  // p,x,绑100, and since the unnamed one is innermost, index 1 becomes 绑100 and index 2 becomes x.
  // With count 0 the body reaches the continuation unopened. In the last case x is not on the
  // avoid list but is free in the body, so the name becomes x100, which is on the list, and the
  // operation fails before the continuation logs anything.
  核对({
      {"let of its own variable", &法::简单内联虑变换, [] { return std::vector{名("v"), 可无构::造()}; }, "虑[「 v 」；变_100.1]"},
      {"let with a body", &法::简单内联虑变换, [] { return std::vector{名("v"), 可有构::造(造体闭包())}; },
       "虑[「 v 」；变_100.通用序列[1；「 y 」]]", 树, false, {"构变_100"}},
      {"open and go on", &法::解构抽象并继续, [] { return std::vector{绑("x", 通({变(1)})), 柯里定义<2, 记续末>()}; },
       "x ▸ 通用序列[「 x 」]", 对, false, {"续x,通用序列[「 x 」]"}},
      {"open no binder", &法::解构抽象并继续, [] { return std::vector{名("a"), 柯里定义<2, 记续末>()}; },
       "23不可解构非绑定式：「 a 」", 对, true},
      {"none opened", &法::解构多抽象并继续, [] { return std::vector{i(0), 串列({}), 名("a"), 柯里定义<2, 记续末>()}; },
       " ▸ 「 a 」", 名与式, false, {"续,「 a 」"}},
      {"two opened", &法::解构多抽象并继续,
       [] { return std::vector{i(2), 串列({"p"}), 绑("x", 绑("_", 通({变(1), 变(2)}))), 柯里定义<2, 记续末>()}; },
       "p,x,绑100 ▸ 通用序列[「 绑100 」；「 x 」]", 名与式, false, {"续p,x,绑100,通用序列[「 绑100 」；「 x 」]"}},
      {"one more than there are", &法::解构多抽象并继续, [] { return std::vector{i(2), 串列({}), 绑("x", 名("a")), 柯里定义<2, 记续末>()}; },
       "23不可解构非绑定式：「 a 」", 树, true},
      {"avoiding", &法::解构抽象不重复名称, [] { return std::vector{绑("x", 变(1)), 串列({"x"})}; }, "x100 ▸ 「 x100 」", 对},
      {"nothing to avoid", &法::解构抽象不重复名称, [] { return std::vector{绑("x", 变(1)), 串列({"y"})}; }, "x ▸ 「 x 」", 对},
      {"first implicit, the last", &法::打开首隐式派类型, [] { return std::vector{派(1, {绑("乙", 变(1))}), 串列({})}; },
       "乙 ▸ 「 乙 」", 对},
      {"first implicit of three", &法::打开首隐式派类型,
       [] { return std::vector{派(3, {绑("甲", 绑("乙", 绑("丙", 箭({变(1), 变(3)}))))}), 串列({"甲"})}; },
       "甲100 ▸ Πᵢ2[乙.丙.→[1；「 甲100 」]]", 对},
      {"first implicit of none", &法::打开首隐式派类型, [] { return std::vector{派(1, {}), 串列({})}; }, "只能打开隐式派类型的首参数",
       树, true},
      {"avoid and go on", &法::解构抽象不重复名并继续, [] { return std::vector{串列({"x"}), 绑("x", 变(1)), 柯里定义<2, 记续末>()}; },
       "x100 ▸ 「 x100 」", 对, false, {"续x100,「 x100 」"}},
      // The clash's retry takes a name the condition never saw.
      {"the retry's name avoided", &法::解构抽象不重复名并继续,
       [] { return std::vector{串列({"x100", "y"}), 绑("x", 通({变(1), 名("x")})), 柯里定义<2, 记续末>()}; },
       "219不重复，名称：【x100，y】，式：x.通用序列[1；「 x 」]", 对, true},
  });
}

// The direct query accepts an annotated bound variable, which 表达式是返回自由变量 rejects, and also a
// not-free variable whose name equals the binder's. The collector sees a binder first as a whole
// and then its opened body, so the bound variable arrives as the free name x and is collected
// between a and b.
TEST_F(方法测试, 直接返回与收集) {
  核对({
      {"through annotations", &法::是直接返回自由变量绑定, [] { return std::vector{绑("x", 标(变(1)))}; }, "阳", 真假},
      {"not so without", &法::表达式是返回自由变量, [] { return std::vector{绑("x", 标(变(1)))}; }, "阴", 真假},
      {"a not-free name", &法::是直接返回自由变量绑定, [] { return std::vector{绑("x", 节(非自由变量节点构::造(s("x")), {}))}; }, "阳",
       真假},
      {"something else", &法::是直接返回自由变量绑定, [] { return std::vector{绑("x", 通({变(1)}))}; }, "阴", 真假},
      {"no binder", &法::是直接返回自由变量绑定, [] { return std::vector{名("x")}; }, "阴", 真假},
      {"pre-order, binders opened", &法::表达式收集元素,
       [] { return std::vector{静态闭包<收名码>(), 通({名("a"), 绑("x", 通({变(1), 名("b")}))})}; }, "a,x,b", 名列, false,
       {"收通用序列[「 a 」；x.通用序列[1；「 b 」]]", "收「 a 」", "收x.通用序列[1；「 b 」]", "收通用序列[「 x 」；「 b 」]",
        "收「 x 」", "收「 b 」"}},
  });
}

// ---- deep trees ----------------------------------------------------------------------------

TEST(方法深树, 语言栈上的遍历) {
  测试::准备(64, 64);
  // The stress setting uses a shorter chain, 2000 levels instead of 100000.
  int64_t n = 测试::压力() ? 2000 : 100000;
  // Wraps the leaf from the inside out in a loop, so building the chain takes no native recursion.
  auto 链 = [&](翊文值 叶) {
    for (int64_t j = 0; j < n; ++j) 叶 = 通({叶});
    return 叶;
  };
  翊文值 r = 测试::求值(法::表达式收集元素, {静态闭包<静收名码>(), 链(名("a"))});
  EXPECT_EQ(串列表(r), "a");
  r = 测试::求值(法::式文件引用替换, {静态闭包<静文替码>(), 链(文引("f"))});
  // Peels one level per turn, following the first child, so that only the leaf is printed. It also
  // checks the depth: a lost or added level would leave something other than 「 F 」 at the end.
  for (int64_t j = 0; j < n; ++j) r = 头(式节点参数(r));
  EXPECT_EQ(表(r), "「 F 」");
  r = 测试::求值(法::模式匹配新变量转自由变量, {链(节(模式匹配新变量构::造(测试::串("m")), {}))});
  for (int64_t j = 0; j < n; ++j) r = 头(式节点参数(r));
  EXPECT_EQ(表(r), "「 m 」");
}

}  // namespace
