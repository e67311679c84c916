/*
 * Runs the clock and date functions and judges them by what holds at any moment. Clock readings
 * are compared only with each other, elapsed times come from fixed nanosecond counts, and date
 * texts are matched against patterns or the C library's own year.
 */
#include "标准库/操作系统/时间.h"

#include <ctime>
#include <regex>
#include <string>

#include "测试工具.h"

namespace 时 = 标准库::操作系统::时间;

namespace {
TEST_F(运行时测试, 纳秒时间单调) {
  翊文值 a = 测试::求值(时::获取当前纳秒时间, {元值});
  翊文值 b = 测试::求值(时::获取当前纳秒时间, {元值});
  EXPECT_EQ(a.标签, (uint64_t)种_小数);
  EXPECT_GT(小数值(a), 0.0);
  EXPECT_GE(小数值(b), 小数值(a));
}

TEST_F(运行时测试, 用时秒数表示终减始) {
  // The difference is divided by 1e9 and written with six decimals: 4.0e5 ns gives "0.000400".
  struct { double 始, 终; const char* 文; } 例[] = {
      {0.0, 1.5e9, "1.500000"},
      {2.5e9, 2.5e9, "0.000000"},
      {1.0e9, 0.0, "-1.000000"},       // end before start: negative
      {1.0e9, 1.0e9 + 4.0e5, "0.000400"},
      {0.0, 1.0e20, "100000000000.000000"},
  };
  for (auto& e : 例) {
    翊文值 r = 测试::求值(时::用时秒数表示, {小数(e.始), 小数(e.终)});
    EXPECT_EQ(测试::文(r), e.文) << e.始 << " " << e.终;
  }
  // The start is held in the partial application.
  static 翊文值 始;
  登记(始);
  始 = 测试::求值(时::用时秒数表示, {小数(1.0e9)});
  EXPECT_EQ(测试::文(测试::求值(始, {小数(3.0e9)})), "2.000000");
  EXPECT_EQ(测试::文(测试::求值(始, {小数(1.5e9)})), "0.500000");
}

TEST_F(运行时测试, 当前日期时间格式表示) {
  std::string 戳 = 测试::文(测试::求值(时::当前日期时间格式表示, {测试::串("[%Y-%m-%d %H:%M:%S] ")}));
  EXPECT_TRUE(std::regex_match(戳, std::regex(R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\] )"))) << 戳;
  EXPECT_EQ(测试::文(测试::求值(时::当前日期时间格式表示, {测试::串("")})), "");
  std::string 年 = 测试::文(测试::求值(时::当前日期时间格式表示, {测试::串("%Y")}));
  std::time_t t = std::time(nullptr);
  struct tm 分;
  localtime_r(&t, &分);
  // tm_year counts from 1900, so 124 stands for 2024.
  EXPECT_EQ(年, std::to_string(分.tm_year + 1900));
}

TEST_F(运行时测试, 当前日期时间表示是ctime形式) {
  std::string 文 = 测试::文(测试::求值(时::当前日期时间表示, {元值}));
  // "Www Mmm dd hh:mm:ss yyyy" is 24 characters and the newline makes 25; a one-digit day is
  // padded with a space.
  ASSERT_EQ(文.size(), 25u);
  EXPECT_TRUE(std::regex_match(文, std::regex(R"([A-Z][a-z]{2} [A-Z][a-z]{2} [ \d]\d \d\d:\d\d:\d\d \d{4}\n)")))
      << 文;
}
}  // namespace
