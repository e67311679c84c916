// The settings: every cell with its default, and the derived test.
#include "编译器核心/编译数据/编译配置/全局配置.h"

#include <variant>

#include "测试工具.h"

namespace 配 = 编译器核心::编译数据::编译配置::全局配置;

namespace {

// Two empty tags keep "no value" (可无) and "empty list" (罄) apart as expected defaults, since each
// is checked by a different predicate.
struct 无值 {};
struct 空列值 {};
using 缺省 = std::variant<bool, int64_t, std::string, 无值, 空列值>;

TEST_F(运行时测试, 设置的缺省值) {
  // Literals are wrapped in std::string and int64_t to fix the variant's alternative. Under the
  // original C++17 rules a bare "" would convert to bool, and a bare 3 would not choose int64_t
  // clearly.
  const std::vector<std::pair<翊文值*, 缺省>> 表 = {
      {&配::打印详细调试信息, false},     {&配::打印非常详细调试信息, false},
      {&配::打印粗略调试信息, false},     {&配::打印非常粗略调试信息, true},
      {&配::仅执行语法分析, false},       {&配::仅执行类型检查, false},
      {&配::仅生成模块, false},           {&配::仅执行编译不运行, true},
      {&配::输出可执行文件路径, 无值{}},  {&配::可移植自举包输出路径, 无值{}},
      {&配::原生链接清单路径, std::string("")}, {&配::字节码打印调试信息, true},
      {&配::打印执行的外部指令, false},   {&配::执行自我完整性检查, false},
      {&配::不加载缓存, false},           {&配::不进行缓存, false},
      {&配::需要显式帮助, false},         {&配::需要显式版本, false},
      {&配::需要显式关于, false},         {&配::要编译的文件, 空列值{}},
      {&配::运行时命令行参数, 空列值{}},  {&配::覆写目标三元组, 无值{}},
      {&配::不写目标三元组, false},       {&配::不进行优化, false},
      {&配::进行优化, false},             {&配::执行优化总轮数, int64_t{3}},
      {&配::函数内联优化限制, int64_t{500}}, {&配::跨文件内联优化限制, int64_t{500}},
      {&配::执行未使用式消除优化, true},  {&配::执行常量展开优化, true},
      {&配::执行去柯里化优化, true},      {&配::执行函数内联优化, true},
      {&配::执行尾调用优化, true},        {&配::执行栈分配优化, true},
      {&配::执行函数参数优化, true},      {&配::优化单一中间文件, false},
      {&配::打印优化调试信息, false},     {&配::使用全局编译, false},
      {&配::目标平台, std::string("llvm")}, {&配::打印优化警告信息, true},
      {&配::不检查依赖更新, false},       {&配::编译调试打印标识符, 空列值{}},
      {&配::编译调试条件检查标识符, 空列值{}}, {&配::当前模式, std::string("regular")},
      {&配::单一工作模式任务, std::string("to_be_set")}, {&配::文件编译顺序, 空列值{}},
      {&配::跳过编译优化诸名称, 空列值{}}, {&配::使用并行编译, false},
      {&配::并行编译上限, int64_t{0}},    {&配::使用静态链接, true},
      {&配::进入调试模式, false},         {&配::写二进制文件调试标签, true},
      {&配::保存编译期中间产物, false},   {&配::编译期属性, 空列值{}},
      {&配::优化内联复杂度, int64_t{12}}, {&配::生成网页汇编, false},
      {&配::网页汇编工具链目录, std::string("./qk_wasi_sdk")},
  };
  // Pins the number of rows; the last offset in the registration test below relies on the same
  // count.
  ASSERT_EQ(表.size(), 57u);
  for (size_t i = 0; i < 表.size(); ++i) {
    SCOPED_TRACE(i);
    翊文值 v = 翊文_读取引用(*表[i].first);
    const 缺省& 期 = 表[i].second;
    if (auto* b = std::get_if<bool>(&期)) {
      EXPECT_EQ(爻真(v), *b);
    } else if (auto* n = std::get_if<int64_t>(&期)) {
      // The kind is checked apart from the number, so a value of another kind is reported as such.
      EXPECT_EQ(种类(v), 种_整数);
      EXPECT_EQ(整数值(v), *n);
    } else if (auto* s = std::get_if<std::string>(&期)) {
      EXPECT_EQ(测试::文(v), *s);
    } else if (std::holds_alternative<无值>(期)) {
      EXPECT_TRUE(可无构::是(v));
    } else {
      EXPECT_TRUE(是罄(v));
    }
  }
}

// The derived test follows the path cell at each call: false for 可无, true once a path is there,
// false again after it is taken away. Its argument, 元值 or 9, makes no difference to the answer.
TEST_F(运行时测试, 正在生成可移植自举包随路径) {
  EXPECT_FALSE(爻真(测试::求值(配::正在生成可移植自举包, {元值})));
  翊文_写入引用(可有构::造(测试::串("出/包")), 配::可移植自举包输出路径);
  EXPECT_TRUE(爻真(测试::求值(配::正在生成可移植自举包, {整数(9)})));
  翊文_写入引用(可无构::造(), 配::可移植自举包输出路径);
  EXPECT_FALSE(爻真(测试::求值(配::正在生成可移植自举包, {元值})));
}

// The cells come in definition order, the derived test between rows 9 and 11.
TEST_F(运行时测试, 设置按定义次序登记) {
  // Finds a cell's place among the collector's roots by its address, or gives -1 when it is not
  // registered.
  auto 位 = [](翊文值& 槽) {
    for (uint32_t i = 0; i < 垃圾回收根数量; ++i)
      if (垃圾回收根[i] == &槽) return (int64_t)i;
    return (int64_t)-1;
  };
  int64_t 首 = 位(配::打印详细调试信息);
  // Rules out -1, without which the offsets below would be counted from a place that does not
  // exist.
  ASSERT_GT(首, 0);
  EXPECT_EQ(位(配::可移植自举包输出路径), 首 + 9);
  EXPECT_EQ(位(配::正在生成可移植自举包), 首 + 10);
  EXPECT_EQ(位(配::原生链接清单路径), 首 + 11);
  // The derived test takes a place of its own after row 9, so later rows shift by one: row 10
  // stands at offset 11 and the last row, 56, at offset 57.
  EXPECT_EQ(位(配::网页汇编工具链目录), 首 + 57);
}

}  // namespace
