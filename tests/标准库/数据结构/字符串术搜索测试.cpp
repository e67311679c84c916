// Substrings, search and replacement by pieces, bytes, the character tests
// and pinyin; invalid UTF-8 and zero bytes as data; long texts.
#include <random>

#include "字符串术测试工具.h"
#include "拼音.h"

namespace 字 = 标准库::数据结构::字符串术;
using namespace 字串测试;

namespace {

// As an expected result in the tables below, this says that the call must raise 索引异常 instead of
// returning a value.
const 抛 索引{"索引异常"};
// Expected search results: 无 for no match, 有(n) for a match that starts at piece n. The number
// counts pieces, not bytes.
const std::optional<int64_t> 无 = std::nullopt;
std::optional<int64_t> 有(int64_t n) { return n; }

class 字符串术搜索测试 : public 运行时测试 {
 protected:
  // The pinyin test sets this global to true. Clearing it after each test keeps the fallback from
  // leaking into later tests of the same process, even when that test stops early.
  void TearDown() override { 翊文_拼音停用转写 = false; }
};

TEST_F(字符串术搜索测试, 子串与长度) {
  // The second number is an end position, not a count, and both numbers count pieces. An end past
  // the text is cut to its length, and an end before the start takes the rest: 2 and 1 on 中文字 give
  // 字. A start equal to the length gives an empty string; one further, or a negative one, raises.
  // A run of continuation bytes at the very start is a piece of its own, so \x80\x80ab has length
  // 3.
  核对({
      {"子串 0 2", &字::获取子字符串, {int64_t{0}, int64_t{2}, "中文字"s}, "中文"s},
      {"子串 终点过长", &字::获取子字符串, {int64_t{1}, int64_t{10}, "中文字"s}, "文字"s},
      {"子串 终点在前取余下", &字::获取子字符串, {int64_t{2}, int64_t{1}, "中文字"s}, "字"s},
      {"子串 0 0", &字::获取子字符串, {int64_t{0}, int64_t{0}, "中文字"s}, ""s},
      {"子串 起点在末尾", &字::获取子字符串, {int64_t{3}, int64_t{5}, "中文字"s}, ""s},
      {"子串 起点过大", &字::获取子字符串, {int64_t{4}, int64_t{5}, "中文字"s}, 索引},
      {"子串 起点为负", &字::获取子字符串, {int64_t{-1}, int64_t{2}, "中文字"s}, 索引},
      {"子串 个数回绕", &字::获取子字符串, {int64_t{1}, INT64_MIN, "中文字"s}, "文字"s},
      {"子串 空文本", &字::获取子字符串, {int64_t{0}, int64_t{3}, ""s}, ""s},
      {"子串 续字节片", &字::获取子字符串, {int64_t{0}, int64_t{1}, "\x80\x80" "ab"s}, "\x80\x80"s},
      {"子串 续字节片之后", &字::获取子字符串, {int64_t{1}, int64_t{3}, "\x80\x80" "ab"s}, "ab"s},
      {"子串 零字节", &字::获取子字符串, {int64_t{1}, int64_t{2}, "a\0b"s}, "\0"s},
      {"长度 空", &字::串长度, {""s}, int64_t{0}},
      {"长度 中文", &字::串长度, {"中文"s}, int64_t{2}},
      {"长度 开头的续字节", &字::串长度, {"\x80\x80" "ab"s}, int64_t{3}},
      {"长度 后随续字节", &字::串长度, {"a\x80"s}, int64_t{1}},
      {"长度 零字节", &字::串长度, {"a\0b"s}, int64_t{3}},
      {"字节长度", &字::字节长度, {"中文"s}, int64_t{6}},
      {"字节长度 零字节", &字::字节长度, {"a\0b"s}, int64_t{3}},
  });
}

TEST_F(字符串术搜索测试, 搜索) {
  // A match must cover whole pieces. In a\x80xa the pieces are a\x80, x and a, so searching for a
  // skips the first byte and answers 2. An empty query matches at the first position tried, which
  // is 0 from the left and 2 from the right in abc; an empty target has no position to try, so
  // even an empty query finds nothing there.
  核对({
      {"左 a", &字::串从左搜索单个, {"a"s, "banana"s}, 有(1)},
      {"右 a", &字::串从右搜索单个, {"a"s, "banana"s}, 有(5)},
      {"右 an", &字::串从右搜索单个, {"an"s, "banana"s}, 有(3)},
      {"左 x", &字::串从左搜索单个, {"x"s, "banana"s}, 无},
      {"右 x", &字::串从右搜索单个, {"x"s, "banana"s}, 无},
      {"左 空查询", &字::串从左搜索单个, {""s, "abc"s}, 有(0)},
      {"右 空查询", &字::串从右搜索单个, {""s, "abc"s}, 有(2)},
      {"左 空目标", &字::串从左搜索单个, {""s, ""s}, 无},
      {"右 空目标", &字::串从右搜索单个, {""s, ""s}, 无},
      {"左 查询在空目标", &字::串从左搜索单个, {"a"s, ""s}, 无},
      {"查询较长", &字::串从左搜索单个, {"abcd"s, "abc"s}, 无},
      {"右 中 按片计", &字::串从右搜索单个, {"中"s, "文中文中"s}, 有(3)},
      {"左 中 按片计", &字::串从左搜索单个, {"中"s, "文中文中"s}, 有(1)},
      {"整个目标", &字::串从右搜索单个, {"中文"s, "中文"s}, 有(0)},
      {"半个字符", &字::串从左搜索单个, {"\xe4\xb8"s, "中"s}, 无},
      {"续字节不是片", &字::串从左搜索单个, {"\x80"s, "a\x80"s}, 无},
      {"开头的续字节片", &字::串从右搜索单个, {"\x80"s, "\x80" "a"s}, 有(0)},
      {"片的前半", &字::串从右搜索单个, {"b"s, "ab\x80"s}, 无},
      {"零字节", &字::串从右搜索单个, {"\0"s, "\0a\0"s}, 有(2)},
      {"跳过不成片的匹配", &字::串从左搜索单个, {"a"s, "a\x80" "xa"s}, 有(2)},
      {"从右跳过不成片的匹配", &字::串从右搜索单个, {"a"s, "xa" "a\x80"s}, 有(1)},
      {"搜索单个 阳", &字::搜索单个, {true, "n"s, "banana"s}, 有(2)},
      {"搜索单个 阴", &字::搜索单个, {false, "n"s, "banana"s}, 有(4)},
      // Only bit 0 of the boolean counts.
      {"搜索单个 第零位", &字::搜索单个, {造值{[] { return 翊文值{2, 种_爻}; }}, "n"s, "banana"s}, 有(4)},
      {"搜索单个 常量形式", &字::搜索单个, {造值{[] { return 翊文值{1, 0}; }}, "n"s, "banana"s}, 有(2)},
  });
}

// Each search runs inside an escape continuation and takes one escape number.
TEST_F(字符串术搜索测试, 每次搜索取一个续延编号) {
  // The three calls cover a hit, a miss and an empty target. The direction-taking search must add
  // one number in total, not one for itself and another for the search it stands for.
  uint64_t 前 = 上个续延异常编号;
  测试::求值(字::串从左搜索单个, {静态串("a"), 静态串("banana")});
  测试::求值(字::串从右搜索单个, {静态串("x"), 静态串("banana")});
  测试::求值(字::搜索单个, {爻(true), 静态串(""), 静态串("")});
  EXPECT_EQ(上个续延异常编号, 前 + 3);
}

TEST_F(字符串术搜索测试, 查找替换) {
  // The walk goes left to right and continues after each replaced match: in aaa the first two
  // pieces become b, the third is left alone, giving ba. Inserted text is not searched again, so
  // replacing a by aa ends.
  核对({
      {"不重叠", &字::串查找替换, {"aaa"s, "aa"s, "b"s}, "ba"s},
      {"换为空", &字::串查找替换, {"abcabc"s, "b"s, ""s}, "acac"s},
      {"中文", &字::串查找替换, {"中文"s, "文"s, "字"s}, "中字"s},
      {"全空", &字::串查找替换, {""s, ""s, "x"s}, ""s},
      {"查找值较长", &字::串查找替换, {"ab"s, "abc"s, "x"s}, "ab"s},
      // An empty text to find gives the text back (the walk would never move on).
      {"空查找值", &字::串查找替换, {"abc"s, ""s, "x"s}, "abc"s},
      {"替换后不再查找", &字::串查找替换, {"aa"s, "a"s, "aa"s}, "aaaa"s},
      {"片的前半不配", &字::串查找替换, {"a\x80" "a"s, "a"s, "x"s}, "a\x80" "x"s},
      {"开头的续字节片", &字::串查找替换, {"\x80\x80" "a\x80"s, "\x80\x80"s, "y"s}, "ya\x80"s},
      {"半个字符不配", &字::串查找替换, {"中中"s, "\xe4\xb8"s, "x"s}, "中中"s},
      {"零字节", &字::串查找替换, {"a\0b\0"s, "\0"s, "x"s}, "axbx"s},
  });
  // The result is a new string, also when nothing was found.
  EXPECT_EQ(种类(测试::求值(字::串查找替换, {静态串("abc"), 静态串(""), 静态串("x")})), 种_堆字节串);
}

TEST_F(字符串术搜索测试, 字节与字符测试) {
  // Reading a byte at the index equal to the length gives 0, and only one further raises. The
  // non-ASCII test looks at the first byte of each piece, so a\x80 answers false while a lone
  // \x80, which starts the text, answers true.
  核对({
      {"取字节", &字::字符转整数, {"ab"s, int64_t{1}}, int64_t{98}},
      {"取字节 在长度处", &字::字符转整数, {"ab"s, int64_t{2}}, int64_t{0}},
      {"取字节 越界", &字::字符转整数, {"ab"s, int64_t{3}}, 抛{"序数超出范围"}},
      {"取字节 中", &字::字符转整数, {"中"s, int64_t{0}}, int64_t{228}},
      {"取字节 零字节", &字::字符转整数, {"a\0b"s, int64_t{1}}, int64_t{0}},
      {"字节转字符串", &字::字节转字符串, {int64_t{65}}, "A"s},
      {"字节转字符串 高位", &字::字节转字符串, {int64_t{255}}, "\xff"s},
      {"模糊 是", &字::串是模糊子序列吗, {"ace"s, "abcde"s}, true},
      {"模糊 次序不对", &字::串是模糊子序列吗, {"aec"s, "abcde"s}, false},
      {"模糊 空空", &字::串是模糊子序列吗, {""s, ""s}, true},
      {"模糊 空目标", &字::串是模糊子序列吗, {"a"s, ""s}, false},
      {"模糊 中文", &字::串是模糊子序列吗, {"中文"s, "中间文字"s}, true},
      {"模糊 半个字符", &字::串是模糊子序列吗, {"\xe4"s, "中"s}, false},
      {"模糊 重复", &字::串是模糊子序列吗, {"aa"s, "ba"s}, false},
      {"非阿斯基 无", &字::串含非阿斯基字符吗, {"abc"s}, false},
      {"非阿斯基 中", &字::串含非阿斯基字符吗, {"a中"s}, true},
      {"非阿斯基 空", &字::串含非阿斯基字符吗, {""s}, false},
      {"非阿斯基 只看片首", &字::串含非阿斯基字符吗, {"a\x80"s}, false},
      {"非阿斯基 开头的续字节", &字::串含非阿斯基字符吗, {"\x80"s}, true},
      {"非阿斯基 高位首字节", &字::串含非阿斯基字符吗, {"a\xc0"s}, true},
  });
  EXPECT_EQ(测试::求值(字::串是模糊子序列吗, {静态串("a"), 静态串("a")}).标签, 0u);
  EXPECT_EQ(测试::求值(字::串含非阿斯基字符吗, {静态串("中")}).标签, 0u);
}

TEST_F(字符串术搜索测试, 越界字节结束程序) {
  // A negative index ends the process with code 1, unlike an index past the length, which raises
  // and can be caught. Hence the exit check here.
  EXPECT_EXIT(测试::应用(字::字符转整数, {静态串("ab"), 整数(-1)}), ::testing::ExitedWithCode(1),
              "^字符串取字节：序数越界\n$");
  // 0 and 256 are the nearest values outside the accepted range of 1 to 255.
  for (int64_t n : {0, 256, -1})
    EXPECT_EXIT(测试::应用(字::字节转字符串, {整数(n)}), ::testing::ExitedWithCode(1),
                "^字节转字符串只接受一至二百五十五之间的整数\n$");
}

TEST_F(字符串术搜索测试, 拼音) {
  核对({
      {"无调 空", &字::字符串转无调拼音, {""s}, ""s},
      {"首字母 空", &字::字符串转拼音首字母, {""s}, ""s},
      {"无调 拉丁", &字::字符串转无调拼音, {"Hello World 2"s}, "helloworld2"s},
      {"首字母 拉丁", &字::字符串转拼音首字母, {"Hello World 2"s}, "hw2"s},
      {"无调 中文", &字::字符串转无调拼音, {"中国"s}, "zhongguo"s},
      {"首字母 中文", &字::字符串转拼音首字母, {"中国"s}, "zg"s},
      {"无调 附加符", &字::字符串转无调拼音, {"é"s}, "e"s},
  });
  // An empty static string without bytes.
  EXPECT_EQ(测试::文(测试::求值(字::字符串转无调拼音, {翊文值{0, (1u << 16) | 种_静态字节串}})), "");
  // With transcription off, Chinese characters are dropped and both functions give the same text:
  // the initials are no longer reduced to h2.
  翊文_拼音停用转写 = true;
  核对({
      {"后备 无调", &字::字符串转无调拼音, {"Hello 中国 2"s}, "hello2"s},
      {"后备 首字母", &字::字符串转拼音首字母, {"Hello 中国 2"s}, "hello2"s},
  });
}

// ---- against the piece-wise definitions ------------------------------------------

std::optional<int64_t> 参照搜索(bool 从左, const 串列& q, const 串列& t) {
  std::optional<int64_t> r;
  for (size_t k = 0; k < t.size(); ++k) {
    // k counts attempts and i is the start tried: with six pieces, the first attempt from the
    // right is at 5.
    size_t i = 从左 ? k : t.size() - 1 - k;
    // The size check comes first so that std::equal cannot read past the end of t; the subtraction
    // cannot wrap because i is below t.size().
    if (q.size() <= t.size() - i && std::equal(q.begin(), q.end(), t.begin() + (long)i)) return (int64_t)i;
  }
  return r;
}

// f must not be empty: it would match everywhere without advancing i, and the loop would not end.
串列 参照替换(const 串列& t, const 串列& f, const 串列& r) {
  串列 o;
  for (size_t i = 0; i < t.size();) {
    if (f.size() <= t.size() - i && std::equal(f.begin(), f.end(), t.begin() + (long)i)) {
      o.insert(o.end(), r.begin(), r.end());
      i += f.size();
    } else {
      o.push_back(t[i++]);
    }
  }
  return o;
}

// Greedy matching is enough, since taking the earliest match for each piece leaves the most text
// for the rest. For aa in ba, i stops at 1, so the answer is false.
bool 参照模糊(const 串列& q, const 串列& t) {
  size_t i = 0;
  for (size_t j = 0; j < t.size() && i < q.size(); ++j)
    if (q[i] == t[j]) ++i;
  return i == q.size();
}

TEST_F(字符串术搜索测试, 与逐片定义一致) {
  // The fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937 g(99);
  const char 字母[] = {'a', 'b', '\0', '\x80', '\xe4', '\xb8'};
  // The bound is exclusive: 随机(9) gives 0 to 8 bytes.
  auto 随机 = [&](size_t 最长) {
    std::string s;
    for (size_t n = g() % 最长; n > 0; --n) s += 字母[g() % sizeof 字母];
    return s;
  };
  auto 查 = [](翊文值 v) -> std::optional<int64_t> {
    if (可有构::是(v)) return 整数值(可有构::值(v));
    EXPECT_TRUE(可无构::是(v));
    return std::nullopt;
  };
  for (int k = 0; k < 400; ++k) {
    std::string t = 随机(9), q = 随机(4), r = 随机(3);
    SCOPED_TRACE(::testing::PrintToString(t) + " " + ::testing::PrintToString(q));
    串列 tp = 片(t), qp = 片(q);
    EXPECT_EQ(查(测试::求值(字::串从左搜索单个, {测试::串(q), 测试::串(t)})), 参照搜索(true, qp, tp));
    EXPECT_EQ(查(测试::求值(字::串从右搜索单个, {测试::串(q), 测试::串(t)})), 参照搜索(false, qp, tp));
    // An empty search text is handled here because the reference needs a non-empty one.
    std::string 换 = q.empty() ? t : 合(参照替换(tp, qp, 片(r)));
    EXPECT_EQ(测试::文(测试::求值(字::串查找替换, {测试::串(t), 测试::串(q), 测试::串(r)})), 换);
    EXPECT_EQ(爻真(测试::求值(字::串是模糊子序列吗, {测试::串(q), 测试::串(t)})), 参照模糊(qp, tp));
    EXPECT_EQ(整数值(测试::求值(字::串长度, {测试::串(t)})), (int64_t)tp.size());
    // Without the cast, a signed char would make bytes above 127 negative and the test would miss
    // them.
    bool 非 = std::any_of(tp.begin(), tp.end(), [](const std::string& p) { return (unsigned char)p[0] > 127; });
    EXPECT_EQ(爻真(测试::求值(字::串含非阿斯基字符吗, {测试::串(t)})), 非);
    int64_t a = (int64_t)(g() % 5), b = (int64_t)(g() % 7) - 1;
    应用结果 s = 测试::应用(字::获取子字符串, {整数(a), 整数(b), 测试::串(t)});
    // A start equal to the piece count is still valid. The assertion stops the test on a mismatch,
    // before the iterator arithmetic below relies on that bound.
    ASSERT_EQ(s.抛出, (size_t)a > tp.size());
    if (!s.抛出) {
      // b runs from -1 to 5. When b is below a the rest is taken, so b is cast to size_t only when
      // it is not negative.
      size_t 尽 = b < a ? tp.size() : std::min(tp.size(), (size_t)b);
      EXPECT_EQ(测试::文(s.值), 合(串列(tp.begin() + a, tp.begin() + (long)尽)));
    }
  }
}

// ---- long texts ----------------------------------------------------------------

TEST(字符串术搜索长串, 百万字节的查找替换与搜索) {
  测试::准备(16);
  static 翊文值 文;
  // 文 is used across many calls, and a call may collect, so it has to be registered as a root.
  翊文_登记垃圾回收根(静态对象值(&文));
  // One segment is 22 bytes in 9 pieces, the last being c with its continuation byte; 50000
  // segments make 1100000 bytes.
  const size_t 段数 = 测试::压力() ? 200 : 50000;
  std::string 原, 期;
  for (size_t i = 0; i < 段数; ++i) {
    原 += "翊文字符串术abc\x80";
    期 += "翊文zzabc\x80";
  }
  文 = 测试::串(原);
  EXPECT_EQ(测试::文(测试::求值(字::串查找替换, {文, 静态串("字符串术"), 静态串("zz")})), 期);
  // Every c is followed by a stray continuation byte, so "c" never matches:
  // both searches walk the whole text.
  EXPECT_TRUE(可无构::是(测试::求值(字::串从右搜索单个, {静态串("c"), 文})));
  EXPECT_TRUE(可无构::是(测试::求值(字::串从左搜索单个, {静态串("c"), 文})));
  翊文值 r = 测试::求值(字::串从右搜索单个, {静态串("翊"), 文});
  // 翊 opens each segment, so the last one lies at piece 49999 · 9 = 449991 in the full-size run.
  EXPECT_EQ(整数值(可有构::值(r)), (int64_t)(段数 - 1) * 9);
  EXPECT_EQ(整数值(测试::求值(字::串长度, {文})), (int64_t)段数 * 9);
  // The end -1 lies before the start 9, so everything after the first segment is returned; the
  // byte offset for the expected text is the size of one segment, 22.
  EXPECT_EQ(测试::文(测试::求值(字::获取子字符串, {整数(9), 整数(-1), 文})), 原.substr(原.size() / 段数));
  EXPECT_TRUE(爻真(测试::求值(字::串是模糊子序列吗, {静态串("翊翊翊"), 文})));
}

}  // namespace
