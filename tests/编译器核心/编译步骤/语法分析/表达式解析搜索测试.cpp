// The whole search over the built-in operators: one result per statement,
// or the parse errors with the dead branches they list.
#include <string>
#include <vector>

#include "标准库/数据结构/爻术.h"
#include "编译器核心/编译数据/操作符/内建操作符/总集.h"
#include "编译器核心/编译数据/编译配置/全局配置.h"
#include "编译器核心/编译步骤/语法分析/函数合集.h"
#include "编译器核心/编译步骤/语法分析/表达式解析.h"
#include "编译器核心/编译步骤/语法分析/词法解析.h"
#include "编译器核心/树测试工具.h"
#include "表达式解析测试工具.h"
#include "测试工具.h"

namespace 解 = 编译器核心::编译步骤::语法分析::表达式解析;
namespace 词 = 编译器核心::编译步骤::语法分析::词法解析;
namespace 合 = 编译器核心::编译步骤::语法分析::函数合集;
namespace 总 = 编译器核心::编译数据::操作符::内建操作符::总集;
namespace 配 = 编译器核心::编译数据::编译配置::全局配置;

namespace {
using namespace 解测;

翊文值 词法(const std::string& 源) { return 测试::求值(词::词法解析顶层, {测试::串(源)}); }
// The expression, a blank and the markup of a statement.
std::string 解析文(const std::string& 源) {
  翊文值 r = 测试::求值(解::进行解析及语义标记, {测试::串("f"), 词法(源)});
  return 树测::描述(解::结果记::取(r, 解::结果域::式)) + " " + 标记文(解::结果记::取(r, 解::结果域::标记));
}
std::string 所抛(const std::string& 源) { return 测试::所抛(解::进行解析及语义标记, {测试::串("f"), 词法(源)}); }
// The tree 进行解析 gives for a statement.
std::string 树文(const std::string& 源) {
  return 树测::描述(测试::求值(解::进行解析, {测试::串(""), 词法(源)}));
}
struct 树例 {
  const char* 源;
  const char* 树;
};

TEST_F(运行时测试, 解析一个语句) {
  // No token at all: the empty node.
  EXPECT_EQ(解析文(""), "#5[] ");
  EXPECT_EQ(解析文("「甲」"), "「甲」 9:甲");
  EXPECT_EQ(解析文("『s』"), "『s』 11:s");
  EXPECT_EQ(解析文("「甲」于「乙」"), "#8[「甲」 #9[「乙」]] 9:甲 4:于 9:乙");
  // Calls nest to the left, sequences to the right.
  EXPECT_EQ(树测::描述(测试::求值(解::进行解析, {测试::串(""), 词法("「甲」于「乙」于「丙」")})), "#8[「甲」 #9[「乙」] #9[「丙」]]");
  EXPECT_EQ(树测::描述(测试::求值(解::进行解析, {测试::串(""), 词法("「甲」；「乙」；「丙」")})), "#35[「甲」 #35[「乙」 「丙」]]");
  // 也 closes 〇立〇也 at once; its reading as 〇也〇 waits for a type that
  // never comes.
  EXPECT_EQ(树测::描述(测试::求值(解::进行解析, {测试::串(""), 词法("「甲」立「乙」也")})), "#64[#54[「乙」]]");
  // An operand that carries comments keeps them.
  翊文值 词列 = 树测::式列({树测::字("（"), 带注释包装(树测::串列({"c"}), 罄(), 树测::名("甲")), 树测::字("）")});
  EXPECT_EQ(树测::描述(测试::求值(解::解表达式, {词列})), "W(c|)[「甲」]");
}

TEST_F(运行时测试, 解析的入口) {
  static 翊文值 词列;
  登记(词列);
  词列 = 词法("「甲」于「乙」");
  std::string 式 = 树测::描述(测试::求值(解::进行解析, {测试::串("f"), 词列}));
  EXPECT_EQ(树测::描述(测试::求值(解::解表达式默认操作符, {测试::串("f"), 词列})), 式);
  EXPECT_EQ(树测::描述(测试::求值(解::解表达式, {词列})), 式);
  翊文值 r = 测试::求值(解::解表达式默认操作符及语义标记, {测试::串("f"), 词列});
  EXPECT_EQ(树测::描述(解::结果记::取(r, 解::结果域::式)), 式);
  // The forward cells hold the two entries once the module has started.
  EXPECT_EQ(翊文_读取引用(合::解表达式引用).载荷, 解::解表达式.载荷);
  EXPECT_EQ(翊文_读取引用(合::解表达式默认操作符引用).载荷, 解::解表达式默认操作符.载荷);
  EXPECT_EQ(树测::描述(测试::求值(翊文_读取引用(合::解表达式引用), {词列})), 式);
}

TEST_F(运行时测试, 无法解析时列出失败的分支) {
  EXPECT_EQ(所抛("「甲」「乙」"), "无法解析，可能的理解：\n\n输入是：[「 甲 」；「 乙 」]");
  EXPECT_EQ(所抛("若「甲」则"), "无法解析，可能的理解：\n\n输入是：[『若』ᶜ[]；「 甲 」；『则』ᶜ[]]");
  // A single keyword token at the end is recorded as it is.
  EXPECT_EQ(所抛("（"), "无法解析，可能的理解：\n（已反转）操作符(（〇）(（〇）)(18).0)：（|··EOF\n输入是：[『（』ᶜ[]]");
  // Two branches die at 【】, whose elaboration refuses any head but a list,
  // a dictionary or a foreign call: the most recent first.
  EXPECT_EQ(所抛("寻观「a」【】"),
            "无法解析，可能的理解：\n"
            "（已反转）操作符(寻〇之书(寻〇之书)(7).0)：寻|··操作符(观〇之书(观〇之书)(11).0)：观|··式：「 a 」|··操作符(〇【】(〇【】)(26).1)：【】|，\n"
            "（已反转）操作符(寻观〇之书(寻观〇之书)(8).0)：寻观|··式：「 a 」|··操作符(〇【】(〇【】)(26).1)：【】|\n"
            "输入是：[『寻』ᶜ[]；『观』ᶜ[]；「 a 」；『【』ᶜ[]；『】』ᶜ[]]");
}

// A chain of 于 and 授以 grows one call node: the same tree and the same
// texts whether the chain ends, is grouped, or dies with the call still
// being extended on the stack.
TEST_F(运行时测试, 调用链) {
  for (const 树例& e : std::vector<树例>{
           {"「f」授以「T」授以「U」于「a」于「b」", "#8[「f」 #9[「T」] #9[「U」] #9[「a」] #9[「b」]]"},
           {"（「f」于「a」）于「b」于「c」", "#8[「f」 #9[「a」] #9[「b」] #9[「c」]]"},
           {"「f」于（「g」于「a」于「b」）于「c」", "#8[「f」 #9[#8[「g」 #9[「a」] #9[「b」]]] #9[「c」]]"},
           {"「f」于「a」于「b」；「g」", "#35[#8[「f」 #9[「a」] #9[「b」]] 「g」]"},
           {"「f」于「a」于「b」与「c」于「d」", "#37[#8[「f」 #9[「a」] #9[「b」]] #8[「c」 #9[「d」]]]"},
       }) {
    EXPECT_EQ(树文(e.源), e.树) << e.源;
  }
  struct 错例 {
    const char* 源;
    const char* 文;
  };
  for (const 错例& e : std::vector<错例>{
           // The dead branch lists the call of three arguments that was still growing.
           {"「f」授以「T」于「a」于「b」于「c」【】",
            "无法解析，可能的理解：\n"
            "（已反转）式：ap[「 f 」；arg（隐式）[「 T 」]；arg[「 a 」]；arg[「 b 」]]|··操作符(〇于〇(〇于〇)(2).1)：于|··"
            "式：「 c 」|··操作符(〇【】(〇【】)(26).1)：【】|\n"
            "输入是：[「 f 」；『授』ᶜ[]；『以』ᶜ[]；「 T 」；『于』ᶜ[]；「 a 」；『于』ᶜ[]；「 b 」；『于』ᶜ[]；「 c 」；『【』ᶜ[]；『】』ᶜ[]]"},
           // An elaboration that refuses shows the stack with the call in it.
           {"「f」于「a」于「b」于「t」中「y」",
            "中后必须是整数：y\n"
            "当前栈是：（已反转）式：ap[「 f 」；arg[「 a 」]；arg[「 b 」]]|··操作符(〇于〇(〇于〇)(2).1)：于|··式：「 t 」|··"
            "操作符(〇中〇(〇中〇)(27).1)：中|··式：「 y 」|\n"
            "操作符是：〇中〇(〇中〇)(27)"},
       }) {
    EXPECT_EQ(所抛(e.源), e.文) << e.源;
  }
  // A long chain, and a grouped one extended again: every argument in order.
  const int n = 测试::压力() ? 60 : 3000;
  std::string 源 = "「f」授以「T」", 树 = "#8[「f」 #9[「T」]";
  for (int i = 0; i < n; ++i) {
    源 += "于「a" + std::to_string(i) + "」";
    树 += " #9[「a" + std::to_string(i) + "」]";
  }
  std::string 得 = 树文(源);
  EXPECT_TRUE(得 == 树 + "]") << 得.substr(0, 200);
  得 = 树文("（" + 源 + "）于「z」");
  EXPECT_TRUE(得 == 树 + " #9[「z」]]") << 得.substr(0, 200);
}

// Elaborations that are wholly native run inside the parse: their results,
// a refusal, and a message decorated once with the stack and the operator.
TEST_F(运行时测试, 原生阐述) {
  for (const 树例& e : std::vector<树例>{
           {"（「a」与「b」）；「c」", "#35[#37[「a」 「b」] 「c」]"},
           {"鉴「x」而有「a」则「b」或有「c」则「d」", "#19[「x」 #15[「a」 「b」] #15[「c」 「d」]]"},
           {"若「c」则「a」否则「b」", "#24[「c」 「a」 「b」]"},
           {"「T」合「U」也「x」", "#36[#38[「T」 「U」] 「x」]"},
       }) {
    EXPECT_EQ(树文(e.源), e.树) << e.源;
  }
  // 〇传〇 refuses a head that is no foreign-call head: no reading is left.
  EXPECT_EQ(所抛("「f」传「x」"), "无法解析，可能的理解：\n\n输入是：[「 f 」；『传』ᶜ[]；「 x 」]");
  EXPECT_EQ(所抛("鉴「x」而「y」"),
            "内161：期待模式匹配分支\n"
            "当前栈是：（已反转）操作符(鉴〇而〇(鉴〇而〇)(30).0)：鉴|··式：「 x 」|··操作符(鉴〇而〇(鉴〇而〇)(30).2)：而|··式：「 y 」|\n"
            "操作符是：鉴〇而〇(鉴〇而〇)(30)");
}

// The 〇于〇 operator of the built-in set.
翊文值 第于符() {
  for (翊文值 符 : 测试::列元素(总::默认操作符))
    if (测试::文(构造操作符构::符名(符)) == "〇于〇") return 符;
  return 空值;
}

TEST_F(运行时测试, 多于一个解法) {
  // A second operator with the template of 〇于〇 but an id of its own: the
  // keyword reads as both, and both readings complete.
  auto& 符 = 测符::表();
  总::默认操作符 = 造缀(符.于, 总::默认操作符);
  EXPECT_EQ(所抛("「甲」于「乙」"), "多于一个解法：\nap[「 甲 」；arg[「 乙 」]]\nap[「 甲 」；arg[「 乙 」]]\n输入是：[「 甲 」；『于』ᶜ[]；「 乙 」]");
}
// What a parse writes to standard error with the two debug levels set.
std::string 日志(const std::string& 源, bool 详细, bool 很详细) {
  using 标准库::数据结构::爻术::常爻;
  翊文_写入引用(常爻(详细), 配::打印详细调试信息);
  翊文_写入引用(常爻(很详细), 配::打印非常详细调试信息);
  ::testing::internal::CaptureStderr();
  测试::应用(解::进行解析及语义标记, {测试::串(""), 词法(源)});
  std::string 错 = ::testing::internal::GetCapturedStderr();
  翊文_写入引用(常爻(false), 配::打印详细调试信息);
  翊文_写入引用(常爻(false), 配::打印非常详细调试信息);
  return 错;
}
bool 有行(const std::string& 日志, const std::string& 行) {
  // Each line is "[%Y-%m-%d %H:%M:%S] " and the message.
  size_t i = 日志.find("] " + 行 + "\n");
  return i != std::string::npos && i >= 20 && 日志[i - 20] == '[';
}

TEST_F(运行时测试, 调试行) {
  EXPECT_EQ(日志("「甲」于「乙」于「丙」", false, false), "");
  std::string 于 = "操作符(〇于〇(〇于〇)(" + std::to_string(整数值(构造操作符构::级(第于符()))) + ").1)：于|";
  std::string 详 = 日志("「甲」于「乙」", true, false);
  EXPECT_TRUE(有行(详, "正在执行单一步骤，输入是：[「 甲 」；『于』ᶜ[]；「 乙 」]， 栈是（已反转）")) << 详;
  EXPECT_TRUE(有行(详, "移位或规约一步：（已反转）式：「 甲 」|")) << 详;
  EXPECT_TRUE(有行(详, "移位或规约一步：（已反转）" + 于)) << 详;
  EXPECT_TRUE(有行(详, "移位或规约一步：（已反转）EOF")) << 详;
  EXPECT_EQ(详.find("参数获取"), std::string::npos);
  std::string 很 = 日志("「甲」于「乙」于「丙」", false, true);
  EXPECT_EQ(很.find("移位或规约一步"), std::string::npos);
  EXPECT_TRUE(有行(很, "进行操作符规约中：" + 于 + "，栈顶：（已反转）式：「 甲 」|")) << 很;
  EXPECT_TRUE(有行(很, "检查可以规约：阳，栈：（已反转）式：「 甲 」|··" + 于 + "··式：「 乙 」|··" + 于)) << 很;
  EXPECT_TRUE(有行(很, "进行操作符规约后栈之一：（已反转）式：ap[「 甲 」；arg[「 乙 」]]|")) << 很;
  EXPECT_TRUE(有行(很, "参数获取成功")) << 很;
  // A dead branch: its record, and the failed argument match at the end.
  详 = 日志("「f」【】", true, true);
  EXPECT_TRUE(有行(详, "分支解析失败，无规约：，栈：（已反转）式：「 f 」|··操作符(〇【】(〇【】)(26).1)：【】|")) << 详;
}
}  // namespace
