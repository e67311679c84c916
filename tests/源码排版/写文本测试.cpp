// The alignment under 若 and writing: line breaks, lazy indentation, the
// indentation cap, moving a text that does not fit, and the output text.
#include <random>

#include "源码排版/排版测试工具.h"

namespace {
using namespace 排测;

class 写文本测试 : public 运行时测试 {};

int64_t 若缩进(翊文值 态, int64_t 备用) { return 整数值(测试::求值(排::排版状态相应若缩进, {态, 整数(备用)})); }

TEST_F(写文本测试, 相应若缩进) {
  struct 例 {
    std::vector<std::string> 文们;
    int64_t 果;
  } 表[] = {
      {{}, -1},
      {{"    ", "若", "「甲」"}, 4},
      {{"  ", "若", "「甲」", "\n", "    ", "若", "「乙」", "\n", "      ", "否则", "「丙」"}, 2},
      {{"  ", "若", "「甲」", "\n", "    ", "若", "「乙」", "\n", "      ", "否则若", "「丙」"}, 6},
      {{"  ", "「若」", "\n", "『若』", "「：若：」"}, -1},
      {{"  ", "若", "x", "\n", "否则", "\n", "   ", "否则"}, -1},
      {{"若", "\n", "否则", "\n", "   ", "若", "「x」"}, 3},
      {{"\n", "  若甲", "则"}, 2},
      {{"  若", "\n"}, 2},
      {{"若", "\n\n", "  否则若"}, 2},
      // The first line of the output.
      {{" 若", "x"}, 1},
  };
  for (const 例& e : 表) {
    SCOPED_TRACE(testing::PrintToString(e.文们));
    翊文值& 态 = 追加后(e.文们);
    EXPECT_EQ(若缩进(态, -1), e.果);
    if (e.果 == -1) {
      EXPECT_EQ(若缩进(态, 7), 7);
    }
  }
}

// The state keeps what the walk back over its output finds: after every
// append of a random text, the state's answer and the walk's agree, also
// with quoted texts, keywords merged with other characters, line breaks
// inside texts and the bytes of 若 split over two texts.
TEST_F(写文本测试, 相应若缩进与逐段一致) {
  const std::vector<std::string> 词表 = {
      "若", "若", "否则", "否则", "否则若", "者若", "则", "\n", "\n", "\n\n", " ", "  ", "    ", "「若」",
      "『否则』", "甲", "\n  ", "  若", "若否则", "x\n ",
      // texts the state leaves to the walk
      "若\n", "\n若", "\xE8\x8B", "\xA5", "\n\x80"};
  std::mt19937 随机(20261226);
  翊文值& 态 = 根();
  int 轮 = 测试::压力() ? 3 : 60, 步 = 测试::压力() ? 40 : 150;
  for (int r = 0; r < 轮; ++r) {
    态 = 追加后({});
    // Half of the rounds never break a line inside a 若 text.
    size_t 词数 = r % 2 ? 词表.size() : 词表.size() - 5;
    for (int s = 0; s < 步; ++s) {
      追加(态, 词表[随机() % 词数]);
      翊文值 半 = 测试::求值(排::寻找相应若缩进于反片段, {构造排版状态构::片段(态), 罄(), 罄(), 整数(0)});
      int64_t 慢 = 整数值(测试::求值(半, {常爻(false), 整数(-5)}));
      ASSERT_EQ(若缩进(态, -5), 慢) << 结果(态);
    }
  }
}

// A long output without any 若: the answer is the fallback, and so after a
// 若 on the last line.
TEST_F(写文本测试, 长输出的若) {
  int n = 测试::压力() ? 500 : 50000;
  翊文值& 态 = 追加后({"  ", "若", "\n", "否则"});
  for (int i = 0; i < n; ++i) {
    追加(态, "\n");
    追加(态, "「甲」");
  }
  EXPECT_EQ(若缩进(态, -1), -1);
  追加(态, "\n");
  追加(态, "      ");
  追加(态, "若");
  EXPECT_EQ(若缩进(态, -1), 6);
  追加(态, "否则若");
  EXPECT_EQ(若缩进(态, -1), 6);
  追加(态, "否则");
  EXPECT_EQ(若缩进(态, -1), -1);
}

TEST_F(写文本测试, 反查若片段状态) {
  struct 例 {
    std::string 文;
    int64_t 待;
    bool 已, 果已;
    int64_t 果待;
  } 表[] = {
      {"若", 0, false, true, 0},      {"若", 2, false, false, 1},    {"否则", 1, false, false, 2},
      {"否则若", 0, false, true, 0},  {"否则若", 3, false, false, 3}, {"「若", 0, false, false, 0},
      {"x『否则", 0, false, false, 0}, {"若", 0, true, true, 0},      {"否则", 5, true, true, 5},
      {"乙", 1, false, false, 1},     {"者若", 0, false, true, 0},
  };
  for (const 例& e : 表) {
    翊文值 r = 测试::求值(排::反查若片段状态, {测试::串(e.文), 整数(e.待), 常爻(e.已)});
    ASSERT_TRUE(若查记::是(r)) << e.文;
    EXPECT_EQ(整数值(若查记::取(r, 若查域::待配)), e.果待) << e.文;
    EXPECT_EQ(爻真(若查记::取(r, 若查域::已匹配)), e.果已) << e.文;
  }
  EXPECT_EQ(整数值(测试::求值(排::已匹配若则取行缩进, {常爻(true), 字们("  a "), 整数(9)})), 2);
  EXPECT_EQ(整数值(测试::求值(排::已匹配若则取行缩进, {常爻(false), 字们("  a "), 整数(9)})), 9);
}

// The scan with characters and a line already under way.
TEST_F(写文本测试, 寻找相应若缩进于反片段) {
  auto 找 = [](std::vector<std::string> 反片段, std::vector<std::string> 反字, std::vector<std::string> 行字,
              int64_t 待, bool 已, int64_t 备) {
    return 整数值(求(排::寻找相应若缩进于反片段, {串列(反片段), 串列(反字), 串列(行字), 整数(待), 常爻(已), 整数(备)}));
  };
  // Matched already: the line's blanks, the given line characters last.
  EXPECT_EQ(找({"\n"}, {" ", " "}, {" ", "a"}, 0, true, -1), 3);
  EXPECT_EQ(找({"\nx"}, {" ", " "}, {" ", "a"}, 0, true, -1), 0);
  EXPECT_EQ(找({"x\n"}, {}, {" "}, 0, true, -1), 1);
  EXPECT_EQ(找({}, {}, {" ", " "}, 0, true, -1), 2);
  EXPECT_EQ(找({}, {"\n"}, {" "}, 0, false, 5), 5);
  // A 若 in an older text.
  EXPECT_EQ(找({"若", "\n "}, {"b"}, {}, 0, false, -1), 1);
  EXPECT_EQ(找({"若", " "}, {"\n"}, {}, 1, false, -1), -1);
}

TEST_F(写文本测试, 保证换行与准备缩进) {
  翊文值& 初 = 追加后({});
  翊文值 r = 测试::求值(排::排版状态保证换行, {初, 整数(2)});
  EXPECT_TRUE(爻真(测试::求值(排::排版状态为空, {r})));
  struct 例 {
    std::vector<std::string> 文们;
    int64_t 数;
    std::string 果;
  } 表[] = {{{"a", "\n"}, 2, "a\n\n"}, {{"a", "\n"}, 1, "a\n"}, {{"a", "\n\n\n"}, 2, "a\n\n\n"},
           {{"a"}, 0, "a"},          {{"a"}, -1, "a"},        {{"a"}, 7, "a\n\n\n\n\n\n\n"}};
  for (const 例& e : 表) {
    翊文值& 态 = 追加后(e.文们);
    态 = 测试::求值(排::排版状态保证换行, {态, 整数(e.数)});
    EXPECT_EQ(结果(态), e.果);
  }
  struct 缩例 {
    std::vector<std::string> 文们;
    int64_t 缩进;
    int64_t 列;
  } 缩表[] = {{{}, 4, 4}, {{"abc"}, 4, 3}, {{}, 0, 0}, {{}, -2, 0}, {{"a", "\n"}, 100, 100}};
  for (const 缩例& e : 缩表) {
    翊文值& 态 = 追加后(e.文们);
    态 = 测试::求值(排::排版状态准备缩进, {态, 整数(e.缩进)});
    EXPECT_EQ(列(态), e.列);
  }
}

TEST_F(写文本测试, 行宽缩进上限) {
  struct 例 {
    int64_t 宽, 上限;
  } 表[] = {{8, -2},  {9, 0},   {10, 0},  {11, 0},  {12, 2},  {20, 10},  {21, 10},
           {50, 40}, {51, 40}, {70, 60}, {71, 60}, {120, 60}, {200, 60}, {0, -10},
           {INT64_MAX, 60}};
  for (const 例& e : 表) {
    EXPECT_EQ(整数值(测试::求值(排::行宽缩进上限, {整数(e.宽)})), e.上限) << e.宽;
    EXPECT_EQ(整数值(测试::求值(排::最大合法缩进, {整数(e.宽)})), e.上限) << e.宽;
  }
}

std::string 写(const std::vector<std::string>& 文们, const std::string& t, int64_t 缩进, int64_t 宽, bool 可换行) {
  翊文值& 态 = 追加后(文们);
  态 = 求(排::排版状态写文本, {态, 测试::串(t), 整数(缩进), 整数(宽), 常爻(可换行)});
  return 结果(态);
}

TEST_F(写文本测试, 写文本) {
  struct 例 {
    std::vector<std::string> 文们;
    std::string 文;
    int64_t 缩进, 宽;
    bool 可换行;
    std::string 果;
  } 表[] = {
      // 虑 and 递归虑 are pulled back to the cap; other texts are not.
      {{}, "虑", 70, 120, true, std::string(60, ' ') + "虑"},
      {{}, "递归虑", 70, 120, true, std::string(60, ' ') + "递归虑"},
      {{}, "「甲」", 70, 120, true, std::string(70, ' ') + "「甲」"},
      // 于 past the cap moves although it fits.
      {{"    ", "ab", "cdefgh"}, "于", 4, 20, true, "    abcdefgh\n    于"},
      {{"    ", "ab", "cdefgh"}, "于", 4, 20, false, "    abcdefgh于"},
      // A text that ends past the width moves, at the larger indentation.
      {{"  ", "a"}, "bbbbbbbbbbbbbbbbbb", 1, 20, true, "  a\n  bbbbbbbbbbbbbbbbbb"},
      {{"  ", "a"}, "bbbbbbbbbbbbbbbbbb", 6, 20, true, "  abbbbbbbbbbbbbbbbbb"},
      // One that ends exactly at the width stays.
      {{"  ", "a"}, "bbbbbbbbbbbbbbbbb", 1, 20, true, "  abbbbbbbbbbbbbbbbb"},
      // After a 而 that closed a 虑 at column 8: the new line at 8.
      {{"        ", "虑", "甲", "而"}, "bbbbbbbbbbbbbbbbbb", 2, 20, true,
       "        虑甲而\n        bbbbbbbbbbbbbbbbbb"},
      // A line that is just 而: its indentation.
      {{"\n", "    ", "而"}, "bbbbbbbbbbbbbbbbbbbb", 2, 20, true, "\n    而\n    bbbbbbbbbbbbbbbbbbbb"},
      // Indentation is written only at column 0.
      {{"abc"}, "d", 6, 20, true, "abcd"},
      // A text is moved once and never split.
      {{"abc"}, std::string(30, 'x'), 0, 20, true, "abc\n" + std::string(30, 'x')},
      // The first text of a line never moves.
      {{}, std::string(30, 'x'), 0, 20, true, std::string(30, 'x')},
      // A negative cap leaves 虑 where it is.
      {{}, "虑", 3, 8, true, "虑"},
  };
  for (const 例& e : 表) {
    SCOPED_TRACE(e.文);
    EXPECT_EQ(写(e.文们, e.文, e.缩进, e.宽, e.可换行), e.果);
  }
}

TEST_F(写文本测试, 结果) {
  EXPECT_EQ(结果(追加后({})), "");
  EXPECT_EQ(结果(追加后({"a", " ", "b"})), "a b");
  std::string 零("a\0b", 3);
  EXPECT_EQ(结果(追加后({零, "\n"})), 零 + "\n");
}
}  // namespace
