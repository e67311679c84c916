// The runtime machine: value forms, collector, stack, escape table, endings.
#include <sys/mman.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "测试工具.h"

namespace {

翊文值 根甲, 根乙;

// Collects with nothing on the stack but the roots.
void 回收() { 翊文_函数调用前垃圾回收(栈指针值(翊文栈开始), 整数(0)); }

void 登记测试根() {
  根甲 = 根乙 = 空值;
  翊文_登记垃圾回收根(静态对象值(&根甲));
  翊文_登记垃圾回收根(静态对象值(&根乙));
}

class 回收器测试 : public 运行时测试 {
 protected:
  void SetUp() override {
    测试::准备(1);
    登记测试根();
  }
};

TEST(值形式, 堆串的槽数与字节位置) {
  测试::准备(1);
  struct 例 { uint64_t 长; uint64_t 槽; };
  for (例 e : {例{0, 2}, 例{15, 2}, 例{16, 3}, 例{31, 3}, 例{32, 4}}) {
    翊文值* 前 = 翊文_当前分配指针;
    std::string s(e.长, 'x');
    翊文值 v = 造串(s);
    EXPECT_EQ((uint64_t)(翊文_当前分配指针 - 前), e.槽) << e.长;
    EXPECT_EQ(v.标签, ((e.长 + 1) << 16) | 0xA);
    EXPECT_EQ(槽址(v)[0].标签, ((e.长 + 1) << 16) | 0xB);
    EXPECT_EQ(槽址(v)[0].载荷, 0u);
    EXPECT_EQ(翊文值转字符串(v), reinterpret_cast<const char*>(v.载荷 + 16));
    EXPECT_EQ(翊文值转字符串(v)[e.长], 0);
  }
  const char* 静 = "静态";
  EXPECT_EQ(翊文值转字符串(静态串(静)), 静);
  EXPECT_EQ(整数(-1).标签, 0xFFFFFFFFFFFFFF02ull);
  EXPECT_EQ(种类(整数(-1)), 2u);
}

// Equal bytes at every length up to past the word loads, and a difference
// at any one place found, wherever it lies in the compared bytes.
TEST(值形式, 字节同逐长逐位) {
  char 甲[40], 乙[40];
  for (int i = 0; i < 40; ++i) 甲[i] = 乙[i] = (char)('a' + i % 26);
  for (uint64_t n = 0; n <= 24; ++n) {
    EXPECT_TRUE(字节同(甲 + 3, 乙 + 3, n)) << n;
    for (uint64_t k = 0; k < n; ++k) {
      乙[3 + k] ^= 0x40;
      EXPECT_FALSE(字节同(甲 + 3, 乙 + 3, n)) << n << " " << k;
      乙[3 + k] ^= 0x40;
    }
    // Bytes just outside the range do not count.
    乙[2] = 乙[3 + n] = '#';
    EXPECT_TRUE(字节同(甲 + 3, 乙 + 3, n)) << n;
    乙[2] = 甲[2];
    乙[3 + n] = 甲[3 + n];
  }
  EXPECT_TRUE(同文("而", "而"));
  EXPECT_FALSE(同文("而", "而会"));
  EXPECT_FALSE(同文("而", "虑"));
}

TEST(值形式, 复制C字符串须含结尾零字节) {
  测试::准备(1);
  翊文值 v = 复制字符串为翊文值(4, "abc");
  EXPECT_EQ(测试::文(v), "abc");
  EXPECT_EXIT(复制字符串为翊文值(3, "abc"), ::testing::ExitedWithCode(1),
              "复制 C 字符串时长度必须包含结尾零字节");
  EXPECT_EXIT(复制字符串为翊文值(0, "abc"), ::testing::ExitedWithCode(1),
              "复制 C 字符串时长度必须包含结尾零字节");
}

TEST_F(回收器测试, 共享与环在回收后保持) {
  翊文值 串 = 造串("共享的串");
  翊文值 组 = 造元组({串, 串, 整数(7)});
  翊文值 格 = 翊文_新建引用(空值);
  翊文值 环 = 造构造(3, {格, 组});
  翊文_写入引用(环, 格);  // cell -> constructed -> cell
  根甲 = 组;
  根乙 = 格;
  回收();
  回收();
  翊文值 新组 = 根甲;
  EXPECT_NE(新组.载荷, 组.载荷);
  EXPECT_EQ(元组项(新组, 0).载荷, 元组项(新组, 1).载荷);
  EXPECT_EQ(测试::文(元组项(新组, 0)), "共享的串");
  EXPECT_EQ(整数值(元组项(新组, 2)), 7);
  翊文值 新环 = 翊文_读取引用(根乙);
  EXPECT_EQ(构造号(新环), 3u);
  EXPECT_EQ(字段(新环, 0).载荷, 根乙.载荷);
  EXPECT_EQ(字段(新环, 1).载荷, 新组.载荷);
}

// 根甲 let go, then 根乙: in between 根乙 still holds 留 regions and reads
// 文 through them (its item 0 is a tuple whose item 0 is 文); after, none
// is left.
void 先放甲再放乙(uint64_t 留, const char* 文) {
  根甲 = 空值;
  回收();
  回收();
  EXPECT_EQ(长存区数(), 留);
  EXPECT_EQ(测试::文(元组项(元组项(根乙, 0), 0)), 文);
  根乙 = 空值;
  回收();
  EXPECT_EQ(长存区数(), 0u);
}

// What a request names leaves the heap at the next collection, whole and
// with its sharing, and stays where it went; bytes of its strings are not
// read as slots; the region goes back once nothing points into it.
TEST_F(回收器测试, 长存之值移出堆而共享不变) {
  翊文值 目标 = 造元组({整数(42)});
  翊文值 伪[2] = {目标, 目标};
  翊文值 假 = 造串(std::string(reinterpret_cast<const char*>(伪), sizeof 伪));
  翊文值 串 = 造串("长存的串");
  翊文值 组 = 造元组({串, 串, 假});
  根甲 = 造缀(组, 造缀(组, 罄()));
  请长存(根甲);
  回收();
  auto 在堆 = [](翊文值 v) { return v.载荷 >= (uint64_t)当前堆 && v.载荷 < (uint64_t)当前堆结束; };
  ASSERT_EQ(长存区数(), 1u);
  翊文值 列 = 根甲;
  EXPECT_FALSE(在堆(列));
  EXPECT_EQ(头(列).载荷, 头(尾(列)).载荷);
  翊文值 新组 = 头(列);
  EXPECT_FALSE(在堆(新组));
  EXPECT_EQ(元组项(新组, 0).载荷, 元组项(新组, 1).载荷);
  EXPECT_EQ(测试::文(元组项(新组, 0)), "长存的串");
  EXPECT_EQ(std::memcmp(串址(元组项(新组, 2)), 伪, sizeof 伪), 0);
  // A young value pointing there keeps pointing there, collection after collection.
  根乙 = 造元组({头(列), 整数(1)});
  回收();
  回收();
  EXPECT_TRUE(在堆(根乙));
  EXPECT_EQ(元组项(根乙, 0).载荷, 新组.载荷);
  先放甲再放乙(1, "长存的串");
}

// A region that points into an older one keeps it; a withdrawn request
// moves nothing.
TEST_F(回收器测试, 长存区保留其所指之旧区) {
  根甲 = 造元组({造串("甲")});
  请长存(根甲);
  回收();
  根乙 = 造元组({根甲, 造串("乙")});
  请长存(根乙);
  回收();
  ASSERT_EQ(长存区数(), 2u);
  EXPECT_EQ(元组项(根乙, 0).载荷, 根甲.载荷);
  先放甲再放乙(2, "甲");

  根甲 = 造元组({整数(5)});
  请长存(根甲);
  撤长存();
  回收();
  EXPECT_EQ(长存区数(), 0u);
  EXPECT_TRUE(根甲.载荷 >= (uint64_t)当前堆 && 根甲.载荷 < (uint64_t)当前堆结束);
}

// A region is read only: a write into it ends the program instead of
// leaving a pointer into the heap that no collection would follow.
TEST_F(回收器测试, 写入长存区则结束) {
  根甲 = 造元组({整数(1), 整数(2)});
  请长存(根甲);
  回收();
  EXPECT_DEATH(槽址(根甲)[0] = 造元组({整数(3)}), "");
}

// A hook runs after the copy of every collection: a value it keeps becomes
// the one it was moved to, one nothing reached is given up, one outside the
// heap stays. It stays registered, so it looks only while the test wants.
翊文值 钩留[3];
bool 钩果[3];
int 钩次;
bool 钩开;
void 测试钩() {
  if (!钩开) return;
  ++钩次;
  for (int i = 0; i < 3; ++i) 钩果[i] = 搬移后(钩留[i]);
}
TEST_F(回收器测试, 搬移钩随回收改址) {
  登记搬移钩(测试钩);
  登记搬移钩(测试钩);
  static const char 字节[] = "静";
  根甲 = 造元组({整数(7)});
  钩留[0] = 根甲;
  钩留[1] = 造元组({整数(8)});
  钩留[2] = 静态串(字节);
  钩次 = 0;
  钩开 = true;
  回收();
  钩开 = false;
  EXPECT_EQ(钩次, 1);
  EXPECT_TRUE(钩果[0]);
  EXPECT_EQ(钩留[0].载荷, 根甲.载荷);
  EXPECT_EQ(整数值(元组项(钩留[0], 0)), 7);
  EXPECT_FALSE(钩果[1]);
  EXPECT_TRUE(钩果[2]);
  EXPECT_EQ(钩留[2].载荷, (uint64_t)字节);
}

TEST_F(回收器测试, 只留下可达对象) {
  回收();
  ptrdiff_t 基线 = 翊文_当前分配指针 - 当前堆;
  for (int i = 0; i < 100; ++i) 造元组({整数(i), 整数(i)});
  根甲 = 造元组({整数(1), 整数(2), 整数(3)});
  回收();
  EXPECT_EQ(翊文_当前分配指针 - 当前堆, 基线 + 3);
}

TEST_F(回收器测试, 静态串空元组和无字段构造不被复制) {
  static const char 字节[16] = "static bytes";
  翊文值 静 = 静态串(字节);
  翊文值 空组 = 元组值(nullptr, 0);
  翊文值 空构 = 空构造(5);
  根甲 = 造元组({静, 空组, 空构});
  回收();
  EXPECT_EQ(元组项(根甲, 0).载荷, (uint64_t)字节);
  EXPECT_EQ(元组项(根甲, 0).标签, 静.标签);
  EXPECT_EQ(元组项(根甲, 1).载荷, 0u);
  EXPECT_EQ(元组项(根甲, 1).标签, 空组.标签);
  EXPECT_EQ(元组项(根甲, 2).载荷, 0u);
  EXPECT_EQ(元组项(根甲, 2).标签, 空构.标签);
}

TEST_F(回收器测试, 堆串字节从不被扫描) {
  // Bytes that read as a tuple slot pointing into the heap.
  翊文值 目标 = 造元组({整数(42)});
  翊文值 伪[2] = {目标, 目标};
  std::string 字节(reinterpret_cast<const char*>(伪), sizeof 伪);
  根甲 = 造串(字节);
  回收();
  EXPECT_EQ(串长(根甲), sizeof 伪);
  EXPECT_EQ(std::memcmp(串址(根甲), 字节.data(), sizeof 伪), 0);
}

TEST_F(回收器测试, 存活超过四成五则下次翻倍) {
  回收();
  const uint64_t 大小 = 当前堆结束 - 当前堆;
  ASSERT_EQ(大小, 65536u);
  ptrdiff_t 基线 = 翊文_当前分配指针 - 当前堆;
  // 0.45 × 65536 = 29491.2: 29491 live slots keep the size, 29492 double it.
  struct 例 { uint64_t 存活; bool 翻倍; };
  for (例 e : {例{29491, false}, 例{29492, true}}) {
    测试::准备(1);
    登记测试根();
    回收();
    基线 = 翊文_当前分配指针 - 当前堆;
    uint64_t n = e.存活 - 基线;
    根甲 = 翊文_新建引用数组(整数(1), 整数((int64_t)n));
    回收();
    ASSERT_EQ((uint64_t)(翊文_当前分配指针 - 当前堆), e.存活);
    EXPECT_EQ(应扩展堆, e.翻倍);
    回收();
    EXPECT_EQ((uint64_t)(当前堆结束 - 当前堆), e.翻倍 ? 2 * 大小 : 大小);
  }
}

TEST(回收阈值, 存活之后至少八十兆或两倍存活之量且不过九成) {
  // In slots: 80 MiB is 5 Mi slots.
  constexpr uint64_t 兆 = 65536;
  翊文值* 基 = reinterpret_cast<翊文值*>(uintptr_t{1} << 40);
  struct 例 { uint64_t 堆, 存活, 阈; };
  for (例 e : {例{兆, 0, 兆 * 9 / 10},                      // a small heap: 90 %
               例{256 * 兆, 0, 80 * 兆},                    // the first collection
               例{256 * 兆, 10 * 兆, 90 * 兆},              // 80 MiB past what lives
               例{1024 * 兆, 60 * 兆, 180 * 兆},            // twice as much as lives past it
               例{4096 * 兆, 300 * 兆, 728 * 兆},           // at most 128 MiB more than lives
               例{256 * 兆, 150 * 兆, 256 * 兆 * 9 / 10}})  // never past 90 %
    EXPECT_EQ((uint64_t)(回收阈值(基, e.堆, e.存活) - 基), e.阈)
        << e.堆 << " " << e.存活;
}

// The heap doubles at the next collection when what lives fills more than
// 45 % of it, or when what lives sets the interval and the heap has no room
// for it (the next collection would come early); a small heap whose
// interval is the 80 MiB floor waits for the 45 %.
TEST(回收阈值, 存活之后容不下间隔则下次翻倍) {
  constexpr uint64_t 兆 = 65536;
  struct 例 { uint64_t 堆, 存活; bool 翻倍; };
  for (例 e : {例{兆, 兆 * 45 / 100, false},        // the floor: 45 % is not more than 45 %
               例{兆, 兆 * 46 / 100, true},         // more than 45 %
               例{256 * 兆, 100 * 兆, true},        // 100 + 200 MiB past 90 % of 256
               例{1024 * 兆, 100 * 兆, false},      // room for it
               例{1024 * 兆, 400 * 兆, true}})      // 400 + 528 MiB past 90 % of 1024
    EXPECT_EQ(回收后应扩展(e.堆, e.存活), e.翻倍) << e.堆 << " " << e.存活;
}

// Pages prepared ahead: the threshold moves a window at a time without a
// collection, the windows growing with the heap's use, the collection still
// comes at its point, the window's pages are mapped by the helper, and the
// exhausted heap reports the point.
TEST(备页, 阈值逐窗前移而回收仍在回收点) {
  测试::准备(256);
  备页开关(true);
  if (翊文_回收压力) {
    EXPECT_FALSE(备页在用());
    EXPECT_EQ(翊文_当前堆垃圾回收阈值, 当前堆);
    备页开关(false);
    return;
  }
  // The window's pages become resident (unless the kernel cannot do it).
  const long 页 = sysconf(_SC_PAGESIZE);
  auto 驻留 = [&](翊文值* 始, uint64_t 槽) {
    uintptr_t a = reinterpret_cast<uintptr_t>(始) & ~(uintptr_t)(页 - 1);
    size_t n = (reinterpret_cast<uintptr_t>(始 + 槽) - a + 页 - 1) / 页;
    std::vector<unsigned char> v(n);
    if (mincore(reinterpret_cast<void*>(a), n * 页, v.data()) != 0) return false;
    for (unsigned char c : v) if (!(c & 1)) return false;
    return true;
  };
  bool 已驻 = false;
  for (int i = 0; i < 500 && !已驻 && 备页在用(); ++i) {
    已驻 = 驻留(翊文_当前分配指针, 备页首窗槽数);
    if (!已驻) usleep(10000);
  }
  if (!备页在用()) {
    备页开关(false);
    GTEST_SKIP() << "the kernel cannot prepare pages";
  }
  EXPECT_TRUE(已驻);
  EXPECT_EQ(翊文_当前堆垃圾回收阈值, 翊文_当前分配指针 + 备页首窗槽数);

  uint64_t 次 = 垃圾回收次数;
  翊文值* 点 = 取回收点();
  EXPECT_EQ((uint64_t)(点 - 当前堆), 5u << 20);  // 80 MiB: the first collection's point
  int 前移 = 0;
  while (垃圾回收次数 == 次) {
    分配槽(1000);
    EXPECT_LE(翊文_当前堆垃圾回收阈值, 点);
    if (翊文_当前分配指针 > 翊文_当前堆垃圾回收阈值) {
      bool 过点 = 翊文_当前分配指针 > 点;
      翊文_过回收阈值(栈指针值(翊文栈开始), 整数(0));
      if (!过点) {
        ++前移;
        ASSERT_EQ(垃圾回收次数, 次);
        EXPECT_EQ(翊文_当前堆垃圾回收阈值,
                  std::min(翊文_当前分配指针 + 备页窗长(翊文_当前分配指针 - 当前堆), 点));
      }
    }
  }
  // Windows of 1, 1, 2, 4 and 8 MiB, then of 8 MiB up to the point at 80.
  EXPECT_EQ(前移, 12);
  EXPECT_EQ(备页窗长(0), 备页首窗槽数);
  EXPECT_EQ(备页窗长(备页窗槽数 * 3), 备页窗槽数);
  // After it, the first window past what lives.
  EXPECT_LT(翊文_当前分配指针 - 当前堆, 65536);
  EXPECT_EQ(翊文_当前堆垃圾回收阈值, 翊文_当前分配指针 + 备页首窗槽数);
  EXPECT_EQ(取回收点(), 回收阈值(当前堆, 当前堆结束 - 当前堆, 翊文_当前分配指针 - 当前堆));

  // The report of an exhausted heap gives the collection point.
  std::string 点大小 = "回收点大小 " + std::to_string(取回收点() - 当前堆) + "\n";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(分配槽(当前堆结束 - 当前堆 + 1), ::testing::ExitedWithCode(1), 点大小);
  GTEST_FLAG_SET(death_test_style, "fast");
  备页开关(false);
  EXPECT_EQ(翊文_当前堆垃圾回收阈值, 取回收点());
  EXPECT_FALSE(备页在用());
}

// With the helpers on, the heap a collection leaves is zeroed beside the
// program; the collection that takes it again finds it all zero.
TEST(备页, 留用之堆由助手清零) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the old heap is freed under the address sanitizer";
#endif
  测试::准备(1);
  备页开关(true);
  if (翊文_回收压力 || !备页在用()) {
    备页开关(false);
    GTEST_SKIP() << "the old heap is freed under the stress switch";
  }
  for (int 轮 = 0; 轮 < 3; ++轮) {
    翊文值* 旧 = 当前堆;
    uint64_t 用 = 40000 + 轮 * 1000;
    翊文值* p = 分配槽(用);
    for (uint64_t i = 0; i < 用; ++i) p[i] = 整数(7);
    回收();
    p = 分配槽(用);
    for (uint64_t i = 0; i < 用; ++i) p[i] = 整数(9);
    回收();
    ASSERT_EQ(当前堆, 旧);  // the kept heap, taken again
    uint64_t 非零 = 0;
    for (翊文值* s = 翊文_当前分配指针; s < 当前堆 + 用; ++s) 非零 += s->载荷 != 0 || s->标签 != 0;
    EXPECT_EQ(非零, 0u) << 轮;
  }
  备页开关(false);
}

// A child forked without exec (as a death test is) has none of the helpers:
// it collects again and again on the kept heap without waiting for them.
TEST(备页, 未执行新程序的子进程自行清零) {
  测试::准备(1);
  备页开关(true);
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(
      {
        alarm(10);  // a wait for a helper that is not there ends the child
        uint64_t 非零 = 0;
        for (int 轮 = 0; 轮 < 4; ++轮) {
          翊文值* p = 分配槽(40000);
          for (uint64_t i = 0; i < 40000; ++i) p[i] = 整数(7);
          回收();
          // From the second round on the heap taken is the kept one.
          for (翊文值* s = 翊文_当前分配指针; 轮 > 0 && s < 当前堆 + 40000; ++s) 非零 += s->载荷 != 0 || s->标签 != 0;
        }
        std::exit(非零 == 0 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  备页开关(false);
}

TEST_F(回收器测试, 翻倍不超过最大堆) {
  测试::准备(1, 1, 1);
  登记测试根();
  根甲 = 翊文_新建引用数组(整数(1), 整数(40000));
  回收();
  EXPECT_TRUE(应扩展堆);
  回收();
  EXPECT_EQ(当前堆结束 - 当前堆, 65536);
}

TEST_F(回收器测试, 调试行) {
  垃圾回收调试标记 = true;
  uint64_t 次 = 垃圾回收次数;
  ::testing::internal::CaptureStderr();
  回收();
  std::string 出 = ::testing::internal::GetCapturedStderr();
  垃圾回收调试标记 = false;
  std::string 首 = "第 " + std::to_string(次 + 1) + " 次垃圾回收，当前堆偏移 ";
  EXPECT_EQ(出.rfind(首, 0), 0u) << 出;
  EXPECT_NE(出.find("。垃圾回收完成："), std::string::npos) << 出;
  EXPECT_NE(出.find("个存活槽位，原共 "), std::string::npos);
  EXPECT_NE(出.find("个槽位（每槽十六字节）。新堆 "), std::string::npos);
  EXPECT_NE(出.find("，大小 65536；旧堆 "), std::string::npos);
  EXPECT_EQ(出.back(), '\n');
  EXPECT_EQ(std::count(出.begin(), 出.end(), '\n'), 1);
}

TEST_F(回收器测试, 存活数据超过最大堆则结束) {
  测试::准备(2);
  登记测试根();
  根甲 = 翊文_新建引用数组(整数(1), 整数(100000));
  // The largest heap can only be below the live data if it is lowered later.
  最大堆大小 = 65536;
  EXPECT_EXIT(回收(), ::testing::ExitedWithCode(1),
              "垃圾回收期间新堆空间不足：新堆大小 65536，.*\n"
              "垃圾回收器未为新堆预留足够空间，或对象头标记不正确");
}

TEST_F(回收器测试, 分配越过堆尾则结束) {
  EXPECT_EXIT(分配槽(70000), ::testing::ExitedWithCode(1),
              "\\[运行时栈\\] 堆空间已经用尽，且当前尚不能执行垃圾回收。\n堆开始 .*\n堆大小 65536，.*\n"
              "主堆空间已经用尽；请降低垃圾回收阈值，使回收更早发生");
}

TEST_F(回收器测试, 帧在栈标记处则不回收) {
  // A low mark over written slots: the collector scans all below the frame.
  翊文栈垃圾回收阈值 = 翊文栈开始 + 16;
  for (int i = 0; i < 16; ++i) 翊文栈开始[i] = 空值;
  EXPECT_EXIT(翊文_函数调用前垃圾回收(栈指针值(翊文栈垃圾回收阈值), 整数(0)), ::testing::ExitedWithCode(1),
              "^翊文栈已溢出，请增大栈空间后重试\n$");
  uint64_t 次 = 垃圾回收次数;
  翊文_函数调用前垃圾回收(栈指针值(翊文栈垃圾回收阈值 - 1), 整数(1));
  EXPECT_EQ(垃圾回收次数, 次 + 1);
}

TEST(回收根, 超过上限则结束) {
  测试::准备(1);
  static 翊文值 槽;
  EXPECT_EXIT(
      {
        for (uint32_t i = 垃圾回收根数量; i <= 垃圾回收根上限; ++i) 翊文_登记垃圾回收根(静态对象值(&槽));
      },
      ::testing::ExitedWithCode(1), "垃圾回收根数量超过上限");
}

// ---- calls through the protocol --------------------------------------------

// 倒数 n: tail-recursive count down to 0, returns the number of steps.
跳转 倒数码(翊文值* 帧) {
  编译帧<> 上{帧, 倒数码};
  if (!上.在入口()) 上.未知序数();
  翊文值 n = 上.参数();
  if (整数值(n) == 0) return 上.返回(整数(0));
  return 上.尾调用(上.闭包(), 整数(整数值(n) - 1));
}

// 建列 n: non-tail recursion that allocates, builds [n, n-1, ..., 1].
enum class 建列局 { 串, 局数 };
enum class 建列步 { 入口 = 1, 得尾 };
跳转 建列码(翊文值* 帧) {
  using enum 建列局;
  编译帧<建列局, 建列步> 上{帧, 建列码};
  switch (上.步()) {
    case 建列步::入口:
      if (整数值(上.参数()) == 0) return 上.返回(罄());
      上[串] = 造串("每层一个串");
      return 上.调用(上.闭包(), 整数(整数值(上.参数()) - 1), 建列步::得尾);
    case 建列步::得尾: return 上.返回(造缀(上.参数(), 上.结果()));
    default: 上.未知序数();
  }
}

TEST(调用协议, 尾调用不增栈) {
  测试::准备(1, 1);
  int64_t n = 测试::压力() ? 20000 : 3000000;
  EXPECT_EQ(整数值(测试::求值(测试::闭包(倒数码), {整数(n)})), 0);
}

TEST(调用协议, 非尾递归结果完整) {
  测试::准备(4, 1);
  int64_t n = 测试::压力() ? 300 : 20000;
  auto 元素 = 测试::列元素(测试::求值(测试::闭包(建列码), {整数(n)}));
  ASSERT_EQ((int64_t)元素.size(), n);
  for (int64_t i = 0; i < n; ++i) EXPECT_EQ(整数值(元素[i]), n - i);
}

TEST(调用协议DeathTest, 栈溢出) {
  测试::准备(4, 1);
  // A low mark keeps the stressed run (a collection per call scans the whole
  // stack) short.
  翊文栈垃圾回收阈值 = 翊文栈开始 + 20000;
  EXPECT_EXIT(测试::应用(测试::闭包(建列码), {整数(10000000)}), ::testing::ExitedWithCode(1),
              "翊文栈已溢出，请增大栈空间后重试");
}

TEST(调用协议DeathTest, 不认识的调用序数) {
  测试::准备(1);
  EXPECT_EXIT(
      {
        翊文值* f = 翊文栈开始 + 10;
        f[帧_序数] = 整数(0);
        倒数码(f);
      },
      ::testing::KilledBySignal(SIGABRT), "不认识的调用序数\n整数：0");
}

// Collects with its own frame, then returns 0 or raises 1 (argument 阳).
跳转 回收一次码(翊文值* 帧) {
  编译帧<> 上{帧, 回收一次码};
  if (!上.在入口()) 上.未知序数();
  翊文_函数调用前垃圾回收(栈指针值(帧), 整数(上.帧大小));
  if (爻真(上.参数())) return 上.抛出(整数(1));
  return 上.返回(整数(0));
}

// The handler in place before an application is in place after it, moved
// along with the heap, whether the application returned or raised.
TEST(调用协议, 应用前后的处理器随堆移动) {
  测试::准备(1);
  ASSERT_EQ(垃圾回收根[0], &当前异常处理器);
  for (bool 抛 : {false, true}) {
    uint64_t 次 = 垃圾回收次数;
    EXPECT_EQ(测试::应用(测试::闭包(回收一次码), {爻(抛)}).抛出, 抛);
    ASSERT_GT(垃圾回收次数, 次);
    uint64_t p = 当前异常处理器.载荷;
    ASSERT_TRUE(p >= (uint64_t)当前堆 && p < (uint64_t)当前堆结束) << 抛;
    EXPECT_EQ(当前异常处理器.标签, 0x10001u);
    EXPECT_EQ(闭包码(当前异常处理器), 全局异常处理器);
  }
}

// 三元 a b c = a * 100 + b * 10 + c, curried, native.
翊文值 三元体(翊文值 a, 翊文值 b, 翊文值 c) {
  return 整数(整数值(a) * 100 + 整数值(b) * 10 + 整数值(c));
}

TEST(调用协议, 柯里化与依次调用) {
  测试::准备(1);
  static 翊文值 f;
  f = 原生定义<三元体>();
  翊文_登记垃圾回收根(静态对象值(&f));
  EXPECT_EQ(整数值(测试::求值(f, {整数(1), 整数(2), 整数(3)})), 123);
  // A partial application can be applied more than once.
  static 翊文值 偏;
  偏 = 测试::求值(f, {整数(4)});
  翊文_登记垃圾回收根(静态对象值(&偏));
  EXPECT_EQ(整数值(测试::求值(偏, {整数(5), 整数(6)})), 456);
  EXPECT_EQ(整数值(测试::求值(偏, {整数(7), 整数(8)})), 478);
}

// ---- escape table -----------------------------------------------------------

TEST(续延异常表, 按十六三十二六十四增长) {
  测试::准备(1);
  uint64_t 已有 = 上个续延异常编号;
  ASSERT_EQ(已有, 0u);
  EXPECT_EQ(整数值(翊文_获取下个续延异常编号()), 1);
  EXPECT_EQ(续延异常表大小, 16u);
  for (int n = 2; n <= 15; ++n) 翊文_获取下个续延异常编号();
  EXPECT_EQ(续延异常表大小, 16u);
  EXPECT_EQ(整数值(翊文_获取下个续延异常编号()), 16);
  EXPECT_EQ(续延异常表大小, 32u);
  for (int n = 17; n <= 31; ++n) 翊文_获取下个续延异常编号();
  EXPECT_EQ(续延异常表大小, 32u);
  翊文_获取下个续延异常编号();
  EXPECT_EQ(续延异常表大小, 64u);
  翊文值 帧 = 栈指针值(翊文栈开始 + 7);
  翊文_设置续延异常处理器(整数(3), 帧);
  EXPECT_EQ(翊文_获取续延异常处理器(整数(3)).载荷, 帧.载荷);
}

// ---- printing -----------------------------------------------------------------

TEST(打印, 调试渲染) {
  测试::准备(1);
  struct 例 { 翊文值 v; const char* 文; };
  翊文值 列 = 测试::列({整数(1), 整数(2)});
  for (例 e : {例{列, "<构造器(2)：元组(2): [整数：1, <构造器(2)：元组(2): [整数：2, <构造器(1)：元组(0): []>]>]>"},
               例{{1, 0}, "（空值）"},
               例{爻(true), "爻：阳"},
               例{爻(false), "爻：阴"},
               例{造串(""), "堆字节串（长度：0）"},
               例{静态串("abc"), "静态字节串（长度：3）"},
               例{小数(1.5), "小数：1.500000"},
               例{整数(-3), "整数：-3"},
               例{{0, 12}, "未知类型：12"}}) {
    ::testing::internal::CaptureStderr();
    翊文_打印通用值(造串("标签"), e.v);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), std::string("[翊文通用值打印] 标签: ") + e.文 + "\n");
  }
  // Depth 11 and beyond shows "...".
  翊文值 深 = 整数(0);
  for (int i = 0; i < 12; ++i) 深 = 造元组({深});
  ::testing::internal::CaptureStderr();
  打印翊文值(深, 0);
  std::string 出 = ::testing::internal::GetCapturedStderr();
  std::string 期;
  for (int i = 0; i < 11; ++i) 期 += "元组(1): [";
  期 += "...";
  for (int i = 0; i < 11; ++i) 期 += "]";
  EXPECT_EQ(出, 期);
  // A constructor's fields are a level of their own: at depth 10 only the
  // constructor's own text is left.
  翊文值 构 = 造构造(3, {整数(1)});
  for (int i = 0; i < 10; ++i) 构 = 造元组({构});
  ::testing::internal::CaptureStderr();
  打印翊文值(构, 0);
  出 = ::testing::internal::GetCapturedStderr();
  期.clear();
  for (int i = 0; i < 10; ++i) 期 += "元组(1): [";
  期 += "<构造器(3)：...>";
  for (int i = 0; i < 10; ++i) 期 += "]";
  EXPECT_EQ(出, 期);
}

TEST(打印, 地址类按指针格式) {
  测试::准备(1);
  static 翊文值 槽;
  void* 址 = &槽;
  struct 例 { 翊文值 v; const char* 格式; };
  for (例 e : {例{{(uint64_t)址, 种_函数指针}, "函数指针：%p"},
               例{{(uint64_t)址, 种_静态对象指针}, "静态对象指针：%p"},
               例{{(uint64_t)址, 种_栈指针}, "栈指针：%p"},
               例{{(uint64_t)址, 种_转移地址}, "转移地址：%p"}}) {
    char 期[128];
    std::snprintf(期, sizeof 期, e.格式, 址);
    ::testing::internal::CaptureStderr();
    打印翊文值(e.v, 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), 期);
  }
  ::testing::internal::CaptureStderr();
  打印翊文值({0, (8ull << 16) | 种_字节串头}, 0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "字节串头（长度：7）");
}

// exit runs the atexit hooks (the terminal leaves raw mode there); abort
// runs none.
TEST(终止DeathTest, 退出与中止) {
  测试::准备(1);
  auto 钩 = [] { std::fputs("钩子\n", stderr); };
  EXPECT_EXIT(
      {
        std::atexit(钩);
        报错并中止("出错");
      },
      ::testing::ExitedWithCode(1), "^出错\n钩子\n$");
  EXPECT_EXIT(
      {
        std::atexit(钩);
        翊文_运行时报错并中止(造串("坏了"), 整数(7));
      },
      ::testing::KilledBySignal(SIGABRT), "^坏了\n整数：7$");
}

// ---- references ---------------------------------------------------------------

TEST(引用服务, 越界与零长) {
  测试::准备(1);
  翊文值* 前 = 翊文_当前分配指针;
  翊文值 空 = 翊文_新建引用数组(整数(1), 整数(0));
  EXPECT_EQ(空.载荷, 0u);
  EXPECT_EQ(翊文_新建未初始化引用数组(整数(0)).载荷, 0u);
  EXPECT_EQ(翊文_当前分配指针, 前);
  翊文值 a = 翊文_新建未初始化引用数组(整数(2));
  EXPECT_EQ(种类(翊文_读取引用数组(a, 整数(1))), 0u);
  EXPECT_EXIT(翊文_读取引用数组(a, 整数(2)), ::testing::ExitedWithCode(1), "引用数组下标越界");
  EXPECT_EXIT(翊文_写入引用数组(空值, 整数(-1), a), ::testing::ExitedWithCode(1), "引用数组下标越界");
  EXPECT_EXIT(翊文_新建引用数组(空值, 整数(-1)), ::testing::ExitedWithCode(1), "引用数组长度无效");
  翊文值 x{0x1234, 0xFFFF0000000000F3ull};
  EXPECT_EQ(翊文_不安全转换(x).载荷, x.载荷);
  EXPECT_EQ(翊文_不安全转换(x).标签, x.标签);
}

}  // namespace
