// Basic tree operations: built-in nodes, closing and opening binders, binder
// names, the operations under a handler, substitution, queries and walks;
// fresh names against a fixed counter, every message, deep trees.
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.h"

#include <functional>

#include "标准库/语言核心/异常.h"
#include "编译器核心/编译数据/编译配置/全局配置.h"
#include "树操作测试工具.h"

namespace 基 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树基础操作;
namespace 配 = 编译器核心::编译数据::编译配置::全局配置;
using namespace 树操测;

namespace {

// ---- closures given to the operations -------------------------------------------

// The arguments of the operations given a binder's name and body.
enum class 名体参 { 名, 体, 参数数 };

// (名, 体) ↦ 体, recorded.
跳转 记操作末(翊文值* 帧) {
  // The closure is curried over two arguments: the name is read through 名体参, while the body is the
  // last one and comes from 参数().
  编译帧<无局, 单步, 名体参> 上{帧, 记操作末};
  // The code makes no call that would come back to it, so its entry is the one step it knows;
  // another step number is an error.
  if (!上.在入口()) 上.未知序数();
  // The log line holds the name and the opened body, so a test can tell which name a retry used,
  // as in "操x100,「 x100 」".
  记("操" + 测试::文(上.参(名体参::名)) + "," + 表(上.参数()));
  return 上.返回(上.参数());
}
// (名, 体) ↦ 通[体]: the result shows that the operation ran.
跳转 包操作末(翊文值* 帧) {
  编译帧<> 上{帧, 包操作末};
  if (!上.在入口()) 上.未知序数();
  return 上.返回(通({上.参数()}));
}
// (名, 体) ↦ raises 名 + "!" for the first name given, then 体.
跳转 名抛末(翊文值* 帧) {
  编译帧<无局, 单步, 名体参> 上{帧, 名抛末};
  if (!上.在入口()) 上.未知序数();
  // Logged before the raise, so that the log still counts a try that failed.
  记("抛" + 测试::文(上.参(名体参::名)));
  // This message differs from that of a name clash, so the handler around the operation has to let
  // it through without a second try.
  if (测试::文(上.参(名体参::名)) == "x") return 上.事故("坏");
  return 上.返回(上.参数());
}
// (名, 体) ↦ raises "名称重复" when 名 is "x".
跳转 重复抛末(翊文值* 帧) {
  编译帧<无局, 单步, 名体参> 上{帧, 重复抛末};
  if (!上.在入口()) 上.未知序数();
  记("重" + 测试::文(上.参(名体参::名)));
  // The text is the one a real clash raises. The handler takes it for a clash and runs the
  // operation again with a new name, which is why the log shows "重x" and then "重x100".
  if (测试::文(上.参(名体参::名)) == "x") return 上.事故("名称重复");
  return 上.返回(上.参数());
}
// A condition: refuses names of at most 4 bytes.
跳转 长名条件码(翊文值* 帧) {
  编译帧<> 上{帧, 长名条件码};
  if (!上.在入口()) 上.未知序数();
  std::string s = 测试::文(上.参数());
  记("条" + s);
  // The size is in bytes: "x" and "x100", with 1 and 4, are refused, and "x100101", with 7, is
  // accepted.
  return 上.返回(爻(s.size() > 4));
}
// Accepts whatever name it is given; its use is the log, which shows how often the condition was
// asked.
跳转 全收条件码(翊文值* 帧) {
  编译帧<> 上{帧, 全收条件码};
  if (!上.在入口()) 上.未知序数();
  记("条" + 测试::文(上.参数()));
  return 上.返回(爻(true));
}
// Refuses exactly the hint "x".
跳转 拒x条件码(翊文值* 帧) {
  编译帧<> 上{帧, 拒x条件码};
  if (!上.在入口()) 上.未知序数();
  记("条" + 测试::文(上.参数()));
  // The new name "x100" differs from the hint and passes, so one refusal costs one number.
  return 上.返回(爻(测试::文(上.参数()) != "x"));
}
// s ↦ s + "!".
跳转 叹变换码(翊文值* 帧) {
  编译帧<> 上{帧, 叹变换码};
  if (!上.在入口()) 上.未知序数();
  记("变" + 测试::文(上.参数()));
  // The added mark shows where the transform is applied: "x_更新_!100" has it before the number, so
  // the number is appended afterwards.
  return 上.返回(测试::串(测试::文(上.参数()) + "!"));
}
// x ↦ 可无, recorded.
跳转 恒无码(翊文值* 帧) {
  编译帧<> 上{帧, 恒无码};
  if (!上.在入口()) 上.未知序数();
  记("选" + 表(上.参数()));
  // Declining sends the optional walk on into the children, until it meets a bound variable, which
  // it cannot take apart.
  return 上.返回(可无构::造());
}
// 「a」 ↦ 可有 「b」; anything else declined.
跳转 换a码(翊文值* 帧) {
  编译帧<> 上{帧, 换a码};
  if (!上.在入口()) 上.未知序数();
  记("选" + 表(上.参数()));
  翊文值 v = 上.参数();
  // A replacement ends the walk at this part, while 可无 below makes the walk go on to the children.
  if (自由变量构::是(v) && 测试::文(自由变量构::名(v)) == "a") return 上.返回(可有构::造(名("b")));
  return 上.返回(可无构::造());
}
// The same, unrecorded, for deep trees.
跳转 静换a码(翊文值* 帧) {
  // Recording would render the remaining tree at each level, and for a chain of 100000 levels that
  // text would grow with the square of the depth.
  编译帧<> 上{帧, 静换a码};
  if (!上.在入口()) 上.未知序数();
  翊文值 v = 上.参数();
  if (自由变量构::是(v) && 测试::文(自由变量构::名(v)) == "a") return 上.返回(可有构::造(名("b")));
  return 上.返回(可无构::造());
}
// x ↦ 可有 x on the root's own kind 35, else declined.
跳转 根取码(翊文值* 帧) {
  编译帧<> 上{帧, 根取码};
  if (!上.在入口()) 上.未知序数();
  记("选" + 表(上.参数()));
  // The replacement is the name 「 根 」, whatever the node held. As the root is taken, its children
  // are not offered to the closure.
  if (节点种(上.参数()) == 顺序执行节点构::号) return 上.返回(可有构::造(名("根")));
  return 上.返回(可无构::造());
}
// x ↦ x under 通[…], recorded: for the unifying walk.
跳转 包码(翊文值* 帧) {
  编译帧<> 上{帧, 包码};
  if (!上.在入口()) 上.未知序数();
  记("包" + 表(上.参数()));
  // The result differs from its argument by one node, so a part handed over twice would show as
  // two wrappers.
  return 上.返回(通({上.参数()}));
}
// The fold's test: a free variable counts 1, a node of kind 35 counts 100,
// any other node goes below.
跳转 折测码(翊文值* 帧) {
  编译帧<> 上{帧, 折测码};
  if (!上.在入口()) 上.未知序数();
  翊文值 v = 上.参数();
  // Logged for whatever the fold offers. Bound variables do not appear in the expected log, so the
  // fold settles them without this test.
  记("测" + 表(v));
  if (自由变量构::是(v)) return 上.返回(可有构::造(整数(1)));
  // The value stands for the whole subtree: the 「 q 」 below such a node is not tested.
  if (节点种(v) == 顺序执行节点构::号) return 上.返回(可有构::造(整数(100)));
  return 上.返回(可无构::造());
}
// A test that declines everything.
跳转 折无码(翊文值* 帧) {
  编译帧<> 上{帧, 折无码};
  if (!上.在入口()) 上.未知序数();
  return 上.返回(可无构::造());
}
// The fold's merge: 1 + the children's sum.
跳转 折并末(翊文值* 帧) {
  编译帧<> 上{帧, 折并末};
  if (!上.在入口()) 上.未知序数();
  int64_t s = 1;
  // The last argument is the list of the children's results. For 通用序列[1；「 b 」] with default 0 this
  // gives 1 + 0 + 1 = 2.
  for (翊文值 x : 测试::列元素(上.参数())) s += 整数值(x);
  记("并" + std::to_string(s));
  return 上.返回(整数(s));
}

翊文值 记操作() { return 柯里定义<2, 记操作末>(); }

class 基础操作测试 : public 树操作测试 {};

翊文值 s(const std::string& t) { return 测试::串(t); }
翊文值 i(int64_t n) { return 整数(n); }

// ---- built-in nodes, closing and opening -------------------------------------

TEST_F(基础操作测试, 内建节点与元类型) {
  EXPECT_EQ(表(测试::求值(基::内建, {内建类型字符串构::造()})), "内建：《《内建类型：字符串》》[]");
  EXPECT_EQ(表(基::内建元类型), "(Type)[]");
  EXPECT_EQ(表(基::内建元类型式), "(Type)[]");
  // The two constants have the same text but are separate objects, so comparing their payloads
  // tells them apart.
  EXPECT_NE(基::内建元类型.载荷, 基::内建元类型式.载荷);
}

TEST_F(基础操作测试, 闭合与打开) {
  // A row gives a label, the operation, its arguments and the expected text, then where needed the
  // renderer, whether the text is a raised message, the expected log, and the counter afterwards.
  // Indices count binders outward from 1: closing 「 x 」 at depth 5 writes 5, and 6 below one more
  // binder. With names x and y the first is outermost, so they become 2 and 1.
  核对({
      {"inner hint captures nothing", &基::进行抽象, [] { return std::vector{s("x"), 通({名("x"), 绑("x", 名("x"))})}; },
       "x.通用序列[1；x.2]"},
      {"name absent", &基::进行抽象, [] { return std::vector{s("x"), 通({名("y"), 变(1)})}; },
       "x.通用序列[「 y 」；1]"},
      {"closing at depth 5", &基::抽象替换自由变量, [] { return std::vector{s("x"), i(5), 通({名("x"), 绑("_", 名("x"))})}; },
       "通用序列[5；_.6]"},
      {"names, first outermost", &基::进行多抽象, [] { return std::vector{串列({"x", "y"}), 通({名("x"), 名("y")})}; },
       "x.y.通用序列[2；1]"},
      {"no names", &基::进行多抽象, [] { return std::vector{串列({}), 名("x")}; }, "「 x 」"},
      {"a repeated name binds innermost", &基::进行多抽象, [] { return std::vector{串列({"x", "x"}), 通({名("x")})}; },
       "x.x.通用序列[1]"},
      {"no hint, free names stay", &基::进行无名抽象, [] { return std::vector{通({名("x")})}; }, "_.通用序列[「 x 」]"},
      {"opening with an expression", &基::解构替换绑定变量,
       [] { return std::vector{i(1), 名("r"), 通({变(1), 绑("h", 变(2)), 变(2)})}; }, "通用序列[「 r 」；h.「 r 」；2]"},
      {"the replacement is not shifted", &基::解构替换绑定变量,
       [] { return std::vector{i(1), 绑("q", 变(1)), 绑("h", 变(2))}; }, "h.q.1"},
      {"opening with a name renames an inner hint", &基::解构替换绑定名非重复,
       [] { return std::vector{i(1), s("x"), 绑("x", 变(2))}; }, "x100.「 x 」", 树, false, {}, 101},
      {"hints drawn in walk order", &基::解构替换绑定名非重复,
       [] { return std::vector{i(1), s("x"), 通({绑("x", 变(2)), 绑("y", 绑("x", 变(3)))})}; },
       "通用序列[x100.「 x 」；y.x101.「 x 」]", 树, false, {}, 102},
      {"a clash, after the hints before it", &基::解构替换绑定名非重复,
       [] { return std::vector{i(1), s("x"), 通({绑("x", 变(2)), 名("x"), 绑("x", 变(2))})}; }, "名称重复", 树, true, {}, 101},
      {"replace a hint", &基::替换抽象名称, [] { return std::vector{s("y"), 绑("_", 变(1))}; }, "y.1"},
      {"replace on a node", &基::替换抽象名称, [] { return std::vector{s("y"), 通({})}; }, "不可替换抽象于非绑定式", 树, true},
  });
}

// A closing shares what an earlier closing built where its name is not
// free there, and walks it where it is: in a chain of closed levels the
// name is found at the bottom, at every level, or nowhere, with the
// levels' free names few (known exactly) or many (known by bits only). A
// long chain leaves more known trees than the table of them keeps, so the
// closings also find trees whose knowledge was dropped or kept from before.
TEST_F(基础操作测试, 闭合已闭合的链) {
  for (int n : {40, 测试::压力() ? 60 : 1500})
  for (int 名数 : {2, 6}) {
    // The free names repeat with period 名数, so y1 occurs at each level whose number leaves
    // remainder 1.
    auto y = [&](int j) { return "y" + std::to_string(j % 名数); };
    auto 链 = [&] {
      翊文值 e = 通({名("深")});
      for (int j = 0; j < n; ++j) {
        std::string x = "x" + std::to_string(j);
        // Level j closes its own name xj over the tree that the levels before it have already
        // closed, and adds one name that stays free.
        e = 测试::求值(基::进行抽象, {s(x), 通({名(x), e, 名(y(j))})});
      }
      return e;
    };
    // These are the three places to look: only at the bottom, at regular levels, and nowhere.
    for (std::string c : {"深", "y1", "无"}) {
      SCOPED_TRACE(std::to_string(n) + " levels, " + std::to_string(名数) + " names, closing " + c);
      // 深 lies below the n binders of the chain and the new one, so closing it writes n + 1, which
      // is 41 for 40 levels.
      std::string 期 = "通用序列[" + (c == "深" ? std::to_string(n + 1) : "「 深 」") + "]";
      // Builds the expected text from the innermost level outward. The y of level j lies under its
      // own binder, the n - 1 - j binders outside it and the new one, hence n - j + 1; at the
      // outermost level, j = n - 1, that is 2.
      for (int j = 0; j < n; ++j)
        期 = "x" + std::to_string(j) + ".通用序列[1；" + 期 + "；" +
             (y(j) == c ? std::to_string(n - j + 1) : "「 " + y(j) + " 」") + "]";
      翊文值 e = 链();
      // The collection count is taken before the closing, so that the identity check below can
      // tell whether a collection has run in between.
      uint64_t 次 = 垃圾回收次数;
      翊文值 r = 测试::求值(基::进行抽象, {s(c), e});
      EXPECT_EQ(表(r), c + "." + 期);
      if (c == "无" && 次 == 垃圾回收次数) {
        // Nothing was captured, so the closing should share the old body instead of rebuilding it.
        // Two binders come off r, the new one and the chain's outermost, and one comes off e,
        // which leads to the same body. Payloads show identity only if no collection has run
        // meanwhile.
        EXPECT_EQ(绑定构::绑定体(绑定构::绑定体(r)).载荷, 绑定构::绑定体(e).载荷);
      }
    }
  }
}

TEST_F(基础操作测试, 完整性检查) {
  // Builds a row from the depth already assumed, the tree and the outcome. An index is accepted
  // from 1 up to that depth plus the binders passed on the way: at depth 0, h.1 is complete and
  // h.2 is not.
  auto 查 = [](int64_t d, std::function<翊文值()> 式, std::string 果, bool 抛) {
    return 例{"", &基::表达式完整性检查, [=] { return std::vector{i(d), 式()}; }, 果, [](翊文值 v) {
                return std::string(v.载荷 == 0 && v.标签 == 0 ? "元" : "?");
              }, 抛};
  };
  // A free name is accepted in the full form 《《…》》; with one closing mark missing it is reported.
  // The walk stops at the first offence from the left, so 通用序列[1；「 阳 」] reports the bound variable
  // and not the name.
  核对({
      查(0, [] { return 变(1); }, "表达式不完整，出现绑定变量：1", true),
      查(0, [] { return 绑("h", 变(1)); }, "元", false),
      查(0, [] { return 绑("h", 变(2)); }, "表达式不完整，出现绑定变量：2", true),
      查(2, [] { return 变(2); }, "元", false),
      查(0, [] { return 通({绑("h", 通({变(1), 绑("_", 变(2))})), 名("《《内建爻：阳》》")}); }, "元", false),
      查(0, [] { return 名("阳"); }, "表达式不完整，出现自由变量：阳", true),
      查(0, [] { return 名("《《内建爻：阳》"); }, "表达式不完整，出现自由变量：《《内建爻：阳》", true),
      查(0, [] { return 通({变(1), 名("阳")}); }, "表达式不完整，出现绑定变量：1", true),
      // An index below 1 names no binder, however deep it stands.
      查(5, [] { return 变(0); }, "表达式不完整，出现绑定变量：0", true),
      查(0, [] { return 绑("h", 绑("h", 变(-1))); }, "表达式不完整，出现绑定变量：-1", true),
      查(INT64_MAX, [] { return 变(INT64_MIN); }, "表达式不完整，出现绑定变量：-9223372036854775808", true),
      // The depth wraps as the language's integers do.
      查(INT64_MAX, [] { return 绑("h", 变(1)); }, "表达式不完整，出现绑定变量：1", true),
  });
}

// ---- binder names and opening ------------------------------------------------

TEST_F(基础操作测试, 绑定名) {
  // Without a hint the name is 绑 and the counter. Renewing the hint x gives "x_更新_" and the
  // counter, and the special variant passes "x_更新_" through the closure before the number is
  // added. With no hint the closure is not called, as there is nothing to transform.
  核对({
      {"hint", &基::获取可能绑定名, [] { return std::vector{绑("x", 变(1))}; }, "x", 文, false, {}, 100},
      {"no hint", &基::获取可能绑定名, [] { return std::vector{绑("_", 变(1))}; }, "绑100", 文, false, {}, 101},
      {"not a binder", &基::获取可能绑定名, [] { return std::vector{通({名("a")})}; }, "不可读取非绑定式通用序列[「 a 」]", 文, true},
      {"renew a hint", &基::更新可能绑定名, [] { return std::vector{绑("x", 变(1))}; }, "x_更新_100.1"},
      {"renew no hint", &基::更新可能绑定名, [] { return std::vector{绑("_", 名("b"))}; }, "绑100.「 b 」"},
      {"renew not a binder", &基::更新可能绑定名, [] { return std::vector{变(1)}; }, "不可读取非绑定式1", 树, true},
      {"transformed", &基::更新可能绑定名特殊变换, [] { return std::vector{静态闭包<叹变换码>(), 绑("x", 变(1))}; },
       "x_更新_!100.1", 树, false, {"变x_更新_"}},
      {"no hint, no transform", &基::更新可能绑定名特殊变换, [] { return std::vector{静态闭包<叹变换码>(), 绑("_", 变(1))}; },
       "绑100.1"},
      {"transform of no binder", &基::更新可能绑定名特殊变换, [] { return std::vector{静态闭包<叹变换码>(), 名("a")}; },
       "不可读取非绑定式「 a 」", 树, true},
  });
}

TEST_F(基础操作测试, 绑定变量少一) {
  // An index below the given one is kept, while an equal or higher one raises. On the way out each
  // level adds a line, innermost first, with the index sought at that level: under h it is 2, and
  // outside it 1 again. 解构无绑定抽象 then appends its own text and the whole binder.
  核对({
      {"bound inside", &基::绑定变量少一, [] { return std::vector{i(1), 绑("h", 变(1))}; }, "h.1"},
      {"the dropped binder", &基::绑定变量少一, [] { return std::vector{i(1), 变(1)}; },
       "无法减少绑定变量=》在试图减少序数为1的变量，于表达式：1时\n", 树, true},
      {"one suffix per level", &基::绑定变量少一, [] { return std::vector{i(1), 通({名("a"), 绑("h", 变(2))})}; },
       "无法减少绑定变量"
       "=》在试图减少序数为2的变量，于表达式：2时\n"
       "=》在试图减少序数为1的变量，于表达式：h.2时\n"
       "=》在试图减少序数为1的变量，于表达式：通用序列[「 a 」；h.2]时\n",
       树, true},
      {"beyond the binder", &基::绑定变量少一, [] { return std::vector{i(2), 通({变(1), 变(3)})}; },
       "无法减少绑定变量=》在试图减少序数为2的变量，于表达式：3时\n=》在试图减少序数为2的变量，于表达式：通用序列[1；3]时\n",
       树, true},
      {"no binder used", &基::解构无绑定抽象, [] { return std::vector{s("c"), 绑("h", 名("y"))}; }, "「 y 」"},
      {"binder used", &基::解构无绑定抽象, [] { return std::vector{s("c"), 绑("h", 变(1))}; },
       "无法减少绑定变量=》在试图减少序数为1的变量，于表达式：1时\n，在解构无绑定抽象时，c：h.1", 树, true},
      {"no binder at all", &基::解构无绑定抽象, [] { return std::vector{s("c"), 变(1)}; }, "267不可解构非绑定式：1", 树,
       true},
  });
}

TEST_F(基础操作测试, 绑定变量包括与有名) {
  // The index sought grows by one below each binder. In h.g.1 the 1 belongs to g, and h would be 2
  // there, so h counts as unused.
  核对({
      {"used", &基::抽象是有名的, [] { return std::vector{绑("h", 通({变(1)}))}; }, "阳", 真假},
      {"the inner binder's", &基::抽象是有名的, [] { return std::vector{绑("h", 绑("g", 变(1)))}; }, "阴", 真假},
      {"after a hit, the others", &基::绑定变量包括, [] { return std::vector{i(2), 通({变(2), 绑("_", 变(3)), 名("a")})}; },
       "阳", 真假},
      {"not a binder", &基::抽象是有名的, [] { return std::vector{名("a")}; }, "不可解构非抽象式：「 a 」", 真假, true},
  });
}

// The log lines on "binder_is_named": the time stamp, then the text.
TEST_F(基础操作测试, 绑定频道记录) {
  // Log lines are written only for a channel in this list, so the list must be set before the call
  // whose standard error is captured.
  翊文_写入引用(串列({"binder_is_named"}), 配::编译调试打印标识符);
  ::testing::internal::CaptureStderr();
  翊文值 r = 测试::求值(基::抽象是有名的, {绑("h", 通({变(1), 名("a")}))});
  std::string 错 = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(爻真(r));
  std::vector<std::string> 行;
  for (size_t p = 0; p < 错.size();) {
    size_t q = 错.find('\n', p);
    std::string l = 错.substr(p, q - p);
    // The prefix takes 22 bytes, a bracket, 19 bytes of time and "] ". A shorter line must stop
    // the test here, because the substr calls below would throw on it.
    ASSERT_GE(l.size(), 22u);
    EXPECT_EQ(l[0], '[');
    EXPECT_EQ(l.substr(20, 2), "] ");
    行.push_back(l.substr(22));
    p = q + 1;
  }
  // The order is part of the check: a node is announced before its children and its result is
  // logged after them. The hit on 1 does not end the walk, as 「 a 」 is still examined.
  EXPECT_EQ(行, (std::vector<std::string>{
                   "检查抽象是有名的，h.通用序列[1；「 a 」]",
                   "检查绑定变量包括通用序列[1；「 a 」]",
                   "检查绑定变量包括1",
                   "找到绑定变量1",
                   "完成检查绑定变量包括阳1",
                   "检查绑定变量包括「 a 」",
                   "完成检查绑定变量包括阴「 a 」",
                   "完成检查绑定变量包括阳通用序列[1；「 a 」]",
                   "抽象是有名的，结果：阳h.通用序列[1；「 a 」]",
               }));
  // A longer channel name does not match.
  翊文_写入引用(串列({"binder_is_named_"}), 配::编译调试打印标识符);
  ::testing::internal::CaptureStderr();
  测试::求值(基::抽象是有名的, {绑("h", 变(1))});
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(基础操作测试, 解构抽象) {
  // A hint that is already free in the body gets a number appended, once; if that name is free as
  // well, the operation raises. With no hint, 绑100 is drawn first, and the inner hint of the same
  // text then takes the next number and becomes 绑100101, leaving the counter at 102.
  核对({
      {"hint", &基::解构抽象, [] { return std::vector{绑("x", 通({变(1), 名("y")}))}; }, "x ▸ 通用序列[「 x 」；「 y 」]", 对,
       false, {}, 100},
      {"the hint is free already", &基::解构抽象, [] { return std::vector{绑("x", 通({变(1), 名("x")}))}; },
       "x100 ▸ 通用序列[「 x100 」；「 x 」]", 对, false, {}, 101},
      {"no hint", &基::解构抽象, [] { return std::vector{绑("_", 绑("绑100", 变(2)))}; }, "绑100 ▸ 绑100101.「 绑100 」", 对,
       false, {}, 102},
      {"a second clash", &基::解构抽象, [] { return std::vector{绑("x", 通({名("x"), 名("x100")}))}; }, "名称重复", 对, true,
       {}, 101},
      {"not a binder", &基::解构抽象, [] { return std::vector{通({变(1)})}; }, "23不可解构非绑定式：通用序列[1]", 对, true},
      {"without opening", &基::解构无名抽象, [] { return std::vector{绑("h", 变(1))}; }, "1"},
      {"without opening, not a binder", &基::解构无名抽象, [] { return std::vector{名("a")}; },
       "206不可解构非绑定式：「 a 」", 树, true},
      {"build", &基::构造抽象, [] { return std::vector{s("甲"), 造体闭包()}; }, "甲100.通用序列[1；「 y 」]", 树,
       false, {"构甲100"}},
  });
}

TEST_F(基础操作测试, 打开变换闭合) {
  // The binder is opened with a name, the operation runs on the opened body, and its result is
  // closed again under that name. The handler covers the opening and the operation alike, so a
  // clash raised by either leads to a second try. That try runs outside the handler's reach, and a
  // further clash goes to the caller.
  核对({
      {"identity keeps the hint", &基::抽象表达式操作, [] { return std::vector{绑("x", 通({变(1), 绑("x", 变(2))})), 恒等()}; },
       "x.通用序列[1；x100.2]", 树, false, {"恒通用序列[「 x 」；x100.「 x 」]"}},
      {"no hint gets one", &基::抽象表达式操作, [] { return std::vector{绑("_", 变(1)), 恒等()}; }, "绑100.1", 树, false,
       {"恒「 绑100 」"}},
      {"not a binder", &基::抽象表达式操作, [] { return std::vector{名("a"), 恒等()}; }, "43不可解构非绑定式：「 a 」", 树,
       true},
      {"a name to avoid", &基::抽象表达式带名操作条件,
       [] { return std::vector{串列({"y", "x"}), 绑("x", 变(1)), 记操作()}; }, "x100.1", 树, false, {"操x100,「 x100 」"}},
      {"the operation's result is closed", &基::抽象表达式带名操作条件,
       [] { return std::vector{串列({}), 绑("x", 变(1)), 柯里定义<2, 包操作末>()}; }, "x.通用序列[1]"},
      // The operation takes the name before the clash; the retry draws.
      {"a clash is tried again", &基::抽象表达式带名操作条件,
       [] { return std::vector{串列({}), 绑("x", 通({变(1), 名("x")})), 记操作()}; }, "x100.通用序列[1；「 x 」]", 树,
       false, {"操x100,通用序列[「 x100 」；「 x 」]"}, 101},
      {"a second clash is not caught", &基::抽象表达式带名操作条件,
       [] { return std::vector{串列({}), 绑("x", 通({名("x"), 名("x100")})), 记操作()}; }, "名称重复", 树, true, {}, 101},
      {"the operation's own raise passes", &基::抽象表达式带名操作条件,
       [] { return std::vector{串列({}), 绑("x", 变(1)), 柯里定义<2, 名抛末>()}; }, "坏", 树, true, {"抛x"}},
      {"the operation's own clash is retried", &基::抽象表达式带名操作条件,
       [] { return std::vector{串列({}), 绑("x", 变(1)), 柯里定义<2, 重复抛末>()}; }, "x100.1", 树, false,
       {"重x", "重x100"}},
  });
}

// After an operation that caught a clash returns, the handler outside is
// current again: a raise after it reaches the caller (a handler left
// behind would resume a try that has returned, and end the process).
enum class 之后抛步 { 入口 = 1, 得开, 得操作果 };

跳转 之后抛码(翊文值* 帧) {
  编译帧<无局, 之后抛步> 上{帧, 之后抛码};
  // The steps run as 入口, 得操作果, 得开, which is not the order in which the enumeration lists them.
  switch (上.步()) {
    case 之后抛步::入口:
      // The body already holds a free 「 x 」, so the first try clashes inside the operation and its
      // handler is really used before control comes back here.
      return 上.依次调用(基::抽象表达式带名操作条件, {串列({}), 绑("x", 通({变(1), 名("x")})), 记操作()},
                         之后抛步::得操作果);
    case 之后抛步::得操作果:
      记(表(上.结果()));
      // A second operation that also has to recover from a clash, so the final raise comes after
      // two handlers have been left.
      return 上.依次调用(基::解构抽象名称条件, {绑("y", 通({变(1), 名("y")})), 静态闭包<全收条件码>()},
                         之后抛步::得开);
    // The opened pair is put into the message, which lets one comparison check both the second
    // result and the place where the raise arrives.
    case 之后抛步::得开: return 上.事故("之后" + 对表(上.结果()));
    default: 上.未知序数();
  }
}

TEST_F(基础操作测试, 处理器复原) {
  定序(100);
  EXPECT_EQ(测试::所抛(静态闭包<之后抛码>(), {元值}), "之后y101 ▸ 通用序列[「 y101 」；「 y 」]");
  // The first retry took 100 and the second 101, so the names are x100 and y101. The single "条y"
  // shows that the condition was not asked about the replacement.
  EXPECT_EQ(记录(), (std::vector<std::string>{"操x100,通用序列[「 x100 」；「 x 」]", "x100.通用序列[1；「 x 」]", "条y"}));
}

TEST_F(基础操作测试, 名称条件) {
  // Each refusal appends the next number to the name refused, not to the original hint: x, x100,
  // x100101. Two numbers are used, and the counter ends at 102.
  核对({
      {"accepted", &基::解构抽象名称条件, [] { return std::vector{绑("x", 变(1)), 静态闭包<全收条件码>()}; }, "x ▸ 「 x 」", 对,
       false, {"条x"}, 100},
      {"hint refused", &基::解构抽象名称条件, [] { return std::vector{绑("x", 变(1)), 静态闭包<拒x条件码>()}; },
       "x100 ▸ 「 x100 」", 对, false, {"条x", "条x100"}, 101},
      {"refusals append", &基::解构抽象名称条件, [] { return std::vector{绑("x", 变(1)), 静态闭包<长名条件码>()}; },
       "x100101 ▸ 「 x100101 」", 对, false, {"条x", "条x100", "条x100101"}, 102},
      // After a clash the condition is not asked again.
      {"clash", &基::解构抽象名称条件, [] { return std::vector{绑("x", 通({变(1), 名("x")})), 静态闭包<全收条件码>()}; },
       "x100 ▸ 通用序列[「 x100 」；「 x 」]", 对, false, {"条x"}, 101},
      {"not a binder", &基::解构抽象名称条件, [] { return std::vector{变(1), 静态闭包<全收条件码>()}; },
       "262不可解构非绑定式：1", 对, true},
  });
}

// ---- substitution ------------------------------------------------------------

TEST_F(基础操作测试, 替换) {
  // Simultaneous replacement does not look again at what it has put in, so a and b can be swapped.
  // In the row on lengths the third argument is a plain integer, not a tree, so the raise shows
  // that the lengths are compared before the tree is used. For structure names the first becomes
  // the innermost variable and the later ones wrap it: a, b, c give ↘c↙[↘b↙[「 a 」]].
  核对({
      {"both depths", &基::式替换, [] { return std::vector{名("X"), 绑("a", 通({变(1), 绑("_", 变(2))}))}; },
       "通用序列[「 X 」；_.「 X 」]"},
      {"an inner binder's own", &基::式替换, [] { return std::vector{名("X"), 绑("a", 绑("_", 变(1)))}; }, "_.1"},
      {"not a binder", &基::式替换, [] { return std::vector{名("X"), 名("a")}; },
       "不可替换非绑定式：\n试图用「 X 」对「 a 」进行替换", 树, true},
      {"by name", &基::式替换不重复名, [] { return std::vector{s("n"), 绑("a", 通({变(1), 绑("n", 变(2))}))}; },
       "通用序列[「 n 」；n100.「 n 」]"},
      {"by name, not a binder", &基::式替换不重复名, [] { return std::vector{s("n"), 名("a")}; },
       "不可替换非绑定式：\n试图用n对「 a 」进行替换", 树, true},
      {"by name, clash", &基::式替换不重复名, [] { return std::vector{s("n"), 绑("a", 名("n"))}; }, "名称重复", 树, true},
      {"named", &基::式有名替换, [] { return std::vector{名("X"), s("a"), 通({名("a"), 绑("a", 名("a")), 名("b")})}; },
       "通用序列[「 X 」；a.「 X 」；「 b 」]"},
      {"named, absent", &基::式有名替换, [] { return std::vector{名("X"), s("a"), 通({名("b")})}; }, "通用序列[「 b 」]"},
      {"swap", &基::同时式替换, [] { return std::vector{式列({名("b"), 名("a")}), 串列({"a", "b"}), 通({名("a"), 名("b")})}; },
       "通用序列[「 b 」；「 a 」]"},
      {"the later value wins", &基::同时式替换, [] { return std::vector{式列({名("X"), 名("Y")}), 串列({"a", "a"}), 名("a")}; },
       "「 Y 」"},
      {"none", &基::同时式替换, [] { return std::vector{式列({}), 串列({}), 名("a")}; }, "「 a 」"},
      {"lengths first", &基::同时式替换, [] { return std::vector{式列({名("X")}), 串列({"a", "b"}), i(7)}; },
       "同时替换，长度不同", 树, true},
      {"one name", &基::结构名称转表达式, [] { return std::vector{串列({"a"})}; }, "「 a 」"},
      {"three names", &基::结构名称转表达式, [] { return std::vector{串列({"a", "b", "c"})}; }, "↘c↙[↘b↙[「 a 」]]"},
      {"no names", &基::结构名称转表达式, [] { return std::vector{串列({})}; }, "不可为空", 树, true},
  });
}

// ---- queries and walks -------------------------------------------------------

翊文值 分支(std::vector<翊文值> 子) { return 节(模式匹配分支构::造(), std::move(子)); }
// A pattern node that introduces n; in a branch of two children it hides n from the free names
// found there.
翊文值 模变(const std::string& n) { return 节(模式匹配新变量构::造(s(n)), {}); }

TEST_F(基础操作测试, 查询) {
  // Take the nested row: the outer x is free, the inner pattern gives z, the inner body keeps z
  // after losing y to its own pattern and x to the outer one, and the last y is outside both. That
  // gives x,z,z,y. Counting occurrences ignores patterns, so the same branch counts 1 although its
  // x is not free. A function reference with a child is left out and only the child is listed, so
  // h is missing from "g,i".
  核对({
      {"order and repetition", &基::读取式自由变量, [] { return std::vector{通({名("a"), 名("b"), 绑("a", 名("a"))})}; },
       "a,b,a", 名列},
      {"a branch drops its pattern's names", &基::读取式自由变量,
       [] { return std::vector{分支({模变("x"), 通({名("x"), 名("y"), 名("x")})})}; }, "y", 名列},
      {"nested branches", &基::读取式自由变量,
       [] { return std::vector{通({名("x"), 分支({模变("x"), 分支({通({模变("y"), 名("z")}), 通({名("x"), 名("y"), 名("z")})})}), 名("y")})}; },
       "x,z,z,y", 名列},
      {"three children: no exception", &基::读取式自由变量, [] { return std::vector{分支({模变("x"), 名("x"), 名("y")})}; },
       "x,y", 名列},
      {"pattern variables, not below them", &基::读取模式匹配新变量,
       [] { return std::vector{通({节(模式匹配新变量构::造(s("p")), {模变("q")}), 绑("_", 模变("r"))})}; }, "p,r", 名列},
      {"free in a branch", &基::自由变量在式出现, [] { return std::vector{s("x"), 分支({模变("x"), 名("x")})}; }, "阴", 真假},
      {"free", &基::自由变量在式出现, [] { return std::vector{s("y"), 分支({模变("x"), 名("y")})}; }, "阳", 真假},
      {"not free", &基::自由变量不在式出现, [] { return std::vector{s("x"), 分支({模变("x"), 名("x")})}; }, "阳", 真假},
      {"counted all the same", &基::自由变量在式出现次数, [] { return std::vector{s("x"), 分支({模变("x"), 名("x")})}; }, "1",
       数},
      {"counted", &基::自由变量在式出现次数, [] { return std::vector{s("x"), 通({名("x"), 绑("x", 名("x")), 变(1)})}; }, "2",
       数},
      {"file references", &基::读取文件引用依赖,
       [] {
         // The reference f1 is not listed itself, only the f0 below it. The storing node gives f
         // and then its child f2, and the memory reference is found through the binder.
         return std::vector{通({节(文件定义引用节点构::造(s("f1"), s("d"), i(1)), {节(文件引用节点构::造(s("f0")), {})}),
                                 节(文件定义存储节点构::造(s("f"), s("d"), i(2)), {节(文件引用节点构::造(s("f2")), {})}),
                                 绑("_", 节(文件定义内存引用节点构::造(s("f3"), s("d"), i(3)), {}))})};
       },
       "f0,f,f2,f3", 名列},
      {"function references", &基::读取函数引用依赖,
       [] { return std::vector{通({节(函数引用节点构::造(s("g")), {}), 节(函数引用节点构::造(s("h")), {节(函数引用节点构::造(s("i")), {})})})}; },
       "g,i", 名列},
  });
}

翊文值 顺序(std::vector<翊文值> 子) { return 节(顺序执行节点构::造(), std::move(子)); }
翊文值 拉(翊文值 体) { return 节(拉姆达抽象构::造(显式构::造()), {体}); }

TEST_F(基础操作测试, 折叠与顶层出现) {
  auto 顶 = [](std::string n, std::string 果) {
    // One tree serves the four rows. 「 a 」 and the 「 c 」 in the body of the let are at the top
    // level, 「 b 」 is hidden by the lambda, and x is merely a binder's hint, not a variable.
    return 例{"", &基::自由变量在式顶层出现,
              [=] { return std::vector{顺序({名("a"), 拉(绑("x", 名("b"))), 节(内联虑构::造(), {名("v"), 绑("y", 名("c"))})}), s(n)}; },
              果, 真假};
  };
  // In the fold, the root adds 1 for itself, 1 for 「 a 」, 2 for the body of the binder and 100 for
  // the sequence, which makes 104. The binder itself is neither tested nor merged; its body is
  // taken directly.
  核对({
      顶("a", "阳"),
      顶("b", "阴"),
      顶("c", "阳"),
      顶("x", "阴"),
      {"fold, binders not opened", &基::式递归不解构抽象,
       [] { return std::vector{通({名("a"), 绑("x", 通({变(1), 名("b")})), 顺序({名("q")})}), 静态闭包<折测码>(), i(0), 柯里定义<2, 折并末>()}; },
       "104", 数, false,
       {"测通用序列[「 a 」；x.通用序列[1；「 b 」]；顺序执行[「 q 」]]", "测「 a 」", "测通用序列[1；「 b 」]", "测「 b 」", "并2",
        "测顺序执行[「 q 」]", "并104"}},
      {"a binder's variable gives the default", &基::式递归不解构抽象,
       [] { return std::vector{绑("x", 变(1)), 静态闭包<折测码>(), i(7), 柯里定义<2, 折并末>()}; }, "7", 数},
      {"a free variable declined", &基::式递归不解构抽象,
       [] { return std::vector{通({名("a")}), 静态闭包<折无码>(), i(0), 柯里定义<2, 折并末>()}; },
       "递归不解构抽象在自由变量获得了可无", 数, true},
  });
}

TEST_F(基础操作测试, 统一与可选操作) {
  // The unifying walk hands the root's children to the closure and rebuilds the root around the
  // results. The optional walk asks about the root first and goes below only where it is declined.
  // It opens a binder before it asks about the body and closes it again afterwards: "_" becomes
  // 绑100 for good, while the inner h, renamed when the outer one is opened, becomes h101.
  核对({
      {"unifying: each part once", &基::表达式统一操作, [] { return std::vector{静态闭包<包码>(), 通({名("a"), 变(1)})}; },
       "通用序列[通用序列[「 a 」]；通用序列[1]]", 树, false, {"包「 a 」", "包1"}},
      {"unifying: a binder opened and closed", &基::表达式统一操作, [] { return std::vector{静态闭包<包码>(), 绑("x", 变(1))}; },
       "x.通用序列[1]", 树, false, {"包「 x 」"}},
      {"unifying: a bound variable", &基::表达式统一操作, [] { return std::vector{静态闭包<包码>(), 变(1)}; },
       "不应出现绑定变量443", 树, true},
      {"optional: the root taken", &基::表达式可选操作, [] { return std::vector{静态闭包<根取码>(), 顺序({名("a")})}; },
       "「 根 」", 树, false, {"选顺序执行[「 a 」]"}},
      {"optional: top down", &基::表达式可选操作,
       [] { return std::vector{静态闭包<换a码>(), 通({名("a"), 绑("_", 通({名("a"), 变(1)})), 绑("h", 绑("h", 变(2)))})}; },
       "通用序列[「 b 」；绑100.通用序列[「 b 」；1]；h.h101.2]", 树, false,
       {"选通用序列[「 a 」；_.通用序列[「 a 」；1]；h.h.2]", "选「 a 」", "选_.通用序列[「 a 」；1]",
        "选通用序列[「 a 」；「 绑100 」]", "选「 a 」", "选「 绑100 」", "选h.h.2", "选h101.「 h 」", "选「 h 」"},
       102},
      {"optional: a bound variable declined", &基::表达式可选操作, [] { return std::vector{静态闭包<恒无码>(), 通({变(1)})}; },
       "不应出现绑定变量443", 树, true, {"选通用序列[1]", "选1"}},
  });
}

// ---- deep trees ---------------------------------------------------------------------

int64_t 深度() { return 测试::压力() ? 2000 : 100000; }

// A chain of n binders over 通[^序, 叶]; ^n points at the outermost.
翊文值 深绑链(int64_t n, int64_t 序, const std::string& 叶 = "x") {
  翊文值 e = 通({变(序), 名(叶)});
  // The hints alternate, so with an even n the outermost binder has the hint "h" and every other
  // one has none.
  for (int64_t j = 0; j < n; ++j) e = 绑(j % 2 ? "h" : "_", e);
  return e;
}

TEST(基础操作深树, 原生遍历) {
  测试::准备(64, 16);
  int64_t n = 深度();
  EXPECT_EQ(测试::求值(基::表达式完整性检查, {整数(0), 深绑链(n, n, "《《内建有：元》》")}).标签, 0u);
  // One past the outermost binder is the smallest index that the check must refuse, and it is
  // found only at the very bottom.
  EXPECT_EQ(测试::所抛(基::表达式完整性检查, {整数(0), 深绑链(n, n + 1, "《《内建有：元》》")}),
            "表达式不完整，出现绑定变量：" + std::to_string(n + 1));
  翊文值 闭 = 测试::求值(基::进行抽象, {测试::串("x"), 深绑链(n, n)});
  // Down the chain: the last leaf is the new binder's index, n + 1.
  for (int64_t j = 0; j <= n; ++j) 闭 = 绑定构::绑定体(闭);
  // The old index still means the chain's outermost binder and is unchanged; the name x now refers
  // to the new binder outside it.
  EXPECT_EQ(表(闭), "通用序列[" + std::to_string(n) + "；" + std::to_string(n + 1) + "]");
  // At the bottom the index sought has grown by n: starting from 0 it is n and is found, while
  // starting from 1 it is n + 1 and is not.
  EXPECT_TRUE(爻真(测试::求值(基::绑定变量包括, {整数(0), 深绑链(n, n)})));
  EXPECT_FALSE(爻真(测试::求值(基::绑定变量包括, {整数(1), 深绑链(n, n)})));
  EXPECT_EQ(测试::求值(基::自由变量在式出现次数, {测试::串("x"), 深绑链(n, n)}).载荷, 1u);
  EXPECT_EQ(串列表(测试::求值(基::读取式自由变量, {深绑链(n, n)})), "x");
  翊文值 开 = 测试::求值(基::式替换, {名("X"), 深绑链(n, n)});
  // The replacement has removed the outermost binder, so n - 1 remain and the loop starts from 1.
  for (int64_t j = 1; j < n; ++j) 开 = 绑定构::绑定体(开);
  EXPECT_EQ(表(开), "通用序列[「 X 」；「 x 」]");
}

// A tree that takes about half the heap: each rebuild must collect to make
// room, with its input held only by the walk's own slots.
TEST(基础操作深树, 腾出空间时回收) {
  测试::准备(4);
  int64_t n = 25000;
  // The count is read before the opening so that the test can prove that at least one collection
  // ran during it; otherwise the result would say nothing about values that survive one.
  uint64_t 前 = 垃圾回收次数;
  // The outermost hint is "h"; every inner "h" is renamed.
  翊文值 开 = 测试::求值(基::解构抽象, {深绑链(n, n)});
  EXPECT_GT(垃圾回收次数, 前);
  EXPECT_EQ(测试::文(基::名体::取(开, 基::名体域::名)), "h");
  翊文值 e = 基::名体::取(开, 基::名体域::体);
  for (int64_t j = 1; j < n; ++j) e = 绑定构::绑定体(e);
  // After the collections the bottom leaf must still be intact, with the outermost index replaced
  // by the name the binder was opened with.
  EXPECT_EQ(表(e), "通用序列[「 h 」；「 x 」]");
  测试::准备(4);
  // Replaces a free name at the bottom, so the walk has to rebuild all n binders to reach it and
  // the index n stays as it was.
  e = 测试::求值(基::式有名替换, {名("X"), 测试::串("x"), 深绑链(n, n)});
  for (int64_t j = 0; j < n; ++j) e = 绑定构::绑定体(e);
  EXPECT_EQ(表(e), "通用序列[" + std::to_string(n) + "；「 X 」]");
  测试::准备(4);
  int64_t m = 40000;
  翊文值 链 = 罄(), n串 = 测试::串("n");
  // The m list cells share one string, so the input stays small compared with the nodes that are
  // built from it.
  for (int64_t j = 0; j < m; ++j) 链 = 造缀(n串, 链);
  std::string 果;
  // The first name becomes the variable in the middle, and the other m - 1 each add one opening
  // and one closing piece around it.
  for (int64_t j = 1; j < m; ++j) 果 += "↘n↙[";
  果 += "「 n 」";
  for (int64_t j = 1; j < m; ++j) 果 += "]";
  // Far more room than the heap has free, with little of it live.
  前 = 垃圾回收次数;
  EXPECT_EQ(表(测试::求值(基::结构名称转表达式, {链})), 果);
  EXPECT_GT(垃圾回收次数, 前);
}

TEST(基础操作深树, 语言栈上的遍历) {
  测试::准备(64, 64);
  int64_t n = 深度();
  翊文值 e = 名("a");
  for (int64_t j = 0; j < n; ++j) e = 通({e});
  // The closure is called at each level and declines until it reaches 「 a 」, so the walk has n
  // levels pending when the one replacement is made.
  翊文值 r = 测试::求值(基::表达式可选操作, {静态闭包<静换a码>(), e});
  // Every level was rebuilt with one child, so taking the head of the child list n times leads to
  // the replaced leaf.
  for (int64_t j = 0; j < n; ++j) r = 头(式节点参数(r));
  EXPECT_EQ(表(r), "「 b 」");
}

}  // namespace
