// The runtime machine: heap and copying collector, language stack, roots,
// exception handler and escape table, value printing and fatal endings,
// reference cells, and the two string primitives every service uses.
#pragma once
#include <sys/types.h>
#include <locale.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "值.h"

// ---- frames ---------------------------------------------------------------
// The slots of a frame under the call protocol; the locals follow.
enum 帧位 : unsigned {
  帧_调用者 = 0,  // the caller's frame
  帧_续码 = 1,    // the code the caller resumes in
  帧_续序数 = 2,  // the step it resumes at
  帧_结果 = 3,    // the result of the latest call
  帧_序数 = 4,    // the step this frame resumes at
  帧_闭包 = 5,
  帧_参数 = 6,
  帧_局部 = 7,    // the first local
};
// The step the runtime enters every function at.
inline constexpr int64_t 入口序数 = 1;
// A closure is a tuple: its code, then what it captured.
inline 翊文代码 闭包码(翊文值 闭包) { return 代码值(槽址(闭包)[0]); }

// ---- heap -----------------------------------------------------------------
extern 翊文值* 当前堆;
extern 翊文值* 当前堆结束;
extern 翊文值* 翊文_当前分配指针;
extern 翊文值* 翊文_当前堆垃圾回收阈值;
extern 翊文值* 新堆;
extern 翊文值* 新堆结束;
extern bool 应扩展堆;
// Heap memory: zeroed slots, fresh from calloc or the heap the last
// collection left behind (kept while it has the size asked for), and the
// hand-back of a heap whose first 用量 slots were used.
翊文值* 取堆空间(uint64_t 槽数);
void 还堆空间(翊文值* 堆, uint64_t 槽数, uint64_t 用量);
void 放掉备用堆();
extern uint64_t 初始堆大小值;  // slots
extern uint64_t 最大堆大小;    // slots
extern bool 垃圾回收调试标记;
extern uint64_t 垃圾回收次数;
// One more at every collection and at every start of the runtime (which
// counts its collections from 0 again, in a heap that may lie where the last
// one lay): a cache keyed by heap addresses holds while this stays the same.
extern uint64_t 堆纪元;
extern uint32_t 垃圾回收根数量;
inline constexpr uint32_t 垃圾回收根上限 = 65536;
extern 翊文值* 垃圾回收根[垃圾回收根上限];
// Where the next collection check collects, in a heap of 槽数 slots that
// holds 存活 live slots: at 90 % of the heap, or sooner, once a bounded
// amount has been allocated past what lives. A big heap is then touched
// only as far as a program allocates between collections, not all of it.
翊文值* 回收阈值(翊文值* 堆, uint64_t 槽数, uint64_t 存活);
// After a collection into a heap of 槽数 slots that kept 存活: whether the
// next collection doubles the heap (what lives fills more than 45 % of it,
// or leaves no room for the allocation due before the next collection).
bool 回收后应扩展(uint64_t 槽数, uint64_t 存活);
// Sets the collection point of the current heap. 翊文_当前堆垃圾回收阈值,
// which the checks read, is that point, or nearer while pages are prepared.
void 置回收点(翊文值* 点);
翊文值* 取回收点();
// Pages prepared ahead: with it on, a helper thread has the kernel map the
// heap's pages just ahead of the allocation pointer, so that the running
// thread does not wait on their first-touch faults. The threshold then
// stands at most a window (备页窗长) ahead of the allocation, and a check
// that passes it short of the collection point only moves the window on. Off
// under the stress switch, and where the kernel cannot prepare pages. The
// command turns it on; tests that do turn it off again. The helper that
// zeroes the kept heap starts with the first heap kept while it is on, and
// stays on once started; a child forked without exec works without either.
inline constexpr uint64_t 备页窗槽数 = 1u << 19;  // 8 MiB
// The window at an allocation pointer 已用 slots into the heap: as big as
// that, from 1 MiB to 备页窗槽数, so that a short run does not wait for pages
// it never uses.
inline constexpr uint64_t 备页首窗槽数 = 1u << 16;  // 1 MiB
constexpr uint64_t 备页窗长(uint64_t 已用) {
  return 已用 < 备页首窗槽数 ? 备页首窗槽数 : 已用 > 备页窗槽数 ? 备页窗槽数 : 已用;
}
void 备页开关(bool 开);
bool 备页在用();
// Forks, as fork does, for a child that goes on from the program's state but
// allocates on pages of its own: the heap's free part is not shared, so that
// neither process copies a page there when the other writes it. The child
// has no helpers (see above); one that cannot map its pages ends with 127.
pid_t 分叉另页();
// Test-only: every collection check collects.
extern bool 翊文_回收压力;
// Long-lived values: a value that nothing changes again and that lives on
// (a run's input tokens) need not be copied at every collection. 请长存
// asks that at the next collection it and all it reaches in the heap leave
// the heap for a read-only region of their own, which no collection copies
// or scans; values pointing there go on pointing there. A region goes back
// to the system at a collection that finds nothing pointing into it. One
// request waits at a time; 撤长存 withdraws it, 放掉长存区 gives back every
// region (for a fresh start of the runtime); 长存区数 counts them (for tests).
void 请长存(翊文值 v);
void 撤长存();
void 放掉长存区();
uint64_t 长存区数();
// What keeps values by address outside the heap (a cache of what is known of
// trees) may follow a collection instead of forgetting: a hook registered
// here runs once a collection has copied everything and before the old heap
// goes, and 搬移后 gives there the value a kept one has become (false for a
// value left behind, which nothing reached). Values outside the heap stay
// as they are. While a hook runs, 新堆 to 新堆结束 is the heap the kept
// values moved to (or a long-lived region, for those a request named).
// Registering a hook twice registers it once.
using 搬移钩 = void (*)();
void 登记搬移钩(搬移钩 钩);
bool 搬移后(翊文值& v);

// ---- language stack -------------------------------------------------------
extern uint64_t 栈大小;  // slots
extern 翊文值* 翊文栈开始;
extern 翊文值* 翊文栈结束;
extern 翊文值* 翊文栈垃圾回收阈值;
extern 翊文值* 翊文_栈指针;

// ---- arguments ------------------------------------------------------------
extern int 全局参数数量;
extern char** 全局参数值;

// ---- exceptions and escapes -----------------------------------------------
extern 翊文值 当前异常处理器;
extern 翊文值* 续延异常表;
extern uint64_t 续延异常表大小;
extern uint64_t 上个续延异常编号;

// ---- fatal endings --------------------------------------------------------
[[noreturn]] void 报错并中止(const char* 消息);
[[noreturn]] void 翊文_运行时报错并中止(翊文值 消息, 翊文值 v);
// Run by the abort above before it ends the process, which runs no exit
// hooks: the console sets it when it puts the terminal into raw mode.
extern void (*翊文_中止前恢复)();
void 打印翊文值(翊文值 v, unsigned 深度);
翊文值 翊文_打印通用值(翊文值 标签, 翊文值 v);
// The process's one C locale object (null if it cannot be had): decimal
// texts are written and read in it, whatever locale the process has set.
locale_t C区域();
// The report of an allocation that would pass the heap's end, then the end.
[[noreturn]] void 堆已用尽(翊文值* 分配后);

// ---- allocation -----------------------------------------------------------
// Takes k slots at the bump pointer; never collects, never passes the end.
inline 翊文值* 分配槽(uint64_t k) {
  翊文值* p = 翊文_当前分配指针;
  // The pointer it would have produced lies past the heap: computed as a
  // number, not by pointer arithmetic.
  if ((uint64_t)(当前堆结束 - p) < k)
    堆已用尽(reinterpret_cast<翊文值*>(reinterpret_cast<uintptr_t>(p) + k * sizeof(翊文值)));
  翊文_当前分配指针 = p + k;
  return p;
}
// Slots a heap string of L bytes occupies: header + ceil((L + 1) / 16).
inline uint64_t 串槽数(uint64_t L) { return 1 + (L + 1 + 15) / 16; }

// ---- collector ------------------------------------------------------------
翊文值 翊文_函数调用前垃圾回收(翊文值 帧, 翊文值 n);
// What a collection check calls once the allocation has passed the
// threshold: collects (as above) at the collection point, or short of it
// moves the prepared window on.
翊文值 翊文_过回收阈值(翊文值 帧, 翊文值 n);
翊文值 翊文_登记垃圾回收根(翊文值 槽);
翊文值* 复制垃圾回收根(翊文值* 槽, 翊文值* 新堆始, 翊文值** 空闲, 翊文值* 新堆尾);

// ---- strings --------------------------------------------------------------
const char* 翊文值转字符串(翊文值 v);
翊文值 复制字符串为翊文值(uint64_t n, const char* src);
// A new heap string of the given bytes (any bytes, zero bytes included).
翊文值 造串(const char* s, uint64_t 长);
// A new heap string of 长 bytes that the caller writes (the zero byte after
// them is written); its value goes to *值.
char* 新建串(uint64_t 长, 翊文值* 值);
// The bytes of a string for reading; a null payload with bytes to read ends
// the program, an empty one reads as "".
const char* 串字节址(翊文值 s);
inline 翊文值 造串(const std::string& s) { return 造串(s.data(), s.size()); }

// ---- exception handler and escape table -----------------------------------
翊文值 翊文_获取当前异常处理器();
翊文值 翊文_设置当前异常处理器(翊文值 h);
翊文值 翊文_获取下个续延异常编号();
翊文值 翊文_设置续延异常处理器(翊文值 n, 翊文值 帧);
翊文值 翊文_获取续延异常处理器(翊文值 n);
// An escape number whose call has returned (or was abandoned) may not be
// resumed. These keep track of which numbers are still live.
void 续延登记活跃(uint64_t n);
void 续延结束(uint64_t n);
void 续延重置();
// Resumes the live frame of escape n with v (the frame's code step 2 returns
// slot 3); ends the process when n is no longer live.
跳转 续延逃逸(uint64_t n, 翊文值 v);
跳转 全局异常处理器(翊文值* 帧);
跳转 翊文程序退出续延(翊文值* 帧);

// ---- reference cells and slot arrays --------------------------------------
翊文值 翊文_新建引用(翊文值 v);
翊文值 翊文_读取引用(翊文值 r);
翊文值 翊文_写入引用(翊文值 v, 翊文值 r);
翊文值 翊文_新建引用数组(翊文值 v, 翊文值 n);
翊文值 翊文_读取引用数组(翊文值 a, 翊文值 i);
翊文值 翊文_写入引用数组(翊文值 v, 翊文值 i, 翊文值 a);
翊文值 翊文_新建未初始化引用数组(翊文值 n);
翊文值 翊文_不安全转换(翊文值 v);

// ---- start ----------------------------------------------------------------
// Makes heap, global handler, random seed and stack (sizes in slots), and
// resets the collector's roots and the escape table. With 报告栈 a stack size
// other than the default is announced.
void 翊文_初始化运行时(uint64_t 堆槽数, uint64_t 最大堆槽数, uint64_t 栈槽数, bool 调试, bool 报告栈);
// How many modules of the start-up order the chain runs (89; tests stop
// before the formatter command).
extern int 翊文_启动模块上限;
// Sets heap, handler, random seed and stack up from the environment, as main
// does; returns the first frame.
翊文值* 翊文_准备运行(int argc, char** argv);
// The first frame at the stack's start: its continuation ends the program.
翊文值* 翊文_建首帧();
// Runs jumps until the exit continuation ends the loop.
void 翊文_运行(跳转 j);
// The start-up chain, compiled code over the toolkit (工具/启动链.cpp, as is
// 翊文_应用 below): runs the initialisers in order in the first frame.
跳转 翊文_程序入口(翊文值* 帧);
int 翊文_主程序(int argc, char** argv);
// At exit (the command registers it first, so that it runs last), hands the
// giving back of the address space to a task that outlives the program and
// holds none of its descriptors: the program's parent sees it end without
// waiting for that.
void 留待收尾();

// Applies f to 1-4 arguments in turn in the first frame of the stack, with a
// handler that stops at a raise (for the test harness and the benchmark).
// The value stays valid until the next call into compiled code.
struct 应用结果 {
  bool 抛出;  // the application raised
  翊文值 值;  // the result, or the raised value
};
应用结果 翊文_应用(翊文值 f, std::initializer_list<翊文值> 参);
