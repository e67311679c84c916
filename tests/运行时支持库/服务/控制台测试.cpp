// Console writers, line and key reading, raw mode on a pseudo-terminal.
#include "控制台.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "数值.h"
#include "标准输入替换.h"
#include "测试工具.h"

namespace {

struct 读果 {
  bool 有;
  std::string 文;
};

// Unpacks the pair that both readers return. The shape checks do not stop the test, so after a
// mismatch the fields are still read.
读果 拆(翊文值 对) {
  EXPECT_EQ(种类(对), 种_元组);
  EXPECT_EQ(计数(对), 2u);
  翊文值 b = 读入记录::取(对, 读入域::读到);
  EXPECT_EQ(b.标签, (uint64_t)种_爻);
  return {爻真(b), 测试::文(读入记录::取(对, 读入域::内容))};
}

TEST_F(运行时测试, 控制台写出到各自的流) {
  struct 例 {
    翊文值 (*服务)(翊文值);
    std::string 文;
    std::string 出, 错;
  };
  // The explicit length keeps all five bytes, zero included; the writers are expected to stop
  // after ab.
  const std::string 含零("ab\0cd", 5);
  const std::vector<例> 例表 = {
      {翊文_打印字符串, "中文", "中文", ""},
      {翊文_打印字符串, "", "", ""},
      {翊文_打印字符串, 含零, "ab", ""},
      {翊文_打印行, "行", "行\n", ""},
      {翊文_打印行, "", "\n", ""},
      {翊文_打印行, 含零, "ab\n", ""},
      {翊文_标准错误打印行, "错", "", "错\n"},
      {翊文_标准错误打印行, 含零, "", "ab\n"},
  };
  for (const 例& e : 例表) {
    for (bool 静 : {false, true}) {
      // The same text goes through in both representations, since a writer has to accept either.
      翊文值 s = 静 ? 静态串(e.文.c_str(), e.文.size()) : 测试::串(e.文);
      ::testing::internal::CaptureStdout();
      ::testing::internal::CaptureStderr();
      翊文值 r = e.服务(s);
      std::string 错 = ::testing::internal::GetCapturedStderr();
      std::string 出 = ::testing::internal::GetCapturedStdout();
      EXPECT_EQ(出, e.出) << e.文;
      EXPECT_EQ(错, e.错) << e.文;
      EXPECT_EQ(r.标签, 0u);
      EXPECT_EQ(r.载荷, 0u);
    }
  }
}

TEST_F(运行时测试, 读取标准输入行去掉行尾) {
  struct 例 {
    std::string 输入;
    std::vector<std::string> 行;
  };
  // A long line has to come back in one piece, and the line after it must not lose its first
  // bytes.
  const std::string 长(100000, 'x');
  // One \r directly before the line end or the end of input is dropped: x\r\r\n gives x\r and x\r
  // gives x, but a \r at the front stays. Two newlines are two empty lines, with no third after
  // them.
  const std::vector<例> 例表 = {
      {"a\r\nb", {"a", "b"}},
      {"", {}},
      {"\n\n", {"", ""}},
      {"x\r", {"x"}},
      {"x\r\r\n", {"x\r"}},
      {"\rx\n", {"\rx"}},
      {std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
      {长 + "\n" + "尾", {长, "尾"}},
  };
  for (const 例& e : 例表) {
    标准输入替换 入(e.输入);
    for (const std::string& 行 : e.行) {
      读果 r = 拆(翊文_尝试读取标准输入行());
      EXPECT_TRUE(r.有);
      EXPECT_EQ(r.文, 行);
    }
    // Asked twice, because the end of input has to stay the end.
    for (int i = 0; i < 2; ++i) {
      读果 r = 拆(翊文_尝试读取标准输入行());
      EXPECT_FALSE(r.有);
      EXPECT_EQ(r.文, "");
    }
  }
}

TEST_F(运行时测试, 读取终端按键) {
  struct 例 {
    std::string 输入;
    bool 保持;  // the writing end stays open: reads wait
    std::vector<std::string> 键;
  };
  // This is 21 bytes. The first key stops at 16, the escape and fifteen x, and the five left over
  // come back one by one.
  const std::string 长转义 = "\x1b" + std::string(20, 'x');
  // UTF-8 characters come back whole, while a stray continuation byte or an impossible lead byte
  // is a key of its own. \xe4\xb8 misses its third byte, so the two bytes present are returned.
  const std::vector<例> 例表 = {
      {"中", false, {"中"}},
      {"\x1b[A", false, {"\x1b[A"}},
      {"\x1b[A", true, {"\x1b[A"}},
      {"\x1b", true, {"\x1b"}},
      {"a中b", false, {"a", "中", "b"}},
      {"\xc3\xa9\xf0\x9f\x98\x80", false, {"\xc3\xa9", "\xf0\x9f\x98\x80"}},
      {"\x80\xbfx", false, {"\x80", "\xbf", "x"}},
      {"\xff\xf8", false, {"\xff", "\xf8"}},
      {std::string("\0", 1), false, {std::string("\0", 1)}},
      {"\xe4\xb8", false, {"\xe4\xb8"}},
      {长转义, false, {长转义.substr(0, 16), "x", "x", "x", "x", "x"}},
  };
  for (const 例& e : 例表) {
    标准输入替换 入(标准输入替换::管道{}, e.输入);
    // While the writing end is open the pipe reports no end, so a lone \x1b has to be returned
    // without waiting for one.
    if (!e.保持) 入.关写端();
    for (const std::string& 键 : e.键) {
      读果 r = 拆(翊文_读取终端按键());
      EXPECT_TRUE(r.有) << e.输入;
      EXPECT_EQ(r.文, 键) << e.输入;
    }
    // Without this the read below would wait in the cases that kept the pipe open. In the others
    // it is a second call, which 关写端 has to tolerate.
    入.关写端();
    读果 r = 拆(翊文_读取终端按键());
    EXPECT_FALSE(r.有) << e.输入;
    EXPECT_EQ(r.文, "");
  }
}

TEST_F(运行时测试, 非终端不进入原始模式) {
  标准输入替换 入("文件");
  EXPECT_EQ(翊文_标准输入是终端().载荷, 0u);
  // Refusal is a false result and not an exit, and leaving without having entered must change
  // nothing.
  翊文值 r = 翊文_进入终端原始输入模式();
  EXPECT_EQ(r.载荷, 0u);
  EXPECT_EQ(r.标签, (uint64_t)种_爻);
  EXPECT_FALSE(已进入原始输入模式);
  翊文值 出 = 翊文_退出终端原始输入模式();
  EXPECT_EQ(出.标签, 0u);
  EXPECT_FALSE(已进入原始输入模式);
}

// A pseudo-terminal whose slave end the child takes as standard input.
struct 伪终端 {
  int 主 = -1, 从 = -1;
  struct termios 原 {};
  伪终端() {
    主 = posix_openpt(O_RDWR | O_NOCTTY);
    // On failure 从 stays -1, which the test asserts on before it forks.
    if (主 < 0 || grantpt(主) != 0 || unlockpt(主) != 0) return;
    从 = open(ptsname(主), O_RDWR | O_NOCTTY);
    if (从 >= 0) tcgetattr(从, &原);
  }
  ~伪终端() {
    if (从 >= 0) close(从);
    if (主 >= 0) close(主);
  }
  // Asks through the parent's own descriptor, so the settings can still be read once the child is
  // gone.
  bool 如原() const {
    struct termios t {};
    if (tcgetattr(从, &t) != 0) return false;
    return t.c_iflag == 原.c_iflag && t.c_oflag == 原.c_oflag && t.c_cflag == 原.c_cflag &&
           t.c_lflag == 原.c_lflag && t.c_cc[VMIN] == 原.c_cc[VMIN];
  }
};

enum class 离开 { 退出服务, 正常退出, 退出进程, 致命结束, 未捕获异常, 中止 };

// Runs in a child on the terminal: enters raw mode, checks it, leaves by 路.
// Exit status 0 or 1 by the way out; 10 and up name a failed check.
[[noreturn]] void 原始模式子进程(int 从, 离开 路) {
  dup2(从, 0);
  if (!爻真(翊文_标准输入是终端())) _exit(10);
  if (!爻真(翊文_进入终端原始输入模式()) || !已进入原始输入模式) _exit(11);
  struct termios t {};
  tcgetattr(0, &t);
  // With ICANON off a read does not wait for a whole line, and with ISIG off Ctrl-C arrives as a
  // byte instead of a signal.
  if (t.c_lflag & (ECHO | ICANON | IEXTEN | ISIG)) _exit(12);
  if (t.c_iflag & (BRKINT | ICRNL | INPCK | ISTRIP | IXON)) _exit(13);
  if (t.c_oflag != 原终端设置.c_oflag) _exit(14);
  if ((t.c_cflag & CS8) != CS8 || t.c_cc[VMIN] != 1 || t.c_cc[VTIME] != 0) _exit(15);
  // Entering again leaves the terminal as it is.
  t.c_cc[VMIN] = 2;
  // Raw mode sets VMIN to 1, so a 2 still found after the second entry shows that nothing was
  // written to the terminal.
  tcsetattr(0, TCSANOW, &t);
  if (!爻真(翊文_进入终端原始输入模式())) _exit(16);
  tcgetattr(0, &t);
  if (t.c_cc[VMIN] != 2) _exit(17);
  // No case has a break: a way out that returned would run into the next case and end with the
  // wrong status.
  switch (路) {
    case 离开::退出服务:
      翊文_退出终端原始输入模式();
      if (已进入原始输入模式) _exit(18);
      tcgetattr(0, &t);
      if (!(t.c_lflag & ICANON)) _exit(19);
      // Entering once more works and is undone at exit as well.
      if (!爻真(翊文_进入终端原始输入模式())) _exit(20);
      std::exit(0);
    case 离开::正常退出: std::exit(0);
    case 离开::退出进程: 翊文_退出进程(整数(0));
    case 离开::致命结束: 报错并中止("结束");
    // An abort runs no exit hook: the abort path itself restores.
    case 离开::中止: 翊文_运行时报错并中止(静态串("不认识的调用序数"), 整数(7));
    case 离开::未捕获异常: {
      // The handler takes its argument from a frame, so one is laid out by hand with just that
      // slot filled.
      翊文值 帧[7] = {};
      帧[帧_参数] = 静态串("异常");
      全局异常处理器(帧);
    }
  }
  _exit(21);
}

TEST(控制台原始模式, 每条退出路径都恢复终端) {
  for (离开 路 : {离开::退出服务, 离开::正常退出, 离开::退出进程, 离开::致命结束, 离开::未捕获异常, 离开::中止}) {
    伪终端 终;
    ASSERT_GE(终.从, 0) << "no pseudo-terminal";
    // Line mode must be on beforehand, or finding it restored would prove nothing.
    ASSERT_TRUE(终.原.c_lflag & ICANON);
    // Text still buffered at the fork would be written twice, since the child can leave through
    // std::exit, which flushes.
    std::fflush(nullptr);
    pid_t p = fork();
    ASSERT_GE(p, 0);
    if (p == 0) {
      int 空 = open("/dev/null", O_WRONLY);
      dup2(空, 2);
      原始模式子进程(终.从, 路);
    }
    int 状态 = 0;
    waitpid(p, &状态, 0);
    // An abort ends the child by a signal, so there is no exit status to compare.
    if (路 == 离开::中止) {
      ASSERT_TRUE(WIFSIGNALED(状态));
      EXPECT_EQ(WTERMSIG(状态), SIGABRT);
    } else {
      ASSERT_TRUE(WIFEXITED(状态));
      EXPECT_EQ(WEXITSTATUS(状态), 路 == 离开::致命结束 || 路 == 离开::未捕获异常 ? 1 : 0) << (int)路;
    }
    EXPECT_TRUE(终.如原()) << (int)路;
  }
}

}  // namespace
