// The JSON value: its constructors, the exact compact text, the escaper on
// valid and invalid UTF-8, deep and wide values, and values that are no 癸象.
#include "拓展库/癸象工具/癸象数据结构.h"

#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "字符串.h"
#include "数值.h"
#include "测试工具.h"

namespace 癸 = 拓展库::癸象工具::癸象数据结构;

namespace {

翊文值 空() { return 癸::癸象空构::造(); }
翊文值 爻值(翊文值 b) { return 癸::癸象爻构::造(b); }
翊文值 整(int64_t n) { return 癸::癸象整数构::造(整数(n)); }
翊文值 小(double x) { return 癸::癸象小数构::造(小数(x)); }
翊文值 文(const std::string& s) { return 癸::癸象字符串构::造(测试::串(s)); }
翊文值 组(std::initializer_list<翊文值> 元) { return 癸::癸象数组构::造(测试::列(元)); }
翊文值 象(std::initializer_list<std::pair<std::string, 翊文值>> 员) {
  std::vector<翊文值> 对;
  for (const auto& [k, v] : 员) 对.push_back(癸::癸象成员记::造({测试::串(k), v}));
  翊文值 l = 罄();
  for (auto it = 对.rbegin(); it != 对.rend(); ++it) l = 造缀(*it, l);
  return 癸::癸象对象构::造(l);
}

std::string 表示(翊文值 v) { return 测试::文(测试::求值(癸::癸象表示, {v})); }

TEST_F(运行时测试, 癸象构造器) {
  EXPECT_EQ(癸::癸象.标签, 0x1000Du);
  EXPECT_EQ(癸::癸象.载荷, 0u);
  EXPECT_EQ(癸::癸象空.标签, 0x1000Du);
  struct 例 {
    翊文值* 函;
    uint64_t 号;
    翊文值& (*域)(翊文值);
  };
  for (const 例& e : {例{&癸::癸象爻, 2, 癸::癸象爻构::值}, 例{&癸::癸象整数, 3, 癸::癸象整数构::值},
                      例{&癸::癸象小数, 4, 癸::癸象小数构::值}, 例{&癸::癸象字符串, 5, 癸::癸象字符串构::值},
                      例{&癸::癸象数组, 6, 癸::癸象数组构::元素}, 例{&癸::癸象对象, 7, 癸::癸象对象构::成员}}) {
    翊文值 v = 测试::求值(*e.函, {整数(40 + (int64_t)e.号)});
    EXPECT_EQ(v.标签, (e.号 << 16) | 0x10Du);
    EXPECT_EQ(整数值(e.域(v)), 40 + (int64_t)e.号);
  }
  // Each is a closure of its own.
  EXPECT_NE(癸::癸象爻.载荷, 癸::癸象整数.载荷);
}

TEST_F(运行时测试, 癸象表示的文本) {
  const double 无穷 = std::numeric_limits<double>::infinity();
  struct 例 {
    std::function<翊文值()> 值;
    std::string 文本;
  };
  const std::vector<例> 表 = {
      {[] { return 空(); }, "null"},
      {[] { return 爻值(爻(true)); }, "true"},
      {[] { return 爻值(爻(false)); }, "false"},
      // Only bit 0 counts, whatever the tag.
      {[] { return 爻值({3, 0}); }, "true"},
      {[] { return 爻值({2, 种_爻}); }, "false"},
      {[] { return 整(3); }, "3"},
      {[] { return 整(-42); }, "-42"},
      {[] { return 整(INT64_MIN); }, "-9223372036854775808"},
      {[] { return 小(3); }, "3.000000"},
      {[] { return 小(0.5); }, "0.500000"},
      {[] { return 小(-0.0); }, "-0.000000"},
      {[] { return 小(1e-7); }, "0.000000"},
      {[] { return 小(1e20); }, "100000000000000000000.000000"},
      {[=] { return 小(无穷); }, "inf"},
      {[=] { return 小(-无穷); }, "-inf"},
      {[] { return 小(std::numeric_limits<double>::quiet_NaN()); }, "nan"},
      {[] { return 文(""); }, "\"\""},
      {[] { return 文("a\"b\\c\nd\te"); }, "\"a\\\"b\\\\c\\nd\\te\""},
      // Carriage return, form feed, other control bytes and the slash stay raw.
      {[] { return 文(std::string("\r\f\x01/\x7f", 5)); }, std::string("\"\r\f\x01/\x7f\"", 7)},
      {[] { return 文(std::string("a\0b", 3)); }, std::string("\"a\0b\"", 5)},
      {[] { return 文("中文，"); }, "\"中文，\""},
      {[] { return 组({}); }, "[]"},
      {[] { return 象({}); }, "{}"},
      {[] { return 组({组({}), 象({})}); }, "[[],{}]"},
      {[] { return 组({整(1), 文("x"), 空(), 爻值(爻(false)), 小(2.25)}); }, "[1,\"x\",null,false,2.250000]"},
      {[] { return 象({{"a", 整(1)}, {"a", 整(2)}}); }, "{\"a\":1,\"a\":2}"},
      {[] { return 象({{"k\"\\", 文("v\"")}}); }, "{\"k\\\"\\\\\":\"v\\\"\"}"},
      {[] { return 象({{"", 组({象({{"深", 组({空()})}})})}}); }, "{\"\":[{\"深\":[null]}]}"},
  };
  for (const 例& e : 表) {
    SCOPED_TRACE(e.文本);
    EXPECT_EQ(表示(e.值()), e.文本);
  }
}

// A decimal is written as the decimal text of the runtime, whatever the C
// library makes of signs of zeros and NaNs.
TEST_F(运行时测试, 癸象小数即小数表示) {
  const double 无穷 = std::numeric_limits<double>::infinity();
  const double 非数 = std::numeric_limits<double>::quiet_NaN();
  for (double x : {0.0, -0.0, 1.5, -1.0, 0.1, 1e300, -1e-300, 无穷, -无穷, 非数, -非数}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(表示(小(x)), 测试::文(翊文_小数转字符串(小数(x))));
  }
}

TEST_F(运行时测试, 癸象字符串转义) {
  struct 例 {
    std::string 入, 出;
  };
  for (const 例& e : std::vector<例>{
           {"", ""},
           {"plain 中文", "plain 中文"},
           {"\"\\\n\t", "\\\"\\\\\\n\\t"},
           {"\r/\b", "\r/\b"},
       }) {
    SCOPED_TRACE(e.入);
    EXPECT_EQ(测试::文(测试::求值(癸::癸象字符串转义, {测试::串(e.入)})), e.出);
  }
  // A static string is read as well as a heap one.
  EXPECT_EQ(测试::文(测试::求值(癸::癸象字符串转义, {静态串("a\"")})), "a\\\"");
}

// The reader takes back what the writer wrote, whole: also when an escaped
// byte stands before a stray continuation byte, where the piece it starts is
// longer than the byte itself.
TEST_F(运行时测试, 癸象字符串在无效UTF8上往返不变) {
  struct 例 {
    std::string 文本, 转义;
  };
  const std::vector<例> 表 = {
      {"\"\x80", "\\\"\x80"},
      {"\\\x80\x80", "\\\\\x80\x80"},
      {"\n\xbf", "\\n\xbf"},
      {"\t\x80", "\\t\x80"},
      {"\x80\x80\"", "\x80\x80\\\""},
      {"a\"\x80\"b\\\xa0", "a\\\"\x80\\\"b\\\\\xa0"},
      {"\xff\"\xfe", "\xff\\\"\xfe"},
  };
  static 翊文值 文本;
  翊文_登记垃圾回收根(静态对象值(&文本));
  for (const 例& e : 表) {
    SCOPED_TRACE(e.转义);
    文本 = 测试::求值(癸::癸象表示, {文(e.文本)});
    EXPECT_EQ(测试::文(文本), "\"" + e.转义 + "\"");
    翊文值 读 = 翊文_字符串获取JSON字符串(文本, 整数(0));
    EXPECT_EQ(测试::文(癸象读::取(读, 癸象读域::文)), e.文本);
    EXPECT_EQ(整数值(癸象读::取(读, 癸象读域::用)), (int64_t)串长(文本));
  }
}

// 10^5 levels of arrays, of objects and of both, and one array of 10^5
// elements: the writer's stack is its own, not the machine's.
TEST(癸象深值, 十万层嵌套) {
  测试::准备(64);
  const int64_t n = 100000;
  static 翊文值 值;
  翊文_登记垃圾回收根(静态对象值(&值));
  auto 核对 = [&](const std::string& 首, const std::string& 中, const std::string& 尾) {
    std::string 文本 = 表示(值);
    ASSERT_EQ(文本.size(), n * 首.size() + 中.size() + n * 尾.size());
    for (int64_t i = 0; i < n; ++i) ASSERT_EQ(文本.compare(i * 首.size(), 首.size(), 首), 0);
    ASSERT_EQ(文本.compare(n * 首.size(), 中.size(), 中), 0);
    for (int64_t i = 0; i < n; ++i) ASSERT_EQ(文本.compare(n * 首.size() + 中.size() + i * 尾.size(), 尾.size(), 尾), 0);
  };
  值 = 空();
  for (int64_t i = 0; i < n; ++i) 值 = 癸::癸象数组构::造(造缀(值, 罄()));
  核对("[", "null", "]");
  值 = 整(7);
  for (int64_t i = 0; i < n; ++i) 值 = 癸::癸象对象构::造(造缀(癸::癸象成员记::造({静态串("k"), 值}), 罄()));
  核对("{\"k\":", "7", "}");
  值 = 组({});
  for (int64_t i = 0; i < n; ++i) {
    翊文值 对 = 癸::癸象成员记::造({静态串("a"), 癸::癸象数组构::造(造缀(整(1), 造缀(值, 罄())))});
    值 = 癸::癸象对象构::造(造缀(对, 罄()));
  }
  核对("{\"a\":[1,", "[]", "]}");
  值 = 组({});
  for (int64_t i = 0; i < n; ++i) 值 = 癸::癸象数组构::造(造缀(文("x"), 癸::癸象数组构::元素(值)));
  std::string 宽 = "[";
  for (int64_t i = 0; i < n; ++i) 宽 += i ? ",\"x\"" : "\"x\"";
  EXPECT_EQ(表示(值), 宽 + "]");
}

// A text larger than what is left of the heap: the writer makes room first.
TEST(癸象深值, 文本大于堆的余量) {
  测试::准备(4);
  static 翊文值 值;
  翊文_登记垃圾回收根(静态对象值(&值));
  const int 个 = 2000;
  翊文值 元 = 文(std::string(1000, 'y'));
  值 = 罄();
  for (int i = 0; i < 个; ++i) 值 = 造缀(元, 值);
  值 = 癸::癸象数组构::造(值);
  // Garbage up to 85 % of the heap, below the collection threshold.
  uint64_t 堆 = (uint64_t)(当前堆结束 - 当前堆);
  while ((uint64_t)(翊文_当前分配指针 - 当前堆) < 堆 * 85 / 100) 分配槽(1);
  std::string 文本 = 表示(值);
  EXPECT_EQ(文本.size(), 2 + 个 * 1003u - 1);
  EXPECT_EQ(文本.substr(0, 4), "[\"yy");
  // Larger than the whole heap: the heap grows to hold it.
  值 = 癸::癸象数组构::元素(值);
  元 = 头(值);  // the collection moved it
  for (int i = 0; i < 个; ++i) 值 = 造缀(元, 值);
  值 = 癸::癸象数组构::造(值);
  EXPECT_EQ(表示(值).size(), 2 + 2 * 个 * 1003u - 1);
  EXPECT_GT((uint64_t)(当前堆结束 - 当前堆), 堆);
}

// Values that are no 癸象: the offending value is dumped and the match's
// text raised, at the place a depth-first write in list order reaches it.
TEST_F(运行时测试, 癸象表示的匹配失败) {
  struct 例 {
    const char* 名;
    std::function<翊文值()> 值;
    std::string 转储;
  };
  const std::vector<例> 表 = {
      {"构造器八", [] { return 造构造(8, {整数(1)}); }, "构造器"},
      {"整数", [] { return 整数(5); }, "5"},
      {"数组里第二个", [] { return 组({整(1), 造构造(9, {})}); }, "构造器"},
      {"数组不是列", [] { return 癸::癸象数组构::造(整数(6)); }, "6"},
      {"列尾不是列", [] { return 癸::癸象数组构::造(造缀(整(1), 整数(66))); }, "66"},
      {"成员不是对子", [] { return 癸::癸象对象构::造(造缀(整数(77), 罄())); }, "77"},
      {"键不是串", [] { return 癸::癸象对象构::造(造缀(癸::癸象成员记::造({整数(88), 空()}), 罄())); }, "88"},
      {"字符串不是串", [] { return 癸::癸象字符串构::造(整数(99)); }, "99"},
      {"缺字段", [] { return 空构造(5); }, "构造器"},
  };
  for (const 例& e : 表) {
    SCOPED_TRACE(e.名);
    std::string 错 = 测试::匹配失败([&] { return 测试::应用(癸::癸象表示, {e.值()}); });
    EXPECT_NE(错.find(e.转储), std::string::npos) << 错;
  }
}

}  // namespace
