// Raising, catching and the endings of an uncaught raise or a failed match.
#include "标准库/语言核心/异常.h"

#include "标准库/语言核心/引用.h"
#include "测试工具.h"

namespace 异 = 标准库::语言核心::异常;
namespace 引 = 标准库::语言核心::引用;

namespace {

// Functions of one argument used as bodies and handlers; what they close over
// is in the test's globals (rooted).
翊文值 记录格;  // a reference cell: a list of what ran, newest first

void 记(const char* 事) {
  翊文值 旧 = 翊文_读取引用(记录格);
  翊文_写入引用(造缀(静态串(事), 旧), 记录格);
}

std::vector<std::string> 记录() {
  std::vector<std::string> r;
  for (翊文值 v : 测试::列元素(翊文_读取引用(记录格))) r.insert(r.begin(), 测试::文(v));
  return r;
}

跳转 返回五码(翊文值* 帧) {
  编译帧<> 上{帧, 返回五码};
  if (!上.在入口()) 上.未知序数();
  记("体");
  return 上.返回(整数(5));
}

// The functions below that call once resume with the call's result.
enum class 得果步 { 入口 = 1, 得果 };

// Raises "甲" through 发生事故; records if anything after the raise runs.
跳转 抛甲码(翊文值* 帧) {
  编译帧<无局, 得果步> 上{帧, 抛甲码};
  switch (上.步()) {
    case 得果步::入口: 记("抛前"); return 上.调用(异::发生事故, 静态串("甲"), 得果步::得果);
    case 得果步::得果: 记("抛后"); return 上.返回(整数(0));
    default: 上.未知序数();
  }
}

跳转 字节长码(翊文值* 帧) {
  编译帧<> 上{帧, 字节长码};
  if (!上.在入口()) 上.未知序数();
  记("处理");
  return 上.返回(整数((int64_t)串长(上.参数())));
}

// Handler that raises its argument again with a prefix.
跳转 再抛码(翊文值* 帧) {
  编译帧<> 上{帧, 再抛码};
  if (!上.在入口()) 上.未知序数();
  记("内处理");
  return 上.事故("再：" + 测试::文(上.参数()));
}

跳转 外处理码(翊文值* 帧) {
  编译帧<> 上{帧, 外处理码};
  if (!上.在入口()) 上.未知序数();
  记("外处理");
  return 上.返回(上.参数());
}

// Body: 尝试运行 抛甲 再抛 (the inner try), as the outer body.
跳转 内尝试码(翊文值* 帧) {
  编译帧<无局, 得果步> 上{帧, 内尝试码};
  switch (上.步()) {
    case 得果步::入口: return 上.依次调用(异::尝试运行, {测试::闭包(抛甲码), 测试::闭包(再抛码)}, 得果步::得果);
    case 得果步::得果: return 上.返回(上.结果());
    default: 上.未知序数();
  }
}

// Body: catches its own error, then raises "乙".
enum class 自捕步 { 入口 = 1, 抛后, 自捕后 };
跳转 自捕再抛码(翊文值* 帧) {
  编译帧<无局, 自捕步> 上{帧, 自捕再抛码};
  switch (上.步()) {
    case 自捕步::入口: return 上.依次调用(异::尝试运行, {测试::闭包(抛甲码), 测试::闭包(字节长码)}, 自捕步::自捕后);
    case 自捕步::自捕后: 记("自捕后"); return 上.调用(异::发生事故, 静态串("乙"), 自捕步::抛后);
    case 自捕步::抛后: return 上.返回(上.结果());
    default: 上.未知序数();
  }
}

// Handler returning a function value.
跳转 返函数码(翊文值* 帧) {
  编译帧<> 上{帧, 返函数码};
  if (!上.在入口()) 上.未知序数();
  return 上.返回(引::读引用);
}

class 异常测试 : public 运行时测试 {
 protected:
  void SetUp() override {
    测试::准备();
    记录格 = 翊文_新建引用(罄());
    翊文_登记垃圾回收根(静态对象值(&记录格));
  }
};

TEST_F(异常测试, 体正常返回不调处理器) {
  EXPECT_EQ(整数值(测试::求值(异::尝试运行, {测试::闭包(返回五码), 测试::闭包(字节长码)})), 5);
  EXPECT_EQ(记录(), std::vector<std::string>{"体"});
}

TEST_F(异常测试, 体抛出则处理器结果为结果) {
  EXPECT_EQ(整数值(测试::求值(异::尝试运行, {测试::闭包(抛甲码), 测试::闭包(字节长码)})), 3);
  EXPECT_EQ(记录(), (std::vector<std::string>{"抛前", "处理"}));
}

// 尝试运行 over (body, handler), then whether the handler current before it
// is current again.
enum class 处理器复原局 { 原处理器, 局数 };
跳转 处理器复原码(翊文值* 帧) {
  using enum 处理器复原局;
  编译帧<处理器复原局, 得果步> 上{帧, 处理器复原码};
  switch (上.步()) {
    case 得果步::入口: {
      上[原处理器] = 翊文_获取当前异常处理器();
      翊文值 对 = 上.参数();
      return 上.依次调用(异::尝试运行, {异::尝试对::取(对, 异::尝试对域::体), 异::尝试对::取(对, 异::尝试对域::处理)},
                         得果步::得果);
    }
    case 得果步::得果: {
      翊文值 后 = 翊文_获取当前异常处理器();
      return 上.返回(爻(后.载荷 == 上[原处理器].载荷 && 后.标签 == 上[原处理器].标签));
    }
    default: 上.未知序数();
  }
}

TEST_F(异常测试, 嵌套时内层处理器再抛由外层接住) {
  翊文值 r = 测试::求值(异::尝试运行, {测试::闭包(内尝试码), 测试::闭包(外处理码)});
  EXPECT_EQ(测试::文(r), "再：甲");
  EXPECT_EQ(记录(), (std::vector<std::string>{"抛前", "内处理", "外处理"}));
}

TEST_F(异常测试, 自捕后再抛由外层接住) {
  翊文值 r = 测试::求值(异::尝试运行, {测试::闭包(自捕再抛码), 测试::闭包(外处理码)});
  EXPECT_EQ(测试::文(r), "乙");
  EXPECT_EQ(记录(), (std::vector<std::string>{"抛前", "处理", "自捕后", "外处理"}));
}

TEST_F(异常测试, 两条出路都恢复原处理器) {
  struct 例 { 翊文代码 体; 翊文代码 处理; };
  for (例 e : {例{返回五码, 字节长码}, 例{抛甲码, 字节长码}, 例{内尝试码, 外处理码},
               例{自捕再抛码, 外处理码}}) {
    翊文值 对 = 异::尝试对::造({测试::闭包(e.体), 测试::闭包(e.处理)});
    EXPECT_TRUE(爻真(测试::求值(测试::闭包(处理器复原码), {对})));
  }
}

TEST_F(异常测试, 处理器可返回函数) {
  翊文值 r = 测试::求值(异::内建尝试运行, {异::尝试对::造({测试::闭包(抛甲码), 测试::闭包(返函数码)})});
  EXPECT_EQ(r.载荷, 引::读引用.载荷);
}

TEST_F(异常测试, 抛出任意值) {
  应用结果 r = 测试::应用(异::抛出异常, {整数(9)});
  ASSERT_TRUE(r.抛出);
  EXPECT_EQ(整数值(r.值), 9);
  EXPECT_EQ(测试::所抛(异::发生事故, {静态串("消息")}), "消息");
}

// A raise that leaves an application abandons its escapes; the escapes taken
// afterwards must still work.
TEST_F(异常测试, 逃出应用的异常之后尝试照常) {
  测试::求值(异::尝试运行, {测试::闭包(返回五码), 测试::闭包(字节长码)});
  EXPECT_EQ(测试::所抛(异::发生事故, {静态串("逃出")}), "逃出");
  EXPECT_EQ(整数值(测试::求值(异::尝试运行, {测试::闭包(抛甲码), 测试::闭包(字节长码)})), 3);
  EXPECT_EQ(记录(), (std::vector<std::string>{"体", "抛前", "处理"}));
}

TEST_F(异常测试, 已返回的尝试不能再被逃逸进入) {
  测试::求值(异::尝试运行, {测试::闭包(返回五码), 测试::闭包(字节长码)});
  EXPECT_EXIT(续延逃逸(上个续延异常编号, 整数(1)), ::testing::ExitedWithCode(1), "续延已失效");
}

// Uncaught raise and failed match end the process through the global handler.
跳转 匹配失败码(翊文值* 帧) {
  编译帧<> 上{帧, 匹配失败码};
  if (!上.在入口()) 上.未知序数();
  return 上.匹配失败(上.参数(), 匹配失败文本("（式 甲）"));
}

void 以全局处理器运行(翊文值 f, 翊文值 x) {
  // The real ending: global handler installed, as under main.
  翊文值* g = 翊文_建首帧();
  g[帧_闭包] = f;
  g[帧_参数] = x;
  翊文_运行({闭包码(f), g});
}

TEST_F(异常测试, 未捕捉的异常) {
  EXPECT_EXIT(以全局处理器运行(异::发生事故, 静态串("出错了")), ::testing::ExitedWithCode(1),
              "^未捕捉的翊文异常：\n尝试打印异常值（打印过程也可能失败）：\n出错了\n$");
  EXPECT_EXIT(以全局处理器运行(异::抛出异常, 整数(4)), ::testing::ExitedWithCode(1),
              "尝试打印异常值（打印过程也可能失败）：\n整数：4\n$");
}

TEST_F(异常测试, 模式匹配失败) {
  EXPECT_EXIT(以全局处理器运行(测试::闭包(匹配失败码), 整数(3)), ::testing::ExitedWithCode(1),
              "^\\[翊文通用值打印\\] 模式匹配失败式: 整数：3\n未捕捉的翊文异常：\n"
              "尝试打印异常值（打印过程也可能失败）：\n模式匹配错误，缺少分支：（式 甲）\n$");
  std::string 消息;
  EXPECT_EQ(测试::匹配失败([&] {
              应用结果 r = 测试::应用(测试::闭包(匹配失败码), {整数(3)});
              消息 = 是串(r.值) ? 测试::文(r.值) : "";
              return r;
            }),
            "[翊文通用值打印] 模式匹配失败式: 整数：3\n");
  EXPECT_EQ(消息, "模式匹配错误，缺少分支：（式 甲）");
}

}  // namespace
