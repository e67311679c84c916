// Conversions between integers and decimals: nearest double one way,
// truncation that saturates (NaN giving 0) the other.
#include "标准库/数学运算/转换.h"

#include <cmath>
#include <limits>
#include <vector>

#include "测试工具.h"

namespace 转 = 标准库::数学运算::转换;

namespace {

constexpr int64_t 最小 = INT64_MIN, 最大 = INT64_MAX;

TEST_F(运行时测试, 整数转小数取最近的数) {
  struct 例 {
    int64_t n;
    double x;
  };
  // 2^53 + 3 is also a tie, between 2^53 + 2 and 2^53 + 4, and goes up to the even one. 最大 is 2^63
  // - 1, which no double holds, so it rounds up to 2^63.
  const std::vector<例> 例表 = {
      {0, 0.0},
      {-7, -7.0},
      {1ll << 53, 9007199254740992.0},
      {(1ll << 53) + 1, 9007199254740992.0},  // a tie, to even
      {(1ll << 53) + 3, 9007199254740996.0},
      {最大, 9223372036854775808.0},
      {最小, -9223372036854775808.0},
  };
  for (const 例& e : 例表) {
    翊文值 r = 测试::求值(转::整数转小数, {整数(e.n)});
    EXPECT_EQ(r.标签, (uint64_t)种_小数);
    EXPECT_EQ(小数值(r), e.x) << e.n;
  }
}

TEST_F(运行时测试, 小数转整数截断且饱和) {
  constexpr double 无穷 = std::numeric_limits<double>::infinity();
  struct 例 {
    double x;
    int64_t n;
  };
  // Truncation is toward zero, so -0.5 gives 0 and not -1. 2^63 is one more than 最大 and saturates,
  // while -2^63 is 最小 exactly. Just below 2^63 doubles are 1024 apart, which gives the ...4784
  // rows.
  const std::vector<例> 例表 = {
      {2.9, 2},
      {-2.9, -2},
      {-0.5, 0},
      {-0.0, 0},
      {1e300, 最大},
      {-1e300, 最小},
      {无穷, 最大},
      {-无穷, 最小},
      {std::nan(""), 0},
      {-std::nan(""), 0},
      {9223372036854775808.0, 最大},
      {-9223372036854775808.0, 最小},
      {9223372036854774784.0, 9223372036854774784ll},  // the largest double below 2^63
      {-9223372036854774784.0, -9223372036854774784ll},
  };
  for (const 例& e : 例表) {
    翊文值 r = 测试::求值(转::小数转整数, {小数(e.x)});
    EXPECT_EQ(种类(r), (uint64_t)种_整数);
    EXPECT_EQ(整数值(r), e.n) << e.x;
    // Compares the whole tag word with that of a directly made integer, not just the kind.
    EXPECT_EQ(r.标签, 整数(e.n).标签) << e.x;
  }
}

}  // namespace
