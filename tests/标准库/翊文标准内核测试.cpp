// The prelude and the whole-library aggregate: copies hold both words of the
// home slot; types and constructors declared again build the same values
// with closures of their own.
#include "标准库/数据结构/可选值.h"
#include "标准库/数据结构/多态列.h"
#include "标准库/数据结构/多态列工具.h"
#include "标准库/数据结构/字典术.h"
#include "标准库/数据结构/字符串术.h"
#include "标准库/数据结构/对子术.h"
#include "标准库/语言核心/引用.h"
#include "标准库/输入输出/笔.h"
#include "标准库/总集.h"
#include "标准库/翊文标准内核.h"
#include "测试工具.h"

namespace {

namespace 核 = 标准库::翊文标准内核;
namespace 总 = 标准库::总集;

bool 同值(翊文值 a, 翊文值 b) { return a.载荷 == b.载荷 && a.标签 == b.标签; }

TEST_F(运行时测试, 标准内核复制家模块的槽) {
  EXPECT_TRUE(同值(核::列减, 标准库::数据结构::多态列工具::列减));
  EXPECT_TRUE(同值(核::态射, 标准库::数据结构::多态列::态射));
  EXPECT_TRUE(同值(核::获取字符, 标准库::数据结构::字符串术::串转通字符));
  EXPECT_TRUE(同值(核::串典查找, 标准库::数据结构::字典术::串典查找));
  EXPECT_TRUE(同值(核::调试打印, 标准库::输入输出::笔::调试打印));
  EXPECT_TRUE(同值(核::新引用, 标准库::语言核心::引用::新引用));
  // Declared again: the same run-time forms, closures of their own.
  for (翊文值* v : {&核::字符串, &核::整数, &核::小数, &核::动态分类值, &核::有, &核::爻, &核::元类型, &核::类型})
    EXPECT_TRUE(同值(*v, 空值));
  EXPECT_TRUE(同值(核::罄, {0, 0x1000D}));
  EXPECT_TRUE(同值(核::混合数组引用类, {0, 0x1000D}));
  EXPECT_TRUE(同值(核::可无, {0, 0x2000D}));
  EXPECT_FALSE(同值(核::可有, 标准库::数据结构::可选值::可有));
  EXPECT_FALSE(同值(核::引用类, 核::数组引用类));
  EXPECT_FALSE(同值(核::缀, 标准库::数据结构::多态列::缀));
  for (翊文值* f : {&核::引用类, &核::数组引用类, &核::列, &核::或可有, &核::可有, &核::串典, &核::构造串典})
    EXPECT_EQ(测试::求值(*f, {整数(3)}).标签, 0x1010Du);
}

TEST_F(运行时测试, 标准内核的构造器与家模块的值相同) {
  static 翊文值 l;
  翊文_登记垃圾回收根(静态对象值(&l));
  l = 测试::求值(核::缀, {整数(1), 核::罄});
  l = 测试::求值(核::缀, {整数(2), l});
  EXPECT_EQ(l.标签, 0x2020Du);
  EXPECT_EQ(整数值(测试::求值(标准库::数据结构::多态列::长度, {l})), 2);
  翊文值 可 = 测试::求值(核::可有, {整数(7)});
  EXPECT_EQ(整数值(测试::求值(标准库::数据结构::可选值::获取可有内容, {可})), 7);
}

TEST_F(运行时测试, 总集收齐成员类型对子与标准内核) {
  for (翊文值* v : {&总::子进程_, &总::路径_, &总::异步_, &总::数组转换_, &总::函数操作_, &总::笔_, &总::不安全_,
                    &总::超文本传输协议_, &总::网络_, &总::语言核心_})
    EXPECT_TRUE(同值(*v, 空值));
  EXPECT_TRUE(同值(总::大小, {0, 0x1000D}));
  EXPECT_TRUE(同值(总::字节串, {0, 0x1000D}));
  EXPECT_TRUE(同值(总::可无, {0, 0x2000D}));
  EXPECT_TRUE(同值(总::二对子取零, 标准库::数据结构::对子术::二对子取零));
  EXPECT_TRUE(同值(总::列减, 核::列减));
  EXPECT_TRUE(同值(总::写, 核::写));
  // Declared again here too, with closures of this module's own.
  EXPECT_FALSE(同值(总::缀, 核::缀));
  EXPECT_FALSE(同值(总::构造串典, 核::构造串典));
  EXPECT_EQ(测试::求值(总::缀, {整数(1), 总::罄}).标签, 0x2020Du);
}

}  // namespace
