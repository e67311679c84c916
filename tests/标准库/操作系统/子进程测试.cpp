// The subprocess module on real child processes: the wrappers take their
// arguments as a list, and the two runners raise a command's failure text.
#include "标准库/操作系统/子进程.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "标准库/语言核心/异常.h"
#include "运行时支持库/服务/标准输入替换.h"
#include "测试工具.h"

namespace 子 = 标准库::操作系统::子进程;
namespace 异 = 标准库::语言核心::异常;

namespace {
using 子进程模块测试 = 运行时测试;
using 子进程模块死亡测试 = 运行时测试;

// Consing puts each element in front, so walking the vector backwards leaves the list in its
// original order.
翊文值 串列(const std::vector<std::string>& v) {
  翊文值 l = 罄();
  for (auto it = v.rbegin(); it != v.rend(); ++it) l = 造缀(测试::串(*it), l);
  return l;
}

struct 输出 {
  std::string 出, 错;
};
template <class F>
输出 截取输出(F f) {
  // Captures do not nest in gtest, so f must not capture again. Both streams are collected even
  // when a test looks at one.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  f();
  输出 o;
  o.错 = testing::internal::GetCapturedStderr();
  o.出 = testing::internal::GetCapturedStdout();
  return o;
}

TEST_F(子进程模块测试, 获取输出) {
  // Each row is the program, its arguments, the expected success flag, and the expected standard
  // and error output. A nonzero exit still gives back what was printed.
  struct { std::string 程序; std::vector<std::string> 参; bool 成; std::string 出, 错; } 例[] = {
      {"true", {}, true, "", ""},
      {"sh", {"-c", "printf 出; printf 错 >&2; exit 3"}, false, "出", "错"},
      // No shell: every argument reaches the program as it is, in order.
      {"printf", {"[%s]", "a;b", "$(echo 注入)", "*", "", "x y"}, true, "[a;b][$(echo 注入)][*][][x y]", ""},
      {"sh", {"-c", "echo \"$0\""}, true, "sh\n", ""},  // the program is argument 0
      {"cat", {}, true, "", ""},                        // input from the null device
  };
  for (auto& e : 例) {
    SCOPED_TRACE(e.程序);
    翊文值 r = 测试::求值(子::获取输出, {测试::串(e.程序), 串列(e.参)});
    ASSERT_EQ(种类(r), 种_元组);
    ASSERT_EQ(计数(r), 3u);
    EXPECT_EQ(输出记录::取(r, 输出域::成功).标签, (uint64_t)种_爻);
    EXPECT_EQ(爻真(输出记录::取(r, 输出域::成功)), e.成);
    EXPECT_EQ(测试::文(输出记录::取(r, 输出域::标准输出)), e.出);
    EXPECT_EQ(测试::文(输出记录::取(r, 输出域::错误输出)), e.错);
  }
}

TEST_F(子进程模块测试, 部分应用只留下程序) {
  // Static, so the registered slot stays valid after the test body returns. It is registered
  // before it holds a heap value.
  static 翊文值 半;
  登记(半);
  半 = 测试::求值(子::获取输出, {测试::串("echo")});
  EXPECT_EQ(种类(半), 种_元组);
  // One partial application serves both words, so an argument list kept from the first call would
  // show up in the second.
  for (const char* 词 : {"一", "二"}) {
    翊文值 r = 测试::求值(半, {串列({词})});
    EXPECT_EQ(测试::文(输出记录::取(r, 输出域::标准输出)), std::string(词) + "\n");
  }
}

TEST_F(子进程模块测试, 许多参数) {
  int n = 测试::压力() ? 200 : 5000;
  std::vector<std::string> 参;
  std::string 期;
  for (int i = 0; i < n; ++i) {
    参.push_back(std::to_string(i));
    if (i) 期 += " ";
    期 += std::to_string(i);
  }
  翊文值 r = 测试::求值(子::获取输出, {测试::串("echo"), 串列(参)});
  EXPECT_EQ(测试::文(输出记录::取(r, 输出域::标准输出)), 期 + "\n");
  // The failure text carries the argument text joined by blanks.
  参.insert(参.begin(), {"-c", "exit 1"});
  // sh takes "exit 1" as its script and the numbers as $0, $1 and so on. They do not affect the
  // run but must all appear in the message.
  std::string 消息 = 测试::所抛(子::成功运行, {测试::串("sh"), 串列(参)});
  EXPECT_EQ(消息, "命令执行失败：\nsh -c exit 1 " + 期 + "\n标准输出：\n错误输出：");
}

TEST_F(子进程模块测试, 三个只报结果的运行) {
  // A child killed by a signal is reported as 128 plus the signal number, so kill -9 gives 128 + 9
  // = 137.
  struct { std::string 脚本; bool 成; int64_t 码; } 例[] = {
      {"exit 0", true, 0}, {"exit 3", false, 3}, {"kill -9 $$", false, 137}};
  for (auto& e : 例) {
    SCOPED_TRACE(e.脚本);
    翊文值 r = 测试::求值(子::运行, {测试::串("sh"), 串列({"-c", e.脚本})});
    EXPECT_EQ(r.标签, (uint64_t)种_爻);
    EXPECT_EQ(爻真(r), e.成);
    // These two give the exit code as an integer, where 运行 above gives only a truth value.
    for (const 翊文值* f : {&子::运行并传递输出, &子::运行并继承标准流}) {
      翊文值 码 = 测试::求值(*f, {测试::串("sh"), 串列({"-c", e.脚本})});
      EXPECT_EQ(码.标签, (uint64_t)种_整数);
      EXPECT_EQ(整数值(码), e.码);
    }
  }
}

TEST_F(子进程模块测试, 标准流的去向) {
  // Only the runner that inherits the streams lets cat see this input. For the other two cat
  // prints nothing, and 运行 drops the output as well.
  标准输入替换 入("入");
  struct { const 翊文值* 定义; std::string 出, 错; } 例[] = {
      {&子::运行, "", ""},
      {&子::运行并传递输出, "出\n", "错\n"},
      {&子::运行并继承标准流, "出\n入", "错\n"},
  };
  // Descriptor 0 is rewound for each case because an inherited descriptor shares its file offset,
  // and cat leaves that at the end.
  for (auto& e : 例) {
    ::lseek(0, 0, SEEK_SET);
    输出 o = 截取输出([&] { 测试::求值(*e.定义, {测试::串("sh"), 串列({"-c", "echo 出; echo 错 >&2; cat"})}); });
    EXPECT_EQ(o.出, e.出);
    EXPECT_EQ(o.错, e.错);
  }
}

TEST_F(子进程模块测试, 找不到的程序报在结果里) {
  const char* 名 = "没有这个程序丙";
  std::string 行 = std::string("派生子进程失败： ") + 名 + ": " + std::strerror(ENOENT) + "\n";
  // The same failure has three shapes: false from the first, the error number itself from the
  // second, and the shell's customary 127 from the third.
  struct { const 翊文值* 定义; uint64_t 标签; int64_t 果; } 例[] = {
      {&子::运行, 种_爻, 0},
      {&子::运行并传递输出, 种_整数, ENOENT},
      {&子::运行并继承标准流, 种_整数, 127},
  };
  for (auto& e : 例) {
    翊文值 r{};
    输出 o = 截取输出([&] { r = 测试::求值(*e.定义, {测试::串(名), 串列({"x"})}); });
    EXPECT_EQ(o.错, 行);
    EXPECT_EQ(r.标签, e.标签);
    EXPECT_EQ(整数值(r), e.果);
  }
}

TEST_F(子进程模块测试, 命令输出错误文字) {
  // The heading is joined with no separator, while the blank between program and arguments stays
  // even when both are empty. So the all-empty row starts with " \n". The explicit length 3 keeps
  // the zero byte inside "a\0b".
  struct { std::string 标题, 程序, 参数文, 出, 错, 期; } 例[] = {
      {"", "", "", "", "", " \n标准输出：\n错误输出："},
      {"题", "程序", "甲 乙", "出", "错", "题程序 甲 乙\n标准输出：出\n错误输出：错"},
      {"命令执行失败：\n", "ls", "", std::string("a\0b", 3), "\n",
       "命令执行失败：\nls \n标准输出：" + std::string("a\0b", 3) + "\n错误输出：\n"},
  };
  static 翊文值 部;  // four arguments given, the fifth still to come
  登记(部);
  for (auto& e : 例) {
    翊文值 a = 测试::串(e.标题);
    部 = 测试::求值(子::命令输出错误文字, {a, 测试::串(e.程序), 测试::串(e.参数文), 测试::串(e.出)});
    EXPECT_EQ(测试::文(测试::求值(部, {测试::串(e.错)})), e.期);
  }
}

TEST_F(子进程模块测试, 成功运行) {
  输出 o = 截取输出([] {
    翊文值 r = 测试::求值(子::成功运行, {测试::串("sh"), 串列({"-c", "printf 出"})});
    // Success is a constant constructor, with its index in the payload and tag 0, and not a boxed
    // truth value.
    EXPECT_EQ(r.载荷, 1u);  // the constant 阳
    EXPECT_EQ(r.标签, 0u);
  });
  EXPECT_EQ(o.出 + o.错, "");  // nothing echoed, the output captured
  std::string 消息;
  o = 截取输出([&] { 消息 = 测试::所抛(子::成功运行, {测试::串("sh"), 串列({"-c", "printf x; exit 1"})}); });
  // Arguments are joined without quoting, so the script's own semicolon and blanks appear in the
  // message as they stand.
  EXPECT_EQ(消息, "命令执行失败：\nsh -c printf x; exit 1\n标准输出：x\n错误输出：");
  EXPECT_EQ(o.出 + o.错, "");
  消息 = 测试::所抛(子::成功运行, {测试::串("sh"), 串列({"-c", "printf 出; printf 错 >&2; exit 2"})});
  EXPECT_EQ(消息, "命令执行失败：\nsh -c printf 出; printf 错 >&2; exit 2\n标准输出：出\n错误输出：错");
}

TEST_F(子进程模块测试, 成功运行并打印结果) {
  std::string 消息;
  输出 o = 截取输出([&] {
    消息 = 测试::所抛(子::成功运行并打印结果, {测试::串("sh"), 串列({"-c", "printf 出; printf 错 >&2; exit 1"})});
  });
  // No colon and no line break after this heading.
  EXPECT_EQ(消息, "命令执行失败sh -c printf 出; printf 错 >&2; exit 1\n标准输出：出\n错误输出：错");
  EXPECT_EQ(o.出, "");
  // The echoed command ends in two blanks and goes to the error stream, followed by both captured
  // outputs. This happens even though the command fails and its text is raised too.
  EXPECT_EQ(o.错, "sh -c printf 出; printf 错 >&2; exit 1  \n标准输出：出\n错误输出：错\n");
  // An empty argument list: the program and three blanks; both lines even
  // when empty.
  o = 截取输出([] {
    翊文值 r = 测试::求值(子::成功运行并打印结果, {测试::串("true"), 罄()});
    EXPECT_EQ(r.载荷, 1u);
    EXPECT_EQ(r.标签, 0u);
  });
  EXPECT_EQ(o.出, "");
  EXPECT_EQ(o.错, "true   \n标准输出：\n错误输出：\n");
}

// The raise is a language exception: a handler receives the text.
跳转 失败命令码(翊文值* 帧) {
  编译帧<> 上{帧, 失败命令码};
  if (!上.在入口()) 上.未知序数();
  // false exits with status 1 and prints nothing, so both output parts of the message are empty.
  return 上.依次尾调用(子::成功运行, {静态串("false"), 罄()});
}
跳转 交出码(翊文值* 帧) {
  编译帧<> 上{帧, 交出码};
  if (!上.在入口()) 上.未知序数();
  // Handing back the raised value makes it the result of 尝试运行, where the test can read it.
  return 上.返回(上.参数());
}

TEST_F(子进程模块测试, 失败可被捕捉) {
  翊文值 r = 测试::求值(异::尝试运行, {测试::闭包(失败命令码), 测试::闭包(交出码)});
  EXPECT_EQ(测试::文(r), "命令执行失败：\nfalse \n标准输出：\n错误输出：");
}

TEST_F(子进程模块测试, 参数不是列就是模式匹配失败) {
  // A list whose tail is an integer.
  for (const 翊文值* f : {&子::获取输出, &子::运行, &子::成功运行}) {
    std::string 消息;
    // The list is "a" followed by 4 where a further cell or the empty list belongs. The walk gets
    // past "a" and fails on 4, the value that is dumped.
    输出 o = 截取输出([&] { 消息 = 测试::所抛(*f, {测试::串("true"), 造缀(测试::串("a"), 整数(4))}); });
    // rfind with position 0 tests for a prefix, so the rest of the message is left open.
    EXPECT_EQ(消息.rfind("模式匹配错误，缺少分支：", 0), 0u) << 消息;
    EXPECT_EQ(o.错, "[翊文通用值打印] 模式匹配失败式: 整数：4\n");
  }
}

TEST_F(子进程模块死亡测试, 捕获的运行派生失败结束进程) {
  // The anchors make the pattern cover the whole error stream, so an extra line would fail the
  // test.
  std::string 尾 = std::string(std::strerror(ENOENT)) + "\n派生子进程失败\n$";
  // Runners that capture output end the process with status 1 when the program cannot be started,
  // whereas 运行 and the two that give a code report it in their result.
  EXPECT_EXIT(测试::应用(子::获取输出, {测试::串("没有这个程序丁"), 罄()}), testing::ExitedWithCode(1),
              "^派生子进程失败： 没有这个程序丁: " + 尾);
  EXPECT_EXIT(测试::应用(子::成功运行, {测试::串("没有这个程序丁"), 罄()}), testing::ExitedWithCode(1),
              "^派生子进程失败： 没有这个程序丁: " + 尾);
  // The echo line comes before the run.
  EXPECT_EXIT(测试::应用(子::成功运行并打印结果, {测试::串("没有这个程序丁"), 串列({"甲"})}),
              testing::ExitedWithCode(1), "^没有这个程序丁 甲  \n派生子进程失败： 没有这个程序丁: " + 尾);
}
}  // namespace
