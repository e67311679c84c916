// The layout data model and the layout state: constructors, accessors,
// display width, appending with its columns, line breaks and 而 anchors.
#include "源码排版/排版测试工具.h"
#include "编译器核心/编译数据/构造表.h"

namespace {
using namespace 排测;
using 态构 = 构造排版状态构;

class 排版状态测试 : public 运行时测试 {};

// Every constructor of the engine's types, applied to its fields: its
// number and its field count.
TEST_F(排版状态测试, 构造器序号) {
  struct 例 {
    const char* 名;
    翊文值* 槽;
    std::vector<翊文值> 参;
    uint64_t 号;
  };
  翊文值 s = 测试::串("x");
  std::vector<例> 表 = {
      {"文字片", &排::文字片, {s}, 1},
      {"原子片", &排::原子片, {s}, 2},
      {"括号片", &排::括号片, {罄()}, 3},
      {"句号片", &排::句号片, {}, 4},
      {"分号片", &排::分号片, {}, 5},
      {"注释片", &排::注释片, {s, 前置注释构::造()}, 6},
      {"原换行片", &排::原换行片, {整数(1), 整数(2)}, 7},
      {"构造器缩进片", &排::构造器缩进片, {}, 8},
      {"左括号结果", &排::左括号结果, {}, 1},
      {"右括号结果", &排::右括号结果, {}, 2},
      {"普通排版结果", &排::普通排版结果, {s}, 3},
      {"源码词法位", &排::源码词法位, {}, 1},
      {"源码原子位", &排::源码原子位, {s}, 2},
      {"源码换行位", &排::源码换行位, {整数(1), 整数(2)}, 3},
      {"布局普通词法", &排::布局普通词法, {s}, 1},
      {"布局原子词法", &排::布局原子词法, {s, s}, 2},
      {"布局换行词法", &排::布局换行词法, {整数(1), 整数(2)}, 3},
  };
  for (const 例& e : 表) {
    SCOPED_TRACE(e.名);
    翊文值 v = *e.槽;
    if (e.参.size() == 1) v = 测试::求值(*e.槽, {e.参[0]});
    if (e.参.size() == 2) v = 测试::求值(*e.槽, {e.参[0], e.参[1]});
    EXPECT_EQ(种类(v), 种_构造器);
    EXPECT_EQ(构造号(v), e.号);
    EXPECT_EQ(字段数(v), e.参.size());
  }
}

TEST_F(排版状态测试, 初始状态) {
  翊文值& 态 = 追加后({});
  EXPECT_TRUE(爻真(测试::求值(排::排版状态为空, {态})));
  EXPECT_FALSE(爻真(测试::求值(排::排版状态末片段为, {测试::串(""), 态})));
  EXPECT_FALSE(爻真(测试::求值(排::排版状态末片段为, {测试::串("）"), 态})));
  EXPECT_FALSE(爻真(测试::求值(排::排版状态末片段为右括号, {态})));
  EXPECT_EQ(整数值(测试::求值(排::排版状态末虑锚, {态})), -1);
  EXPECT_EQ(整数值(测试::求值(排::排版状态当前列, {态})), 0);
  EXPECT_EQ(整数值(测试::求值(排::排版状态连续换行数, {态})), 0);
  EXPECT_TRUE(是罄(测试::求值(排::排版状态片段, {态})));
  EXPECT_TRUE(是罄(测试::求值(排::排版状态缩进栈, {态})));
  EXPECT_TRUE(是罄(测试::求值(排::排版状态而锚栈, {态})));
}

// Setting or clearing the indentation stack keeps every other field.
TEST_F(排版状态测试, 缩进栈之外不变) {
  翊文值& 态 = 追加后({"  ", "虑", "甲", "\n", "而"});
  翊文值& 栈 = 根();
  栈 = 造缀(缩进层记::造({整数(4), 整数(2)}), 罄());
  for (bool 清 : {false, true}) {
    SCOPED_TRACE(清);
    翊文值& 新 = 根();
    新 = 清 ? 测试::求值(排::排版状态清空缩进栈, {态}) : 测试::求值(排::排版状态设置缩进栈, {态, 栈});
    for (unsigned i : {0u, 1u, 2u, 4u, 5u}) {
      EXPECT_EQ(字段(新, i).载荷, 字段(态, i).载荷) << i;
      EXPECT_EQ(字段(新, i).标签, 字段(态, i).标签) << i;
    }
    EXPECT_EQ(构造排版状态构::缩进栈(新).载荷, 清 ? 罄().载荷 : 栈.载荷);
    // The current line is the same line.
    EXPECT_EQ(整数值(测试::求值(排::排版状态当前行缩进, {新})), 0);
    EXPECT_TRUE(爻真(测试::求值(排::排版状态当前行有而, {新})));
  }
}

TEST_F(排版状态测试, 追加换行与列) {
  翊文值& 态 = 追加后({"a", "\n", "\n"});
  EXPECT_EQ(串们(构造排版状态构::片段(态)), (std::vector<std::string>{"\n", "\n", "a"}));
  EXPECT_EQ(列(态), 0);
  EXPECT_EQ(换行(态), 2);
  追加(态, " ");
  EXPECT_EQ(列(态), 1);
  EXPECT_EQ(换行(态), 0);
  追加(态, "甲乙丙");
  EXPECT_EQ(列(态), 7);
  EXPECT_EQ(结果(态), "a\n\n 甲乙丙");
}

// The six fields from the constructor: the engine's own summary of the line
// is made from 片段, so the queries answer for a state made so.
TEST_F(排版状态测试, 构造排版状态六字段) {
  翊文值& 态 = 根();
  态 = 求(排::构造排版状态, {串列({"而", "  ", "\nx"}), 整数(5), 整数(0), 罄(), 整列({3}), 整数(9)});
  EXPECT_EQ(整数值(测试::求值(排::排版状态当前列, {态})), 5);
  EXPECT_EQ(整数值(测试::求值(排::排版状态末虑锚, {态})), 9);
  EXPECT_EQ(整数值(测试::求值(排::排版状态待而锚缩进, {态})), 3);
  EXPECT_EQ(整数值(测试::求值(排::排版状态当前行缩进, {态})), 0);
  EXPECT_TRUE(爻真(测试::求值(排::排版状态当前行有而, {态})));
  EXPECT_TRUE(爻真(测试::求值(排::排版状态末片段为, {测试::串("而"), 态})));
}

TEST_F(排版状态测试, 末片段为整段) {
  翊文值& 态 = 追加后({"）", "）x"});
  EXPECT_FALSE(爻真(测试::求值(排::排版状态末片段为右括号, {态})));
  EXPECT_TRUE(爻真(测试::求值(排::排版状态末片段为, {测试::串("）x"), 态})));
  追加(态, "）");
  EXPECT_TRUE(爻真(测试::求值(排::排版状态末片段为右括号, {态})));
  EXPECT_FALSE(爻真(测试::求值(排::排版状态为空, {态})));
}

TEST_F(排版状态测试, 重复字符串) {
  struct 例 {
    std::string 文;
    int64_t 次;
    std::string 果;
  } 表[] = {{"\n", 0, ""}, {" ", -3, ""}, {"甲b", 3, "甲b甲b甲b"}, {" ", 70, std::string(70, ' ')},
           {" ", 64, std::string(64, ' ')}, {"\n", 5, "\n\n\n\n\n"}, {"", 1000000000000, ""}};
  for (const 例& e : 表) {
    EXPECT_EQ(测试::文(测试::求值(排::重复字符串, {测试::串(e.文), 整数(e.次)})), e.果) << e.文 << e.次;
  }
}

TEST_F(排版状态测试, 显示宽度) {
  struct 例 {
    std::string 文;
    int64_t 宽;
  } 表[] = {{"", 0},      {"ab", 2},   {"若a", 3},     {"é", 2},          {"\t", 1},
           {"甲乙丙", 6}, {"\n", 1},   {"😀", 2},      {"\xE4\xB8", 2},   {"\x80\x80" "a", 3},
           {"a\xFF", 2}, {"「：", 4}};
  for (const 例& e : 表) {
    EXPECT_EQ(整数值(测试::求值(排::字符串显示宽度, {测试::串(e.文)})), e.宽) << e.文;
    EXPECT_EQ(整数值(测试::求值(排::字符列显示宽度, {字们(e.文)})), e.宽) << e.文;
  }
  EXPECT_EQ(整数值(测试::求值(排::字符显示宽度, {测试::串("a")})), 1);
  EXPECT_EQ(整数值(测试::求值(排::字符显示宽度, {测试::串("若")})), 2);
  // A character of other than one byte, the empty one included, is 2 wide.
  EXPECT_EQ(整数值(测试::求值(排::字符显示宽度, {测试::串("")})), 2);
  EXPECT_EQ(整数值(测试::求值(排::字符列显示宽度, {串列({"ab", "c"})})), 3);
}

TEST_F(排版状态测试, 计算追加后行态) {
  struct 例 {
    std::vector<std::string> 字;
    int64_t 列, 换, 果列, 果换;
  } 表[] = {{{"a", "\n", "\n"}, 7, 0, 0, 2}, {{"\n", "a", "b"}, 7, 0, 2, 0}, {{}, 5, 3, 5, 3},
           {{"甲", "\t"}, 0, 4, 3, 0}};
  for (const 例& e : 表) {
    翊文值 r = 测试::求值(排::计算追加后行态, {串列(e.字), 整数(e.列), 整数(e.换)});
    ASSERT_TRUE(追加后记::是(r));
    EXPECT_EQ(整数值(追加后记::取(r, 追加后域::列)), e.果列);
    EXPECT_EQ(整数值(追加后记::取(r, 追加后域::换行数)), e.果换);
  }
}

TEST_F(排版状态测试, 追加空文字不变) {
  翊文值& 态 = 追加后({"甲"});
  翊文值 后 = 测试::求值(排::排版状态追加, {态, 测试::串("")});
  EXPECT_EQ(后.载荷, 态.载荷);
  翊文值& 初 = 追加后({""});
  EXPECT_TRUE(爻真(测试::求值(排::排版状态为空, {初})));
}

TEST_F(排版状态测试, 而锚) {
  struct 例 {
    std::vector<std::string> 文们;
    std::vector<int64_t> 锚;
    int64_t 末虑, 列;
  } 表[] = {
      {{"    ", "虑"}, {4}, -1, 6},
      {{"    ", "虑", "而"}, {}, 4, 8},
      {{"会"}, {-1}, -1, 2},
      {{"会", "而"}, {}, -1, 4},
      {{"而"}, {}, -1, 2},
      {{"          ", "递归虑"}, {14}, -1, 16},
      {{"          ", "递归虑", "\n", "而化"}, {-1}, -1, 4},
      {{"虑", "「虑」"}, {0}, -1, 8},
      {{"虑", "『而』"}, {0}, -1, 8},
      {{"虑", "a「而"}, {}, -1, 7},
      {{"虑甲虑", "而"}, {0}, 4, 8},
      {{"鉴化承受"}, {-1, -1, -1, -1}, -1, 8},
      {{"虑\n虑"}, {0, 0}, -1, 2},
  };
  for (const 例& e : 表) {
    SCOPED_TRACE(e.文们.back());
    翊文值& 态 = 追加后(e.文们);
    EXPECT_EQ(锚(态), e.锚);
    EXPECT_EQ(末虑(态), e.末虑);
    EXPECT_EQ(列(态), e.列);
  }
}

TEST_F(排版状态测试, 追加后末换行) {
  翊文值& 甲 = 追加后({"a\n"});
  EXPECT_EQ(换行(甲), 1);
  EXPECT_EQ(列(甲), 0);
  翊文值& 乙 = 追加后({"\n", "a"});
  EXPECT_EQ(换行(乙), 0);
  EXPECT_EQ(列(乙), 1);
}

TEST_F(排版状态测试, 而锚栈运算) {
  EXPECT_EQ(整们(测试::求值(排::追加文字弹而锚, {整列({3, 4})})), (std::vector<int64_t>{4}));
  EXPECT_TRUE(是罄(测试::求值(排::追加文字弹而锚, {罄()})));
  struct 例 {
    std::string 文;
    int64_t 列;
    std::vector<int64_t> 锚, 果;
  } 表[] = {
      {"虑", 3, {9}, {3, 9}},         {"而而而", 0, {1, 2}, {}},        {"a虑而会", 0, {7}, {-1, 7}},
      {"「虑", 0, {7}, {7}},          {"『而", 0, {7}, {7}},            {"x「虑", 0, {}, {3}},
      {"\n\n虑", 9, {}, {0}},         {"", 0, {5}, {5}},                {"甲\t虑", 1, {}, {4}},
  };
  for (const 例& e : 表) {
    SCOPED_TRACE(e.文);
    EXPECT_EQ(整们(测试::求值(排::追加文字而锚栈, {测试::串(e.文), 整数(e.列), 整列(e.锚)})), e.果);
    // The list form takes the characters as they are; a quote only matters
    // to the text form.
    if (e.文.rfind("「", 0) != 0 && e.文.rfind("『", 0) != 0) {
      EXPECT_EQ(整们(测试::求值(排::追加字符而锚栈, {字们(e.文), 整数(e.列), 整列(e.锚)})), e.果);
    }
  }
  // Characters are compared whole.
  EXPECT_EQ(整们(测试::求值(排::追加字符而锚栈, {串列({"「", "虑"}), 整数(0), 罄()})), (std::vector<int64_t>{2}));
  EXPECT_EQ(整们(测试::求值(排::追加字符而锚栈, {串列({"虑而"}), 整数(0), 罄()})), (std::vector<int64_t>{}));
}

TEST_F(排版状态测试, 错误的值) {
  测试::匹配失败([] { return 测试::应用(排::排版状态当前列, {整数(3)}); });
  测试::匹配失败([] { return 测试::应用(排::排版状态追加, {整数(3), 测试::串("a")}); });
  测试::匹配失败([] { return 测试::应用(排::字符串显示宽度, {整数(3)}); });
  测试::匹配失败([] { return 测试::应用(排::追加文字弹而锚, {整数(3)}); });
  // The empty string shares constructor 1's tag bits: no state.
  测试::匹配失败([] { return 测试::应用(排::排版状态片段, {测试::串("")}); });
}

// Appending a long text that pushes many anchors makes room first.
TEST_F(排版状态测试, 长文字追加) {
  size_t n = 测试::压力() ? 2000 : 200000;
  std::string t;
  for (size_t i = 0; i < n; ++i) t += "虑";
  翊文值& 态 = 追加后({t, "而"});
  EXPECT_EQ(锚(态).size(), n - 1);
  EXPECT_EQ(末虑(态), (int64_t)(2 * n - 2));
  EXPECT_EQ(列(态), (int64_t)(2 * n + 2));
}
// The result text of many heap texts when the room for it is short: making
// the room collects, the texts move to the new heap, and the result is read
// from where they are now. The heap is filled with garbage up to the
// collection threshold; the result is longer than the heap's reserve.
TEST_F(排版状态测试, 结果在留出空间收集之后) {
  测试::准备(1);
  std::vector<std::string> 文们;
  std::string 全;
  for (int i = 0; i < 300; ++i) {
    文们.push_back("「" + std::to_string(i * 7919) + std::string(500, (char)('a' + i % 26)) + "」");
    全 += 文们.back();
  }
  翊文值& 态 = 追加后(文们);
  // Under the stress switch every room-making collects anyway.
  if (!测试::压力()) {
    ASSERT_GT(串槽数(全.size()), (uint64_t)(当前堆结束 - 翊文_当前堆垃圾回收阈值));
    ASSERT_LE(翊文_当前分配指针, 翊文_当前堆垃圾回收阈值);
    分配槽((uint64_t)(翊文_当前堆垃圾回收阈值 - 翊文_当前分配指针));
  }
  uint64_t 回收 = 垃圾回收次数;
  EXPECT_TRUE(结果(态) == 全);
  EXPECT_GT(垃圾回收次数, 回收);
}

}  // namespace
