// Program start: the machine set up from the environment, the first frame,
// and the run of the start-up chain (工具/启动链.cpp).
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "运行时栈.h"

namespace {
const char 性能分析前缀[] = "@翊文:启用性能分析=1";
static_assert(sizeof(性能分析前缀) - 1 == 28);

// A number as atoi reads it: white space, a sign, decimal digits.
long long 环境数(const char* s) {
  while (*s == ' ' || (*s >= '\t' && *s <= '\r')) ++s;
  bool 负 = false;
  if (*s == '+' || *s == '-') 负 = *s++ == '-';
  long long n = 0;
  while (*s >= '0' && *s <= '9') {
    if (n < (1LL << 40)) n = n * 10 + (*s - '0');
    ++s;
  }
  return 负 ? -n : n;
}

// A size setting from the environment, in its own units; 默认 when unset.
long long 读设置(const char* 名, long long 默认) {
  const char* s = std::getenv(名);
  return s ? 环境数(s) : 默认;
}

// The slots of a setting of n units; below 1 unit no heap or stack can be
// made, which 0 stands for.
uint64_t 槽数(long long n, uint64_t 单位) { return n < 1 ? 0 : (uint64_t)n * 单位; }

翊文值 全局处理器体[1];

// 栈提示MB: the stack size to announce (a setting below zero shows as set),
// or null when the stack has its default size.
void 建运行时(uint64_t 堆槽数, uint64_t 最大堆槽数, uint64_t 栈槽数, bool 调试, const double* 栈提示MB) {
  // Start afresh (tests set the machine up more than once per process).
  std::free(当前堆);
  放掉备用堆();
  放掉长存区();
  std::free(翊文栈开始);
  std::free(续延异常表);
  当前堆 = 当前堆结束 = 翊文_当前分配指针 = 翊文_当前堆垃圾回收阈值 = nullptr;
  翊文栈开始 = 翊文栈结束 = 翊文栈垃圾回收阈值 = 翊文_栈指针 = nullptr;
  续延异常表 = nullptr;
  续延异常表大小 = 0;
  上个续延异常编号 = 0;
  续延重置();
  垃圾回收根数量 = 0;
  垃圾回收次数 = 0;
  ++堆纪元;
  应扩展堆 = false;
  初始堆大小值 = 堆槽数;
  最大堆大小 = 最大堆槽数;

  uint64_t n = 初始堆大小值 < 最大堆大小 ? 初始堆大小值 : 最大堆大小;
  当前堆 = n ? 取堆空间(n) : nullptr;
  if (!当前堆) 报错并中止("无法初始化主堆");
  当前堆结束 = 当前堆 + n;
  翊文_当前分配指针 = 当前堆;
  置回收点(翊文_回收压力 ? 当前堆 : 回收阈值(当前堆, n, 0));
  垃圾回收调试标记 = 调试;

  全局处理器体[0] = 函数指针值(全局异常处理器);
  翊文值* p = 分配槽(1);
  p[0] = 全局处理器体[0];
  当前异常处理器 = 元组值(p, 1);
  翊文_登记垃圾回收根(静态对象值(&当前异常处理器));
  std::srand((unsigned)std::time(nullptr));

  栈大小 = 栈槽数;
  if (栈提示MB) std::fprintf(stderr, "翊文初始栈已设为 %.0f MB\n", *栈提示MB);
  // A size whose bytes do not fit in a word cannot be allocated either.
  bool 可分配 = 栈大小 != 0 && 栈大小 <= (uint64_t)PTRDIFF_MAX / sizeof(翊文值);
  翊文栈开始 = 可分配 ? static_cast<翊文值*>(std::malloc(栈大小 * sizeof(翊文值))) : nullptr;
  if (!翊文栈开始) 报错并中止("无法初始化主堆");
  翊文栈结束 = 翊文栈开始 + 栈大小;
  翊文栈垃圾回收阈值 = 翊文栈开始 + (uint64_t)((double)栈大小 * 80.0 / 100);
  翊文_栈指针 = 翊文栈开始;
}
}  // namespace

void 翊文_初始化运行时(uint64_t 堆槽数, uint64_t 最大堆槽数, uint64_t 栈槽数, bool 调试, bool 报告栈) {
  double 栈MB = (double)栈槽数 * 16 / 1048576;
  建运行时(堆槽数, 最大堆槽数, 栈槽数, 调试, 报告栈 && 栈槽数 != 0x2000000 ? &栈MB : nullptr);
}

翊文值* 翊文_准备运行(int argc, char** argv) {
  // An ignored SIGCHLD, inherited from whoever started us, would have the
  // kernel reap every child before it can be waited for.
  std::signal(SIGCHLD, SIG_DFL);
  // Past a file-size limit a write fails (EFBIG) and is reported like any
  // failed write, instead of the signal ending us without a word. Caught,
  // not ignored: a child we start gets the default again at its exec.
  struct sigaction 越限{};
  越限.sa_handler = [](int) {};
  sigemptyset(&越限.sa_mask);
  sigaction(SIGXFSZ, &越限, nullptr);

  // Profiling arguments are dropped wherever they stand.
  char** 余 = static_cast<char**>(std::calloc((size_t)argc + 1, sizeof(char*)));
  int k = 0;
  for (int i = 0; i < argc; ++i) {
    if (i > 0 && std::strncmp(argv[i], 性能分析前缀, 28) == 0) continue;
    余[k++] = argv[i];
  }
  全局参数数量 = k;
  全局参数值 = 余;

  // Heap sizes in MiB, the stack in units of 16 MiB. Each message shows the
  // size that results, in MiB, a setting below zero as well.
  long long 堆设 = 读设置("QK_GC_INITIAL_HEAP_SIZE_MB", 256);
  long long 最大设 = 读设置("QK_GC_MAX_HEAP_SIZE_MB", 32768);
  if (堆设 != 256) std::fprintf(stderr, "翊文初始堆已设为 %.2f MB\n", (double)堆设);
  if (最大设 != 32768) std::fprintf(stderr, "翊文最大堆已设为 %.2f MB\n", (double)最大设);
  if (堆设 < 1 || 最大设 < 1) 报错并中止("无法初始化主堆");
  const char* 调试 = std::getenv("QK_GC_DEBUG_FLAG");
  (void)std::getenv("QK_DEBUG_FLAG");
  long long 栈设 = 读设置("QK_GC_INITIAL_STACK_SIZE_MB", 32);
  double 栈MB = (double)栈设 * 16;
  // A stack setting below 1 is announced, then refused as a stack that
  // cannot be made.
  建运行时(槽数(堆设, 65536), 槽数(最大设, 65536), 槽数(栈设, 1048576), 调试 && std::strcmp(调试, "1") == 0,
           栈设 != 32 ? &栈MB : nullptr);

  return 翊文_建首帧();
}

翊文值* 翊文_建首帧() {
  翊文值* f = 翊文栈开始;
  f[帧_调用者] = 栈指针值(f);
  f[帧_续码] = 函数指针值(翊文程序退出续延);
  f[帧_续序数] = 整数(入口序数);
  f[帧_结果] = 空值;
  f[帧_序数] = 整数(入口序数);
  翊文_栈指针 = f;
  return f;
}

namespace {
// ---- the exit, without waiting for the memory to go back ----
// Giving the address space back at exit costs about as much as touching it
// did (some 40 ms for a run that touched 200 MB), and whoever started the
// program waits for it. At exit, a task that shares the address space but is
// no thread of the program takes it over: it closes every descriptor (so
// that nobody reading the program's output waits for it; the program waits
// until it has), then waits until the program has gone, which closes the
// write end of its pipe, and ends, giving the memory back after the
// program's parent has seen it end. It runs on a stack of its own and only
// makes system calls, by hand: errno and everything else the program still
// uses are shared with it.
alignas(64) char 收尾栈[16384];
int 收尾读端;

inline long 系统调用(long 号, long a, long b, long c) {
  long r;
  asm volatile("syscall" : "=a"(r) : "a"(号), "D"(a), "S"(b), "d"(c) : "rcx", "r11", "memory");
  return r;
}
constexpr long 调_读 = 0, 调_关 = 3, 调_退出 = 60, 调_关区间 = 436;

int 收尾体(void*) {
  long 读端 = 收尾读端;
  bool 成 = (读端 == 0 || 系统调用(调_关区间, 0, 读端 - 1, 0) == 0) &&
            系统调用(调_关区间, 读端 + 1, ~0u, 0) == 0;
  if (!成)  // a kernel without close_range
    for (long fd = 0; fd < 1024; ++fd)
      if (fd != 读端) 系统调用(调_关, fd, 0, 0);
  char c;
  while (系统调用(调_读, 读端, reinterpret_cast<long>(&c), 1) > 0) {
  }
  系统调用(调_退出, 0, 0, 0);
  return 0;
}
}  // namespace

void 留待收尾() {
  // Valgrind ends the program at a clone that shares memory outside a
  // thread library; under it the exit gives the memory back itself.
  if (const char* 预载 = std::getenv("LD_PRELOAD"); 预载 && std::strstr(预载, "vgpreload")) return;
  int 管[2], 已关[2];
  if (pipe2(管, O_CLOEXEC) != 0) return;
  if (pipe2(已关, O_CLOEXEC) != 0) {
    close(管[0]);
    close(管[1]);
    return;
  }
  收尾读端 = 管[0];
  bool 起 = clone(收尾体, 收尾栈 + sizeof 收尾栈, CLONE_VM | SIGCHLD, nullptr) > 0;
  close(管[0]);
  if (!起) close(管[1]);
  // The write end of 管 stays open until the program has gone. 已关 ends
  // once the task has closed its copy of the descriptors.
  close(已关[1]);
  char c;
  while (起 && read(已关[0], &c, 1) < 0 && errno == EINTR) {
  }
  close(已关[0]);
}

int 翊文_主程序(int argc, char** argv) {
  // Registered first, so run last of the exit's handlers. Not under the
  // address sanitizer, whose checks the taking-over task would run on
  // shared memory.
#if !defined(__SANITIZE_ADDRESS__)
  std::atexit(留待收尾);
#endif
  翊文值* f = 翊文_准备运行(argc, argv);
  备页开关(true);
  翊文_运行({翊文_程序入口, f});
  return 0;
}
