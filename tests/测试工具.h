// Test harness: sets the machine up as main does, runs the start-up chain,
// applies closures from definition slots through the trampoline, and hands
// back the result or the raised value.
//
// QK_TEST_GC_STRESS=1 in the environment turns the collector stress switch on:
// every collection check collects.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "编译码工具.h"

namespace 测试 {
// True when the stress switch is on for this run.
bool 压力();
// Sets the machine up afresh (heap in MiB, stack in units of 2^20 slots)
// and runs the start-up chain over the library modules.
void 准备(uint64_t 堆MB = 4, uint64_t 栈单位 = 1, uint64_t 最大堆MB = 32768);
// f applied to the arguments in turn. The value stays valid until the next
// call into compiled code.
应用结果 应用(翊文值 f, std::initializer_list<翊文值> 参);
// The result; a raise fails the test.
翊文值 求值(翊文值 f, std::initializer_list<翊文值> 参);
// The message that the application raised; no raise fails the test.
std::string 所抛(翊文值 f, std::initializer_list<翊文值> 参);
// Runs an application that must fail a pattern match: it raises the match
// text and dumps the value under "模式匹配失败式". Returns what went to
// standard error, for checks of the dumped value.
std::string 匹配失败(const std::function<应用结果()>& 跑);
// Runs code as a function of one argument in a frame of its own.
翊文值 闭包(翊文代码 码);
std::string 文(翊文值 串);
翊文值 串(const std::string& s);
翊文值 列(std::initializer_list<翊文值> 元);
std::vector<翊文值> 列元素(翊文值 列);

// Runs the built program with the arguments and extra environment settings
// ("NAME=value"), in the folder given (empty: the current one).
struct 程序结果 {
  int 状态;          // exit status, or 128 + signal
  std::string 标准输出;
  std::string 标准错误;
};
程序结果 运行程序(const std::vector<std::string>& 参数, const std::vector<std::string>& 环境 = {},
                  const std::string& 目录 = "");
}  // namespace 测试

// Sets the machine up for each test.
class 运行时测试 : public ::testing::Test {
 protected:
  void SetUp() override { 测试::准备(); }
};
