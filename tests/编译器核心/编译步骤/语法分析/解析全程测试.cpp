// The lexer and the parser together, from text to the unit: statements that
// fail with their exact messages, long statements and long files, the markup
// of a whole parse against the search step by step, and the numbers that the
// shared counter puts into results.
#include <cctype>
#include <string>
#include <vector>

#include "编译器核心/树测试工具.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"
#include "编译器核心/编译步骤/语法分析/抽象语法分析.h"
#include "编译器核心/编译步骤/语法分析/抽象语法分析工具.h"
#include "编译器核心/编译步骤/语法分析/表达式解析.h"
#include "编译器核心/编译步骤/语法分析/词法解析.h"
#include "样例.h"
#include "测试工具.h"

namespace 析 = 编译器核心::编译步骤::语法分析::抽象语法分析;
namespace 工 = 编译器核心::编译步骤::语法分析::抽象语法分析工具;
namespace 解 = 编译器核心::编译步骤::语法分析::表达式解析;
namespace 词 = 编译器核心::编译步骤::语法分析::词法解析;
namespace 表示 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示;

namespace {
// The expression and the markup of a parse's result.
翊文值 果式(翊文值 r) { return 解::结果记::取(r, 解::结果域::式); }
翊文值 果标(翊文值 r) { return 解::结果记::取(r, 解::结果域::标记); }
翊文值 词法(const std::string& 源) { return 测试::求值(词::词法解析顶层, {测试::串(源)}); }
应用结果 单元(const std::string& 源) {
  应用结果 词列 = 测试::应用(词::词法解析顶层, {测试::串(源)});
  if (词列.抛出) return 词列;
  return 测试::应用(析::抽象语法解析编译单元带注释, {测试::串("测试。翊"), 词列.值});
}
std::string 所抛(const std::string& 源) {
  应用结果 r = 单元(源);
  EXPECT_TRUE(r.抛出) << 源;
  return r.抛出 && 是串(r.值) ? 测试::文(r.值) : "";
}
std::string 表达式文(翊文值 式) {
  std::string 出;
  表示::写表达式(出, 式);
  return 出;
}
std::string 标记文(翊文值 标记们) {
  std::string r;
  for (翊文值 m : 测试::列元素(标记们)) {
    r += std::to_string(构造号(构造语义标记草稿构::种类(m)));
    r += ":";
    r += 测试::文(构造语义标记草稿构::文字(m));
    r += " ";
  }
  return r;
}
// The text with every number that the shared counter gave written as N: after
// 附左 and 附右, after the file name's "#" of a constructor, and in the name of
// an anonymous top-level expression.
std::string 模序数(const std::string& 文) {
  std::string 出;
  for (size_t i = 0; i < 文.size();) {
    bool 数前 = false;
    for (const char* 前 : {"附左", "附右", "#", "匿名顶层表达式_"}) {
      std::string p = 前;
      if (文.compare(i, p.size(), p) == 0 && i + p.size() < 文.size() && std::isdigit((unsigned char)文[i + p.size()])) {
        出 += p + "N";
        i += p.size();
        while (i < 文.size() && std::isdigit((unsigned char)文[i])) ++i;
        数前 = true;
        break;
      }
    }
    if (!数前) 出 += 文[i++];
  }
  return 出;
}

TEST_F(运行时测试, 失败的语句及其消息) {
  struct 例 {
    std::string 源, 消息;
  };
  const std::string 无 = "无法解析，可能的理解：\n\n输入是：";
  const std::vector<例> 表 = {
      // Precedence pairs that the relation leaves open end the statement.
      {"「s」者『a』附「b」；「c」也。", "未定义优先级关系：〇附〇 与 〇；〇"},
      {"「s」者「a」；「b」附「c」也。", "未定义优先级关系：〇；〇 与 〇附〇"},
      {"「s」者「a」与「b」；「c」也。", "未定义优先级关系：〇与〇 与 〇；〇"},
      {"「s」者「a」之「b」与「c」也。", "未定义优先级关系：〇之〇 与 〇与〇"},
      {"「f」于「x」授以「T」。", "未定义优先级关系：〇于〇 与 〇授以〇"},
      // A definition whose value is an ascription: the last 也 is read as
      // 〇也〇 too, and that reading asks the relation.
      {"「x」者「整数」也「y」也。", "未定义优先级关系：〇也〇 与 〇也〇"},
      // Brackets: an unclosed one swallows the rest of the file, a surplus
      // one stays a token of its statement.
      {"「a」者（「b」也。「c」者「d」也。",
       无 + "[「 a 」；『者』ᶜ[]；『（』ᶜ[]；「 b 」；『也』ᶜ[]；『。』ᶜ[]；「 c 」；『者』ᶜ[]；「 d 」；『也』ᶜ[]；『。』ᶜ[]]"},
      {"「a」者「b」）也。「c」者「d」也。", 无 + "[「 a 」；『者』ᶜ[]；「 b 」；『）』ᶜ[]；『也』ᶜ[]]"},
      {"（「a」", 无 + "[『（』ᶜ[]；「 a 」]"},
      // Line ends of two characters: the carriage return is a token, here at
      // the start of the second statement.
      {"「甲」者「乙」也。\r\n「丙」者「丁」也。\r\n", 无 + "[『\r』ᶜ[]；「 丙 」；『者』ᶜ[]；「 丁 」；『也』ᶜ[]]"},
      // A keyword alone is a final stack of no single expression.
      {"「a」者「b」也。寻观", "无法解析，可能的理解：\n（已反转）操作符(寻观〇之书(寻观〇之书)(8).0)：寻观|··EOF\n输入是：[『寻』ᶜ[]；『观』ᶜ[]]"},
      // Dead branches of a statement: most recent first.
      {"寻观「a」【】。",
       "无法解析，可能的理解：\n"
       "（已反转）操作符(寻〇之书(寻〇之书)(7).0)：寻|··操作符(观〇之书(观〇之书)(11).0)：观|··式：「 a 」|··操作符(〇【】(〇【】)(26).1)：【】|，\n"
       "（已反转）操作符(寻观〇之书(寻观〇之书)(8).0)：寻观|··式：「 a 」|··操作符(〇【】(〇【】)(26).1)：【】|\n"
       "输入是：[『寻』ᶜ[]；『观』ᶜ[]；「 a 」；『【』ᶜ[]；『】』ᶜ[]]"},
      // A comment on the list head keeps the literal from reading as a list.
      {"「s」者「列」「：c：」【】也。",
       "无法解析，可能的理解：\n（已反转）式：「 s 」|··操作符(〇者〇也(〇者〇也)(16).1)：者|··式：带注释(前0,后1)[「 列 」]|··操作符(〇【】(〇【】)(26).1)：【】|\n"
       "输入是：[「 s 」；『者』ᶜ[]；带注释(前0,后1)[「 列 」]；『【』ᶜ[]；『】』ᶜ[]；『也』ᶜ[]]"},
  };
  for (const 例& e : 表) EXPECT_EQ(所抛(e.源), e.消息) << e.源;
}

TEST_F(运行时测试, 先失败的语句决定消息) {
  EXPECT_EQ(所抛("「a」者「b」也。「a」「b」。「f」于「x」授以「T」。"), "无法解析，可能的理解：\n\n输入是：[「 a 」；「 b 」]");
  EXPECT_EQ(所抛("「a」者「b」也。「f」于「x」授以「T」。「a」「b」。"), "未定义优先级关系：〇于〇 与 〇授以〇");
}

// Every sample file with its comment tokens taken out, split into
// statements: what the whole parse gives against the search run step by
// step through 所有步骤, whose markup is built at every reduction.
翊文值 不记体(翊文值, 翊文值) { return 元值; }

TEST_F(运行时测试, 整个解析的语义标记与逐步搜索相同) {
  static 翊文值 句们, 记录;
  登记(句们);
  登记(记录);
  记录 = 原生定义<不记体>();
  int 句数 = 0;
  for (const 样例::文件& f : 样例::各文件) {
    std::vector<翊文值> 码;
    for (翊文值 t : 测试::列元素(词法(f.文)))
      if (!是词(t, 词法注释节点构::号)) 码.push_back(t);
    句们 = 测试::求值(工::切分顶层语句, {树测::式列(码)});
    for (size_t i = 0; i < 测试::列元素(句们).size(); ++i) {
      翊文值 句 = 测试::列元素(句们)[i];
      翊文值 整 = 测试::求值(解::进行解析及语义标记, {测试::串(f.名), 句});
      std::string 整式 = 表达式文(果式(整)), 整标记 = 标记文(果标(整));
      句 = 测试::列元素(句们)[i];
      翊文值 始 = 测试::列({解::理解记::造({罄(), 句})});
      翊文值 果们 = 测试::求值(解::所有步骤, {测试::串(f.名), 罄(), 始, 记录});
      ASSERT_EQ(测试::列元素(果们).size(), 1u) << f.名 << " " << i;
      翊文值 果 = 测试::列元素(果们)[0];
      EXPECT_EQ(标记文(果标(果)), 整标记) << f.名 << " " << i;
      EXPECT_EQ(模序数(表达式文(果式(果))), 模序数(整式)) << f.名 << " " << i;
      ++句数;
    }
  }
  EXPECT_EQ(句数, 54);
}

TEST_F(运行时测试, 结果中的计数器序数) {
  // Two parses of one text in one process draw different numbers; the
  // results agree but for them.
  const std::string 源 = "「s」者『a』附「b」也。「点」立「整数」也。";
  auto 文 = [&] {
    应用结果 r = 单元(源);
    EXPECT_FALSE(r.抛出);
    std::string 出;
    for (翊文值 式 : 测试::列元素(构造带注释编译单元构::声明列(r.值))) 出 += 表达式文(式) + "\n";
    return 出;
  };
  std::string 甲 = 文(), 乙 = 文();
  EXPECT_NE(甲, 乙);
  EXPECT_EQ(模序数(甲), 模序数(乙));
  EXPECT_EQ(模序数(甲),
            "不透明近似定义声明[「 s 」；(X占位X)[]；虑[类型判断[内建：《《内建类型：字符串》》[]；『a』[]]；附左N.虑[类型判断["
            "内建：《《内建类型：字符串》》[]；「 b 」]；附右N.类型判断[内建：《《内建类型：字符串》》[]；外部调用[『翊文_字符串拼接』[]；元组[2；1]]]]]]\n"
            "近似构造声明[⌂(测试。翊#N,点)[「 整数 」]]\n");
}

// The depth of a chain of nodes of one kind, each with its chain in the last child.
int 链深(翊文值 式, uint64_t 种) {
  int n = 0;
  while (式节点构::是(式) && 构造号(式节点名称(式)) == 种) {
    ++n;
    式 = 测试::列元素(式节点参数(式)).back();
  }
  return n;
}

TEST_F(运行时测试, 长语句) {
  const int n = 测试::压力() ? 150 : 10000;
  static 翊文值 词列;
  登记(词列);
  // 「s」者「a」；「a」；…；「a」也: every step finds 也 far down the stack.
  词列 = 造缀(树测::字("也"), 罄());
  for (int i = 0; i < n; ++i) 词列 = 造缀(树测::名("a"), i ? 造缀(树测::字("；"), 词列) : 词列);
  词列 = 造缀(树测::名("s"), 造缀(树测::字("者"), 词列));
  翊文值 r = 测试::求值(解::进行解析及语义标记, {测试::串(""), 词列});
  std::vector<翊文值> 子 = 测试::列元素(式节点参数(果式(r)));
  ASSERT_EQ(子.size(), 3u);
  EXPECT_EQ(链深(子[2], 顺序执行节点构::号), n - 1);
  std::vector<翊文值> 标记们 = 测试::列元素(果标(r));
  ASSERT_EQ(标记们.size(), (size_t)(2 * n + 2));
  EXPECT_EQ(测试::文(构造语义标记草稿构::文字(标记们[1])), "者");
  EXPECT_EQ(测试::文(构造语义标记草稿构::文字(标记们[2 * n])), "a");
  EXPECT_EQ(测试::文(构造语义标记草稿构::文字(标记们[2 * n - 1])), "；");
  EXPECT_EQ(测试::文(构造语义标记草稿构::文字(标记们[2 * n + 1])), "也");

  // 若「c」则「a」；…；「a」否则「b」: the pending 否则 lies under the chain.
  词列 = 造缀(树测::字("否"), 造缀(树测::字("则"), 造缀(树测::名("b"), 罄())));
  for (int i = 0; i < n; ++i) 词列 = 造缀(树测::名("a"), i ? 造缀(树测::字("；"), 词列) : 词列);
  词列 = 造缀(树测::字("若"), 造缀(树测::名("c"), 造缀(树测::字("则"), 词列)));
  r = 测试::求值(解::进行解析及语义标记, {测试::串(""), 词列});
  子 = 测试::列元素(式节点参数(果式(r)));
  ASSERT_EQ(子.size(), 3u);
  EXPECT_EQ(链深(子[1], 顺序执行节点构::号), n - 1);
  EXPECT_EQ(表达式文(子[2]), "「 b 」");

  // n parentheses around one name: no node, and the markup in source order.
  const int 深 = 测试::压力() ? 150 : 5000;
  词列 = 罄();
  for (int i = 0; i < 深; ++i) 词列 = 造缀(树测::字("）"), 词列);
  词列 = 造缀(树测::名("a"), 词列);
  for (int i = 0; i < 深; ++i) 词列 = 造缀(树测::字("（"), 词列);
  r = 测试::求值(解::进行解析及语义标记, {测试::串(""), 词列});
  EXPECT_EQ(表达式文(果式(r)), "「 a 」");
  std::string 期;
  for (int i = 0; i < 深; ++i) 期 += "4:（ ";
  期 += "9:a ";
  for (int i = 0; i < 深; ++i) 期 += "4:） ";
  EXPECT_EQ(标记文(果标(r)), 期);
  词列 = 空值;
}

TEST_F(运行时测试, 长文件) {
  // The sample files one after another until 10^4 declarations.
  const int 轮 = 测试::压力() ? 2 : 186;
  std::string 源;
  int 期 = 0;
  for (int i = 0; i < 轮; ++i)
    for (const 样例::文件& f : 样例::各文件) {
      源 += f.文;
      期 += f.声明数;
    }
  if (!测试::压力()) {
    EXPECT_GE(期, 10000);
  }
  应用结果 r = 单元(源);
  ASSERT_FALSE(r.抛出) << (是串(r.值) ? 测试::文(r.值) : "");
  翊文值 坏;
  EXPECT_EQ(列长(构造带注释编译单元构::声明列(r.值), &坏), 期);
  EXPECT_TRUE(是罄(构造带注释编译单元构::文件尾注释(r.值)));
}
}  // namespace
