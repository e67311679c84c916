// The task machine: tasks and values in frame slots, one handler per code,
// calls of closures between tasks.
#include <csignal>
#include <vector>

#include "运行时支持库/工具/任务机.h"
#include "测试工具.h"

namespace {

// 映 f 列: f on every element, first to last, by recursion on the list
// (not a loop): every element leaves a 接 task and a value waiting, so a
// long list fills the ring and the value slot and goes on to the heap.
enum class 映局 { 射, 机区, 局数 = 机区 + 任务机槽数(3, 4) };
enum class 映步 { 入口 = 1, 得值 };
enum 映码 : int64_t { 映 = 1, 调, 接, 无处理, 码数 };
enum class 映参 { 射, 列, 参数数 };
using 机 = 任务机<映局, 映步, 映局::机区, 映码, 3, 4>;
// Each code's items.
enum class 映项 { 列 };
enum class 调项 { 元, 七, 八 };
enum class 接项 { 七, 八, 九 };

跳转 映处理(机::帧&, 机& m) {
  翊文值 l = m.项(映项::列);
  if (是罄(l)) {
    m.推值(罄());
    return 机::继续();
  }
  // Runs last to first: 调 first, then the rest, then 接.
  m.推务(接, {整数(7), 整数(8), 整数(9)});
  m.推务(映, {尾(l)});
  m.推务(调, {头(l), 整数(7), 整数(8)});
  return 机::继续();
}
跳转 调处理(机::帧& 上, 机& m) {
  // All items of a task come back, also those of a task that went to the heap.
  if (整数值(m.项(调项::七)) != 7 || 整数值(m.项(调项::八)) != 8) throw 翊文事故{"任务项丢失"};
  return 上.调用(上[映局::射], m.项(调项::元), 映步::得值);
}
跳转 接处理(机::帧&, 机& m) {
  if (整数值(m.项(接项::七)) != 7 || 整数值(m.项(接项::八)) != 8 || 整数值(m.项(接项::九)) != 9) throw 翊文事故{"任务项丢失"};
  翊文值 余 = m.取值();
  翊文值 首 = m.取值();
  m.推值(造缀(首, 余));
  return 机::继续();
}
constexpr 机::处理表<码数> 表 = [] {
  机::处理表<码数> t{};
  t[映] = 映处理;
  t[调] = 调处理;
  t[接] = 接处理;
  return t;
}();

template <映码 首务>
跳转 映末(翊文值* 帧) {
  机::帧 上{帧, 映末<首务>};
  机 m{上};
  try {
    switch (上.步()) {
      case 映步::入口:
        m.始();
        上[映局::射] = 实参(上, 映参::射);
        m.推务(首务, {上.参数()});
        break;
      case 映步::得值: m.推值(上.结果()); break;
      default: 上.未知序数();
    }
    return m.运转(表);
  } catch (const 翊文事故& e) {
    return 上.事故(e.消息);
  }
}

// The closure: the argument times ten, each argument noted.
std::vector<int64_t> 见;
跳转 十倍码(翊文值* 帧) {
  编译帧<> 上{帧, 十倍码};
  if (!上.在入口()) 上.未知序数();
  见.push_back(整数值(上.参数()));
  // Some garbage, so that collections move the machine's values.
  造串(std::string(100, 'x'));
  return 上.返回(整数(整数值(上.参数()) * 10));
}

TEST_F(运行时测试, 任务机按序调用并收齐结果) {
  for (int n : {0, 1, 3, 4, 5, 9, 300}) {
    std::vector<翊文值> 元;
    for (int i = 0; i < n; ++i) 元.push_back(整数(i + 1));
    翊文值 列 = 罄();
    for (int i = n; i > 0; --i) 列 = 造缀(整数(i), 列);
    见.clear();
    翊文值 r = 测试::求值(柯里定义<2, 映末<映>>(), {测试::闭包(十倍码), 列});
    std::vector<翊文值> 果 = 测试::列元素(r);
    ASSERT_EQ(果.size(), (size_t)n) << n;
    ASSERT_EQ(见.size(), (size_t)n) << n;
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(整数值(果[i]), (i + 1) * 10) << n << " " << i;
      EXPECT_EQ(见[i], i + 1) << n << " " << i;
    }
  }
}

TEST_F(运行时测试, 任务机处理者的事故照常抛出) {
  // A task whose items were lost raises through the frame's own ending.
  EXPECT_EQ(测试::所抛(柯里定义<2, 映末<调>>(), {测试::闭包(十倍码), 整数(1)}), "任务项丢失");
}

TEST(任务机DeathTest, 无处理者的任务码是不认识的调用序数) {
  测试::准备();
  EXPECT_EXIT(测试::应用(柯里定义<2, 映末<无处理>>(), {测试::闭包(十倍码), 罄()}),
              ::testing::KilledBySignal(SIGABRT), "^不认识的调用序数\n整数：1$");
}

}  // namespace
