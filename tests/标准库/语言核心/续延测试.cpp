// Escape continuations: leaving any depth at once, the handler put back, and
// a continuation whose call has returned refused.
#include "标准库/语言核心/续延.h"

#include "标准库/数据结构/多态列.h"
#include "标准库/语言核心/异常.h"
#include "测试工具.h"

namespace 续 = 标准库::语言核心::续延;
namespace 异 = 标准库::语言核心::异常;
namespace 多 = 标准库::数据结构::多态列;

namespace {

std::vector<std::string> 记录;  // what ran, in order
int64_t 组合次数;
翊文值 长列;   // rooted
翊文值 存续延;  // rooted

// The functions below that call once resume with the call's result.
enum class 得果步 { 入口 = 1, 得果 };

跳转 三码(翊文值* 帧) {
  编译帧<> 上{帧, 三码};
  if (!上.在入口()) 上.未知序数();
  return 上.返回(整数(3));
}

跳转 恒等码(翊文值* 帧) {
  编译帧<> 上{帧, 恒等码};
  if (!上.在入口()) 上.未知序数();
  return 上.返回(上.参数());
}

// Second stage of the fold's combining function: captures (k, x); escapes
// with 7 at the element 500, else adds.
constexpr int64_t 逃处 = 500;
enum class 逃组参 { 续, 元素, 和, 参数数 };
跳转 逃组二码(翊文值* 帧) {
  using enum 逃组参;
  编译帧<无局, 单步, 逃组参> 上{帧, 逃组二码};
  if (!上.在入口()) 上.未知序数();
  ++组合次数;
  if (整数值(上.参(元素)) == 逃处) return 上.尾调用(上.参(续), 整数(7));
  return 上.返回(整数(整数值(上.参(和)) + 整数值(上.参(元素))));
}
// First stage: captures k.
enum class 逃组一参 { 续, 元素, 参数数 };
跳转 逃组一码(翊文值* 帧) {
  编译帧<无局, 单步, 逃组一参> 上{帧, 逃组一码};
  if (!上.在入口()) 上.未知序数();
  return 上.返回(造元组({函数指针值(逃组二码), 上.参(逃组一参::续), 上.参(逃组一参::元素)}));
}
// f k: folds 长列 with a combining function that may escape through k.
跳转 折中逃码(翊文值* 帧) {
  编译帧<无局, 得果步> 上{帧, 折中逃码};
  switch (上.步()) {
    case 得果步::入口: {
      翊文值 组合 = 造元组({函数指针值(逃组一码), 上.参数()});
      return 上.依次调用(多::从左折叠, {组合, 整数(0), 长列}, 得果步::得果);
    }
    case 得果步::得果: 记录.push_back("折叠完"); return 上.返回(上.结果());
    default: 上.未知序数();
  }
}

// A try body that escapes through the k it captures, and a handler that
// must not run.
enum class 逃体参 { 续, 元, 参数数 };
跳转 逃体码(翊文值* 帧) {
  编译帧<无局, 单步, 逃体参> 上{帧, 逃体码};
  if (!上.在入口()) 上.未知序数();
  return 上.尾调用(上.参(逃体参::续), 整数(9));
}
跳转 不应处理码(翊文值* 帧) {
  编译帧<> 上{帧, 不应处理码};
  if (!上.在入口()) 上.未知序数();
  记录.push_back("处理");
  return 上.返回(整数(-1));
}
// f k: 尝试运行 (escape through k) (handler).
跳转 尝试中逃码(翊文值* 帧) {
  编译帧<无局, 得果步> 上{帧, 尝试中逃码};
  switch (上.步()) {
    case 得果步::入口: {
      翊文值 体 = 造元组({函数指针值(逃体码), 上.参数()});
      return 上.依次调用(异::尝试运行, {体, 静态闭包<不应处理码>()}, 得果步::得果);
    }
    case 得果步::得果: 记录.push_back("尝试后"); return 上.返回(上.结果());
    default: 上.未知序数();
  }
}
// Runs 以当前续延调用 on its argument and pairs the result with whether the
// handler current afterwards is the one current before.
enum class 查处理器局 { 原处理器, 局数 };
enum class 查域 { 结果, 处理器未变, 域数 };
using 查记录 = 元组记录<查域>;
跳转 查处理器码(翊文值* 帧) {
  using enum 查处理器局;
  编译帧<查处理器局, 得果步> 上{帧, 查处理器码};
  switch (上.步()) {
    case 得果步::入口:
      上[原处理器] = 翊文_获取当前异常处理器();
      return 上.调用(续::以当前续延调用, 上.参数(), 得果步::得果);
    case 得果步::得果:
      return 上.返回(查记录::造({上.结果(), 爻(翊文_获取当前异常处理器().载荷 == 上[原处理器].载荷)}));
    default: 上.未知序数();
  }
}

// Inner f k2: escapes through the outer k1 it captures.
enum class 内层参 { 外续, 内续, 参数数 };
跳转 内层码(翊文值* 帧) {
  编译帧<无局, 单步, 内层参> 上{帧, 内层码};
  if (!上.在入口()) 上.未知序数();
  return 上.尾调用(上.参(内层参::外续), 整数(5));
}
// Outer f k1.
跳转 外层码(翊文值* 帧) {
  编译帧<无局, 得果步> 上{帧, 外层码};
  switch (上.步()) {
    case 得果步::入口: return 上.调用(续::以当前续延调用, 造元组({函数指针值(内层码), 上.参数()}), 得果步::得果);
    case 得果步::得果: 记录.push_back("外层后"); return 上.返回(整数(整数值(上.结果()) + 100));
    default: 上.未知序数();
  }
}

// d ↦ a recursion d levels deep that is no tail call; escapes at the bottom
// through the k it captures.
enum class 深参 { 续, 深度, 参数数 };
跳转 深码(翊文值* 帧) {
  编译帧<无局, 得果步, 深参> 上{帧, 深码};
  switch (上.步()) {
    case 得果步::入口:
      if (整数值(上.参数()) == 0) return 上.尾调用(上.参(深参::续), 整数(42));
      return 上.调用(上.闭包(), 整数(整数值(上.参数()) - 1), 得果步::得果);
    case 得果步::得果: 记录.push_back("回"); return 上.返回(上.结果());
    default: 上.未知序数();
  }
}
跳转 深入码(翊文值* 帧) {
  编译帧<> 上{帧, 深入码};
  if (!上.在入口()) 上.未知序数();
  return 上.尾调用(造元组({函数指针值(深码), 上.参数()}), 整数(测试::压力() ? 2000 : 50000));
}

// f k: keeps k and returns 1.
跳转 存码(翊文值* 帧) {
  编译帧<> 上{帧, 存码};
  if (!上.在入口()) 上.未知序数();
  存续延 = 上.参数();
  return 上.返回(整数(1));
}

class 续延测试 : public 运行时测试 {
 protected:
  void SetUp() override {
    测试::准备();
    记录.clear();
    组合次数 = 0;
    长列 = 存续延 = 空值;
    翊文_登记垃圾回收根(静态对象值(&长列));
    翊文_登记垃圾回收根(静态对象值(&存续延));
  }
};

TEST_F(续延测试, 不调用续延则返回函数结果) {
  EXPECT_EQ(整数值(测试::求值(续::以当前续延调用, {静态闭包<三码>()})), 3);
}

TEST_F(续延测试, 从长列折叠中途立即返回) {
  const int64_t n = 测试::压力() ? 3000 : 1000000;
  长列 = 测试::求值(多::打表, {整数(n), 静态闭包<恒等码>()});
  翊文值 r = 测试::求值(测试::闭包(查处理器码), {静态闭包<折中逃码>()});
  EXPECT_EQ(整数值(查记录::取(r, 查域::结果)), 7);
  EXPECT_TRUE(爻真(查记录::取(r, 查域::处理器未变)));
  // Elements 0 .. 500 combined, nothing after the escape.
  EXPECT_EQ(组合次数, 逃处 + 1);
  EXPECT_TRUE(记录.empty());
}

TEST_F(续延测试, 尝试运行中逃出则恢复进入时的处理器) {
  翊文值 r = 测试::求值(测试::闭包(查处理器码), {静态闭包<尝试中逃码>()});
  EXPECT_EQ(整数值(查记录::取(r, 查域::结果)), 9);
  EXPECT_TRUE(爻真(查记录::取(r, 查域::处理器未变)));
  EXPECT_TRUE(记录.empty());
  // A raise now reaches the handler around the call, not the try's.
  EXPECT_EQ(测试::所抛(异::发生事故, {静态串("后")}), "后");
  EXPECT_TRUE(记录.empty());
}

TEST_F(续延测试, 内层调用外层续延两层同时返回) {
  EXPECT_EQ(整数值(测试::求值(续::以当前续延调用, {静态闭包<外层码>()})), 5);
  EXPECT_TRUE(记录.empty());
}

TEST_F(续延测试, 从深递归中逃出) {
  EXPECT_EQ(整数值(测试::求值(续::以当前续延调用, {静态闭包<深入码>()})), 42);
  EXPECT_TRUE(记录.empty());
  // The stack is usable again from the bottom.
  EXPECT_EQ(整数值(测试::求值(续::以当前续延调用, {静态闭包<三码>()})), 3);
}

TEST_F(续延测试, 调用已返回的续延被拒绝) {
  EXPECT_EQ(整数值(测试::求值(续::以当前续延调用, {静态闭包<存码>()})), 1);
  ASSERT_EQ(种类(存续延), 种_元组);
  EXPECT_EXIT(测试::应用(存续延, {整数(2)}), ::testing::ExitedWithCode(1), "续延已失效");
}

}  // namespace
