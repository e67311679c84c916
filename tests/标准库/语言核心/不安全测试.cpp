// The unchecked cast hands its value back bit for bit.
#include "标准库/语言核心/不安全.h"

#include "测试工具.h"

namespace 不 = 标准库::语言核心::不安全;

namespace {

TEST_F(运行时测试, 不安全转换不改变值) {
  for (翊文值 v : {整数(-5), 整数(7), 静态串("串"), 罄()}) {
    翊文值 r = 测试::求值(不::不安全转换, {v});
    EXPECT_EQ(r.载荷, v.载荷);
    EXPECT_EQ(r.标签, v.标签);
  }
}

}  // namespace
