// Source-literal rendering of strings, byte for byte, and the text renderings
// of lists and optional values.
#include <random>

#include "字符串术测试工具.h"

namespace 字 = 标准库::数据结构::字符串术;
using namespace 字串测试;

namespace {

class 字符串术表示测试 : public 运行时测试 {};

TEST_F(字符串术表示测试, 表示串的转义) {
  核对({
      {"空", &字::表示串, {""s}, "『』"s},
      {"换行", &字::表示串, {"a\nb"s}, "『a「：换行：」b』"s},
      {"制表", &字::表示串, {"\t"s}, "『「：制表：」』"s},
      {"闭括", &字::表示串, {"』"s}, "『「：』：」』"s},
      {"开括不转义", &字::表示串, {"『"s}, "『『』"s},
      {"注闭不转义", &字::表示串, {"」"s}, "『」』"s},
      {"注开与冒号", &字::表示串, {"「："s}, "『「：「：：」』"s},
      {"两个注开", &字::表示串, {"「「："s}, "『「「：「：：」』"s},
      {"注开冒号注闭", &字::表示串, {"「：」"s}, "『「：「：：」」』"s},
      {"注开独自", &字::表示串, {"「"s}, "『「』"s},
      {"注开后随字母", &字::表示串, {"「a"s}, "『「a』"s},
      {"冒号独自", &字::表示串, {"："s}, "『：』"s},
      {"回车换行", &字::表示串, {"\r\n"s}, "『\r「：换行：」』"s},
      {"零字节与控制字符", &字::表示串, {"\0\x01\x7f"s}, "『\0\x01\x7f』"s},
      // A piece that only begins with one of the characters is not it.
      {"换行后随续字节", &字::表示串, {"\n\x80"s}, "『\n\x80』"s},
      {"闭括后随续字节", &字::表示串, {"』\x80"s}, "『』\x80』"s},
      {"注开后随续字节", &字::表示串, {"「\x80："s}, "『「\x80：』"s},
      {"冒号后随续字节", &字::表示串, {"「：\x80"s}, "『「：\x80』"s},
      {"半个闭括", &字::表示串, {"\xe3\x80"s}, "『\xe3\x80』"s},
      {"开头的续字节片", &字::表示串, {"\x80\n"s}, "『\x80「：换行：」』"s},
      {"连续", &字::表示串, {"\n\n\t』"s}, "『「：换行：」「：换行：」「：制表：」「：』：」』"s},
  });
}

// The table walked over the pieces, as the definition reads.
std::string 参照表示(const std::string& s) {
  串列 p = 片(s);
  std::string r = "『";
  for (size_t i = 0; i < p.size(); ++i) {
    if (p[i] == "\n") {
      r += "「：换行：」";
    } else if (p[i] == "\t") {
      r += "「：制表：」";
    } else if (p[i] == "』") {
      r += "「：』：」";
    } else if (p[i] == "「" && i + 1 < p.size() && p[i + 1] == "：") {
      r += "「：「：：」";
      ++i;
    } else {
      r += p[i];
    }
  }
  return r + "』";
}

TEST_F(字符串术表示测试, 表示串与逐片定义一致) {
  std::mt19937 g(7);
  const std::string 件[] = {"\n", "\t", "』", "「", "：", "a", "\x80", "\0"s, "\xe3", "\xbc"};
  for (int k = 0; k < 500; ++k) {
    std::string s;
    for (size_t n = g() % 8; n > 0; --n) s += 件[g() % std::size(件)];
    EXPECT_EQ(测试::文(测试::求值(字::表示串, {测试::串(s)})), 参照表示(s)) << ::testing::PrintToString(s);
  }
}

// A 1 MiB text of newlines renders to 18 MiB, more than the heap it starts in.
TEST(字符串术表示长串, 表示串长文) {
  测试::准备(16);
  static 翊文值 文;
  翊文_登记垃圾回收根(静态对象值(&文));
  const size_t n = 测试::压力() ? 4096 : 1u << 20;
  std::string 原(n, '\n');
  for (size_t i = 0; i < n; i += 7) 原[i] = 'x';
  文 = 测试::串(原);
  std::string 果 = 测试::文(测试::求值(字::表示串, {文}));
  EXPECT_EQ(果, 参照表示(原));
}

}  // namespace
