// The statement split: "。" ends a statement outside full-width parentheses
// only, empty statements vanish, and the brackets are counted but never
// checked.
#include "编译器核心/编译步骤/语法分析/抽象语法分析工具.h"

#include "编译器核心/树测试工具.h"
#include "测试工具.h"

namespace 工 = 编译器核心::编译步骤::语法分析::抽象语法分析工具;

namespace {
using 树测::名;
using 树测::字;
using 树测::式列;

// Tokens from a text: 「x」 a name, 『s』 a string, 前/后 a comment, any other
// character a one-character token.
翊文值 词(const std::string& s) {
  std::vector<翊文值> v;
  size_t i = 0;
  auto 到 = [&](const char* 终) {
    size_t j = s.find(终, i);
    std::string 内 = s.substr(i, j - i);
    i = j + std::strlen(终);
    return 内;
  };
  while (i < s.size()) {
    size_t n = 1;
    unsigned char c = (unsigned char)s[i];
    if (c >= 0xF0) n = 4; else if (c >= 0xE0) n = 3; else if (c >= 0xC0) n = 2;
    std::string 字符 = s.substr(i, n);
    i += n;
    if (字符 == "「") {
      v.push_back(名(到("」")));
    } else if (字符 == "『") {
      v.push_back(树测::串词(到("』")));
    } else if (字符 == "前" || 字符 == "后") {
      i += std::strlen("「：");
      v.push_back(树测::注(到("：」"), 字符 == "前"));
    } else {
      v.push_back(字(字符));
    }
  }
  return 式列(v);
}

std::string 句文(翊文值 句们) {
  std::string r;
  for (翊文值 句 : 测试::列元素(句们)) {
    if (!r.empty()) r += " | ";
    r += 树测::描述列(句);
  }
  return r;
}

TEST_F(运行时测试, 切分顶层语句) {
  struct 例 {
    std::string 源, 果;
  };
  const std::vector<例> 表 = {
      {"", ""},
      {"。。。", ""},
      {"甲", "甲"},
      {"甲。乙", "甲 | 乙"},
      {"甲。。乙。", "甲 | 乙"},
      {"甲（乙。丙）。", "甲 （ 乙 。 丙 ）"},
      {"（（甲。）乙。）。丙", "（ （ 甲 。 ） 乙 。 ） | 丙"},
      // A surplus "）" stays a token and the depth stays 0.
      {"）甲。乙", "） 甲 | 乙"},
      {"））（甲。乙", "） ） （ 甲 。 乙"},
      // An unclosed "（" keeps every later "。" inside.
      {"甲（乙。丙。丁", "甲 （ 乙 。 丙 。 丁"},
      // ASCII parentheses and full stop, and other brackets, count for nothing.
      {"(甲。乙).丙。", "( 甲 | 乙 ) . 丙"},
      {"【甲。】", "【 甲 | 】"},
      {"「。」『。』前「：。：」。后「：x：」", "「。」 『。』 前「：。：」 | 后「：x：」"},
  };
  for (const 例& e : 表) EXPECT_EQ(句文(测试::求值(工::切分顶层语句, {词(e.源)})), e.果) << e.源;
}

TEST_F(运行时测试, 切分只认无子的字符词) {
  // A "。" or "（" node with a child is an ordinary token.
  翊文值 带子句号 = 式节点构::造(具体字符节点构::造(测试::串("。")), 式列({名("x")}));
  static 翊文值 带子括号;
  登记(带子括号);
  带子括号 = 式节点构::造(具体字符节点构::造(测试::串("（")), 式列({名("x")}));
  翊文值 句们 = 测试::求值(工::切分顶层语句, {式列({名("a"), 带子句号, 名("b"), 字("。"), 带子括号, 字("。"), 名("c")})});
  EXPECT_EQ(句文(句们), "「a」 #89[「x」] 「b」 | #89[「x」] | 「c」");
}

TEST_F(运行时测试, 添加非空顶层语句) {
  static 翊文值 反句们, 反当前;
  登记(反句们);
  登记(反当前);
  反句们 = 式列({式列({名("y")})});
  反当前 = 式列({名("b"), 名("a")});
  EXPECT_EQ(测试::求值(工::添加非空顶层语句, {反句们, 罄()}).载荷, 反句们.载荷);
  EXPECT_EQ(句文(测试::求值(工::添加非空顶层语句, {反句们, 反当前})), "「a」 「b」 | 「y」");
  // The open statement given is left as it was.
  EXPECT_EQ(树测::描述列(反当前), "「b」 「a」");
  测试::匹配失败([] { return 测试::应用(工::添加非空顶层语句, {罄(), 造缀(名("a"), 整数(1))}); });
  测试::匹配失败([] { return 测试::应用(工::切分顶层语句, {造缀(字("。"), 整数(1))}); });
}

TEST_F(运行时测试, 切分长输入) {
  // n statements of three tokens, and one statement of 3n tokens inside
  // parentheses: constant stack, safe points on the way.
  测试::准备(64);
  const int n = 测试::压力() ? 2000 : 100000;
  static 翊文值 词列;
  登记(词列);
  词列 = 罄();
  翊文值 a = 名("a"), 于 = 字("于"), b = 名("b"), 句号 = 字("。");
  for (int i = 0; i < n; ++i) 词列 = 造缀(a, 造缀(于, 造缀(b, 造缀(句号, 词列))));
  翊文值 句们 = 测试::求值(工::切分顶层语句, {词列});
  翊文值 坏;
  EXPECT_EQ(列长(句们, &坏), n);
  EXPECT_EQ(树测::描述列(头(句们)), "「a」 于 「b」");
  词列 = 造缀(字("（"), 词列);
  句们 = 测试::求值(工::切分顶层语句, {词列});
  ASSERT_EQ(列长(句们, &坏), 1);
  EXPECT_EQ(列长(头(句们), &坏), 4 * n + 1);
}
}  // namespace
