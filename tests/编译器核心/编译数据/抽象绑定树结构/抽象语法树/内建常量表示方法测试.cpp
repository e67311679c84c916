// The text of each constant number, for native callers.
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量表示方法.h"

#include <set>

#include "测试工具.h"

namespace 示 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::内建常量表示方法;

namespace {

TEST(内建常量文, 十六个且互不相同) {
  std::set<std::string_view> 见;
  for (uint64_t k = 1; k <= 16; ++k) {
    std::string_view 文 = 示::内建常量文(k);
    EXPECT_EQ(文.substr(0, 6), "《《");
    EXPECT_TRUE(见.insert(文).second) << k;
  }
  EXPECT_TRUE(示::内建常量文(0).empty());
  EXPECT_TRUE(示::内建常量文(17).empty());
  EXPECT_EQ(示::内建常量文(15), "《《内建函数：整数：减》》");
}

}  // namespace
