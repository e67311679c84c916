#include "标准库/数据结构/特殊字符.h"

#include "字符串.h"
#include "测试工具.h"

namespace 特 = 标准库::数据结构::特殊字符;

namespace {

TEST_F(运行时测试, 特殊字符的字节) {
  struct 例 {
    翊文值* 槽;
    std::string 字节;
    uint64_t 种;
  };
  for (const 例& e : {例{&特::新行, "\n", 种_静态字节串}, 例{&特::制表, "    ", 种_静态字节串},
                      例{&特::回车, "\r", 种_堆字节串}, 例{&特::回车换行, "\r\n", 种_堆字节串}}) {
    SCOPED_TRACE(e.字节);
    EXPECT_EQ(测试::文(*e.槽), e.字节);
    EXPECT_EQ(种类(*e.槽), e.种);
  }
  // 制表 is four spaces: the tab byte is not it.
  EXPECT_FALSE(爻真(翊文_字符串相等(特::制表, 静态串("\t"))));
  EXPECT_TRUE(爻真(翊文_字符串相等(特::制表, 测试::串("    "))));
  // The heap strings outlive a collection in their slots.
  翊文_函数调用前垃圾回收(栈指针值(翊文栈开始), 整数(0));
  EXPECT_EQ(测试::文(特::回车换行), "\r\n");
}

}  // namespace
