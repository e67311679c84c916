// From source text to the annotated compilation unit: the lexer and the
// parser together on the sample files, the threading of every kind of
// comment, and statements that do not parse.
#include "编译器核心/编译步骤/语法分析/抽象语法分析.h"

#include <string>
#include <vector>

#include "拓展库/顺序标识符/顺序标识符.h"
#include "编译器核心/树测试工具.h"
#include "编译器核心/编译步骤/语法分析/抽象语法分析工具.h"
#include "编译器核心/编译步骤/语法分析/词法解析.h"
#include "样例.h"
#include "测试工具.h"

namespace 析 = 编译器核心::编译步骤::语法分析::抽象语法分析;
namespace 工 = 编译器核心::编译步骤::语法分析::抽象语法分析工具;
namespace 词 = 编译器核心::编译步骤::语法分析::词法解析;
namespace 序 = 拓展库::顺序标识符::顺序标识符;

namespace {
// The unit of a source text, or the message its parse raised.
应用结果 解析(const std::string& 源) {
  应用结果 词列 = 测试::应用(词::词法解析顶层, {测试::串(源)});
  if (词列.抛出) return 词列;
  return 测试::应用(析::抽象语法解析编译单元带注释, {测试::串("测试。翊"), 词列.值});
}
// The declarations, " || ", the comments at the end of the file.
std::string 单元文(const std::string& 源) {
  应用结果 r = 解析(源);
  if (r.抛出) {
    ADD_FAILURE() << 源 << ": " << (是串(r.值) ? 测试::文(r.值) : "");
    return "";
  }
  return 树测::描述列(构造带注释编译单元构::声明列(r.值)) + " || " +
         树测::描述串列(构造带注释编译单元构::文件尾注释(r.值));
}
std::string 所抛(const std::string& 源) {
  应用结果 r = 解析(源);
  EXPECT_TRUE(r.抛出) << 源;
  return r.抛出 && 是串(r.值) ? 测试::文(r.值) : "";
}

TEST_F(运行时测试, 样例文件都能解析) {
  for (const 样例::文件& f : 样例::各文件) {
    应用结果 r = 解析(f.文);
    ASSERT_FALSE(r.抛出) << f.名 << ": " << (是串(r.值) ? 测试::文(r.值) : "");
    翊文值 坏;
    EXPECT_EQ(列长(构造带注释编译单元构::声明列(r.值), &坏), f.声明数) << f.名;
  }
}

TEST_F(运行时测试, 样例文件的注释) {
  const char* 源 = nullptr;
  for (const 样例::文件& f : 样例::各文件)
    if (std::string(f.名) == "注释。翊") 源 = f.文;
  ASSERT_NE(源, nullptr);
  // The head comment and the comment-only statement lead the first
  // declaration, the comment before its "。" trails it; both comments after
  // the last "。" end the file. The comment on the binder moves with it.
  EXPECT_EQ(单元文(源),
            "T(文件开头的说明。\n   「：注释可以嵌套：」，嵌套的也要配对。,这一句只有注释，它属于下一条声明|语句末尾的注释)[#66[「加一」 #63[] "
            "W(|参数)[#1[λ数.#8[W(前置注释，挂在下一个标识符上|)[「加」] #9[^1] #9[W(|后置注释，挂在前一个标识符上)[「一」]]]]]]] "
            "#66[「双倍」 #63[] #1[λx.#8[「乘」 #9[^1] #9[「2」]]]] || 句号之后的注释属于下一句,文件末尾的注释");
}

TEST_F(运行时测试, 注释的归属) {
  struct 例 {
    std::string 源, 果;
  };
  const std::vector<例> 表 = {
      // No comment: the parsed expression without a wrapper.
      {"「a」者「b」也。", "#66[「a」 #63[] 「b」] || "},
      // Before the first code token and after the last one: one top-level
      // wrapper with both lists.
      {"「：甲：」「：乙：」「a」者「b」也「：丙：」。", "T(甲,乙|丙)[#66[「a」 #63[] 「b」]] || "},
      // Between code tokens: on the nearest identifier or string.
      {"「a」者（「：t：」「b」）也。", "#66[W(|t)[「a」] #63[] 「b」] || "},
      {"「a」者（\n「：l：」『s』）也。", "#66[「a」 #63[] W(l|)[『s』]] || "},
      // No carrier: in the wrapper right around the parsed expression.
      {"「a」者「b」\n「：l：」也。", "W(l|)[#66[「a」 #63[] 「b」]] || "},
      {"（「：t：」\n「a」）。", "W(|t)[「a」] || "},
      // Comments of a comment-only statement go in front of the next
      // declaration's own, and a comment right after a "。" belongs to the
      // next statement whatever its side.
      {"「a」者「b」也。「：一：」。「：二：」「c」者「d」也。", "#66[「a」 #63[] 「b」] T(一,二|)[#66[「c」 #63[] 「d」]] || "},
      {"「a」者「b」也。「：后：」「c」者「d」也。", "#66[「a」 #63[] 「b」] T(后|)[#66[「c」 #63[] 「d」]] || "},
      // After the last "。": the end of the file, in source order, those of
      // earlier comment-only statements first.
      {"「a」者「b」也。「：一：」。「：二：」\n「：三：」", "#66[「a」 #63[] 「b」] || 一,二,三"},
      {"「：一：」。「：二：」", " || 一,二"},
      {"", " || "},
      {"。。。", " || "},
      // A last statement without "。".
      {"「a」者「b」也。「c」", "#66[「a」 #63[] 「b」] 「c」 || "},
  };
  for (const 例& e : 表) EXPECT_EQ(单元文(e.源), e.果) << e.源;
}

TEST_F(运行时测试, 语句的语义标记按语句连接) {
  static 翊文值 句们;
  登记(句们);
  句们 = 测试::求值(工::切分顶层语句, {测试::求值(词::词法解析顶层, {测试::串("「a」；『s』。「：c：」。「b」。")})});
  翊文值 r = 测试::求值(析::抽象语法解析带注释声明列及语义标记, {测试::串(""), 句们});
  std::string 文;
  using 果 = 析::带标果;
  using enum 析::带标域;
  for (翊文值 m : 测试::列元素(果::取(r, 标记))) {
    文 += 测试::文(构造语义标记草稿构::文字(m));
    文 += " ";
  }
  EXPECT_EQ(文, "a ； s b ");
  EXPECT_EQ(树测::描述列(构造带注释编译单元构::声明列(果::取(r, 本))), "#35[「a」 『s』] T(c|)[「b」]");
  // No statement at all, or only empty ones.
  r = 测试::求值(析::抽象语法解析带注释声明列及语义标记, {测试::串(""), 测试::列({罄(), 罄()})});
  EXPECT_EQ(树测::描述列(构造带注释编译单元构::声明列(果::取(r, 本))), "");
  EXPECT_TRUE(是罄(构造带注释编译单元构::文件尾注释(果::取(r, 本))));
  EXPECT_TRUE(是罄(果::取(r, 标记)));
}

TEST_F(运行时测试, 解析失败的语句) {
  // Two operands in a row: no reading, nothing recorded.
  EXPECT_EQ(所抛("「a」「b」。"), "无法解析，可能的理解：\n\n输入是：[「 a 」；「 b 」]");
  // An operator left open at the end: nothing recorded either.
  EXPECT_EQ(所抛("若「a」则。"), "无法解析，可能的理解：\n\n输入是：[『若』ᶜ[]；「 a 」；『则』ᶜ[]]");
  // An unclosed parenthesis keeps every later "。" in one statement.
  EXPECT_EQ(所抛("「a」者（「b」也。「c」者「d」也。"),
            "无法解析，可能的理解：\n\n输入是：[「 a 」；『者』ᶜ[]；『（』ᶜ[]；「 b 」；『也』ᶜ[]；『。』ᶜ[]；「 c 」；『者』ᶜ[]；「 d "
            "」；『也』ᶜ[]；『。』ᶜ[]]");
  // A carriage return is a token of its own.
  EXPECT_EQ(所抛("「甲」者\r\n「乙」也。"), "无法解析，可能的理解：\n\n输入是：[「 甲 」；『者』ᶜ[]；『\r』ᶜ[]；「 乙 」；『也』ᶜ[]]");
  // A keyword alone at the end; a reduction its elaboration refuses.
  EXPECT_EQ(所抛("寻观"), "无法解析，可能的理解：\n（已反转）操作符(寻观〇之书(寻观〇之书)(8).0)：寻观|··EOF\n输入是：[『寻』ᶜ[]；『观』ᶜ[]]");
  EXPECT_EQ(所抛("「f」【】"),
            "无法解析，可能的理解：\n（已反转）式：「 f 」|··操作符(〇【】(〇【】)(26).1)：【】|\n输入是：[「 f 」；『【』ᶜ[]；『】』ᶜ[]]");
  // Undefined precedence ends the statement even where another reading
  // would parse.
  EXPECT_EQ(所抛("「f」于「x」授以「T」。"), "未定义优先级关系：〇于〇 与 〇授以〇");
  EXPECT_EQ(所抛("「x」者「整数」也「y」也。"), "未定义优先级关系：〇也〇 与 〇也〇");
  // The first statement that fails decides.
  EXPECT_EQ(所抛("「a」者「b」也。「f」于「x」授以「T」。「a」「b」。"), "未定义优先级关系：〇于〇 与 〇授以〇");
}

// The check of a unit raises what the parse raises, and otherwise gives a
// unit of as many declarations (元, or 元 in the wrapper of the comments of
// statements of comments only before it) and the same comments at the end
// of the file. From the same counter, both leave it at the same number, and
// the names in their messages carry the same numbers: also where the
// readings of a 也 share their reductions, and where a name of the source is
// one the reductions draw (the counter starts at 1000 for both).
TEST_F(运行时测试, 只查能否解析) {
  std::vector<std::string> 源们 = {
      "「a」者「b」也。「：一：」。「：二：」「c」者「d」也。", "「a」者「b」也。「：一：」。「：二：」\n「：三：」",
      "「：一：」。「：二：」", "", "。。。", "「a」者「b」也。「c」", "「a」「b」。", "若「a」则。",
      "「a」者「b」也。「f」于「x」授以「T」。「a」「b」。", "「t」中「x」。",
      "「长」即「a」附「b」附「c」也。「短」即「a」附「b」也。", "「长」即「a」附「b」附「c」也「d」【】。",
      "「长」即「a」附「附左1001」附「附右1000」也。", "「长」即「a」附「b」也「d」。「短」即「a」附「b」也。",
      "「主」即虑「x」者「a」附「b」而虑「y」者「x」而「y」也「z」。", "「主」即虑「x」者「a」而「x」附「b」也。"};
  for (const 样例::文件& f : 样例::各文件) 源们.push_back(f.文);
  for (const std::string& 源 : 源们) {
    SCOPED_TRACE(源.substr(0, 60));
    // What the whole parse gave, read before anything else can collect.
    序::置下个号(1000);
    应用结果 全 = 解析(源);
    const int64_t 全号 = 序::下个号();
    const bool 全抛 = 全.抛出;
    const std::string 全文 = 全抛 && 是串(全.值) ? 测试::文(全.值) : "";
    const size_t 全数 = 全抛 ? 0 : 测试::列元素(构造带注释编译单元构::声明列(全.值)).size();
    const std::string 全尾 = 全抛 ? "" : 树测::描述串列(构造带注释编译单元构::文件尾注释(全.值));
    应用结果 词列 = 测试::应用(词::词法解析顶层, {测试::串(源)});
    ASSERT_FALSE(词列.抛出);
    序::置下个号(1000);
    应用结果 查 = 测试::应用(柯里定义<2, 析::检查编译单元>(), {测试::串("测试。翊"), 词列.值});
    EXPECT_EQ(序::下个号(), 全号);
    ASSERT_EQ(查.抛出, 全抛);
    if (全抛) {
      EXPECT_EQ(测试::文(查.值), 全文);
      continue;
    }
    auto 是元 = [](翊文值 v) { return v.载荷 == 0 && v.标签 == 0; };
    std::vector<翊文值> 声明 = 测试::列元素(构造带注释编译单元构::声明列(查.值));
    EXPECT_EQ(树测::描述串列(构造带注释编译单元构::文件尾注释(查.值)), 全尾);
    EXPECT_EQ(声明.size(), 全数);
    for (翊文值 d : 声明)
      EXPECT_TRUE(是元(d) || (是包装(d, 顶层注释节点构::号) && 是元(包装子(d)))) << 树测::描述(d);
  }
}

TEST_F(运行时测试, 阐述的错误在语句中) {
  // 中 wants an integer numeral on its right; the elaboration's message is
  // followed by the stack and the operator.
  std::string m = 所抛("「t」中「x」。");
  EXPECT_EQ(m.rfind("中后必须是整数：", 0), 0u) << m;
  EXPECT_NE(m.find("\n当前栈是：（已反转）式：「 t 」|··操作符(〇中〇(〇中〇)("), std::string::npos) << m;
  EXPECT_NE(m.find("\n操作符是：〇中〇(〇中〇)("), std::string::npos) << m;
}
}  // namespace
