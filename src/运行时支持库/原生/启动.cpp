// Program start and the start-up chain: every module's initialiser once, in
// the fixed order. A module that is not part of this build has no
// initialiser (its weak reference is null) and is skipped.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "编译码工具.h"

namespace 标准库::数据结构::函数操作 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::语言核心::不安全 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::语言核心::内建类型 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::语言核心::动态分类 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::语言核心::异常 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::语言核心::引用 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::语言核心::续延 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::语言核心 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::输入输出::笔 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::输入输出 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::控制::惰性求值 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::操作系统::环境变量 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::操作系统::系统名称 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::操作系统::进程 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::数学运算::大小 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::数学运算::转换 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::数学运算::随机 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::数据结构::可选值 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::数据结构::字节串 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::数据结构::小数操作 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::数据结构::爻术 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::数据结构::整数操作 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::操作系统::时间 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::数据结构::多态列 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::数据结构::多态列工具 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::数学运算::具体列 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::数学运算::数组转换 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::数学运算 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::数据结构::字符串术 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::数据结构::字符流术 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::数据结构::对子术 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::数据结构::特殊字符 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::网络::传输控制协议 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::网络::超文本传输协议 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::控制::异步 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::控制 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::操作系统::命令行参数 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::操作系统::子进程 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::操作系统::文件系统 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::数据结构::列表搜索 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::数据结构::字典术 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::数据结构 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::网络::异步传输控制协议 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::网络 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::翊文标准内核 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::操作系统::路径 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::操作系统 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 标准库::总集 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::内建常量数据 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::内建常量表示方法 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::结构名称操作数据 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译数据::编译配置::全局配置 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译数据::编译配置::编译期输出 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译步骤::语法分析::整数小数解析 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 拓展库::癸象工具::癸象数据结构 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 拓展库::顺序标识符::顺序标识符 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 构建基础::包定位 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树数据 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 构建基础::包上下文 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::抽象语法树反序列化工具 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::抽象语法树反序列化节点名称 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::抽象语法树序列化工具 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树基础操作 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树方法 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树相等方法 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译步骤::语法分析::导入解析 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::副作用检查 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::复杂度计算 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::序列化总集 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法友好表示方法 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::总集 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译数据::抽象绑定树结构::模块操作 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译数据::操作符::操作符数据结构 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译步骤::语法分析::具体语法树 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译步骤::语法分析::函数合集 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译步骤::语法分析::注释操作 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译步骤::语法分析::词法解析 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译数据::操作符::操作符操作 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译数据::操作符::内建操作符::内建操作符对象定义 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译数据::操作符::内建操作符::内建操作符类型定义 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译数据::操作符::内建操作符::文言符集 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译数据::操作符::内建操作符::总集 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译步骤::语法分析::表达式解析输入分析 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译步骤::语法分析::表达式解析 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译步骤::语法分析::抽象语法分析工具 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 编译器核心::编译步骤::语法分析::抽象语法分析 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 源码排版::总集 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }
namespace 源码格式化::入口 { [[gnu::weak]] 跳转 初始化(翊文值* 帧); }

namespace {
翊文代码 const 模块初始化[] = {
    标准库::数据结构::函数操作::初始化,
    标准库::语言核心::不安全::初始化,
    标准库::语言核心::内建类型::初始化,
    标准库::语言核心::动态分类::初始化,
    标准库::语言核心::异常::初始化,
    标准库::语言核心::引用::初始化,
    标准库::语言核心::续延::初始化,
    标准库::语言核心::初始化,
    标准库::输入输出::笔::初始化,
    标准库::输入输出::初始化,
    标准库::控制::惰性求值::初始化,
    标准库::操作系统::环境变量::初始化,
    标准库::操作系统::系统名称::初始化,
    标准库::操作系统::进程::初始化,
    标准库::数学运算::大小::初始化,
    标准库::数学运算::转换::初始化,
    标准库::数学运算::随机::初始化,
    标准库::数据结构::可选值::初始化,
    标准库::数据结构::字节串::初始化,
    标准库::数据结构::小数操作::初始化,
    标准库::数据结构::爻术::初始化,
    标准库::数据结构::整数操作::初始化,
    标准库::操作系统::时间::初始化,
    标准库::数据结构::多态列::初始化,
    标准库::数据结构::多态列工具::初始化,
    标准库::数学运算::具体列::初始化,
    标准库::数学运算::数组转换::初始化,
    标准库::数学运算::初始化,
    标准库::数据结构::字符串术::初始化,
    标准库::数据结构::字符流术::初始化,
    标准库::数据结构::对子术::初始化,
    标准库::数据结构::特殊字符::初始化,
    标准库::网络::传输控制协议::初始化,
    标准库::网络::超文本传输协议::初始化,
    标准库::控制::异步::初始化,
    标准库::控制::初始化,
    标准库::操作系统::命令行参数::初始化,
    标准库::操作系统::子进程::初始化,
    标准库::操作系统::文件系统::初始化,
    标准库::数据结构::列表搜索::初始化,
    标准库::数据结构::字典术::初始化,
    标准库::数据结构::初始化,
    标准库::网络::异步传输控制协议::初始化,
    标准库::网络::初始化,
    标准库::翊文标准内核::初始化,
    标准库::操作系统::路径::初始化,
    标准库::操作系统::初始化,
    标准库::总集::初始化,
    编译器核心::编译数据::抽象绑定树结构::抽象语法树::内建常量数据::初始化,
    编译器核心::编译数据::抽象绑定树结构::抽象语法树::内建常量表示方法::初始化,
    编译器核心::编译数据::抽象绑定树结构::抽象语法树::结构名称操作数据::初始化,
    编译器核心::编译数据::编译配置::全局配置::初始化,
    编译器核心::编译数据::编译配置::编译期输出::初始化,
    编译器核心::编译步骤::语法分析::整数小数解析::初始化,
    拓展库::癸象工具::癸象数据结构::初始化,
    拓展库::顺序标识符::顺序标识符::初始化,
    构建基础::包定位::初始化,
    编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树数据::初始化,
    编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示::初始化,
    构建基础::包上下文::初始化,
    编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::抽象语法树反序列化工具::初始化,
    编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::抽象语法树反序列化节点名称::初始化,
    编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::抽象语法树序列化工具::初始化,
    编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树基础操作::初始化,
    编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树方法::初始化,
    编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树相等方法::初始化,
    编译器核心::编译步骤::语法分析::导入解析::初始化,
    编译器核心::编译数据::抽象绑定树结构::抽象语法树::副作用检查::初始化,
    编译器核心::编译数据::抽象绑定树结构::抽象语法树::复杂度计算::初始化,
    编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::序列化总集::初始化,
    编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法友好表示方法::初始化,
    编译器核心::编译数据::抽象绑定树结构::抽象语法树::总集::初始化,
    编译器核心::编译数据::抽象绑定树结构::模块操作::初始化,
    编译器核心::编译数据::操作符::操作符数据结构::初始化,
    编译器核心::编译步骤::语法分析::具体语法树::初始化,
    编译器核心::编译步骤::语法分析::函数合集::初始化,
    编译器核心::编译步骤::语法分析::注释操作::初始化,
    编译器核心::编译步骤::语法分析::词法解析::初始化,
    编译器核心::编译数据::操作符::操作符操作::初始化,
    编译器核心::编译数据::操作符::内建操作符::内建操作符对象定义::初始化,
    编译器核心::编译数据::操作符::内建操作符::内建操作符类型定义::初始化,
    编译器核心::编译数据::操作符::内建操作符::文言符集::初始化,
    编译器核心::编译数据::操作符::内建操作符::总集::初始化,
    编译器核心::编译步骤::语法分析::表达式解析输入分析::初始化,
    编译器核心::编译步骤::语法分析::表达式解析::初始化,
    编译器核心::编译步骤::语法分析::抽象语法分析工具::初始化,
    编译器核心::编译步骤::语法分析::抽象语法分析::初始化,
    源码排版::总集::初始化,
    源码格式化::入口::初始化,
};
}  // namespace

static_assert(sizeof(模块初始化) / sizeof(模块初始化[0]) == 89);

int 翊文_启动模块上限 = 89;

跳转 翊文_程序入口(翊文值* 帧) {
  帧基 上{帧, 翊文_程序入口, 6};
  int64_t s = 上.序数();
  if (s < 1 || s > 90) 上.未知序数();
  if (s == 1) 帧[5] = 空值;
  if (s == 2) return 上.返回(帧[5]);
  // Resume point 1 runs module 1; resume point k runs module 92 - k.
  int m = s == 1 ? 1 : 92 - (int)s;
  while (m <= 翊文_启动模块上限 && 模块初始化[m - 1] == nullptr) ++m;
  if (m > 翊文_启动模块上限) return 上.返回(帧[5]);
  翊文值* g = 帧 + 6;
  if (g >= 翊文栈垃圾回收阈值) 栈已溢出();
  g[0] = 栈指针值(帧);
  g[1] = 函数指针值(翊文_程序入口);
  g[2] = 整数(91 - m);
  g[3] = 空值;
  g[4] = 整数(1);
  // An initialiser's view counts slots 5 and 6 in its frame.
  g[5] = 空值;
  g[6] = 空值;
  if (翊文_当前分配指针 > 翊文_当前堆垃圾回收阈值) 翊文_过回收阈值(栈指针值(g), 整数(7));
  return {模块初始化[m - 1], g};
}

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
  f[0] = 栈指针值(f);
  f[1] = 函数指针值(翊文程序退出续延);
  f[2] = 整数(1);
  f[3] = 空值;
  f[4] = 整数(1);
  翊文_栈指针 = f;
  return f;
}

int 翊文_主程序(int argc, char** argv) {
  翊文值* f = 翊文_准备运行(argc, argv);
  备页开关(true);
  翊文_运行({翊文_程序入口, f});
  return 0;
}

namespace {
// Roots of the current set-up: the result, and the caller's handler, which
// moves with the heap while the application runs.
翊文值 应用结果槽;
翊文值 应用原处理器;
bool 应用已抛出;

// Handler for 翊文_应用: records the raised value and stops the loop.
跳转 记录异常码(翊文值* 帧) {
  应用结果槽 = 帧[6];
  应用已抛出 = true;
  return {nullptr, 帧};
}

// Runs in the first frame: applies slot 5 to the m arguments in locals.
跳转 应用驱动码(翊文值* 帧) {
  uint64_t m = 帧[6].载荷;
  帧基 上{帧, 应用驱动码, (uint32_t)(7 + m)};
  switch (上.序数()) {
    case 1:
      if (m == 1) return 上.调用(上.闭包(), 上.槽(7), 2);
      if (m == 2) return 上.依次调用(上.闭包(), {上.槽(7), 上.槽(8)}, 2);
      if (m == 3) return 上.依次调用(上.闭包(), {上.槽(7), 上.槽(8), 上.槽(9)}, 2);
      return 上.依次调用(上.闭包(), {上.槽(7), 上.槽(8), 上.槽(9), 上.槽(10)}, 2);
    case 2: 应用结果槽 = 上.结果(); return {nullptr, 帧};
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
  g[5] = f;
  g[6] = 整数((int64_t)参.size());
  int i = 7;
  for (翊文值 a : 参) g[i++] = a;
  翊文_运行({应用驱动码, g});
  // A raise abandons every escape above the first frame, and may leave a
  // try's handler installed: put the caller's back.
  if (应用已抛出) 续延重置();
  当前异常处理器 = 应用原处理器;
  应用原处理器 = 空值;
  return {应用已抛出, 应用结果槽};
}
