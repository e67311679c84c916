// The runtime machine. See 运行时栈.h.
#include "运行时栈.h"

#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

翊文值* 当前堆;
翊文值* 当前堆结束;
翊文值* 翊文_当前分配指针;
翊文值* 翊文_当前堆垃圾回收阈值;
翊文值* 新堆;
翊文值* 新堆结束;
bool 应扩展堆;
uint64_t 初始堆大小值 = 0x1000000;
uint64_t 最大堆大小 = 0x80000000;
bool 垃圾回收调试标记;
uint64_t 垃圾回收次数;
uint64_t 堆纪元;
uint32_t 垃圾回收根数量;
翊文值* 垃圾回收根[垃圾回收根上限];
bool 翊文_回收压力;

uint64_t 栈大小 = 0x2000000;
翊文值* 翊文栈开始;
翊文值* 翊文栈结束;
翊文值* 翊文栈垃圾回收阈值;
翊文值* 翊文_栈指针;

int 全局参数数量;
char** 全局参数值;

翊文值 当前异常处理器;
翊文值* 续延异常表;
uint64_t 续延异常表大小;
uint64_t 上个续延异常编号;

namespace {
// Which escape numbers may still be resumed, and the live ones in the order
// of their frames (escapes nest like the frames they belong to).
std::vector<uint8_t> 续延活跃;
std::vector<uint64_t> 活跃续延栈;

// A collection comes at 90 % of the heap at the latest.
inline uint64_t 阈值槽数(uint64_t 槽数) { return (uint64_t)((double)槽数 * 90.0 / 100); }
inline 翊文值* 阈值位置(翊文值* 堆, uint64_t 槽数) { return 堆 + 阈值槽数(槽数); }
// The allocation between collections: 80 MiB, or twice as much as lives
// when that is more, but never more than 128 MiB beyond what lives. So a
// collection's copying stays in proportion to the work between two (a tree
// that grows while it is built is copied about once for every two slots
// allocated), and the heap's widest point stays a small multiple of what
// lives, a big heap's no more than 128 MiB wider.
constexpr uint64_t 回收间隔槽数 = 5u << 20;
constexpr uint64_t 回收间隔增上限 = 8u << 20;
inline bool 在当前堆(uint64_t p) {
  return p >= (uint64_t)当前堆 && p < (uint64_t)当前堆结束;
}
inline uint64_t 对象槽数(翊文值 v) {
  switch (种类(v)) {
    case 种_元组: return 计数(v);
    case 种_堆字节串: return 1 + (计数(v) + 15) / 16;
    default: return 字段数(v);
  }
}
// Clears tag bits 4-7, 12-15 and 48-63.
inline uint64_t 清理标签(uint64_t t) { return t & 0x0000FFFFFFFF0F0Full; }
}  // namespace

// ---- fatal endings --------------------------------------------------------

locale_t C区域() {
  static locale_t 区域 = newlocale(LC_ALL_MASK, "C", (locale_t)0);
  return 区域;
}

void (*翊文_中止前恢复)();

void 报错并中止(const char* 消息) {
  std::fputs(消息, stderr);
  std::fputs("\n", stderr);
  std::exit(1);
}

void 打印翊文值(翊文值 v, unsigned 深度) {
  if (深度 >= 11) {
    std::fputs("...", stderr);
    return;
  }
  unsigned long long n = 计数(v);
  switch (种类(v)) {
    case 种_空值: std::fputs("（空值）", stderr); break;
    case 种_元组: {
      std::fprintf(stderr, "元组(%llu): [", n);
      for (unsigned long long i = 0; i < n; ++i) {
        if (i) std::fputs(", ", stderr);
        打印翊文值(槽址(v)[i], 深度 + 1);
      }
      std::fputs("]", stderr);
      break;
    }
    case 种_整数: std::fprintf(stderr, "整数：%lld", (long long)v.载荷); break;
    case 种_小数: {
      // The dump's decimals read the same whatever the process locale.
      locale_t 原 = uselocale(C区域());
      std::fprintf(stderr, "小数：%f", 小数值(v));
      uselocale(原);
      break;
    }
    case 种_静态字节串: std::fprintf(stderr, "静态字节串（长度：%llu）", n - 1); break;
    case 种_爻: std::fprintf(stderr, "爻：%s", v.载荷 ? "阳" : "阴"); break;
    case 种_函数指针: std::fprintf(stderr, "函数指针：%p", (void*)v.载荷); break;
    case 种_静态对象指针: std::fprintf(stderr, "静态对象指针：%p", (void*)v.载荷); break;
    case 种_栈指针: std::fprintf(stderr, "栈指针：%p", (void*)v.载荷); break;
    case 种_转移地址: std::fprintf(stderr, "转移地址：%p", (void*)v.载荷); break;
    case 种_堆字节串: std::fprintf(stderr, "堆字节串（长度：%llu）", n - 1); break;
    case 种_字节串头: std::fprintf(stderr, "字节串头（长度：%llu）", n - 1); break;
    case 种_构造器: {
      std::fprintf(stderr, "<构造器(%llu)：", n);
      打印翊文值(元组值(槽址(v), 字段数(v)), 深度 + 1);
      std::fputs(">", stderr);
      break;
    }
    default: std::fprintf(stderr, "未知类型：%llu", (unsigned long long)种类(v)); break;
  }
}

翊文值 翊文_打印通用值(翊文值 标签, 翊文值 v) {
  std::fprintf(stderr, "[翊文通用值打印] %s: ", 翊文值转字符串(标签));
  打印翊文值(v, 0);
  std::fputs("\n", stderr);
  return 空值;
}

void 翊文_运行时报错并中止(翊文值 消息, 翊文值 v) {
  std::fputs(翊文值转字符串(消息), stderr);
  std::fputs("\n", stderr);
  打印翊文值(v, 0);
  std::fflush(stderr);
  if (翊文_中止前恢复) 翊文_中止前恢复();  // an abort runs no exit hook
  std::abort();
}

static void 堆用尽报告(翊文值* 分配指针) {
  std::fprintf(stderr,
               "[运行时栈] 堆空间已经用尽，且当前尚不能执行垃圾回收。\n"
               "堆开始 %p，堆结束 %p，垃圾回收阈值 %p，分配指针 %p\n"
               "堆大小 %td，堆偏移 %td，回收点大小 %td\n",
               (void*)当前堆, (void*)当前堆结束, (void*)取回收点(), (void*)分配指针,
               当前堆结束 - 当前堆,
               (ptrdiff_t)(reinterpret_cast<uintptr_t>(分配指针) - reinterpret_cast<uintptr_t>(当前堆)) /
                   (ptrdiff_t)sizeof(翊文值),
               取回收点() - 当前堆);
}

void 堆已用尽(翊文值* 分配后) {
  堆用尽报告(分配后);
  报错并中止("主堆空间已经用尽；请降低垃圾回收阈值，使回收更早发生");
}


namespace {
uint64_t 回收间隔(uint64_t 存活) { return std::max(回收间隔槽数, 存活 + std::min(存活, 回收间隔增上限)); }
}  // namespace

翊文值* 回收阈值(翊文值* 堆, uint64_t 槽数, uint64_t 存活) {
  翊文值* 末 = 阈值位置(堆, 槽数);
  uint64_t 早 = 存活 + 回收间隔(存活);
  return 早 < (uint64_t)(末 - 堆) ? 堆 + 早 : 末;
}

bool 回收后应扩展(uint64_t 槽数, uint64_t 存活) {
  if ((double)存活 / (double)槽数 > 0.45) return true;
  // What lives sets the interval, and the heap has no room for it: the
  // next collection would come early, copying what lives once more.
  uint64_t 间隔 = 回收间隔(存活);
  return 间隔 > 回收间隔槽数 && 存活 + 间隔 > 阈值槽数(槽数);
}

// ---- heap memory ----------------------------------------------------------
// Every collection needs a new heap of the size of the last, or twice it.
// The space the last collection copied from is kept and zeroed again over
// what was used, rather than handed to the system and asked for afresh: a
// fresh mapping costs a page fault for every page the program then touches.
// Where the page helper runs (below), a second helper zeroes it while the
// program goes on; the next collection waits for that before it takes it.
namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool 查地址 = true;
#else
constexpr bool 查地址 = false;
#endif
翊文值* 备用堆 = nullptr;
uint64_t 备用槽数 = 0;

// What was used of a kept heap is zeroed again. Past the first 256 MiB its
// pages go back to the system instead (they read as zeros when touched
// again), so that a big heap does not stay resident at its widest while the
// next one fills.
void 清零(翊文值* 堆, uint64_t 字节) {
  constexpr uint64_t 常驻 = 256u << 20;
  if (字节 > 常驻) {
    const uintptr_t 页 = (uintptr_t)sysconf(_SC_PAGESIZE);
    uintptr_t 始 = ((uintptr_t)堆 + 常驻 + 页 - 1) & ~(页 - 1), 终 = ((uintptr_t)堆 + 字节) & ~(页 - 1);
    if (终 > 始 && ::madvise(reinterpret_cast<void*>(始), 终 - 始, MADV_DONTNEED) == 0) {
      std::memset(static_cast<void*>(堆), 0, 始 - (uintptr_t)堆);
      std::memset(reinterpret_cast<void*>(终), 0, (uintptr_t)堆 + 字节 - 终);
      return;
    }
  }
  std::memset(static_cast<void*>(堆), 0, 字节);
}

// The zeroing helper: one job at a time, the kept heap's.
pthread_mutex_t 清零锁 = PTHREAD_MUTEX_INITIALIZER;
pthread_cond_t 清零待 = PTHREAD_COND_INITIALIZER;
pthread_cond_t 清零毕 = PTHREAD_COND_INITIALIZER;
bool 清零线程已起;
翊文值* 清零堆;
uint64_t 清零字节;
bool 清零中;

void* 清零线程(void*) {
  pthread_mutex_lock(&清零锁);
  for (;;) {
    while (!清零中) pthread_cond_wait(&清零待, &清零锁);
    翊文值* 堆 = 清零堆;
    uint64_t 字节 = 清零字节;
    pthread_mutex_unlock(&清零锁);
    清零(堆, 字节);
    pthread_mutex_lock(&清零锁);
    清零中 = false;
    pthread_cond_broadcast(&清零毕);
  }
}

bool 备页线程已起;
// Starts a detached helper that takes no signal: each goes to the running
// thread, as in a program without helpers.
bool 起助手(void* (*体)(void*)) {
  sigset_t 全, 原;
  sigfillset(&全);
  pthread_sigmask(SIG_SETMASK, &全, &原);
  pthread_t t;
  bool 起 = pthread_create(&t, nullptr, 体, nullptr) == 0;
  if (起) pthread_detach(t);
  pthread_sigmask(SIG_SETMASK, &原, nullptr);
  return 起;
}
// The kept heap's zeroing goes with the page helper, from the first heap
// kept; without the page helper it is done in place.
void 起清零线程() {
  if (备页线程已起) 清零线程已起 = 起助手(清零线程);
}

// The kept heap is zero once this returns.
void 等清零() {
  if (!清零线程已起) return;
  pthread_mutex_lock(&清零锁);
  while (清零中) pthread_cond_wait(&清零毕, &清零锁);
  pthread_mutex_unlock(&清零锁);
}
}  // namespace

翊文值* 取堆空间(uint64_t 槽数) {
  if (备用堆 && 备用槽数 == 槽数) {
    等清零();
    翊文值* p = 备用堆;
    备用堆 = nullptr;
    return p;
  }
  放掉备用堆();
  return static_cast<翊文值*>(std::calloc(16, 槽数));
}

void 还堆空间(翊文值* 堆, uint64_t 槽数, uint64_t 用量) {
  if (!堆) return;
  放掉备用堆();
  // Under the stress switch and the address sanitizer the old heap is freed,
  // so that a value left pointing into it faults (or is reported) instead of
  // reading zeroed slots.
  if (翊文_回收压力 || 查地址) {
    std::free(堆);
    return;
  }
  uint64_t 字节 = std::min(用量, 槽数) * sizeof(翊文值);
  备用堆 = 堆;
  备用槽数 = 槽数;
  if (!清零线程已起) 起清零线程();
  if (!清零线程已起) {
    清零(堆, 字节);
    return;
  }
  pthread_mutex_lock(&清零锁);
  清零堆 = 堆;
  清零字节 = 字节;
  清零中 = true;
  pthread_cond_signal(&清零待);
  pthread_mutex_unlock(&清零锁);
}

void 放掉备用堆() {
  等清零();
  std::free(备用堆);
  备用堆 = nullptr;
  备用槽数 = 0;
}

// ---- pages prepared ahead ----------------------------------------------------
// The first write to a fresh page costs a fault in the kernel, which in a big
// run is a quarter of the time. MADV_POPULATE_WRITE maps the pages of a range
// without reading or writing what they hold, so a helper thread may run it
// over the heap ahead of the allocation pointer while the program writes
// there. The running thread hands it the next window of slots each time it
// reaches the end of the last; a newer window ends the older one's work. One
// window ahead, no more: mapping further ahead costs more in faults
// contending with the program's own, and in pages never used, than it saves.
// The window grows with what the heap holds (备页窗长): a short run does not
// pay for pages it never uses, the helper holding the mappings' lock while it
// maps, which the run's own mapping calls wait for, and the run's exit giving
// every mapped page back.
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif
namespace {
翊文值* 回收点值;
bool 备页开;
std::atomic<bool> 备页失效{false};
std::atomic<uint64_t> 备页代{0};
std::atomic<uintptr_t> 备页始{0}, 备页止{0};
// Static, never destroyed: the helper may still wait on them at exit.
pthread_mutex_t 备页锁 = PTHREAD_MUTEX_INITIALIZER;
pthread_cond_t 备页信号 = PTHREAD_COND_INITIALIZER;

void* 备页线程(void*) {
  constexpr uintptr_t 块 = 1u << 20;
  uint64_t 已领 = 0;
  for (;;) {
    pthread_mutex_lock(&备页锁);
    while (备页代.load() == 已领) pthread_cond_wait(&备页信号, &备页锁);
    已领 = 备页代.load();
    uintptr_t 始 = 备页始.load(), 止 = 备页止.load();
    pthread_mutex_unlock(&备页锁);
    for (uintptr_t p = 始; p < 止 && 备页代.load(std::memory_order_relaxed) == 已领; p += 块) {
      // A range no longer mapped (a heap given back meanwhile) fails
      // harmlessly; a kernel that cannot prepare pages says EINVAL.
      if (::madvise(reinterpret_cast<void*>(p), std::min(块, 止 - p), MADV_POPULATE_WRITE) != 0 &&
          errno == EINVAL) {
        备页失效.store(true);
        return nullptr;
      }
    }
  }
}

// Hands the helper the window at the allocation pointer and puts the
// threshold a window ahead, or at the collection point when that is nearer.
void 备页前移() {
  翊文值* a = 翊文_当前分配指针;
  if (!备页开 || 备页失效.load(std::memory_order_relaxed) || a >= 回收点值) {
    翊文_当前堆垃圾回收阈值 = 回收点值;
    return;
  }
  const uintptr_t 页 = (uintptr_t)sysconf(_SC_PAGESIZE);
  uintptr_t 始 = reinterpret_cast<uintptr_t>(a) & ~(页 - 1);
  uint64_t 窗 = 备页窗长((uint64_t)(a - 当前堆));
  uint64_t 余 = (uint64_t)(当前堆结束 - a);
  uintptr_t 止 = reinterpret_cast<uintptr_t>(a + std::min(窗, 余));
  pthread_mutex_lock(&备页锁);
  备页始.store(始);
  备页止.store(止);
  备页代.fetch_add(1);
  pthread_cond_signal(&备页信号);
  pthread_mutex_unlock(&备页锁);
  翊文_当前堆垃圾回收阈值 = (uint64_t)(回收点值 - a) > 窗 ? a + 窗 : 回收点值;
}
}  // namespace

void 置回收点(翊文值* 点) {
  回收点值 = 点;
  备页前移();
}
翊文值* 取回收点() { return 回收点值; }

namespace {
// A child forked without exec goes on in the forking thread only: its
// helpers stay behind. It finishes the zeroing that was under way, works
// without them from there, and takes fresh locks (one might have been held
// by a helper at the fork).
void 分叉后子() {
  pthread_mutex_init(&清零锁, nullptr);
  pthread_cond_init(&清零待, nullptr);
  pthread_cond_init(&清零毕, nullptr);
  if (清零中) 清零(清零堆, 清零字节);
  清零中 = false;
  清零线程已起 = false;
  pthread_mutex_init(&备页锁, nullptr);
  pthread_cond_init(&备页信号, nullptr);
  备页线程已起 = false;
  备页开 = false;
  翊文_当前堆垃圾回收阈值 = 回收点值;
}
}  // namespace

void 备页开关(bool 开) {
  备页开 = 开 && !翊文_回收压力;
  if (备页开 && !备页线程已起) {
    static const bool 已登记 = pthread_atfork(nullptr, nullptr, 分叉后子) == 0;
    (void)已登记;
    备页线程已起 = 起助手(备页线程);
    if (!备页线程已起) 备页开 = false;
  }
  备页前移();
}
bool 备页在用() { return 备页开 && !备页失效.load(); }

pid_t 分叉另页() {
  const uintptr_t 页 = (uintptr_t)sysconf(_SC_PAGESIZE);
  uintptr_t 始 = (reinterpret_cast<uintptr_t>(翊文_当前分配指针) + 页 - 1) & ~(页 - 1);
  uintptr_t 止 = reinterpret_cast<uintptr_t>(当前堆结束) & ~(页 - 1);
  bool 不分 = 止 > 始 && ::madvise(reinterpret_cast<void*>(始), 止 - 始, MADV_DONTFORK) == 0;
  pid_t p = ::fork();
  if (p == 0 && 不分 &&
      ::mmap(reinterpret_cast<void*>(始), 止 - 始, PROT_READ | PROT_WRITE, MAP_FIXED | MAP_PRIVATE | MAP_ANONYMOUS,
             -1, 0) == MAP_FAILED)
    _exit(127);
  if (p != 0 && 不分) ::madvise(reinterpret_cast<void*>(始), 止 - 始, MADV_DOFORK);
  return p;
}

翊文值 翊文_过回收阈值(翊文值 帧值, 翊文值 n) {
  if (翊文_当前分配指针 <= 回收点值 && 翊文_当前堆垃圾回收阈值 < 回收点值) {
    备页前移();
    return 空值;
  }
  return 翊文_函数调用前垃圾回收(帧值, n);
}

// ---- collector ------------------------------------------------------------

namespace {
// Kinds 1 (tuple), 10 (heap string) and 13 (constructed value) point into
// the heap; one bit test finds them.
constexpr uint32_t 堆指向种类 = (1u << 种_元组) | (1u << 种_堆字节串) | (1u << 种_构造器);
inline bool 或指向堆(翊文值 v) { return (堆指向种类 >> 种类(v)) & 1u; }

[[noreturn]] void 新堆不足(翊文值* 新堆始, 翊文值* f, uint64_t 大小, 翊文值* 新堆尾) {
  std::fprintf(stderr, "垃圾回收期间新堆空间不足：新堆大小 %td，堆偏移 %td，请求后偏移 %td，请求大小 %llu\n",
               新堆尾 - 新堆始, f - 新堆始, (f - 新堆始) + (ptrdiff_t)大小, (unsigned long long)大小);
  报错并中止("垃圾回收器未为新堆预留足够空间，或对象头标记不正确");
}

// ---- long-lived regions ----------------------------------------------------
// A region holds what a request named and all it reached, copied out of the
// heap at a collection, and is read only from then on: nothing in it points
// into the heap, so no collection copies or scans it. A region may point
// into older ones (what they already held is not copied again): it keeps
// them. A collection marks the regions that its roots and copied slots point
// into, and gives back those it found unmarked and no marked one keeps.
struct 长存区 {
  翊文值* 始;
  uint64_t 字节;  // mapped, from 始
  bool 标;
  std::vector<翊文值*> 依;  // the starts of the older regions it points into
};
std::vector<长存区> 长存区们;
翊文值 长存请求;

长存区* 所在区(uint64_t p) {
  for (长存区& 区 : 长存区们)
    if (p >= (uint64_t)区.始 && p < (uint64_t)区.始 + 区.字节) return &区;
  return nullptr;
}
inline void 标长存(uint64_t p) {
  if (长存区们.empty()) return;
  if (长存区* 区 = 所在区(p)) 区->标 = true;
}

// The copy of a slot of a pointing kind: what it points to moves to the new
// heap once, and the slot follows it.
inline void 复制一槽(翊文值* 槽, 翊文值* 新堆始, 翊文值** 空闲, 翊文值* 新堆尾) {
  翊文值 s = *槽;
  uint64_t p = s.载荷;
  if (!在当前堆(p)) {
    标长存(p);
    return;
  }
  翊文值* 旧 = reinterpret_cast<翊文值*>(p);
  uint64_t 新址;
  if (种类(旧[0]) == 种_转移地址) {
    新址 = 旧[0].载荷;
  } else {
    uint64_t 大小 = 对象槽数(s);
    翊文值* f = *空闲;
    if ((uint64_t)(新堆尾 - f) < 大小) 新堆不足(新堆始, f, 大小, 新堆尾);
    // Most objects are a few slots (list cells, tokens, small tuples): a
    // loop the compiler unrolls beats a call of the library's copy there.
    if (大小 <= 4) {
      for (uint64_t i = 0; i < 大小; ++i) f[i] = 旧[i];
    } else {
      std::memcpy(f, 旧, 大小 * sizeof(翊文值));
    }
    *空闲 = f + 大小;
    新址 = (uint64_t)f;
    旧[0] = {新址, 种_转移地址};
  }
  槽->载荷 = 新址;
  槽->标签 = 清理标签(s.标签);
}

// The objects copied to [自, *空闲) in order, and those they bring after
// them: only slots pointing into the heap being left are copied (static
// objects stay where they are). Reading what a slot points to is what a
// collection waits on, so the object a few slots ahead is asked for early
// (a string's bytes read as slots only make a useless request).
void 扫描复制(翊文值* 自, 翊文值** 空闲, 翊文值* 尾) {
  constexpr int 提前 = 8;
  for (翊文值* s = 自; s < *空闲;) {
    if (s + 提前 < *空闲 && 或指向堆(s[提前])) __builtin_prefetch(reinterpret_cast<void*>(s[提前].载荷));
    uint64_t k = 种类(*s);
    if (k == 种_字节串头) {
      s += 1 + (计数(*s) + 15) / 16;
      continue;
    }
    if ((堆指向种类 >> k) & 1u) 复制一槽(s, 自, 空闲, 尾);
    ++s;
  }
}

// The request served at the start of a collection, before anything moves to
// the new heap: what it reaches in the heap is copied into a fresh region
// (at most what has been allocated, mapped but untouched beyond what is
// used), leaving forwarding addresses that the rest of the collection
// follows, as it follows those into the new heap.
void 移入长存区() {
  翊文值 v = 长存请求;
  长存请求 = 空值;
  if (!或指向堆(v) || !在当前堆(v.载荷)) return;
  const uint64_t 页 = (uint64_t)sysconf(_SC_PAGESIZE);
  uint64_t 上限 = ((uint64_t)(翊文_当前分配指针 - 当前堆) * sizeof(翊文值) + 页 - 1) & ~(页 - 1);
  void* m = ::mmap(nullptr, 上限, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED) return;  // the values stay in the heap
  翊文值* 始 = static_cast<翊文值*>(m);
  翊文值* 尾 = 始 + 上限 / sizeof(翊文值);
  翊文值* f = 始;
  // The older regions the copy points into are the ones it marks.
  翊文值 根 = v;
  复制一槽(&根, 始, &f, 尾);
  扫描复制(始, &f, 尾);
  std::vector<翊文值*> 依;
  for (长存区& 区 : 长存区们) {
    if (区.标) 依.push_back(区.始);
    区.标 = false;
  }
  uint64_t 用 = ((uint64_t)(f - 始) * sizeof(翊文值) + 页 - 1) & ~(页 - 1);
  if (用 < 上限) ::munmap(reinterpret_cast<char*>(始) + 用, 上限 - 用);
  ::mprotect(始, 用, PROT_READ);
  长存区们.push_back({始, 用, true, std::move(依)});
}

// After a collection: the regions left unmarked that no marked one keeps go
// back to the system; the marks are cleared for the next.
void 长存区收尾() {
  if (长存区们.empty()) return;
  for (bool 变 = true; 变;) {
    变 = false;
    for (长存区& 区 : 长存区们) {
      if (!区.标) continue;
      for (翊文值* d : 区.依)
        if (长存区* o = 所在区((uint64_t)d); o && !o->标) o->标 = 变 = true;
    }
  }
  std::erase_if(长存区们, [](长存区& 区) {
    if (区.标) return false;
    ::munmap(区.始, 区.字节);
    return true;
  });
  for (长存区& 区 : 长存区们) 区.标 = false;
}
}  // namespace

namespace {
std::vector<搬移钩>& 搬移钩们() {
  static std::vector<搬移钩> 钩们;
  return 钩们;
}
}  // namespace
void 登记搬移钩(搬移钩 钩) {
  if (std::find(搬移钩们().begin(), 搬移钩们().end(), 钩) == 搬移钩们().end()) 搬移钩们().push_back(钩);
}
bool 搬移后(翊文值& v) {
  if (!或指向堆(v) || !在当前堆(v.载荷)) return true;
  翊文值* 旧 = 槽址(v);
  if (种类(旧[0]) != 种_转移地址) return false;
  v.载荷 = 旧[0].载荷;
  v.标签 = 清理标签(v.标签);
  return true;
}

void 请长存(翊文值 v) { 长存请求 = v; }
void 撤长存() { 长存请求 = 空值; }
uint64_t 长存区数() { return 长存区们.size(); }
void 放掉长存区() {
  长存请求 = 空值;
  for (长存区& 区 : 长存区们) ::munmap(区.始, 区.字节);
  长存区们.clear();
}

翊文值* 复制垃圾回收根(翊文值* 槽, 翊文值* 新堆始, 翊文值** 空闲, 翊文值* 新堆尾) {
  翊文值 s = *槽;
  if (!或指向堆(s)) return 槽;
  uint64_t p = s.载荷;
  if (p >= (uint64_t)新堆始 && p < (uint64_t)新堆尾) return 槽;
  复制一槽(槽, 新堆始, 空闲, 新堆尾);
  return 槽;
}

翊文值 翊文_函数调用前垃圾回收(翊文值 帧值, 翊文值 n) {
  翊文值* f = 槽址(帧值);
  翊文_栈指针 = f;
  if (翊文_当前分配指针 > 当前堆结束) 堆已用尽(翊文_当前分配指针);
  if (f >= 翊文栈垃圾回收阈值) 报错并中止("翊文栈已溢出，请增大栈空间后重试");
  翊文值* 栈顶 = f + 整数值(n);
  翊文_栈指针 = 栈顶;
  ++垃圾回收次数;
  ++堆纪元;
  if (垃圾回收调试标记) {
    std::fprintf(stderr, "第 %llu 次垃圾回收，当前堆偏移 %td。", (unsigned long long)垃圾回收次数,
                 翊文_当前分配指针 - 当前堆);
    std::fflush(stderr);
  }
  uint64_t 旧大小 = (uint64_t)(当前堆结束 - 当前堆);
  uint64_t 新大小 = 应扩展堆 ? 2 * 旧大小 : 旧大小;
  if (新大小 > 最大堆大小) 新大小 = 最大堆大小;
  应扩展堆 = false;
  新堆 = 取堆空间(新大小);
  if (!新堆) 报错并中止("无法分配新的主堆");
  新堆结束 = 新堆 + 新大小;
  移入长存区();
  翊文值* 空闲 = 新堆;
  for (uint32_t i = 0; i < 垃圾回收根数量; ++i) 复制垃圾回收根(垃圾回收根[i], 新堆, &空闲, 新堆结束);
  for (翊文值* s = 翊文栈开始; s < 栈顶; ++s) 复制垃圾回收根(s, 新堆, &空闲, 新堆结束);
  扫描复制(新堆, &空闲, 新堆结束);
  长存区收尾();
  for (搬移钩 钩 : 搬移钩们()) 钩();
  翊文值* 旧堆 = 当前堆;
  翊文值* 旧堆尾 = 当前堆结束;
  ptrdiff_t 旧用量 = 翊文_当前分配指针 - 当前堆;
  ptrdiff_t 存活 = 空闲 - 新堆;
  if (垃圾回收调试标记) {
    std::fprintf(stderr, "垃圾回收完成：%td 个存活槽位，原共 %td 个槽位（每槽十六字节）。", 存活, 旧用量);
    std::fprintf(stderr, "新堆 %p 至 %p，大小 %llu；旧堆 %p 至 %p，大小 %llu。\n", (void*)新堆,
                 (void*)新堆结束, (unsigned long long)新大小, (void*)旧堆, (void*)旧堆尾,
                 (unsigned long long)旧大小);
    std::fflush(stderr);
  }
  还堆空间(旧堆, 旧大小, (uint64_t)std::max<ptrdiff_t>(旧用量, 0));
  当前堆 = 新堆;
  翊文_当前分配指针 = 空闲;
  当前堆结束 = 新堆结束;
  置回收点(翊文_回收压力 ? 新堆 : 回收阈值(新堆, 新大小, (uint64_t)存活));
  新堆 = nullptr;
  新堆结束 = nullptr;
  if (回收后应扩展(新大小, (uint64_t)存活)) 应扩展堆 = true;
  翊文_栈指针 = f;
  return 空值;
}

翊文值 翊文_登记垃圾回收根(翊文值 槽) {
  if (垃圾回收根数量 >= 垃圾回收根上限) 报错并中止("垃圾回收根数量超过上限");
  垃圾回收根[垃圾回收根数量++] = 槽址(槽);
  return 槽;
}

// ---- strings --------------------------------------------------------------

const char* 翊文值转字符串(翊文值 v) { return 串址(v); }

翊文值 复制字符串为翊文值(uint64_t n, const char* src) {
  if (n == 0 || src == nullptr || src[n - 1] != 0) 报错并中止("复制 C 字符串时长度必须包含结尾零字节");
  return 造串(src, n - 1);
}

char* 新建串(uint64_t 长, 翊文值* 值) {
  if (长 > 串长上限) 报错并中止("字节串长度超过运行时上限");
  uint64_t n = 长 + 1;
  翊文值* p = 分配槽(串槽数(长));
  p[0] = {0, (n << 16) | 种_字节串头};
  char* 字节 = reinterpret_cast<char*>(p + 1);
  字节[长] = 0;
  *值 = {reinterpret_cast<uint64_t>(p), (n << 16) | 种_堆字节串};
  return 字节;
}

翊文值 造串(const char* s, uint64_t 长) {
  翊文值 v;
  char* 字节 = 新建串(长, &v);
  if (长) std::memcpy(字节, s, 长);
  return v;
}

const char* 串字节址(翊文值 s) {
  if (s.载荷 == 0) {
    if (串长(s) != 0) 报错并中止("复制字节串时收到空指针");
    return "";
  }
  return 串址(s);
}

// ---- exception handler and escape table -----------------------------------

翊文值 翊文_获取当前异常处理器() { return 当前异常处理器; }
翊文值 翊文_设置当前异常处理器(翊文值 h) {
  当前异常处理器 = h;
  return 空值;
}

翊文值 翊文_获取下个续延异常编号() {
  uint64_t n = 上个续延异常编号 + 1;
  if (n >= 续延异常表大小) {
    uint64_t 新容量 = 续延异常表大小 == 0 ? 16 : 续延异常表大小 * 2;
    void* p = std::realloc(续延异常表, 新容量 * sizeof(翊文值));
    if (!p) 报错并中止("续延异常表无法扩展");
    续延异常表 = static_cast<翊文值*>(p);
    for (uint64_t i = 续延异常表大小; i < 新容量; ++i) 续延异常表[i] = 空值;
    续延活跃.resize(新容量, 0);
    续延异常表大小 = 新容量;
  }
  上个续延异常编号 = n;
  return 整数((int64_t)n);
}

翊文值 翊文_设置续延异常处理器(翊文值 n, 翊文值 帧) {
  uint64_t i = n.载荷;
  if (i == 0 || i > 上个续延异常编号) 报错并中止("续延异常编号无效");
  续延异常表[i] = 帧;
  if (!续延活跃[i]) {
    续延活跃[i] = 1;
    活跃续延栈.push_back(i);
  }
  return 空值;
}

翊文值 翊文_获取续延异常处理器(翊文值 n) {
  uint64_t i = n.载荷;
  if (i == 0 || i > 上个续延异常编号) 报错并中止("续延异常编号无效");
  return 续延异常表[i];
}

void 续延登记活跃(uint64_t n) {
  if (n < 续延活跃.size() && !续延活跃[n]) {
    续延活跃[n] = 1;
    活跃续延栈.push_back(n);
  }
}

void 续延结束(uint64_t n) {
  if (n >= 续延活跃.size() || !续延活跃[n]) return;
  // Everything above n on the stack of escapes was abandoned with it.
  while (!活跃续延栈.empty()) {
    uint64_t top = 活跃续延栈.back();
    活跃续延栈.pop_back();
    续延活跃[top] = 0;
    if (top == n) break;
  }
}

void 续延重置() {
  // Keeps one flag per entry of the table, which does not shrink.
  std::fill(续延活跃.begin(), 续延活跃.end(), 0);
  活跃续延栈.clear();
}

namespace {
// An escaped frame resumes here, at the step after its entry, with the value
// in its result slot: it returns the value to its caller.
constexpr int64_t 逃逸返回序数 = 入口序数 + 1;
跳转 逃逸返回码(翊文值* 帧) {
  if (整数值(帧[帧_序数]) != 逃逸返回序数) {
    翊文_栈指针 = 帧;
    翊文_运行时报错并中止(静态串("不认识的调用序数"), 帧[帧_序数]);
  }
  翊文值* 调用者 = 槽址(帧[帧_调用者]);
  调用者[帧_结果] = 帧[帧_结果];
  调用者[帧_序数] = 帧[帧_续序数];
  return {代码值(帧[帧_续码]), 调用者};
}
}  // namespace

跳转 续延逃逸(uint64_t n, 翊文值 v) {
  if (n >= 续延活跃.size() || !续延活跃[n]) 报错并中止("续延已失效：其调用已经返回，不能再次返回");
  续延结束(n);
  翊文值* F = 槽址(续延异常表[n]);
  F[帧_结果] = v;
  F[帧_序数] = 整数(逃逸返回序数);
  return {逃逸返回码, F};
}

跳转 全局异常处理器(翊文值* 帧) {
  翊文值 x = 帧[帧_参数];
  std::fputs("未捕捉的翊文异常：\n", stderr);
  std::fputs("尝试打印异常值（打印过程也可能失败）：\n", stderr);
  std::fflush(stderr);
  if (是串(x)) {
    std::fputs(串址(x), stderr);
  } else {
    打印翊文值(x, 0);
  }
  std::fputs("\n", stderr);
  std::exit(1);
}

跳转 翊文程序退出续延(翊文值* 帧) {
  翊文_栈指针 = 帧;
  return {nullptr, 帧};
}

// ---- reference cells and slot arrays --------------------------------------

namespace {
void 检查数组下标(翊文值 a, 翊文值 i) {
  if (种类(a) != 种_元组 || 种类(i) != 种_整数 || (uint64_t)整数值(i) >= 计数(a))
    报错并中止("引用数组下标越界");
}
uint64_t 检查数组长度(翊文值 n) {
  if (种类(n) != 种_整数 || 整数值(n) < 0 || (uint64_t)整数值(n) > 0xFFFFFFFFull)
    报错并中止("引用数组长度无效");
  return (uint64_t)整数值(n);
}
}  // namespace

翊文值 翊文_新建引用(翊文值 v) {
  翊文值* p = 分配槽(1);
  p[0] = v;
  return 元组值(p, 1);
}
翊文值 翊文_读取引用(翊文值 r) {
  检查数组下标(r, 整数(0));
  return 槽址(r)[0];
}
翊文值 翊文_写入引用(翊文值 v, 翊文值 r) {
  检查数组下标(r, 整数(0));
  槽址(r)[0] = v;
  return 空值;
}
翊文值 翊文_新建引用数组(翊文值 v, 翊文值 n) {
  uint64_t k = 检查数组长度(n);
  if (k == 0) return 元组值(nullptr, 0);
  翊文值* p = 分配槽(k);
  for (uint64_t i = 0; i < k; ++i) p[i] = v;
  return 元组值(p, k);
}
翊文值 翊文_读取引用数组(翊文值 a, 翊文值 i) {
  检查数组下标(a, i);
  return 槽址(a)[整数值(i)];
}
翊文值 翊文_写入引用数组(翊文值 v, 翊文值 i, 翊文值 a) {
  检查数组下标(a, i);
  槽址(a)[整数值(i)] = v;
  return 空值;
}
翊文值 翊文_新建未初始化引用数组(翊文值 n) {
  uint64_t k = 检查数组长度(n);
  if (k == 0) return 元组值(nullptr, 0);
  return 元组值(分配槽(k), k);
}
翊文值 翊文_不安全转换(翊文值 v) { return v; }

// ---- start ------------------------------------------------------------------

void 翊文_运行(跳转 j) {
  while (j.码) j = j.码(j.帧);
}
