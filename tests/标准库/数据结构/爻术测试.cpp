// Boolean operations: only bit 0 is read; results carry tag word 0.
#include "标准库/数据结构/爻术.h"

#include <vector>

#include "标准库/语言核心/异常.h"
#include "测试工具.h"

namespace 爻术 = 标准库::数据结构::爻术;

namespace {

// Truth values in the forms a caller may hand over: kind 爻, tag word 0, and
// payloads with other bits set beside bit 0.
const std::vector<翊文值> 阳形 = {{1, 种_爻}, {1, 0}, {3, 0}, {0xFFFF, 种_爻}};
const std::vector<翊文值> 阴形 = {{0, 种_爻}, {0, 0}, {2, 0}, {0xFFFE, 种_整数}};

void 是常爻(翊文值 r, bool 期) {
  EXPECT_EQ(r.标签, 0u);
  EXPECT_EQ(r.载荷, 期 ? 1u : 0u);
}

TEST_F(运行时测试, 爻术真值表) {
  for (bool a : {false, true}) {
    for (翊文值 x : a ? 阳形 : 阴形) {
      是常爻(测试::求值(爻术::非, {x}), !a);
      EXPECT_EQ(测试::文(测试::求值(爻术::爻表示, {x})), a ? "阳" : "阴");
      for (bool b : {false, true}) {
        for (翊文值 y : b ? 阳形 : 阴形) {
          是常爻(测试::求值(爻术::且, {x, y}), a && b);
          是常爻(测试::求值(爻术::或者, {x, y}), a || b);
          是常爻(测试::求值(爻术::爻相等, {x, y}), a == b);
        }
      }
    }
  }
}

TEST_F(运行时测试, 爻表示不分配) {
  翊文值 s = 测试::求值(爻术::爻表示, {爻(true)});
  EXPECT_EQ(种类(s), 种_静态字节串);
  EXPECT_EQ(串长(s), 3u);
}

TEST_F(运行时测试, 非阴的转储是空值) {
  翊文值 r = 测试::求值(爻术::非, {爻(false)});
  ::testing::internal::CaptureStderr();
  翊文_打印通用值(静态串("标"), r);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[翊文通用值打印] 标: （空值）\n");
}

// 且 阴 x: x is evaluated before the call, so a raise in x is the result.
enum class 且阴后抛局 { 左, 局数 };
enum class 且阴后抛步 { 入口 = 1, 得左, 得右 };
跳转 且阴后抛码(翊文值* 帧) {
  using enum 且阴后抛局;
  编译帧<且阴后抛局, 且阴后抛步> 上{帧, 且阴后抛码};
  switch (上.步()) {
    case 且阴后抛步::入口:
      return 上.调用(爻术::且, 爻(false), 且阴后抛步::得左);
    case 且阴后抛步::得左:
      上[左] = 上.结果();
      return 上.调用(标准库::语言核心::异常::发生事故, 静态串("第二个参数"), 且阴后抛步::得右);
    case 且阴后抛步::得右: return 上.尾调用(上[左], 上.结果());
    default: return 上.未知序数();
  }
}

TEST_F(运行时测试, 且的第二个参数总被求值) {
  EXPECT_EQ(测试::所抛(测试::闭包(且阴后抛码), {元值}), "第二个参数");
  // Partial applications wait for the second argument.
  翊文值 半 = 测试::求值(爻术::或者, {爻(true)});
  EXPECT_EQ(种类(半), 种_元组);
  是常爻(测试::求值(半, {爻(false)}), true);
}

}  // namespace
