// Scalar services: wrapping integer arithmetic, decimals, conversions,
// random numbers, clocks, environment, arguments and the exit.
#include "数值.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "测试工具.h"

namespace {

constexpr int64_t 最小 = INT64_MIN, 最大 = INT64_MAX;
const double 无穷 = std::numeric_limits<double>::infinity();
const double 非数 = std::numeric_limits<double>::quiet_NaN();

// Checks payload and tag together. The low byte of the tag is 2 either way and the bits above it
// repeat the sign: 5 has tag 2, -1 has 0xFFFFFFFFFFFFFF02. A result with the right number but a
// stale sign part fails here.
void 是整数(翊文值 v, int64_t n) {
  EXPECT_EQ(整数值(v), n);
  EXPECT_EQ(v.标签, n < 0 ? 0xFFFFFFFFFFFFFF02ull : 2u) << n;
}

TEST_F(运行时测试, 整数运算回绕且不陷入) {
  struct 例 {
    int64_t a, b, 和, 积, 商;
  };
  // Quotients are cut towards zero (-7 / 2 is -3) and a zero divisor yields 0. INT64_MIN / -1,
  // which traps on x86 hardware, wraps back to INT64_MIN. Sums and products keep the low 64 bits:
  // 2^62 * 4 is 2^64 and gives 0, and INT64_MAX squared gives 1.
  const std::vector<例> 例表 = {
      {7, -2, 5, -14, -3},
      {-7, 2, -5, -14, -3},
      {7, 2, 9, 14, 3},
      {5, 0, 5, 0, 0},
      {0, 0, 0, 0, 0},
      {最大, 1, 最小, 最大, 最大},
      {最小, -1, 最大, 最小, 最小},
      {最小, 0, 最小, 0, 0},
      {最小, 1, 最小 + 1, 最小, 最小},
      {最大, -1, 最大 - 1, 最小 + 1, 最小 + 1},
      {1ll << 62, 4, (1ll << 62) + 4, 0, 1ll << 60},
      {最大, 最大, -2, 1, 1},
  };
  for (const 例& e : 例表) {
    是整数(翊文_整数加(整数(e.a), 整数(e.b)), e.和);
    是整数(翊文_整数乘(整数(e.a), 整数(e.b)), e.积);
    是整数(翊文_整数除(整数(e.a), 整数(e.b)), e.商);
  }
  // This helper works on bare int64_t values instead of tagged ones, and has to wrap in both
  // directions too.
  EXPECT_EQ(整数减值(最小, 1), 最大);
  EXPECT_EQ(整数减值(最大, -1), 最小);
}

TEST_F(运行时测试, 整数转字符串) {
  struct 例 {
    int64_t n;
    const char* 文;
  };
  // INT64_MIN has no positive counterpart, so a conversion that negates first and then prints
  // digits would overflow on it.
  for (例 e : {例{0, "0"}, 例{-1, "-1"}, 例{42, "42"}, 例{最大, "9223372036854775807"},
               例{最小, "-9223372036854775808"}}) {
    翊文值 s = 翊文_整数转字符串(整数(e.n));
    EXPECT_EQ(种类(s), 种_堆字节串);
    EXPECT_EQ(测试::文(s), e.文);
  }
}

TEST_F(运行时测试, 字符串转整数) {
  struct 例 {
    std::string 文;
    int64_t n;
  };
  // White space and one sign may come first, then digits count up to the first other byte, a zero
  // byte included; no digits give 0. Numbers out of range stop at the limit instead of wrapping,
  // so 9223372036854775808 gives INT64_MAX. A long run of leading zeros is not an overflow.
  const std::vector<例> 例表 = {
      {" 42abc", 42},
      {"abc", 0},
      {"-0", 0},
      {"", 0},
      {"-", 0},
      {"+", 0},
      {"+7", 7},
      {" \t\n\v\f\r-12x3", -12},
      {"0x1F", 0},
      {"- 1", 0},
      {"--1", 0},
      {"99999999999999999999", 最大},
      {"-99999999999999999999", 最小},
      {"9223372036854775807", 最大},
      {"9223372036854775808", 最大},
      {"-9223372036854775808", 最小},
      {"-9223372036854775809", 最小},
      {"00000000000000000000000012", 12},
      {std::string("12\0" "34", 5), 12},
      {"\xe4\xb8\x80" "5", 0},
  };
  for (const 例& e : 例表) 是整数(翊文_字符串转整数(测试::串(e.文)), e.n);
}

TEST_F(运行时测试, 小数运算与转换) {
  // Compared exactly: the result must be the very double that C++ computes, which is not 0.3.
  EXPECT_EQ(小数值(翊文_小数加(小数(0.1), 小数(0.2))), 0.1 + 0.2);
  EXPECT_EQ(小数值(翊文_小数减(小数(1.0), 小数(0.75))), 0.25);
  EXPECT_EQ(小数值(翊文_小数乘(小数(1.5), 小数(-4.0))), -6.0);
  // Unlike the integer service, which gives 0, decimal division by zero follows IEEE 754: an
  // infinity with the sign of the dividend, or NaN for 0 / 0.
  EXPECT_EQ(小数值(翊文_小数除(小数(1.0), 小数(0.0))), 无穷);
  EXPECT_EQ(小数值(翊文_小数除(小数(-1.0), 小数(0.0))), -无穷);
  EXPECT_TRUE(std::isnan(小数值(翊文_小数除(小数(0.0), 小数(0.0)))));
  EXPECT_EQ(翊文_小数加(小数(1), 小数(2)).标签, (uint64_t)种_小数);

  struct 例 {
    double x;
    int64_t n;
  };
  // The fraction is cut off and the range saturates. 9223372036854775808.0 is 2^63, one past
  // INT64_MAX, and becomes INT64_MAX; 9223372036854774784.0 is the largest double below it and
  // converts exactly. NaN gives 0. A bare C++ cast would be undefined for the NaN and out-of-range
  // rows.
  const std::vector<例> 例表 = {
      {非数, 0},        {-非数, 0},      {无穷, 最大},    {-无穷, 最小},    {1e19, 最大},
      {-1e19, 最小},    {2.9, 2},        {-2.9, -2},      {-0.5, 0},        {9223372036854775808.0, 最大},
      {-9223372036854775808.0, 最小},    {9223372036854774784.0, 9223372036854774784},
  };
  for (const 例& e : 例表) 是整数(翊文_小数转整数(小数(e.x)), e.n);

  EXPECT_EQ(小数值(翊文_整数转小数(整数(最小))), -9223372036854775808.0);
  // 2^53 + 1 lies halfway between two doubles and rounds to the even one, 2^53.
  EXPECT_EQ(小数值(翊文_整数转小数(整数((1ll << 53) + 1))), 9007199254740992.0);
  EXPECT_EQ(小数值(翊文_整数转小数(整数(-3))), -3.0);
}

TEST_F(运行时测试, 小数与文字) {
  struct 例 {
    double x;
    std::string 文;
  };
  const std::vector<例> 例表 = {
      {0.5, "0.500000"},
      {3.14, "3.140000"},
      {1e20, "100000000000000000000.000000"},
      {-0.0, "-0.000000"},
      {1e-7, "0.000000"},
      {无穷, "inf"},
      {-无穷, "-inf"},
  };
  for (const 例& e : 例表) EXPECT_EQ(测试::文(翊文_小数转字符串(小数(e.x))), e.文);
  std::string 大 = 测试::文(翊文_小数转字符串(小数(-std::numeric_limits<double>::max())));
  // A sign, 309 digits, the point and six decimals make 317 characters, so a small fixed buffer
  // would not hold the text.
  EXPECT_EQ(大.size(), 1 + 309 + 7u);
  EXPECT_EQ(大.substr(0, 5), "-1797");
  // C libraries may print a NaN with or without a sign, so the test looks for the word alone.
  EXPECT_NE(测试::文(翊文_小数转字符串(小数(非数))).find("nan"), std::string::npos);

  struct 读例 {
    std::string 文;
    double x;
  };
  // Reading stops at the first byte that cannot continue the number: "1,5" gives 1, and text
  // without a number gives 0. The literal with the zero byte is split because \01 would be a
  // single octal escape.
  const std::vector<读例> 读表 = {
      {"3.5", 3.5}, {" -2e3x", -2000.0}, {"0x1p4", 16.0}, {"inf", 无穷}, {"-Infinity", -无穷},
      {"abc", 0.0}, {"", 0.0}, {"1,5", 1.0}, {".25", 0.25}, {std::string("7\0" "1", 3), 7.0},
  };
  for (const 读例& e : 读表) {
    翊文值 v = 翊文_字符串转小数(测试::串(e.文));
    EXPECT_EQ(v.标签, (uint64_t)种_小数);
    EXPECT_EQ(小数值(v), e.x) << e.文;
  }
  // NaN is unequal to itself, so it cannot be a row of the table above.
  EXPECT_TRUE(std::isnan(小数值(翊文_字符串转小数(测试::串("nan")))));
}

// A locale whose decimal point is a comma, built for the test in a folder
// of its own; false when this system cannot build locales.
bool 装上逗号区域(const std::string& 夹) {
  { std::ofstream(夹 + "/源") << "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"\"\ngrouping -1\n"
                                   "END LC_NUMERIC\n"; }
  std::string 命令 = "localedef -c -i '" + 夹 + "/源' -f UTF-8 '" + 夹 + "/qk逗号' >/dev/null 2>&1";
  (void)std::system(命令.c_str());
  // LOCPATH makes setlocale search the test's own folder. The outcome of localedef can be ignored,
  // because a failed build shows as a null result here.
  setenv("LOCPATH", 夹.c_str(), 1);
  return setlocale(LC_NUMERIC, "qk逗号") != nullptr;
}

// Decimal texts do not follow the process's locale: written under a locale
// with a decimal comma they still read back.
TEST_F(运行时测试, 小数文字不随区域设置) {
  char 模板[] = "/tmp/qk区域XXXXXX";
  ASSERT_NE(mkdtemp(模板), nullptr);
  std::string 夹 = 模板;
  bool 装上 = 装上逗号区域(夹);
  char 逗号[8];
  // Printed by the C library directly, as a probe that the comma really governs number formatting
  // at this moment.
  std::snprintf(逗号, sizeof 逗号, "%.1f", 0.5);
  std::string 写出 = 测试::文(翊文_小数转字符串(小数(-2.25)));
  double 读回 = 小数值(翊文_字符串转小数(测试::串(写出)));
  ::testing::internal::CaptureStderr();
  打印翊文值(小数(-2.25), 0);
  std::string 转储 = ::testing::internal::GetCapturedStderr();
  // The locale is put back before the skip and the checks below, so that leaving early cannot hand
  // a decimal comma to later tests.
  setlocale(LC_NUMERIC, "C");
  unsetenv("LOCPATH");
  std::system(("rm -rf '" + 夹 + "'").c_str());
  if (!装上) GTEST_SKIP() << "no locale with a decimal comma can be built here";
  ASSERT_STREQ(逗号, "0,5");  // the locale is in force
  EXPECT_EQ(写出, "-2.250000");
  EXPECT_EQ(读回, -2.25);
  EXPECT_EQ(转储, "小数：-2.250000");
}

TEST_F(运行时测试, 平台与随机数) {
  EXPECT_EQ(翊文_运行于Windows().载荷, 0u);
  EXPECT_EQ(翊文_运行于MacOS().载荷, 0u);
  EXPECT_EQ(翊文_运行于Linux().载荷, 1u);
  EXPECT_EQ(翊文_运行于Linux().标签, (uint64_t)种_爻);

  for (int64_t n : {(int64_t)1000, (int64_t)0, (int64_t)-5, 最小, (int64_t)1, 最大}) {
    // Seeding twice with the same number makes both draws equal, so the service must use the first
    // rand() after the seed. A positive bound gives r % n; a zero or negative bound returns the
    // draw itself, which avoids dividing by zero.
    std::srand(42);
    int64_t r = std::rand();
    std::srand(42);
    是整数(翊文_获取随机整数(整数(n)), n > 0 ? r % n : r);
  }
  for (int i = 0; i < 100; ++i) 是整数(翊文_获取随机整数(整数(1)), 0);
  std::srand(9);
  // The divisor is RAND_MAX in glibc, so the result can reach 1.0 itself.
  double 期 = (double)std::rand() / 2147483647.0;
  std::srand(9);
  翊文值 d = 翊文_获取随机小数();
  EXPECT_EQ(d.标签, (uint64_t)种_小数);
  EXPECT_EQ(小数值(d), 期);
}

// Adds up in int64_t and rounds once to double. Past 2^53 nanoseconds, about 104 days,
// neighbouring values merge, but rounding keeps their order, so comparing with <= still holds.
double 单调纳秒() {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)((int64_t)t.tv_sec * 1000000000 + t.tv_nsec);
}

TEST_F(运行时测试, 时钟与日期) {
  double 前 = 单调纳秒();
  double t = 小数值(翊文_获取当前纳秒时间());
  double 后 = 单调纳秒();
  EXPECT_LE(前, t);
  EXPECT_LE(t, 后);

  std::string 日 = 测试::文(翊文_获取当前本地日期时间字符串());
  // The layout is that of asctime: 24 characters and a newline, with a space in front of a
  // one-digit day.
  EXPECT_EQ(日.size(), 25u);
  EXPECT_TRUE(std::regex_match(日, std::regex("[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9]\\d \\d\\d:\\d\\d:\\d\\d \\d{4}\n")))
      << 日;

  // The year before and after the calls: a new year may begin in between.
  auto 今年 = [] {
    std::time_t 现 = std::time(nullptr);
    struct tm 分;
    localtime_r(&现, &分);
    return std::to_string(分.tm_year + 1900);
  };
  std::string 前年 = 今年();
  std::string 年 = 测试::文(翊文_格式化当前本地日期时间(测试::串("%Y")));
  std::string 带字 = 测试::文(翊文_格式化当前本地日期时间(测试::串("年份%Y")));
  // The format ends at its zero byte, so the month must not show up.
  std::string 截断 = 测试::文(翊文_格式化当前本地日期时间(测试::串(std::string("%Y\0%m", 5))));
  // A result longer than twice the format still comes out whole.
  std::string 全 = 测试::文(翊文_格式化当前本地日期时间(测试::串("%c")));
  std::string 后年 = 今年();
  auto 是其一 = [&](const std::string& y) { return y == 前年 || y == 后年; };
  EXPECT_TRUE(是其一(年)) << 年;
  // 年份 takes six bytes in UTF-8, hence the cut at 6.
  EXPECT_TRUE(带字.rfind("年份", 0) == 0 && 是其一(带字.substr(6))) << 带字;
  EXPECT_TRUE(是其一(截断)) << 截断;
  EXPECT_GT(全.size(), 3u);
  EXPECT_TRUE(全.find(前年) != std::string::npos || 全.find(后年) != std::string::npos) << 全;
  // strftime returns 0 for an empty result as well as for a buffer that is too small, so an empty
  // format must not be taken for lack of room.
  EXPECT_EQ(测试::文(翊文_格式化当前本地日期时间(测试::串(""))), "");
}

TEST_F(运行时测试, 环境变量) {
  setenv("QK_数值测试_空", "", 1);
  setenv("QK_数值测试_值", "值 value", 1);
  unsetenv("QK_数值测试_无");
  struct 例 {
    const char* 名;
    bool 有;
    const char* 值;
  };
  // A variable set to nothing and one not set both give an empty text; the flag alone tells them
  // apart.
  for (例 e : {例{"QK_数值测试_空", true, ""}, 例{"QK_数值测试_值", true, "值 value"},
               例{"QK_数值测试_无", false, ""}}) {
    翊文值 r = 翊文_获取环境变量(测试::串(e.名));
    ASSERT_EQ(计数(r), 2u);
    EXPECT_EQ(环境变量记录::取(r, 环境变量域::已设置).标签, (uint64_t)种_爻);
    EXPECT_EQ(爻真(环境变量记录::取(r, 环境变量域::已设置)), e.有);
    EXPECT_EQ(种类(环境变量记录::取(r, 环境变量域::值)), 种_堆字节串);
    EXPECT_EQ(测试::文(环境变量记录::取(r, 环境变量域::值)), e.值);
  }
  unsetenv("QK_数值测试_空");
  unsetenv("QK_数值测试_值");
}

TEST_F(运行时测试, 命令行程序名与参数) {
  int 原数 = 全局参数数量;
  char** 原值 = 全局参数值;
  char 名[] = "程序", 甲[] = "甲", 乙[] = "", 丙[] = "丙 丁";
  char* 参[] = {名, 甲, 乙, 丙, nullptr};
  // The array is local to this test, so both globals have to be put back before it returns.
  全局参数数量 = 4;
  全局参数值 = 参;
  翊文值 n = 翊文_获取命令行程序名();
  EXPECT_EQ(n.载荷, reinterpret_cast<uint64_t>(名));
  // Six bytes of 程序 and the closing zero make 7. The payload is the address in argv itself, so the
  // name is not copied.
  EXPECT_EQ(n.标签, (7ull << 16) | 种_静态字节串);
  翊文值 a = 翊文_获取命令行参数();
  // The program name is left out: four entries give three arguments.
  ASSERT_EQ(整数值(数组记录::取(a, 数组域::长)), 3);
  翊文值 组 = 数组记录::取(a, 数组域::元组);
  ASSERT_EQ(计数(组), 3u);
  char* 期[] = {甲, 乙, 丙};
  for (int i = 0; i < 3; ++i) {
    翊文值 s = 元组项(组, (uint64_t)i);
    EXPECT_EQ(种类(s), 种_静态字节串);
    EXPECT_EQ(s.载荷, reinterpret_cast<uint64_t>(期[i]));
    EXPECT_EQ(测试::文(s), 期[i]);
  }
  全局参数数量 = 1;
  翊文值 空 = 翊文_获取命令行参数();
  EXPECT_EQ(整数值(数组记录::取(空, 数组域::长)), 0);
  // Without arguments the tuple field holds payload 0 and tag 1, not a tuple of length zero.
  EXPECT_EQ(数组记录::取(空, 数组域::元组).载荷, 0u);
  EXPECT_EQ(数组记录::取(空, 数组域::元组).标签, 1u);
  全局参数数量 = 原数;
  全局参数值 = 原值;
}

TEST_F(运行时测试, 退出进程取低位状态) {
  EXPECT_EXIT(翊文_退出进程(整数(3)), ::testing::ExitedWithCode(3), "");
  // The parent sees the low eight bits of the status: 0x100000007 becomes 7, and -1 below becomes
  // 255.
  EXPECT_EXIT(翊文_退出进程(整数(0x100000007)), ::testing::ExitedWithCode(7), "");
  EXPECT_EXIT(翊文_退出进程(整数(0)), ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(翊文_退出进程(整数(-1)), ::testing::ExitedWithCode(255), "");
}

}  // namespace
