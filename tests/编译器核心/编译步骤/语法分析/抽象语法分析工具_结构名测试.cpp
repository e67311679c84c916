// What each file-operation kind does, and structure paths read from a
// parsed path or straight from tokens.
#include "编译器核心/编译步骤/语法分析/抽象语法分析工具_结构名.h"

#include <functional>
#include <string>
#include <vector>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"
#include "编译器核心/编译步骤/语法分析/声明测试工具.h"
#include "编译器核心/树测试工具.h"

namespace {
namespace 工 = 编译器核心::编译步骤::语法分析::抽象语法分析工具;
namespace 表示 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示;
using namespace 树测;
using namespace 声测;

翊文值 投(const std::string& 名, 翊文值 子) { return 式节点构::造(结构投影构::造(测试::串(名)), 式列({子})); }

TEST_F(运行时测试, 文件操作种类的三种作用) {
  struct 例 {
    翊文值 作;
    bool 导, 开, 出;
  };
  const 例 表[] = {
      {结构寻构::造(), true, false, false},  {结构寻观构::造(), true, true, false},
      {结构寻观诵构::造(), true, true, true}, {结构寻诵构::造(), true, false, true},
      {结构观构::造(), false, true, false},  {结构观诵构::造(), false, true, true},
      {结构诵构::造(), false, false, true},
  };
  for (const 例& e : 表) {
    SCOPED_TRACE(构造号(e.作));
    EXPECT_EQ(爻真(测试::求值(工::需要导入, {e.作})), e.导);
    EXPECT_EQ(爻真(测试::求值(工::需要打开, {e.作})), e.开);
    EXPECT_EQ(爻真(测试::求值(工::需要导出, {e.作})), e.出);
  }
}

TEST_F(运行时测试, 路径表达式转名称列) {
  EXPECT_EQ(描述串列(测试::求值(工::表达式结构名称转字符串列, {投("丙", 投("乙", 名("甲")))})), "甲,乙,丙");
  EXPECT_EQ(描述串列(测试::求值(工::表达式结构名称转字符串列, {名("甲")})), "甲");
}

TEST_F(运行时测试, 路径表达式不合规时报出当层的式) {
  const std::string 头 = "文件操作路径必须是结构路径表达式，得到：";
  // A string node; a projection with two children; a bad node under a
  // projection (its own rendering, not the whole path's).
  std::vector<std::pair<翊文值, 翊文值>> 例;
  auto 试 = [&](翊文值 式, 翊文值 坏) {
    std::string 期 = 头 + 示(坏);
    EXPECT_EQ(测试::所抛(工::表达式结构名称转字符串列, {式}), 期);
  };
  翊文值 串 = 串词("甲");
  试(串, 串);
  翊文值 双 = 式节点构::造(结构投影构::造(测试::串("乙")), 式列({名("甲"), 名("丙")}));
  试(双, 双);
  翊文值 空 = 式节点构::造(结构投影构::造(测试::串("乙")), 罄());
  试(空, 空);
  试(投("丙", 投("乙", 绑定变量构::造(整数(1)))), 绑定变量构::造(整数(1)));
  试(投("丙", 带注释包装(罄(), 罄(), 名("甲"))), 带注释包装(罄(), 罄(), 名("甲")));
}

TEST_F(运行时测试, 由词法列解结构名) {
  EXPECT_EQ(描述串列(测试::求值(工::解结构名, {罄(), 式列({名("甲"), 字("之"), 名("乙")})})), "甲,乙");
  EXPECT_EQ(描述串列(测试::求值(工::解结构名, {罄(), 式列({名("甲")})})), "甲");
  // A stack given by the caller holds the names read before.
  翊文值 栈 = 式列({栈绑定构::造(测试::串("乙"), 罄(), 罄()), 栈绑定构::造(测试::串("甲"), 罄(), 罄())});
  EXPECT_EQ(描述串列(测试::求值(工::解结构名, {栈, 式列({名("丙")})})), "甲,乙,丙");
}

TEST_F(运行时测试, 解结构名的错误) {
  // Inputs are built afresh for every call, as each call may collect.
  using 词列 = std::vector<翊文值>;
  struct 例 {
    std::function<词列()> 入;
    std::string 期;
  };
  const std::string 只能 = "结构名只能由方括号标识符和之组成：";
  const std::string 之后 = "结构名中自由变量之后只能出现之：";
  const std::string 开头 = "结构名不可用之开头，且不可出现连续的之";
  auto 带子之 = [] { return 式节点构::造(具体字符节点构::造(测试::串("之")), 式列({名("x")})); };
  std::vector<例> 表 = {
      {[] { return 词列{}; }, "名称不可为空"},
      {[] { return 词列{名("甲"), 字("之")}; }, "之字不可作结尾"},
      {[] { return 词列{字("之"), 名("甲")}; }, 开头},
      {[] { return 词列{名("甲"), 字("之"), 字("之"), 名("乙")}; }, 开头},
      {[] { return 词列{名("甲"), 名("乙")}; }, 之后 + "[" + 示(名("乙")) + "]"},
      {[] { return 词列{名("甲"), 字("。"), 名("乙")}; }, 之后 + 示列(式列({字("。"), 名("乙")}))},
      {[] { return 词列{串词("甲")}; }, 只能 + "[" + 示(串词("甲")) + "]"},
      {[] { return 词列{名("甲"), 字("之"), 串词("乙"), 名("丙")}; }, 只能 + 示列(式列({串词("乙"), 名("丙")}))},
      // A name inside a comment wrapper is no name here.
      {[] { return 词列{带注释包装(罄(), 罄(), 名("甲"))}; }, 只能 + "[" + 示(带注释包装(罄(), 罄(), 名("甲"))) + "]"},
      // 之 carrying children is not the keyword.
      {[&] { return 词列{名("甲"), 带子之(), 名("乙")}; }, 之后 + 示列(式列({带子之(), 名("乙")}))},
  };
  for (const 例& e : 表) {
    SCOPED_TRACE(e.期);
    EXPECT_EQ(测试::所抛(工::解结构名, {罄(), 式列(e.入())}), e.期);
  }
  // An empty input after names given on the stack.
  翊文值 栈 = 式列({栈绑定构::造(测试::串("甲"), 罄(), 罄())});
  EXPECT_EQ(测试::所抛(工::解结构名, {栈, 罄()}), 只能 + "[]");
  // Only binders may be on the stack.
  EXPECT_EQ(测试::所抛(工::解结构名, {式列({栈文件结尾构::造()}), 式列({名("甲")})}), "结构名栈中应该只存在绑定");
}

TEST_F(运行时测试, 长结构名不耗原生栈) {
  const int n = 测试::压力() ? 2000 : 20000;
  static 翊文值 入, 名值;
  翊文_登记垃圾回收根(静态对象值(&入));
  翊文_登记垃圾回收根(静态对象值(&名值));
  名值 = 名("n");
  入 = 造缀(名值, 罄());
  for (int i = 1; i < n; ++i) 入 = 造缀(名值, 造缀(字("之"), 入));
  翊文值 r = 测试::求值(工::解结构名, {罄(), 入});
  int64_t 长 = 0;
  for (; 是缀(r); r = 尾(r)) ++长;
  EXPECT_EQ(长, n);
  // The same depth of projections.
  入 = 名值;
  for (int i = 1; i < n; ++i) 入 = 式节点构::造(结构投影构::造(自由变量构::名(名值)), 造缀(入, 罄()));
  r = 测试::求值(工::表达式结构名称转字符串列, {入});
  长 = 0;
  for (; 是缀(r); r = 尾(r)) ++长;
  EXPECT_EQ(长, n);
  入 = 名值 = 空值;
}
}  // namespace
