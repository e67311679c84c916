/*
 * Checks the byte-string services down to the heap layout, not just the bytes they return. A
 * typical case builds its arguments as heap or static strings, notes the allocation pointer, calls
 * one service, then compares tag, header slot, content and how far the pointer moved. Cases that
 * end the process run in death-test children, so the parent's heap is untouched by them.
 */
#include "字节串.h"

#include <string>

#include "测试工具.h"

namespace {
using 字节串测试 = 运行时测试;
using 字节串死亡测试 = 运行时测试;

std::string 字节(翊文值 v) { return std::string(串址(v), 串长(v)); }

// A heap string as the runtime lays it out: header slot, bytes, zero byte.
void 应为堆串(翊文值 v, const std::string& 期望) {
  ASSERT_EQ(种类(v), 种_堆字节串);
  // The length field counts the closing zero byte: "ab" gives n = 3, and the value and its header
  // slot both carry 3 << 16, each with its own kind below.
  uint64_t n = 期望.size() + 1;
  EXPECT_EQ(v.标签, (n << 16) | 种_堆字节串);
  const 翊文值* 头槽 = 槽址(v);
  EXPECT_EQ(头槽->载荷, 0u);
  EXPECT_EQ(头槽->标签, (n << 16) | 种_字节串头);
  EXPECT_EQ(字节(v), 期望);
  EXPECT_EQ(串址(v)[期望.size()], 0);
}

TEST_F(字节串测试, 空串是两槽的新堆串) {
  翊文值* 前 = 翊文_当前分配指针;
  翊文值 v = 翊文_字节串_空();
  应为堆串(v, "");
  EXPECT_EQ(槽址(v), 前);
  EXPECT_EQ(翊文_当前分配指针, 前 + 2);
}

TEST_F(字节串测试, 长度按字节计) {
  const std::string 零在中("a\0b", 3);
  struct { std::string 文; int64_t 长; } 例[] = {{"", 0}, {"中", 3}, {零在中, 3}, {"abc", 3}};
  for (auto& e : 例) {
    EXPECT_EQ(整数值(翊文_字节串_长度(测试::串(e.文))), e.长) << e.文;
    EXPECT_EQ(整数值(翊文_字节串_长度(静态串(e.文.c_str(), e.文.size()))), e.长) << e.文;
  }
}

TEST_F(字节串测试, 取字节得零至二百五十五) {
  // The literal is split before a because \xffa would be read as one hex escape. A signed read
  // would turn \x80 into -128 instead of 128.
  const std::string 文("\x00\x7f\x80\xff" "a", 5);
  翊文值 s = 测试::串(文);
  for (int64_t i = 0; i < (int64_t)文.size(); ++i) {
    翊文值 r = 翊文_字节串_取字节(s, 整数(i));
    EXPECT_EQ(r.标签, (uint64_t)种_整数);
    EXPECT_EQ(整数值(r), (unsigned char)文[i]) << i;
  }
}

TEST_F(字节串测试, 从字符串原样返回) {
  翊文值 s = 测试::串("中文");
  翊文值* 前 = 翊文_当前分配指针;
  翊文值 r = 翊文_字节串_从字符串(s);
  EXPECT_EQ(r.载荷, s.载荷);
  EXPECT_EQ(r.标签, s.标签);
  EXPECT_EQ(翊文_当前分配指针, 前);
}

TEST_F(字节串测试, 单字节含零) {
  for (int64_t n : {0, 1, 65, 255}) {
    翊文值* 前 = 翊文_当前分配指针;
    翊文值 v = 翊文_字节串_单字节(整数(n));
    应为堆串(v, std::string(1, (char)n));
    EXPECT_EQ(翊文_当前分配指针, 前 + 2);  // 32 bytes
  }
}

TEST_F(字节串测试, 拼接) {
  const std::string 含零("x\0y", 3);
  // Fifteen p and one q make 16 bytes, so the closing zero spills into a further 16-byte slot.
  struct { std::string 甲, 乙; } 例[] = {
      {"", ""}, {"ab", ""}, {"", "cd"}, {"ab", "cd"}, {含零, 含零}, {std::string(15, 'p'), "q"}};
  for (auto& e : 例) {
    翊文值 a = 测试::串(e.甲), b = 静态串(e.乙.c_str(), e.乙.size());
    翊文值* 前 = 翊文_当前分配指针;
    翊文值 r = 翊文_字节串_拼接(a, b);
    应为堆串(r, e.甲 + e.乙);
    // One new object, even when both parts are empty.
    EXPECT_EQ(槽址(r), 前);
    EXPECT_EQ(翊文_当前分配指针, 前 + 串槽数(e.甲.size() + e.乙.size()));
  }
}

// A string value claiming L bytes; only its length is looked at before the
// service ends the process.
翊文值 声称长度(uint64_t L) { return {reinterpret_cast<uint64_t>("z"), ((L + 1) << 16) | 种_静态字节串}; }

TEST_F(字节串死亡测试, 越界与过长都结束进程) {
  翊文值 s = 测试::串("abc");
  EXPECT_EXIT(翊文_字节串_取字节(s, 整数(3)), testing::ExitedWithCode(1), "字节串取字节：序数越界");
  EXPECT_EXIT(翊文_字节串_取字节(s, 整数(-1)), testing::ExitedWithCode(1), "字节串取字节：序数越界");
  EXPECT_EXIT(翊文_字节串_取字节(翊文_字节串_空(), 整数(0)), testing::ExitedWithCode(1),
              "字节串取字节：序数越界");
  for (int64_t n : {(int64_t)-1, (int64_t)256, INT64_MIN}) {
    EXPECT_EXIT(翊文_字节串_单字节(整数(n)), testing::ExitedWithCode(1),
                "构造单字节串：字节必须在零至二百五十五之间")
        << n;
  }
  // The sums differ by one: 0xFFFFFFFE + 2 is 2^32 and is refused as a concatenation, while
  // 0xFFFFFFFE + 1 still fits 32 bits and is refused with the string length message.
  EXPECT_EXIT(翊文_字节串_拼接(声称长度(0xFFFFFFFE), 声称长度(2)), testing::ExitedWithCode(1),
              "拼接字节串：结果长度超过运行时上限");
  EXPECT_EXIT(翊文_字节串_拼接(声称长度(0xFFFFFFFE), 声称长度(1)), testing::ExitedWithCode(1),
              "字节串长度超过运行时上限");
}

TEST_F(字节串死亡测试, 拼接放不进堆时先结束再写) {
  // A part larger than what is left of the heap.
  uint64_t 剩 = (uint64_t)(当前堆结束 - 翊文_当前分配指针) * 16;
  std::string 大(剩, 'x');
  // Passed as a static string, so the argument itself takes nothing from the heap.
  翊文值 a = 静态串(大.c_str(), 大.size());
  EXPECT_EXIT(翊文_字节串_拼接(a, a), testing::ExitedWithCode(1),
              "主堆空间已经用尽；请降低垃圾回收阈值，使回收更早发生");
}
}  // namespace
