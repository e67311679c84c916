#include "测试工具.h"

#include <cstdlib>

namespace 测试 {
namespace {
翊文值 结果槽;
bool 已抛出;

// Handler for applications: records the raised value and stops the loop.
跳转 记录异常码(翊文值* 帧) {
  结果槽 = 帧[6];
  已抛出 = true;
  return {nullptr, 帧};
}

// Runs in the first frame: applies slot 5 to the arguments in locals.
跳转 驱动码(翊文值* 帧) {
  uint64_t m = 帧[6].载荷;
  编译帧 上{帧, 驱动码, (uint32_t)(7 + m)};
  switch (上.序数()) {
    case 1:
      if (m == 1) return 上.调用(上.闭包(), 上.局(0), 2);
      if (m == 2) return 上.依次调用(上.闭包(), {上.局(0), 上.局(1)}, 2);
      if (m == 3) return 上.依次调用(上.闭包(), {上.局(0), 上.局(1), 上.局(2)}, 2);
      return 上.依次调用(上.闭包(), {上.局(0), 上.局(1), 上.局(2), 上.局(3)}, 2);
    case 2: 结果槽 = 上.结果(); return {nullptr, 帧};
    default: 上.未知序数();
  }
}
}  // namespace

bool 压力() {
  const char* s = std::getenv("QK_TEST_GC_STRESS");
  return s && s[0] == '1';
}

void 准备(uint64_t 堆MB, uint64_t 栈单位, uint64_t 最大堆MB) {
  翊文_回收压力 = 压力();
  翊文_初始化运行时(堆MB * 65536, 最大堆MB * 65536, 栈单位 * 1048576, false, false);
  结果槽 = 空值;
  翊文_登记垃圾回收根(静态对象值(&结果槽));
  翊文值* f = 翊文栈开始;
  f[0] = 栈指针值(f);
  f[1] = 函数指针值(翊文程序退出续延);
  f[2] = 整数(1);
  f[3] = 空值;
  f[4] = 整数(1);
  翊文_启动模块上限 = 88;
  翊文_运行({翊文_程序入口, f});
}

应用结果 应用(翊文值 f, std::initializer_list<翊文值> 参) {
  if (参.size() < 1 || 参.size() > 4) ADD_FAILURE() << "1 to 4 arguments";
  翊文值 原处理器 = 当前异常处理器;
  当前异常处理器 = 静态闭包<记录异常码>();
  已抛出 = false;
  翊文值* g = 翊文栈开始;
  g[0] = 栈指针值(g);
  g[1] = 函数指针值(翊文程序退出续延);
  g[2] = 整数(1);
  g[3] = 空值;
  g[4] = 整数(1);
  g[5] = f;
  g[6] = 整数((int64_t)参.size());
  int i = 7;
  for (翊文值 a : 参) g[i++] = a;
  翊文_栈指针 = g;
  翊文_运行({驱动码, g});
  // A raise may leave a try's previous handler installed; put the global back.
  if (已抛出) 续延重置();
  当前异常处理器 = 原处理器;
  return {已抛出, 结果槽};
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
}  // namespace 测试
