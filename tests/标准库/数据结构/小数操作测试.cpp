// Decimal operations: IEEE arithmetic with nothing reported, the "%lf" text
// and reading a number from the start of a text.
#include "标准库/数据结构/小数操作.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "测试工具.h"

namespace 小 = 标准库::数据结构::小数操作;

namespace {

// Infinities can sit in the tables below because infinity compares equal to itself. NaN does not,
// so NaN results are tested with isnan outside the tables.
constexpr double 无穷 = std::numeric_limits<double>::infinity();

// Boxes both operands, applies f and checks the whole tag word, not just the kind, before
// unboxing. A decimal result with stray upper tag bits therefore fails here, unlike an integer
// result in the integer tests.
double 算(翊文值 f, double a, double b) {
  翊文值 r = 测试::求值(f, {小数(a), 小数(b)});
  EXPECT_EQ(r.标签, (uint64_t)种_小数);
  return 小数值(r);
}

std::string 文(翊文值 f, double x) { return 测试::文(测试::求值(f, {小数(x)})); }

TEST_F(运行时测试, 小数四则按次序) {
  struct 例 {
    double a, b, 和, 积, 商, 差;
  };
  // Results are compared with ==, without a tolerance, so the expected values are the exact
  // rounded doubles: 0.1 + 0.2 is 0.30000000000000004, not 0.3. Dividing 1.0 by 0.0 gives infinity
  // and 1e308 + 1e308 overflows to infinity; neither raises.
  const std::vector<例> 例表 = {
      {1.5, 0.25, 1.75, 0.375, 6.0, 1.25},
      {0.25, 1.5, 1.75, 0.375, 1.0 / 6.0, -1.25},
      {1.0, 0.0, 1.0, 0.0, 无穷, 1.0},
      {-1.0, 0.0, -1.0, -0.0, -无穷, -1.0},
      {1e308, 1e308, 无穷, 无穷, 1.0, 0.0},
      {0.1, 0.2, 0.30000000000000004, 0.020000000000000004, 0.5, -0.1},
  };
  for (const 例& e : 例表) {
    SCOPED_TRACE(std::to_string(e.a) + " " + std::to_string(e.b));
    EXPECT_EQ(算(小::加, e.a, e.b), e.和);
    EXPECT_EQ(算(小::乘, e.a, e.b), e.积);
    EXPECT_EQ(算(小::除以, e.a, e.b), e.商);
    EXPECT_EQ(算(小::减, e.a, e.b), e.差);
  }
  // The table cannot see the sign of zero, since -0.0 == 0.0 holds, so the sign bit of -1.0 * 0.0
  // is checked on its own.
  EXPECT_TRUE(std::signbit(算(小::乘, -1.0, 0.0)));
  EXPECT_TRUE(std::isnan(算(小::除以, 0.0, 0.0)));
  EXPECT_TRUE(std::isnan(算(小::减, 无穷, 无穷)));
  EXPECT_TRUE(std::isnan(算(小::加, std::nan(""), 1.0)));
}

TEST_F(运行时测试, 小数表示六位小数) {
  struct 例 {
    double x;
    std::string 文;
  };
  // The text always has six decimals and no exponent, so small values round to the nearest
  // millionth: 1e-7 becomes 0.000000. A negative zero keeps its minus sign.
  const std::vector<例> 例表 = {
      {0.1, "0.100000"},
      {1.5, "1.500000"},
      {-1.0, "-1.000000"},
      {1e-7, "0.000000"},
      {0x1p-20, "0.000001"},  // 9.5e-7, rounded up
      {0x1p-21, "0.000000"},  // 4.8e-7, rounded down
      {-0.0, "-0.000000"},
      {0.0, "0.000000"},
      {2.0000005, "2.000001"},  // the double lies just above the tie
      {123456.789, "123456.789000"},
      {1e20, "100000000000000000000.000000"},
      {无穷, "inf"},
      {-无穷, "-inf"},
  };
  for (const 例& e : 例表) {
    // Both functions must give the same text for a row, though they are two separate functions.
    EXPECT_EQ(文(小::小数表示, e.x), e.文);
    EXPECT_EQ(文(小::表示, e.x), e.文);
  }
  // Only the letters are looked for, because a NaN may be printed with a sign in front.
  EXPECT_NE(文(小::小数表示, std::nan("")).find("nan"), std::string::npos);
  // The largest double: all 309 integral digits, no exponent.
  std::string 大 = 文(小::小数表示, std::numeric_limits<double>::max());
  // 309 digits, the point and six decimals make 316 characters, which any output buffer has to
  // hold, with one more for the minus sign tested below.
  EXPECT_EQ(大.size(), 309u + 7u);
  EXPECT_EQ(大.substr(0, 17), "17976931348623157");
  EXPECT_EQ(大.substr(309), ".000000");
  EXPECT_EQ(文(小::表示, -std::numeric_limits<double>::max()), "-" + 大);
}

TEST_F(运行时测试, 小数表示是另一个函数) {
  EXPECT_NE(小::表示.载荷, 小::小数表示.载荷);
  EXPECT_EQ(小::表示.标签, 小::小数表示.标签);
}

TEST_F(运行时测试, 理解小数读开头的数) {
  struct 例 {
    std::string 文;
    double x;
  };
  // Reading takes the longest valid number at the start and ignores the rest: "1e" has no exponent
  // digits and gives 1, and "0x1p4" is hexadecimal, 1 * 2^4 = 16. Text without a number gives 0,
  // overflow gives infinity and 1e-400 underflows to 0.
  const std::vector<例> 例表 = {
      {"  1.5e3", 1500.0},
      {"\t\n -2.5abc", -2.5},
      {"+.5", 0.5},
      {"1e-2x", 0.01},
      {"1e", 1.0},
      {"0x1p4", 16.0},
      {"", 0.0},
      {".", 0.0},
      {"-", 0.0},
      {"abc", 0.0},
      {"1,5", 1.0},  // a comma is never the decimal point
      {"1e400", 无穷},
      {"-1e400", -无穷},
      {"INFINITY", 无穷},
      {"-inf", -无穷},
      {"1e-400", 0.0},
      {std::string("7.25\0" "9", 6), 7.25},  // reading ends at a zero byte
      {"0.30000000000000004", 0.30000000000000004},
  };
  for (const 例& e : 例表) {
    翊文值 r = 测试::求值(小::理解小数, {测试::串(e.文)});
    EXPECT_EQ(r.标签, (uint64_t)种_小数);
    EXPECT_EQ(小数值(r), e.x) << e.文;
  }
  EXPECT_TRUE(std::isnan(小数值(测试::求值(小::理解小数, {静态串("NaN")}))));
  EXPECT_EQ(小数值(测试::求值(小::理解小数, {静态串("42.5")})), 42.5);
  // What is written reads back.
  for (double x : {0.5, -3.25, 1e15, 123456.789}) {
    翊文值 s = 测试::求值(小::小数表示, {小数(x)});
    EXPECT_EQ(小数值(测试::求值(小::理解小数, {s})), x);
  }
}

}  // namespace
