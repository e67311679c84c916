// The console module: each definition writes to its stream or reads input.
#include "标准库/输入输出/笔.h"

#include <string>
#include <vector>

#include "运行时支持库/服务/标准输入替换.h"
#include "测试工具.h"

namespace 笔 = 标准库::输入输出::笔;

namespace {

翊文值 读到(翊文值 r) { return 读入记录::取(r, 读入域::读到); }
翊文值 内容(翊文值 r) { return 读入记录::取(r, 读入域::内容); }

struct 捕获 {
  std::string 出, 错;
};

template <class F>
捕获 捕获输出(F f) {
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  f();
  捕获 c;
  c.错 = ::testing::internal::GetCapturedStderr();
  c.出 = ::testing::internal::GetCapturedStdout();
  return c;
}

TEST_F(运行时测试, 笔的输出定义) {
  struct 例 {
    const 翊文值* 定义;
    std::string 文;
    std::string 出, 错;
  };
  // The fourth 写 row holds seven bytes: 前 takes three, the zero byte one and 后 three. The expected
  // text ends before the zero byte and still gets its line break.
  const std::vector<例> 例表 = {
      {&笔::打印, "", "", ""},
      {&笔::打印, "甲乙", "甲乙", ""},
      {&笔::打印行, "", "\n", ""},
      {&笔::打印行, "甲乙", "甲乙\n", ""},
      {&笔::写, "", "\n", ""},
      {&笔::写, "甲乙", "甲乙\n", ""},
      {&笔::写, std::string("前\0后", 7), "前\n", ""},
      {&笔::标准错误打印行, "错了", "", "错了\n"},
  };
  for (const 例& e : 例表) {
    翊文值 r{1, 1};
    捕获 c = 捕获输出([&] { r = 测试::求值(*e.定义, {测试::串(e.文)}); });
    EXPECT_EQ(c.出, e.出) << e.文;
    EXPECT_EQ(c.错, e.错) << e.文;
    EXPECT_EQ(种类(r), 种_空值);
  }
  // Both write the same text for rows without a zero byte, so the payloads are compared to show
  // that the definitions are distinct.
  EXPECT_NE(笔::写.载荷, 笔::打印行.载荷);
}

TEST_F(运行时测试, 调试打印先取标签后写出) {
  // Static, so that the lambdas can use it without a capture and the registered address outlives
  // this function.
  static 翊文值 半;
  登记(半);
  捕获 c = 捕获输出([] { 半 = 测试::求值(笔::调试打印, {测试::串("甲")}); });
  EXPECT_EQ(c.出 + c.错, "");
  c = 捕获输出([] { 测试::求值(半, {整数(3)}); });
  EXPECT_EQ(c.错, "[翊文通用值打印] 甲: 整数：3\n");
  EXPECT_EQ(c.出, "");
  // The partial application can be used again.
  c = 捕获输出([] { 测试::求值(半, {测试::串("四个字节")}); });
  // Four characters of three UTF-8 bytes each make the length 12.
  EXPECT_EQ(c.错, "[翊文通用值打印] 甲: 堆字节串（长度：12）\n");
}

TEST_F(运行时测试, 笔读取输入与终端测试) {
  {
    标准输入替换 入("一\r\n二");
    for (const char* 行 : {"一", "二"}) {
      翊文值 r = 测试::求值(笔::尝试读取标准输入行, {元值});
      EXPECT_TRUE(爻真(读到(r)));
      EXPECT_EQ(测试::文(内容(r)), 行);
    }
    // Reading at the end of input is repeatable: each further call reports nothing read and an
    // empty text.
    for (int i = 0; i < 3; ++i) {
      翊文值 r = 测试::求值(笔::尝试读取标准输入行, {元值});
      EXPECT_FALSE(爻真(读到(r)));
      EXPECT_EQ(测试::文(内容(r)), "");
    }
    EXPECT_FALSE(爻真(测试::求值(笔::标准输入是终端, {元值})));
    EXPECT_FALSE(爻真(测试::求值(笔::进入终端原始输入模式, {元值})));
    EXPECT_EQ(种类(测试::求值(笔::退出终端原始输入模式, {元值})), 种_空值);
  }
  {
    标准输入替换 入(标准输入替换::管道{}, "中\x1b[B");
    // With the write end closed, the third read meets the end of input instead of waiting for more
    // bytes.
    入.关写端();
    for (const char* 键 : {"中", "\x1b[B"}) {
      翊文值 r = 测试::求值(笔::读取终端按键, {元值});
      EXPECT_TRUE(爻真(读到(r)));
      EXPECT_EQ(测试::文(内容(r)), 键);
    }
    翊文值 r = 测试::求值(笔::读取终端按键, {元值});
    EXPECT_FALSE(爻真(读到(r)));
  }
  翊文值 出端 = 测试::求值(笔::标准输出是终端, {元值});
  EXPECT_EQ(出端.标签, (uint64_t)种_爻);
  // Standard output may or may not be a terminal, so the expectation comes from isatty.
  EXPECT_EQ(爻真(出端), isatty(1) == 1);
}

}  // namespace
