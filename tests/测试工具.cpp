/*
 * Gives the tests a machine in a known state, applies runtime functions and turns unexpected
 * outcomes into test failures. 求值 and 所抛 both go through 应用 and differ in which outcome they
 * accept; the checks record a failure and carry on, so callers still get a value back. The
 * conversion helpers move strings and lists between C++ and the runtime's form. 运行程序 instead
 * starts a separate process and doesn't use the machine set up here.
 */
#include "测试工具.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace 测试 {
bool 压力() {
  const char* s = std::getenv("QK_TEST_GC_STRESS");
  return s && s[0] == '1';
}

void 准备(uint64_t 堆MB, uint64_t 栈单位, uint64_t 最大堆MB) {
  // Set on every call, before the start-up chain runs, so a test that changed the switch doesn't
  // affect the next one.
  翊文_回收压力 = 压力();
  // A heap unit is a 16-byte slot, 65536 to the MiB: the default of 4 gives 262144 slots.
  翊文_初始化运行时(堆MB * 65536, 最大堆MB * 65536, 栈单位 * 1048576, false, false);
  翊文_启动模块上限 = 88;
  翊文_运行({翊文_程序入口, 翊文_建首帧()});
}

应用结果 应用(翊文值 f, std::initializer_list<翊文值> 参) {
  if (参.size() < 1 || 参.size() > 4) ADD_FAILURE() << "1 to 4 arguments";
  return 翊文_应用(f, 参);
}

翊文值 求值(翊文值 f, std::initializer_list<翊文值> 参) {
  应用结果 r = 应用(f, 参);
  if (r.抛出) ADD_FAILURE() << "raised: " << (是串(r.值) ? 文(r.值) : std::string("(not a string)"));
  return r.值;
}

std::string 所抛(翊文值 f, std::initializer_list<翊文值> 参) {
  应用结果 r = 应用(f, 参);
  if (!r.抛出) {
    ADD_FAILURE() << "nothing raised";
    return "";
  }
  return 是串(r.值) ? 文(r.值) : std::string("(not a string)");
}

std::string 匹配失败(const std::function<应用结果()>& 跑) {
  ::testing::internal::CaptureStderr();
  应用结果 r = 跑();
  std::string 错 = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(r.抛出) << "no raise";
  if (r.抛出) {
    std::string 消息 = 是串(r.值) ? 文(r.值) : "(not a string)";
    EXPECT_EQ(消息.rfind("模式匹配错误，缺少分支：", 0), 0u) << 消息;
  }
  EXPECT_NE(错.find("[翊文通用值打印] 模式匹配失败式: "), std::string::npos) << 错;
  return 错;
}

翊文值 闭包(翊文代码 码) {
  翊文值* p = 分配槽(1);
  p[0] = 函数指针值(码);
  return 元组值(p, 1);
}

std::string 文(翊文值 s) {
  if (!是串(s)) {
    ADD_FAILURE() << "not a string";
    return "";
  }
  return std::string(串址(s), 串长(s));
}

翊文值 串(const std::string& s) { return 造串(s); }

翊文值 列(std::initializer_list<翊文值> 元) {
  std::vector<翊文值> v(元);
  翊文值 l = 罄();
  // Built from the back, since each cell needs its tail first: for two elements the second is
  // joined to the empty list, then the first to that.
  for (auto it = v.rbegin(); it != v.rend(); ++it) l = 造缀(*it, l);
  return l;
}

std::vector<翊文值> 列元素(翊文值 l) {
  std::vector<翊文值> v;
  while (是缀(l)) {
    v.push_back(头(l));
    l = 尾(l);
  }
  if (!是罄(l)) ADD_FAILURE() << "not a list";
  return v;
}
namespace {
std::string 读出(const std::string& 路径) {
  std::ifstream f(路径, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}
}  // namespace

程序结果 运行程序(const std::vector<std::string>& 参数, const std::vector<std::string>& 环境,
                  const std::string& 目录) {
  char 模板[] = "/tmp/qk测试输出XXXXXX";
  // mkdtemp fills in the X's in place, which is why the template is a writable array.
  std::string 临时 = mkdtemp(模板);
  std::string 出 = 临时 + "/out", 错 = 临时 + "/err";
  pid_t pid = fork();
  if (pid == 0) {
    int o = open(出.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int e = open(错.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(o, 1);
    dup2(e, 2);
    if (!目录.empty() && chdir(目录.c_str()) != 0) _exit(127);
    // Clears settings inherited from the test run. 环境 is applied afterwards, so a test can still
    // set these names itself.
    for (const char* 名 : {"QK_GC_INITIAL_HEAP_SIZE_MB", "QK_GC_MAX_HEAP_SIZE_MB",
                           "QK_GC_INITIAL_STACK_SIZE_MB", "QK_GC_DEBUG_FLAG"})
      unsetenv(名);
    // putenv keeps the pointer it is given, hence the copy.
    for (const std::string& kv : 环境) putenv(strdup(kv.c_str()));
    std::vector<char*> argv;
    std::string 程序 = QK_FORMAT_EXE;
    argv.push_back(程序.data());
    std::vector<std::string> 副本 = 参数;
    for (std::string& a : 副本) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(程序.c_str(), argv.data());
    _exit(127);
  }
  int st = 0;
  waitpid(pid, &st, 0);
  // The files must be read before they are unlinked below. A child killed by signal 9 gives 137.
  程序结果 r{WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st), 读出(出), 读出(错)};
  unlink(出.c_str());
  unlink(错.c_str());
  rmdir(临时.c_str());
  return r;
}
}  // namespace 测试
