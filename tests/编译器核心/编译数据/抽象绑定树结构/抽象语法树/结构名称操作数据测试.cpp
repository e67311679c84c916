// The seven file operations in their order, with their texts.
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/结构名称操作数据.h"

#include "测试工具.h"

namespace 结 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::结构名称操作数据;

namespace {

TEST_F(运行时测试, 结构名称操作的序号与文字) {
  struct 例 {
    翊文值* 作;
    std::string 文;
  };
  const std::vector<例> 表 = {{&结::结构寻, "寻"},   {&结::结构寻观, "寻观"}, {&结::结构寻观诵, "寻观诵"},
                              {&结::结构寻诵, "寻诵"}, {&结::结构观, "观"},     {&结::结构观诵, "观诵"},
                              {&结::结构诵, "诵"}};
  // The table order is the numbering: 寻 at index 0 must carry number 1, and 诵 at index 6 number 7.
  for (size_t i = 0; i < 表.size(); ++i) {
    EXPECT_EQ(表[i].作->标签, 构造标签(i + 1, 0)) << 表[i].文;
    EXPECT_EQ(测试::文(测试::求值(结::结构名称操作表示, {*表[i].作})), 表[i].文);
  }
  ::testing::internal::CaptureStderr();
  // Number 8 is one past the last operation, so no branch takes it. Comparing rfind from position
  // 0 with 0 tests the prefix alone and leaves the rest of the message open.
  EXPECT_EQ(测试::所抛(结::结构名称操作表示, {空构造(8)}).rfind("模式匹配错误，缺少分支：", 0), 0u);
  ::testing::internal::GetCapturedStderr();
}

}  // namespace
