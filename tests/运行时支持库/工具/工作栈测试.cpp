// The work stack above a native step's frame: what it holds is seen and
// moved by collections, its sections give their slots back, and it ends the
// program at the stack mark as a deep frame does.
#include "运行时支持库/工具/工作栈.h"

#include <string>

#include "测试工具.h"

namespace {

std::string 项文(int64_t i) { return std::string(40, '-') + std::to_string(i); }

// 存串 n: n fresh strings kept only on the work stack while the heap fills
// up, then the list of them in the order pushed. Checks the positions and
// the sections on the way.
翊文值 存串体(原生帧<无参>& 上) {
  工作栈 栈{上};
  int64_t n = 整数值(上.参数());
  uint32_t 底 = 栈.推(上.参数());
  EXPECT_EQ(底, 0u);
  for (int64_t i = 0; i < n; ++i) {
    栈.安全点();
    EXPECT_EQ(栈.推(造串(项文(i))), (uint32_t)(i + 1));
  }
  {
    工作栈::段 段{栈};
    栈.推(整数(1));
    栈.推(整数(2));
    EXPECT_EQ(整数值(栈.弹()), 2);
    EXPECT_EQ(栈.用, (uint32_t)n + 2);
  }
  EXPECT_EQ(栈.用, (uint32_t)n + 1);
  栈.留出(2 * (uint64_t)n);
  翊文值 l = 罄();
  for (uint32_t i = 栈.用; i > 1; --i) l = 造缀(栈[i - 1], l);
  栈.退至(0);
  return l;
}

TEST(工作栈, 所存之值经回收仍在且按序) {
  // 1 MiB heap (65536 slots): the strings take more than that together.
  测试::准备(1);
  static 翊文值 存串;
  存串 = 原生帧定义<无参, 无局, 存串体>();
  翊文_登记垃圾回收根(静态对象值(&存串));
  const int64_t n = 测试::压力() ? 300 : 20000;
  uint64_t 前 = 垃圾回收次数;
  auto 元素 = 测试::列元素(测试::求值(存串, {整数(n)}));
  EXPECT_GT(垃圾回收次数, 前);
  ASSERT_EQ((int64_t)元素.size(), n);
  for (int64_t i = 0; i < n; ++i) ASSERT_EQ(测试::文(元素[i]), 项文(i)) << i;
}

// 推满 _: pushes until the stack mark ends the program.
翊文值 推满体(原生帧<无参>& 上) {
  工作栈 栈{上};
  for (;;) 栈.推(整数(0));
}

TEST(工作栈DeathTest, 推过栈标记即结束) {
  测试::准备(4, 1);
  static 翊文值 推满;
  推满 = 原生帧定义<无参, 无局, 推满体>();
  翊文_登记垃圾回收根(静态对象值(&推满));
  翊文栈垃圾回收阈值 = 翊文栈开始 + 20000;
  EXPECT_EXIT(测试::应用(推满, {元值}), ::testing::ExitedWithCode(1), "翊文栈已溢出，请增大栈空间后重试");
}

}  // namespace
