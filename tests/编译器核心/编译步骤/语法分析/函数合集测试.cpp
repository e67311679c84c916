// The forward-reference cells and their stubs.
#include "编译器核心/编译步骤/语法分析/函数合集.h"

#include "测试工具.h"

namespace 合 = 编译器核心::编译步骤::语法分析::函数合集;

namespace {

TEST_F(运行时测试, 未设置的前向引用) {
  // The chain stopped before the parser (module 85), which fills two of the
  // cells when it starts.
  翊文_初始化运行时(4 * 65536, 32768ull * 65536, 1048576, false, false);
  翊文_启动模块上限 = 84;
  翊文_运行({翊文_程序入口, 翊文_建首帧()});
  EXPECT_EQ(测试::所抛(翊文_读取引用(合::解表达式引用), {整数(1)}), "尚未设置具体值");
  EXPECT_EQ(测试::所抛(翊文_读取引用(合::编译全局主模块引用), {整数(1)}), "尚未设置具体值41");
  // The first argument is taken; the second raises. (The unit parser's cell
  // is filled when the analysis starts.)
  应用结果 半 = 测试::应用(翊文_读取引用(合::解表达式默认操作符引用), {整数(1)});
  EXPECT_FALSE(半.抛出);
  EXPECT_EQ(测试::所抛(翊文_读取引用(合::解表达式默认操作符引用), {整数(1), 整数(2)}), "尚未设置具体值");
  EXPECT_NE(翊文_读取引用(合::解表达式默认操作符引用).载荷, 翊文_读取引用(合::抽象语法解析编译单元引用).载荷);
}

TEST_F(运行时测试, 前向引用可以填写) {
  翊文_写入引用(整数(5), 合::解表达式引用);
  EXPECT_EQ(整数值(翊文_读取引用(合::解表达式引用)), 5);
}

}  // namespace
