// The tree's definitions: constructor numbers, field counts and order, the
// makers, and the definitions' order.
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.h"

#include <set>

#include "测试工具.h"

namespace 树 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树数据;

namespace {

// Slots are matched by address, not by value, so the argument must be the global itself; a copy
// gives -1, as does a slot that was not registered.
int64_t 根位(翊文值& 槽) {
  for (uint32_t i = 0; i < 垃圾回收根数量; ++i)
    if (垃圾回收根[i] == &槽) return i;
  return -1;
}

// A definition with fields applied to the integers 1..n.
翊文值 套用(翊文值 定义, unsigned n) {
  // Only one to three fields can be applied. A definition without fields is already a value, so
  // callers read it directly; another count records a failure and returns a placeholder so that
  // the test goes on.
  switch (n) {
    case 1: return 测试::求值(定义, {整数(1)});
    case 2: return 测试::求值(定义, {整数(1), 整数(2)});
    case 3: return 测试::求值(定义, {整数(1), 整数(2), 整数(3)});
    default: ADD_FAILURE() << n; return 空值;
  }
}

TEST_F(运行时测试, 节点名称九十种的序号与字段) {
  翊文值* 槽[] = {
#define 测_槽(号, 名, 数, ...) &树::名,
      节点名称表(测_槽)
#undef 测_槽
  };
  ASSERT_EQ(sizeof 槽 / sizeof 槽[0], 90u);
  // The sets hold the exceptions, and a number in none of them has one field: 90 - 35 - 8 - 4
  // leaves 43 such nodes. A node whose field count changes must move between these sets.
  const std::set<unsigned> 无字段 = {5,  6,  8,  15, 16, 17, 19, 24, 25, 26, 27, 28, 31, 33, 34, 35, 36, 37,
                                     38, 39, 40, 57, 58, 59, 61, 62, 63, 64, 65, 72, 73, 74, 78, 85, 86};
  const std::set<unsigned> 二字段 = {14, 22, 23, 50, 51, 56, 68, 90};
  const std::set<unsigned> 三字段 = {47, 52, 54, 80};
  // A number listed twice would collapse in the set and show up here as a smaller size.
  ASSERT_EQ(无字段.size(), 35u);
  for (unsigned k = 1; k <= 90; ++k) {
    SCOPED_TRACE(k);
    unsigned n = 无字段.count(k) ? 0 : 二字段.count(k) ? 2 : 三字段.count(k) ? 3 : 1;
    翊文值 v = n == 0 ? *槽[k - 1] : 套用(*槽[k - 1], n);
    EXPECT_EQ(v.标签, 构造标签(k, n));
    // Field i was given i + 1, so swapped or dropped fields are noticed.
    for (unsigned i = 0; i < n; ++i) EXPECT_EQ(整数值(字段(v, i)), (int64_t)i + 1);
    // Each maker is a closure of its own.
    for (unsigned j = 1; j < k && n > 0; ++j) EXPECT_NE(槽[j - 1]->载荷, 槽[k - 1]->载荷) << j;
  }
  EXPECT_EQ(测试::求值(树::拉姆达抽象, {树::显式}).标签, 构造标签(1, 1));
  EXPECT_EQ(测试::求值(树::字符串节点, {测试::串("")}).标签, 构造标签(12, 1));
  EXPECT_EQ(测试::求值(树::带注释节点, {罄(), 罄()}).标签, 构造标签(50, 2));
  EXPECT_EQ(测试::求值(树::顶层注释节点, {罄(), 罄()}).标签, 构造标签(51, 2));
  EXPECT_EQ(测试::求值(树::具体字符节点, {测试::串("a")}).标签, 构造标签(89, 1));
  EXPECT_EQ(测试::求值(树::词法注释节点, {测试::串("a"), 树::前置注释}).标签, 构造标签(90, 2));
}

TEST_F(运行时测试, 小类型与表达式的构造器) {
  struct 例 {
    翊文值* 定义;
    uint64_t 号;
    unsigned 数;
  };
  // Each row is slot, constructor number and field count. Numbers start again at 1 for each type,
  // so the trace number alone does not identify a failing row.
  for (const 例& e : std::vector<例>{{&树::元类, 1, 0},       {&树::函类, 2, 2},       {&树::隐式, 1, 0},
                                     {&树::显式, 2, 0},       {&树::合并式, 3, 0},     {&树::多参数形, 4, 1},
                                     {&树::尾多参数形, 5, 1}, {&树::定义透明, 1, 0},   {&树::定义不透明, 2, 0},
                                     {&树::前置注释, 1, 0},   {&树::后置注释, 2, 0},   {&树::式节点, 1, 2},
                                     {&树::绑定, 2, 2},       {&树::绑定变量, 3, 1},   {&树::自由变量, 4, 1},
                                     {&树::构造带注释编译单元, 1, 2}}) {
    SCOPED_TRACE(e.号);
    翊文值 v = e.数 == 0 ? *e.定义 : 套用(*e.定义, e.数);
    EXPECT_EQ(v.标签, 构造标签(e.号, e.数));
    for (unsigned i = 0; i < e.数; ++i) EXPECT_EQ(整数值(字段(v, i)), (int64_t)i + 1);
  }
  // Makers of the same shape are distinct values all the same.
  EXPECT_NE(树::绑定.载荷, 树::函类.载荷);
  EXPECT_NE(树::式节点.载荷, 树::构造带注释编译单元.载荷);
  EXPECT_NE(树::绑定变量.载荷, 树::内建节点.载荷);
  // A childless node and a binder without a hint are values like any other.
  翊文值 箭 = 测试::求值(树::式节点, {树::箭头类型节点, 罄()});
  EXPECT_EQ(箭.标签, 构造标签(1, 2));
  EXPECT_EQ(式节点构::名称(箭).标签, 树::箭头类型节点.标签);
  EXPECT_TRUE(是罄(式节点构::参数(箭)));
  翊文值 绑 = 测试::求值(树::绑定, {可无构::造(), 整数(7)});
  EXPECT_TRUE(可无构::是(绑定构::可能名(绑)));
}

TEST_F(运行时测试, 一百一十八个定义依次登记) {
  // Later positions are counted from the first definition, so roots registered before it may
  // change freely. Offsets 19 to 108 span the 90 node names, and 117 for the last makes 118
  // definitions; inserting or reordering one shifts those after it.
  int64_t 首 = 根位(树::语法类);
  ASSERT_GT(首, 0);
  EXPECT_EQ(根位(树::表达式), 首 + 18);
  EXPECT_EQ(根位(树::拉姆达抽象), 首 + 19);
  EXPECT_EQ(根位(树::词法注释节点), 首 + 108);
  EXPECT_EQ(根位(树::式节点), 首 + 109);
  EXPECT_EQ(根位(树::自由变量), 首 + 112);
  EXPECT_EQ(根位(树::构造带注释编译单元), 首 + 117);
}

}  // namespace
