// Sums of integer and decimal lists: order of the additions, wrapping, the
// positive-zero start, long lists.
#include "标准库/数学运算/具体列.h"

#include <cmath>
#include <vector>

#include "标准库/数据结构/多态列.h"
#include "测试工具.h"

namespace 具 = 标准库::数学运算::具体列;
namespace 多 = 标准库::数据结构::多态列;

namespace {

// Conses from the last element back to the first, so the list keeps the order of v; an empty v
// gives 罄 itself.
template <class T, class 造>
翊文值 造列(const std::vector<T>& v, 造 元) {
  翊文值 l = 罄();
  for (auto it = v.rbegin(); it != v.rend(); ++it) l = 造缀(元(*it), l);
  return l;
}
翊文值 整列(const std::vector<int64_t>& v) { return 造列(v, 整数); }
翊文值 小数列(const std::vector<double>& v) { return 造列(v, 小数); }

TEST_F(运行时测试, 整数求和) {
  struct 例 {
    std::vector<int64_t> l;
    int64_t 和;
  };
  const std::vector<例> 例表 = {
      {{}, 0},
      {{1, 2, 3}, 6},
      {{-4}, -4},
      {{INT64_MAX, 1}, INT64_MIN},
      {{INT64_MIN, -1, 2}, INT64_MIN + 1},  // wraps below, then back
  };
  for (const 例& e : 例表) {
    翊文值 r = 测试::求值(具::求和, {整列(e.l)});
    EXPECT_EQ(整数值(r), e.和);
    EXPECT_EQ(r.标签, 整数(e.和).标签);
  }
}

TEST_F(运行时测试, 小数列求和按列序从正零起) {
  struct 例 {
    std::vector<double> l;
    double 和;
  };
  // Near 1e16 doubles are 2 apart, so 1e16 + 1.0 falls back to 1e16 while 1e16 + 2.0 is exact. In
  // the last case 1e308 + 1e308 is already infinite, and subtracting 1e308 leaves it so.
  const std::vector<例> 例表 = {
      {{}, 0.0},
      {{0.5, 0.25}, 0.75},
      // x3 + (x2 + (x1 + 0.0)): the small ones first add up, after the big
      // one they are lost to rounding.
      {{1.0, 1.0, 1e16}, 1e16 + 2.0},
      {{1e16, 1.0, 1.0}, 1e16},
      {{1e308, 1e308, -1e308}, INFINITY},
  };
  for (const 例& e : 例表) {
    翊文值 r = 测试::求值(具::小数列求和, {小数列(e.l)});
    EXPECT_EQ(r.标签, (uint64_t)种_小数);
    EXPECT_EQ(小数值(r), e.和);
  }
  EXPECT_FALSE(std::signbit(小数值(测试::求值(具::小数列求和, {小数列({})}))));
  // Starting from +0.0 matters here: -0.0 + 0.0 is +0.0, whereas a sum begun with the element
  // itself would keep the sign.
  EXPECT_FALSE(std::signbit(小数值(测试::求值(具::小数列求和, {小数列({-0.0})}))));
  EXPECT_TRUE(std::isnan(小数值(测试::求值(具::小数列求和, {小数列({1.0, NAN})}))));
}

TEST_F(运行时测试, 求和非列值走模式匹配失败) {
  for (翊文值 f : {具::求和, 具::小数列求和}) {
    // The tail is the integer 5 instead of a list, and the failure report must show that value.
    std::string 错 = 测试::匹配失败([&] { return 测试::应用(f, {造缀(整数(1), 整数(5))}); });
    EXPECT_NE(错.find("整数：5"), std::string::npos) << 错;
  }
}

// i ↦ i and i ↦ i / 2.0.
跳转 恒等码(翊文值* 帧) {
  编译帧<> 上{帧, 恒等码};
  if (!上.在入口()) 上.未知序数();
  return 上.返回(上.参数());
}
跳转 半码(翊文值* 帧) {
  编译帧<> 上{帧, 半码};
  if (!上.在入口()) 上.未知序数();
  return 上.返回(小数((double)整数值(上.参数()) / 2.0));
}

TEST(具体列长列, 百万元素求和) {
  测试::准备(1);
  static 翊文值 长列;
  // The list must stay reachable, and its address current, across collections during the sums.
  翊文_登记垃圾回收根(静态对象值(&长列));
  const int64_t n = 测试::压力() ? 3000 : 1000000;
  长列 = 测试::求值(多::打表, {整数(n), 静态闭包<恒等码>()});
  EXPECT_EQ(整数值(测试::求值(具::求和, {长列})), n * (n - 1) / 2);
  长列 = 测试::求值(多::打表, {整数(n), 静态闭包<半码>()});
  // Exact equality is sound: each partial sum is a multiple of 0.5 far below 2^52, so nothing is
  // rounded. For a million elements the result is 249999750000.
  EXPECT_EQ(小数值(测试::求值(具::小数列求和, {长列})), (double)(n * (n - 1) / 2) / 2.0);
}

}  // namespace
