// Source-literal rendering of strings, byte for byte, and the text renderings
// of lists and optional values.
#include <random>

#include "字符串术测试工具.h"
#include "标准库/数据结构/整数操作.h"

namespace 字 = 标准库::数据结构::字符串术;
namespace 整 = 标准库::数据结构::整数操作;
using namespace 字串测试;

namespace {

class 字符串术表示测试 : public 运行时测试 {};

TEST_F(字符串术表示测试, 表示串的转义) {
  // Only "「" directly followed by "：" is escaped, and the two go as one unit: in "「「：" the first
  // "「" is copied and the remaining pair becomes "「：「：：」".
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
  // Comparing whole pieces keeps "\n\x80" from counting as a newline: 片 joins the two bytes, the
  // piece equals none of the escaped ones, and it is copied as it is.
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
      // The colon was written with the pair, so it is skipped here; otherwise "「：" would give a
      // second "：" after the escape.
      ++i;
    } else {
      r += p[i];
    }
  }
  return r + "』";
}

TEST_F(字符串术表示测试, 表示串与逐片定义一致) {
  // The fixed seed gives the same 500 texts on each run, so a failure can be repeated.
  std::mt19937 g(7);
  // The lone bytes can join the item before them or form broken characters. The zero byte needs
  // the s suffix, since a plain "\0" would convert to an empty string.
  const std::string 件[] = {"\n", "\t", "』", "「", "：", "a", "\x80", "\0"s, "\xe3", "\xbc"};
  for (int k = 0; k < 500; ++k) {
    std::string s;
    for (size_t n = g() % 8; n > 0; --n) s += 件[g() % std::size(件)];
    EXPECT_EQ(测试::文(测试::求值(字::表示串, {测试::串(s)})), 参照表示(s)) << ::testing::PrintToString(s);
  }
}

// A 1 MiB text, mostly newlines, renders to about 16 MiB, more than the
// heap keeps in reserve.
TEST(字符串术表示长串, 表示串长文) {
  测试::准备(64);
  // Static, so that the address registered as a root outlives the test body.
  static 翊文值 文;
  翊文_登记垃圾回收根(静态对象值(&文));
  const size_t n = 测试::压力() ? 4096 : 1u << 20;
  std::string 原(n, '\n');
  // Each newline grows from 1 byte to 18 and each x stays 1. With n = 1048576 there are 149797 x
  // and 898779 newlines, so the result has 16327825 bytes, brackets included.
  for (size_t i = 0; i < n; i += 7) 原[i] = 'x';
  文 = 测试::串(原);
  std::string 果 = 测试::文(测试::求值(字::表示串, {文}));
  EXPECT_EQ(果, 参照表示(原));
}

// ---- renderings of lists and optional values ------------------------------------

std::vector<int64_t> 已渲染;  // the renderer's arguments, in order

// x ↦ "<x>", recorded; raises "坏" on 2.
跳转 记表示码(翊文值* 帧) {
  编译帧<> 上{帧, 记表示码};
  if (!上.在入口()) 上.未知序数();
  int64_t x = 整数值(上.参数());
  // Recorded before the check for 2, so the argument that raises also appears in the list.
  已渲染.push_back(x);
  if (x == 2) return 上.事故("坏");
  std::string 文 = "<";
  文 += std::to_string(x);
  文 += ">";
  return 上.返回(造串(文));
}
翊文值 记表示() { return 静态闭包<记表示码>(); }

翊文值 整列(std::initializer_list<int64_t> v) {
  std::vector<int64_t> a(v);
  翊文值 l = 罄();
  for (auto it = a.rbegin(); it != a.rend(); ++it) l = 造缀(整数(*it), l);
  return l;
}

TEST_F(字符串术表示测试, 列与可选值的表示) {
  // The lambdas capture nothing, which lets them convert to the plain function pointer in 造值.
  核对({
      {"整数列", &字::多态列表示, {造值{[] { return 整::表示; }}, 造值{[] { return 整列({1, 2, 3}); }}},
       "【1，2，3】"s},
      {"罄", &字::多态列表示, {造值{[] { return 整::表示; }}, 串列{}}, "【】"s},
      {"串列", &字::串列表示, {串列{"a", ""}}, "【a，】"s},
      {"串列 不转义", &字::串列表示, {串列{"『x』"}}, "【『x』】"s},
      {"串列 罄", &字::串列表示, {串列{}}, "【】"s},
      {"可有", &字::可选值表示, {造值{[] { return 整::表示; }}, 造值{[] { return 可有构::造(整数(5)); }}},
       "可有（5）"s},
      {"可无", &字::可选值表示, {造值{记表示}, 造值{[] { return 可无构::造(); }}}, "可无"s},
  });
}

TEST_F(字符串术表示测试, 渲染函数的调用次序) {
  // 已渲染 is shared by the whole file and keeps its contents between calls, so it is cleared before
  // each check that reads it.
  已渲染.clear();
  EXPECT_EQ(测试::文(测试::求值(字::多态列表示, {记表示(), 整列({5, 3, 4})})), "【<5>，<3>，<4>】");
  EXPECT_EQ(已渲染, (std::vector<int64_t>{5, 3, 4}));
  已渲染.clear();
  EXPECT_EQ(测试::文(测试::求值(字::多态列表示, {记表示(), 罄()})), "【】");
  EXPECT_TRUE(已渲染.empty());
  // A raise of the renderer passes unchanged and ends the walk.
  已渲染.clear();
  EXPECT_EQ(测试::所抛(字::多态列表示, {记表示(), 整列({1, 2, 3})}), "坏");
  EXPECT_EQ(已渲染, (std::vector<int64_t>{1, 2}));
  已渲染.clear();
  EXPECT_EQ(测试::文(测试::求值(字::可选值表示, {记表示(), 可有构::造(整数(7))})), "可有（<7>）");
  EXPECT_EQ(已渲染, (std::vector<int64_t>{7}));
  已渲染.clear();
  EXPECT_EQ(测试::文(测试::求值(字::可选值表示, {记表示(), 可无构::造()})), "可无");
  EXPECT_TRUE(已渲染.empty());
  EXPECT_EQ(测试::所抛(字::可选值表示, {记表示(), 可有构::造(整数(2))}), "坏");
}

TEST_F(字符串术表示测试, 嵌套表示) {
  static 翊文值 列表示;  // 多态列表示 整数操作.表示
  翊文_登记垃圾回收根(静态对象值(&列表示));
  // Given the renderer alone, 多态列表示 yields a function still waiting for its list, which 可选值表示 can
  // then use as its own renderer.
  列表示 = 测试::求值(字::多态列表示, {整::表示});
  EXPECT_EQ(测试::文(测试::求值(字::可选值表示, {列表示, 可有构::造(整列({1}))})), "可有（【1】）");
}

TEST_F(字符串术表示测试, 非可选值走模式匹配失败) {
  std::string 错 = 测试::匹配失败([] { return 测试::应用(字::可选值表示, {整::表示, 空构造(3)}); });
  EXPECT_NE(错.find("模式匹配失败式: <构造器(3)"), std::string::npos) << 错;
}

TEST(字符串术表示长串, 百万元素的列表示) {
  测试::准备(16);
  static 翊文值 长列;
  翊文_登记垃圾回收根(静态对象值(&长列));
  const int64_t n = 测试::压力() ? 3000 : 1000000;
  长列 = 罄();
  for (int64_t i = n; i > 0; --i) {
    长列 = 造缀(整数(i % 10), 长列);
    // Collects once allocation passes the threshold, so that a long list does not run the heap out
    // while it is built. The list so far is held in 长列, which is a registered root.
    if (翊文_当前分配指针 > 翊文_当前堆垃圾回收阈值) 翊文_函数调用前垃圾回收(栈指针值(翊文栈开始), 整数(0));
  }
  std::string 果 = 测试::文(测试::求值(字::多态列表示, {整::表示, 长列}));
  // Each element is one digit, each of the n - 1 separators takes 3 bytes and the two brackets
  // take 6: for n = 1000000 that is 4000003 bytes.
  ASSERT_EQ(果.size(), (size_t)n + 3 * (size_t)(n - 1) + 6);
  EXPECT_EQ(果.substr(0, 8), "【1，2");
  // Both values of n are multiples of ten, so the last element is 0; "，0】" takes 3 + 1 + 3 = 7
  // bytes.
  EXPECT_EQ(果.substr(果.size() - 7), "，0】");
}

}  // namespace
