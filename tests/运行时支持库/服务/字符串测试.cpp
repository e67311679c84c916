// String services over static and heap strings, arbitrary bytes included.
#include "字符串.h"

#include <random>
#include <string>
#include <vector>

#include "测试工具.h"

namespace {

using 字节 = std::string;
// The explicit length keeps zero bytes: B("a\0b", 3) holds three bytes, where the plain const
// char* constructor would stop after "a".
字节 B(const char* s, size_t n) { return 字节(s, n); }

// The string as both kinds: a heap copy, and a static one over 存 (which must
// outlive the use).
翊文值 作串(const 字节& s, bool 静) { return 静 ? 静态串(s.c_str(), s.size()) : 测试::串(s); }

// Unpacks a (tuple, length) array and checks its shape on the way: the tuple's own count must
// agree with the stored length, and each piece must be a heap string even when the source text was
// static.
std::vector<字节> 数组串(翊文值 数组) {
  EXPECT_EQ(种类(数组), 种_元组);
  EXPECT_EQ(计数(数组), 2u);
  翊文值 组 = 数组记录::取(数组, 数组域::元组), n = 数组记录::取(数组, 数组域::长);
  EXPECT_EQ(种类(n), 种_整数);
  EXPECT_EQ(种类(组), 种_元组);
  EXPECT_EQ(计数(组), (uint64_t)整数值(n));
  std::vector<字节> r;
  for (int64_t i = 0; i < 整数值(n); ++i) {
    翊文值 片 = 元组项(组, (uint64_t)i);
    EXPECT_EQ(种类(片), 种_堆字节串);
    r.push_back(测试::文(片));
  }
  return r;
}

// The cut, written the plain way.
std::vector<字节> 参照切分(const 字节& s) {
  std::vector<字节> r;
  for (size_t i = 0; i < s.size(); ++i) {
    // Continuation bytes have the form 10xxxxxx: 0xB8 & 0xC0 is 0x80 and stays with the piece
    // before it, while 0xE4 & 0xC0 is 0xC0 and starts a new one.
    bool 续 = ((unsigned char)s[i] & 0xC0) == 0x80;
    // The first byte opens a piece whatever it is; without that, a text starting with 0x80 would
    // call back() on an empty vector.
    if (i == 0 || !续) r.emplace_back();
    r.back() += s[i];
  }
  return r;
}

TEST_F(运行时测试, 获取通字符按首字节切分) {
  struct 例 {
    字节 文;
    std::vector<字节> 片;
  };
  // Cutting looks at lead bytes only and does not validate UTF-8: stray continuation bytes join
  // the piece before them, however many there are, and a truncated character is still one piece.
  const std::vector<例> 例表 = {
      {"", {}},
      {"a中b", {"a", "中", "b"}},
      {"\x80\xbf" "ab", {"\x80\xbf", "a", "b"}},
      {"\x80\xbf\x80", {"\x80\xbf\x80"}},
      {B("a\0b", 3), {"a", B("\0", 1), "b"}},
      {B("\0\0", 2), {B("\0", 1), B("\0", 1)}},
      {"\xff\xfe\xc0", {"\xff", "\xfe", "\xc0"}},
      {"\xe4\xb8", {"\xe4\xb8"}},
      {"中\x80\x80\x80\x80z", {"中\x80\x80\x80\x80", "z"}},
      {"\xf0\x9f\x98\x80\xe4", {"\xf0\x9f\x98\x80", "\xe4"}},
  };
  for (const 例& e : 例表) {
    for (bool 静 : {false, true}) {
      EXPECT_EQ(数组串(翊文_获取通字符(作串(e.文, 静))), e.片) << e.文;
    }
  }
  // An empty result is checked by its raw words: the tuple has payload 0 and tag 1, so it points
  // at no slots.
  翊文值 空 = 翊文_获取通字符(测试::串(""));
  EXPECT_EQ(数组记录::取(空, 数组域::元组).载荷, 0u);
  EXPECT_EQ(数组记录::取(空, 数组域::元组).标签, 1u);
}

// Texts of every length around the 8- and 64-byte blocks, at every alignment,
// with lead bytes, continuation bytes and bytes of both signs mixed.
TEST_F(运行时测试, 获取通字符与参照一致) {
  // The fixed seed gives the same texts on every run, so a reported length and offset can be
  // reproduced.
  std::mt19937 g(12345);
  const char 字母[] = {'a', '\0', '\x7f', '\x80', '\xbf', '\xc0', '\xe4', '\xff', '\xb8', '\xad'};
  for (size_t 长 = 0; 长 < 200; ++长) {
    字节 s;
    for (size_t i = 0; i < 长; ++i) s += 字母[g() % sizeof 字母];
    // Offsets are 0, 3 and 6. The bound 偏 <= 长 matters because substr throws beyond the end; at
    // the end itself it yields the empty text.
    for (size_t 偏 = 0; 偏 < 8 && 偏 <= 长; 偏 += 3) {
      字节 t = s.substr(偏);
      ASSERT_EQ(数组串(翊文_获取通字符(作串(t, true))), 参照切分(t)) << 长 << " " << 偏;
      // Lead bytes are not the same as pieces: "\x80" followed by "a" has one lead byte but two
      // pieces, so this count is worked out separately from the cut.
      uint64_t 参照首 = 0;
      for (char c : t) 参照首 += ((unsigned char)c & 0xC0) != 0x80;
      EXPECT_EQ(首字节数(reinterpret_cast<const unsigned char*>(t.data()), t.size()), 参照首);
    }
  }
}

TEST(获取通字符大文本, 一兆字节文本往返) {
  测试::准备(64);
  字节 s;
  std::mt19937 g(7);
  const char* 段[] = {"中", "a", "\x80", "文字", "\xff", "\n"};
  while (s.size() < (1u << 20)) s += 段[g() % 6];
  翊文值 数组 = 翊文_获取通字符(静态串(s.c_str(), s.size()));
  std::vector<字节> 片 = 数组串(数组);
  EXPECT_EQ(片, 参照切分(s));
  // Joining gives back the text wherever it was cut, so this alone would not notice a wrong cut;
  // the comparison above covers that.
  EXPECT_EQ(测试::文(翊文_通字符拼接(数组)), s);
}

TEST(获取通字符大文本, 超过堆时以堆用尽结束) {
  测试::准备(1);
  // Each 'a' becomes its own heap string, so 200000 pieces outgrow the heap. The exit happens in
  // the death test's child process.
  static 字节 s(200000, 'a');
  EXPECT_EXIT(翊文_获取通字符(静态串(s.c_str(), s.size())), ::testing::ExitedWithCode(1),
              "主堆空间已经用尽；请降低垃圾回收阈值，使回收更早发生");
}

TEST_F(运行时测试, 通字符拼接) {
  struct 例 {
    std::vector<字节> 片;
  };
  const std::vector<例> 例表 = {
      {{}}, {{""}}, {{"", "", ""}}, {{"整段文字", "", B("\0x", 2), "\x80"}}, {{字节(5000, 'q'), "尾"}},
  };
  for (const 例& e : 例表) {
    for (bool 静 : {false, true}) {
      uint64_t n = e.片.size();
      // With no pieces there are no slots to allocate; the array is built from a null pointer and
      // length 0, and joining it must still give a heap string.
      翊文值* 组 = n ? 分配槽(n) : nullptr;
      字节 全;
      for (uint64_t i = 0; i < n; ++i) {
        组[i] = 作串(e.片[i], 静);
        全 += e.片[i];
      }
      翊文值 v = 翊文_通字符拼接(运行时数组(元组值(组, n), n));
      EXPECT_EQ(种类(v), 种_堆字节串);
      EXPECT_EQ(测试::文(v), 全);
    }
  }
}

// Static strings that claim a length no test could allocate; the services
// measure before they read a byte.
翊文值 假长串(uint64_t 长) {
  static const char 字[16] = {};
  // The tag keeps length + 1 above bit 16 and the kind below, so length 3 is stored as 4 << 16.
  // Only 16 real bytes stand behind the claimed length.
  return {reinterpret_cast<uint64_t>(字), ((长 + 1) << 16) | 种_静态字节串};
}

TEST_F(运行时测试, 长度上限) {
  // Two limits with different messages: 0x7FFFFFFF + 0x80000000 is 0xFFFFFFFF and fails as a byte
  // string length, while 0xFFFFFFFE + 2 is 0x100000000 and fails as a concatenation result.
  EXPECT_EXIT(翊文_字符串拼接(假长串(0x7FFFFFFF), 假长串(0x80000000)), ::testing::ExitedWithCode(1),
              "^字节串长度超过运行时上限\n$");
  EXPECT_EXIT(翊文_字符串拼接(假长串(0xFFFFFFFE), 假长串(2)), ::testing::ExitedWithCode(1),
              "^字符串拼接结果超过运行时长度上限\n$");
  翊文值* 组 = 分配槽(3);
  组[0] = 假长串(0xFFFFFFF0);
  组[1] = 假长串(0xF);
  组[2] = 假长串(1);
  // Both arrays share the same slots. The first two lengths add up to 0xFFFFFFFF; the third brings
  // the sum to 0x100000000.
  翊文值 等上限 = 运行时数组(元组值(组, 2), 2);
  翊文值 过上限 = 运行时数组(元组值(组, 3), 3);
  EXPECT_EXIT(翊文_通字符拼接(等上限), ::testing::ExitedWithCode(1), "^字节串长度超过运行时上限\n$");
  EXPECT_EXIT(翊文_通字符拼接(过上限), ::testing::ExitedWithCode(1),
              "^通字符拼接结果超过运行时长度上限\n$");
}

TEST_F(运行时测试, 空指针串) {
  翊文值 空址{0, (4ull << 16) | 种_静态字节串};
  EXPECT_EXIT(翊文_字符串拼接(空址, 测试::串("x")), ::testing::ExitedWithCode(1), "复制字节串时收到空指针");
  EXPECT_EXIT(翊文_获取通字符(空址), ::testing::ExitedWithCode(1), "复制字节串时收到空指针");
  EXPECT_EXIT(翊文_子字符串从字节序数开始(空址, 整数(0)), ::testing::ExitedWithCode(1), "复制字节串时收到空指针");
  // Without bytes a null payload is the empty text.
  翊文值 空{0, (1ull << 16) | 种_静态字节串};
  EXPECT_EQ(测试::文(翊文_字符串拼接(空, 测试::串("x"))), "x");
  EXPECT_TRUE(爻真(翊文_字符串相等(空, 测试::串(""))));
}

TEST_F(运行时测试, 字符串相等拼接与包含) {
  struct 例 {
    字节 a, b;
    bool 等, 包含, 在前;  // a = b; a occurs in b; a orders before b
  };
  const std::vector<例> 例表 = {
      {"", "", true, true, false},
      {"", "x", false, true, true},
      {"中", "中", true, true, false},
      {"中", "中文", false, true, true},
      {"文", "中文", false, true, false},
      {"x", "", false, false, false},
      {B("a\0b", 3), B("a\0c", 3), false, false, false},  // ordering stops at the zero byte
      {B("\0c", 2), B("a\0c", 3), false, true, true},
      {"ab", "a", false, false, false},
      {"a", "\xff", false, false, true},  // unsigned byte order
      {"aab", "aaab", false, true, false},
  };
  for (const 例& e : 例表) {
    // Bit 0 of 种 makes a static and bit 1 makes b static, so the four rounds cover each pairing of
    // heap and static operands.
    for (int 种 = 0; 种 < 4; ++种) {
      翊文值 a = 作串(e.a, 种 & 1), b = 作串(e.b, 种 & 2);
      翊文值 r = 翊文_字符串相等(a, b);
      EXPECT_EQ(r.标签, (uint64_t)种_爻);
      EXPECT_EQ(爻真(r), e.等) << e.a << "|" << e.b;
      EXPECT_EQ(爻真(翊文_是子字符串(a, b)), e.包含) << e.a << "|" << e.b;
      EXPECT_EQ(爻真(翊文_字符串按字节在前(a, b)), e.在前) << e.a << "|" << e.b;
      翊文值 和 = 翊文_字符串拼接(a, b);
      EXPECT_EQ(种类(和), 种_堆字节串);
      EXPECT_EQ(测试::文(和), e.a + e.b);
      // A zero byte follows the joined text and is not counted in its length.
      EXPECT_EQ(串址(和)[e.a.size() + e.b.size()], 0);
    }
  }
}

TEST_F(运行时测试, 字节访问) {
  const 字节 文 = B("a\xe4\xb8\xad\0z", 6);
  for (bool 静 : {false, true}) {
    翊文值 s = 作串(文, 静);
    EXPECT_EQ(整数值(翊文_字符串字节长度(s)), 6);
    EXPECT_EQ(整数值(翊文_字符串字节数组长度(s)), 6);
    // The same payload means the byte array shares the string's bytes instead of copying them.
    EXPECT_EQ(翊文_字符串获取字节数组(s).载荷, s.载荷);
    // The last entry is for index 6, the length itself: reading there is allowed and gives the
    // terminating zero.
    const int 字节值[] = {'a', 0xe4, 0xb8, 0xad, 0, 'z', 0};
    for (int i = 0; i <= 6; ++i) EXPECT_EQ(整数值(翊文_字符转整数(s, 整数(i))), 字节值[i]) << i;
    const 字节 剩[] = {文, 文.substr(1), 文.substr(2), 文.substr(3), 文.substr(4), "z", ""};
    for (int i = 0; i <= 6; ++i) EXPECT_EQ(测试::文(翊文_子字符串从字节序数开始(s, 整数(i))), 剩[i]);
    // A character runs from the given byte through the continuation bytes after it, so index 2,
    // inside the three-byte character, gives only its last two bytes. Unlike the calls above, this
    // one has no valid index at the end.
    const 字节 字[] = {"a", "\xe4\xb8\xad", "\xb8\xad", "\xad", B("\0", 1), "z"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(测试::文(翊文_字符串获取字节序数当前字符(s, 整数(i))), 字[i]) << i;
  }
  for (int n : {1, 0x41, 0x80, 255}) EXPECT_EQ(测试::文(翊文_字节转字符串(整数(n))), 字节(1, (char)n));
  uint64_t 前 = (uint64_t)(翊文_当前分配指针 - 当前堆);
  翊文_字节转字符串(整数(7));
  EXPECT_EQ((uint64_t)(翊文_当前分配指针 - 当前堆) - 前, 2u);
}

TEST_F(运行时测试, 字节访问越界结束程序) {
  翊文值 s = 测试::串("abc");
  for (int64_t i : {(int64_t)-1, (int64_t)4, INT64_MIN}) {
    EXPECT_EXIT(翊文_字符转整数(s, 整数(i)), ::testing::ExitedWithCode(1), "^字符串取字节：序数越界\n$");
    EXPECT_EXIT(翊文_子字符串从字节序数开始(s, 整数(i)), ::testing::ExitedWithCode(1), "^取子字符串：序数越界\n$");
  }
  for (int64_t i : {-1, 3}) {
    EXPECT_EXIT(翊文_字符串获取字节序数当前字符(s, 整数(i)), ::testing::ExitedWithCode(1),
                "^取 UTF-8 字符：序数越界\n$");
  }
  // -255 and -1 have low bytes 1 and 255, which would pass if the number were cut to a byte before
  // the range check.
  for (int64_t n : {0, 256, -1, -255}) {
    EXPECT_EXIT(翊文_字节转字符串(整数(n)), ::testing::ExitedWithCode(1),
                "^字节转字符串只接受一至二百五十五之间的整数\n$");
  }
}

TEST_F(运行时测试, 字符串匹配不结束程序) {
  struct 例 {
    字节 文;
    int64_t i;
    字节 式;
    bool 中;
  };
  const std::vector<例> 例表 = {
      {"abc", 3, "", true},   {"abc", 4, "", false},  {"abc", -1, "", false}, {"abc", 0, "", true},
      {"abc", 1, "bc", true}, {"abc", 1, "bcd", false}, {"abc", 2, "b", false}, {"", 0, "", true},
      {B("a\0b", 3), 1, B("\0b", 2), true}, {B("a\0b", 3), 1, B("\0c", 2), false},
      {"abc", INT64_MAX, "a", false},
  };
  for (const 例& e : 例表) {
    for (bool 静 : {false, true}) {
      // The pattern takes the opposite kind from the text, so each comparison mixes a heap and a
      // static string.
      EXPECT_EQ(爻真(翊文_字符串匹配(作串(e.文, 静), 整数(e.i), 作串(e.式, !静))), e.中) << e.文 << " " << e.i;
    }
  }
}

TEST_F(运行时测试, 读取JSON字符串) {
  struct 例 {
    字节 文;
    int64_t i;
    字节 得;
    int64_t 耗;
  };
  // 耗 counts source bytes, both quotes and the backslashes included, from the start index: "a\"b"
  // is 6 bytes long but yields 3. Raw zero, control and invalid UTF-8 bytes pass through
  // unchanged.
  const std::vector<例> 例表 = {
      {"\"a\\\"b\"", 0, "a\"b", 6},
      {"\"\"", 0, "", 2},
      {"x\"\"y", 1, "", 2},
      {"\"\\\\\\/\\b\\f\\n\\r\\t\"", 0, "\\/\b\f\n\r\t", 16},
      {B("\"\0\x01\xff中\"", 8), 0, B("\0\x01\xff中", 6), 8},
      {"\"a\"\"b\"", 3, "b", 3},
  };
  for (const 例& e : 例表) {
    for (bool 静 : {false, true}) {
      翊文值 r = 翊文_字符串获取JSON字符串(作串(e.文, 静), 整数(e.i));
      ASSERT_EQ(种类(r), 种_元组);
      ASSERT_EQ(计数(r), 2u);
      EXPECT_EQ(测试::文(癸象读::取(r, 癸象读域::文)), e.得) << e.文;
      EXPECT_EQ(整数值(癸象读::取(r, 癸象读域::用)), e.耗) << e.文;
    }
  }
}

TEST_F(运行时测试, JSON字符串错误结束程序) {
  struct 例 {
    字节 文;
    int64_t i;
    const char* 消息;
  };
  const std::vector<例> 例表 = {
      {"\"a\"", -1, "JSON 字符串开始序数越界"},
      {"\"a\"", 3, "JSON 字符串开始序数越界"},
      {"a\"", 0, "JSON字符串必须以引号开始"},
      {"\"abc", 0, "JSON字符串必须以引号结束"},
      {"\"abc\\", 0, "JSON字符串必须以引号结束"},
      {"\"ab\\\"", 0, "JSON字符串必须以引号结束"},
      {"\"\\u0041\"", 0, "JSON字符串中的转义字符不合法"},
      {"\"\\x\"", 0, "JSON字符串中的转义字符不合法"},
      // The closing quote is looked for first.
      {"\"\\x", 0, "JSON字符串必须以引号结束"},
  };
  for (const 例& e : 例表) {
    EXPECT_EXIT(翊文_字符串获取JSON字符串(测试::串(e.文), 整数(e.i)), ::testing::ExitedWithCode(1),
                std::string("^") + e.消息 + "\n$")
        << e.文;
  }
}

}  // namespace
