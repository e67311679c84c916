// The lexer: tokens, comment directions, nesting, escapes, errors, the
// debug lines, the list form against the text form, and long inputs.
#include "编译器核心/编译步骤/语法分析/词法解析.h"

#include <regex>

#include "字符串.h"
#include "标准库/数据结构/爻术.h"
#include "编译器核心/树测试工具.h"
#include "编译器核心/编译数据/编译配置/全局配置.h"
#include "测试工具.h"

namespace 词 = 编译器核心::编译步骤::语法分析::词法解析;
namespace 配 = 编译器核心::编译数据::编译配置::全局配置;

namespace {
using 标准库::数据结构::爻术::常爻;

// The code points of s as a list of strings.
翊文值 通字符列(const std::string& s) {
  翊文值 数组 = 翊文_获取通字符(测试::串(s));
  翊文值 组 = 数组记录::取(数组, 数组域::元组);
  翊文值 l = 罄();
  // Prepending reverses the order, so the loop runs from the last code point to the first: for
  // "ab" it adds b, then a. The counter goes from the length down to 1, hence the index i − 1, and
  // an empty text leaves 罄.
  for (int64_t i = 整数值(数组记录::取(数组, 数组域::长)); i > 0; --i) l = 造缀(元组项(组, (uint64_t)i - 1), l);
  return l;
}

// A row that leaves out the third member expects tokens.
struct 例 {
  std::string 源;
  std::string 果;  // description of the tokens, or the message raised
  bool 抛 = false;
};

// Both entry points run over these rows, the text form and the list form, so a row added here must
// hold for each of them.
const std::vector<例>& 词例() {
  // A comment is 后 when a token stands before it on its line, otherwise 前. A line break inside a
  // comment starts a new line for the next one, so b after 「：a\nx：」 is 前; a break inside a string
  // or a name does not. Rows with \0 give their byte length, since the text would otherwise end at
  // the first \0: 「\0」『\0』 is 3+1+3+3+1+3 = 14 bytes. "\x80" is split from "a" because a hex
  // escape would take the a as a further digit.
  static const std::vector<例> 表 = {
      {"", ""},
      {" \t\n \n\t", ""},
      {"「」", "「」"},
      {"『』", "『』"},
      {"「：：」", "前「：：」"},
      {"甲 「：c：」", "甲 后「：c：」"},
      {"甲\n「：c：」", "甲 前「：c：」"},
      {"甲\n \t「：c：」", "甲 前「：c：」"},
      {"\t 「：c：」", "前「：c：」"},
      {"甲 「：a：」「：b：」", "甲 后「：a：」 后「：b：」"},
      {"甲 「：a\nx：」「：b：」", "甲 后「：a\nx：」 前「：b：」"},
      {"甲「：x：」\n「：y：」乙「：z：」", "甲 后「：x：」 前「：y：」 乙 后「：z：」"},
      {"「：a\n：」「：b：」", "前「：a\n：」 前「：b：」"},
      {"「n」 「：x：」", "「n」 后「：x：」"},
      {"『a\nb』「：c：」", "『a\nb』 后「：c：」"},
      {"「a\nb」「：c：」", "「a\nb」 后「：c：」"},
      {"a\r\n「：c：」", "a \r 前「：c：」"},
      {"a　b", "a 　 b"},
      {"12.5", "1 2 . 5"},
      {"若〇则□", "若 〇 则 □"},
      {"」』：:", "」 』 ： :"},
      {"「：a「：b：」c：」", "前「：a「：b：」c：」"},
      {"「：a：：」", "前「：a：：」"},
      {"「：「b『c：」", "前「：「b『c：」"},
      {"「a：」", "「a：」"},
      {"「a「：『」", "「a「：『」"},
      {"『「：』：」』", "『』』"},
      {"『「：「：：」』", "『「：』"},
      {"『a「b』", "『a「b』"},
      {"『a「：』：」b』", "『a』b』"},
      {"『「：换行：」』", "『\n』"},
      {"『x「：制表：」「：换行：」y』", "『x\t\ny』"},
      {"『「：』」』", "未关闭的字符串转义序列", true},
      {std::string("a\0b", 3), std::string("a \0 b", 5)},
      {std::string("「\0」『\0』", 14), std::string("「\0」 『\0』", 15)},
      {"\xE4\xB8", "\xE4\xB8"},
      {"\x80" "a\xFF", "\x80 a \xFF"},
      {"「", "未关闭的标识符", true},
      {"甲「", "未关闭的标识符", true},
      {"「abc", "未关闭的标识符", true},
      {"「a『b", "未关闭的标识符", true},
      {"『abc", "未关闭的字符串", true},
      {"『", "未关闭的字符串", true},
      {"「：abc", "未关闭的注释", true},
      {"「：a「：b：」", "未关闭的注释", true},
      {"「：「：」：」", "未关闭的注释", true},
      {"『「：换行』", "未关闭的字符串转义序列", true},
      {"『「：换行：』", "未关闭的字符串转义序列", true},
      {"『「：x：」』", "无法识别的转义序列：（开始）x（结束）", true},
      {"『「：：」』", "无法识别的转义序列：（开始）（结束）", true},
      {"『「：『：」』", "无法识别的转义序列：（开始）『（结束）", true},
  };
  return 表;
}

class 词法解析测试 : public 运行时测试 {};

TEST_F(词法解析测试, 顶层词法的词与错误) {
  for (const 例& e : 词例()) {
    SCOPED_TRACE(e.源);
    应用结果 r = 测试::应用(词::词法解析顶层, {测试::串(e.源)});
    // After a raise the value is a message, otherwise a token list, so a mismatch has to end the
    // test here, before a branch reads the wrong kind.
    ASSERT_EQ(r.抛出, e.抛);
    if (e.抛) {
      EXPECT_EQ(测试::文(r.值), e.果);
    } else {
      EXPECT_EQ(树测::描述列(r.值), e.果);
    }
  }
}

// The list of code points with an empty stack gives what the text gives.
TEST_F(词法解析测试, 通字符列与文本同词) {
  for (const 例& e : 词例()) {
    SCOPED_TRACE(e.源);
    // The flag says that the line already has a token although the stack is empty. Rows that begin
    // with a comment still expect 前, so the flag alone must not make a comment 后.
    应用结果 r = 测试::应用(词::词法解析, {罄(), 通字符列(e.源), 常爻(true)});
    ASSERT_EQ(r.抛出, e.抛);
    EXPECT_EQ(r.抛出 ? 测试::文(r.值) : 树测::描述列(r.值), e.果);
  }
}

TEST_F(词法解析测试, 所给栈的词与本行有词) {
  struct 栈例 {
    bool 有栈, 有词;
    std::string 果;
  };
  // 后 needs both a token in the given stack and the flag: with either one missing the comment
  // becomes 前.
  for (const 栈例& e : {栈例{true, true, "x 后「：c：」 y"}, 栈例{true, false, "x 前「：c：」 y"},
                        栈例{false, true, "前「：c：」 y"}}) {
    auto 栈 = [&] {
      if (!e.有栈) return 罄();
      翊文值 上组 = 词::栈组::造({词::令符开始, 树测::式列({树测::字("x")})});
      // The z of this lower group appears in no expected result: only the tokens of the top group,
      // the first in the list, are returned.
      翊文值 下组 = 词::栈组::造({词::令符开始, 树测::式列({树测::字("z")})});
      return 树测::式列({上组, 下组});
    };
    翊文值 r = 测试::求值(词::词法解析, {栈(), 通字符列("「：c：」y"), 常爻(e.有词)});
    EXPECT_EQ(树测::描述列(r), e.果);
  }
}

// Each scanner gets its input from just after the opening mark, and gives back what it read and
// the code points left after the closing mark.
TEST_F(词法解析测试, 扫描器定义) {
  using 注 = 词::注释果;
  using 扫 = 词::扫描果;
  // Comments nest: the first ：」 closes the inner comment, whose marks stay in the text, and the
  // second closes the outer one and is dropped, leaving z.
  翊文值 r = 测试::求值(词::扫描词法注释, {通字符列("a「：b：」：」z")});
  EXPECT_EQ(测试::文(注::取(r, 词::注释果域::文)), "a「：b：」");
  EXPECT_EQ(树测::描述串列(注::取(r, 词::注释果域::余)), "z");
  EXPECT_FALSE(爻真(注::取(r, 词::注释果域::含换行)));
  r = 测试::求值(词::扫描词法注释, {通字符列("a\n：」")});
  EXPECT_EQ(测试::文(注::取(r, 词::注释果域::文)), "a\n");
  EXPECT_TRUE(是罄(注::取(r, 词::注释果域::余)));
  EXPECT_TRUE(爻真(注::取(r, 词::注释果域::含换行)));
  using enum 词::扫描果域;
  // Only 」 ends a name, and the first one does, so ： belongs to the name and the second 」 is left
  // over.
  r = 测试::求值(词::扫描词法标识符, {通字符列("a：」」z")});
  EXPECT_EQ(树测::描述(扫::取(r, 文)), "「a：」");
  EXPECT_EQ(树测::描述串列(扫::取(r, 余)), "」,z");
  r = 测试::求值(词::扫描词法字符串, {通字符列("a「：换行：」』z")});
  EXPECT_EQ(树测::描述(扫::取(r, 文)), "『a\n』");
  EXPECT_EQ(树测::描述串列(扫::取(r, 余)), "z");
  r = 测试::求值(词::扫描词法转义序列, {通字符列("制表：」』")});
  EXPECT_EQ(测试::文(扫::取(r, 文)), "\t");
  EXPECT_EQ(树测::描述串列(扫::取(r, 余)), "』");
  // The empty text is a literal; the others are built.
  r = 测试::求值(词::扫描词法标识符, {通字符列("」")});
  EXPECT_EQ(种类(自由变量构::名(扫::取(r, 文))), 种_静态字节串);
  r = 测试::求值(词::扫描词法标识符, {通字符列("a」")});
  EXPECT_EQ(种类(自由变量构::名(扫::取(r, 文))), 种_堆字节串);

  struct 错例 {
    翊文值* 定义;
    std::string 入, 消息;
  };
  // In the first row the ：」 closes only the inner comment, so the outer one is still open at the
  // end. The last two rows differ in the closing mark: without ：」 the sequence is unclosed, with
  // it the name is looked up and not found.
  for (const 错例& e : std::vector<错例>{{&词::扫描词法注释, "a「：：」", "未关闭的注释"},
                                         {&词::扫描词法标识符, "abc", "未关闭的标识符"},
                                         {&词::扫描词法字符串, "abc」", "未关闭的字符串"},
                                         {&词::扫描词法转义序列, "换行：』", "未关闭的字符串转义序列"},
                                         {&词::扫描词法转义序列, "换：」", "无法识别的转义序列：（开始）换（结束）"}}) {
    EXPECT_EQ(测试::所抛(*e.定义, {通字符列(e.入)}), e.消息) << e.入;
  }
}

TEST_F(词法解析测试, 转义表) {
  for (auto [体, 义] : std::vector<std::pair<std::string, std::string>>{
           {"』", "』"}, {"「：", "「："}, {"换行", "\n"}, {"制表", "\t"}}) {
    EXPECT_EQ(测试::文(测试::求值(词::解析转义序列, {测试::串(体)})), 义);
  }
  // The match is exact: a prefix, a trailing space, or the line break itself in place of its name
  // is refused, and the message quotes the body unchanged.
  for (std::string 体 : {"", "换", "换行 ", "」", "\n"})
    EXPECT_EQ(测试::所抛(词::解析转义序列, {测试::串(体)}), "无法识别的转义序列：（开始）" + 体 + "（结束）");
}

TEST_F(词法解析测试, 令符与栈素表示) {
  EXPECT_EQ(测试::文(测试::求值(词::令符表示, {词::令符开始})), "（开始符）");
  EXPECT_EQ(测试::文(测试::求值(词::词法栈素表示, {词::栈组::造({词::令符开始, 罄()})})), "（开始符）++[]");
  // The line break in the string is written as 「：换行：」, which keeps the description of a token on
  // one line.
  翊文值 组 = 词::栈组::造({词::令符开始, 树测::式列({树测::字("a"), 树测::串词("b\n"), 树测::名("c")})});
  EXPECT_EQ(测试::文(测试::求值(词::词法栈素表示, {组})), "（开始符）++[『a』ᶜ[]；『b「：换行：」』[]；「 c 」]");
}

// With the very detailed log on: one line per step, each the time stamp and
// the remaining input and the stack.
class 词法日志测试 : public 词法解析测试 {
 protected:
  void SetUp() override {
    词法解析测试::SetUp();
    翊文_写入引用(常爻(true), 配::打印非常详细调试信息);
  }
  // The lines written, without their time stamps, which are checked.
  static std::vector<std::string> 行(const std::string& 错) {
    static const std::regex 戳(R"(^\[\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\] )");
    std::vector<std::string> r;
    size_t i = 0;
    while (i < 错.size()) {
      size_t j = 错.find('\n', i);
      // Without a final line break j is npos; the count is then larger than what remains and
      // substr stops at the end, so the last line is kept.
      std::string 一 = 错.substr(i, j - i);
      std::smatch m;
      EXPECT_TRUE(std::regex_search(一, m, 戳)) << 一;
      r.push_back(m.empty() ? 一 : 一.substr(m.length(0)));
      // npos + 1 would wrap to 0 and start the loop over, so the end is set explicitly.
      i = j == std::string::npos ? 错.size() : j + 1;
    }
    return r;
  }
};

TEST_F(词法日志测试, 顶层每步一行) {
  ::testing::internal::CaptureStderr();
  翊文值 r = 测试::求值(词::词法解析顶层, {测试::串("甲 「：c：」")});
  std::string 错 = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(树测::描述列(r), "甲 后「：c：」");
  const std::string 栈 = "    ||  【栈】：";
  // The first line shows the stack still empty, the second the start group put on it. The space is
  // a step that leaves the stack as it was, while the whole comment, five code points, goes in one
  // step.
  EXPECT_EQ(行(错), (std::vector<std::string>{
                       "词法解析，【输入】：甲· ·「·：·c·：·」" + 栈,
                       "词法解析，【输入】：甲· ·「·：·c·：·」" + 栈 + "（开始符）++[]",
                       "词法解析，【输入】： ·「·：·c·：·」" + 栈 + "（开始符）++[『甲』ᶜ[]]",
                       "词法解析，【输入】：「·：·c·：·」" + 栈 + "（开始符）++[『甲』ᶜ[]]",
                       "词法解析，【输入】：" + 栈 + "（开始符）++[『甲』ᶜ[]；词法注释('c)'[]]",
                   }));
}

TEST_F(词法日志测试, 所给栈的各组都写出) {
  ::testing::internal::CaptureStderr();
  翊文值 上组 = 词::栈组::造({词::令符开始, 树测::式列({树测::字("x")})});
  翊文值 下组 = 词::栈组::造({词::令符开始, 罄()});
  翊文值 r = 测试::求值(词::词法解析, {树测::式列({上组, 下组}), 通字符列("ab"), 常爻(false)});
  std::string 错 = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(树测::描述列(r), "x a b");
  const std::string 下 = "|||||（开始符）++[]";
  // The given stack is not empty, so there is no extra first line for adding a start group: two
  // code points give two lines, and the empty input a third.
  EXPECT_EQ(行(错), (std::vector<std::string>{
                       "词法解析，【输入】：a·b    ||  【栈】：（开始符）++[『x』ᶜ[]]" + 下,
                       "词法解析，【输入】：b    ||  【栈】：（开始符）++[『x』ᶜ[]；『a』ᶜ[]]" + 下,
                       "词法解析，【输入】：    ||  【栈】：（开始符）++[『x』ᶜ[]；『a』ᶜ[]；『b』ᶜ[]]" + 下,
                   }));
}

TEST_F(词法日志测试, 出错时已写的行保留) {
  ::testing::internal::CaptureStderr();
  std::string 消息 = 测试::所抛(词::词法解析顶层, {测试::串("a『b")});
  std::string 错 = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(消息, "未关闭的字符串");
  // A step writes its line before it does its work: one with the empty stack, one with the start
  // group, and one with 『b remaining, whose scan then raises.
  EXPECT_EQ(行(错).size(), 3u);
}

TEST_F(词法解析测试, 缺省设置不写日志) {
  ::testing::internal::CaptureStderr();
  测试::求值(词::词法解析顶层, {测试::串("甲 「：c：」『x』「y」")});
  测试::求值(词::词法解析, {罄(), 通字符列("a"), 常爻(false)});
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// Long texts: a statement pattern repeated, and single quoted forms that
// span the whole text. Linear work, constant stacks, safe points on the way.
TEST_F(词法解析测试, 长文本) {
  const bool 压 = 测试::压力();
  测试::准备(压 ? 4 : 512);
  const std::string 句 = "「甲」 为 『值「：换行：」』 加 12 。「：注释：」\n";
  // The pattern is 71 bytes, so 5 MiB holds 73843 whole copies, which makes 590744 tokens.
  const size_t 次 = 压 ? 200 : (5u << 20) / 句.size();
  std::string 源;
  for (size_t i = 0; i < 次; ++i) 源 += 句;
  // Static, so that the variable given to 登记 outlives the test body.
  static 翊文值 结果;
  登记(结果);
  结果 = 测试::求值(词::词法解析顶层, {测试::串(源)});
  std::vector<翊文值> 词们 = 测试::列元素(结果);
  // 「甲」 为 『…』 加 1 2 。 and the comment: 8 tokens a statement.
  ASSERT_EQ(词们.size(), 8 * 次);
  std::string 首句;
  for (size_t i = 0; i < 8; ++i) 首句.append(i ? " " : "").append(树测::描述(词们[i]));
  EXPECT_EQ(首句, "「甲」 为 『值\n』 加 1 2 。 后「：注释：」");
  EXPECT_EQ(树测::描述(词们.back()), "后「：注释：」");

  const size_t 长 = 压 ? 3000 : 1u << 20;
  for (std::string 形 : {"「", "『", "「："}) {
    std::string 内(长, 'x');
    std::string 闭 = 形 == "「" ? "」" : 形 == "『" ? "』" : "：」";
    // The y behind the closing mark shows that the scan stops exactly there: a scan that went too
    // far would swallow it, and one that stopped early would give more than two tokens.
    结果 = 测试::求值(词::词法解析顶层, {测试::串(形 + 内 + 闭 + "y")});
    std::vector<翊文值> v = 测试::列元素(结果);
    ASSERT_EQ(v.size(), 2u) << 形;
    EXPECT_EQ(树测::描述(v[1]), "y");
  }
}

}  // namespace
