// The layout loop on small piece lists, from the initial state.
#include "源码排版/排版循环.h"
#include "源码排版/排版驱动.h"

#include <gtest/gtest.h>

#include "编译器核心/编译数据/构造表.h"
#include "源码排版/排版原生.h"
#include "测试工具.h"

namespace 排 = 源码排版::总集;
namespace 原 = 源码排版::总集::原生;

namespace {

class 排版循环 : public 运行时测试 {
 protected:
  void SetUp() override {
    运行时测试::SetUp();
  }
};

翊文值 字(const char* t) { return 文字片构::造(测试::串(t)); }
翊文值 原子(const char* t) { return 原子片构::造(测试::串(t)); }
翊文值 括号(std::initializer_list<翊文值> 内) { return 括号片构::造(测试::列(内)); }
翊文值 句() { return 句号片构::造(); }
翊文值 分() { return 分号片构::造(); }
翊文值 前注(const char* t) { return 注释片构::造(测试::串(t), 前置注释构::造()); }
翊文值 后注(const char* t) { return 注释片构::造(测试::串(t), 后置注释构::造()); }
翊文值 换(int64_t n, int64_t 缩) { return 原换行片构::造(整数(n), 整数(缩)); }
翊文值 标() { return 构造器缩进片构::造(); }

// The text written: 片段 joined oldest first.
std::string 文本(翊文值 态) {
  std::vector<std::string> 段;
  for (翊文值 l = 构造排版状态构::片段(态); 是缀(l); l = 尾(l)) 段.push_back(测试::文(头(l)));
  std::string s;
  for (auto i = 段.rbegin(); i != 段.rend(); ++i) s += *i;
  return s;
}

// The loop from the initial state with the pass's parameters at width 宽.
std::string 排出(std::initializer_list<翊文值> 片们, int64_t 宽 = 120) {
  // The harness applies four arguments at a time: the partial application
  // waits in a root.
  static 翊文值 半;
  static bool 已登记 = false;
  if (!已登记) {
    翊文_登记垃圾回收根(静态对象值(&半));
    已登记 = true;
  }
  翊文值 片 = 测试::列(片们);
  翊文值 态 = 原::初始状态();
  半 = 测试::求值(排::排版片列, {态, 片, 整数(0), 整数(2)});
  翊文值 果 = 测试::求值(半, {整数(0), 整数(宽), 常爻(false), 整数(-1)});
  半 = 空值;
  return 文本(果);
}

TEST_F(排版循环, 空列原样返回) { EXPECT_EQ(排出({}), ""); }

TEST_F(排版循环, 原子句号分号与构造器标) {
  EXPECT_EQ(排出({原子("「甲」"), 句()}), "「甲」。\n");
  // A second atom past the width moves to a line indented by 2.
  EXPECT_EQ(排出({原子("「一二三四」"), 原子("「一二三四」")}, 20), "「一二三四」\n  「一二三四」");
  // Semicolons: one per line at 2; a source break after it adds nothing, a
  // trailing comment stays on its line.
  EXPECT_EQ(排出({原子("「甲」"), 分(), 换(2, 0), 原子("「乙」"), 句()}), "「甲」；\n  「乙」。\n");
  EXPECT_EQ(排出({原子("「甲」"), 分(), 后注("c"), 原子("「乙」"), 句()}), "「甲」； 「：c：」\n  「乙」。\n");
  // After a full stop the next statement starts at column 0.
  EXPECT_EQ(排出({原子("「甲」"), 分(), 原子("「乙」"), 句(), 原子("「丙」"), 句()}), "「甲」；\n  「乙」。\n「丙」。\n");
  // Blank lines after a full stop: at most one survives.
  EXPECT_EQ(排出({原子("「甲」"), 句(), 换(5, 0), 原子("「乙」"), 句()}), "「甲」。\n\n「乙」。\n");
  EXPECT_EQ(排出({原子("「甲」"), 标(), 原子("「乙」")}), "「甲」\n  「乙」");
}

TEST_F(排版循环, 括号组) {
  // Width 40, "（" at column 10, inner length 26: flat only when no "。" follows.
  翊文值 内 = 原子("「一二三四五六七八九十甲」");
  EXPECT_EQ(排出({原子("「甲乙三」"), 括号({内})}, 40), "「甲乙三」（「一二三四五六七八九十甲」）");
  EXPECT_EQ(排出({原子("「甲乙三」"), 括号({原子("「一二三四五六七八九十甲」")}), 句()}, 40),
            "「甲乙三」（「一二三四五六七八九十甲」\n）。\n");
  // A comment inside breaks the group; the source break after "（" goes.
  EXPECT_EQ(排出({原子("「甲」"), 括号({换(1, 4), 原子("「乙」"), 后注("c"), 原子("「丙」")})}),
            "「甲」（「乙」 「：c：」\n  「丙」\n）");
  // A nested broken group closes right after the inner "）".
  EXPECT_EQ(排出({原子("「甲」"), 括号({原子("「乙」"), 括号({原子("「丙」"), 分(), 原子("「丁」")})})}),
            "「甲」（「乙」（「丙」；\n    「丁」\n  ））");
}

TEST_F(排版循环, 注释) {
  EXPECT_EQ(排出({前注("c"), 原子("「甲」"), 句()}), "「：c：」\n「甲」。\n");
  EXPECT_EQ(排出({原子("「甲」"), 后注("c")}), "「甲」 「：c：」");
  EXPECT_EQ(排出({原子("「甲」"), 后注("c"), 后注("d"), 换(1, 0), 原子("「乙」")}), "「甲」 「：c：」 「：d：」\n「乙」");
}

TEST_F(排版循环, 原换行) {
  EXPECT_EQ(排出({原子("「甲」"), 换(5, 0), 原子("「乙」")}), "「甲」\n\n「乙」");
  EXPECT_EQ(排出({原子("「甲」"), 换(1, 0), 原子("「乙」")}), "「甲」\n「乙」");
  // Before "；" the break is dropped.
  EXPECT_EQ(排出({原子("「甲」"), 换(1, 0), 分(), 原子("「乙」")}), "「甲」；\n  「乙」");
}

TEST_F(排版循环, 关键字) {
  // 鉴 with 或有 at its level: each branch starts a line at 2.
  EXPECT_EQ(排出({原子("「x」"), 字("鉴"), 字("有"), 原子("「a」"), 字("或有"), 原子("「b」"), 句()}),
            "「x」鉴\n  有「a」\n  或有「b」。\n");
  // 也 before "。" that must wrap goes back to column 0.
  EXPECT_EQ(排出({原子("「一二三四五六七」"), 字("也"), 句()}, 20), "「一二三四五六七」\n也。\n");
  // 而 past the width goes to the column of its 虑.
  EXPECT_EQ(排出({字("虑"), 原子("「一二三四五六七」"), 字("而"), 原子("「y」")}, 20), "虑「一二三四五六七」\n而「y」");
  // "有" with no match open is ordinary text.
  EXPECT_EQ(排出({原子("「x」"), 字("有"), 原子("「a」")}), "「x」有「a」");
}

// The three forced breaks after a keyword leave a trailing comment on the
// keyword's line, where the next lex finds it trailing again.
TEST_F(排版循环, 强制换行后的后置注释留在行尾) {
  // 则 alone on its line.
  EXPECT_EQ(排出({原子("「x」"), 字("者若"), 原子("「甲」"), 换(1, 0), 字("则"), 后注("c"), 原子("「乙」")}),
            "「x」者若「甲」\n则 「：c：」\n  「乙」");
  // 而 at the column of its 虑.
  EXPECT_EQ(排出({字("虑"), 原子("「x」"), 换(1, 0), 字("而"), 后注("c"), 原子("「y」")}), "虑「x」\n而 「：c：」\n「y」");
  // 而 joining a line that holds 化.
  EXPECT_EQ(排出({原子("「x」"), 字("化"), 原子("「y」"), 换(1, 0), 字("而"), 后注("c"), 原子("「z」")}),
            "「x」化「y」而 「：c：」\n  「z」");
  // Without a comment each still ends its line.
  EXPECT_EQ(排出({字("虑"), 原子("「x」"), 换(1, 0), 字("而"), 原子("「y」")}), "虑「x」\n而\n「y」");
}

// Lines indented past the constant blanks: the anchor of a 虑 at a deep
// column. Every round makes room for the long runs of blanks it writes; under
// the stress switch every step collects and a step that takes more than it
// made room for ends the run. The heap is 1 MiB, smaller than the blanks of
// all the lines at the deepest column.
TEST_F(排版循环, 深锚列的缩进行) {
  测试::准备(1);
  for (int64_t K : {102, 1002, 80002}) {
    std::string 名 = "「" + std::string((uint64_t)K - 8, 'a') + "」";
    std::string 深(K, ' ');
    auto 名子 = [&] { return 原子片构::造(测试::串(名)); };
    struct 例 {
      const char* 何;
      std::function<翊文值()> 片;
      int64_t 宽;
      std::string 出;
    };
    const std::vector<例> 例们 = {
        // 而 after a kept break goes to the column of its 虑.
        {"续行而",
         [&] {
           return 测试::列({名子(), 字("者"),
                            括号({字("虑"), 原子("「丙」"), 字("者"), 原子("「一零」"), 换(1, 0), 字("而"), 原子("「z」")}),
                            字("也"), 句()});
         },
         200000, 名 + "者（虑「丙」者「一零」\n" + 深 + "而\n" + 深 + "「z」）也。\n"},
        // 而 past the width goes there too.
        {"溢出而",
         [&] {
           return 测试::列({名子(), 字("者"),
                            括号({字("虑"), 原子("「丙」"), 字("者"), 原子(("「" + std::string(60, 'b') + "」").c_str()),
                                  字("而"), 原子("「z」")}),
                            字("也"), 句()});
         },
         K + 40,
         名 + "者（虑「丙」者\n" + 深 + "  「" + std::string(60, 'b') + "」\n" + 深 + "而「z」\n）也。\n"},
        // A leading comment and a broken group after it, at that column (the
        // group's inside at the deepest indentation, 60).
        {"深处注释与括号",
         [&] {
           return 测试::列({名子(), 字("者"),
                            括号({字("虑"), 原子("「丙」"), 字("者"), 原子("「一零」"), 换(1, 0), 字("而"), 前注("c"),
                                  原子("「z」"), 括号({原子("「p」"), 分(), 原子("「q」")})}),
                            字("也"), 句()});
         },
         200000,
         名 + "者（虑「丙」者「一零」\n" + 深 + "而\n" + 深 + "「：c：」\n" + 深 + "「z」（「p」；\n" + std::string(60, ' ') + "「q」\n" +
             深 + "））也。\n"},
    };
    for (const 例& e : 例们) {
      static 翊文值 半, 片;
      static bool 已登记 = false;
      if (!已登记) {
        翊文_登记垃圾回收根(静态对象值(&半));
        翊文_登记垃圾回收根(静态对象值(&片));
        已登记 = true;
      }
      片 = e.片();
      半 = 测试::求值(排::排版片列, {原::初始状态(), 片, 整数(0), 整数(2)});
      翊文值 果 = 测试::求值(半, {整数(0), 整数(e.宽), 常爻(false), 整数(-1)});
      半 = 空值;
      片 = 空值;
      // Compared as a flag: the texts are long.
      std::string 出 = 文本(果);
      EXPECT_TRUE(出 == e.出) << e.何 << " " << K << ": " << 出.size() << " bytes, not " << e.出.size();
    }
  }
}

// The whole pass on the first of those, from the source text: it succeeds
// in a 1 MiB heap. The lexer and the parser walk the long name once per
// character, so under the stress switch the column is smaller.
TEST_F(排版循环, 一兆堆上深锚列的源码) {
  测试::准备(1);
  int64_t K = 测试::压力() ? 1002 : 80002;
  std::string 名 = "「" + std::string((uint64_t)K - 8, 'a') + "」", 深(K, ' ');
  std::string 源 = 名 + "者（虑「丙」者「一零」\n而「z」）也。\n";
  翊文值 果 = 测试::求值(排::格式化源码, {测试::串("f"), 整数(200000), 测试::串(源)});
  EXPECT_TRUE(测试::文(果) == 名 + "者（虑「丙」者「一零」\n" + 深 + "而\n" + 深 + "「z」）也。\n");
}

// A step that takes 取 slots after making room for 留, collecting inside
// when 收; the check is on as under the stress switch.
template <uint64_t 留, uint64_t 取, bool 收>
跳转 额步(翊文值* 帧址) {
  编译帧<> 上{帧址, 额步<留, 取, 收>};
  上.发布();
  翊文_回收压力 = true;
  分配额 额 = 上.预留(留);
  分配槽(取);
  if (收) 翊文_函数调用前垃圾回收(栈指针值(帧址), 整数(编译帧<>::帧大小));
  查分配额(额);
  翊文_回收压力 = 测试::压力();
  return 上.返回(整数(1));
}

TEST(排版分配额, 超出留出的分配结束运行) {
  测试::准备(1);
  EXPECT_EQ(整数值(测试::求值(测试::闭包(额步<4, 4, false>), {整数(0)})), 1);
  EXPECT_DEATH(测试::求值(测试::闭包(额步<2, 3, false>), {整数(0)}), "原生步骤的分配超出了为它留出的空间");
  EXPECT_DEATH(测试::求值(测试::闭包(额步<2, 0, true>), {整数(0)}), "原生步骤的分配超出了为它留出的空间");
}

}  // namespace
