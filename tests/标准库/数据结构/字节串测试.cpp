// The byte-string module over the runtime's byte strings: any bytes, lengths
// in bytes, failures that end the process rather than raise.
#include "标准库/数据结构/字节串.h"

#include <string>

#include "标准库/语言核心/异常.h"
#include "测试工具.h"

namespace 节 = 标准库::数据结构::字节串;
namespace 异 = 标准库::语言核心::异常;

namespace {
using 字节串模块测试 = 运行时测试;
using 字节串模块死亡测试 = 运行时测试;

std::string 字节(翊文值 v) {
  EXPECT_TRUE(是串(v));
  return std::string(串址(v), 串长(v));
}

TEST_F(字节串模块测试, 类型值与空串) {
  EXPECT_EQ(节::字节串.载荷, 0u);
  EXPECT_EQ(节::字节串.标签, 0x1000Du);
  翊文值 a = 测试::求值(节::空字节串, {元值});
  翊文值 b = 测试::求值(节::空字节串, {整数(7)});  // the argument is not looked at
  EXPECT_EQ(种类(a), 种_堆字节串);
  EXPECT_EQ(字节(a), "");
  EXPECT_EQ(字节(b), "");
  EXPECT_NE(a.载荷, b.载荷);  // a new one each time
}

TEST_F(字节串模块测试, 长度与取字节按字节计) {
  const std::string 文("中\0\xff" "a", 6);
  翊文值 s = 测试::串(文);
  EXPECT_EQ(整数值(测试::求值(节::字节串长度, {s})), 6);
  EXPECT_EQ(整数值(测试::求值(节::字节串长度, {测试::串("中")})), 3);
  EXPECT_EQ(整数值(测试::求值(节::字节串长度, {测试::求值(节::空字节串, {元值})})), 0);
  for (int64_t i = 0; i < 6; ++i) {
    s = 测试::串(文);
    翊文值 r = 测试::求值(节::字节串取字节, {s, 整数(i)});
    EXPECT_EQ(r.标签, (uint64_t)种_整数);
    EXPECT_EQ(整数值(r), (unsigned char)文[i]) << i;
  }
}

TEST_F(字节串模块测试, 字符串转字节串不复制) {
  static 翊文值 s;
  登记(s);
  s = 测试::串("文字");
  翊文值 r = 测试::求值(节::字符串转字节串, {s});
  EXPECT_EQ(r.载荷, s.载荷);  // s was rooted, so it moved with the result
  EXPECT_EQ(r.标签, s.标签);
}

TEST_F(字节串模块测试, 单字节串与拼接) {
  for (int64_t n : {0, 1, 127, 128, 255}) {
    翊文值 r = 测试::求值(节::单字节串, {整数(n)});
    EXPECT_EQ(字节(r), std::string(1, (char)n)) << n;
  }
  const std::string 含零("x\0y", 3);
  struct { std::string 甲, 乙; } 例[] = {{"", ""}, {含零, ""}, {"", 含零}, {含零, "中"}};
  for (auto& e : 例) {
    翊文值 a = 测试::串(e.甲);
    翊文值 r = 测试::求值(节::拼接字节串, {a, 测试::串(e.乙)});
    EXPECT_EQ(种类(r), 种_堆字节串);
    EXPECT_EQ(字节(r), e.甲 + e.乙);
  }
  // Two empty parts still give a new byte string.
  翊文值 空 = 测试::求值(节::空字节串, {元值});
  static 翊文值 留;
  登记(留);
  留 = 空;
  翊文值 r = 测试::求值(节::拼接字节串, {留, 留});
  EXPECT_NE(r.载荷, 留.载荷);
  EXPECT_EQ(字节(r), "");
}

TEST_F(字节串模块测试, 拼接的部分应用可以再用) {
  static 翊文值 前;
  登记(前);
  前 = 测试::求值(节::拼接字节串, {测试::串("前")});
  EXPECT_EQ(种类(前), 种_元组);
  EXPECT_EQ(字节(测试::求值(前, {测试::串("一")})), "前一");
  EXPECT_EQ(字节(测试::求值(前, {测试::串("二")})), "前二");
}

// Body for 尝试运行: 单字节串 256, which ends the process instead of raising.
跳转 坏字节码(翊文值* 帧) {
  编译帧<> 上{帧, 坏字节码};
  if (!上.在入口()) 上.未知序数();
  return 上.尾调用(节::单字节串, 整数(256));
}
跳转 收下码(翊文值* 帧) {
  编译帧<> 上{帧, 收下码};
  if (!上.在入口()) 上.未知序数();
  return 上.返回(整数(0));
}

TEST_F(字节串模块死亡测试, 越界结束进程且不能捕捉) {
  EXPECT_EXIT(测试::应用(节::字节串取字节, {测试::串("abc"), 整数(3)}), testing::ExitedWithCode(1),
              "^字节串取字节：序数越界\n$");
  EXPECT_EXIT(测试::应用(节::字节串取字节, {测试::串("abc"), 整数(-1)}), testing::ExitedWithCode(1),
              "字节串取字节：序数越界");
  for (int64_t n : {(int64_t)-1, (int64_t)256}) {
    EXPECT_EXIT(测试::应用(节::单字节串, {整数(n)}), testing::ExitedWithCode(1),
                "^构造单字节串：字节必须在零至二百五十五之间\n$")
        << n;
  }
  EXPECT_EXIT(测试::应用(异::尝试运行, {测试::闭包(坏字节码), 测试::闭包(收下码)}),
              testing::ExitedWithCode(1), "构造单字节串：字节必须在零至二百五十五之间");
}

// A string value claiming L bytes; only its length is looked at before the
// service ends the process.
翊文值 声称长度(uint64_t L) { return {reinterpret_cast<uint64_t>("z"), ((L + 1) << 16) | 种_静态字节串}; }

TEST_F(字节串模块死亡测试, 拼接超过上限结束进程) {
  EXPECT_EXIT(测试::应用(节::拼接字节串, {声称长度(0xFFFFFFFE), 声称长度(2)}), testing::ExitedWithCode(1),
              "拼接字节串：结果长度超过运行时上限");
  EXPECT_EXIT(测试::应用(节::拼接字节串, {声称长度(0xFFFFFFFE), 声称长度(1)}), testing::ExitedWithCode(1),
              "^字节串长度超过运行时上限\n$");
}
}  // namespace
