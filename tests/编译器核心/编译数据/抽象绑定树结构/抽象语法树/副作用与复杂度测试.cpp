// Equality of forms, variables and constants; the side-effect check, with
// its order of examination and its line on standard output; complexity.
#include <functional>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/副作用检查.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/复杂度计算.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树相等方法.h"
#include "树操作测试工具.h"

namespace 等 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树相等方法;
namespace 副 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::副作用检查;
namespace 繁 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::复杂度计算;
using namespace 树操测;

namespace {

class 副作用测试 : public 树操作测试 {};

翊文值 s(const std::string& t) { return 测试::串(t); }

TEST_F(副作用测试, 参式相等) {
  std::vector<翊文值> 形 = {隐式构::造(), 显式构::造(), 合并式构::造()};
  for (size_t a = 0; a < 3; ++a)
    for (size_t b = 0; b < 3; ++b) EXPECT_EQ(爻真(测试::求值(等::参式相等, {形[a], 形[b]})), a == b) << a << b;
  // The counted forms equal nothing, not even themselves.
  EXPECT_FALSE(爻真(测试::求值(等::参式相等, {多参数形构::造(整数(2)), 多参数形构::造(整数(2))})));
  // 尾多参数形 also takes a number, and two equal numbers still give 阴.
  EXPECT_FALSE(爻真(测试::求值(等::参式相等, {尾多参数形构::造(整数(2)), 尾多参数形构::造(整数(2))})));
  EXPECT_FALSE(爻真(测试::求值(等::参式相等, {显式构::造(), 多参数形构::造(整数(2))})));
  // Number 6 belongs to none of the forms used above, so the comparison ends in a match failure
  // instead of 阴.
  测试::匹配失败([] { return 测试::应用(等::参式相等, {显式构::造(), 空构造(6)}); });
}

TEST_F(副作用测试, 表达式与常量相等) {
  EXPECT_TRUE(爻真(测试::求值(等::表达式相等, {名("a"), 名("a")})));
  EXPECT_FALSE(爻真(测试::求值(等::表达式相等, {名("a"), 名("b")})));
  // Two free variables can be compared; another kind of operand on either side raises, and the
  // message renders both operands in argument order.
  EXPECT_EQ(测试::所抛(等::表达式相等, {名("a"), 变(1)}), "表达式相等只可判断自由变量相等，却得到了「 a 」，1");
  EXPECT_EQ(测试::所抛(等::表达式相等, {通({}), 名("b")}), "表达式相等只可判断自由变量相等，却得到了通用序列[]，「 b 」");
  for (uint64_t a = 1; a <= 16; ++a)
    for (uint64_t b = 1; b <= 16; ++b) EXPECT_EQ(爻真(测试::求值(等::内建常量相等, {空构造(a), 空构造(b)})), a == b);
  测试::匹配失败([] { return 测试::应用(等::内建常量相等, {空构造(1), 空构造(17)}); });
}

翊文值 节0(翊文值 名称) { return 节(名称, {}); }
// The index 9 has no binder in these trees and a bound variable raises when examined, so the
// answer 阴 for a call shows that its children were not visited.
翊文值 调() { return 节(函数调用构::造(), {名("f"), 变(9)}); }
// A probe: the check has no rule for this kind and raises on it. A case that holds one and still
// gives 阳 or 阴 proves that this child was not examined.
翊文值 缺() { return 节0(空缺构::造()); }
翊文值 组(std::vector<翊文值> 子) { return 节(元组构造节点构::造(), std::move(子)); }

struct 例 {
  const char* 名;
  std::function<翊文值()> 式;
  std::string 果;  // 阳, 阴, or the message raised
  // The fresh-name counter expected after the call. Runs start at 100, so 101 means that one name
  // was drawn, by opening one binder.
  int64_t 序后 = 100;
};

// The children are chosen so that the result tells which of them were visited. With 调 then 缺, a
// conditional gives 阴 because it stops at the first child, while a sequence goes on to the second
// and raises.
TEST_F(副作用测试, 无副作用) {
  std::vector<例> 例表 = {
      {"free", [] { return 名("a"); }, "阳"},
      {"no children", [] { return 组({}); }, "阳"},
      {"a call, its children unseen", [] { return 调(); }, "阴"},
      {"every child of a tuple examined", [] { return 组({调(), 缺()}); }, "未有副作用检查310：「」[]"},
      {"a conditional stops at the first 阴", [] { return 节(爻分支节点构::造(), {调(), 缺(), 缺()}); }, "阴"},
      {"a conditional of 阳", [] { return 节(爻分支节点构::造(), {名("a"), 组({}), 名("b")}); }, "阳"},
      {"a conditional's third", [] { return 节(爻分支节点构::造(), {名("a"), 名("b"), 缺()}); }, "未有副作用检查310：「」[]"},
      {"a sequence examines both", [] { return 节(顺序执行节点构::造(), {调(), 缺()}); }, "未有副作用检查310：「」[]"},
      {"a sequence", [] { return 节(顺序执行节点构::造(), {名("a"), 调()}); }, "阴"},
      {"a lambda whatever its body", [] { return 节(拉姆达抽象构::造(显式构::造()), {缺()}); }, "阳"},
      {"a lambda of two", [] { return 节(拉姆达抽象构::造(显式构::造()), {名("a"), 名("b")}); },
       "未有副作用检查310：λ[「 a 」；「 b 」]"},
      {"a literal", [] { return 节0(整数节点构::造(整数(5))); }, "阳"},
      {"a literal with a child", [] { return 节(字符串节点构::造(s("x")), {名("a")}); },
       "未有副作用检查310：『x』[「 a 」]"},
      {"a store", [] { return 节(文件定义存储节点构::造(s("f"), s("d"), 整数(1)), {缺()}); }, "阴"},
      {"a global declaration", [] { return 节0(函数全局声明节点构::造(s("g"))); }, "阴"},
      {"a tail call", [] { return 节(函数尾调用构::造(), {缺(), 缺()}); }, "阴"},
      {"a projection", [] { return 节(结构投影构::造(s("m")), {调()}); }, "阴"},
      {"a constant branch, its pattern unseen", [] { return 节(常量模式匹配分支构::造(), {缺(), 名("a")}); }, "阳"},
      {"a variable branch opened", [] { return 节(变量模式匹配分支构::造(), {绑("_", 变(1))}); }, "阳", 101},
      {"a variable branch of no binder", [] { return 节(变量模式匹配分支构::造(), {名("a")}); },
       "23不可解构非绑定式：「 a 」"},
      {"recursion opens its second", [] { return 节(递归节点构::造(), {缺(), 绑("_", 组({变(1)}))}); }, "阳", 101},
      {"a let of 阳 opens", [] { return 节(内联虑构::造(), {名("v"), 绑("_", 变(1))}); }, "阳", 101},
      {"a let of 阴 does not", [] { return 节(内联虑构::造(), {调(), 绑("_", 缺())}); }, "阴"},
      {"a match", [] { return 节(模式匹配构::造(), {名("a"), 名("b")}); }, "阳"},
      {"a match of nothing", [] { return 节0(模式匹配构::造()); }, "未有副作用检查310：case[]"},
      {"a bound variable", [] { return 组({变(1)}); }, "未有副作用检查310：1"},
      {"a comment wrapper", [] { return 节(带注释节点构::造(罄(), 罄()), {名("a")}); },
       "未有副作用检查310：带注释(前0,后0)[「 a 」]"},
  };
  for (const 例& e : 例表) {
    SCOPED_TRACE(e.名);
    // Resetting the counter for each case keeps 序后 independent of the cases that ran before.
    定序(100);
    应用结果 r = 测试::应用(副::表达式无副作用, {e.式()});
    // A raised message and a truth value are folded into one string, so one expected text serves
    // both kinds of outcome.
    std::string 果 = r.抛出 ? 测试::文(r.值) : (爻真(r.值) ? "阳" : "阴");
    EXPECT_EQ(果, e.果);
    EXPECT_EQ(当前序(), e.序后);
  }
}

TEST_F(副作用测试, 未打开的绑定) {
  ::testing::internal::CaptureStdout();
  // The first child passes and the binder, which no enclosing node opens, then fails in two ways:
  // a line on standard output and a raised message.
  std::string 抛 = 测试::所抛(副::表达式无副作用, {组({名("a"), 绑("x", 变(1))})});
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "「发生事故」60\n");
  EXPECT_EQ(抛, "不应当出现绑定");
}

TEST_F(副作用测试, 复杂度) {
  EXPECT_EQ(整数值(测试::求值(繁::计算表达式复杂度, {名("a")})), 0);
  EXPECT_EQ(整数值(测试::求值(繁::计算表达式复杂度, {变(1)})), 0);
  EXPECT_EQ(整数值(测试::求值(繁::计算表达式复杂度, {通({})})), 1);
  // The lambda counts 1 and the 通 node counts 1; the binder and the free variable count nothing,
  // which makes 2.
  EXPECT_EQ(整数值(测试::求值(繁::计算表达式复杂度, {节(拉姆达抽象构::造(显式构::造()), {绑("x", 通({名("a")}))})})), 2);
  EXPECT_EQ(整数值(测试::求值(繁::计算表达式复杂度, {节(带注释节点构::造(罄(), 罄()), {字符词(s("c")), 绑("_", 变(1))})})), 2);
  // The tree has four nodes that count, the outer one, its two children and one grandchild, but
  // the result is 3, the limit passed as second argument.
  EXPECT_EQ(繁::复杂度(通({通({}), 通({通({})})}), 3), 3u);
}

TEST(副作用深树, 深树) {
  测试::准备(64, 64);
  int64_t n = 测试::压力() ? 2000 : 100000;
  翊文值 e = 名("a");
  // The depth grows in the first child, so at every level the second child is still waiting while
  // the check goes down.
  for (int64_t j = 0; j < n; ++j) e = 组({e, 名("b")});
  EXPECT_TRUE(爻真(测试::求值(副::表达式无副作用, {e})));
  // A projection takes the answer of its child, so the chain carries the leaf's 阳 up through n
  // levels. It is built anew for each use, and nothing is held over from one evaluation to the
  // next.
  auto 投影链 = [&] {
    翊文值 c = 名("a");
    for (int64_t j = 0; j < n; ++j) c = 节(结构投影构::造(s("m")), {c});
    return c;
  };
  EXPECT_TRUE(爻真(测试::求值(副::表达式无副作用, {投影链()})));
  // Each projection counts 1 and the free variable at the bottom 0, hence exactly n.
  EXPECT_EQ(整数值(测试::求值(繁::计算表达式复杂度, {投影链()})), n);
}

}  // namespace
