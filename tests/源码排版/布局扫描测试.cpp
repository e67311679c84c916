// The input layout scan and the anchor pre-scan: items, tails, failures,
// and the scan in step with the lexer token by token.
#include <dirent.h>

#include <fstream>
#include <random>
#include <sstream>

#include "源码排版/排版测试工具.h"
#include "编译器核心/编译数据/构造表.h"
#include "编译器核心/编译步骤/语法分析/词法解析.h"

namespace {
using namespace 排测;
namespace 词 = 编译器核心::编译步骤::语法分析::词法解析;

class 布局扫描测试 : public 运行时测试 {};

// In the description, 原: precedes the text of an atom, 词 is another token, and 换:2,3 is two line
// breaks followed by indentation 3. A blank inside an atom shows as ␠.
std::string 扫(const std::string& 源) { return 描述项(测试::求值(排::扫描源码布局, {字们(源)})); }

TEST_F(布局扫描测试, 布局项) {
  // A tab adds 2 to the indentation and a space 1, so a tab and a space after two breaks give
  // 换:2,3. Blanks with no line break give no item, even at the start of the text, and blanks
  // before a break aren't counted. A carriage return and a full-width space are tokens.
  struct 例 {
    std::string 源, 果;
  } 表[] = {
      {"", ""},
      {"「甲」 1\n\n\t 『乙』。\n", "原:「甲」 词 换:2,3 原:『乙』 词 换:1,0"},
      {"   甲", "词"},
      {"\n\n  甲", "换:2,2 词"},
      {"甲\n", "词 换:1,0"},
      {"甲  ", "词"},
      {"甲 \t\n  乙", "词 换:1,2 词"},
      {"甲\n\t\t乙", "词 换:1,4 词"},
      {"甲\n \t乙", "词 换:1,3 词"},
      {"甲\r\n乙", "词 词 换:1,0 词"},
      {"甲　乙", "词 词 词"},
      {"「a『b」", "原:「a『b」"},
      {"『x「：』：」y』", "原:『x「：』：」y』"},
      {"『a「b』", "原:『a「b』"},
      {"：」", "词 词"},
      {"「：a「：b：」c：」甲", "词 词"},
      {"「 a 」", "原:「␠a␠」"},
      {"『「：换行：」』", "原:『「：换行：」』"},
      {"甲\n\n\n  \n 乙", "词 换:4,1 词"},
  };
  for (const 例& e : 表) EXPECT_EQ(扫(e.源), e.果) << e.源;
}

TEST_F(布局扫描测试, 未关闭) {
  // The message names the form that is still open: in 『「：甲』 the 』 lies inside an escape, so the
  // escape is reported and not the string.
  struct 例 {
    std::string 源, 消息;
  } 表[] = {
      {"「甲", "布局扫描遇到未关闭的标识符"},     {"『甲", "布局扫描遇到未关闭的字符串"},
      {"『「：甲』", "布局扫描遇到未关闭的转义序列"}, {"「：「：甲：」", "布局扫描遇到未关闭的注释"},
      {"「：甲", "布局扫描遇到未关闭的注释"},     {"甲「", "布局扫描遇到未关闭的标识符"},
  };
  for (const 例& e : 表) EXPECT_EQ(测试::所抛(排::扫描源码布局, {字们(e.源)}), e.消息) << e.源;
}

TEST_F(布局扫描测试, 各尾) {
  // Joins what a tail scan leaves over. These scans start after the opening mark, so the sources
  // below begin inside the form.
  auto 余 = [](翊文值 f, const std::string& 源) {
    std::string r;
    for (const std::string& c : 串们(测试::求值(f, {字们(源)}))) r += c;
    return r;
  };
  EXPECT_EQ(余(排::扫描源码标识符尾, "a『」b」"), "b」");
  // The first ： isn't followed by 」 and is passed over; the second one closes the escape.
  EXPECT_EQ(余(排::扫描源码转义尾, "a：：」b"), "b");
  EXPECT_EQ(余(排::扫描源码字符串尾, "a「：』：」』b"), "b");
  EXPECT_EQ(余(排::扫描源码字符串尾, "a「『』b"), "b");
  EXPECT_EQ(测试::文(测试::求值(排::取原文, {字们("「ab」cd"), 字们("cd")})), "「ab」");
  {
    // By walking to the rest when it is part of the list.
    翊文值& l = 根();
    l = 字们("「ab」cd");
    // Four steps drop 「, a, b and 」, which leaves cd as a part of the same list.
    翊文值 r = 尾(尾(尾(尾(l))));
    EXPECT_EQ(测试::文(测试::求值(排::取原文, {l, r})), "「ab」");
    EXPECT_EQ(测试::文(测试::求值(排::取原文, {l, 罄()})), "「ab」cd");
    // A rest of nine characters is longer than the six of the text, and the result is the entire
    // text.
    EXPECT_EQ(测试::文(测试::求值(排::取原文, {l, 字们("123456789")})), "「ab」cd");
  }
  // The number is the count of nested comments already open. From 0 the inner pair opens and
  // closes before the last ：」 ends the scan; from 1 two closings are needed.
  翊文值 c = 测试::求值(排::扫描源码注释尾, {整数(0), 字们("a「：b：」c：」d")});
  EXPECT_EQ(串们(c), (std::vector<std::string>{"d"}));
  c = 测试::求值(排::扫描源码注释尾, {整数(1), 字们("a：」b：」d")});
  EXPECT_EQ(串们(c), (std::vector<std::string>{"d"}));
  EXPECT_EQ(测试::所抛(排::扫描源码注释尾, {整数(0), 字们("a「：b：」")}), "布局扫描遇到未关闭的注释");
  EXPECT_EQ(测试::所抛(排::扫描源码转义尾, {字们("a：")}), "布局扫描遇到未关闭的转义序列");
  // 换 and 缩 are the counts so far, and 后 says whether a break has been seen. Indentation grows
  // only after a break: two blanks turn 5 into 7 with 后 true and leave 5 with it false. Each break
  // restarts it, so the last row ends at 1 + 3 = 4 breaks and indentation 2.
  struct 空例 {
    std::string 源;
    int64_t 换, 缩;
    bool 后;
    int64_t 果换, 果缩;
    std::string 余;
  } 空表[] = {{" \t\n  甲", 0, 0, false, 1, 2, "甲"}, {"  x", 0, 5, false, 0, 5, "x"},
              {"  x", 2, 5, true, 2, 7, "x"},     {"\t\t", 0, 0, true, 0, 4, ""},
              {"\n\n \n\t", 1, 9, false, 4, 2, ""}};
  for (const 空例& e : 空表) {
    翊文值 r = 测试::求值(排::扫描源码空白, {字们(e.源), 整数(e.换), 整数(e.缩), 常爻(e.后)});
    std::string 余文;
    ASSERT_TRUE(空白结果记::是(r)) << e.源;
    for (const std::string& s : 串们(空白结果记::取(r, 空白结果域::余))) 余文 += s;
    EXPECT_EQ(余文, e.余) << e.源;
    EXPECT_EQ(整数值(空白结果记::取(r, 空白结果域::换行数)), e.果换) << e.源;
    EXPECT_EQ(整数值(空白结果记::取(r, 空白结果域::缩进)), e.果缩) << e.源;
  }
}

// Each token item takes one lexer token of its kind: atoms the names and
// strings, the others single characters and comments.
// False when the lexer refuses the text.
bool 同步(const std::string& 源) {
  SCOPED_TRACE(源.size() < 200 ? 源 : 源.substr(0, 200));
  翊文值& 项 = 根();
  翊文值& 词们 = 根();
  应用结果 r = 测试::应用(词::词法解析顶层, {测试::串(源)});
  if (r.抛出) {
    // An unclosed form: the scan fails alike. (An unknown escape is the
    // lexer's own refusal.)
    std::string 消息 = 测试::文(r.值);
    if (消息.rfind("无法识别的转义序列", 0) == 0) return false;
    // The lexer words this message differently from the scan; the rest of the texts agree once the
    // scan's prefix is added.
    if (消息 == "未关闭的字符串转义序列") 消息 = "未关闭的转义序列";
    EXPECT_EQ(测试::所抛(排::扫描源码布局, {字们(源)}), "布局扫描遇到" + 消息);
    return false;
  }
  // Kept in a root before the scan runs, because the returned value is valid only until the next
  // call into compiled code.
  词们 = r.值;
  项 = 测试::求值(排::扫描源码布局, {字们(源)});
  std::vector<翊文值> 项表 = 测试::列元素(项), 词表 = 测试::列元素(词们);
  size_t k = 0;
  for (翊文值 x : 项表) {
    // Line breaks have no counterpart among the lexer's tokens.
    if (源码换行位构::是(x)) continue;
    EXPECT_LT(k, 词表.size());
    // EXPECT_LT doesn't stop the function, so this return keeps the index in range. True here only
    // means that the lexer accepted the text.
    if (k >= 词表.size()) return true;
    翊文值 t = 词表[k++];
    bool 原 = 自由变量构::是(t) || 是词(t, 字符串节点构::号);
    EXPECT_EQ(源码原子位构::是(x), 原) << k;
  }
  EXPECT_EQ(k, 词表.size());
  // And the join pairs them all.
  翊文值 合 = 测试::求值(排::结合源码布局与词法, {项, 词们});
  // The joined list keeps the line breaks, so its length is that of the items and not of the
  // tokens.
  EXPECT_EQ(测试::列元素(合).size(), 项表.size());
  return true;
}

std::string 读(const std::string& 路径) {
  std::ifstream f(路径, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

TEST_F(布局扫描测试, 例文与词法同步) {
  const std::string 目录 = "/work/shared/examples";
  DIR* d = opendir(目录.c_str());
  if (!d) GTEST_SKIP() << "no examples";
  int n = 0;
  for (dirent* e; (e = readdir(d));) {
    std::string 名 = e->d_name;
    if (名 == "." || 名 == "..") continue;
    EXPECT_TRUE(同步(读(目录 + "/" + 名))) << 名;
    ++n;
  }
  closedir(d);
  // An empty folder would otherwise pass without checking anything.
  EXPECT_GT(n, 0);
}

// Random token strings: names, strings with escapes, nested comments, the
// blanks and the characters that open or close them, on lines of their own
// and together.
std::string 生成(std::mt19937& 随机, int 段数) {
  static const std::vector<std::string> 段 = {
      "「甲」", "「a『b」", "「」", "『乙』", "『x「：』：」y』", "『「：换行：」「：制表：」』", "『「b』", "『』",
      "「：注：」", "「：a「：b：」c：」", "「：「：：」：」", " ", "  ", "\t", "\n", "\n  ", "\r", "甲", "（",
      "）", "。", "；", "：", "」", "』", "虑", "而", "　", "1", "\xE4\xB8", "\x80", "a"};
  std::string s;
  for (int i = 0; i < 段数; ++i) s += 段[随机() % 段.size()];
  return s;
}

TEST_F(布局扫描测试, 随机词串与词法同步) {
  // The fixed seed makes each run test the same texts.
  std::mt19937 随机(7110);
  int 次 = 测试::压力() ? 15 : 300;
  int 成 = 0;
  for (int i = 0; i < 次; ++i) 成 += 同步(生成(随机, 1 + (int)(随机() % 60)));
  // Refused texts compare only the failure, so more than half must get through the lexer for the
  // token comparison to count.
  EXPECT_GT(成, 次 / 2);
}

// ---- the anchor pre-scan ------------------------------------------------------------------------------
int64_t 待锚(const std::string& 源, int64_t 列, std::vector<int64_t> 锚) {
  return 整数值(测试::求值(排::扫描待而锚缩进, {字们(源), 整数(列), 整列(锚)}));
}

TEST_F(布局扫描测试, 扫描待而锚缩进) {
  // 锚 lists the columns of open 虑, innermost first, and the result is the one still waiting for
  // its 而, or -1. With 3 and 4 open, a 而 takes 3 and leaves 4. Wide characters count 2 columns:
  // after the break in 「：a\nbc：」虑, b and c give 2 and the closing marks 4, so 虑 stands at 6. A tab
  // counts 1 here, unlike in the indentation.
  struct 例 {
    std::string 源;
    int64_t 列;
    std::vector<int64_t> 锚;
    int64_t 果;
  } 表[] = {
      {"虑 甲\n  而 乙", 0, {}, -1},
      {"虑 甲\n  乙", 0, {}, 0},
      {"虑 甲\n  而 乙会", 0, {}, -1},
      {"虑 甲\n  乙会", 0, {}, -1},
      {"", 0, {5, 6}, 5},
      {"", 0, {}, -1},
      {"      虑甲乙丙丁", 0, {}, 6},
      {"而", 0, {}, -1},
      {"而", 0, {3, 4}, 4},
      {"「虑」『虑』「：虑：」", 0, {}, -1},
      {"\t虑", 0, {}, 1},
      {"a\n虑", 5, {}, 0},
      {"「：a\nbc：」虑", 9, {}, 6},
      {"『x\ny』虑", 0, {}, 3},
      {"承受化鉴会", 0, {}, -1},
      {"虑承而", 3, {}, 3},
  };
  for (const 例& e : 表) EXPECT_EQ(待锚(e.源, e.列, e.锚), e.果) << e.源;
  EXPECT_EQ(测试::所抛(排::扫描待而锚缩进, {字们("「：a"), 整数(0), 罄()}), "布局扫描遇到未关闭的注释");
  EXPECT_EQ(测试::所抛(排::扫描待而锚缩进, {字们("「a"), 整数(0), 罄()}), "布局扫描遇到未关闭的标识符");
  EXPECT_EQ(测试::所抛(排::扫描待而锚缩进, {字们("『a"), 整数(0), 罄()}), "布局扫描遇到未关闭的字符串");
  EXPECT_EQ(测试::所抛(排::扫描待而锚缩进, {字们("『「：a』"), 整数(0), 罄()}), "布局扫描遇到未关闭的转义序列");
}

TEST_F(布局扫描测试, 略过原文后列与弹而锚) {
  翊文值& l = 根();
  l = 字们("「a\nbc」甲");
  翊文值 余 = 尾(尾(尾(尾(尾(尾(l))))));
  // The break inside the name discards the starting column 7; b and c add 1 each and 」 adds 2.
  EXPECT_EQ(整数值(测试::求值(排::略过原文后列, {l, 余, 整数(7)})), 4);
  EXPECT_EQ(整数值(测试::求值(排::略过原文后列, {字们("ab"), 罄(), 整数(7)})), 9);
  // The pieces of the joined text: a continuation byte joins the piece
  // before it.
  EXPECT_EQ(整数值(测试::求值(排::略过原文后列, {串列({"a", "\x80", "b"}), 罄(), 整数(0)})), 3);
  // The two bytes form one piece of width 2 and no line break, so 5 becomes 7.
  EXPECT_EQ(整数值(测试::求值(排::略过原文后列, {串列({"\n", "\x80"}), 罄(), 整数(5)})), 7);
  EXPECT_EQ(整们(测试::求值(排::弹而锚, {整列({1, 2})})), (std::vector<int64_t>{2}));
  EXPECT_TRUE(是罄(测试::求值(排::弹而锚, {罄()})));
  翊文值& 态 = 追加后({});
  EXPECT_EQ(整数值(测试::求值(排::排版状态待而锚缩进, {态})), -1);
  追加(态, "  虑");
  // The anchor is the column of 虑 itself, after the two blanks in the same text.
  EXPECT_EQ(整数值(测试::求值(排::排版状态待而锚缩进, {态})), 2);
}
}  // namespace
