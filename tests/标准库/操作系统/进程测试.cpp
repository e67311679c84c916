/*
 * Ends child processes through the exit function and checks, from the parent, the status they
 * leave and the buffered output they flush.
 */
#include "标准库/操作系统/进程.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "测试工具.h"

namespace 程 = 标准库::操作系统::进程;

namespace {
using 退出测试 = 运行时测试;

TEST_F(退出测试, 以给定状态结束进程) {
  // The parent sees only the low eight bits: 265 becomes 9 and -1 becomes 255.
  struct { int64_t 状; int 期; } 例[] = {{0, 0}, {3, 3}, {255, 255}, {256 + 9, 9}, {-1, 255}};
  for (auto& e : 例) {
    EXPECT_EXIT(测试::应用(程::退出, {整数(e.状)}), ::testing::ExitedWithCode(e.期), "") << e.状;
  }
}

// The C library's exit: output still in the buffer reaches the file.
TEST_F(退出测试, 退出前冲刷缓冲输出) {
  char 模板[] = "/tmp/qk退出测试XXXXXX";
  int fd = mkstemp(模板);
  ASSERT_GE(fd, 0);
  // Only the name is needed; the child opens the file again as its stdout.
  close(fd);
  std::string 路径 = 模板;
  EXPECT_EXIT(
      {
        if (!std::freopen(路径.c_str(), "w", stdout)) std::_Exit(9);
        std::setvbuf(stdout, nullptr, _IOFBF, 4096);
        std::fputs("尚在缓冲", stdout);
        测试::应用(程::退出, {整数(4)});
      },
      ::testing::ExitedWithCode(4), "");
  std::ifstream in(路径);
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_EQ(ss.str(), "尚在缓冲");
  unlink(路径.c_str());
}
}  // namespace
