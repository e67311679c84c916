// The log printers: gates, the line's form, when the message is called.
#include "编译器核心/编译数据/编译配置/编译期输出.h"

#include <regex>

#include "标准库/数据结构/爻术.h"
#include "编译器核心/树测试工具.h"
#include "编译器核心/编译数据/编译配置/全局配置.h"
#include "测试工具.h"

namespace 出 = 编译器核心::编译数据::编译配置::编译期输出;
namespace 配 = 编译器核心::编译数据::编译配置::全局配置;

namespace {
using 标准库::数据结构::爻术::常爻;

// Counts the runs of 消息码, which shows whether a printer called its message at all, apart from what
// it wrote.
int 调用数;

// A message: counts its calls and gives the captured text, or raises "坏"
// when it captured no string.
enum class 消息参 { 文, 元, 参数数 };
// The captured value arrives as the first parameter, ahead of the call's own argument. The count
// goes up before the string check, so a call that raises is counted too.
跳转 消息码(翊文值* 帧) {
  编译帧<无局, 单步, 消息参> 上{帧, 消息码};
  if (!上.在入口()) 上.未知序数();
  ++调用数;
  if (!是串(上.参(消息参::文))) return 上.事故("坏");
  return 上.返回(上.参(消息参::文));
}
// A closure built by hand: the code pointer first, then the single captured value that 消息码 reads
// as 文.
翊文值 消息(const std::string& s) { return 造元组({函数指针值(消息码), 测试::串(s)}); }
翊文值 坏消息() { return 造元组({函数指针值(消息码), 整数(0)}); }

struct 写出 {
  应用结果 果;
  std::string 错;
};
// Runs f with stderr captured and returns its result beside the text written, so a test can check
// both from one call.
template <class F>
写出 截获(F f) {
  ::testing::internal::CaptureStderr();
  应用结果 r = f();
  return {r, ::testing::internal::GetCapturedStderr()};
}

// One complete log line, with the message as group 1. Since "." does not match a line end and
// regex_match needs the whole text, a second line would fail.
const std::regex 行式(R"(\[\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\] (.*)\n)");

class 编译期输出测试 : public 运行时测试 {
 protected:
  void SetUp() override {
    运行时测试::SetUp();
    调用数 = 0;
  }
};

TEST_F(编译期输出测试, 时间格式) { EXPECT_EQ(测试::文(出::时间格式), "[%Y-%m-%d %H:%M:%S] "); }

TEST_F(编译期输出测试, 级别打印行的闸门) {
  struct 例 {
    翊文值* 印;
    翊文值* 闸;
    bool 缺省开;
  };
  for (const 例& e : {例{&出::详细调试打印行, &配::打印详细调试信息, false},
                      例{&出::非常详细调试打印行, &配::打印非常详细调试信息, false},
                      例{&出::粗略调试打印行, &配::打印粗略调试信息, false},
                      例{&出::非常粗略调试打印行, &配::打印非常粗略调试信息, true}}) {
    // Tries the default setting first, then its opposite, so each gate is seen both open and
    // closed.
    for (bool 开 : {e.缺省开, !e.缺省开}) {
      SCOPED_TRACE(开);
      翊文_写入引用(常爻(开), *e.闸);
      调用数 = 0;
      写出 w = 截获([&] { return 测试::应用(*e.印, {消息("abc")}); });
      ASSERT_FALSE(w.果.抛出);
      EXPECT_EQ(种类(w.果.值), 种_空值);
      // A closed gate must leave the message uncalled, not just unwritten; callers thus pay
      // nothing for building text that is not shown.
      EXPECT_EQ(调用数, 开 ? 1 : 0);
      std::smatch m;
      if (开) {
        ASSERT_TRUE(std::regex_match(w.错, m, 行式)) << w.错;
        EXPECT_EQ(m[1].str(), "abc");
      } else {
        EXPECT_EQ(w.错, "");
      }
    }
    // Puts the default back in the gate's cell before the next printer is tried.
    翊文_写入引用(常爻(e.缺省开), *e.闸);
  }
}

TEST_F(编译期输出测试, 空消息只写时间戳) {
  翊文_写入引用(常爻(true), 配::打印详细调试信息);
  写出 w = 截获([] { return 测试::应用(出::详细调试打印行, {消息("")}); });
  std::smatch m;
  ASSERT_TRUE(std::regex_match(w.错, m, 行式)) << w.错;
  EXPECT_EQ(m[1].str(), "");
  EXPECT_EQ(w.错.size(), 23u);  // "[YYYY-MM-DD HH:MM:SS] " and the line end
}

// The message is evaluated before any output, so when it raises, not even the timestamp appears
// and the error reaches the caller.
TEST_F(编译期输出测试, 消息出错则不写) {
  翊文_写入引用(常爻(true), 配::打印详细调试信息);
  写出 w = 截获([] { return 测试::应用(出::详细调试打印行, {坏消息()}); });
  ASSERT_TRUE(w.果.抛出);
  EXPECT_EQ(测试::文(w.果.值), "坏");
  EXPECT_EQ(w.错, "");
}

TEST_F(编译期输出测试, 频道打印行只认整个标识) {
  struct 例 {
    std::vector<std::string> 频道;
    bool 写;
  };
  // The third row holds near misses, one letter short and one letter long, which a prefix or
  // substring comparison would let through. The fourth puts the match in the middle of the list.
  for (const 例& e : {例{{}, false}, 例{{"log_print_tree"}, true}, 例{{"log_print_tre", "log_print_treee"}, false},
                      例{{"a", "log_print_tree", "b"}, true}}) {
    翊文_写入引用(树测::串列(e.频道), 配::编译调试打印标识符);
    调用数 = 0;
    写出 w = 截获([] { return 测试::应用(出::编译调试打印行, {测试::串("log_print_tree"), 消息("x")}); });
    ASSERT_FALSE(w.果.抛出);
    EXPECT_EQ(调用数, e.写 ? 1 : 0);
    std::smatch m;
    if (e.写) {
      ASSERT_TRUE(std::regex_match(w.错, m, 行式));
      EXPECT_EQ(m[1].str(), "x");
    } else {
      EXPECT_EQ(w.错, "");
    }
  }
  // The condition list is another list.
  翊文_写入引用(罄(), 配::编译调试打印标识符);
  // The label now stands only in the condition list, so a printer that consulted the wrong list
  // would write here.
  翊文_写入引用(树测::串列({"log_print_tree"}), 配::编译调试条件检查标识符);
  写出 w = 截获([] { return 测试::应用(出::编译调试打印行, {测试::串("log_print_tree"), 消息("x")}); });
  EXPECT_EQ(w.错, "");
}

// With the label listed, the check's own result comes back; otherwise the check is not called and
// the result is 空值. Nothing goes to stderr either way.
TEST_F(编译期输出测试, 条件检查返回检查的结果) {
  for (bool 开 : {false, true}) {
    翊文_写入引用(开 ? 树测::串列({"chk"}) : 罄(), 配::编译调试条件检查标识符);
    调用数 = 0;
    写出 w = 截获([] { return 测试::应用(出::编译调试条件检查, {测试::串("chk"), 消息("结果")}); });
    ASSERT_FALSE(w.果.抛出);
    EXPECT_EQ(调用数, 开 ? 1 : 0);
    if (开) {
      EXPECT_EQ(测试::文(w.果.值), "结果");
    } else {
      EXPECT_EQ(种类(w.果.值), 种_空值);
    }
    EXPECT_EQ(w.错, "");
  }
}

TEST_F(编译期输出测试, 原生门与原生行) {
  EXPECT_FALSE(出::非常详细调试开启());
  翊文_写入引用(常爻(true), 配::打印非常详细调试信息);
  EXPECT_TRUE(出::非常详细调试开启());
  EXPECT_FALSE(出::调试频道开启("log_print_tree"));
  翊文_写入引用(树测::串列({"log_print_tree"}), 配::编译调试打印标识符);
  EXPECT_TRUE(出::调试频道开启("log_print_tree"));
  // A proper prefix of the listed label must not open the channel.
  EXPECT_FALSE(出::调试频道开启("log_print"));
  ::testing::internal::CaptureStderr();
  出::原生写日志行([] { return std::string("原生"); });
  // Kept in a named string because std::smatch holds iterators into the text it matched, and m is
  // read afterwards.
  std::string 错 = ::testing::internal::GetCapturedStderr();
  std::smatch m;
  ASSERT_TRUE(std::regex_match(错, m, 行式));
  EXPECT_EQ(m[1].str(), "原生");
}

}  // namespace
