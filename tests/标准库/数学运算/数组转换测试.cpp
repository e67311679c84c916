// Runtime arrays: lists and pairs to and from the (n-tuple, n) form, the
// reference arrays' bounds, long lists at small and default heaps.
#include "标准库/数学运算/数组转换.h"

#include <vector>

#include "字符串.h"
#include "标准库/数据结构/多态列.h"
#include "标准库/数据结构/对子术.h"
#include "测试工具.h"

namespace 数 = 标准库::数学运算::数组转换;
namespace 多 = 标准库::数据结构::多态列;
namespace 对子 = 标准库::数据结构::对子术;

namespace {

翊文值 整列(const std::vector<int64_t>& v) {
  翊文值 l = 罄();
  for (auto it = v.rbegin(); it != v.rend(); ++it) l = 造缀(整数(*it), l);
  return l;
}
std::vector<int64_t> 读整列(翊文值 l) {
  std::vector<int64_t> r;
  for (翊文值 x : 测试::列元素(l)) r.push_back(整数值(x));
  return r;
}

TEST_F(运行时测试, 列转数组再转回) {
  static 翊文值 组;
  翊文_登记垃圾回收根(静态对象值(&组));
  组 = 测试::求值(数::多态列转数组, {整列({7, 8, 9})});
  ASSERT_EQ(组.标签, 元组标签(2));
  EXPECT_EQ(整数值(数组记录::取(组, 数组域::长)), 3);
  翊文值 元 = 数组记录::取(组, 数组域::元组);
  ASSERT_EQ(元.标签, 元组标签(3));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(整数值(元组项(元, i)), 7 + i);
  翊文值 l = 测试::求值(数::数组转多态列, {组});
  EXPECT_EQ(读整列(l), (std::vector<int64_t>{7, 8, 9}));
  // Fresh cells, the array untouched.
  EXPECT_EQ(整数值(元组项(数组记录::取(组, 数组域::元组), 0)), 7);
  // The empty list: a 0-slot element array and count 0.
  组 = 测试::求值(数::多态列转数组, {罄()});
  EXPECT_EQ(整数值(数组记录::取(组, 数组域::长)), 0);
  EXPECT_EQ(数组记录::取(组, 数组域::元组).标签, 元组标签(0));
  EXPECT_TRUE(是罄(测试::求值(数::数组转多态列, {组})));
}

TEST_F(运行时测试, 数组转列读运行时给的数组) {
  // The pieces of a text, as the runtime gives them.
  翊文值 l = 测试::求值(数::数组转多态列, {翊文_获取通字符(测试::串("a中\x80"))});
  std::vector<std::string> 片;
  for (翊文值 s : 测试::列元素(l)) 片.push_back(测试::文(s));
  EXPECT_EQ(片, (std::vector<std::string>{"a", "中\x80"}));
}

TEST_F(运行时测试, 数组转列的个数) {
  // A count below 1 gives 罄 whatever the element array; fewer than its
  // slots gives the first ones.
  for (int64_t n : std::initializer_list<int64_t>{0, -1, INT64_MIN}) {
    翊文值 a = 运行时数组(元组值(nullptr, 0), 0);
    数组记录::取(a, 数组域::长) = 整数(n);
    EXPECT_TRUE(是罄(测试::求值(数::数组转多态列, {a})));
  }
  翊文值 a = 测试::求值(数::多态列转数组, {整列({1, 2, 3})});
  数组记录::取(a, 数组域::长) = 整数(2);
  EXPECT_EQ(读整列(测试::求值(数::数组转多态列, {a})), (std::vector<int64_t>{1, 2}));
}

TEST_F(运行时测试, 数组转列个数超出数组则退出) {
  EXPECT_EXIT(
      {
        翊文值 a = 测试::求值(数::多态列转数组, {整列({1, 2})});
        数组记录::取(a, 数组域::长) = 整数(3);
        测试::应用(数::数组转多态列, {a});
      },
      ::testing::ExitedWithCode(1), "引用数组下标越界");
  EXPECT_EXIT(测试::应用(数::数组转对子, {造元组({整数(1)})}), ::testing::ExitedWithCode(1),
              "引用数组下标越界");
}

TEST_F(运行时测试, 对子与数组) {
  static 翊文值 对, 组;
  翊文_登记垃圾回收根(静态对象值(&对));
  翊文_登记垃圾回收根(静态对象值(&组));
  对 = 造元组({整数(1), 造串("乙")});
  组 = 测试::求值(数::对子转数组, {对});
  ASSERT_EQ(组.标签, 元组标签(2));
  EXPECT_NE(组.载荷, 对.载荷);
  EXPECT_EQ(整数值(元组项(组, 0)), 1);
  EXPECT_EQ(测试::文(元组项(组, 1)), "乙");
  翊文值 回 = 测试::求值(数::数组转对子, {组});
  ASSERT_EQ(回.标签, 元组标签(2));
  EXPECT_NE(回.载荷, 组.载荷);
  EXPECT_NE(回.载荷, 对.载荷);
  EXPECT_EQ(整数值(对子::二对子::取(回, 对子::二对域::零)), 1);
  EXPECT_EQ(测试::文(对子::二对子::取(回, 对子::二对域::一)), "乙");
}

TEST_F(运行时测试, 数组转换非列与非对子走模式匹配失败) {
  struct 例 {
    翊文值* 函;
    翊文值 (*参)();
  };
  const 例 例表[] = {
      {&数::多态列转数组, [] { return 造缀(整数(1), 整数(5)); }},
      {&数::对子转数组, [] { return 整数(5); }},
      {&数::对子转数组, [] { return 造元组({整数(5)}); }},
  };
  for (const 例& e : 例表) {
    测试::匹配失败([&] { return 测试::应用(*e.函, {e.参()}); });
  }
}

// i ↦ i.
跳转 恒等码(翊文值* 帧) {
  编译帧<> 上{帧, 恒等码};
  if (!上.在入口()) 上.未知序数();
  return 上.返回(上.参数());
}

// A million elements both ways: at the default heap, and at a heap of one
// MiB that must grow to take the element array in one piece.
void 长列往返(uint64_t 堆MB) {
  测试::准备(堆MB);
  static 翊文值 长列, 组;
  翊文_登记垃圾回收根(静态对象值(&长列));
  翊文_登记垃圾回收根(静态对象值(&组));
  const int64_t n = 测试::压力() ? 3000 : 1000000;
  长列 = 测试::求值(多::打表, {整数(n), 静态闭包<恒等码>()});
  组 = 测试::求值(数::多态列转数组, {长列});
  ASSERT_EQ(整数值(数组记录::取(组, 数组域::长)), n);
  翊文值 元 = 数组记录::取(组, 数组域::元组);
  ASSERT_EQ(计数(元), (uint64_t)n);
  EXPECT_EQ(整数值(元组项(元, 0)), 0);
  EXPECT_EQ(整数值(元组项(元, n - 1)), n - 1);
  长列 = 测试::求值(数::数组转多态列, {组});
  EXPECT_EQ(整数值(测试::求值(多::长度, {长列})), n);
  EXPECT_EQ(整数值(测试::求值(多::第N个, {整数(n - 1), 长列})), n - 1);
  EXPECT_EQ(整数值(测试::求值(多::第N个, {整数(n / 2), 长列})), n / 2);
}

TEST(数组转换长列, 默认堆) { 长列往返(256); }
TEST(数组转换长列, 一兆堆) { 长列往返(1); }

TEST(数组转换长列, 堆中放不下数组时先回收再扩展) {
  // A list of a third of the heap's slots built straight into it: its cells
  // take two thirds, so its array fits only after the heap has doubled.
  测试::准备(1);
  static 翊文值 l;
  翊文_登记垃圾回收根(静态对象值(&l));
  const int64_t n = (int64_t)(当前堆结束 - 当前堆) * 36 / 100;
  l = 罄();
  for (int64_t i = n; i > 0; --i) l = 造缀(整数(i - 1), l);
  ASSERT_LT((uint64_t)(当前堆结束 - 翊文_当前分配指针), (uint64_t)n + 2);
  翊文值 组 = 测试::求值(数::多态列转数组, {l});
  ASSERT_EQ(整数值(数组记录::取(组, 数组域::长)), n);
  翊文值 元 = 数组记录::取(组, 数组域::元组);
  for (int64_t i = 0; i < n; i += 997) ASSERT_EQ(整数值(元组项(元, i)), i);
  EXPECT_EQ(整数值(元组项(元, n - 1)), n - 1);
}

}  // namespace
