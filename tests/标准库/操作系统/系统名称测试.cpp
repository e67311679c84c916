/*
 * Evaluates the three system tests with two different arguments and expects a boolean that is true
 * for Linux alone.
 */
#include "标准库/操作系统/系统名称.h"

#include "测试工具.h"

namespace 系 = 标准库::操作系统::系统名称;

namespace {
TEST_F(运行时测试, 系统名称是Linux) {
  struct { const 翊文值* 定义; bool 期; } 例[] = {
      {&系::当前系统是微软Windows, false},
      {&系::当前系统是苹果MacOS, false},
      {&系::当前系统是Linux, true},
  };
  for (auto& e : 例) {
    for (翊文值 参 : {元值, 整数(5)}) {  // the argument is not looked at
      翊文值 r = 测试::求值(*e.定义, {参});
      EXPECT_EQ(r.标签, (uint64_t)种_爻);
      EXPECT_EQ(r.载荷, e.期 ? 1u : 0u);
    }
  }
}
}  // namespace
