// Character streams: reads give a new stream and leave the old one usable;
// positions count bytes and may pass the end through 字符流前进字符串.
#include "标准库/数据结构/字符流术.h"

#include "拓展库/癸象工具/癸象数据结构.h"
#include "测试工具.h"

namespace 流 = 标准库::数据结构::字符流术;
using 流::读果;
using 流::读果域;
using 流::流组;
using 流::流域;

namespace {

class 字符流测试 : public 运行时测试 {
 protected:
  // Streams kept across calls.
  static inline 翊文值 甲, 乙;
  void SetUp() override {
    测试::准备();
    甲 = 乙 = 空值;
    翊文_登记垃圾回收根(静态对象值(&甲));
    翊文_登记垃圾回收根(静态对象值(&乙));
  }
  static 翊文值 新流(const std::string& s) { return 测试::求值(流::创建字符流, {测试::串(s)}); }
  static int64_t 位(翊文值 s) { return 整数值(流组::取(s, 流域::位)); }
  static bool 结束(翊文值 s) { return 爻真(测试::求值(流::字符流已经结束, {s})); }
  static bool 匹配(翊文值 s, const std::string& p) {
    return 爻真(测试::求值(流::字符流匹配字符串, {s, 测试::串(p)}));
  }
  static std::string 剩余(翊文值 s) { return 测试::文(测试::求值(流::字符流获取剩余字符串, {s})); }
  // The character read and the new stream, which goes to *新.
  static std::string 下个(翊文值 s, 翊文值* 新) {
    翊文值 r = 测试::求值(流::字符流获取下个字符, {s});
    *新 = 读果::取(r, 读果域::流);
    return 测试::文(读果::取(r, 读果域::得));
  }
};

TEST_F(字符流测试, 新流与字节长度) {
  甲 = 新流("a中");
  EXPECT_EQ(计数(甲), 3u);
  EXPECT_EQ(测试::文(流组::取(甲, 流域::文)), "a中");
  EXPECT_EQ(整数值(流组::取(甲, 流域::长)), 4);
  EXPECT_EQ(位(甲), 0);
  EXPECT_EQ(整数值(测试::求值(流::字节长度, {静态串("中文")})), 6);
  EXPECT_EQ(整数值(测试::求值(流::字节长度, {测试::串(std::string("\0\x80", 2))})), 2);
  EXPECT_EQ(种类(流::可索引字符串), 种_空值);
  EXPECT_EQ(种类(流::字符流), 种_空值);
}

TEST_F(字符流测试, 逐字读取到结尾) {
  甲 = 新流("a中");
  EXPECT_FALSE(结束(甲));
  EXPECT_EQ(下个(甲, &乙), "a");
  EXPECT_EQ(位(乙), 1);
  EXPECT_EQ(下个(乙, &乙), "中");
  EXPECT_EQ(位(乙), 4);
  EXPECT_TRUE(结束(乙));
  EXPECT_EQ(测试::所抛(流::字符流获取下个字符, {乙}), "无法获取下个字符");
  // The first stream was not changed by any read.
  EXPECT_EQ(位(甲), 0);
  EXPECT_EQ(下个(甲, &乙), "a");
  EXPECT_EQ(剩余(乙), "中");
  // A leading run of continuation bytes is read as one character, and a
  // lead byte takes every continuation byte after it.
  甲 = 新流("\x80\x80" "a\xe4\xb8\xad\x80");
  EXPECT_EQ(下个(甲, &乙), "\x80\x80");
  EXPECT_EQ(下个(乙, &乙), "a");
  EXPECT_EQ(下个(乙, &乙), "\xe4\xb8\xad\x80");
  EXPECT_TRUE(结束(乙));
}

TEST_F(字符流测试, 空流) {
  甲 = 新流("");
  EXPECT_TRUE(结束(甲));
  EXPECT_TRUE(匹配(甲, ""));
  EXPECT_FALSE(匹配(甲, "a"));
  EXPECT_EQ(剩余(甲), "");
  EXPECT_EQ(测试::所抛(流::字符流获取下个字符, {甲}), "无法获取下个字符");
}

TEST_F(字符流测试, 匹配与前进) {
  甲 = 新流("abcd");
  EXPECT_TRUE(匹配(甲, "ab"));
  EXPECT_TRUE(匹配(甲, "abcd"));
  EXPECT_FALSE(匹配(甲, "abcde"));
  EXPECT_FALSE(匹配(甲, "b"));
  // Advancing does not compare: "xy" moves past "ab" all the same.
  乙 = 测试::求值(流::字符流前进字符串, {甲, 测试::串("xy")});
  EXPECT_EQ(位(乙), 2);
  EXPECT_TRUE(匹配(乙, "cd"));
  EXPECT_EQ(剩余(乙), "cd");
  乙 = 测试::求值(流::字符流前进字符串, {乙, 测试::串("中")});
  EXPECT_EQ(位(乙), 5);
  EXPECT_EQ(位(甲), 0);
}

// Past the end: not ended, nothing matches, no next character.
TEST_F(字符流测试, 前进越过结尾) {
  甲 = 新流("abcd");
  甲 = 测试::求值(流::字符流前进字符串, {甲, 测试::串("abc")});
  乙 = 测试::求值(流::字符流前进字符串, {甲, 测试::串("xyz")});
  EXPECT_EQ(位(乙), 6);
  EXPECT_FALSE(结束(乙));
  for (const char* p : {"", "d", "x"}) EXPECT_FALSE(匹配(乙, p)) << p;
  EXPECT_EQ(测试::所抛(流::字符流获取下个字符, {乙}), "无法获取下个字符");
  EXPECT_TRUE(匹配(甲, "d"));
  EXPECT_TRUE(匹配(甲, ""));
  EXPECT_EXIT(剩余(乙), ::testing::ExitedWithCode(1), "取子字符串：序数越界");
}

TEST_F(字符流测试, 位置相等只比位置) {
  甲 = 测试::求值(流::字符流前进字符串, {新流("abc"), 测试::串("x")});
  乙 = 测试::求值(流::字符流前进字符串, {新流("中"), 测试::串("y")});
  EXPECT_TRUE(爻真(测试::求值(流::字符流位置相等, {甲, 乙})));
  乙 = 测试::求值(流::字符流前进字符串, {乙, 测试::串("y")});
  EXPECT_FALSE(爻真(测试::求值(流::字符流位置相等, {甲, 乙})));
  EXPECT_EQ(种类(测试::求值(流::字符流位置相等, {甲, 乙})), 种_爻);
}

TEST_F(字符流测试, 读取癸象字符串) {
  甲 = 新流("\"a\\nb\"x");
  翊文值 r = 测试::求值(流::字符流获取癸象字符串, {甲});
  EXPECT_EQ(测试::文(读果::取(r, 读果域::得)), "a\nb");
  乙 = 读果::取(r, 读果域::流);
  EXPECT_EQ(位(乙), 6);
  EXPECT_EQ(剩余(乙), "x");
  EXPECT_EQ(位(甲), 0);
}

// What the JSON writer writes the stream reads back, also on invalid UTF-8.
TEST_F(字符流测试, 读回癸象表示的字符串) {
  namespace 癸 = 拓展库::癸象工具::癸象数据结构;
  const std::string 原[] = {"\"\x80", "\\\xbf\t\x80", "中\n"};
  翊文值 l = 罄();
  for (int i = 2; i >= 0; --i) l = 造缀(癸::癸象字符串构::造(测试::串(原[i])), l);
  甲 = 测试::求值(流::创建字符流, {测试::求值(癸::癸象表示, {癸::癸象数组构::造(l)})});
  for (int i = 0; i < 3; ++i) {
    甲 = 测试::求值(流::字符流前进字符串, {甲, 静态串("x")});  // "[" or ","
    翊文值 r = 测试::求值(流::字符流获取癸象字符串, {甲});
    EXPECT_EQ(测试::文(读果::取(r, 读果域::得)), 原[i]);
    甲 = 读果::取(r, 读果域::流);
  }
  EXPECT_EQ(剩余(甲), "]");
}

TEST_F(字符流测试, 癸象字符串的致命错误) {
  struct 例 {
    const char* 文本;
    int64_t 位;
    const char* 消息;
  };
  for (const 例& e : {例{"\"ab\"", 4, "JSON 字符串开始序数越界"}, 例{"", 0, "JSON 字符串开始序数越界"},
                      例{"x\"a\"", 0, "JSON字符串必须以引号开始"}, 例{"\"ab", 0, "JSON字符串必须以引号结束"},
                      例{"\"ab\\", 0, "JSON字符串必须以引号结束"}, 例{"\"\\u0041\"", 0, "JSON字符串中的转义字符不合法"}}) {
    SCOPED_TRACE(e.文本);
    甲 = 流组::造({测试::串(e.文本), 整数((int64_t)std::strlen(e.文本)), 整数(e.位)});
    EXPECT_EXIT(测试::应用(流::字符流获取癸象字符串, {甲}), ::testing::ExitedWithCode(1), e.消息);
  }
}

// A rest, or a literal, larger than what is left of the heap: room is made
// for it first.
TEST(字符流大文本, 余下大于堆的余量) {
  测试::准备(4);
  static 翊文值 流值;
  翊文_登记垃圾回收根(静态对象值(&流值));
  const std::string 文本 = "\"" + std::string(1500000, 'z') + "\"";
  流值 = 测试::求值(流::创建字符流, {测试::串(文本)});
  uint64_t 堆 = (uint64_t)(当前堆结束 - 当前堆);
  auto 填到 = [&] {
    while ((uint64_t)(翊文_当前分配指针 - 当前堆) < 堆 * 85 / 100) 分配槽(1);
  };
  填到();
  EXPECT_EQ(串长(测试::求值(流::字符流获取剩余字符串, {流值})), 文本.size());
  填到();
  翊文值 r = 测试::求值(流::字符流获取癸象字符串, {流值});
  EXPECT_EQ(串长(读果::取(r, 读果域::得)), 文本.size() - 2);
  EXPECT_EQ(整数值(流组::取(读果::取(r, 读果域::流), 流域::位)), (int64_t)文本.size());
}

}  // namespace
