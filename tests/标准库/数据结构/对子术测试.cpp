// Pairs and triples: projections, what the functions given are called on and
// in which order, new tuples, the rendering, and tuples of the wrong shape.
#include "标准库/数据结构/对子术.h"

#include <string>
#include <vector>

#include "标准库/数据结构/整数操作.h"
#include "测试工具.h"

namespace 对 = 标准库::数据结构::对子术;
namespace 整 = 标准库::数据结构::整数操作;
using 对::二对子;
using 对::三对子;
using enum 对::二对域;

namespace {

std::vector<std::string> 记录;
std::string 数(翊文值 v) { return std::to_string(整数值(v)); }

// x ↦ 10x, recorded as 甲x; the same as 乙x.
template <char 名>
跳转 乘十码(翊文值* 帧) {
  编译帧<> 上{帧, 乘十码<名>};
  if (!上.在入口()) 上.未知序数();
  记录.push_back(std::string(名 == 'a' ? "甲" : "乙") + 数(上.参数()));
  return 上.返回(整数(整数值(上.参数()) * 10));
}

// Raises "停", recorded.
跳转 停码(翊文值* 帧) {
  编译帧<> 上{帧, 停码};
  if (!上.在入口()) 上.未知序数();
  记录.push_back("停");
  return 上.事故("停");
}

// The arguments of the two-argument helpers.
enum class 二参 { 甲, 乙, 参数数 };

// a ↦ b ↦ 10a + b, each stage recorded.
跳转 合二末(翊文值* 帧) {
  编译帧<无局, 单步, 二参> 上{帧, 合二末};
  if (!上.在入口()) 上.未知序数();
  记录.push_back("二" + 数(上.参数()));
  return 上.返回(整数(整数值(上.参(二参::甲)) * 10 + 整数值(上.参(二参::乙))));
}
跳转 合一码(翊文值* 帧) {
  编译帧<> 上{帧, 合一码};
  if (!上.在入口()) 上.未知序数();
  记录.push_back("一" + 数(上.参数()));
  return 上.返回(造元组({函数指针值(合二末), 上.参数()}));
}

// a ↦ b ↦ a = b, recorded with its arguments in order under a name.
template <char 名>
跳转 等末(翊文值* 帧) {
  编译帧<无局, 单步, 二参> 上{帧, 等末<名>};
  if (!上.在入口()) 上.未知序数();
  翊文值 a = 上.参(二参::甲), b = 上.参(二参::乙);
  记录.push_back(std::string(1, 名) + 数(a) + "," + 数(b));
  return 上.返回(爻(整数值(a) == 整数值(b)));
}

// s ↦ s, recorded.
跳转 原文码(翊文值* 帧) {
  编译帧<> 上{帧, 原文码};
  if (!上.在入口()) 上.未知序数();
  记录.push_back("文");
  return 上.返回(上.参数());
}

// a ↦ b ↦ b at a = 0, else 解构二对子 (a − 1, b + 1) itself as its last
// action: constant stack only when the second application is a tail call.
跳转 递归二末(翊文值* 帧) {
  编译帧<无局, 单步, 二参> 上{帧, 递归二末};
  if (!上.在入口()) 上.未知序数();
  int64_t a = 整数值(上.参(二参::甲)), b = 整数值(上.参(二参::乙));
  if (a == 0) return 上.返回(整数(b));
  return 上.依次尾调用(对::解构二对子, {二对子::造({整数(a - 1), 整数(b + 1)}), 柯里定义<2, 递归二末>()});
}

翊文值 整对(int64_t a, int64_t b) { return 二对子::造({整数(a), 整数(b)}); }

class 对子术测试 : public 运行时测试 {
 protected:
  void SetUp() override {
    测试::准备();
    记录.clear();
  }
};

TEST_F(对子术测试, 取各槽) {
  struct 例 {
    翊文值* 函;
    unsigned 槽数, 槽;
  };
  const 例 例表[] = {
      {&对::二对子取零, 2, 0}, {&对::二对子取一, 2, 1}, {&对::三对子取零, 3, 0},
      {&对::三对子取一, 3, 1}, {&对::三对子取二, 3, 2},
  };
  for (const 例& e : 例表) {
    翊文值 t = e.槽数 == 2 ? 整对(10, 11) : 三对子::造({整数(10), 整数(11), 整数(12)});
    EXPECT_EQ(整数值(测试::求值(*e.函, {t})), 10 + (int64_t)e.槽);
  }
  // A longer tuple has the slots asked for.
  EXPECT_EQ(整数值(测试::求值(对::二对子取一, {三对子::造({整数(1), 整数(2), 整数(3)})})), 2);
}

TEST_F(对子术测试, 形状不对走模式匹配失败) {
  struct 例 {
    const char* 名;
    std::function<应用结果()> 跑;
  };
  const std::vector<例> 例表 = {
      {"取零 整数", [] { return 测试::应用(对::二对子取零, {整数(5)}); }},
      {"取一 一元组", [] { return 测试::应用(对::二对子取一, {造元组({整数(5)})}); }},
      {"三取二 对子", [] { return 测试::应用(对::三对子取二, {整对(1, 2)}); }},
      {"三取零 空值", [] { return 测试::应用(对::三对子取零, {空值}); }},
      {"解构", [] { return 测试::应用(对::解构二对子, {整数(5), 静态闭包<合一码>()}); }},
      {"操作", [] { return 测试::应用(对::二对子操作, {整数(5), 静态闭包<停码>(), 静态闭包<停码>()}); }},
      {"操作零", [] { return 测试::应用(对::二对子操作零, {整数(5), 静态闭包<停码>()}); }},
      {"操作一", [] { return 测试::应用(对::二对子操作一, {整数(5), 静态闭包<停码>()}); }},
      {"相等 乙", [] { return 测试::应用(对::二对子相等, {静态闭包<停码>(), 静态闭包<停码>(), 整对(1, 2), 整数(5)}); }},
      {"表示", [] { return 测试::应用(对::二对子表示, {静态闭包<停码>(), 静态闭包<停码>(), 整数(5)}); }},
  };
  for (const 例& e : 例表) {
    SCOPED_TRACE(e.名);
    测试::匹配失败(e.跑);
  }
  // No function given was called.
  EXPECT_TRUE(记录.empty());
}

TEST_F(对子术测试, 解构二对子各调用一次) {
  EXPECT_EQ(整数值(测试::求值(对::解构二对子, {整对(3, 4), 静态闭包<合一码>()})), 34);
  EXPECT_EQ(记录, (std::vector<std::string>{"一3", "二4"}));
}

TEST_F(对子术测试, 解构二对子的第二次应用是尾调用) {
  // A million levels need far more than the stack's 2^20 slots unless each
  // level reuses its frame.
  const int64_t n = 测试::压力() ? 2000 : 1000000;
  翊文值 r = 测试::求值(对::解构二对子, {整对(n, 0), 柯里定义<2, 递归二末>()});
  EXPECT_EQ(整数值(r), n);
}

TEST_F(对子术测试, 操作得新对子原对子不变) {
  static 翊文值 原;
  翊文_登记垃圾回收根(静态对象值(&原));
  struct 例 {
    const char* 名;
    std::function<应用结果()> 跑;
    int64_t 零, 一;
    std::vector<std::string> 调用;
  };
  const std::vector<例> 例表 = {
      {"操作", [] { return 测试::应用(对::二对子操作, {原, 静态闭包<乘十码<'a'>>(), 静态闭包<乘十码<'b'>>()}); },
       30, 40, {"甲3", "乙4"}},
      {"操作零", [] { return 测试::应用(对::二对子操作零, {原, 静态闭包<乘十码<'a'>>()}); }, 30, 4, {"甲3"}},
      {"操作一", [] { return 测试::应用(对::二对子操作一, {原, 静态闭包<乘十码<'a'>>()}); }, 3, 40, {"甲4"}},
  };
  for (const 例& e : 例表) {
    SCOPED_TRACE(e.名);
    原 = 整对(3, 4);
    记录.clear();
    应用结果 r = e.跑();
    ASSERT_FALSE(r.抛出);
    ASSERT_EQ(r.值.标签, 元组标签(2));
    EXPECT_NE(r.值.载荷, 原.载荷);
    EXPECT_EQ(整数值(二对子::取(r.值, 零)), e.零);
    EXPECT_EQ(整数值(二对子::取(r.值, 一)), e.一);
    EXPECT_EQ(整数值(二对子::取(原, 零)), 3);
    EXPECT_EQ(整数值(二对子::取(原, 一)), 4);
    EXPECT_EQ(记录, e.调用);
  }
  // A raise from the first function: the second is never called.
  记录.clear();
  EXPECT_EQ(测试::所抛(对::二对子操作, {整对(3, 4), 静态闭包<停码>(), 静态闭包<乘十码<'b'>>()}), "停");
  EXPECT_EQ(记录, (std::vector<std::string>{"停"}));
}

TEST_F(对子术测试, 二对子相等两次比较都做) {
  struct 例 {
    int64_t a0, a1, b0, b1;
    bool 等;
  };
  const 例 例表[] = {{1, 2, 1, 2, true}, {1, 2, 9, 2, false}, {1, 2, 1, 9, false}, {1, 2, 8, 9, false}};
  for (const 例& e : 例表) {
    记录.clear();
    翊文值 r = 测试::求值(对::二对子相等, {柯里定义<2, 等末<'x'>>(), 柯里定义<2, 等末<'y'>>(),
                                            整对(e.a0, e.a1), 整对(e.b0, e.b1)});
    EXPECT_EQ(r.载荷, e.等 ? 1u : 0u);
    EXPECT_EQ(r.标签, 0u);  // as 且 writes it
    EXPECT_EQ(记录, (std::vector<std::string>{std::string("x") + std::to_string(e.a0) + "," + std::to_string(e.b0),
                                             std::string("y") + std::to_string(e.a1) + "," + std::to_string(e.b1)}));
  }
  // The second comparison runs after a first 阴, with its raise.
  记录.clear();
  EXPECT_EQ(测试::所抛(对::二对子相等, {柯里定义<2, 等末<'x'>>(), 静态闭包<停码>(), 整对(1, 2), 整对(9, 2)}), "停");
  EXPECT_EQ(记录, (std::vector<std::string>{"x1,9", "停"}));
}

TEST_F(对子术测试, 二对子表示) {
  EXPECT_EQ(测试::文(测试::求值(对::二对子表示, {整::表示, 整::表示, 整对(3, 4)})), "（3与4）");
  记录.clear();
  std::string 空 = 测试::文(测试::求值(对::二对子表示, {静态闭包<原文码>(), 静态闭包<原文码>(),
                                                      二对子::造({静态串(""), 测试::串("")})}));
  EXPECT_EQ(空, "（与）");
  EXPECT_EQ(空.size(), 9u);
  EXPECT_EQ(记录, (std::vector<std::string>{"文", "文"}));
  // Zero bytes and stray continuation bytes are data.
  std::string 零(std::string("a\0b", 3)), 怪("\x80\xff");
  EXPECT_EQ(测试::文(测试::求值(对::二对子表示, {静态闭包<原文码>(), 静态闭包<原文码>(),
                                                 二对子::造({测试::串(零), 测试::串(怪)})})),
            "（" + 零 + "与" + 怪 + "）");
  // The first renderer raises: the second is never called.
  记录.clear();
  EXPECT_EQ(测试::所抛(对::二对子表示, {静态闭包<停码>(), 静态闭包<原文码>(), 整对(1, 2)}), "停");
  EXPECT_EQ(记录, (std::vector<std::string>{"停"}));
}

TEST(对子术长文, 大段表示于一兆堆) {
  // Two renderings that together fill most of a one-MiB heap: the join
  // needs the heap to grow first.
  测试::准备(1);
  const size_t 长 = 测试::压力() ? 20000 : 300000;
  std::string 甲(长, 'x'), 乙(长, 'y');
  翊文值 r = 测试::求值(对::二对子表示, {静态闭包<原文码>(), 静态闭包<原文码>(),
                                         二对子::造({测试::串(甲), 测试::串(乙)})});
  std::string s = 测试::文(r);
  ASSERT_EQ(s.size(), 2 * 长 + 9);
  EXPECT_EQ(s, "（" + 甲 + "与" + 乙 + "）");
}

}  // namespace
