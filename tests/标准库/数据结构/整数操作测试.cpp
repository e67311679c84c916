// Integer operations: comparisons, wrapping arithmetic, division without a
// trap, decimal text both ways, the aliases.
#include "标准库/数据结构/整数操作.h"

#include <string>
#include <vector>

#include "测试工具.h"

namespace 整 = 标准库::数据结构::整数操作;

namespace {

constexpr int64_t 最小 = INT64_MIN, 最大 = INT64_MAX;

// Checks the kind rather than the whole tag word, because an integer result may carry other bits
// in its tag, as the subtraction at the end of the next test shows.
int64_t 算(翊文值 f, int64_t a, int64_t b) {
  翊文值 r = 测试::求值(f, {整数(a), 整数(b)});
  EXPECT_EQ(种类(r), 种_整数);
  return 整数值(r);
}

TEST_F(运行时测试, 整数四则) {
  struct 例 {
    int64_t a, b, 和, 差, 积, 商;
  };
  // Sums, differences and products wrap modulo 2^64: the maximum plus 1 is the minimum, and 2^62 *
  // 4 is 0. Division truncates toward zero (-7 / 2 is -3), gives 0 for a zero divisor, and gives
  // the minimum back for the minimum divided by -1, a case that traps in plain hardware division.
  const std::vector<例> 例表 = {
      {7, 2, 9, 5, 14, 3},
      {-7, 2, -5, -9, -14, -3},
      {7, -2, 5, 9, -14, -3},
      {7, 0, 7, 7, 0, 0},
      {0, 0, 0, 0, 0, 0},
      {最大, 1, 最小, 最大 - 1, 最大, 最大},
      {最小, 1, 最小 + 1, 最大, 最小, 最小},
      {最小, -1, 最大, 最小 + 1, 最小, 最小},
      {1ll << 62, 4, (1ll << 62) + 4, (1ll << 62) - 4, 0, 1ll << 60},
      {5, -1, 4, 6, -5, -5},
  };
  for (const 例& e : 例表) {
    EXPECT_EQ(算(整::加, e.a, e.b), e.和) << e.a << " " << e.b;
    EXPECT_EQ(算(整::减, e.a, e.b), e.差) << e.a << " " << e.b;
    EXPECT_EQ(算(整::乘, e.a, e.b), e.积) << e.a << " " << e.b;
    EXPECT_EQ(算(整::除以, e.a, e.b), e.商) << e.a << " " << e.b;
  }
  // The tag of a difference has its upper bits set while its kind still reads as an integer. Code
  // that compares whole tag words with 种_整数 would reject such a value.
  EXPECT_EQ(测试::求值(整::减, {整数(1), 整数(2)}).标签, 0xFFFFFFFFFFFFFF02ull);
}

TEST_F(运行时测试, 整数比较) {
  // The two loops pair each value with each, equal pairs and both extremes included. A comparison
  // done by subtracting would wrap on the minimum against 1 and give the wrong order.
  const int64_t 值[] = {最小, -1, 0, 1, 3, 最大};
  for (int64_t a : 值) {
    for (int64_t b : 值) {
      翊文值 等 = 测试::求值(整::等, {整数(a), 整数(b)});
      翊文值 大 = 测试::求值(整::大于, {整数(a), 整数(b)});
      翊文值 不等 = 测试::求值(整::不等于, {整数(a), 整数(b)});
      翊文值 小 = 测试::求值(整::小于, {整数(a), 整数(b)});
      // 等 and 大于 give kind 爻; 不等于 and 小于 the form of 非 and 且.
      EXPECT_EQ(等.标签, (uint64_t)种_爻);
      EXPECT_EQ(大.标签, (uint64_t)种_爻);
      EXPECT_EQ(不等.标签, 0u);
      EXPECT_EQ(小.标签, 0u);
      EXPECT_EQ(爻真(等), a == b);
      EXPECT_EQ(爻真(大), a > b);
      EXPECT_EQ(爻真(不等), a != b);
      EXPECT_EQ(爻真(小), a < b);
      // Less-than must agree with greater-than with its arguments swapped.
      EXPECT_EQ(爻真(小), 爻真(测试::求值(整::大于, {整数(b), 整数(a)})));
      EXPECT_EQ(算(整::整数最大值, a, b), a < b ? b : a);
    }
    翊文值 零 = 测试::求值(整::等零, {整数(a)});
    EXPECT_EQ(零.标签, (uint64_t)种_爻);
    EXPECT_EQ(爻真(零), a == 0);
  }
}

TEST_F(运行时测试, 整数最大值相等时取第一个) {
  // Equal payloads under different tags tell which argument came back.
  翊文值 甲{3, 种_整数}, 乙{3, 0};
  EXPECT_EQ(测试::求值(整::整数最大值, {甲, 乙}).标签, (uint64_t)种_整数);
  EXPECT_EQ(算(整::整数最大值, -1, 5), 5);
}

TEST_F(运行时测试, 整数文字往返) {
  struct 例 {
    int64_t n;
    std::string 文;
  };
  for (const 例& e : {例{0, "0"}, 例{-5, "-5"}, 例{最大, "9223372036854775807"},
                      例{最小, "-9223372036854775808"}}) {
    EXPECT_EQ(测试::文(测试::求值(整::表示, {整数(e.n)})), e.文);
    EXPECT_EQ(测试::文(测试::求值(整::整数表示, {整数(e.n)})), e.文);
    EXPECT_EQ(整数值(测试::求值(整::理解整数, {测试::串(e.文)})), e.n);
  }
  // A minus sign and 19 digits make 20 characters, the longest text an int64_t can need.
  EXPECT_EQ(测试::文(测试::求值(整::表示, {整数(最小)})).size(), 20u);
  struct 读例 {
    std::string 文;
    int64_t n;
  };
  // Reading skips leading white space, takes an optional sign and stops at the first character
  // that is not a decimal digit, so "0x1f" gives 0. Twenty nines do not fit in 64 bits and clamp
  // to the nearer limit instead of wrapping.
  const std::vector<读例> 读表 = {
      {"  -123abc", -123}, {"x1", 0}, {"", 0}, {"-", 0}, {"+", 0}, {"0x1f", 0},
      {std::string(20, '9'), 最大}, {"-" + std::string(20, '9'), 最小}, {"\t+8", 8},
  };
  for (const 读例& e : 读表) EXPECT_EQ(整数值(测试::求值(整::理解整数, {测试::串(e.文)})), e.n) << e.文;
}

TEST_F(运行时测试, 整数别名是同一个函数) {
  // The payload identifies the function, so equal payloads mean the alias adds no wrapper of its
  // own. The last check guards against payloads that are equal for unrelated functions.
  EXPECT_EQ(整::整数相等.载荷, 整::等.载荷);
  EXPECT_EQ(整::等于.载荷, 整::等.载荷);
  EXPECT_EQ(整::整数表示.载荷, 整::表示.载荷);
  EXPECT_NE(整::不等于.载荷, 整::等.载荷);
}

}  // namespace
