// Currying and uncurrying: what is called, when, and with what.
#include "标准库/数据结构/函数操作.h"

#include "标准库/数据结构/对子术.h"
#include "测试工具.h"

namespace 函 = 标准库::数据结构::函数操作;
using 标准库::数据结构::对子术::二对子;
using enum 标准库::数据结构::对子术::二对域;

namespace {

std::vector<std::string> 记录;

// (a, b) ↦ b, recorded.
跳转 取二码(翊文值* 帧) {
  编译帧<> 上{帧, 取二码};
  if (!上.在入口()) 上.未知序数();
  记录.push_back("取二");
  return 上.返回(二对子::取(上.参数(), 一));
}

// a ↦ b ↦ a + b, each stage recorded.
enum class 二参 { 甲, 乙, 参数数 };

跳转 加二码(翊文值* 帧) {
  编译帧<无局, 单步, 二参> 上{帧, 加二码};
  if (!上.在入口()) 上.未知序数();
  记录.push_back("二" + std::to_string(整数值(上.参数())));
  return 上.返回(整数(整数值(上.参(二参::甲)) + 整数值(上.参(二参::乙))));
}
跳转 加一码(翊文值* 帧) {
  编译帧<> 上{帧, 加一码};
  if (!上.在入口()) 上.未知序数();
  记录.push_back("一" + std::to_string(整数值(上.参数())));
  return 上.返回(造元组({函数指针值(加二码), 上.参数()}));
}

// (n, acc) ↦ acc at n = 0, else 柯里化 itself (n − 1) (acc + 1) as its last
// action: constant stack only when 柯里化 hands on as a tail call.
跳转 柯里递归码(翊文值* 帧) {
  编译帧<> 上{帧, 柯里递归码};
  if (!上.在入口()) 上.未知序数();
  int64_t n = 整数值(二对子::取(上.参数(), 零)), 和 = 整数值(二对子::取(上.参数(), 一));
  if (n == 0) return 上.返回(整数(和));
  return 上.依次尾调用(函::柯里化, {上.闭包(), 整数(n - 1), 整数(和 + 1)});
}

// a ↦ b ↦ b at a = 0, else 逆柯里化 itself (a − 1, b + 1) as its last action.
跳转 逆递归二末(翊文值* 帧) {
  编译帧<无局, 单步, 二参> 上{帧, 逆递归二末};
  if (!上.在入口()) 上.未知序数();
  int64_t a = 整数值(上.参(二参::甲)), b = 整数值(上.参(二参::乙));
  if (a == 0) return 上.返回(整数(b));
  return 上.依次尾调用(函::逆柯里化, {柯里定义<2, 逆递归二末>(), 二对子::造({整数(a - 1), 整数(b + 1)})});
}

class 函数操作测试 : public 运行时测试 {
 protected:
  void SetUp() override {
    测试::准备();
    记录.clear();
  }
};

TEST_F(函数操作测试, 柯里化在收齐两个参数后才调用) {
  static 翊文值 半;
  半 = 测试::求值(函::柯里化, {静态闭包<取二码>(), 整数(1)});
  翊文_登记垃圾回收根(静态对象值(&半));
  EXPECT_TRUE(记录.empty());
  EXPECT_EQ(整数值(测试::求值(半, {整数(2)})), 2);
  EXPECT_EQ(整数值(测试::求值(半, {整数(3)})), 3);
  EXPECT_EQ(记录, (std::vector<std::string>{"取二", "取二"}));
}

TEST_F(函数操作测试, 逆柯里化先第一元后第二元) {
  翊文值 r = 测试::求值(函::逆柯里化, {静态闭包<加一码>(), 二对子::造({整数(3), 整数(4)})});
  EXPECT_EQ(整数值(r), 7);
  EXPECT_EQ(记录, (std::vector<std::string>{"一3", "二4"}));
}

TEST_F(函数操作测试, 最后一次调用是尾调用) {
  // A million levels need far more than the stack's 2^20 slots unless each
  // level reuses its frame.
  const int64_t n = 测试::压力() ? 2000 : 1000000;
  翊文值 r = 测试::求值(函::柯里化, {静态闭包<柯里递归码>(), 整数(n), 整数(0)});
  EXPECT_EQ(整数值(r), n);
  r = 测试::求值(函::逆柯里化, {柯里定义<2, 逆递归二末>(), 二对子::造({整数(n), 整数(0)})});
  EXPECT_EQ(整数值(r), n);
}

}  // namespace
