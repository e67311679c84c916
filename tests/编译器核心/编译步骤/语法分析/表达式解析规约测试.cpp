// The reduction half of the parser on operators made here: arguments lined
// up with components, one reduction at the top of the stack with its
// elaboration, and the decision before a keyword is shifted.
#include <string>
#include <vector>

#include "编译器核心/编译数据/操作符/操作符操作.h"
#include "编译器核心/编译步骤/语法分析/表达式解析.h"
#include "编译器核心/树测试工具.h"
#include "表达式解析测试工具.h"
#include "测试工具.h"

namespace 解 = 编译器核心::编译步骤::语法分析::表达式解析;
namespace 符操 = 编译器核心::编译数据::操作符::操作符操作;

namespace {
using namespace 解测;
using 树测::名;

std::string 号(int64_t n) { return std::to_string(n); }

TEST_F(运行时测试, 匹配组件获取参数) {
  auto& 符 = 测符::表();
  auto 取 = [&](int64_t 标号, std::vector<翊文值> 素, std::vector<翊文值> 件) {
    翊文值 r = 测试::求值(解::匹配组件获取参数, {整数(标号), 栈(素), 栈(件)});
    return 可有构::是(r) ? "可有 " + 树测::描述列(可有构::值(r)) : std::string("可无");
  };
  const int64_t 于 = 测符::于号;
  EXPECT_EQ(取(于, {式素(名("a")), 词素({读(符.于, 1)}, "于"), 式素(名("b"))}, {〇(), 词("于"), 〇()}),
            "可有 「a」 「b」");
  // A binder keeps the comments of its token; without them it stays bare.
  EXPECT_EQ(取(于, {绑素("x", {}, {}), 绑素("y", {"c"}, {"d"}), 绑素("z", {"e"}, {})}, {绑(), 〇(), 绑()}),
            "可有 「x」 W(c|d)[「y」] W(e|)[「z」]");
  // A keyword position proves that the token was read as this very operator
  // (by id) at this keyword, and gives no argument.
  EXPECT_EQ(取(于, {词素({读(符.分, 1), 读(符.于, 1)}, "于")}, {词("于")}), "可有 ");
  EXPECT_EQ(取(于 + 1, {式素(名("a")), 词素({读(符.于, 1)}, "于")}, {〇(), 词("于")}), "可无");
  EXPECT_EQ(取(于, {式素(名("a")), 词素({读(符.于, 1)}, "于")}, {〇(), 词("与")}), "可无");
  // Any other pairing rejects.
  EXPECT_EQ(取(于, {式素(名("a"))}, {绑()}), "可无");
  EXPECT_EQ(取(于, {词素({读(符.于, 1)}, "于")}, {〇()}), "可无");
  EXPECT_EQ(取(于, {绑素("x", {}, {})}, {词("于")}), "可无");
  EXPECT_EQ(取(于, {栈文件结尾构::造()}, {〇()}), "可无");
  EXPECT_EQ(取(于, {}, {}), "可有 ");
  // Once rejected, nothing after is looked at.
  EXPECT_EQ(取(于, {式素(名("a")), 词素({读(符.于, 7)}, "于")}, {绑(), 词("于")}), "可无");
  // Every reading of a token at a keyword position is read, those of other
  // operators included, and reading its component may fail.
  EXPECT_EQ(测试::所抛(解::匹配组件获取参数, {整数(于), 栈({词素({读(符.分, 7), 读(符.于, 1)}, "于")}), 栈({词("于")})}),
            "获取组件序数超出范围！");
  EXPECT_EQ(测试::所抛(解::匹配组件获取参数, {整数(于), 栈({词素({读(符.于, 0)}, "于")}), 栈({词("于")})}), "不是字符串");
  EXPECT_EQ(测试::所抛(解::匹配组件获取参数, {整数(于), 栈({式素(名("a"))}), 罄()}), "栈与组件长度必须相等");
}

TEST_F(运行时测试, 栈尾规约) {
  auto& 符 = 测符::表();
  auto 规约 = [](翊文值 s) { return 栈们文(测试::求值(解::进行一次栈尾规约, {测试::串("文"), s})); };
  // The expression on top, an operator token under it: 「a」于「b」.
  EXPECT_EQ(规约(栈({式素(名("b")), 词素({读(符.于, 1)}, "于"), 式素(名("a"))})), "（已反转）式：ap[「 a 」；arg[「 b 」]]|");
  // The operator token on top; the elements under the operator stay, and
  // the elaboration gets the file name.
  EXPECT_EQ(规约(栈({词素({读(符.括, 2)}, "）"), 式素(名("a")), 词素({读(符.括, 0)}, "（"), 式素(名("z")),
                    词素({读(符.于, 1)}, "于")})),
            "（已反转）操作符(〇于〇(〇于〇)(" + 号(测符::于号) + ").1)：于|··式：「 z 」|··式：『文』[]|");
  // Every reading in order: one refused by its elaboration, one that meets
  // keyword tokens of other ids, one longer than the stack, and two that
  // reduce, each to a stack of its own.
  EXPECT_EQ(规约(栈({词素({读(符.拒, 2), 读(符.括, 2), 读(符.长, 1), 读(符.拒, 2), 读(符.括, 2)}, "）"), 式素(名("a")),
                    词素({读(符.括, 0), 读(符.拒, 0)}, "（")})),
            "（已反转）式：『文』[]| ; （已反转）式：『文』[]|");
  EXPECT_EQ(规约(栈({词素({读(符.拒, 2)}, "）"), 式素(名("a")), 词素({读(符.括, 0)}, "（")})), "");
  EXPECT_EQ(规约(栈({词素({}, "）"), 式素(名("a"))})), "");
  for (翊文值 s : {栈({}), 栈({绑素("x", {}, {})}), 栈({式素(名("a")), 式素(名("b"))}), 栈({栈文件结尾构::造()}),
                  栈({式素(名("a"))})})
    EXPECT_EQ(测试::所抛(解::进行一次栈尾规约, {测试::串(""), s}), "405无法进行栈尾规约");
}

TEST_F(运行时测试, 栈尾规约的语义标记) {
  auto& 符 = 测符::表();
  翊文值 r = 测试::求值(解::进行一次栈尾规约, {测试::串(""), 栈({式素(名("b"), {标记(9, "b")}), 词素({读(符.于, 1)}, "于"),
                                                                式素(名("a"), {标记(9, "a"), 标记(11, "s")})})});
  ASSERT_TRUE(是缀(r));
  翊文值 顶 = 头(头(r));
  ASSERT_TRUE(栈式构::是(顶));
  EXPECT_EQ(标记文(栈式构::标记(顶)), "9:a 11:s 4:于 9:b");
}

TEST_F(运行时测试, 阐述的错误带上栈和操作符) {
  auto& 符 = 测符::表();
  static 翊文值 s;
  登记(s);
  s = 栈({式素(名("b")), 词素({读(符.错, 1)}, "错"), 式素(名("a")), 词素({读(符.括, 0)}, "（")});
  std::string 错文 = "内65：操作符参数个数不匹配\n当前栈是：" + 栈文(s) + "\n操作符是：〇错〇(〇错〇)(" + 号(测符::错号) + ")";
  EXPECT_EQ(测试::所抛(解::进行一次栈尾规约, {测试::串(""), s}), 错文);
  // Reached through the decision before a shift, it is decorated once, by
  // the reduction that called the elaboration.
  EXPECT_EQ(测试::所抛(解::进行操作符规约, {测试::串(""), s, 词素({读(符.括, 2)}, "）")}), 错文);
}

TEST_F(运行时测试, 操作符规约前的判断) {
  auto& 符 = 测符::表();
  auto 规约 = [](翊文值 s, 翊文值 入) { return 对们文(测试::求值(解::进行操作符规约, {测试::串(""), s, 入})); };
  // Nothing to reduce: fewer than two elements, a keyword or a binder on top.
  EXPECT_EQ(规约(栈({式素(名("a"))}), 词素({读(符.于, 1)}, "于")), "（已反转）式：「 a 」| <- 于");
  EXPECT_EQ(规约(栈({词素({读(符.括, 0)}, "（"), 式素(名("a"))}), 词素({读(符.于, 1)}, "于")),
            "（已反转）式：「 a 」|··操作符(（〇）(（〇）)(" + 号(测符::括号) + ").0)：（| <- 于");
  EXPECT_EQ(规约(栈({绑素("x", {}, {}), 词素({读(符.会, 0)}, "会")}), 词素({读(符.会, 2)}, "而")),
            "（已反转）操作符(会□而〇(会□而〇)(" + 号(测符::会号) + ").0)：会|··绑定：x| <- 而");
  // 〇于〇 then 于: the left one is reduced first.
  EXPECT_EQ(规约(栈({式素(名("b")), 词素({读(符.于, 1)}, "于"), 式素(名("a"))}), 词素({读(符.于, 1)}, "于")),
            "（已反转）式：ap[「 a 」；arg[「 b 」]]| <- 于");
  // 〇；〇 then ；: the incoming one takes the operand.
  EXPECT_EQ(规约(栈({式素(名("b")), 词素({读(符.分, 1)}, "；"), 式素(名("a"))}), 词素({读(符.分, 1)}, "；")),
            "（已反转）式：「 a 」|··操作符(〇；〇(〇；〇)(" + 号(测符::分号) + ").1)：；|··式：「 b 」| <- ；");
  // A keyword that continues an operator further down reduces whatever the
  // relation says, again and again while an operator is complete.
  EXPECT_EQ(规约(栈({式素(名("c")), 词素({读(符.分, 1)}, "；"), 式素(名("b")), 词素({读(符.分, 1)}, "；"), 式素(名("a")),
                    词素({读(符.括, 0)}, "（")}),
                 词素({读(符.括, 2)}, "）")),
            "（已反转）操作符(（〇）(（〇）)(" + 号(测符::括号) + ").0)：（|··式：顺序执行[「 a 」；顺序执行[「 b 」；「 c 」]]| <- ）");
  // The expression on top does not complete the operator under it.
  EXPECT_EQ(规约(栈({式素(名("a")), 词素({读(符.若, 0)}, "若")}), 词素({读(符.若, 2)}, "则")),
            "（已反转）操作符(若〇则〇否则〇(若〇则〇否则〇)(" + 号(测符::若号) + ").0)：若|··式：「 a 」| <- 则");
  // A keyword token without readings has no candidates.
  EXPECT_EQ(规约(栈({式素(名("b")), 词素({读(符.于, 1)}, "于"), 式素(名("a"))}), 词素({}, "于")),
            "（已反转）式：「 a 」|··操作符(〇于〇(〇于〇)(" + 号(测符::于号) + ").1)：于|··式：「 b 」| <- 于");
}

TEST_F(运行时测试, 读法不一致时分开) {
  auto& 符 = 测符::表();
  // The token under the operand reads as 〇于〇 (complete) and as the 则 of
  // 若〇则〇否则〇 (not complete): one outcome per candidate, in order, with
  // both tokens narrowed to the candidate's readings.
  翊文值 s = 栈({式素(名("b")), 词素({读(符.于, 1), 读(符.若, 2)}, "于"), 式素(名("a"))});
  翊文值 r = 测试::求值(解::进行操作符规约, {测试::串(""), s, 词素({读(符.于, 1)}, "于")});
  EXPECT_EQ(对们文(r), "（已反转）式：ap[「 a 」；arg[「 b 」]]| <- 于 ; （已反转）式：「 a 」|··操作符(若〇则〇否则〇(若〇则〇否则〇)(" +
                          号(测符::若号) + ").2)：则|··式：「 b 」| <- 于");
  // Two incoming readings against two top readings: input outer, top inner.
  s = 栈({式素(名("b")), 词素({读(符.于, 1), 读(符.若, 2)}, "于"), 式素(名("a"))});
  r = 测试::求值(解::进行操作符规约, {测试::串(""), s, 词素({读(符.若, 4), 读(符.于, 1)}, "于")});
  std::vector<std::string> 入读;
  for (翊文值 对 : 测试::列元素(r)) 入读.push_back(栈文(造缀(解::规约对::取(对, 解::规约对域::入), 罄())));
  ASSERT_EQ(入读.size(), 4u);
  EXPECT_NE(入读[0].find("若〇则〇否则〇)(" + 号(测符::若号) + ").4)"), std::string::npos);
  EXPECT_NE(入读[3].find("〇于〇)(" + 号(测符::于号) + ").1)"), std::string::npos);
  EXPECT_EQ(入读[0].find(","), std::string::npos);
}

TEST_F(运行时测试, 操作符规约的错误) {
  auto& 符 = 测符::表();
  auto 抛 = [](翊文值 s, 翊文值 入) { return 测试::所抛(解::进行操作符规约, {测试::串(""), s, 入}); };
  // Kept across calls, each of which may collect.
  static 翊文值 s;
  登记(s);
  s = 栈({式素(名("b")), 词素({读(符.于, 1)}, "于"), 式素(名("a"))});
  EXPECT_EQ(抛(s, 式素(名("x"))), "不存在");
  EXPECT_EQ(抛(栈({式素(名("a")), 式素(名("b"))}), 词素({读(符.于, 1)}, "于")), "栈的格式有问题");
  EXPECT_EQ(抛(栈({栈文件结尾构::造(), 式素(名("b"))}), 词素({读(符.于, 1)}, "于")), "栈的格式有问题");
  EXPECT_EQ(抛(s, 词素({读(符.于, 0)}, "于")), "后续组件序号不应当等于零");
  EXPECT_EQ(抛(s, 词素({读(符.会, 2)}, "而")), "不可能的组件：299：□");
  EXPECT_EQ(抛(s, 词素({读(符.授, 1)}, "授以")), "未定义优先级关系：〇于〇 与 〇授以〇");
  // Every candidate is decided before anything is reduced, so one without
  // a relation ends the statement even when another would reduce.
  EXPECT_EQ(抛(s, 词素({读(符.于, 1), 读(符.授, 1)}, "于")), "未定义优先级关系：〇于〇 与 〇授以〇");
}
}  // namespace
