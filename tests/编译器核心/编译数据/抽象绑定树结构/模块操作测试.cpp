// The file-definition list: building in front, the item parts, the labels
// and the lookup by name.
#include "编译器核心/编译数据/抽象绑定树结构/模块操作.h"

#include "抽象语法树/树操作测试工具.h"

namespace 模 = 编译器核心::编译数据::抽象绑定树结构::模块操作;
using 模::定义项;
using 模::定义项域;
using namespace 树操测;

namespace {

class 模块操作测试 : public 运行时测试 {};

翊文值 s(const std::string& t) { return 测试::串(t); }
翊文值 项(const std::string& 名, bool 公开, 翊文值 式) { return 定义项::造({s(名), 爻(公开), 式}); }

std::string 投影(翊文值 r) {
  if (可无构::是(r)) return "可无";
  翊文值 对 = 可有构::值(r);
  return 表(模::投影::取(对, 模::投影域::式)) + " @" + std::to_string(整数值(模::投影::取(对, 模::投影域::位)));
}

TEST_F(模块操作测试, 文件定义列前加) {
  翊文值 l = 测试::求值(模::文件定义列前加, {s("a"), 名("1"), 罄()});
  std::vector<翊文值> 元 = 测试::列元素(l);
  ASSERT_EQ(元.size(), 1u);
  EXPECT_EQ(测试::文(定义项::取(元[0], 定义项域::名)), "a");
  EXPECT_TRUE(爻真(定义项::取(元[0], 定义项域::公开性)));
  EXPECT_EQ(表(定义项::取(元[0], 定义项域::式)), "「 1 」");
  // The entry added last stands first, the old list behind it itself.
  static 翊文值 旧;
  旧 = 式列({项("b", false, 名("2"))});
  翊文_登记垃圾回收根(静态对象值(&旧));
  l = 测试::求值(模::文件定义列前加, {s("b"), 名("3"), 旧});
  EXPECT_EQ(尾(l).载荷, 旧.载荷);
  EXPECT_EQ(串列表(测试::求值(模::收集文件定义列标签, {l})), "b,b");
}

TEST_F(模块操作测试, 文件定义列项) {
  EXPECT_EQ(测试::文(测试::求值(模::文件定义列项名, {项("a", false, 名("1"))})), "a");
  EXPECT_FALSE(爻真(测试::求值(模::文件定义列项公开性, {项("a", false, 名("1"))})));
  EXPECT_EQ(表(测试::求值(模::文件定义列项表达式, {项("a", false, 名("1"))})), "「 1 」");
  测试::匹配失败([] { return 测试::应用(模::文件定义列项名, {名("x")}); });
}

TEST_F(模块操作测试, 文件定义列投影) {
  auto 列 = [] {
    return 式列({项("b", true, 名("0")), 项("a", false, 名("1")), 项("a", true, 名("2")),
                 项("\xC3\xA9", true, 名("3"))});
  };
  EXPECT_EQ(投影(测试::求值(模::文件定义列投影, {罄(), s("a")})), "可无");
  EXPECT_EQ(投影(测试::求值(模::文件定义列投影, {列(), s("a")})), "「 1 」 @1");
  EXPECT_EQ(投影(测试::求值(模::文件定义列投影, {列(), s("b")})), "「 0 」 @0");
  // é composed is not e with a combining accent.
  EXPECT_EQ(投影(测试::求值(模::文件定义列投影, {列(), s("e\xCC\x81")})), "可无");
  EXPECT_EQ(投影(测试::求值(模::文件定义列投影, {列(), s("\xC3\xA9")})), "「 3 」 @3");
  EXPECT_EQ(串列表(测试::求值(模::收集文件定义列标签, {列()})), "b,a,a,\xC3\xA9");
  EXPECT_EQ(串列表(测试::求值(模::收集文件定义列标签, {罄()})), "");
}

}  // namespace
