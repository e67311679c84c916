// The start-up chain: every module's initialiser once, in the fixed order,
// and the application of a closure for the test harness and the benchmark.
// A module that is not part of this build has no initialiser (its weak
// reference is null) and is skipped.
#include <iterator>

#include "编译码工具.h"

// The modules in the order the system starts them, each named once: what a
// module's initialiser fills, the modules after it may read.
#define 启动顺序(X) \
  X(标准库::数据结构::函数操作) \
  X(标准库::语言核心::不安全) \
  X(标准库::语言核心::内建类型) \
  X(标准库::语言核心::动态分类) \
  X(标准库::语言核心::异常) \
  X(标准库::语言核心::引用) \
  X(标准库::语言核心::续延) \
  X(标准库::语言核心) \
  X(标准库::输入输出::笔) \
  X(标准库::输入输出) \
  X(标准库::控制::惰性求值) \
  X(标准库::操作系统::环境变量) \
  X(标准库::操作系统::系统名称) \
  X(标准库::操作系统::进程) \
  X(标准库::数学运算::大小) \
  X(标准库::数学运算::转换) \
  X(标准库::数学运算::随机) \
  X(标准库::数据结构::可选值) \
  X(标准库::数据结构::字节串) \
  X(标准库::数据结构::小数操作) \
  X(标准库::数据结构::爻术) \
  X(标准库::数据结构::整数操作) \
  X(标准库::操作系统::时间) \
  X(标准库::数据结构::多态列) \
  X(标准库::数据结构::多态列工具) \
  X(标准库::数学运算::具体列) \
  X(标准库::数学运算::数组转换) \
  X(标准库::数学运算) \
  X(标准库::数据结构::字符串术) \
  X(标准库::数据结构::字符流术) \
  X(标准库::数据结构::对子术) \
  X(标准库::数据结构::特殊字符) \
  X(标准库::网络::传输控制协议) \
  X(标准库::网络::超文本传输协议) \
  X(标准库::控制::异步) \
  X(标准库::控制) \
  X(标准库::操作系统::命令行参数) \
  X(标准库::操作系统::子进程) \
  X(标准库::操作系统::文件系统) \
  X(标准库::数据结构::列表搜索) \
  X(标准库::数据结构::字典术) \
  X(标准库::数据结构) \
  X(标准库::网络::异步传输控制协议) \
  X(标准库::网络) \
  X(标准库::翊文标准内核) \
  X(标准库::操作系统::路径) \
  X(标准库::操作系统) \
  X(标准库::总集) \
  X(编译器核心::编译数据::抽象绑定树结构::抽象语法树::内建常量数据) \
  X(编译器核心::编译数据::抽象绑定树结构::抽象语法树::内建常量表示方法) \
  X(编译器核心::编译数据::抽象绑定树结构::抽象语法树::结构名称操作数据) \
  X(编译器核心::编译数据::编译配置::全局配置) \
  X(编译器核心::编译数据::编译配置::编译期输出) \
  X(编译器核心::编译步骤::语法分析::整数小数解析) \
  X(拓展库::癸象工具::癸象数据结构) \
  X(拓展库::顺序标识符::顺序标识符) \
  X(构建基础::包定位) \
  X(编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树数据) \
  X(编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示) \
  X(构建基础::包上下文) \
  X(编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::抽象语法树反序列化工具) \
  X(编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::抽象语法树反序列化节点名称) \
  X(编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::抽象语法树序列化工具) \
  X(编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树基础操作) \
  X(编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树方法) \
  X(编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树相等方法) \
  X(编译器核心::编译步骤::语法分析::导入解析) \
  X(编译器核心::编译数据::抽象绑定树结构::抽象语法树::副作用检查) \
  X(编译器核心::编译数据::抽象绑定树结构::抽象语法树::复杂度计算) \
  X(编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::序列化总集) \
  X(编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法友好表示方法) \
  X(编译器核心::编译数据::抽象绑定树结构::抽象语法树::总集) \
  X(编译器核心::编译数据::抽象绑定树结构::模块操作) \
  X(编译器核心::编译数据::操作符::操作符数据结构) \
  X(编译器核心::编译步骤::语法分析::具体语法树) \
  X(编译器核心::编译步骤::语法分析::函数合集) \
  X(编译器核心::编译步骤::语法分析::注释操作) \
  X(编译器核心::编译步骤::语法分析::词法解析) \
  X(编译器核心::编译数据::操作符::操作符操作) \
  X(编译器核心::编译数据::操作符::内建操作符::内建操作符对象定义) \
  X(编译器核心::编译数据::操作符::内建操作符::内建操作符类型定义) \
  X(编译器核心::编译数据::操作符::内建操作符::文言符集) \
  X(编译器核心::编译数据::操作符::内建操作符::总集) \
  X(编译器核心::编译步骤::语法分析::表达式解析输入分析) \
  X(编译器核心::编译步骤::语法分析::表达式解析) \
  X(编译器核心::编译步骤::语法分析::抽象语法分析工具) \
  X(编译器核心::编译步骤::语法分析::抽象语法分析) \
  X(源码排版::总集) \
  X(源码格式化::入口)

#define 弱初始化(模块) \
  namespace 模块 {          \
  [[gnu::weak]] 跳转 初始化(翊文值* 帧); \
  }
启动顺序(弱初始化)
#undef 弱初始化

namespace {
#define 初始化项(模块) 模块::初始化,
翊文代码 const 模块初始化[] = {启动顺序(初始化项)};
#undef 初始化项
constexpr int 模块数 = (int)std::size(模块初始化);
static_assert(模块数 == 89);

// The closures the chain calls the initialisers through: one slot each, in
// static memory, which the collector leaves where it is.
翊文值 初始化闭包体[模块数];

enum class 启动局 { 下个, 局数 };  // the number of the next module, from 1
enum class 启动步 : int64_t { 入口 = 1, 初始化后 };
}  // namespace

int 翊文_启动模块上限 = 模块数;

// Runs in the first frame; returns null once the last module up to the
// limit is initialised.
跳转 翊文_程序入口(翊文值* 帧) {
  using enum 启动局;
  编译帧<启动局, 启动步> 上{帧, 翊文_程序入口};
  int m = 1;
  switch (上.步()) {
    case 启动步::入口:
      // The first frame's closure and argument slots are not written by
      // whoever made it, and the collector scans them.
      帧[帧_闭包] = 空值;
      上.参数槽() = 空值;
      break;
    case 启动步::初始化后: m = (int)整数值(上[下个]); break;
    default: 上.未知序数();
  }
  while (m <= 翊文_启动模块上限 && 模块初始化[m - 1] == nullptr) ++m;
  if (m > 翊文_启动模块上限) return 上.返回(空值);
  上[下个] = 整数(m + 1);
  初始化闭包体[m - 1] = 函数指针值(模块初始化[m - 1]);
  return 上.调用(元组值(&初始化闭包体[m - 1], 1), 空值, 启动步::初始化后);
}

namespace {
// Roots of the current set-up: the result, and the caller's handler, which
// moves with the heap while the application runs.
翊文值 应用结果槽;
翊文值 应用原处理器;
bool 应用已抛出;
// The arguments of the application about to start: the driver's entry
// takes them at once, before anything can collect, so they are no root.
翊文值 待应用参数[4];

// Handler for 翊文_应用: records the raised value and stops the loop.
跳转 记录异常码(翊文值* 帧) {
  应用结果槽 = 帧[帧_参数];
  应用已抛出 = true;
  return {nullptr, 帧};
}

enum class 应用步 : int64_t { 入口 = 1, 得果 };

// Runs in the first frame: applies its closure to the arguments waiting, as
// many as its argument slot says.
跳转 应用驱动码(翊文值* 帧) {
  编译帧<无局, 应用步> 上{帧, 应用驱动码};
  switch (上.步()) {
    case 应用步::入口: {
      uint64_t m = 上.参数().载荷;
      翊文值 甲 = 待应用参数[0], 乙 = 待应用参数[1], 丙 = 待应用参数[2], 丁 = 待应用参数[3];
      for (翊文值& a : 待应用参数) a = 空值;
      if (m == 1) return 上.调用(上.闭包(), 甲, 应用步::得果);
      if (m == 2) return 上.依次调用(上.闭包(), {甲, 乙}, 应用步::得果);
      if (m == 3) return 上.依次调用(上.闭包(), {甲, 乙, 丙}, 应用步::得果);
      return 上.依次调用(上.闭包(), {甲, 乙, 丙, 丁}, 应用步::得果);
    }
    case 应用步::得果: 应用结果槽 = 上.结果(); return {nullptr, 帧};
    default: 上.未知序数();
  }
}
}  // namespace

应用结果 翊文_应用(翊文值 f, std::initializer_list<翊文值> 参) {
  if (参.size() < 1 || 参.size() > 4) 报错并中止("翊文_应用只接受一至四个参数");
  bool 已登记 = false;
  for (uint32_t i = 0; i < 垃圾回收根数量; ++i) 已登记 |= 垃圾回收根[i] == &应用结果槽;
  if (!已登记) {
    // A new set-up: whatever the slots held pointed into a heap now gone.
    应用结果槽 = 空值;
    应用原处理器 = 空值;
    翊文_登记垃圾回收根(静态对象值(&应用结果槽));
    翊文_登记垃圾回收根(静态对象值(&应用原处理器));
  }
  应用原处理器 = 当前异常处理器;
  当前异常处理器 = 静态闭包<记录异常码>();
  应用已抛出 = false;
  翊文值* g = 翊文_建首帧();
  g[帧_闭包] = f;
  g[帧_参数] = 整数((int64_t)参.size());
  int i = 0;
  for (翊文值 a : 参) 待应用参数[i++] = a;
  翊文_运行({应用驱动码, g});
  // A raise abandons every escape above the first frame, and may leave a
  // try's handler installed: put the caller's back.
  if (应用已抛出) 续延重置();
  当前异常处理器 = 应用原处理器;
  应用原处理器 = 空值;
  return {应用已抛出, 应用结果槽};
}
