// The driver: token comparison, the width check, the pass limit.
#include "源码排版/排版驱动.h"

#include "编译器核心/编译数据/构造表.h"
#include "编译器核心/编译步骤/语法分析/词法解析.h"
#include "测试工具.h"

namespace 排 = 源码排版::总集;
namespace 词 = 编译器核心::编译步骤::语法分析::词法解析;

namespace {

class 排版驱动 : public 运行时测试 {
 protected:
  void SetUp() override {
    运行时测试::SetUp();
  }
};

翊文值 甲列, 乙列;

// Lexes both texts (kept in roots across the second lex) and compares them.
bool 同词法(const std::string& 甲, const std::string& 乙) {
  static bool 已登记 = false;
  if (!已登记) {
    翊文_登记垃圾回收根(静态对象值(&甲列));
    翊文_登记垃圾回收根(静态对象值(&乙列));
    已登记 = true;
  }
  甲列 = 测试::求值(词::词法解析顶层, {测试::串(甲)});
  乙列 = 测试::求值(词::词法解析顶层, {测试::串(乙)});
  bool 原生 = 排::词法列同(甲列, 乙列);
  bool 定义 = 爻真(测试::求值(排::词法列相等, {甲列, 乙列}));
  EXPECT_EQ(原生, 定义) << 甲 << " / " << 乙;
  return 定义;
}

TEST_F(排版驱动, 词法列只看词法与注释) {
  struct 例 {
    const char* 甲;
    const char* 乙;
    bool 同;
  };
  const 例 表[] = {
      {"", "", true},
      {"「甲」者若「乙」也。", "「甲」者 若\n  「乙」也。\n", true},
      {"『一 二』。", "『一 二』。", true},
      {"甲「：说明：」\n乙。", "甲 「：说明：」\n乙。", true},
      {"「甲」。", "「乙」。", false},          // another name
      {"『一』。", "『二』。", false},          // another string
      {"甲乙。", "甲丙。", false},              // another character
      {"「甲」。", "『甲』。", false},          // a name is no string
      {"甲「：c：」\n乙。", "甲「：d：」\n乙。", false},  // comment text
      {"甲「：c：」\n乙。", "甲\n「：c：」\n乙。", false},  // trailing became leading
      {"甲。", "甲。乙", false},                // a token more
      {"甲。乙", "甲。", false},
      {"", "甲", false},
  };
  for (const 例& e : 表) EXPECT_EQ(同词法(e.甲, e.乙), e.同) << e.甲 << " / " << e.乙;
}

TEST_F(排版驱动, 有子节点的词法不等) {
  auto 字 = [](const char* c, bool 带子) {
    翊文值 名 = 具体字符节点构::造(测试::串(c));
    翊文值 子 = 带子 ? 测试::列({自由变量构::造(测试::串("x"))}) : 罄();
    return 式节点构::造(名, 子);
  };
  EXPECT_TRUE(排::词法同(字("甲", false), 字("甲", false)));
  EXPECT_FALSE(排::词法同(字("甲", true), 字("甲", true)));
  EXPECT_FALSE(排::词法同(字("甲", false), 字("甲", true)));
  // A kind the comparison does not know is unequal even to itself.
  翊文值 别 = 式节点构::造(空缺构::造(), 罄());
  EXPECT_FALSE(排::词法同(别, 别));
}

TEST_F(排版驱动, 注释方向相等) {
  翊文值 前 = 前置注释构::造(), 后 = 后置注释构::造();
  EXPECT_TRUE(爻真(测试::求值(排::注释方向相等, {前, 前})));
  EXPECT_TRUE(爻真(测试::求值(排::注释方向相等, {后, 后})));
  EXPECT_FALSE(爻真(测试::求值(排::注释方向相等, {前, 后})));
  EXPECT_FALSE(爻真(测试::求值(排::注释方向相等, {后, 前})));
}

TEST_F(排版驱动, 确认编译单元) {
  翊文值 单元 = 构造带注释编译单元构::造(罄(), 罄());
  EXPECT_EQ(测试::求值(排::确认带注释编译单元, {单元}).标签, 元值.标签);
  测试::匹配失败([] { return 测试::应用(排::确认带注释编译单元, {整数(3)}); });
}

TEST_F(排版驱动, 行宽与遍数的界限) {
  for (const char* 源 : {"", "「甲」。"}) {
    EXPECT_EQ(测试::所抛(排::格式化源码一次, {测试::串("f"), 整数(9), 测试::串(源)}), "最大行宽不可小于十");
    EXPECT_EQ(测试::所抛(排::格式化源码, {测试::串("f"), 整数(9), 测试::串(源)}), "最大行宽不可小于十");
  }
  EXPECT_EQ(测试::所抛(排::格式化源码一次, {测试::串("f"), 整数(-5), 测试::串("")}), "最大行宽不可小于十");
  // No pass runs at all: the width is not even looked at.
  EXPECT_EQ(测试::所抛(排::格式化源码至稳定, {整数(0), 测试::串("f"), 整数(9), 测试::串("")}),
            "源码排版未能收敛到稳定结果");
}

TEST_F(排版驱动, 词法错误在排版之前) {
  EXPECT_EQ(测试::所抛(排::格式化源码, {测试::串("f"), 整数(80), 测试::串("「甲")}), "未关闭的标识符");
}

}  // namespace
