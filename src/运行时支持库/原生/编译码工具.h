// The compiled-code toolkit: what every module's functions are written with.
//
// A compiled function is `跳转 f(翊文值* 帧)`. It builds a `帧` view at its top
// and switches on the resume point: 1 is the entry, later steps count down so
// the last one is 2. Each call ends a step and names the step that follows.
//
// Frame slots: 0 caller frame, 1 continuation code, 2 continuation resume
// point, 3 result of the latest call, 4 resume point, 5 closure, 6 argument,
// 7 and up locals (帧::局).
//
// Collector safety: a value that must survive a call lives in a frame slot
// and is read back after the call; entry() nulls the locals first, since
// frames are reused.
//
// Worked example: map over a list, `态射 列 f` (list first, then function),
// as a two-argument curried definition whose last stage is 态射末.
//
//   static 跳转 态射末(翊文值* 帧) {
//     编译帧 上{帧, 态射末, 10};          // code and frame size
//     switch (上.序数()) {
//       case 1:                              // f in slot 6, list captured
//         上.入口();
//         上.局(0) = 上.捕获(0);              // rest of the list
//         上.局(1) = 上.参数();               // f
//         上.局(2) = 罄();                    // results, newest first
//         break;
//       case 2:                              // f's result is in slot 3
//         上.局(2) = 造缀(上.结果(), 上.局(2));
//         break;
//       default: 上.未知序数();
//     }
//     翊文值 l = 上.局(0);
//     if (是缀(l)) {
//       上.局(0) = 尾(l);
//       return 上.调用(上.局(1), 头(l), 2);  // continue at step 2
//     }
//     if (!是罄(l)) return 上.匹配失败(l, 匹配失败文本("（态射 列 射）"));
//     return 上.返回(newest-first results turned round);
//   }
//   ... in the initialiser:  登记并填(态射, 柯里定义<2, 态射末>());
#pragma once
#include <initializer_list>
#include <string>
#include <utility>

#include "运行时栈.h"

// A detected error of a native body: becomes a raise of its message.
struct 翊文事故 {
  std::string 消息;
};

// ---- value building -------------------------------------------------------
inline 翊文值 造元组(std::initializer_list<翊文值> 元) {
  uint64_t n = 元.size();
  if (n == 0) return 元组值(nullptr, 0);
  翊文值* p = 分配槽(n);
  uint64_t i = 0;
  for (翊文值 v : 元) p[i++] = v;
  return 元组值(p, n);
}
inline 翊文值 造构造(uint64_t k, std::initializer_list<翊文值> 字段) {
  uint64_t n = 字段.size();
  if (n == 0) return 空构造(k);
  翊文值* p = 分配槽(n);
  uint64_t i = 0;
  for (翊文值 v : 字段) p[i++] = v;
  return 构造值(p, k, n);
}
inline 翊文值 造缀(翊文值 头, 翊文值 尾) {
  翊文值* p = 分配槽(2);
  p[0] = 头;
  p[1] = 尾;
  return {reinterpret_cast<uint64_t>(p), 缀标签};
}
inline 翊文值 元组项(翊文值 t, uint64_t i) { return 槽址(t)[i]; }
inline 翊文值 字段(翊文值 c, uint64_t i) { return 槽址(c)[i]; }
inline 翊文值 头(翊文值 l) { return 槽址(l)[0]; }
inline 翊文值 尾(翊文值 l) { return 槽址(l)[1]; }
// A runtime array: the pair of an n-tuple and n.
inline 翊文值 运行时数组(翊文值 元组, uint64_t n) { return 造元组({元组, 整数((int64_t)n)}); }

// ---- calls ------------------------------------------------------------------
[[noreturn]] void 栈已溢出();

// Enters the closure in g[5] with frame g, after the stack mark and the
// collection check with n written slots.
inline 跳转 进入闭包(翊文值* g, uint64_t n) {
  if (g >= 翊文栈垃圾回收阈值) 栈已溢出();
  if (翊文_当前分配指针 > 翊文_当前堆垃圾回收阈值) {
    翊文_函数调用前垃圾回收(栈指针值(g), 整数((int64_t)n));
  }
  return {代码值(槽址(g[5])[0]), g};
}

// Test-only fault injection is not here: the stress switch lives in the
// collector, which lowers the threshold so that every check collects.

struct 编译帧 {
  翊文值* 址;
  翊文代码 码;
  uint32_t 大小;

  int64_t 序数() const { return (int64_t)址[4].载荷; }
  翊文值& 槽(unsigned i) const { return 址[i]; }
  翊文值& 局(unsigned i) const { return 址[7 + i]; }
  翊文值 结果() const { return 址[3]; }
  翊文值 闭包() const { return 址[5]; }
  翊文值 参数() const { return 址[6]; }
  // Captured value i of the running closure (slot i + 1 of the tuple).
  翊文值 捕获(unsigned i) const { return 槽址(址[5])[i + 1]; }
  // Entry step: null every local, before anything can collect.
  void 入口() const {
    for (uint32_t i = 7; i < 大小; ++i) 址[i] = 空值;
  }
  // Publishes the frame before native work that may run a safe point.
  void 发布() const { 翊文_栈指针 = 址; }

  // Applies c to a; the result arrives in slot 3 at resume point 续.
  跳转 调用(翊文值 c, 翊文值 a, int64_t 续) const {
    翊文值* g = 址 + 大小;
    if (g >= 翊文栈垃圾回收阈值) 栈已溢出();
    g[0] = 栈指针值(址);
    g[1] = 函数指针值(码);
    g[2] = 整数(续);
    g[3] = 空值;
    g[4] = 整数(1);
    g[5] = c;
    g[6] = a;
    return 进入闭包(g, 7);
  }
  // Last action: c applied to a returns straight to this frame's caller.
  跳转 尾调用(翊文值 c, 翊文值 a) const {
    址[3] = 空值;
    址[4] = 整数(1);
    址[5] = c;
    址[6] = a;
    return 进入闭包(址, 7);
  }
  跳转 返回(翊文值 v) const {
    翊文值* 调用者 = 槽址(址[0]);
    调用者[3] = v;
    调用者[4] = 址[2];
    return {代码值(址[1]), 调用者};
  }
  // Applies c to the arguments in turn; the last application is the result.
  跳转 依次调用(翊文值 c, std::initializer_list<翊文值> 参, int64_t 续) const;
  跳转 依次尾调用(翊文值 c, std::initializer_list<翊文值> 参) const;
  // Raises x: tail call of the current handler.
  跳转 抛出(翊文值 x) const { return 尾调用(当前异常处理器, x); }
  跳转 事故(const std::string& 消息) const { return 抛出(造串(消息)); }
  // A pattern match found no branch: dump v, raise the match's text
  // (which begins with "模式匹配错误，缺少分支：").
  跳转 匹配失败(翊文值 v, const char* 文本) const;
  // A native loop's safe point: collects when due, scanning this whole frame.
  // Everything live must be in frame slots; heap pointers in C++ locals are
  // stale afterwards.
  void 安全点() const {
    if (翊文_当前分配指针 > 翊文_当前堆垃圾回收阈值) {
      翊文_栈指针 = 址;
      翊文_函数调用前垃圾回收(栈指针值(址), 整数(大小));
    }
  }
  [[noreturn]] 跳转 未知序数() const;
};

#define 匹配失败文本(文本) ("模式匹配错误，缺少分支：" 文本)

// The same from inside a native body: dump v, then raise the text.
[[noreturn]] inline void 原生匹配失败(翊文值 v, const char* 文本) {
  翊文_打印通用值(静态串("模式匹配失败式"), v);
  throw 翊文事故{文本};
}

// ---- definitions ------------------------------------------------------------
// A closure of one slot in static memory: the collector never moves it.
template <翊文代码 码>
翊文值 静态闭包() {
  static 翊文值 体[1];
  体[0] = 函数指针值(码);
  return 元组值(体, 1);
}

// Stage of an N-argument curried function: gathers arguments into closures
// (code, a1, ..., ak); the N-th application runs 末 in the same frame, where
// 末 finds a1..a(N-1) captured and the last argument in slot 6.
template <unsigned N, 翊文代码 末>
跳转 柯里阶段(翊文值* 帧) {
  if (帧[4].载荷 != 1) {
    编译帧{帧, 柯里阶段<N, 末>, 7}.未知序数();
  }
  uint64_t 已有 = 计数(帧[5]) - 1;
  if (已有 + 1 >= N) return {末, 帧};
  翊文值* p = 分配槽(已有 + 2);
  const 翊文值* 旧 = 槽址(帧[5]);
  for (uint64_t i = 0; i <= 已有; ++i) p[i] = 旧[i];
  p[已有 + 1] = 帧[6];
  return 编译帧{帧, 柯里阶段<N, 末>, 7}.返回(元组值(p, 已有 + 2));
}

template <unsigned N, 翊文代码 末>
翊文值 柯里定义() {
  static_assert(N >= 1);
  if constexpr (N == 1) {
    return 静态闭包<末>();
  } else {
    return 静态闭包<柯里阶段<N, 末>>();
  }
}

// A definition whose whole work is native: 体 gets its N arguments in
// application order. A thrown 翊文事故 becomes a raise of its message.
using 原生体 = 翊文值 (*)(const 翊文值* 参);

template <unsigned N, 原生体 体>
跳转 原生末(翊文值* 帧) {
  编译帧 上{帧, 原生末<N, 体>, 7};
  if (上.序数() != 1) 上.未知序数();
  翊文值 参[N];
  for (unsigned i = 0; i + 1 < N; ++i) 参[i] = 上.捕获(i);
  参[N - 1] = 上.参数();
  上.发布();
  try {
    return 上.返回(体(参));
  } catch (const 翊文事故& e) {
    return 上.事故(e.消息);
  }
}

template <unsigned N, 原生体 体>
翊文值 原生定义() {
  return 柯里定义<N, 原生末<N, 体>>();
}

// Registers a module's definition slot as a root, then fills it.
inline void 登记并填(翊文值& 槽, 翊文值 v) {
  翊文_登记垃圾回收根(静态对象值(&槽));
  槽 = v;
}
inline void 登记(翊文值& 槽) { 翊文_登记垃圾回收根(静态对象值(&槽)); }

// The initialiser of a module whose definitions need no calls: runs 填 (which
// registers and fills every slot in order) and returns null to the chain.
template <void (*填)()>
跳转 简单初始化(翊文值* 帧) {
  编译帧 上{帧, 简单初始化<填>, 5};
  if (上.序数() != 1) 上.未知序数();
  上.发布();
  填();
  return 上.返回(空值);
}
