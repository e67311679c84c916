// A task machine: work that would recurse natively (a parser's search, a
// walk with continuations) run as a loop in one frame of compiled code.
//
// The pending work is a stack of tasks, each a code and up to 项数 items;
// finished parts wait on a stack of values. The loop takes the top task,
// puts its items in the frame's current-task slots and runs the one handler
// of its code; a handler reads its items (项), pushes tasks and values, and
// either goes on (继续) or ends the step with a call of a closure. The frame
// then resumes at the function's own step, which hands the call's result to
// the machine (推值) and runs it again (运转). When no task is left, the one
// value left is the function's result.
//
// All of it lives in frame slots, so nothing grows the native stack or the
// language stack with the work, and the collector sees every part. The
// tasks pushed last wait in a ring of 环数 frame entries before any goes to
// the heap list, and the value pushed last waits in one slot: most tasks and
// values are taken soon after they are made, and those are never allocated.
//
// The machine takes 任务机槽数(项数, 环数) locals of the function, from the
// local 基 on:
//
//   enum class 机局 { 甲, 乙, 机区, 局数 = 机区 + 任务机槽数(4, 4) };
//   enum class 机步 { 入口 = 1, 得值 };
//   enum 码 : int64_t { 甲务 = 1, 乙务, 码数 };
//   using 机 = 任务机<机局, 机步, 机局::机区, 码, 4, 4>;
//   跳转 甲务处理(机::帧& 上, 机& m);  // ... one per code
//   constexpr 机::处理表<码数> 表 = [] { 机::处理表<码数> t{}; t[甲务] = 甲务处理; ...; return t; }();
//
//   跳转 机末(翊文值* 帧) {
//     机::帧 上{帧, 机末};
//     机 m{上};
//     switch (上.步()) {
//       case 机步::入口: m.始(); m.推务(甲务, {上.参数()}); break;
//       case 机步::得值: m.推值(上.结果()); break;
//       default: 上.未知序数();
//     }
//     return m.运转(表);
//   }
//
// A handler that calls a closure pushes, before the call, the task that
// takes the result (the result is the newest value when it runs). The
// machine passes a safe point (循环点) after every task; a handler that
// loops keeps what it holds in locals and passes its own.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>

#include "编译码工具.h"

// The locals a task machine with 项数 items a task and 环数 ring entries takes.
constexpr unsigned 任务机槽数(unsigned 项数, unsigned 环数) { return 6 + 项数 + 环数 * (项数 + 2); }

template <class 局, class 步, 局 基, class 码, unsigned 项数, unsigned 环数>
struct 任务机 {
  static_assert(项数 >= 1 && 环数 >= 1);
  static_assert((unsigned)局::局数 == (unsigned)基 + 任务机槽数(项数, 环数),
                "the machine's locals end the frame: 局数 = 基 + 任务机槽数(项数, 环数)");

  using 帧 = 编译帧<局, 步>;
  // A handler runs the current task; it returns 继续() or the jump of a call.
  using 处理 = 跳转 (*)(帧& 上, 任务机& 机);
  template <std::size_t N>
  using 处理表 = std::array<处理, N>;

  帧& 上;

  // The go-on of a handler: no jump.
  static constexpr 跳转 继续() { return {nullptr, nullptr}; }

  // An empty machine: no task, no value.
  void 始() {
    槽(务位) = 罄();
    槽(值位) = 罄();
    槽(有缓值位) = 整数(0);
    槽(缓底位) = 整数(0);
    槽(缓数位) = 整数(0);
  }

  // Item 名 of the task being run: each code names its items, in the order
  // its pushes give them, by an enum class of its own.
  template <class 名>
  翊文值 项(名 i) const {
    static_assert(std::is_enum_v<名>, "a task's items are read by name");
    return 槽(当位 + (unsigned)i);
  }

  // Inlined where it is called, so that the items' count is known there and
  // their copy is a few stores; the spill of a full ring stays out of line.
  [[gnu::always_inline]] void 推务(码 k, std::initializer_list<翊文值> 项们) {
    if (数值(缓数位) == 环数) 移出最旧();
    uint64_t 底 = 数值(缓底位), 数 = 数值(缓数位);
    // Only the task's own items are written: the entry's later ones are
    // never read (取务 takes as many as the count says).
    翊文值* 项 = &环槽(底 + 数, 0);
    项[0] = 计(k);
    项[1] = 计(项们.size());
    unsigned i = 2;
    for (翊文值 v : 项们) 项[i++] = v;
    槽(缓数位) = 计(数 + 1);
  }

  // The next task's items into the current-task slots; false when none is left.
  bool 取务(码* k) {
    uint64_t 底 = 数值(缓底位), 数 = 数值(缓数位);
    if (数 > 0) {
      翊文值* 项 = &环槽(底 + 数 - 1, 0);
      *k = (码)整数值(项[0]);
      // Items past the task's count read null. The entry keeps what it held
      // until it is written again: at most the ring's few values live on.
      uint64_t n = (uint64_t)整数值(项[1]);
      翊文值* 当 = &槽(当位);
      for (unsigned i = 0; i < 项数; ++i) 当[i] = i < n ? 项[i + 2] : 空值;
      槽(缓数位) = 计(数 - 1);
      return true;
    }
    if (!是缀(槽(务位))) return false;
    翊文值 t = 头(槽(务位));
    槽(务位) = 尾(槽(务位));
    *k = (码)整数值(槽址(t)[0]);  // a task on the heap: (code, item 1, …, item n)
    uint64_t n = 计数(t) - 1;
    for (unsigned i = 1; i <= 项数; ++i) 槽(当位 + i - 1) = i <= n ? 槽址(t)[i] : 空值;
    return true;
  }

  void 推值(翊文值 v) {
    if (整数值(槽(有缓值位)) == 1) 槽(值位) = 造缀(槽(缓值位), 槽(值位));
    槽(缓值位) = v;
    槽(有缓值位) = 计(1);
  }
  翊文值 取值() {
    if (整数值(槽(有缓值位)) == 1) {
      槽(有缓值位) = 计(0);
      翊文值 v = 槽(缓值位);
      槽(缓值位) = 空值;
      return v;
    }
    翊文值 v = 头(槽(值位));
    槽(值位) = 尾(槽(值位));
    return v;
  }

  // Runs tasks until none is left, then returns the one value; a handler's
  // call ends the step. A code without a handler is an unknown step.
  template <std::size_t N>
  跳转 运转(const 处理表<N>& 表) {
    for (;;) {
      码 k;
      if (!取务(&k)) return 上.返回(取值());
      uint64_t i = (uint64_t)k;
      if (i >= N || 表[i] == nullptr) 上.未知序数();
      跳转 跳 = 表[i](上, *this);
      if (跳.码 != nullptr) return 跳;
      上.循环点();
    }
  }

 private:
  // The oldest waiting task onto the list, under the others.
  [[gnu::noinline]] void 移出最旧() {
    uint64_t 底 = 数值(缓底位), 数 = 数值(缓数位);
    uint64_t n = (uint64_t)整数值(环槽(底, 1));
    翊文值* p = 分配槽(n + 1);
    p[0] = 环槽(底, 0);
    for (uint64_t i = 1; i <= n; ++i) p[i] = 环槽(底, (unsigned)i + 1);
    槽(务位) = 造缀(元组值(p, n + 1), 槽(务位));
    槽(缓底位) = 计((底 + 1) % 环数);
    槽(缓数位) = 计(数 - 1);
  }

  // The machine's locals, from 基 on: the task list, the value list, the
  // waiting value and whether there is one, the ring's oldest entry and its
  // count, the current task's items, the ring (code, item count, items).
  enum : unsigned { 务位, 值位, 缓值位, 有缓值位, 缓底位, 缓数位, 当位, 环位 = 当位 + 项数 };
  static constexpr unsigned 环项 = 项数 + 2;

  翊文值& 槽(unsigned i) const { return 上[(局)((unsigned)基 + i)]; }
  翊文值& 环槽(uint64_t e, unsigned j) const { return 槽(环位 + (unsigned)(e % 环数) * 环项 + j); }
  // A count or a code as an integer: never below zero, so without the sign
  // test of 整数.
  static 翊文值 计(uint64_t n) { return {n, 种_整数}; }
  // The ring's counts: integers from 始 on.
  uint64_t 数值(unsigned i) const { return (uint64_t)整数值(槽(i)); }
};
