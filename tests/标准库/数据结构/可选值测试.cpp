// Optional values: the constructors, content, mapping, test and equality,
// with what the functions given are called on.
#include "标准库/数据结构/可选值.h"

#include <string>
#include <vector>

#include "标准库/语言核心/异常.h"
#include "测试工具.h"

namespace 可 = 标准库::数据结构::可选值;
namespace 异 = 标准库::语言核心::异常;

namespace {

std::vector<std::string> 记录;

// x ↦ x + 1, recorded.
跳转 加一码(翊文值* 帧) {
  编译帧<> 上{帧, 加一码};
  if (!上.在入口()) 上.未知序数();
  记录.push_back("加" + std::to_string(整数值(上.参数())));
  return 上.返回(整数(整数值(上.参数()) + 1));
}

// Raises "不该调用".
跳转 抛码(翊文值* 帧) {
  编译帧<> 上{帧, 抛码};
  if (!上.在入口()) 上.未知序数();
  记录.push_back("抛");
  return 上.事故("不该调用");
}

// a ↦ b ↦ a = b, both arguments recorded; the result in kind 爻.
enum class 等参 { 甲, 乙, 参数数 };

跳转 等末(翊文值* 帧) {
  编译帧<无局, 单步, 等参> 上{帧, 等末};
  if (!上.在入口()) 上.未知序数();
  翊文值 a = 上.参(等参::甲), b = 上.参(等参::乙);
  记录.push_back("等" + std::to_string(整数值(a)) + "," + std::to_string(整数值(b)));
  return 上.返回(爻(整数值(a) == 整数值(b)));
}

// 元 ↦ 获取可有内容 可无, as a body for 尝试运行.
跳转 取空码(翊文值* 帧) {
  编译帧<> 上{帧, 取空码};
  if (!上.在入口()) 上.未知序数();
  return 上.尾调用(可::获取可有内容, 可::可无);
}

// The handler: the message itself.
跳转 原样码(翊文值* 帧) {
  编译帧<> 上{帧, 原样码};
  if (!上.在入口()) 上.未知序数();
  return 上.返回(上.参数());
}

翊文值 有(int64_t n) { return 可有构::造(整数(n)); }
// Made just before a call, since every call may collect: n < 0 stands for 可无.
翊文值 选(int64_t n) { return n < 0 ? 可无构::造() : 有(n); }

class 可选值测试 : public 运行时测试 {
 protected:
  void SetUp() override {
    测试::准备();
    记录.clear();
  }
};

TEST_F(可选值测试, 构造) {
  EXPECT_EQ(可::可无.载荷, 0u);
  EXPECT_EQ(可::可无.标签, (2u << 16) | 0xD);
  for (翊文值 f : {可::可有, 可::或可有}) {
    翊文值 o = 测试::求值(f, {整数(5)});
    EXPECT_EQ(o.标签, (1u << 16) | (1u << 8) | 0xD);
    EXPECT_EQ(整数值(可有构::值(o)), 5);
  }
  EXPECT_NE(可::可有.载荷, 可::或可有.载荷);
}

TEST_F(可选值测试, 获取内容) {
  EXPECT_EQ(整数值(测试::求值(可::获取可有内容, {有(5)})), 5);
  EXPECT_EQ(测试::所抛(可::获取可有内容, {可::可无}), "试图从可无中获取信息");
  // Caught by an enclosing 尝试运行 like any raise.
  翊文值 r = 测试::求值(异::尝试运行, {测试::闭包(取空码), 测试::闭包(原样码)});
  EXPECT_EQ(测试::文(r), "试图从可无中获取信息");
  // 可有 可无 holds 可无.
  翊文值 套 = 测试::求值(可::可有, {可::可无});
  EXPECT_TRUE(可无构::是(测试::求值(可::获取可有内容, {套})));
}

TEST_F(可选值测试, 有吗写零标签的爻) {
  for (int64_t n : {0, -1}) {
    翊文值 r = 测试::求值(可::有吗, {选(n)});
    EXPECT_EQ(r.载荷, n >= 0 ? 1u : 0u);
    EXPECT_EQ(r.标签, 0u);
  }
  翊文值 r = 测试::求值(可::有吗, {可有构::造(可无构::造())});
  EXPECT_EQ(r.载荷, 1u);
}

TEST_F(可选值测试, 可有态射只对可有调用) {
  翊文值 r = 测试::求值(可::可有态射, {有(4), 静态闭包<加一码>()});
  ASSERT_TRUE(可有构::是(r));
  EXPECT_EQ(整数值(可有构::值(r)), 5);
  EXPECT_EQ(记录, (std::vector<std::string>{"加4"}));
  r = 测试::求值(可::可有态射, {可::可无, 静态闭包<抛码>()});
  EXPECT_TRUE(可无构::是(r));
  EXPECT_EQ(记录.size(), 1u);
  EXPECT_EQ(测试::所抛(可::可有态射, {有(1), 静态闭包<抛码>()}), "不该调用");
}

TEST_F(可选值测试, 可选值相等) {
  struct 例 {
    const char* 名;
    int64_t a, b;
    bool 等;
    std::vector<std::string> 调用;
    uint64_t 标签;
  };
  const std::vector<例> 例表 = {
      {"无无", -1, -1, true, {}, 0},
      {"有无", 1, -1, false, {}, 0},
      {"无有", -1, 1, false, {}, 0},
      // eq's own result, in its own form, with a's content first.
      {"有有同", 3, 3, true, {"等3,3"}, 种_爻},
      {"有有异", 3, 4, false, {"等3,4"}, 种_爻},
  };
  for (const 例& e : 例表) {
    SCOPED_TRACE(e.名);
    记录.clear();
    翊文值 r = 测试::求值(可::可选值相等, {柯里定义<2, 等末>(), 选(e.a), 选(e.b)});
    EXPECT_EQ(爻真(r), e.等);
    EXPECT_EQ(r.标签, e.标签);
    EXPECT_EQ(记录, e.调用);
  }
  // An eq that would raise is not called when either side is 可无.
  EXPECT_TRUE(爻真(测试::求值(可::可选值相等, {静态闭包<抛码>(), 可::可无, 可::可无})));
  EXPECT_FALSE(爻真(测试::求值(可::可选值相等, {静态闭包<抛码>(), 有(1), 可::可无})));
  EXPECT_EQ(测试::所抛(可::可选值相等, {静态闭包<抛码>(), 有(1), 有(1)}), "不该调用");
}

TEST_F(可选值测试, 其他构造号走模式匹配失败) {
  翊文值 坏 = 造构造(3, {});
  const std::function<应用结果()> 例表[] = {
      [&] { return 测试::应用(可::获取可有内容, {坏}); },
      [&] { return 测试::应用(可::有吗, {坏}); },
      [&] { return 测试::应用(可::可有态射, {整数(7), 静态闭包<加一码>()}); },
  };
  for (const auto& 跑 : 例表) 测试::匹配失败(跑);
  EXPECT_TRUE(记录.empty());
  // 可选值相等 has a catch-all branch: anything else is unequal.
  EXPECT_FALSE(爻真(测试::求值(可::可选值相等, {静态闭包<抛码>(), 坏, 坏})));
}

}  // namespace
