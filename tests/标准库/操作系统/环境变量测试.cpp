/*
 * Sets up variables that are empty, filled and absent, then checks that a lookup returns a pair of
 * a set flag and a text. The flag is what tells an empty variable from an absent one, since both
 * give "".
 */
#include "标准库/操作系统/环境变量.h"

#include <cstdlib>

#include "测试工具.h"

namespace 环 = 标准库::操作系统::环境变量;

namespace {
TEST_F(运行时测试, 获取环境变量) {
  // The last argument 1 overwrites any value inherited from the environment.
  setenv("QK_环境测试_空", "", 1);
  setenv("QK_环境测试_值", "甲=乙 丙", 1);
  unsetenv("QK_环境测试_无");
  struct { const char* 名; bool 有; const char* 值; } 例[] = {
      {"QK_环境测试_空", true, ""},
      {"QK_环境测试_值", true, "甲=乙 丙"},
      {"QK_环境测试_无", false, ""},
      {"", false, ""},
  };
  for (auto& e : 例) {
    翊文值 r = 测试::求值(环::获取环境变量, {测试::串(e.名)});
    ASSERT_EQ(种类(r), 种_元组) << e.名;
    ASSERT_EQ(计数(r), 2u);
    EXPECT_EQ(环境变量记录::取(r, 环境变量域::已设置).标签, (uint64_t)种_爻);
    EXPECT_EQ(爻真(环境变量记录::取(r, 环境变量域::已设置)), e.有) << e.名;
    EXPECT_EQ(测试::文(环境变量记录::取(r, 环境变量域::值)), e.值) << e.名;
  }
  // A value set after start-up is seen: nothing is cached.
  setenv("QK_环境测试_无", "后来", 1);
  翊文值 r = 测试::求值(环::获取环境变量, {测试::串("QK_环境测试_无")});
  EXPECT_EQ(测试::文(环境变量记录::取(r, 环境变量域::值)), "后来");
  unsetenv("QK_环境测试_空");
  unsetenv("QK_环境测试_值");
  unsetenv("QK_环境测试_无");
}
}  // namespace
