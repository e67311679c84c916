#include "运行时支持库/服务/进程.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "测试工具.h"

namespace {
using 服务 = 翊文值 (*)(翊文值, 翊文值);

// A runtime array of new heap strings.
翊文值 数组(const std::vector<std::string>& 参) {
  uint64_t n = 参.size();
  翊文值* 元 = n ? 分配槽(n) : nullptr;
  for (uint64_t i = 0; i < n; ++i) 元[i] = 测试::串(参[i]);
  return 运行时数组(元组值(元, n), n);
}

struct 捕获 {
  bool 成;
  std::string 出, 错;
};
捕获 获取输出(const std::string& 程序, const std::vector<std::string>& 参) {
  翊文值 r = 翊文_同步运行子进程并获取输出(测试::串(程序), 数组(参));
  EXPECT_EQ(种类(r), 种_元组);
  EXPECT_EQ(计数(r), 3u);
  EXPECT_EQ(种类(输出记录::取(r, 输出域::成功)), 种_爻);
  return {爻真(输出记录::取(r, 输出域::成功)), 测试::文(输出记录::取(r, 输出域::标准输出)),
          测试::文(输出记录::取(r, 输出域::错误输出))};
}

class 进程测试 : public 运行时测试 {};

TEST_F(进程测试, 捕获输出与退出状态) {
  struct { const char* 程序; std::vector<std::string> 参; bool 成; std::string 出, 错; } 例[] = {
      {"true", {}, true, "", ""},
      {"echo", {}, true, "\n", ""},  // only its own name as argument 0
      {"sh", {"-c", "printf 出; printf 错 >&2; exit 3"}, false, "出", "错"},
      {"sh", {"-c", "echo \"$0\""}, true, "sh\n", ""},
      {"/bin/sh", {"-c", "echo \"$0\""}, true, "/bin/sh\n", ""},
      {"cat", {}, true, "", ""},  // input is the null device
      {"sh", {"-c", "kill -9 $$"}, false, "", ""},
      {"printf", {std::string("a\0b", 3)}, true, "a", ""},  // an argument ends at its zero byte
  };
  for (auto& e : 例) {
    SCOPED_TRACE(e.程序 + (e.参.empty() ? std::string() : " " + e.参.back()));
    捕获 r = 获取输出(e.程序, e.参);
    EXPECT_EQ(r.成, e.成);
    EXPECT_EQ(r.出, e.出);
    EXPECT_EQ(r.错, e.错);
  }
}

TEST_F(进程测试, 参数不经外壳) {
  std::vector<std::string> 参 = {"a;b", "$(echo 注入)", "`id`", "*", "x > y", "'q'", ""};
  捕获 r = 获取输出("printf", [&] {
    std::vector<std::string> v = {"[%s]"};
    v.insert(v.end(), 参.begin(), 参.end());
    return v;
  }());
  EXPECT_TRUE(r.成);
  EXPECT_EQ(r.出, "[a;b][$(echo 注入)][`id`][*][x > y]['q'][]");
}

// An empty string without bytes (null payload) is an empty argument; it does
// not end the argument list.
TEST_F(进程测试, 无字节的空串是空参数) {
  翊文值* 元 = 分配槽(3);
  元[0] = 测试::串("[%s]");
  元[1] = {0, (1ull << 16) | 种_静态字节串};
  元[2] = 测试::串("后");
  翊文值 r = 翊文_同步运行子进程并获取输出(测试::串("printf"), 运行时数组(元组值(元, 3), 3));
  EXPECT_EQ(测试::文(输出记录::取(r, 输出域::标准输出)), "[][后]");
}

TEST_F(进程测试, 两路大量输出都完整) {
  // The errors come first and overflow their pipe while the output waits.
  捕获 r = 获取输出("sh", {"-c", "head -c 100000 /dev/zero | tr '\\0' e >&2; head -c 70000 /dev/zero; exit 1"});
  EXPECT_FALSE(r.成);
  EXPECT_EQ(r.出, std::string(70000, '\0'));
  EXPECT_EQ(r.错, std::string(100000, 'e'));
}

// A stream that passes the string limit ends the process as soon as it
// does, however much more the child would write, instead of piling it up.
TEST_F(进程测试, 捕获输出到字节串上限即结束) {
  struct 例 {
    const char* 脚本;
    bool 成;
  };
  const 例 表[] = {
      {"head -c 100000 /dev/zero", true},
      {"head -c 100000 /dev/zero >&2", true},
      {"head -c 100001 /dev/zero", false},
      {"head -c 100001 /dev/zero >&2", false},
      {"cat /dev/zero", false},
      {"cat /dev/zero >&2", false},
  };
  for (const 例& e : 表) {
    EXPECT_EXIT(
        {
          alarm(5);  // a capture without end fails the test instead of stalling the suite
          翊文_子进程输出上限 = 100000;
          捕获 r = 获取输出("sh", {"-c", e.脚本});
          std::exit(r.成 && r.出.size() + r.错.size() == 100000 ? 0 : 3);
        },
        testing::ExitedWithCode(e.成 ? 0 : 1), e.成 ? "^$" : "^字节串长度超过运行时上限\n$")
        << e.脚本;
  }
}

TEST_F(进程测试, 状态码) {
  struct { std::string 脚本; bool 运行; int64_t 码; } 例[] = {
      {"exit 0", true, 0},
      {"exit 3", false, 3},
      {"exit 255", false, 255},
      {"kill -9 $$", false, 137},
      {"kill -15 $$", false, 143},
  };
  for (auto& e : 例) {
    SCOPED_TRACE(e.脚本);
    翊文值 程序 = 测试::串("sh");
    翊文值 运行 = 翊文_同步运行子进程(程序, 数组({"-c", e.脚本}));
    EXPECT_EQ(种类(运行), 种_爻);
    EXPECT_EQ(爻真(运行), e.运行);
    for (服务 f : {翊文_同步运行子进程并传递输出, 翊文_同步运行子进程并继承标准流}) {
      翊文值 码 = f(程序, 数组({"-c", e.脚本}));
      EXPECT_EQ(种类(码), 种_整数);
      EXPECT_EQ(整数值(码), e.码);
    }
  }
}

TEST_F(进程测试, 找不到的程序) {
  const char* 名 = "没有这个程序甲";
  std::string 行 = std::string("派生子进程失败： ") + 名 + ": " + std::strerror(ENOENT) + "\n";
  struct { 服务 f; 翊文值 果; } 例[] = {
      {翊文_同步运行子进程, 爻(false)},
      {翊文_同步运行子进程并传递输出, 整数(ENOENT)},
      {翊文_同步运行子进程并继承标准流, 整数(127)},
  };
  for (auto& e : 例) {
    testing::internal::CaptureStderr();
    翊文值 r = e.f(测试::串(名), 数组({"x"}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), 行);
    EXPECT_EQ(r.载荷, e.果.载荷);
    EXPECT_EQ(种类(r), 种类(e.果));
  }
  EXPECT_EXIT(翊文_同步运行子进程并获取输出(测试::串(名), 数组({})), testing::ExitedWithCode(1),
              "^派生子进程失败： 没有这个程序甲: " + std::string(std::strerror(ENOENT)) + "\n派生子进程失败\n$");
}

int 打开的描述符数() {
  int n = 0;
  for (auto& e : std::filesystem::directory_iterator("/proc/self/fd")) n += e.path().filename() != ".";
  return n;
}

// Nothing a run opens (pipes, the null device) stays open in this process.
TEST_F(进程测试, 不遗留描述符) {
  int 前 = 打开的描述符数();
  获取输出("sh", {"-c", "echo 出; echo 错 >&2"});
  获取输出("sh", {"-c", "exec >&-; echo 错 >&2"});
  for (服务 f : {翊文_同步运行子进程, 翊文_同步运行子进程并传递输出, 翊文_同步运行子进程并继承标准流}) {
    f(测试::串("true"), 数组({}));
    testing::internal::CaptureStderr();
    f(测试::串("没有这个程序乙"), 数组({}));
    testing::internal::GetCapturedStderr();
  }
  EXPECT_EQ(打开的描述符数(), 前);
}

// A parent started with a standard descriptor closed gets its pipes in that
// slot; the child's own streams must still be the null device and the pipes.
TEST_F(进程测试, 父进程缺标准流时捕获仍完整) {
  for (int 缺 : {0, 1, 2}) {
    EXPECT_EXIT(
        {
          ::close(缺);
          捕获 r = 获取输出("sh", {"-c", "cat; printf 出; printf 错 >&2"});
          std::exit(r.成 && r.出 == "出" && r.错 == "错" ? 0 : 3);
        },
        testing::ExitedWithCode(0), "")
        << 缺;
  }
}

// Where each service sends the child's streams: the captured stdout and
// stderr of this process, with its input on a file.
TEST_F(进程测试, 标准流的去向) {
  char 模板[] = "/tmp/qk进程测试XXXXXX";
  int 入 = ::mkstemp(模板);
  ASSERT_GE(入, 0);
  ASSERT_EQ(::write(入, "入", 3), 3);
  ::lseek(入, 0, SEEK_SET);
  int 原入 = ::dup(0);
  ::dup2(入, 0);
  struct { 服务 f; std::string 出, 错; } 例[] = {
      {翊文_同步运行子进程, "", ""},
      {翊文_同步运行子进程并传递输出, "出\n", "错\n"},
      {翊文_同步运行子进程并继承标准流, "出\n入", "错\n"},
  };
  for (auto& e : 例) {
    ::lseek(0, 0, SEEK_SET);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    e.f(测试::串("sh"), 数组({"-c", "echo 出; echo 错 >&2; cat"}));
    std::string 错 = testing::internal::GetCapturedStderr();
    std::string 出 = testing::internal::GetCapturedStdout();
    EXPECT_EQ(出, e.出);
    EXPECT_EQ(错, e.错);
  }
  ::dup2(原入, 0);
  ::close(原入);
  ::close(入);
  ::unlink(模板);
}

TEST_F(进程测试, 先写的输出在子进程之前) {
  testing::internal::CaptureStdout();
  std::fputs("父", stdout);  // still in this process's buffer
  翊文_同步运行子进程并传递输出(测试::串("echo"), 数组({"子"}));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "父子\n");
}
}  // namespace
