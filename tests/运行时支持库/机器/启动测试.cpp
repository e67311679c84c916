// Program start: environment settings, their messages, profiling arguments.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

#include "运行时支持库/服务/进程.h"
#include "标准库/语言核心/异常.h"
#include "标准库/语言核心/引用.h"
#include "标准库/语言核心/续延.h"
#include "测试工具.h"

namespace 续 = 标准库::语言核心::续延;

namespace {

TEST(程序启动, 环境设置与提示) {
  struct 例 {
    std::vector<std::string> 环境;
    int 状态;
    const char* 标准错误;
  };
  const 例 表[] = {
      {{}, 0, ""},
      {{"QK_GC_INITIAL_HEAP_SIZE_MB=256"}, 0, ""},
      {{"QK_GC_INITIAL_HEAP_SIZE_MB=512"}, 0, "翊文初始堆已设为 512.00 MB\n"},
      {{"QK_GC_INITIAL_HEAP_SIZE_MB=1024", "QK_GC_MAX_HEAP_SIZE_MB=100"}, 0,
       "翊文初始堆已设为 1024.00 MB\n翊文最大堆已设为 100.00 MB\n"},
      {{"QK_GC_INITIAL_STACK_SIZE_MB=1"}, 0, "翊文初始栈已设为 16 MB\n"},
      {{"QK_GC_INITIAL_STACK_SIZE_MB=32"}, 0, ""},
      {{"QK_GC_INITIAL_HEAP_SIZE_MB= +8"}, 0, "翊文初始堆已设为 8.00 MB\n"},
      {{"QK_GC_INITIAL_HEAP_SIZE_MB=0"}, 1, "翊文初始堆已设为 0.00 MB\n无法初始化主堆\n"},
      {{"QK_GC_INITIAL_HEAP_SIZE_MB=abc"}, 1, "翊文初始堆已设为 0.00 MB\n无法初始化主堆\n"},
      // A size below zero is shown as set, then refused.
      {{"QK_GC_MAX_HEAP_SIZE_MB=-5"}, 1, "翊文最大堆已设为 -5.00 MB\n无法初始化主堆\n"},
      {{"QK_GC_INITIAL_HEAP_SIZE_MB=-1", "QK_GC_MAX_HEAP_SIZE_MB=64"}, 1,
       "翊文初始堆已设为 -1.00 MB\n翊文最大堆已设为 64.00 MB\n无法初始化主堆\n"},
      {{"QK_GC_INITIAL_STACK_SIZE_MB=0"}, 1, "翊文初始栈已设为 0 MB\n无法初始化主堆\n"},
      {{"QK_GC_INITIAL_STACK_SIZE_MB=-2"}, 1, "翊文初始栈已设为 -32 MB\n无法初始化主堆\n"},
      {{"QK_GC_DEBUG_FLAG=1", "QK_DEBUG_FLAG=1"}, 0, ""},
      // 2^40 units: the stack's byte size does not fit in a word.
      {{"QK_GC_INITIAL_STACK_SIZE_MB=1099511627776"}, 1,
       "翊文初始栈已设为 17592186044416 MB\n无法初始化主堆\n"},
      {{"QK_GC_INITIAL_STACK_SIZE_MB=1099511627777"}, 1,
       "翊文初始栈已设为 17592186044432 MB\n无法初始化主堆\n"},
  };
  // Once start-up is through, the command runs without arguments: its usage
  // text and status 2 follow whatever start-up printed.
  const std::string 用法 = "用法：qk格式化 【最大显示列数】 文件路径【文件路径……】\n";
  for (const 例& e : 表) {
    测试::程序结果 r = 测试::运行程序({}, e.环境);
    std::string 名 = e.环境.empty() ? "(none)" : e.环境[0];
    bool 启动成 = e.状态 == 0;
    EXPECT_EQ(r.状态, 启动成 ? 2 : e.状态) << 名;
    EXPECT_EQ(r.标准错误, e.标准错误 + (启动成 ? 用法 : "")) << 名;
  }
}

TEST(程序启动, 调试标记只认一) {
  struct 例 { const char* 值; bool 开; };
  for (例 e : {例{"1", true}, 例{"11", false}, 例{"01", false}, 例{"", false}}) {
    setenv("QK_GC_DEBUG_FLAG", e.值, 1);
    char 名[] = "prog";
    char* argv[] = {名, nullptr};
    翊文_准备运行(1, argv);
    EXPECT_EQ(垃圾回收调试标记, e.开) << e.值;
  }
  unsetenv("QK_GC_DEBUG_FLAG");
  // Defaults: 256 MiB heap, 32 GiB largest heap, 512 MiB stack.
  EXPECT_EQ(当前堆结束 - 当前堆, 0x1000000);
  EXPECT_EQ(最大堆大小, 0x80000000u);
  EXPECT_EQ(翊文栈结束 - 翊文栈开始, 0x2000000);
  EXPECT_EQ(翊文栈垃圾回收阈值 - 翊文栈开始, 0x2000000 * 8 / 10);
  // The first collection comes after 80 MiB, well before 90 % of the heap.
  if (!测试::压力()) {
    EXPECT_EQ(翊文_当前堆垃圾回收阈值 - 当前堆, 0x500000);
  }
  测试::准备();
}

TEST(程序启动, 去掉性能分析参数) {
  std::vector<std::string> 参 = {"prog", "@翊文:启用性能分析=1", "文件。翊", "@翊文:启用性能分析=10", "尾"};
  std::vector<char*> argv;
  for (auto& a : 参) argv.push_back(a.data());
  argv.push_back(nullptr);
  翊文_准备运行((int)参.size(), argv.data());
  ASSERT_EQ(全局参数数量, 3);
  EXPECT_STREQ(全局参数值[0], "prog");
  EXPECT_STREQ(全局参数值[1], "文件。翊");
  EXPECT_STREQ(全局参数值[2], "尾");
  EXPECT_EQ(全局参数值[3], nullptr);
  测试::准备();
}

// A program started with SIGCHLD ignored would find no child to wait for:
// the kernel reaps them at once. Start-up takes the default back.
[[noreturn]] void 忽略子进程信号后启动并运行子进程() {
  std::signal(SIGCHLD, SIG_IGN);
  char 名[] = "prog";
  char* argv[] = {名, nullptr};
  翊文_准备运行(1, argv);
  翊文值 参 = 运行时数组(元组值(nullptr, 0), 0);
  bool 成 = 爻真(翊文_同步运行子进程(静态串("true"), 参));
  std::exit(成 && 整数值(翊文_同步运行子进程并继承标准流(静态串("false"), 参)) == 1 ? 0 : 3);
}

TEST(程序启动DeathTest, 忽略的子进程信号恢复默认) {
  EXPECT_EXIT(忽略子进程信号后启动并运行子进程(), testing::ExitedWithCode(0), "^$");
}

// The task that gives the memory back after exit holds none of the
// program's descriptors: a reader of the program's output sees its end once
// the program has ended, while the 300 MB the program touched are still
// being given back; the status is the program's.
TEST(程序启动, 收尾不占输出) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "not used under the address sanitizer";
#endif
  int 管[2];
  ASSERT_EQ(pipe(管), 0);
  pid_t p = fork();
  ASSERT_GE(p, 0);
  if (p == 0) {
    close(管[0]);
    dup2(管[1], 1);
    constexpr size_t 字节 = 300u << 20;
    char* m = static_cast<char*>(std::malloc(字节));
    if (!m) _exit(2);
    std::memset(m, 1, 字节);
    asm volatile("" : : "r"(m) : "memory");  // the pages are touched
    留待收尾();
    (void)!write(1, "末", std::strlen("末"));
    _exit(7);
  }
  close(管[1]);
  int st = 0;
  ASSERT_EQ(waitpid(p, &st, 0), p);
  ASSERT_TRUE(WIFEXITED(st));
  EXPECT_EQ(WEXITSTATUS(st), 7);
  fcntl(管[0], F_SETFL, O_NONBLOCK);
  char 缓[16];
  ssize_t n = read(管[0], 缓, sizeof 缓);
  EXPECT_EQ(std::string(缓, n > 0 ? (size_t)n : 0), "末");
  // The end, at once: no one else holds the write end.
  EXPECT_EQ(read(管[0], 缓, sizeof 缓), 0) << std::strerror(errno);
  close(管[0]);
}

// The handler is the first root; then each module registers its slots in its
// own order, the modules in the start-up order.
TEST(程序启动, 回收根按启动顺序登记) {
  测试::准备();
  auto 位 = [](翊文值& 槽) {
    for (uint32_t i = 0; i < 垃圾回收根数量; ++i)
      if (垃圾回收根[i] == &槽) return (int)i;
    return -1;
  };
  EXPECT_EQ(位(当前异常处理器), 0);
  namespace 异 = 标准库::语言核心::异常;
  namespace 引 = 标准库::语言核心::引用;
  std::vector<int> 序 = {位(异::抛出异常),   位(异::内建尝试运行), 位(异::发生事故), 位(异::尝试运行),
                        位(引::引用类),     位(引::数组引用类),   位(引::新引用),   位(引::写混合数组引用),
                        位(续::以当前续延调用)};
  for (size_t i = 0; i < 序.size(); ++i) {
    EXPECT_GT(序[i], 0) << i;
    if (i) {
      EXPECT_GT(序[i], 序[i - 1]) << i;
    }
  }
}

// The chain knows its entry and the step after an initialiser only.
TEST(程序启动DeathTest, 启动链不认识的调用序数) {
  测试::准备();
  for (int64_t k : {0, 3, 91, -1}) {
    EXPECT_EXIT(
        {
          翊文值* f = 翊文_建首帧();
          f[帧_序数] = 整数(k);
          翊文_运行({翊文_程序入口, f});
        },
        ::testing::KilledBySignal(SIGABRT), "^不认识的调用序数\n整数：" + std::to_string(k) + "$");
  }
}

// The chain runs every module up to the command, which sees no arguments:
// the profiling switch is gone before it looks (else it would be a path).
TEST(程序启动, 启动链跑到命令) {
  测试::程序结果 r = 测试::运行程序({"@翊文:启用性能分析=1"});
  EXPECT_EQ(r.状态, 2);
  EXPECT_EQ(r.标准错误, "用法：qk格式化 【最大显示列数】 文件路径【文件路径……】\n");
}

}  // namespace
