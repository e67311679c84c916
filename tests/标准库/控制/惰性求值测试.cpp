// Forcing a thunk runs it every time.
#include "标准库/控制/惰性求值.h"

#include "测试工具.h"

namespace 惰 = 标准库::控制::惰性求值;

namespace {

翊文值 计格;  // a reference cell holding a count

// Thunk: increments the count, returns it.
跳转 增码(翊文值* 帧) {
  编译帧<> 上{帧, 增码};
  if (!上.在入口()) 上.未知序数();
  EXPECT_EQ(种类(上.参数()), 种_空值);
  翊文值 n = 整数(整数值(翊文_读取引用(计格)) + 1);
  翊文_写入引用(n, 计格);
  return 上.返回(n);
}

TEST_F(运行时测试, 行每次都运行其体) {
  计格 = 翊文_新建引用(整数(0));
  翊文_登记垃圾回收根(静态对象值(&计格));
  EXPECT_EQ(整数值(测试::求值(惰::行, {静态闭包<增码>()})), 1);
  EXPECT_EQ(整数值(测试::求值(惰::行, {静态闭包<增码>()})), 2);
  EXPECT_EQ(整数值(翊文_读取引用(计格)), 2);
}

// Thunk capturing n: 7 at 0, else forces the thunk of n − 1 through 行 as its
// last action.
enum class 倒数参 { 数, 元, 参数数 };
跳转 倒数码(翊文值* 帧) {
  编译帧<无局, 单步, 倒数参> 上{帧, 倒数码};
  if (!上.在入口()) 上.未知序数();
  int64_t n = 整数值(上.参(倒数参::数));
  if (n == 0) return 上.返回(整数(7));
  return 上.尾调用(惰::行, 造元组({函数指针值(倒数码), 整数(n - 1)}));
}

TEST_F(运行时测试, 行以尾调用运行其体) {
  // Far deeper than the stack's 2^20 slots allow for calls that keep frames.
  const int64_t n = 测试::压力() ? 2000 : 1000000;
  EXPECT_EQ(整数值(测试::求值(惰::行, {造元组({函数指针值(倒数码), 整数(n)})})), 7);
}

}  // namespace
