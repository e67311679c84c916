// The friendly rendering: every fixed layout, the generic form on both sides
// of its size limit, line breaks and levels, tree groups, fresh names and
// the openings' errors, a deep let chain.
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法友好表示方法.h"

#include <functional>

#include "树操作测试工具.h"
#include "编译器核心/编译数据/抽象绑定树结构/模块操作.h"

namespace 友 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法友好表示方法;
using namespace 树操测;
using 编译器核心::编译数据::抽象绑定树结构::模块操作::定义项;

namespace {

class 友好表示测试 : public 树操作测试 {};

翊文值 s(const std::string& t) { return 测试::串(t); }
// Expected indents are written as a number of blanks: one level is two blanks, so 空(4) stands for
// level 2.
std::string 空(int n) { return std::string((size_t)n, ' '); }
// A chain of n nodes.
翊文值 链(int n) {
  // The innermost empty node is the first of the n, so the loop adds n - 1 around it.
  翊文值 e = 通({});
  for (int i = 1; i < n; ++i) e = 通({e});
  return e;
}
翊文值 拉(翊文值 形, 翊文值 体) { return 节(拉姆达抽象构::造(形), {体}); }

// A tree and its expected text. 另起 and 层 are passed on to the rendering: whether the text starts
// on a new line, and the level its indent is taken from.
struct 例 {
  const char* 名;
  std::function<翊文值()> 式;
  std::string 果;
  bool 另起 = true;
  int64_t 层 = 0;
};

// A line break is followed by two blanks for each level, so level 3 gives six; a negative level
// gives no blanks.
TEST_F(友好表示测试, 换行) {
  EXPECT_EQ(测试::文(测试::求值(友::换行, {整数(0)})), "\n");
  EXPECT_EQ(测试::文(测试::求值(友::换行, {整数(3)})), "\n" + 空(6));
  EXPECT_EQ(测试::文(测试::求值(友::换行, {整数(-4)})), "\n");
  EXPECT_EQ(整数值(友::缩进长度), 2);
}

TEST_F(友好表示测试, 布局) {
  // The block form of ten nodes, 1 + 4 + 5: the children and the semicolon stand at 8 blanks and
  // the closing bracket returns to the node's own level. The row with 1 + 4 + 4 = 9 nodes stays on
  // one line, so the two rows stand on either side of the limit.
  const std::string 十 = "通用序列[\n" + 空(8) + 表(链(4)) + "\n" + 空(8) + ";\n" + 空(8) + 表(链(5)) + "\n]";
  std::vector<例> 例表 = {
      {"a leaf on its line", [] { return 名("x"); }, "「 x 」", false, 5},
      {"a leaf on a new line", [] { return 名("x"); }, "\n" + 空(2) + "「 x 」", true, 1},
      {"a bare binder on one line", [] { return 绑("x", 通({变(1)})); }, "\nx.通用序列[1]"},
      {"lambda", [] { return 拉(显式构::造(), 绑("x", 变(1))); }, "λx.\n" + 空(4) + "「 x 」"},
      {"lambda never breaks first", [] { return 拉(显式构::造(), 绑("x", 变(1))); }, "λx.\n" + 空(8) + "「 x 」", true, 2},
      {"implicit lambda", [] { return 拉(隐式构::造(), 绑("x", 名("a"))); }, "λx（隐式）.\n" + 空(4) + "「 a 」"},
      {"merged lambda", [] { return 拉(合并式构::造(), 绑("x", 名("a"))); }, "λx.\n" + 空(4) + "「 a 」"},
      {"lambda of two", [] { return 拉(多参数形构::造(整数(2)), 绑("a", 绑("b", 通({变(2), 变(1)})))); },
       "λa.b.（多参数,2）\n" + 空(4) + "通用序列[「 a 」；「 b 」]"},
      {"conditional", [] { return 节(爻分支节点构::造(), {名("c"), 名("a"), 名("b")}); },
       "\n若  「 c 」\n  则  \n" + 空(4) + "「 a 」\n 否则 \n" + 空(4) + "「 b 」"},
      {"conditional of two: generic", [] { return 节(爻分支节点构::造(), {名("c"), 名("a")}); }, "\n如果[「 c 」；「 a 」]"},
      {"nine nodes: one line", [] { return 通({链(4), 链(4)}); }, "\n" + 表(通({链(4), 链(4)}))},
      {"ten nodes: a block", [] { return 通({链(4), 链(5)}); }, "\n" + 十},
      {"no children, ten nodes", [] { return 节(结构投影构::造(s("m")), {链(9)}); },
       "\n↘m↙[\n" + 空(8) + 表(链(9)) + "\n]"},
      {"match", [] {
         // The variable branch shows its binder's name after 有, and the constant branch renders
         // its first child there. Branches stand two levels below the match and their results two
         // levels below the branch, at 4 and 8 blanks.
         return 节(模式匹配构::造(), {名("m"), 节(变量模式匹配分支构::造(), {绑("x", 变(1))}),
                                         节(常量模式匹配分支构::造(), {名("c"), 名("r")})});
       },
       "\n鉴  「 m 」  而  \n" + 空(4) + "有  x  则  \n" + 空(8) + "「 x 」\n" + 空(4) + "有  「 c 」  则  \n" + 空(8) + "「 r 」"},
      {"match without branches", [] { return 节(模式匹配构::造(), {名("m")}); }, "\n鉴  「 m 」  而  "},
      {"match of nothing: generic", [] { return 节(模式匹配构::造(), {}); }, "\ncase[]"},
      {"constructor branch", [] { return 节(唯一构造器模式匹配分支构::造(整数(3)), {绑("y", 名("z"))}); },
       "\n有  ⌂(3)  y  则  \n" + 空(4) + "「 z 」"},
      {"let", [] { return 节(内联虑构::造(), {名("v"), 绑("x", 变(1))}); }, "\n虑 x  者  「 v 」  而 \n「 x 」"},
      {"let of three: generic", [] { return 节(内联虑构::造(), {名("v"), 名("w"), 名("u")}); }, "\n虑[「 v 」；「 w 」；「 u 」]"},
      {"typed let: the first unseen", [] { return 节(内联虑带类型构::造(), {名("t"), 名("v"), 绑("x", 变(1))}); },
       "\n虑  x  者  \n" + 空(8) + "「 v 」  而 \n" + 空(4) + "\n" + 空(4) + "「 x 」"},
      {"sequence", [] { return 节(顺序执行节点构::造(), {名("a"), 名("b")}); }, "\n虑 __ 者  「 a 」  而 \n「 b 」"},
      {"continuation call", [] { return 节(续延调用节点构::造(), {绑("k", 变(1))}); }, "\n续延调用  k.\n" + 空(4) + "「 k 」"},
      {"continuation lambda", [] { return 节(拉姆达抽象续延构::造(s("c")), {绑("k", 变(1))}); }, "λₖ(c)k.\n" + 空(4) + "「 k 」"},
      {"continuation lambda, no binder", [] { return 节(拉姆达抽象续延无绑定构::造(s("c")), {名("a")}); },
       "λₖ(c)\n" + 空(4) + "「 a 」"},
      {"a fresh name", [] { return 节(内联虑构::造(), {名("v"), 绑("_", 变(1))}); }, "\n虑 绑100  者  「 v 」  而 \n「 绑100 」"},
      {"nested levels", [] { return 拉(显式构::造(), 绑("x", 节(爻分支节点构::造(), {名("c"), 变(1), 名("b")}))); },
       "λx.\n" + 空(4) + "若  「 c 」\n" + 空(4) + "  则  \n" + 空(8) + "「 x 」\n" + 空(4) + " 否则 \n" + 空(8) + "「 b 」"},
      {"a branch of no binder", [] { return 节(变量模式匹配分支构::造(), {名("a")}); }, "23不可解构非绑定式：「 a 」"},
      {"too few binders", [] { return 拉(多参数形构::造(整数(2)), 绑("a", 名("b"))); }, "23不可解构非绑定式：「 b 」"},
  };
  for (const 例& e : 例表) {
    SCOPED_TRACE(e.名);
    // Names drawn for binders without a hint carry the counter, so it must be 100 here for the
    // expected 绑100 to hold in whichever row it occurs.
    定序(100);
    应用结果 r = 测试::应用(友::抽象语法友好表示, {爻(e.另起), 整数(e.层), e.式()});
    // The value of the result is compared as text whether it was returned or raised, so the rows
    // that expect an error message need no mark of their own.
    EXPECT_EQ(测试::文(r.值), e.果);
  }
}

TEST_F(友好表示测试, 顶层与树组) {
  EXPECT_EQ(测试::文(测试::求值(友::抽象语法友好表示顶层, {名("x")})), "\n「 x 」");
  // The top-level form starts at level 0 and asks for a new line, yet a lambda stays where it is:
  // the leaf above has a leading line feed and this text has none.
  EXPECT_EQ(测试::文(测试::求值(友::抽象语法友好表示顶层, {拉(显式构::造(), 绑("x", 变(1)))})), "λx.\n" + 空(4) + "「 x 」");
  EXPECT_EQ(测试::文(测试::求值(友::表达式树组友好表示, {元值, 罄()})), "");
  // One entry holds a leaf and the other a lambda, so the expected text shows both ways a
  // definition can follow its heading: on the next line, or directly after the colon. The truth
  // value of an entry appears as 阳 or 阴 after its name.
  auto 组 = [] {
    return 式列({定义项::造({s("名"), 爻(true), 名("x")}), 定义项::造({s("乙"), 爻(false), 拉(显式构::造(), 绑("y", 变(1)))})});
  };
  // The first argument, 7 here and 元值 above, leaves no trace in the text. One line feed separates
  // the two entries.
  EXPECT_EQ(测试::文(测试::求值(友::表达式树组友好表示, {整数(7), 组()})),
            "名（阳）的定义是：\n「 x 」\n乙（阴）的定义是：λy.\n" + 空(4) + "「 y 」");
}

// A sequence chain renders at one level, in time and text linear in its
// depth. (A chain of binders opened at every level copies what lies below
// at each opening.)
TEST(友好表示深树, 深的顺序链) {
  测试::准备(64, 4);
  int64_t n = 测试::压力() ? 2000 : 100000;
  翊文值 e = 名("z");
  // The nesting is in the second child, the part that a sequence renders without a deeper indent.
  for (int64_t j = 0; j < n; ++j) e = 节(顺序执行节点构::造(), {名("v"), e});
  std::string r = 测试::文(测试::求值(友::抽象语法友好表示顶层, {e}));
  // 一 is the text one level adds and 末 is the innermost leaf with its line break.
  std::string 一 = "\n虑 __ 者  「 v 」  而 ", 末 = "\n「 z 」";
  // The indent does not grow with depth, so each level adds the same number of bytes and the total
  // is exactly n times 一 plus 末.
  EXPECT_EQ(r.size(), n * 一.size() + 末.size());
  EXPECT_EQ(r.substr(0, 一.size()), 一);
  // The whole text is not compared, only its size, its first level, and its last level together
  // with the leaf.
  EXPECT_EQ(r.substr(r.size() - 一.size() - 末.size()), 一 + 末);
}

}  // namespace
