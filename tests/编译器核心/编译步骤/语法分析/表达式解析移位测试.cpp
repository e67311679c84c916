// Shifting with the reductions around it, and the end of the search, on
// operators made here.
#include <string>
#include <vector>

#include "编译器核心/编译步骤/语法分析/表达式解析.h"
#include "编译器核心/树测试工具.h"
#include "表达式解析测试工具.h"
#include "测试工具.h"

namespace 解 = 编译器核心::编译步骤::语法分析::表达式解析;

namespace {
using namespace 解测;
using 树测::名;

std::string 号(int64_t n) { return std::to_string(n); }
翊文值 尾标() { return 栈文件结尾构::造(); }

std::string 移位(翊文值 s, std::vector<翊文值> 新) {
  return 栈们文(测试::求值(解::移位或规约一步, {测试::串(""), s, 栈(新)}));
}

TEST_F(运行时测试, 移位或规约一步) {
  auto& 符 = 测符::表();
  EXPECT_EQ(移位(栈({式素(名("a"))}), {}), "（已反转）式：「 a 」|");
  // Operands and binders are pushed as they come.
  EXPECT_EQ(移位(栈({}), {式素(名("a"))}), "（已反转）式：「 a 」|");
  EXPECT_EQ(移位(栈({词素({读(符.会, 0)}, "会")}), {绑素("x", {}, {}), 词素({读(符.会, 2)}, "而")}),
            "（已反转）操作符(会□而〇(会□而〇)(" + 号(测符::会号) + ").0)：会|··绑定：x|··操作符(会□而〇(会□而〇)(" +
                号(测符::会号) + ").2)：而|");
  // A keyword that ends its operator is reduced at once.
  EXPECT_EQ(移位(栈({式素(名("a")), 词素({读(符.括, 0)}, "（")}), {词素({读(符.括, 2)}, "）")}), "（已反转）式：『』[]|");
  // Reductions before the shift: 于 after a complete 〇于〇.
  EXPECT_EQ(移位(栈({式素(名("b")), 词素({读(符.于, 1)}, "于"), 式素(名("a"))}), {词素({读(符.于, 1)}, "于")}),
            "（已反转）式：ap[「 a 」；arg[「 b 」]]|··操作符(〇于〇(〇于〇)(" + 号(测符::于号) + ").1)：于|");
  // Ending readings first (shifted alone and reduced), then the continuing
  // ones (shifted alone).
  EXPECT_EQ(移位(栈({式素(名("a")), 词素({读(符.括, 0)}, "（")}), {词素({读(符.于, 1), 读(符.括, 2)}, "）")}),
            "（已反转）式：『』[]| ; （已反转）操作符(（〇）(（〇）)(" + 号(测符::括号) + ").0)：（|··式：「 a 」|··操作符(〇于〇(〇于〇)(" +
                号(测符::于号) + ").1)：于|");
  // No readings left: nothing.
  EXPECT_EQ(移位(栈({式素(名("a"))}), {词素({}, "于")}), "");
  // The end of the input reduces at the top until one element is left.
  EXPECT_EQ(移位(栈({式素(名("c")), 词素({读(符.分, 1)}, "；"), 式素(名("b")), 词素({读(符.分, 1)}, "；"), 式素(名("a"))}),
                 {尾标()}),
            "（已反转）式：顺序执行[「 a 」；顺序执行[「 b 」；「 c 」]]|··EOF");
  EXPECT_EQ(移位(栈({}), {尾标()}), "（已反转）EOF");
  EXPECT_EQ(移位(栈({词素({读(符.括, 0)}, "（")}), {尾标()}), "（已反转）操作符(（〇）(（〇）)(" + 号(测符::括号) + ").0)：（|··EOF");
  // An operator left open dies there.
  EXPECT_EQ(移位(栈({式素(名("a")), 词素({读(符.若, 2)}, "则"), 式素(名("c")), 词素({读(符.若, 0)}, "若")}), {尾标()}), "");
}

TEST_F(运行时测试, 输入结尾之后还有栈素) {
  EXPECT_EQ(测试::所抛(解::移位或规约一步, {测试::串(""), 栈({式素(名("a"))}), 栈({尾标(), 式素(名("b"))})}),
            "编译器核心/编译步骤/语法分析/表达式解析。翊:210 表达式解析遇到故障，在输入（已反转）EOF··式：「 b 」|\n当前栈是：（已反转）式：「 a 」|");
}

// A failure recorder of the test's own: (消息, 栈) pairs, newest first.
enum class 失败域 { 消息, 栈, 域数 };
using 失败 = 元组记录<失败域>;
翊文值 记录格;
翊文值 记录体(翊文值 消息, 翊文值 栈) {
  翊文_写入引用(造缀(失败::造({消息, 栈}), 翊文_读取引用(记录格)), 记录格);
  return 元值;
}
翊文值 记录器() {
  登记(记录格);
  记录格 = 翊文_新建引用(罄());
  return 原生定义<记录体>();
}
std::string 记录文() {
  std::string r;
  for (翊文值 对 : 测试::列元素(翊文_读取引用(记录格))) {
    if (!r.empty()) r += " ; ";
    r += 测试::文(失败::取(对, 失败域::消息)) + 栈文(失败::取(对, 失败域::栈));
  }
  return r;
}
std::string 结果文(翊文值 结果们) {
  std::string r;
  for (翊文值 对 : 测试::列元素(结果们)) {
    if (!r.empty()) r += " ; ";
    r += 树测::描述(解::结果记::取(对, 解::结果域::式)) + " " + 标记文(解::结果记::取(对, 解::结果域::标记));
  }
  return r;
}
翊文值 理解(翊文值 s, 翊文值 输入) { return 解::理解记::造({s, 输入}); }

TEST_F(运行时测试, 所有步骤的结尾) {
  auto& 符 = 测符::表();
  翊文值 记 = 记录器();
  static 翊文值 已有;
  登记(已有);
  已有 = 栈({解::结果记::造({名("前"), 罄()})});
  // Finished configurations only: each is closed with the end marker; a
  // single expression, or nothing at all, is a result; anything else is
  // recorded.
  翊文值 待 = 栈({理解(栈({式素(名("b")), 词素({读(符.于, 1)}, "于"), 式素(名("a"), {标记(9, "a")})}), 罄()),
                  理解(栈({}), 罄()), 理解(栈({词素({读(符.括, 0)}, "（")}), 罄()),
                  理解(栈({式素(名("a")), 词素({读(符.若, 2)}, "则"), 式素(名("c")), 词素({读(符.若, 0)}, "若")}), 罄()),
                  理解(栈({式素(名("z"))}), 罄())});
  翊文值 r = 测试::求值(解::所有步骤, {测试::串(""), 已有, 待, 记});
  EXPECT_EQ(结果文(r), "「前」  ; #8[「a」 #9[「b」]] 9:a 4:于 ; #5[]  ; 「z」 ");
  EXPECT_EQ(记录文(), "全栈非单一表达式：（已反转）操作符(（〇）(（〇）)(" + 号(测符::括号) + ").0)：（|··EOF");
  EXPECT_EQ(结果文(测试::求值(解::所有步骤, {测试::串(""), 已有, 罄(), 记})), "「前」 ");
}

TEST_F(运行时测试, 单一步骤不收空输入) {
  翊文值 记 = 记录器();
  EXPECT_EQ(测试::所抛(解::单一步骤, {测试::串(""), 罄(), 罄(), 记}), "输入不可为空105");
}
}  // namespace
