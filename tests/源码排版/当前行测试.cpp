// The current-line queries: the membership tests, the line's text and
// indentation, and the state's summary of its line against the walks over
// 片段 that define them.
#include <random>

#include "源码排版/排版原生.h"
#include "源码排版/排版测试工具.h"

namespace {
using namespace 排测;
namespace 原 = 源码排版::总集::原生;

class 当前行测试 : public 运行时测试 {};

bool 阳(翊文值 f, std::initializer_list<翊文值> 参) { return 爻真(测试::求值(f, 参)); }

TEST_F(当前行测试, 初始状态) {
  翊文值& 态 = 追加后({});
  for (翊文值* q : {&排::排版状态当前行有化, &排::排版状态当前行有而, &排::排版状态当前行有会, &排::排版状态当前行有鉴})
    EXPECT_FALSE(阳(*q, {态}));
  EXPECT_EQ(整数值(测试::求值(排::排版状态当前行缩进, {态})), 0);
  EXPECT_EQ(测试::文(测试::求值(排::反片段当前行文字, {构造排版状态构::片段(态)})), "");
}

TEST_F(当前行测试, 行的两种读法) {
  翊文值& 甲 = 追加后({"化", "\n", " "});
  EXPECT_FALSE(阳(排::排版状态当前行有化, {甲}));
  EXPECT_EQ(整数值(测试::求值(排::排版状态当前行缩进, {甲})), 1);

  翊文值& 乙 = 追加后({"\n", "  ", "而化"});
  EXPECT_TRUE(阳(排::排版状态当前行有而, {乙}));
  EXPECT_TRUE(阳(排::排版状态当前行有化, {乙}));
  EXPECT_FALSE(阳(排::排版状态当前行有会, {乙}));
  EXPECT_FALSE(阳(排::排版状态当前行含, {测试::串("化"), 乙}));
  EXPECT_EQ(整数值(测试::求值(排::排版状态当前行缩进, {乙})), 2);
  EXPECT_EQ(测试::文(测试::求值(排::反片段当前行文字, {构造排版状态构::片段(乙)})), "  而化");

  // The text holding the line break is not looked at by the membership
  // tests; its tail is part of the line's text.
  翊文值& 丙 = 追加后({"甲", "\n化"});
  EXPECT_FALSE(阳(排::排版状态当前行有化, {丙}));
  EXPECT_FALSE(阳(排::排版状态当前行含, {测试::串("化"), 丙}));
  EXPECT_EQ(测试::文(测试::求值(排::反片段当前行文字, {构造排版状态构::片段(丙)})), "化");

  翊文值& 丁 = 追加后({"\n", "者会", "鉴", "而鉴"});
  EXPECT_TRUE(阳(排::排版状态当前行有会, {丁}));
  EXPECT_TRUE(阳(排::排版状态当前行有鉴, {丁}));
  EXPECT_FALSE(阳(排::排版状态当前行有而, {丁}));
}

TEST_F(当前行测试, 取片段末行文字) {
  struct 例 {
    std::string 已有;
    std::vector<std::string> 字;
    std::string 果;
  } 表[] = {{"a", {"b", "c"}, "abc"}, {"a", {"b", "\n", "c"}, "c"}, {"a", {"b", "\n"}, ""},
           {"", {}, ""},            {"x", {}, "x"},             {"a", {"\n", "甲", "\n", "乙丙"}, "乙丙"}};
  for (const 例& e : 表)
    EXPECT_EQ(测试::文(测试::求值(排::取片段末行文字, {测试::串(e.已有), 串列(e.字)})), e.果);
}

TEST_F(当前行测试, 行首空格) {
  EXPECT_EQ(整数值(测试::求值(排::数行首空格, {字们("  \ta")})), 2);
  EXPECT_EQ(整数值(测试::求值(排::数行首空格, {罄()})), 0);
  EXPECT_EQ(整数值(测试::求值(排::数行首空格, {串列({" ", "  ", " "})})), 1);
  struct 例 {
    std::string 文, 果;
  } 表[] = {{"   而", "而"}, {"而", "而"}, {"   ", ""}, {" \t 而", "\t 而"}, {"", ""}};
  for (const 例& e : 表) EXPECT_EQ(测试::文(测试::求值(排::去行首空格, {测试::串(e.文)})), e.果);
}

// The texts a state's line may be made of: keywords, blanks, line breaks in
// and around texts, quotes, and the bytes of 若 split over two texts, and a
// line-break byte that a continuation byte makes part of a longer piece.
const std::vector<std::string> 词表 = {
    "化",   "乃化", "立化", "其化",   "而化",     "而",   "会",   "者会",   "而会",     "鉴",
    "而鉴", "虑",   "若",   "则",     "否则",     "于",   " ",    "  ",     "\n",       "\n  ",
    "甲",   "「若」", "a若", "\t",    "x\n ",     "\n而", "\xE8\x8B", "\xA5", "\n\x80", "否",
    "\n\n", " 而",  "递归虑", "\t\n", "        ", "而 ",  "虑虑",   "\xE8", "\x99\x91"};

// After every append, each query of the state answers as the walk over its
// 片段 does.
TEST_F(当前行测试, 摘要与逐段一致) {
  std::mt19937 随机(20261221);
  翊文值& 态 = 根();
  翊文值& 行文 = 根();
  int 轮 = 测试::压力() ? 2 : 25, 步 = 测试::压力() ? 30 : 100;
  std::vector<std::string> 问 = 词表;
  问.push_back("x");
  问.push_back("而而");
  for (int r = 0; r < 轮; ++r) {
    态 = 追加后({});
    for (int s = 0; s < 步; ++s) {
      const std::string& t = 词表[随机() % 词表.size()];
      追加(态, t);
      SCOPED_TRACE(结果(态));
      for (const std::string& w : 问) {
        bool 快 = 阳(排::排版状态当前行含, {测试::串(w), 态});
        bool 慢 = 阳(排::反片段当前行含, {测试::串(w), 构造排版状态构::片段(态)});
        ASSERT_EQ(快, 慢) << w;
      }
      auto 任 = [&](std::initializer_list<const char*> 们) {
        bool r = false;
        for (const char* w : 们) r = 阳(排::反片段当前行含, {测试::串(w), 构造排版状态构::片段(态)}) || r;
        return r;
      };
      EXPECT_EQ(阳(排::排版状态当前行有化, {态}), 任({"化", "乃化", "立化", "其化", "而化"}));
      EXPECT_EQ(阳(排::排版状态当前行有而, {态}), 任({"而", "而化"}));
      EXPECT_EQ(阳(排::排版状态当前行有会, {态}), 任({"会", "者会", "而会"}));
      EXPECT_EQ(阳(排::排版状态当前行有鉴, {态}), 任({"鉴", "而鉴"}));
      行文 = 测试::求值(排::反片段当前行文字, {构造排版状态构::片段(态)});
      int64_t 缩 = 整数值(测试::求值(排::数行首空格, {字们(测试::文(行文))}));
      EXPECT_EQ(整数值(测试::求值(排::排版状态当前行缩进, {态})), 缩);
      std::string 文 = 测试::文(行文);
      std::string 去 = 测试::文(测试::求值(排::去行首空格, {行文}));
      for (const char* 比 : {"而", "则", "否则", "", "甲而", "                    x"})
        EXPECT_EQ(原::去空行为(态, 比), 去 == 比) << 比;
      EXPECT_EQ(原::去空行为(态, 去), true);
      for (const char* 寻 : {"若", "虑", "而", "x"})
        EXPECT_EQ(原::行文含(态, 寻), 文.find(寻) != std::string::npos) << 寻;
    }
  }
}

// A line of thousands of texts: the queries still see all of it.
TEST_F(当前行测试, 长行) {
  int n = 测试::压力() ? 300 : 5000;
  翊文值& 态 = 追加后({"\n", "   "});
  for (int i = 0; i < n; ++i) 追加(态, "（");
  追加(态, "而");
  for (int i = 0; i < n; ++i) 追加(态, "）");
  EXPECT_TRUE(阳(排::排版状态当前行有而, {态}));
  EXPECT_FALSE(阳(排::排版状态当前行有化, {态}));
  EXPECT_EQ(整数值(测试::求值(排::排版状态当前行缩进, {态})), 3);
  EXPECT_FALSE(原::去空行为(态, "而"));
  EXPECT_EQ(测试::文(测试::求值(排::反片段当前行文字, {构造排版状态构::片段(态)})).size(), 3 + 3 * (2 * (size_t)n + 1));
}
}  // namespace
