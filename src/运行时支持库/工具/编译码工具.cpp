// The compiled-code toolkit's out-of-line parts.
#include "编译码工具.h"

#include <cstdio>

void 栈已溢出() { 报错并中止("翊文栈已溢出，请增大栈空间后重试"); }

void 分配超额() { 报错并中止("原生步骤的分配超出了为它留出的空间"); }

void 构造字段过多(uint64_t 号, uint64_t 数) {
  std::fprintf(stderr, "构造器 %llu 有 %llu 个字段，超过标签所能记录的十五个\n", (unsigned long long)号,
               (unsigned long long)数);
  报错并中止("构造器字段数超过上限");
}


跳转 帧基::未知序数() const {
  翊文_栈指针 = 址;
  翊文_运行时报错并中止(静态串("不认识的调用序数"), 址[帧_序数]);
}

跳转 帧基::匹配失败(翊文值 v, const char* 文本) const {
  发布();
  翊文_打印通用值(静态串("模式匹配失败式"), v);
  return 抛出(静态串(文本));
}

跳转 帧基::事故(const std::string& 消息) const { return 抛出(成串(*this, 消息)); }

void 帧基::留出(uint64_t 槽数) const {
  auto 余槽 = [] { return (uint64_t)(当前堆结束 - 翊文_当前分配指针); };
  auto 回收 = [this] {
    翊文_栈指针 = 址;
    翊文_函数调用前垃圾回收(栈指针值(址), 整数(大小));
  };
  if (余槽() >= 槽数) return;
  回收();
  // Still short: the heap doubles (up to its maximum) until the allocation
  // fits; past the maximum the allocation reports the exhausted heap.
  while (余槽() < 槽数 && (uint64_t)(当前堆结束 - 当前堆) < 最大堆大小) {
    应扩展堆 = true;
    回收();
  }
}

翊文值 列转数组(翊文值 l, const char* 匹配文本) {
  翊文值 坏;
  int64_t n = 列长(l, &坏);
  if (n < 0) 原生匹配失败(坏, 匹配文本);
  翊文值* 元 = n ? 分配槽((uint64_t)n) : nullptr;
  for (int64_t i = 0; i < n; ++i, l = 尾(l)) 元[i] = 头(l);
  return 运行时数组(元组值(元, (uint64_t)n), (uint64_t)n);
}

namespace {
// Applies the frame's closure to the arguments in its locals in turn, the
// count still to apply in its argument slot. They lie last first, so that
// the frame ends after the next one and shrinks as they are used up; the
// last application is a tail call.
enum class 依次步 : int64_t { 入口 = 1, 得果 };
跳转 依次应用码(翊文值* 帧);
// Its view: the size follows from the count, the calls take named steps.
struct 依次帧 : 帧基 {
  explicit 依次帧(翊文值* 帧) : 帧基{帧, 依次应用码, 帧_局部 + (uint32_t)帧[帧_参数].载荷} {}
  依次步 步() const { return (依次步)序数(); }
  跳转 调用(翊文值 c, 翊文值 a, 依次步 续) const { return 帧基::调用(c, a, (int64_t)续); }
};

跳转 依次应用码(翊文值* 帧) {
  依次帧 上{帧};
  翊文值 c;
  switch (上.步()) {
    case 依次步::入口: c = 上.闭包(); break;
    case 依次步::得果: c = 上.结果(); break;
    default: 上.未知序数();
  }
  uint64_t 余 = 上.参数().载荷;
  翊文值 a = 上.槽(帧_局部 + (unsigned)(余 - 1));
  if (余 == 1) return 上.尾调用(c, a);
  上.参数槽() = 整数((int64_t)(余 - 1));
  return 上.调用(c, a, 依次步::得果);
}

跳转 进入依次应用(翊文值* g, 翊文值 c, std::initializer_list<翊文值> 参) {
  uint64_t n = 参.size();
  g[帧_结果] = 空值;
  g[帧_序数] = 整数(入口序数);
  g[帧_闭包] = c;
  g[帧_参数] = 整数((int64_t)n);
  uint64_t i = 帧_局部 + n;
  for (翊文值 a : 参) g[--i] = a;
  if (翊文_当前分配指针 > 翊文_当前堆垃圾回收阈值) {
    翊文_过回收阈值(栈指针值(g), 整数((int64_t)(帧_局部 + n)));
  }
  return {依次应用码, g};
}
}  // namespace

跳转 帧基::依次调用(翊文值 c, std::initializer_list<翊文值> 参, int64_t 续) const {
  if (参.size() == 1) return 调用(c, *参.begin(), 续);
  翊文值* g = 址 + 大小;
  if (g >= 翊文栈垃圾回收阈值) 栈已溢出();
  g[帧_调用者] = 栈指针值(址);
  g[帧_续码] = 函数指针值(码);
  g[帧_续序数] = 整数(续);
  return 进入依次应用(g, c, 参);
}

跳转 帧基::依次尾调用(翊文值 c, std::initializer_list<翊文值> 参) const {
  if (参.size() == 1) return 尾调用(c, *参.begin());
  return 进入依次应用(址, c, 参);
}

