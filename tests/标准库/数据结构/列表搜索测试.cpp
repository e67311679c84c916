// Association-list search: the first matching entry wins, keys compared byte
// for byte, the not-found messages with every key, removal sharing the tail,
// and long lists in constant language stack.
#include "标准库/数据结构/列表搜索.h"

#include <cstring>

#include "标准库/数据结构/多态列.h"
#include "值式.h"

namespace 搜 = 标准库::数据结构::列表搜索;
namespace 多 = 标准库::数据结构::多态列;
using 值式::例;
using 值式::数;
using 值式::记;

namespace {

翊文值 抛体(const 翊文值* a) {
  记("抛" + 数(a[0]));
  throw 翊文事故{"抛"};
}

const 值式::函数表 函 = {
    {"等", 值式::等},
    {"抛", 原生定义<2, 抛体>},
};

void 核对(const std::vector<例>& 表) { 值式::核对(表, 函); }

TEST_F(运行时测试, 列表查找首个匹配者胜) {
  const std::string 两项 = "[(『x』,1),(『y』,2)]", 同键 = "[(『a』,1),(『a』,2)]";
  核对({
      {&搜::列表查找, {"[]", "『k』"}, "可无"},
      {&搜::列表查找二, {"[]", "『k』"}, "可无"},
      {&搜::列表读取, {"[]", "『k』"}, "!列表读取未找到：k，列表："},
      {&搜::列表删除, {"[]", "『k』"}, "!列表删除未找到：k，列表："},
      {&搜::列表读取二, {"[]", "『k』"}, "!列表查找二未找到：k，列表："},
      {&搜::列表查找, {两项, "『y』"}, "可有(2)"},
      {&搜::列表读取, {两项, "『x』"}, "1"},
      {&搜::列表读取, {两项, "『z』"}, "!列表读取未找到：z，列表：x，y"},
      {&搜::列表删除, {两项, "『z』"}, "!列表删除未找到：z，列表：x，y"},
      {&搜::列表删除, {两项, "『y』"}, "[(『x』,1)]"},
      {&搜::列表查找, {同键, "『a』"}, "可有(1)"},
      {&搜::列表读取, {同键, "『a』"}, "1"},
      {&搜::列表删除, {同键, "『a』"}, "[(『a』,2)]"},
      {&搜::列表读取, {同键, "『b』"}, "!列表读取未找到：b，列表：a，a"},
      // No case folding, no normalisation: é precomposed and composed.
      {&搜::列表查找, {"[(『Key』,1)]", "『key』"}, "可无"},
      {&搜::列表查找, {"[(『\xC3\xA9』,1)]", "『e\xCC\x81』"}, "可无"},
      {&搜::列表查找, {"[(『』,1)]", "『』"}, "可有(1)"},
      {&搜::列表查找二, {"[(『k』,1,2),(『m』,3,4)]", "『m』"}, "可有((3,4))"},
      {&搜::列表读取二, {"[(『k』,1,2)]", "『k』"}, "(1,2)"},
      {&搜::列表读取二, {"[(『k』,1,2),(『m』,3,4)]", "『z』"}, "!列表查找二未找到：z，列表：k，m"},
  });
}

TEST_F(运行时测试, 通用列表查找在首个阳处停下) {
  const std::string 表 = "[(5,『a』),(6,『b』),(7,『c』),(7,『d』)]";
  核对({
      {&搜::通用列表查找, {"等", 表, "7"}, "可有(『c』)", {"等5,7", "等6,7", "等7,7"}},
      {&搜::通用列表查找, {"等", 表, "8"}, "可无", {"等5,8", "等6,8", "等7,8", "等7,8"}},
      {&搜::通用列表查找, {"等", "[]", "8"}, "可无"},
      {&搜::通用列表查找, {"抛", 表, "8"}, "!抛", {"抛5"}},
  });
}

TEST_F(运行时测试, 列表删除共享匹配项之后的尾) {
  static 翊文值 l;
  翊文_登记垃圾回收根(静态对象值(&l));
  l = 值式::造("[(『x』,1),(『y』,2),(『z』,3)]", 函);
  翊文值 r = 测试::求值(搜::列表删除, {l, 测试::串("x")});
  EXPECT_EQ(r.载荷, 尾(l).载荷);
  r = 测试::求值(搜::列表删除, {l, 测试::串("y")});
  EXPECT_EQ(值式::写(r), "[(『x』,1),(『z』,3)]");
  EXPECT_NE(r.载荷, l.载荷);
  EXPECT_NE(头(r).载荷, 头(l).载荷);  // a new pair too
  EXPECT_EQ(尾(r).载荷, 尾(尾(l)).载荷);
  // The key of the last entry: every cell new.
  r = 测试::求值(搜::列表删除, {l, 测试::串("z")});
  EXPECT_EQ(值式::写(r), "[(『x』,1),(『y』,2)]");
  for (翊文值 a = r; 是缀(a); a = 尾(a))
    for (翊文值 b = l; 是缀(b); b = 尾(b)) EXPECT_NE(a.载荷, b.载荷);
  // 列表读取二 gives a pair of the two values, not the entry.
  l = 值式::造("[(『k』,1,2)]", 函);
  r = 测试::求值(搜::列表读取二, {l, 测试::串("k")});
  EXPECT_EQ(计数(r), 2u);
  EXPECT_NE(r.载荷, 头(l).载荷);
}

TEST_F(运行时测试, 列表搜索的非列值走模式匹配失败) {
  const std::vector<std::pair<翊文值*, std::vector<std::string>>> 表 = {
      {&搜::列表查找, {"[5]", "『k』"}},
      {&搜::列表读取, {"[(『a』,1),5]", "『k』"}},
      {&搜::列表删除, {"[(『a』,1),5]", "『k』"}},
      {&搜::列表查找二, {"[(『a』,5)]", "『k』"}},
      {&搜::列表读取二, {"[5]", "『k』"}},
      {&搜::通用列表查找, {"等", "[(1,2),5]", "7"}},
  };
  for (size_t i = 0; i < 表.size(); ++i) {
    SCOPED_TRACE(i);
    ::testing::internal::CaptureStderr();
    应用结果 r = 值式::应用(*表[i].first, 表[i].second, 函);
    std::string 错 = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(r.抛出);
    EXPECT_EQ(测试::文(r.值).rfind("模式匹配错误，缺少分支：", 0), 0u);
    EXPECT_NE(错.find("[翊文通用值打印] 模式匹配失败式: "), std::string::npos) << 错;
  }
}

// ---- long lists ------------------------------------------------------------------

int64_t 长数;
翊文值 串等体(const 翊文值* a) {
  return 爻(串长(a[0]) == 串长(a[1]) && std::memcmp(串址(a[0]), 串址(a[1]), 串长(a[0])) == 0);
}
// (『a』, i), and (『b』, i) for the last entry.
翊文值 项体(const 翊文值* a) {
  return 造元组({静态串(整数值(a[0]) == 长数 - 1 ? "b" : "a"), a[0]});
}

TEST(列表搜索长列, 查找与删除不耗尽语言栈) {
  测试::准备(1);
  static 翊文值 列, 果;
  翊文_登记垃圾回收根(静态对象值(&列));
  翊文_登记垃圾回收根(静态对象值(&果));
  // A frame per entry would overflow the stack of 2^20 slots.
  const int64_t n = 长数 = 测试::压力() ? 500 : 200000;
  列 = 测试::求值(多::打表, {整数(n), 原生定义<1, 项体>()});
  EXPECT_EQ(整数值(测试::求值(搜::列表读取, {列, 测试::串("b")})), n - 1);
  EXPECT_EQ(值式::写(测试::求值(搜::通用列表查找, {原生定义<2, 串等体>(), 列, 测试::串("b")})),
            "可有(" + std::to_string(n - 1) + ")");
  果 = 测试::求值(搜::列表删除, {列, 测试::串("b")});
  EXPECT_EQ(整数值(测试::求值(多::长度, {果})), n - 1);
  // A message with every key of the list.
  std::string 错 = 测试::所抛(搜::列表读取, {列, 测试::串("c")});
  EXPECT_EQ(错.size(), std::string("列表读取未找到：c，列表：").size() + (n - 1) * 4 + 1);
  EXPECT_EQ(错.substr(错.size() - 9), "a，a，b");
}

TEST(列表搜索长列, 长的未找到消息先腾出堆空间) {
  测试::准备(1);
  static 翊文值 列;
  翊文_登记垃圾回收根(静态对象值(&列));
  // Twenty keys of 20000 bytes each, in static strings: the message needs
  // about 25000 slots of a heap of 65536.
  static const std::string 键(20000, 'k');
  列 = 罄();
  for (int i = 0; i < 20; ++i) 列 = 造缀(造元组({静态串(键.data(), 键.size()), 整数(i)}), 列);
  // The heap filled with garbage up to its collection mark.
  while (翊文_当前分配指针 + 16 < 翊文_当前堆垃圾回收阈值) 分配槽(1);
  std::string 错 = 测试::所抛(搜::列表删除, {列, 测试::串("c")});
  EXPECT_EQ(错.size(), std::string("列表删除未找到：c，列表：").size() + 20 * 键.size() + 19 * 3);
}

}  // namespace
