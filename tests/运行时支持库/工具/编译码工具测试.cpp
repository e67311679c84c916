// The compiled-code toolkit: named locals, native loops with their frame,
// constructor descriptors and direct full calls.
#include "标准库/数据结构/多态列.h"
#include "标准库/语言核心/引用.h"
#include "测试工具.h"

namespace {

// ---- named locals ---------------------------------------------------------

enum class 看局 { 甲, 乙, 丙, 局数 };

// Answers whether every local was null on entry.
跳转 看局码(翊文值* 帧) {
  using enum 看局;
  编译帧<看局> 上{帧, 看局码};
  if (!上.在入口()) 上.未知序数();
  bool 全空 = true;
  for (看局 i : {甲, 乙, 丙}) 全空 &= 上[i].载荷 == 0 && 上[i].标签 == 0;
  return 上.返回(爻(全空));
}

// Fills its locals with stale-looking values, then hands its frame on.
enum class 弄脏局 { 甲, 乙, 丙, 丁, 局数 };
跳转 弄脏码(翊文值* 帧) {
  using enum 弄脏局;
  编译帧<弄脏局> 上{帧, 弄脏码};
  if (!上.在入口()) 上.未知序数();
  for (弄脏局 i : {甲, 乙, 丙, 丁}) 上[i] = 造串("旧帧里的值");
  return 上.尾调用(测试::闭包(看局码), 元值);
}

TEST_F(运行时测试, 命名局部在入口清空且帧大小由其算出) {
  static_assert(编译帧<看局>::帧大小 == 10);
  static_assert(编译帧<>::帧大小 == 7);
  EXPECT_TRUE(爻真(测试::求值(测试::闭包(弄脏码), {元值})));
}

// ---- native loops with their frame ------------------------------------------

// 造长列 n: [0, …, n − 1] built in the frame, a string in every cell.
enum class 长列局 { 果, 局数 };
enum class 长列格域 { 序, 串, 域数 };
using 长列格 = 元组记录<长列格域>;
翊文值 造长列体(原生帧<无参, 长列局>& 上) {
  using enum 长列局;
  上[果] = 罄();
  for (int64_t i = 整数值(上.参数()) - 1; i >= 0; --i) {
    上[果] = 造缀(长列格::造({整数(i), 造串("每格一串")}), 上[果]);
    上.循环点();
  }
  return 上[果];
}

// 抛于 k n: raises at round k after having built k cells.
enum class 抛局 { 果, 局数 };
enum class 抛参 { 轮, 数, 参数数 };
翊文值 抛于体(原生帧<抛参, 抛局>& 上) {
  using enum 抛局;
  上[果] = 罄();
  for (int64_t i = 0; i < 整数值(上.参(抛参::数)); ++i) {
    if (i == 整数值(上.参(抛参::轮))) throw 翊文事故{"第" + std::to_string(i) + "轮出错"};
    上[果] = 造缀(整数(i), 上[果]);
    上.循环点();
  }
  return 上[果];
}

TEST(原生帧, 产出可超过堆的预留区) {
  // 1 MiB heap: its reserve holds about 6500 slots, the list takes 8 a cell.
  测试::准备(1);
  static 翊文值 长列;
  长列 = 原生帧定义<无参, 长列局, 造长列体>();
  翊文_登记垃圾回收根(静态对象值(&长列));
  const int64_t n = 测试::压力() ? 4000 : 200000;
  auto 元素 = 测试::列元素(测试::求值(长列, {整数(n)}));
  ASSERT_EQ((int64_t)元素.size(), n);
  for (int64_t i = 0; i < n; i += 997) {
    EXPECT_EQ(整数值(长列格::取(元素[i], 长列格域::序)), i);
    EXPECT_EQ(测试::文(长列格::取(元素[i], 长列格域::串)), "每格一串");
  }
}

TEST_F(运行时测试, 原生帧的事故成为抛出且参数依序) {
  static 翊文值 抛于;
  抛于 = 原生帧定义<抛参, 抛局, 抛于体>();
  翊文_登记垃圾回收根(静态对象值(&抛于));
  EXPECT_EQ(测试::所抛(抛于, {整数(300), 整数(1000)}), "第300轮出错");
  EXPECT_EQ(测试::列元素(测试::求值(抛于, {整数(5), 整数(3)})).size(), 3u);
}

// 大元组 n: one tuple of n slots, room made first.
翊文值 大元组体(原生帧<无参>& 上) {
  uint64_t n = (uint64_t)整数值(上.参数());
  上.留出(n);
  翊文值* p = 分配槽(n);
  for (uint64_t i = 0; i < n; ++i) p[i] = 整数((int64_t)i);
  return 元组值(p, n);
}

TEST(原生帧, 留出使堆增长到能容下一次大分配) {
  // 1 MiB heap (65536 slots); one allocation of three times that.
  测试::准备(1);
  static 翊文值 大元组;
  大元组 = 原生帧定义<无参, 无局, 大元组体>();
  翊文_登记垃圾回收根(静态对象值(&大元组));
  翊文值 t = 测试::求值(大元组, {整数(200000)});
  ASSERT_EQ(计数(t), 200000u);
  EXPECT_EQ(整数值(元组项(t, 199999)), 199999);
  EXPECT_GE((uint64_t)(当前堆结束 - 当前堆), 200000u);
}

// ---- constructor descriptors ------------------------------------------------

struct 三字段 : 构造器<7, 3> {
  构造字段(甲, 乙, 丙)
};
struct 满字段 : 构造器<9, 15> {
  static 翊文值& 末(翊文值 v) { return 取<14>(v); }
};
static_assert(构造字段数() == 0 && 构造字段数(甲) == 1 && 构造字段数(甲, 乙, 丙, 丁, 戊) == 5);

TEST_F(运行时测试, 构造器描述的标签字段与匹配) {
  static_assert(三字段::标签 == ((7ull << 16) | (3 << 8) | 13));
  翊文值 v = 三字段::造(整数(1), 造串("二"), 整数(3));
  EXPECT_EQ(v.标签, 三字段::标签);
  EXPECT_TRUE(三字段::是(v));
  EXPECT_FALSE(满字段::是(v));
  EXPECT_EQ(测试::文(三字段::乙(v)), "二");
  EXPECT_EQ(整数值(三字段::甲(v)), 1);
  三字段::丙(v) = 整数(30);  // a field reader is a place
  EXPECT_EQ(整数值(字段(v, 2)), 30);
  翊文值 满 = 满字段::造(整数(0), 整数(1), 整数(2), 整数(3), 整数(4), 整数(5), 整数(6), 整数(7), 整数(8),
                         整数(9), 整数(10), 整数(11), 整数(12), 整数(13), 整数(14));
  EXPECT_EQ(字段数(满), 15u);
  EXPECT_EQ(构造号(满), 9u);
  EXPECT_EQ(整数值(满字段::末(满)), 14);
  EXPECT_EQ(类型构::造().标签, 0x1000Du);
  EXPECT_EQ(单参类型构::造(整数(1)).标签, 0x1010Du);
}

TEST(构造器DeathTest, 运行时字段过多即终止) {
  测试::准备(1);
  EXPECT_EXIT(造构造(4, {整数(0), 整数(1), 整数(2), 整数(3), 整数(4), 整数(5), 整数(6), 整数(7), 整数(8),
                         整数(9), 整数(10), 整数(11), 整数(12), 整数(13), 整数(14), 整数(15)}),
              ::testing::ExitedWithCode(1), "构造器 4 有 16 个字段");
}

TEST_F(运行时测试, 列只按构造号匹配) {
  namespace 列 = 标准库::数据结构::多态列;
  // Cells whose kind and field-count bits differ from 缀's still match by
  // their number, as compiled matches compare the tag shifted right by 16.
  翊文值* 格 = 分配槽(4);
  格[2] = 整数(2);
  格[3] = {0, (1ull << 16) | 1};  // 罄 with tuple kind bits
  格[0] = 整数(1);
  格[1] = {reinterpret_cast<uint64_t>(格 + 2), (2ull << 16) | (5 << 8) | 1};
  static 翊文值 l;
  l = {reinterpret_cast<uint64_t>(格), 缀构::标签};
  翊文_登记垃圾回收根(静态对象值(&l));
  EXPECT_EQ(整数值(测试::求值(列::长度, {l})), 2);
  EXPECT_EQ(整数值(测试::求值(列::第N个, {整数(1), l})), 2);
}

// ---- direct full calls ------------------------------------------------------

// 三元 a b c: what its last stage sees, (closure code, a, b, c).
enum class 三元参 { 甲, 乙, 丙, 参数数 };
跳转 三元末(翊文值* 帧) {
  using enum 三元参;
  编译帧<无局, 单步, 三元参> 上{帧, 三元末};
  if (!上.在入口()) 上.未知序数();
  return 上.返回(造元组({整数((int64_t)槽址(上.闭包())[0].载荷), 整数((int64_t)计数(上.闭包())), 上.参(甲),
                        上.参(乙), 上.参(丙)}));
}

// Calls 三元 1 2 3 directly (变 0: a call, 1: a tail call) or, for 变 2,
// through its three stages.
enum class 调三元步 { 入口 = 1, 得果 };
template <int 变>
跳转 调三元码(翊文值* 帧) {
  编译帧<无局, 调三元步> 上{帧, 调三元码<变>};
  switch (上.步()) {
    case 调三元步::入口:
      if constexpr (变 == 0) return 上.全调用<3, 三元末>({整数(1), 整数(2), 整数(3)}, 调三元步::得果);
      if constexpr (变 == 1) return 上.全尾调用<3, 三元末>({整数(1), 整数(2), 整数(3)});
      return 上.依次调用(柯里定义<3, 三元末>(), {整数(1), 整数(2), 整数(3)}, 调三元步::得果);
    case 调三元步::得果: return 上.返回(上.结果());
    default: 上.未知序数();
  }
}

TEST_F(运行时测试, 直接全调用与逐阶段调用所见相同) {
  auto 所见 = [](翊文代码 码) {
    std::vector<int64_t> v;
    翊文值 t = 测试::求值(测试::闭包(码), {元值});
    for (uint64_t i = 0; i < 计数(t); ++i) v.push_back(整数值(元组项(t, i)));
    return v;
  };
  std::vector<int64_t> 逐阶段 = 所见(调三元码<2>);
  ASSERT_EQ(逐阶段.size(), 5u);
  EXPECT_EQ(逐阶段[0], (int64_t) reinterpret_cast<uint64_t>(柯里阶段<3, 三元末>));
  EXPECT_EQ(逐阶段[1], 3);
  EXPECT_EQ(逐阶段[4], 3);
  EXPECT_EQ(所见(调三元码<0>), 逐阶段);
  EXPECT_EQ(所见(调三元码<1>), 逐阶段);
  // A partial application built at once is the closure the stages build.
  翊文值 t = 测试::求值(偏用<3, 三元末>({整数(1)}), {整数(2), 整数(3)});
  std::vector<int64_t> 偏;
  for (uint64_t i = 0; i < 计数(t); ++i) 偏.push_back(整数值(元组项(t, i)));
  EXPECT_EQ(偏, 逐阶段);
}

// 六元 a b c d e f: its arguments in the order they came, as a tuple.
enum class 六元参 { 甲, 乙, 丙, 丁, 戊, 己, 参数数 };
跳转 六元末(翊文值* 帧) {
  using enum 六元参;
  编译帧<无局, 单步, 六元参> 上{帧, 六元末};
  if (!上.在入口()) 上.未知序数();
  return 上.返回(造元组({上.参(甲), 上.参(乙), 上.参(丙), 上.参(丁), 上.参(戊), 上.参(己)}));
}

// Applies 六元 to 1 .. 6 in turn (变 0: a call, 1: a tail call).
enum class 调六元步 { 入口 = 1, 得果 };
template <int 变>
跳转 调六元码(翊文值* 帧) {
  编译帧<无局, 调六元步> 上{帧, 调六元码<变>};
  std::initializer_list<翊文值> 参 = {整数(1), 整数(2), 整数(3), 整数(4), 整数(5), 整数(6)};
  switch (上.步()) {
    case 调六元步::入口:
      if constexpr (变 == 0) return 上.依次调用(柯里定义<6, 六元末>(), 参, 调六元步::得果);
      return 上.依次尾调用(柯里定义<6, 六元末>(), 参);
    case 调六元步::得果: return 上.返回(上.结果());
    default: 上.未知序数();
  }
}

TEST_F(运行时测试, 依次调用按序逐个应用) {
  for (翊文代码 码 : {调六元码<0>, 调六元码<1>}) {
    翊文值 t = 测试::求值(测试::闭包(码), {元值});
    ASSERT_EQ(计数(t), 6u);
    for (uint64_t i = 0; i < 6; ++i) EXPECT_EQ(整数值(元组项(t, i)), (int64_t)i + 1) << i;
  }
}

// ---- named arguments -----------------------------------------------------

// 三参 甲 乙 丙: its arguments by name, as a tuple.
enum class 三参名 { 甲, 乙, 丙, 参数数 };
跳转 三参末(翊文值* 帧) {
  using enum 三参名;
  编译帧<无局, 单步, 三参名> 上{帧, 三参末};
  if (!上.在入口()) 上.未知序数();
  return 上.返回(造元组({上.参(甲), 上.参(乙), 上.参(丙)}));
}

// 减 甲 乙 and 三减 甲 乙 丙, native bodies with named parameters.
翊文值 减体(翊文值 甲, 翊文值 乙) { return 整数(整数值(甲) - 整数值(乙)); }
翊文值 三减体(翊文值 甲, 翊文值 乙, 翊文值 丙) { return 整数(整数值(甲) - 整数值(乙) - 整数值(丙)); }
翊文值 一体(翊文值 甲) { return 整数(整数值(甲) + 1); }

// 前缀 串 长, a native frame whose arguments are named.
enum class 前缀参 { 串, 长, 参数数 };
翊文值 前缀体(原生帧<前缀参>& 上) {
  std::string s(串址(上.参(前缀参::串)), 串长(上.参(前缀参::串)));
  return 成串(上, s.substr(0, (size_t)整数值(上.参(前缀参::长))));
}

TEST_F(运行时测试, 具名参数依应用之序) {
  翊文值 t = 测试::求值(柯里定义<3, 三参末>(), {整数(1), 整数(2), 整数(3)});
  ASSERT_EQ(计数(t), 3u);
  for (uint64_t i = 0; i < 3; ++i) EXPECT_EQ(整数值(元组项(t, i)), (int64_t)i + 1);
  EXPECT_EQ(整数值(测试::求值(原生定义<减体>(), {整数(10), 整数(3)})), 7);
  EXPECT_EQ(整数值(测试::求值(原生定义<三减体>(), {整数(10), 整数(3), 整数(2)})), 5);
  EXPECT_EQ(整数值(测试::求值(原生定义<一体>(), {整数(1)})), 2);
  static_assert(原生帧<前缀参>::参数个数 == 2 && 编译帧<>::参数个数 == 1);
  EXPECT_EQ(测试::文(测试::求值(原生帧定义<前缀参, 无局, 前缀体>(), {造串("一二三"), 整数(6)})), "一二");
}

TEST_F(运行时测试, 构造定义依字段之序且各有其闭包) {
  static 翊文值 甲定义, 乙定义;
  甲定义 = 构造定义<三字段, 1>();
  乙定义 = 构造定义<三字段, 2>();
  翊文_登记垃圾回收根(静态对象值(&甲定义));
  翊文_登记垃圾回收根(静态对象值(&乙定义));
  EXPECT_NE(甲定义.载荷, 乙定义.载荷);
  翊文值 v = 测试::求值(乙定义, {整数(1), 整数(2), 整数(3)});
  ASSERT_TRUE(三字段::是(v));
  EXPECT_EQ(整数值(三字段::甲(v)), 1);
  EXPECT_EQ(整数值(三字段::丙(v)), 3);
  EXPECT_EQ(构造定义<类型构>().标签, 类型构::标签);
}

// ---- definitions ----------------------------------------------------------

TEST_F(运行时测试, 同码的不同定义各有其闭包) {
  namespace 引 = 标准库::语言核心::引用;
  EXPECT_NE(引::引用类.载荷, 引::数组引用类.载荷);
  EXPECT_NE(引::新数组引用不初始化.载荷, 引::新混合数组引用.载荷);
  EXPECT_NE(引::读数组引用.载荷, 引::读混合数组引用.载荷);
  EXPECT_NE(引::写数组引用.载荷, 引::写混合数组引用.载荷);
  // Each still does what its twin does.
  EXPECT_EQ(测试::求值(引::数组引用类, {整数(1)}).标签, 0x1010Du);
}

}  // namespace
