// Random numbers: one draw of rand() each, reduced modulo n for n > 0.
#include "标准库/数学运算/随机.h"

#include <cstdlib>

#include "测试工具.h"

namespace 随 = 标准库::数学运算::随机;

namespace {

int64_t 取整(int64_t n) { return 整数值(测试::求值(随::获取随机整数, {整数(n)})); }

TEST_F(运行时测试, 随机整数是一次抽取) {
  for (int64_t n : std::initializer_list<int64_t>{1, 2, 7, 100, 0, -5, INT64_MAX, INT64_MIN}) {
    for (unsigned 种子 : {1u, 7u, 12345u}) {
      // The same seed is set twice, so the expected draw and the function's own draw both come
      // first in the same sequence. An extra draw inside the function would give a different
      // number.
      std::srand(种子);
      int64_t r = std::rand();
      std::srand(种子);
      EXPECT_EQ(取整(n), n > 0 ? r % n : r) << n << " " << 种子;
    }
  }
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(取整(1), 0);
    int64_t r = 取整(10);
    EXPECT_TRUE(r >= 0 && r < 10) << r;
    r = 取整(-5);
    // With n at or below 0 the draw comes back unreduced, so the bound is the largest value of
    // rand().
    EXPECT_TRUE(r >= 0 && r <= 2147483647) << r;
  }
}

TEST_F(运行时测试, 随机小数是抽取除以最大值) {
  for (unsigned 种子 : {3u, 99u}) {
    std::srand(种子);
    double 期 = (double)std::rand() / 2147483647.0;
    std::srand(种子);
    // The argument is not looked at.
    翊文值 r = 测试::求值(随::获取随机小数, {整数(5)});
    EXPECT_EQ(r.标签, (uint64_t)种_小数);
    EXPECT_EQ(小数值(r), 期);
  }
  for (int i = 0; i < 200; ++i) {
    double x = 小数值(测试::求值(随::获取随机小数, {元值}));
    // 1.0 is included because a draw can equal the divisor.
    EXPECT_TRUE(x >= 0.0 && x <= 1.0) << x;
  }
}

}  // namespace
