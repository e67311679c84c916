// String dictionaries: newest entry first, shadowed entries kept, messages
// of missing keys, the calls of the functions given, sharing, and cells.
#include "标准库/数据结构/字典术.h"

#include <utility>

#include "标准库/数据结构/列表搜索.h"
#include "测试工具.h"

namespace 典 = 标准库::数据结构::字典术;
using 标准库::数据结构::列表搜索::键值项;
using 标准库::数据结构::列表搜索::键值域;

namespace {

// The prefix and the decimal digits of n.
std::string 接(const char* 前缀, int64_t n) {
  std::string s = 前缀;
  s += std::to_string(n);
  return s;
}

// ---- what the functions given record -------------------------------------------
翊文值 记录格;  // a reference cell: strings, newest first

void 记(const std::string& 事) { 翊文_写入引用(造缀(造串(事), 翊文_读取引用(记录格)), 记录格); }

std::vector<std::string> 记录() {
  std::vector<std::string> r;
  for (翊文值 v : 测试::列元素(翊文_读取引用(记录格))) r.insert(r.begin(), 测试::文(v));
  return r;
}

std::string 数(翊文值 v) { return std::to_string(整数值(v)); }

// key ↦ value ↦ key:10·value, both stages recorded.
enum class 键值参 { 键, 值, 参数数 };

跳转 键值末(翊文值* 帧) {
  编译帧<无局, 单步, 键值参> 上{帧, 键值末};
  if (!上.在入口()) 上.未知序数();
  记("值" + 数(上.参(键值参::值)));
  return 上.返回(造串(测试::文(上.参(键值参::键)) + 接(":", 整数值(上.参(键值参::值)) * 10)));
}
跳转 键码(翊文值* 帧) {
  编译帧<> 上{帧, 键码};
  if (!上.在入口()) 上.未知序数();
  记("键" + 测试::文(上.参数()));
  return 上.返回(造元组({函数指针值(键值末), 上.参数()}));
}
// x ↦ x + 10, recorded.
跳转 加十码(翊文值* 帧) {
  编译帧<> 上{帧, 加十码};
  if (!上.在入口()) 上.未知序数();
  记("改" + 数(上.参数()));
  return 上.返回(整数(整数值(上.参数()) + 10));
}
// key ↦ value ↦ value, unrecorded.
跳转 取值末(翊文值* 帧) {
  编译帧<> 上{帧, 取值末};
  if (!上.在入口()) 上.未知序数();
  return 上.返回(上.参数());
}

// Raises "坏" on 2.
跳转 抛二码(翊文值* 帧) {
  编译帧<> 上{帧, 抛二码};
  if (!上.在入口()) 上.未知序数();
  记("抛" + 数(上.参数()));
  if (整数值(上.参数()) == 2) return 上.事故("坏");
  return 上.返回(上.参数());
}

// ---- dictionaries of integers ----------------------------------------------------
using 项表 = std::vector<std::pair<std::string, int64_t>>;

// The entries in list order (newest first).
翊文值 造典(const 项表& 项) {
  翊文值 l = 罄();
  for (auto it = 项.rbegin(); it != 项.rend(); ++it) l = 造缀(键值项::造({测试::串(it->first), 整数(it->second)}), l);
  return 典::串典构::造(l);
}
项表 读典(翊文值 d) {
  EXPECT_TRUE(典::串典构::是(d));
  项表 r;
  for (翊文值 e : 测试::列元素(典::串典构::条目(d))) r.push_back({测试::文(键值项::取(e, 键值域::键)), 整数值(键值项::取(e, 键值域::值))});
  return r;
}
std::vector<std::string> 串列(翊文值 l) {
  std::vector<std::string> r;
  for (翊文值 s : 测试::列元素(l)) r.push_back(测试::文(s));
  return r;
}

class 字典术测试 : public 运行时测试 {
 protected:
  static inline 翊文值 甲, 乙, 格;  // kept across calls
  void SetUp() override {
    测试::准备();
    记录格 = 翊文_新建引用(罄());
    甲 = 乙 = 格 = 空值;
    for (翊文值* s : {&记录格, &甲, &乙, &格}) 翊文_登记垃圾回收根(静态对象值(s));
  }
  static 翊文值 插(翊文值 d, const std::string& k, int64_t v) {
    return 测试::求值(典::串典插入, {d, 测试::串(k), 整数(v)});
  }
  static 翊文值 找(翊文值 d, const std::string& k) { return 测试::求值(典::串典查找, {d, 测试::串(k)}); }
  static std::vector<std::string> 键(翊文值 d) { return 串列(测试::求值(典::串典所有键, {d})); }
};

TEST_F(字典术测试, 类型与构造器) {
  EXPECT_EQ(典::空串典.标签, 0x1010Du);
  EXPECT_TRUE(是罄(典::串典构::条目(典::空串典)));
  for (翊文值 f : {典::串典, 典::构造串典}) {
    翊文值 v = 测试::求值(f, {整数(5)});
    EXPECT_EQ(v.标签, 0x1010Du);
    EXPECT_EQ(整数值(单参类型构::参数类型(v)), 5);
  }
  EXPECT_NE(典::串典.载荷, 典::构造串典.载荷);
  // 构造串典 keeps the list's order.
  甲 = 测试::求值(典::构造串典, {典::串典构::条目(造典({{"b", 2}, {"a", 1}}))});
  EXPECT_EQ(键(甲), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(整数值(可有构::值(找(甲, "b"))), 2);
}

TEST_F(字典术测试, 空串典) {
  EXPECT_TRUE(键(典::空串典).empty());
  EXPECT_FALSE(爻真(测试::求值(典::存在键, {典::空串典, 测试::串("k")})));
  EXPECT_TRUE(可无构::是(找(典::空串典, "k")));
  翊文值 r = 测试::求值(典::串典删除如果存在, {典::空串典, 测试::串("k")});
  EXPECT_EQ(r.载荷, 典::空串典.载荷);
  EXPECT_EQ(测试::所抛(典::串典读取, {典::空串典, 测试::串("k")}),
            "列表读取未找到：k，列表：\n串典读取失败，串典键：");
  EXPECT_EQ(测试::所抛(典::串典删除, {典::空串典, 测试::串("k")}),
            "列表删除未找到：k，列表：\n串典删除失败，串典键：");
}

TEST_F(字典术测试, 插入查找与读取) {
  甲 = 插(插(典::空串典, "x", 1), "y", 2);
  EXPECT_EQ(读典(甲), (项表{{"y", 2}, {"x", 1}}));
  EXPECT_EQ(整数值(可有构::值(找(甲, "x"))), 1);
  EXPECT_EQ(整数值(测试::求值(典::串典读取, {甲, 测试::串("y")})), 2);
  EXPECT_EQ(测试::所抛(典::串典读取, {甲, 测试::串("z")}),
            "列表读取未找到：z，列表：y，x\n串典读取失败，串典键：y，x");
  EXPECT_EQ(测试::所抛(典::串典删除, {甲, 测试::串("z")}),
            "列表删除未找到：z，列表：y，x\n串典删除失败，串典键：y，x");
  // Same bytes only: no case folding, no normalisation.
  甲 = 插(插(典::空串典, "a", 1), "\xc3\xa9", 2);
  for (const char* k : {"A", "e\xcc\x81", "a ", ""}) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(可无构::是(找(甲, k)));
    EXPECT_FALSE(爻真(测试::求值(典::存在键, {甲, 测试::串(k)})));
  }
  EXPECT_TRUE(爻真(测试::求值(典::存在键, {甲, 静态串("\xc3\xa9")})));
  // 存在键 writes the constant form of 爻.
  EXPECT_EQ(测试::求值(典::存在键, {甲, 静态串("a")}).标签, 0u);
}

TEST_F(字典术测试, 遮蔽的键) {
  甲 = 插(插(典::空串典, "a", 1), "a", 2);
  EXPECT_EQ(整数值(可有构::值(找(甲, "a"))), 2);
  EXPECT_EQ(键(甲), (std::vector<std::string>{"a", "a"}));
  乙 = 测试::求值(典::串典删除, {甲, 测试::串("a")});
  EXPECT_EQ(读典(乙), (项表{{"a", 1}}));
  // 更新 sets every entry of the key, the shadowed one too.
  乙 = 测试::求值(典::串典更新, {甲, 测试::串("a"), 整数(3)});
  EXPECT_EQ(读典(乙), (项表{{"a", 3}, {"a", 3}}));
  乙 = 测试::求值(典::串典删除, {乙, 测试::串("a")});
  EXPECT_EQ(读典(乙), (项表{{"a", 3}}));
  EXPECT_EQ(读典(甲), (项表{{"a", 2}, {"a", 1}}));
  EXPECT_EQ(测试::所抛(典::串典读取, {甲, 测试::串("b")}),
            "列表读取未找到：b，列表：a，a\n串典读取失败，串典键：a，a");
}

TEST_F(字典术测试, 删除共享其后的条目) {
  甲 = 造典({{"a", 1}, {"b", 2}, {"c", 3}});
  // The first entry's key: the argument's own tail.
  乙 = 测试::求值(典::串典删除, {甲, 测试::串("a")});
  EXPECT_EQ(典::串典构::条目(乙).载荷, 尾(典::串典构::条目(甲)).载荷);
  // The last one: every cell and pair before it is new.
  乙 = 测试::求值(典::串典删除, {甲, 测试::串("c")});
  翊文值 l = 典::串典构::条目(甲);
  EXPECT_EQ(读典(乙), (项表{{"a", 1}, {"b", 2}}));
  翊文值 m = 典::串典构::条目(乙);
  EXPECT_NE(m.载荷, l.载荷);
  EXPECT_NE(头(m).载荷, 头(l).载荷);
  EXPECT_NE(尾(m).载荷, 尾(l).载荷);
  EXPECT_NE(头(尾(m)).载荷, 头(尾(l)).载荷);
  EXPECT_TRUE(是罄(尾(尾(m))));
  // The middle one.
  乙 = 测试::求值(典::串典删除, {甲, 测试::串("b")});
  EXPECT_EQ(读典(乙), (项表{{"a", 1}, {"c", 3}}));
  EXPECT_EQ(尾(典::串典构::条目(乙)).载荷, 尾(尾(典::串典构::条目(甲))).载荷);
  EXPECT_EQ(读典(甲), (项表{{"a", 1}, {"b", 2}, {"c", 3}}));
}

TEST_F(字典术测试, 删除如果存在) {
  甲 = 造典({{"a", 1}, {"b", 2}, {"a", 3}});
  乙 = 测试::求值(典::串典删除如果存在, {甲, 测试::串("a")});
  EXPECT_EQ(读典(乙), (项表{{"b", 2}, {"a", 3}}));
  乙 = 测试::求值(典::串典删除如果存在, {甲, 测试::串("z")});
  EXPECT_EQ(乙.载荷, 甲.载荷);
}

TEST_F(字典术测试, 更新) {
  甲 = 造典({{"a", 1}, {"b", 2}});
  // Absent: in front.
  乙 = 测试::求值(典::串典更新, {甲, 测试::串("c"), 整数(9)});
  EXPECT_EQ(读典(乙), (项表{{"c", 9}, {"a", 1}, {"b", 2}}));
  EXPECT_EQ(典::串典构::条目(乙).载荷 == 典::串典构::条目(甲).载荷, false);
  EXPECT_EQ(尾(典::串典构::条目(乙)).载荷, 典::串典构::条目(甲).载荷);
  // Present: same length and order, other entries the same pairs.
  乙 = 测试::求值(典::串典更新, {甲, 测试::串("b"), 整数(7)});
  EXPECT_EQ(读典(乙), (项表{{"a", 1}, {"b", 7}}));
  EXPECT_EQ(头(典::串典构::条目(乙)).载荷, 头(典::串典构::条目(甲)).载荷);
  EXPECT_EQ(读典(甲), (项表{{"a", 1}, {"b", 2}}));
}

TEST_F(字典术测试, 操作只改该键且按序调用) {
  甲 = 造典({{"a", 1}, {"b", 2}, {"a", 3}});
  乙 = 测试::求值(典::串典操作, {甲, 测试::串("a"), 静态闭包<加十码>()});
  EXPECT_EQ(读典(乙), (项表{{"a", 11}, {"b", 2}, {"a", 13}}));
  EXPECT_EQ(记录(), (std::vector<std::string>{"改1", "改3"}));
  EXPECT_EQ(头(尾(典::串典构::条目(乙))).载荷, 头(尾(典::串典构::条目(甲))).载荷);
  // Absent: the same entries, f never called.
  翊文_写入引用(罄(), 记录格);
  乙 = 测试::求值(典::串典操作, {甲, 测试::串("z"), 静态闭包<加十码>()});
  EXPECT_EQ(读典(乙), (项表{{"a", 1}, {"b", 2}, {"a", 3}}));
  EXPECT_TRUE(记录().empty());
  // A raise of f passes through and stops the walk.
  甲 = 造典({{"a", 1}, {"a", 2}, {"a", 3}});
  翊文_写入引用(罄(), 记录格);
  EXPECT_EQ(测试::所抛(典::串典操作, {甲, 测试::串("a"), 静态闭包<抛二码>()}), "坏");
  EXPECT_EQ(记录(), (std::vector<std::string>{"抛1", "抛2"}));
}

TEST_F(字典术测试, 态射对每个条目先键后值) {
  甲 = 造典({{"a", 2}, {"b", 1}, {"a", 1}});
  翊文值 r = 测试::求值(典::串典态射, {静态闭包<键码>(), 甲});
  EXPECT_EQ(串列(r), (std::vector<std::string>{"a:20", "b:10", "a:10"}));
  EXPECT_EQ(记录(), (std::vector<std::string>{"键a", "值2", "键b", "值1", "键a", "值1"}));
  EXPECT_TRUE(是罄(测试::求值(典::串典态射, {静态闭包<键码>(), 典::空串典})));
}

TEST_F(字典术测试, 引用操作与引用更新) {
  格 = 翊文_新建引用(典::空串典);
  EXPECT_EQ(种类(测试::求值(典::串典引用更新, {格, 测试::串("k"), 整数(1)})), 种_空值);
  EXPECT_EQ(读典(翊文_读取引用(格)), (项表{{"k", 1}}));
  测试::求值(典::串典引用更新, {格, 测试::串("k"), 整数(2)});
  EXPECT_EQ(读典(翊文_读取引用(格)), (项表{{"k", 2}}));
  EXPECT_EQ(种类(测试::求值(典::串典引用操作, {格, 测试::串("k"), 静态闭包<加十码>()})), 种_空值);
  EXPECT_EQ(读典(翊文_读取引用(格)), (项表{{"k", 12}}));
  // A raise leaves the cell as it was.
  翊文_写入引用(造典({{"k", 1}, {"k", 2}}), 格);
  甲 = 翊文_读取引用(格);
  EXPECT_EQ(测试::所抛(典::串典引用操作, {格, 测试::串("k"), 静态闭包<抛二码>()}), "坏");
  EXPECT_EQ(翊文_读取引用(格).载荷, 甲.载荷);
  // Applying all but the last argument does nothing.
  乙 = 测试::求值(典::串典引用更新, {格, 测试::串("n")});
  EXPECT_EQ(读典(翊文_读取引用(格)), (项表{{"k", 1}, {"k", 2}}));
}

TEST_F(字典术测试, 不是串典或条目不是对子) {
  for (翊文值* f : {&典::串典查找, &典::串典读取, &典::存在键, &典::串典删除, &典::串典删除如果存在})
    测试::匹配失败([&] { return 测试::应用(*f, {整数(3), 测试::串("k")}); });
  测试::匹配失败([] { return 测试::应用(典::串典所有键, {典::串典构::造(整数(4))}); });
  测试::匹配失败([] { return 测试::应用(典::串典态射, {柯里定义<2, 取值末>(), 整数(4)}); });
  测试::匹配失败([] { return 测试::应用(典::串典操作, {整数(4), 测试::串("k"), 静态闭包<加十码>()}); });
  // An entry that is no (string, value) pair, after a good one.
  甲 = 典::串典构::造(测试::列({键值项::造({测试::串("a"), 整数(1)}), 整数(9)}));
  for (翊文值* f : {&典::串典查找, &典::串典读取, &典::串典删除}) {
    std::string 错 = 测试::匹配失败([&] { return 测试::应用(*f, {甲, 测试::串("z")}); });
    EXPECT_NE(错.find("9"), std::string::npos) << 错;
  }
  测试::匹配失败([] { return 测试::应用(典::串典所有键, {甲}); });
  测试::匹配失败([] { return 测试::应用(典::串典更新, {甲, 测试::串("z"), 整数(0)}); });
  测试::匹配失败([] { return 测试::应用(典::串典态射, {柯里定义<2, 取值末>(), 甲}); });
  测试::匹配失败([] { return 测试::应用(典::串典操作, {甲, 测试::串("z"), 静态闭包<加十码>()}); });
  // A pair whose key is no string.
  甲 = 典::串典构::造(测试::列({键值项::造({整数(5), 整数(1)})}));
  测试::匹配失败([] { return 测试::应用(典::串典查找, {甲, 测试::串("z")}); });
}

// Long dictionaries in a small language stack.
TEST(字典术长, 长串典) {
  测试::准备(64, 1);
  const int64_t n = 测试::压力() ? 3000 : 100000;
  static 翊文值 d, r;
  翊文_登记垃圾回收根(静态对象值(&d));
  翊文_登记垃圾回收根(静态对象值(&r));
  d = 典::空串典;
  for (int64_t i = 0; i < n; ++i) d = 测试::求值(典::串典插入, {d, 测试::串(接("k", i)), 整数(i)});
  // The oldest key is at the far end.
  EXPECT_EQ(整数值(测试::求值(典::串典读取, {d, 测试::串("k0")})), 0);
  r = 测试::求值(典::串典所有键, {d});
  EXPECT_EQ((int64_t)测试::列元素(r).size(), n);
  EXPECT_EQ(测试::文(头(r)), 接("k", n - 1));
  r = 测试::求值(典::串典更新, {d, 测试::串("k0"), 整数(-1)});
  EXPECT_EQ(整数值(测试::求值(典::串典读取, {r, 测试::串("k0")})), -1);
  r = 测试::求值(典::串典删除, {d, 测试::串("k0")});
  EXPECT_FALSE(爻真(测试::求值(典::存在键, {r, 测试::串("k0")})));
  记录格 = 翊文_新建引用(罄());
  翊文_登记垃圾回收根(静态对象值(&记录格));
  r = 测试::求值(典::串典操作, {d, 测试::串("k1"), 静态闭包<加十码>()});
  EXPECT_EQ(整数值(测试::求值(典::串典读取, {r, 测试::串("k1")})), 11);
  EXPECT_EQ(记录(), (std::vector<std::string>{"改1"}));
  r = 测试::求值(典::串典态射, {柯里定义<2, 取值末>(), d});
  EXPECT_EQ(整数值(头(r)), n - 1);
  EXPECT_EQ((int64_t)测试::列元素(r).size(), n);
}

// A missing key in a dictionary whose keys make a message larger than what
// is left of the heap: room is made before it is raised.
TEST(字典术长, 找不到时的长消息) {
  测试::准备(4);
  static 翊文值 d;
  翊文_登记垃圾回收根(静态对象值(&d));
  const int 个 = 20000;
  const std::string 长键(20, 'k');
  d = 罄();
  for (int i = 0; i < 个; ++i) d = 造缀(键值项::造({造串(长键), 整数(i)}), d);
  d = 典::串典构::造(d);
  uint64_t 堆 = (uint64_t)(当前堆结束 - 当前堆);
  while ((uint64_t)(翊文_当前分配指针 - 当前堆) < 堆 * 85 / 100) 分配槽(1);
  std::string m = 测试::所抛(典::串典读取, {d, 静态串("无")});
  const size_t 键文长 = 个 * 长键.size() + (个 - 1) * std::string("，").size();
  EXPECT_EQ(m.size(), std::string("列表读取未找到：无，列表：\n串典读取失败，串典键：").size() + 2 * 键文长);
  EXPECT_EQ(m.rfind("列表读取未找到：无，列表：kkkk", 0), 0u);
}

}  // namespace
