// The shared counter: one number per call of either function, in call order.
#include "拓展库/顺序标识符/顺序标识符.h"

#include <climits>

#include "测试工具.h"

namespace 顺 = 拓展库::顺序标识符::顺序标识符;

namespace {

// The prefix and the decimal digits of n.
std::string 接(const char* 前缀, int64_t n) {
  std::string s = 前缀;
  s += std::to_string(n);
  return s;
}

int64_t 下一个() { return 整数值(测试::求值(顺::下个序数, {元值})); }
std::string 下一名(const std::string& 前缀) {
  return 测试::文(测试::求值(顺::下个字符序数, {测试::串(前缀)}));
}

TEST_F(运行时测试, 顺序标识符从一开始且依次递增) {
  // Modules later in the start-up order may already have drawn; the
  // initialiser itself makes a counter that holds 1.
  测试::求值(测试::闭包(顺::初始化), {元值});
  EXPECT_EQ(整数值(翊文_读取引用(顺::内部存储)), 1);
  EXPECT_EQ(下一个(), 1);
  EXPECT_EQ(下一个(), 2);
  EXPECT_EQ(整数值(翊文_读取引用(顺::内部存储)), 3);
}

TEST_F(运行时测试, 字符序数与整数序数共用一个计数) {
  int64_t n = 下一个();
  EXPECT_EQ(下一名("x"), 接("x", n + 1));
  EXPECT_EQ(下一个(), n + 2);
  // Same prefix twice: two names; one draw between makes the gap two.
  EXPECT_EQ(下一名("x"), 接("x", n + 3));
  EXPECT_EQ(下一名("x"), 接("x", n + 4));
  下一个();
  EXPECT_EQ(下一名("x"), 接("x", n + 6));
  // No separator and no check of the prefix.
  EXPECT_EQ(下一名(""), std::to_string(n + 7));
  EXPECT_EQ(下一名("变量1"), 接("变量1", n + 8));
}

TEST_F(运行时测试, 顺序标识符在上限处回绕) {
  翊文_写入引用(整数(INT64_MAX), 顺::内部存储);
  EXPECT_EQ(下一个(), INT64_MAX);
  EXPECT_EQ(下一名("负"), 接("负", INT64_MIN));
  EXPECT_EQ(下一个(), INT64_MIN + 1);
}

TEST_F(运行时测试, 顺序标识符的计数经得起回收) {
  const int 次 = 测试::压力() ? 200 : 20000;
  int64_t 首 = 下一个();
  for (int i = 1; i <= 次; ++i) {
    ASSERT_EQ(下一名("名"), 接("名", 首 + 2 * i - 1));
    ASSERT_EQ(下一个(), 首 + 2 * i);
  }
}

}  // namespace
