// The compiled-code toolkit: what every module's functions are written with.
//
// A compiled function is `跳转 f(翊文值* 帧)`. It opens a `编译帧<局, 步>` view
// at its top and switches on the step it resumes at. Each call ends a step
// and names the step that follows; the result of the call is in slot 3 there.
//
// Frame slots: 0 caller frame, 1 continuation code, 2 continuation resume
// point, 3 result of the latest call, 4 resume point, 5 closure, 6 argument,
// 7 and up the locals (the machine names them, 帧位 in 运行时栈.h).
//
// Locals are named: a function declares them once as an enum class ending in
// `局数`; the view works the frame size out from it and, at the entry, nulls
// every local before anything can collect (frames are reused, so a stale slot
// could point into a freed heap). A function without locals uses `无局`.
//
// Steps are named the same way: an enum class whose first enumerator is
// `入口`, the step the runtime enters at (resume point 1); the view only takes
// steps of that type in its calls. A function that never resumes uses `单步`
// (the default) and checks `在入口()`. An escape's continuation resumes its
// frame at the step it was taken at, with the value in slot 3.
//
// Collector safety: a value that must survive a call or a safe point lives in
// a local and is read back from it afterwards; no heap pointer is kept in a
// C++ variable across either.
//
// Worked example: map over a list, `态射 列 f` (list first, then function),
// as a two-argument curried definition whose last stage is 态射末.
//
//   enum class 态射局 { 余, 射, 果, 局数 };   // rest, f, results newest first
//   enum class 态射步 { 入口 = 1, 得果 };     // the entry is 1
//   enum class 态射参 { 列, 射, 参数数 };     // its arguments, in order
//
//   跳转 态射末(翊文值* 帧) {
//     using enum 态射局;
//     编译帧<态射局, 态射步, 态射参> 上{帧, 态射末};
//     switch (上.步()) {
//       case 态射步::入口:                    // the list captured, f the argument
//         上[余] = 上.参(态射参::列);
//         上[射] = 上.参(态射参::射);
//         上[果] = 罄();
//         break;
//       case 态射步::得果:                    // f's result is in slot 3
//         上[果] = 造缀(上.结果(), 上[果]);
//         break;
//       default: 上.未知序数();
//     }
//     翊文值 l = 上[余];
//     if (是缀(l)) {
//       上[余] = 尾(l);
//       return 上.调用(上[射], 头(l), 态射步::得果);
//     }
//     if (!是罄(l)) return 上.匹配失败(l, 匹配失败文本("（态射 列 射）"));
//     return 上.返回(the results turned round);
//   }
//   ... in the initialiser:  登记并填(态射, 柯里定义<2, 态射末>());
//
// A native definition that builds values in proportion to its input takes
// its frame instead (`原生帧定义`): it keeps partial results in locals and
// calls `循环点()` once per round, which passes a safe point every few rounds.
//
//   enum class 倒序局 { 余, 果, 局数 };
//   翊文值 倒序体(原生帧<无参, 倒序局>& 上) {  // 无参: one argument
//     using enum 倒序局;
//     上[余] = 上.参数();
//     上[果] = 罄();
//     while (是缀(上[余])) {
//       上[果] = 造缀(头(上[余]), 上[果]);
//       上[余] = 尾(上[余]);
//       上.循环点();                          // may move everything
//     }
//     return 上[果];
//   }
//   ... 登记并填(倒序, 原生帧定义<无参, 倒序局, 倒序体>());
//
// Arguments are named too. A function of several curried arguments names
// them in application order, as an enum class ending in `参数数`, and reads
// them with 参: the earlier ones are captured in its closure, the last one is
// in the argument slot.
//
//   enum class 前缀参 { 串, 长, 参数数 };
//   编译帧<前缀局, 前缀步, 前缀参> 上{帧, 前缀末};   ... 上.参(前缀参::串) ...
//
// A native definition that allocates a bounded amount is a C++ function of
// its arguments: `翊文值 减体(翊文值 甲, 翊文值 乙)`, defined as
// `原生定义<减体>()`. Constructor fields are read by the names their
// descriptor gives them (`构造字段`), tuples used as records by the names of
// their `元组记录`.
#pragma once
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>

#include "运行时栈.h"

// A detected error of a native body: becomes a raise of its message.
struct 翊文事故 {
  std::string 消息;
};

// ---- constructed values -----------------------------------------------------
// Ends the program: a run-time constructor with more fields than the tag holds.
[[noreturn]] void 构造字段过多(uint64_t 号, uint64_t 数);

// The descriptor of one constructor: its number and field count. Makers and
// field readers check their counts at compile time; the tag holds at most 15
// fields. Every constructed type of the system names its constructors so.
template <uint64_t 号_, unsigned 数_>
struct 构造器 {
  static_assert(数_ <= 15, "a constructor holds at most 15 fields");
  static_assert(号_ > 0 && 号_ <= 0xFFFFFFFFull, "constructor numbers start at 1");
  static constexpr uint64_t 号 = 号_;
  static constexpr unsigned 数 = 数_;
  static constexpr uint64_t 标签 = 构造标签(号_, 数_);

  template <class... 值>
  static 翊文值 造(值... 字段) {
    static_assert(sizeof...(值) == 数_, "wrong number of fields for this constructor");
    if constexpr (数_ == 0) {
      return {0, 标签};
    } else {
      翊文值* p = 分配槽(数_);
      unsigned i = 0;
      ((p[i++] = 字段), ...);
      return {reinterpret_cast<uint64_t>(p), 标签};
    }
  }
  static bool 是(翊文值 v) { return 是构造(v, 号_); }

 protected:
  // Field i, for the descriptor's own named readers (构造字段 below): no
  // code outside a descriptor reads a field by its number.
  template <unsigned i>
  static 翊文值& 取(翊文值 v) {
    static_assert(i < 数_, "field index beyond this constructor");
    return 槽址(v)[i];
  }
};

// The named field readers of a descriptor, in field order:
//   struct 自由变量构 : 构造器<4, 1> { 构造字段(名) };
// gives 自由变量构::名(v), a reference to field 0. The names must not be
// those of the descriptor itself (号, 数, 标签, 造, 是, 取).
#define 构造字段_1(a) \
  static 翊文值& a(翊文值 v) { return 取<0>(v); }
#define 构造字段_2(a, b) \
  构造字段_1(a) static 翊文值& b(翊文值 v) { return 取<1>(v); }
#define 构造字段_3(a, b, c) \
  构造字段_2(a, b) static 翊文值& c(翊文值 v) { return 取<2>(v); }
#define 构造字段_4(a, b, c, d) \
  构造字段_3(a, b, c) static 翊文值& d(翊文值 v) { return 取<3>(v); }
#define 构造字段_5(a, b, c, d, e) \
  构造字段_4(a, b, c, d) static 翊文值& e(翊文值 v) { return 取<4>(v); }
#define 构造字段_选(_1, _2, _3, _4, _5, 名, ...) 名
#define 构造字段(...)                                                                   \
  构造字段_选(__VA_ARGS__, 构造字段_5, 构造字段_4, 构造字段_3, 构造字段_2, 构造字段_1, ) \
  (__VA_ARGS__)
// The count of a field list, for tables that give fields by name (0 to 5).
#define 构造字段数(...) 构造字段数_选(__VA_OPT__(__VA_ARGS__, ) 5, 4, 3, 2, 1, 0)
#define 构造字段数_选(_1, _2, _3, _4, _5, n, ...) n

// Lists: 罄 is (0, 0x1000D), 缀 (head, tail) a two-field constructor 2.
using 罄构 = 构造器<1, 0>;
struct 缀构 : 构造器<2, 2> {
  构造字段(首, 余)
};
static_assert(罄构::标签 == 0x1000D && 缀构::标签 == 0x2020D);
inline 翊文值 罄() { return 罄构::造(); }
inline bool 是罄(翊文值 v) { return 罄构::是(v); }
inline bool 是缀(翊文值 v) { return 缀构::是(v); }
inline 翊文值 造缀(翊文值 头, 翊文值 尾) { return 缀构::造(头, 尾); }
inline 翊文值 头(翊文值 l) { return 缀构::首(l); }
inline 翊文值 尾(翊文值 l) { return 缀构::余(l); }

// Optional values (或可有): 可有 holds one value, 可无 none. Every module builds
// and matches them by these numbers.
struct 可有构 : 构造器<1, 1> {
  构造字段(值)
};
using 可无构 = 构造器<2, 0>;

// The value a declared type is bound to: without parameters the field-less
// constructor 1, with one parameter that wrapped in a one-field constructor 1.
using 类型构 = 构造器<1, 0>;
struct 单参类型构 : 构造器<1, 1> {
  构造字段(参数类型)
};

// A constructed value whose number and fields are known only at run time.
inline 翊文值 造构造(uint64_t k, std::initializer_list<翊文值> 字段) {
  uint64_t n = 字段.size();
  if (n > 15) 构造字段过多(k, n);
  if (n == 0) return 空构造(k);
  翊文值* p = 分配槽(n);
  uint64_t i = 0;
  for (翊文值 v : 字段) p[i++] = v;
  return 构造值(p, k, n);
}
inline 翊文值 字段(翊文值 c, uint64_t i) { return 槽址(c)[i]; }

// A boolean in the form compiled constants and 且/非 write (tag word 0); the
// runtime's services write tag word 5. Tests read bit 0 of either.
inline 翊文值 常爻(bool b) { return {b ? 1u : 0u, 0}; }

// ---- tuples -------------------------------------------------------------------
inline 翊文值 造元组(std::initializer_list<翊文值> 元) {
  uint64_t n = 元.size();
  if (n == 0) return 元组值(nullptr, 0);
  翊文值* p = 分配槽(n);
  uint64_t i = 0;
  for (翊文值 v : 元) p[i++] = v;
  return 元组值(p, n);
}
inline 翊文值 元组项(翊文值 t, uint64_t i) { return 槽址(t)[i]; }
// A tuple used as a record, its fields named by the enum class 域 (whose last
// enumerator is 域数, the count): 造 builds one, 是 tests the shape, 取 reads
// or writes a field. Code outside this file reads tuple fields through one.
template <class 域>
struct 元组记录 {
  static constexpr uint64_t 数 = (uint64_t)域::域数;
  static bool 是(翊文值 t) { return 种类(t) == 种_元组 && 计数(t) == 数; }
  static 翊文值 造(std::initializer_list<翊文值> 项) {
    if (项.size() != 数) 报错并中止("元组记录的字段个数与定义不符");
    return 造元组(项);
  }
  static 翊文值& 取(翊文值 t, 域 f) { return 槽址(t)[(uint64_t)f]; }
};
// A runtime array: the pair of an n-tuple and n.
enum class 数组域 { 元组, 长, 域数 };
using 数组记录 = 元组记录<数组域>;
inline 翊文值 运行时数组(翊文值 元组, uint64_t n) { return 数组记录::造({元组, 整数((int64_t)n)}); }

// ---- frames and calls -------------------------------------------------------
[[noreturn]] void 栈已溢出();

// Enters the closure in g's closure slot with frame g, after the stack mark and the
// collection check with n written slots.
inline 跳转 进入闭包(翊文值* g, uint64_t n) {
  if (g >= 翊文栈垃圾回收阈值) 栈已溢出();
  if (翊文_当前分配指针 > 翊文_当前堆垃圾回收阈值) {
    翊文_过回收阈值(栈指针值(g), 整数((int64_t)n));
  }
  return {闭包码(g[帧_闭包]), g};
}

// Test-only fault injection is not here: the stress switch lives in the
// collector, which lowers the threshold so that every check collects.

template <unsigned N, 翊文代码 末>
跳转 柯里阶段(翊文值* 帧);
template <翊文代码 码, unsigned 别 = 0>
翊文值 静态闭包();

// A frame of a given size: the protocol's operations. Compiled functions use
// the named view 编译帧<局> below; the runtime's own frames whose size
// depends on their content use this directly.
struct 帧基 {
  翊文值* 址;
  翊文代码 码;
  uint32_t 大小;

  int64_t 序数() const { return (int64_t)址[帧_序数].载荷; }
  // The runtime enters every function at resume point 1.
  bool 在入口() const { return 序数() == 入口序数; }
  翊文值& 槽(unsigned i) const { return 址[i]; }
  翊文值 结果() const { return 址[帧_结果]; }
  翊文值 闭包() const { return 址[帧_闭包]; }
  翊文值 参数() const { return 址[帧_参数]; }
  // The slots themselves: a function drops its argument or the last result
  // (so that the collector no longer keeps it), or lets native code write
  // into the result slot.
  翊文值& 参数槽() const { return 址[帧_参数]; }
  翊文值& 结果槽() const { return 址[帧_结果]; }
  // Captured value i of the running closure (slot i + 1 of the tuple).
  翊文值 捕获(unsigned i) const { return 槽址(址[帧_闭包])[i + 1]; }
  // Publishes the frame before native work that may run a safe point.
  void 发布() const { 翊文_栈指针 = 址; }

  // Applies c to a; the result arrives in slot 3 at resume point 续.
  跳转 调用(翊文值 c, 翊文值 a, int64_t 续) const {
    翊文值* g = 新帧(续);
    g[帧_闭包] = c;
    g[帧_参数] = a;
    return 进入闭包(g, 帧_局部);
  }
  // Last action: c applied to a returns straight to this frame's caller.
  跳转 尾调用(翊文值 c, 翊文值 a) const {
    址[帧_结果] = 空值;
    址[帧_序数] = 整数(入口序数);
    址[帧_闭包] = c;
    址[帧_参数] = a;
    return 进入闭包(址, 帧_局部);
  }
  跳转 返回(翊文值 v) const {
    翊文值* 调用者 = 槽址(址[帧_调用者]);
    调用者[帧_结果] = v;
    调用者[帧_序数] = 址[帧_续序数];
    return {代码值(址[帧_续码]), 调用者};
  }
  // Applies c to the arguments in turn; the last application is the result.
  跳转 依次调用(翊文值 c, std::initializer_list<翊文值> 参, int64_t 续) const;
  跳转 依次尾调用(翊文值 c, std::initializer_list<翊文值> 参) const;

  // A call of a known N-argument curried definition with all N arguments:
  // builds the capture tuple once and enters the last stage 末 directly. 末
  // sees the frame and closure that N applications through the stages give.
  template <unsigned N, 翊文代码 末>
  跳转 全调用(std::initializer_list<翊文值> 参, int64_t 续) const {
    翊文值* g = 新帧(续);
    return 进入末阶段<N, 末>(g, 参);
  }
  template <unsigned N, 翊文代码 末>
  跳转 全尾调用(std::initializer_list<翊文值> 参) const {
    return 进入末阶段<N, 末>(址, 参);
  }

  // Raises x: tail call of the current handler.
  跳转 抛出(翊文值 x) const { return 尾调用(当前异常处理器, x); }
  // Raises a new string of 消息, room made for it first (it may be long).
  跳转 事故(const std::string& 消息) const;
  // A pattern match found no branch: dump v, raise the match's text
  // (which begins with "模式匹配错误，缺少分支：").
  跳转 匹配失败(翊文值 v, const char* 文本) const;
  // A native loop's safe point: collects when due, scanning this whole frame.
  // Everything live must be in frame slots; heap pointers in C++ locals are
  // stale afterwards.
  void 安全点() const {
    if (翊文_当前分配指针 > 翊文_当前堆垃圾回收阈值) {
      翊文_栈指针 = 址;
      翊文_过回收阈值(栈指针值(址), 整数(大小));
    }
  }
  // Makes room for one allocation of 槽数 slots: when the rest of the heap
  // is shorter, collects (scanning this frame), and again while the collector
  // is due to grow the heap and the room is still short. Like a safe point,
  // it may move every heap value.
  void 留出(uint64_t 槽数) const;
  // Room for one bounded native step that does not collect: a safe point
  // first, so that the step starts below the collection threshold and the
  // heap's reserve is all the step's, then 留出. The step then checks with
  // 查分配额 that it took no more than it asked for.
  struct 分配额 预留(uint64_t 槽数) const;
  [[noreturn]] 跳转 未知序数() const;

 private:
  // The callee's frame right after this one, with the continuation filled.
  翊文值* 新帧(int64_t 续) const {
    翊文值* g = 址 + 大小;
    if (g >= 翊文栈垃圾回收阈值) 栈已溢出();
    g[帧_调用者] = 栈指针值(址);
    g[帧_续码] = 函数指针值(码);
    g[帧_续序数] = 整数(续);
    g[帧_结果] = 空值;
    g[帧_序数] = 整数(入口序数);
    return g;
  }
  template <unsigned N, 翊文代码 末>
  static 跳转 进入末阶段(翊文值* g, std::initializer_list<翊文值> 参) {
    static_assert(N >= 1);
    if (参.size() != N) 报错并中止("直接调用的参数个数与定义不符");
    const 翊文值* a = 参.begin();
    翊文值 闭包;
    if constexpr (N == 1) {
      闭包 = 静态闭包<末>();
    } else {
      翊文值* p = 分配槽(N);
      p[0] = 函数指针值(柯里阶段<N, 末>);
      for (unsigned i = 0; i + 1 < N; ++i) p[i + 1] = a[i];
      闭包 = 元组值(p, N);
    }
    g[帧_结果] = 空值;
    g[帧_序数] = 整数(入口序数);
    g[帧_闭包] = 闭包;
    g[帧_参数] = a[N - 1];
    if (g >= 翊文栈垃圾回收阈值) 栈已溢出();
    if (翊文_当前分配指针 > 翊文_当前堆垃圾回收阈值) {
      翊文_过回收阈值(栈指针值(g), 整数(帧_局部));
    }
    return {末, g};
  }
};

// What a step made room for: where its allocation must end, and the
// collections so far (a step inside its room never collects).
struct 分配额 {
  uintptr_t 止;
  uint64_t 回收数;
};
inline 分配额 帧基::预留(uint64_t 槽数) const {
  安全点();
  留出(槽数);
  return {reinterpret_cast<uintptr_t>(翊文_当前分配指针) + 槽数 * sizeof(翊文值), 垃圾回收次数};
}
// In builds without NDEBUG and under the stress switch, a step that took
// more than its room, or collected inside it, ends the program: a count that
// is too small fails the tests instead of eating the reserve.
[[noreturn]] void 分配超额();
inline void 查分配额(const 分配额& 额) {
#ifdef NDEBUG
  if (!翊文_回收压力) return;
#endif
  if (垃圾回收次数 != 额.回收数 || reinterpret_cast<uintptr_t>(翊文_当前分配指针) > 额.止) 分配超额();
}

// Argument a of the running function, of the enum class 参名 (whose last
// enumerator is 参数数, the count), in application order: the earlier ones
// are captured in its closure, the last one is in the argument slot. A
// function reads its own as 上.参(a); this serves frame views that functions
// of different arguments share.
template <class 参名>
翊文值 实参(const 帧基& 上, 参名 a) {
  constexpr unsigned 数 = (unsigned)参名::参数数;
  unsigned i = (unsigned)a;
  return i + 1 < 数 ? 上.捕获(i) : 上.参数();
}

// No locals.
enum class 无局 { 局数 };
// No step but the entry.
enum class 单步 : int64_t { 入口 = 1 };
// One argument, read as 参数().
enum class 无参 { 参数数 = 1 };

// Rounds of a native loop between two safe points.
inline constexpr int 循环块 = 64;

// The view a compiled function opens on its frame, with its locals named by
// the enum class 局 (whose last enumerator is 局数, the count) and its steps
// by the enum class 步骤 (whose first enumerator is 入口, the entry). Every
// call names the step it resumes at; no step is a bare number. A function of
// several curried arguments names them, in application order, by the enum
// class 参名 (whose last enumerator is 参数数) and reads them with 参.
template <class 局 = 无局, class 步骤 = 单步, class 参名 = 无参>
struct 编译帧 : 帧基 {
  static constexpr uint32_t 帧大小 = 帧_局部 + (uint32_t)局::局数;
  static constexpr unsigned 参数个数 = (unsigned)参名::参数数;
  static_assert((int64_t)步骤::入口 == 入口序数, "the runtime enters at step 1");
  static_assert(参数个数 >= 1, "a function takes at least one argument");

  编译帧(翊文值* 帧, 翊文代码 码) : 帧基{帧, 码, 帧大小} {
    // Entry: the frame may be a reused one, so no local survives from before.
    if (在入口())
      for (uint32_t i = 帧_局部; i < 帧大小; ++i) 址[i] = 空值;
  }
  翊文值& operator[](局 i) const { return 址[帧_局部 + (uint32_t)i]; }
  // The step the frame resumes at.
  步骤 步() const { return (步骤)序数(); }
  // Argument a: the earlier ones are captured in the closure, the last one is
  // in the argument slot (参数槽()), so it reads null once that is dropped.
  翊文值 参(参名 a) const { return 实参(*this, a); }
  // The captured values are read by name (参), never by number.
  翊文值 捕获(unsigned) const = delete;

  // The calls of 帧基, each resuming at a named step.
  跳转 调用(翊文值 c, 翊文值 a, 步骤 续) const { return 帧基::调用(c, a, (int64_t)续); }
  跳转 依次调用(翊文值 c, std::initializer_list<翊文值> 参, 步骤 续) const {
    return 帧基::依次调用(c, 参, (int64_t)续);
  }
  template <unsigned N, 翊文代码 末>
  跳转 全调用(std::initializer_list<翊文值> 参, 步骤 续) const {
    return 帧基::全调用<N, 末>(参, (int64_t)续);
  }
  // Once per round of a native loop whose rounds allocate a bounded amount:
  // every 循环块 rounds it passes a safe point, which may move every heap
  // value, so the loop keeps what it holds in locals.
  void 循环点() {
    if (++计 >= 循环块) {
      计 = 0;
      安全点();
    }
  }

 private:
  int 计 = 0;
};

// ---- native list work ---------------------------------------------------------
// Turns a chain of fresh cells (that nothing else can see yet) round in place,
// ending in 末尾. Lists built newest first in a loop end with this.
// (Inline: most lists turned or measured are a few cells long.)
inline 翊文值 就地反转(翊文值 l, 翊文值 末尾) {
  while (是缀(l)) {
    翊文值* c = 槽址(l);
    翊文值 下 = c[1];
    c[1] = 末尾;
    末尾 = l;
    l = 下;
  }
  return 末尾;
}
// The length of a list, or -1 with *坏 set to the node that is neither 罄
// nor 缀.
inline int64_t 列长(翊文值 l, 翊文值* 坏) {
  int64_t n = 0;
  while (是缀(l)) {
    ++n;
    l = 尾(l);
  }
  if (!是罄(l)) {
    *坏 = l;
    return -1;
  }
  return n;
}

// The runtime array of a list's elements in order; a node that is neither 罄
// nor 缀 fails the match 匹配文本. Takes n + 2 slots without collecting: a
// caller that cannot bound n makes room first (留出).
翊文值 列转数组(翊文值 l, const char* 匹配文本);

// The list of the n values of a runtime array's tuple in the local 组,
// built from the back in the local 果 of 上 (a view with 循环点).
template <class 帧>
翊文值 元组转列(帧& 上, 翊文值& 组, 翊文值& 果, uint64_t n) {
  果 = 罄();
  for (uint64_t i = n; i > 0; --i) {
    果 = 造缀(元组项(组, i - 1), 果);
    上.循环点();
  }
  return 果;
}
// The list of a runtime array's elements, the same way: its tuple goes to
// the local 组 first.
template <class 帧>
翊文值 数组转列(帧& 上, 翊文值 数组, 翊文值& 组, 翊文值& 果) {
  组 = 数组记录::取(数组, 数组域::元组);
  return 元组转列(上, 组, 果, (uint64_t)整数值(数组记录::取(数组, 数组域::长)));
}

#define 匹配失败文本(文本) ("模式匹配错误，缺少分支：" 文本)

// A new string of bytes held in C++ memory, room made for it first (so it
// may collect, as a safe point does).
inline 翊文值 成串(const 帧基& 上, const std::string& s) {
  上.留出(串槽数(s.size()));
  return 造串(s);
}

// Native work inside a step of a compiled function: a 翊文事故 thrown by 做
// becomes a raise of its message, as in a native definition.
template <class 做法>
跳转 原生步(const 帧基& 上, 做法 做) {
  try {
    return 做();
  } catch (const 翊文事故& e) {
    return 上.事故(e.消息);
  }
}

// The same from inside a native body: dump v, then raise the text.
[[noreturn]] inline void 原生匹配失败(翊文值 v, const char* 文本) {
  翊文_打印通用值(静态串("模式匹配失败式"), v);
  throw 翊文事故{文本};
}

// Field f of the record t, whose shape is checked first: a value of another
// shape fails the match 匹配.
template <class 域>
翊文值 查取(翊文值 t, 域 f, const char* 匹配) {
  if (!元组记录<域>::是(t)) 原生匹配失败(t, 匹配);
  return 元组记录<域>::取(t, f);
}

// ---- definitions ------------------------------------------------------------
// A closure of one slot in static memory: the collector never moves it. 别
// tells apart definitions that share their code but are distinct values.
template <翊文代码 码, unsigned 别>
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
  帧基 上{帧, 柯里阶段<N, 末>, 帧_局部};
  if (!上.在入口()) 上.未知序数();
  uint64_t 已有 = 计数(帧[帧_闭包]) - 1;
  if (已有 + 1 >= N) return {末, 帧};
  翊文值* p = 分配槽(已有 + 2);
  const 翊文值* 旧 = 槽址(帧[帧_闭包]);
  for (uint64_t i = 0; i <= 已有; ++i) p[i] = 旧[i];
  p[已有 + 1] = 帧[帧_参数];
  return 上.返回(元组值(p, 已有 + 2));
}

template <unsigned N, 翊文代码 末, unsigned 别 = 0>
翊文值 柯里定义() {
  static_assert(N >= 1);
  if constexpr (N == 1) {
    return 静态闭包<末, 别>();
  } else {
    return 静态闭包<柯里阶段<N, 末>, 别>();
  }
}

// A closure of the curried definition whose last stage is 末 (N arguments),
// applied to the first few of them: what as many applications through its
// stages give.
template <unsigned N, 翊文代码 末>
翊文值 偏用(std::initializer_list<翊文值> 参) {
  static_assert(N >= 2);
  if (参.size() == 0 || 参.size() >= N) 报错并中止("部分应用的参数个数与定义不符");
  翊文值* p = 分配槽(参.size() + 1);
  p[0] = 函数指针值(柯里阶段<N, 末>);
  uint64_t i = 1;
  for (翊文值 v : 参) p[i++] = v;
  return 元组值(p, 参.size() + 1);
}

// A definition whose whole work is native: 体 is a C++ function of its
// arguments, in application order, each a 翊文值:
//   翊文值 前缀体(翊文值 串, 翊文值 长);  ...  原生定义<前缀体>()
// A thrown 翊文事故 becomes a raise of its message. Its allocation must stay
// within the heap's reserve; work that grows with its input takes its frame
// (原生帧定义).
template <class 函>
struct 原生体元数;
template <class... 参>
struct 原生体元数<翊文值 (*)(参...)> {
  static_assert((std::is_same_v<参, 翊文值> && ...), "a native body takes values");
  static constexpr unsigned 数 = sizeof...(参);
};

template <auto 体>
跳转 原生末(翊文值* 帧) {
  constexpr unsigned N = 原生体元数<decltype(体)>::数;
  static_assert(N >= 1);
  帧基 上{帧, 原生末<体>, 帧_局部};
  if (!上.在入口()) 上.未知序数();
  上.发布();
  try {
    翊文值 v = [&]<unsigned... i>(std::integer_sequence<unsigned, i...>) {
      return 体((i + 1 < N ? 上.捕获(i) : 上.参数())...);
    }(std::make_integer_sequence<unsigned, N>{});
    return 上.返回(v);
  } catch (const 翊文事故& e) {
    return 上.事故(e.消息);
  }
}

template <auto 体, unsigned 别 = 0>
翊文值 原生定义() {
  constexpr unsigned N = 原生体元数<decltype(体)>::数;
  return 柯里定义<N, 原生末<体>, 别>();
}

// The definition of a constructor: the value itself when it has no fields,
// else the curried function of its fields that builds it. 区, any constant
// (the definition's own slot, say), gives each definition a closure of its
// own where descriptors coincide.
template <unsigned>
using 值参 = 翊文值;
template <class 构, auto 区, class 序 = std::make_integer_sequence<unsigned, 构::数>>
struct 构造体;
template <class 构, auto 区, unsigned... i>
struct 构造体<构, 区, std::integer_sequence<unsigned, i...>> {
  static 翊文值 体(值参<i>... 字段) { return 构::造(字段...); }
};
template <class 构, auto 区 = 0>
翊文值 构造定义() {
  if constexpr (构::数 == 0) {
    return 构::造();
  } else {
    return 原生定义<&构造体<构, 区>::体>();
  }
}

// The frame of a native definition whose arguments are named by 参名 (无参:
// one, read as 参数()), with the locals 局. Its arguments stay in the frame
// (captured values and the argument slot), so 参 reads them afresh after
// any safe point.
template <class 参名, class 局 = 无局, class 步骤 = 单步>
using 原生帧 = 编译帧<局, 步骤, 参名>;

template <class 参名, class 局, 翊文值 (*体)(原生帧<参名, 局>&)>
跳转 原生帧末(翊文值* 帧) {
  原生帧<参名, 局> 上{帧, 原生帧末<参名, 局, 体>};
  if (!上.在入口()) 上.未知序数();
  上.发布();
  try {
    翊文值 v = 体(上);
    return 上.返回(v);
  } catch (const 翊文事故& e) {
    return 上.事故(e.消息);
  }
}

template <class 参名, class 局, 翊文值 (*体)(原生帧<参名, 局>&), unsigned 别 = 0>
翊文值 原生帧定义() {
  return 柯里定义<原生帧<参名, 局>::参数个数, 原生帧末<参名, 局, 体>, 别>();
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
  编译帧<> 上{帧, 简单初始化<填>};
  if (!上.在入口()) 上.未知序数();
  上.发布();
  填();
  return 上.返回(空值);
}
