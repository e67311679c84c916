// Strings as pieces: splitting and joining, equality, the byte-wise
// substring test, prefix and suffix tests and their removal; invalid UTF-8
// and zero bytes as data; long texts and the string limit.
#include <functional>
#include <random>

#include "字符串术测试工具.h"

namespace 字 = 标准库::数据结构::字符串术;
using namespace 字串测试;

namespace {

const 抛 索引{"索引异常"};

class 字符串术测试 : public 运行时测试 {};

TEST_F(字符串术测试, 切分与合并) {
  核对({
      {"切分 空", &字::串转通字符, {""s}, 串列{}},
      {"切分 中文", &字::串转通字符, {"a中b"s}, 串列{"a", "中", "b"}},
      {"切分 开头的续字节", &字::串转通字符, {"\x80\x80" "ab"s}, 串列{"\x80\x80", "a", "b"}},
      {"切分 全是续字节", &字::串转通字符, {"\x80\xbf\x80"s}, 串列{"\x80\xbf\x80"}},
      {"切分 零字节", &字::串转通字符, {"a\0b"s}, 串列{"a", "\0"s, "b"}},
      {"切分 截断的字符", &字::串转通字符, {"\xe4\xb8" "a"s}, 串列{"\xe4\xb8", "a"}},
      {"合并", &字::通字符转串, {串列{"ab", "", "c"}}, "abc"s},
      {"合并 罄", &字::通字符转串, {串列{}}, ""s},
      {"合并 任意字节", &字::通字符转串, {串列{"\x80", "\0"s, "中\xbf"}}, "\x80\0中\xbf"s},
      {"拼接", &字::字符串拼接, {"ab"s, "中"s}, "ab中"s},
      {"拼接 空", &字::字符串拼接, {""s, ""s}, ""s},
      {"拼接 零字节", &字::字符串拼接, {"a\0"s, "\0b"s}, "a\0\0b"s},
      {"间合 罄", &字::间合, {"，"s, 串列{}}, ""s},
      {"间合 一个", &字::间合, {"，"s, 串列{"a"}}, "a"s},
      {"间合 三个", &字::间合, {"，"s, 串列{"a", "b", "c"}}, "a，b，c"s},
      {"间合 空分隔符", &字::间合, {""s, 串列{"a", "b"}}, "ab"s},
      {"间合 空串之间", &字::间合, {"--"s, 串列{"", "", ""}}, "----"s},
  });
  // The pieces are new heap strings.
  for (翊文值 v : 测试::列元素(测试::求值(字::串转通字符, {静态串("a中")}))) EXPECT_EQ(种类(v), 种_堆字节串);
}

TEST_F(字符串术测试, 别名是同一值) {
  auto 同 = [](翊文值 a, 翊文值 b) { return a.载荷 == b.载荷 && a.标签 == b.标签; };
  EXPECT_TRUE(同(字::获取字符, 字::串转通字符));
  EXPECT_TRUE(同(字::合并, 字::通字符转串));
  EXPECT_TRUE(同(字::串组合并, 字::通字符转串));
  EXPECT_TRUE(同(字::串相等, 字::字符串相等吗));
  EXPECT_TRUE(同(字::字符串相等, 字::字符串相等吗));
}

// The initialiser registers the slots as roots in the module's own order.
TEST_F(字符串术测试, 定义槽按表序登记) {
  翊文值* 表[] = {&字::串转通字符, &字::获取字符, &字::通字符转串, &字::合并, &字::串组合并,
                  &字::字符串拼接, &字::间合, &字::字符串相等吗, &字::串相等, &字::字符串相等,
                  &字::串组相等, &字::是子字符串吗, &字::串结尾是它吗, &字::串开头是它吗, &字::去除串结尾,
                  &字::去除串开头, &字::表示串, &字::获取子字符串, &字::串长度, &字::搜索单个,
                  &字::串从左搜索单个, &字::串从右搜索单个, &字::字节长度, &字::字符转整数, &字::字节转字符串,
                  &字::字符串转无调拼音, &字::字符串转拼音首字母, &字::串是模糊子序列吗, &字::串含非阿斯基字符吗,
                  &字::串查找替换, &字::多态列表示, &字::串列表示, &字::可选值表示};
  uint32_t i = 0;
  while (i < 垃圾回收根数量 && 垃圾回收根[i] != 表[0]) ++i;
  ASSERT_LE(i + std::size(表), 垃圾回收根数量);
  for (size_t k = 0; k < std::size(表); ++k) {
    EXPECT_EQ(垃圾回收根[i + k], 表[k]) << k;
    EXPECT_EQ(种类(*表[k]), 种_元组) << k;
  }
}

TEST_F(字符串术测试, 相等) {
  核对({
      {"相等", &字::字符串相等吗, {"中"s, "中"s}, true},
      {"长度不同", &字::字符串相等吗, {"a"s, "a\0"s}, false},
      {"零字节之后不同", &字::字符串相等吗, {"a\0b"s, "a\0c"s}, false},
      {"串组 罄罄", &字::串组相等, {串列{}, 串列{}}, true},
      {"串组 相同", &字::串组相等, {串列{"a", "中"}, 串列{"a", "中"}}, true},
      {"串组 前者较短", &字::串组相等, {串列{"a"}, 串列{"a", "b"}}, false},
      {"串组 后者较短", &字::串组相等, {串列{"a", "b"}, 串列{"a"}}, false},
      {"串组 罄与非罄", &字::串组相等, {串列{}, 串列{"a"}}, false},
      {"串组 首个不同", &字::串组相等, {串列{"a", "x"}, 串列{"b", "x"}}, false},
      {"串组 零字节", &字::串组相等, {串列{"a\0"s}, 串列{"a"}}, false},
  });
  // Static and heap strings with the same bytes are equal.
  EXPECT_TRUE(爻真(测试::求值(字::字符串相等吗, {静态串("中文"), 测试::串("中文")})));
  // The runtime's comparison answers with tag 5, the composed tests with the
  // constant form.
  EXPECT_EQ(测试::求值(字::字符串相等吗, {静态串("a"), 静态串("a")}).标签, (uint64_t)种_爻);
  EXPECT_EQ(测试::求值(字::串组相等, {罄(), 罄()}).标签, 0u);
  EXPECT_EQ(测试::求值(字::串组相等, {造串列({"a"}), 造串列({"b"})}).标签, 0u);
}

TEST_F(字符串术测试, 前缀后缀) {
  核对({
      {"子串 空空", &字::是子字符串吗, {""s, ""s}, true},
      {"子串 字符中间", &字::是子字符串吗, {"\xb8"s, "中"s}, true},
      {"子串 较长", &字::是子字符串吗, {"abcd"s, "abc"s}, false},
      {"子串 零字节", &字::是子字符串吗, {"\0b"s, "a\0b"s}, true},
      {"开头 空", &字::串开头是它吗, {""s, "abc"s}, true},
      {"开头 空空", &字::串开头是它吗, {""s, ""s}, true},
      {"开头 较长", &字::串开头是它吗, {"abc"s, "ab"s}, false},
      {"开头 整串", &字::串开头是它吗, {"ab"s, "ab"s}, true},
      {"开头 中", &字::串开头是它吗, {"中"s, "中文"s}, true},
      {"开头 半个中", &字::串开头是它吗, {"\xe4\xb8"s, "中文"s}, false},
      {"开头 续字节片较短", &字::串开头是它吗, {"\x80"s, "\x80\x80" "a"s}, false},
      {"开头 续字节片", &字::串开头是它吗, {"\x80\x80"s, "\x80\x80" "a"s}, true},
      {"开头 后随续字节", &字::串开头是它吗, {"a"s, "a\x80"s}, false},
      {"开头 零字节", &字::串开头是它吗, {"a\0"s, "a\0b"s}, true},
      {"开头 不同", &字::串开头是它吗, {"b"s, "ab"s}, false},
      {"结尾 空空", &字::串结尾是它吗, {""s, ""s}, true},
      {"结尾 空", &字::串结尾是它吗, {""s, "中"s}, true},
      {"结尾 文", &字::串结尾是它吗, {"文"s, "中文"s}, true},
      {"结尾 半个文", &字::串结尾是它吗, {"\x96\x87"s, "中文"s}, false},
      {"结尾 整串是续字节", &字::串结尾是它吗, {"\x80"s, "\x80"s}, true},
      {"结尾 前片不全", &字::串结尾是它吗, {"\x80" "a"s, "x\x80" "a"s}, false},
      {"结尾 较长", &字::串结尾是它吗, {"abc"s, "bc"s}, false},
      {"结尾 零字节", &字::串结尾是它吗, {"\0"s, "a\0"s}, true},
      {"去开头", &字::去除串开头, {"xy"s, "abc"s}, "c"s},
      {"去开头 较长", &字::去除串开头, {"abcd"s, "abc"s}, 索引},
      {"去开头 空", &字::去除串开头, {""s, "abc"s}, "abc"s},
      {"去开头 空空", &字::去除串开头, {""s, ""s}, ""s},
      {"去开头 中", &字::去除串开头, {"中"s, "中文"s}, "文"s},
      {"去开头 续字节片算一片", &字::去除串开头, {"\x80\x80"s, "中文"s}, "文"s},
      {"去开头 文本以续字节开头", &字::去除串开头, {"ab"s, "\x80\x80" "abc"s}, "bc"s},
      {"去开头 整串", &字::去除串开头, {"ab"s, "xy"s}, ""s},
      {"去结尾", &字::去除串结尾, {"文"s, "中文"s}, "中"s},
      {"去结尾 较长", &字::去除串结尾, {"abc"s, "ab"s}, 索引},
      {"去结尾 空", &字::去除串结尾, {""s, "abc"s}, "abc"s},
      {"去结尾 续字节片", &字::去除串结尾, {"x"s, "\x80\x80"s}, ""s},
      {"去结尾 续字节片较少", &字::去除串结尾, {"xy"s, "\x80\x80"s}, 索引},
      {"去结尾 零字节", &字::去除串结尾, {"ab"s, "a\0b"s}, "a"s},
  });
  EXPECT_EQ(测试::求值(字::串开头是它吗, {静态串("a"), 静态串("ab")}).标签, 0u);
  EXPECT_EQ(测试::求值(字::串结尾是它吗, {静态串("c"), 静态串("ab")}).标签, 0u);
}

// The byte-wise rewrites against the pieces, on random texts of lead bytes,
// continuation bytes and zero bytes.
TEST_F(字符串术测试, 与逐片定义一致) {
  std::mt19937 g(2024);
  const char 字母[] = {'a', 'b', '\0', '\x80', '\xb8', '\xe4'};
  auto 随机 = [&] {
    std::string s;
    for (size_t n = g() % 7; n > 0; --n) s += 字母[g() % sizeof 字母];
    return s;
  };
  auto 以起 = [](const 串列& p, const 串列& t) {
    return p.size() <= t.size() && std::equal(p.begin(), p.end(), t.begin());
  };
  for (int k = 0; k < 400; ++k) {
    std::string p = 随机(), t = 随机();
    SCOPED_TRACE(::testing::PrintToString(p) + " " + ::testing::PrintToString(t));
    串列 pp = 片(p), tp = 片(t);
    串列 rp(pp.rbegin(), pp.rend()), rt(tp.rbegin(), tp.rend());
    EXPECT_EQ(读串列(测试::求值(字::串转通字符, {测试::串(t)})), tp);
    EXPECT_EQ(爻真(测试::求值(字::串开头是它吗, {测试::串(p), 测试::串(t)})), 以起(pp, tp));
    EXPECT_EQ(爻真(测试::求值(字::串结尾是它吗, {测试::串(p), 测试::串(t)})), 以起(rp, rt));
    应用结果 r = 测试::应用(字::去除串开头, {测试::串(p), 测试::串(t)});
    ASSERT_EQ(r.抛出, pp.size() > tp.size());
    if (!r.抛出) {
      EXPECT_EQ(测试::文(r.值), 合(串列(tp.begin() + pp.size(), tp.end())));
    }
    r = 测试::应用(字::去除串结尾, {测试::串(p), 测试::串(t)});
    ASSERT_EQ(r.抛出, pp.size() > tp.size());
    if (!r.抛出) {
      EXPECT_EQ(测试::文(r.值), 合(串列(tp.begin(), tp.end() - pp.size())));
    }
  }
}

TEST_F(字符串术测试, 非列值走模式匹配失败) {
  // [a | 5]: a cell whose tail is not a list.
  auto 坏 = [] { return 造缀(测试::串("a"), 整数(5)); };
  const std::vector<std::function<应用结果()>> 表 = {
      [=] { return 测试::应用(字::通字符转串, {坏()}); },
      [=] { return 测试::应用(字::间合, {静态串("，"), 坏()}); },
      [=] { return 测试::应用(字::串组相等, {坏(), 造串列({"a", "b"})}); },
      [=] { return 测试::应用(字::串列表示, {坏()}); },
  };
  for (const auto& 跑 : 表) EXPECT_NE(测试::匹配失败(跑).find("模式匹配失败式: 整数：5"), std::string::npos);
}

// ---- long texts ----------------------------------------------------------------

// 1 MiB of mixed text: ASCII, three-byte characters and a stray continuation
// byte (scaled down under the stress switch).
std::string 混合文本(size_t 字节数) {
  std::string s;
  while (s.size() < 字节数) s += "abc翊文字符串def，\x80\n";
  s.resize(字节数);
  return s;
}
size_t 长文字节() { return 测试::压力() ? 4096 : 1u << 20; }

TEST(字符串术长串, 百万片切分与合并) {
  测试::准备(16);
  static 翊文值 文, 片列;
  翊文_登记垃圾回收根(静态对象值(&文));
  翊文_登记垃圾回收根(静态对象值(&片列));
  const std::string 原 = 混合文本(长文字节());
  文 = 测试::串(原);
  片列 = 测试::求值(字::串转通字符, {文});
  const 串列 期 = 片(原);
  ASSERT_EQ(读串列(片列), 期);
  EXPECT_EQ(测试::文(测试::求值(字::通字符转串, {片列})), 原);
  EXPECT_EQ(测试::文(测试::求值(字::间合, {静态串(""), 片列})), 原);
  EXPECT_EQ(测试::文(测试::求值(字::间合, {静态串("|"), 片列})).size(), 原.size() + 期.size() - 1);
  EXPECT_TRUE(爻真(测试::求值(字::串组相等, {片列, 片列})));
  EXPECT_TRUE(爻真(测试::求值(字::串开头是它吗, {文, 文})));
  EXPECT_TRUE(爻真(测试::求值(字::串结尾是它吗, {文, 文})));
  EXPECT_EQ(测试::文(测试::求值(字::去除串开头, {静态串("ab"), 文})), 原.substr(2));
  EXPECT_EQ(测试::文(测试::求值(字::去除串结尾, {静态串("ab"), 文})), 合(串列(期.begin(), 期.end() - 2)));
}

// Results larger than the room a collection leaves: live ballast fills the
// heap but for half the result, so the collection at the call finds it short
// and room is made (the heap grows) before the one allocation.
TEST(字符串术长串, 大结果先留出空间) {
  static 翊文值 压舱;
  // A fresh 8 MiB heap whose free part is half the result.
  auto 压满 = [](uint64_t 结果字节) {
    测试::准备(8);
    翊文_登记垃圾回收根(静态对象值(&压舱));
    uint64_t 余 = (uint64_t)(当前堆结束 - 翊文_当前分配指针) * 16;
    翊文值 v;
    新建串(余 - 结果字节 / 2 - 64, &v);
    压舱 = v;
  };
  static const std::string 大(2u << 20, 'x');
  翊文值 s = 静态串(大.data(), 大.size());
  压满(大.size());
  EXPECT_EQ(测试::文(测试::求值(字::字符串拼接, {s, 静态串("y")})), 大 + "y");
  压满(大.size());
  EXPECT_EQ(测试::文(测试::求值(字::通字符转串, {造缀(s, 罄())})), 大);
  压满(2 * 大.size());
  EXPECT_EQ(测试::文(测试::求值(字::间合, {静态串("，"), 造缀(s, 造缀(s, 罄()))})), 大 + "，" + 大);
  压满(大.size());
  EXPECT_EQ(测试::文(测试::求值(字::去除串开头, {静态串("x"), s})).size(), 大.size() - 1);
  压满(大.size());
  EXPECT_EQ(测试::文(测试::求值(字::表示串, {s})).size(), 大.size() + 6);
  压满(大.size());
  EXPECT_EQ(测试::文(测试::求值(字::串查找替换, {s, 静态串("xx"), 静态串("y")})), std::string(1u << 20, 'y'));
  // One piece of continuation bytes.
  static const std::string 续(2u << 20, '\x80');
  压满(续.size());
  翊文值 l = 测试::求值(字::串转通字符, {静态串(续.data(), 续.size())});
  EXPECT_EQ(读串列(l), 串列{续});
}

// A join past the string limit ends the program before it allocates, with
// the runtime join's messages.
TEST(字符串术长串, 合并超过长度上限则结束程序) {
  测试::准备();
  static const std::string 兆(1u << 20, 'a'), 差一(((size_t)1 << 20) - 1, 'a');
  auto 造列 = [](size_t 个数, const std::string* 末) {
    翊文值 l = 末 ? 造缀(静态串(末->data(), 末->size()), 罄()) : 罄();
    for (size_t i = 0; i < 个数; ++i) l = 造缀(静态串(兆.data(), 兆.size()), l);
    return l;
  };
  EXPECT_EXIT(测试::应用(字::通字符转串, {造列(4096, &兆)}), ::testing::ExitedWithCode(1),
              "^通字符拼接结果超过运行时长度上限\n$");
  EXPECT_EXIT(测试::应用(字::通字符转串, {造列(4095, &差一)}), ::testing::ExitedWithCode(1),
              "^字节串长度超过运行时上限\n$");
  EXPECT_EXIT(测试::应用(字::间合, {静态串("b"), 造列(4095, &差一)}), ::testing::ExitedWithCode(1),
              "^通字符拼接结果超过运行时长度上限\n$");
}

}  // namespace
