// The ordering type: three field-less constructors and the type's own value.
#include "标准库/数学运算/大小.h"

#include "测试工具.h"

namespace 大 = 标准库::数学运算::大小;

namespace {

TEST_F(运行时测试, 大小的三个值) {
  struct 例 {
    翊文值* 槽;
    uint64_t 号;
  };
  for (const 例& e : {例{&大::大于关系, 1}, 例{&大::小于关系, 2}, 例{&大::等于关系, 3}}) {
    EXPECT_EQ(e.槽->载荷, 0u);
    EXPECT_EQ(e.槽->标签, (e.号 << 16) | 0xD);
  }
  EXPECT_EQ(大::大小.载荷, 大::大于关系.载荷);
  EXPECT_EQ(大::大小.标签, 大::大于关系.标签);
  EXPECT_TRUE(大::小于关系构::是(大::小于关系));
  EXPECT_FALSE(大::等于关系构::是(大::小于关系));
}

}  // namespace
