#include "标准库/操作系统/子进程.h"

#include "字符串.h"
#include "控制台.h"
#include "编译码工具.h"
#include "运行时支持库/服务/进程.h"

namespace 标准库::操作系统::子进程 {

翊文值 获取输出;
翊文值 运行;
翊文值 运行并传递输出;
翊文值 运行并继承标准流;
翊文值 命令输出错误文字;
翊文值 成功运行并打印结果;
翊文值 成功运行;

namespace {

const char 参数列匹配[] = 匹配失败文本("（长度 列）：罄 ⇒ …；缀 头 尾 ⇒ …");

// The length of the argument list; a node that is neither 罄 nor 缀 fails
// the match.
uint64_t 参数个数(翊文值 l) {
  翊文值 坏;
  int64_t n = 列长(l, &坏);
  if (n < 0) 原生匹配失败(坏, 参数列匹配);
  return (uint64_t)n;
}

// The pieces joined in one new string, by the runtime's join (and its limits).
翊文值 接(std::initializer_list<翊文值> 片) {
  uint64_t n = 片.size();
  return 翊文_通字符拼接(运行时数组(造元组(片), n));
}

// The arguments joined by one blank, none before the first or after the last.
翊文值 间合空格(翊文值 l) {
  uint64_t n = 参数个数(l);
  if (n == 0) return 翊文_通字符拼接(运行时数组(元组值(nullptr, 0), 0));
  uint64_t k = 2 * n - 1;
  翊文值* 元 = 分配槽(k);
  for (uint64_t i = 0; i < k; ++i) {
    if (i % 2) {
      元[i] = 静态串(" ", 1);
    } else {
      元[i] = 头(l);
      l = 尾(l);
    }
  }
  return 翊文_通字符拼接(运行时数组(元组值(元, k), k));
}

翊文值 错误文字值(翊文值 标题, 翊文值 程序, 翊文值 参数文, 翊文值 出, 翊文值 错) {
  return 接({标题, 程序, 静态串(" "), 参数文, 静态串("\n标准输出："), 出, 静态串("\n错误输出："), 错});
}

using 子进程服务 = 翊文值 (*)(翊文值, 翊文值);

// The list turned into the array first, then the service on (程序, array).
template <子进程服务 服务>
翊文值 运行值(翊文值 程序, 翊文值 参数) {
  翊文值 数组 = 列转数组(参数, 参数列匹配);
  return 服务(程序, 数组);
}
template <子进程服务 服务>
翊文值 包装体(翊文值 程序, 翊文值 参数) {
  return 运行值<服务>(程序, 参数);
}

翊文值 错误文字体(翊文值 标题, 翊文值 程序, 翊文值 参数文, 翊文值 出, 翊文值 错) { return 错误文字值(标题, 程序, 参数文, 出, 错); }

// 成功运行 程序 参数 and, with 回显, 成功运行并打印结果: the captured run of
// the command; 阳 when it exited with 0, else a raise of its failure text.
// The two keep their headings as they are: the echoing one has no colon and
// no line break after it.
enum class 成功局 { 文, 果, 局数 };  // the argument text, the captured result
enum class 成功运行参 { 程序, 参数, 参数数 };

template <bool 回显>
跳转 成功运行末(翊文值* 帧) {
  using enum 成功局;
  编译帧<成功局, 单步, 成功运行参> 上{帧, 成功运行末<回显>};
  if (!上.在入口()) 上.未知序数();
  上.发布();
  try {
    上[文] = 间合空格(上.参(成功运行参::参数));
    if constexpr (回显) 翊文_标准错误打印行(接({上.参(成功运行参::程序), 静态串(" "), 上[文], 静态串("  ")}));
    上.安全点();
    上[果] = 运行值<翊文_同步运行子进程并获取输出>(上.参(成功运行参::程序), 上.参(成功运行参::参数));
    if constexpr (回显) {
      // Both lines, whatever the outcome.
      上.安全点();
      翊文_标准错误打印行(接({静态串("标准输出："), 输出记录::取(上[果], 输出域::标准输出)}));
      上.安全点();
      翊文_标准错误打印行(接({静态串("错误输出："), 输出记录::取(上[果], 输出域::错误输出)}));
    }
  } catch (const 翊文事故& e) {
    return 上.事故(e.消息);
  }
  // The constant 阳, in the form compiled constants take (tag word 0).
  if (爻真(输出记录::取(上[果], 输出域::成功))) return 上.返回({1, 0});
  上.安全点();
  翊文值 标题 = 回显 ? 静态串("命令执行失败") : 静态串("命令执行失败：\n");
  翊文值 r = 上[果];
  return 上.抛出(错误文字值(标题, 上.参(成功运行参::程序), 上[文], 输出记录::取(r, 输出域::标准输出),
                           输出记录::取(r, 输出域::错误输出)));
}

void 填() {
  登记并填(获取输出, 原生定义<包装体<翊文_同步运行子进程并获取输出>>());
  登记并填(运行, 原生定义<包装体<翊文_同步运行子进程>>());
  登记并填(运行并传递输出, 原生定义<包装体<翊文_同步运行子进程并传递输出>>());
  登记并填(运行并继承标准流, 原生定义<包装体<翊文_同步运行子进程并继承标准流>>());
  登记并填(命令输出错误文字, 原生定义<错误文字体>());
  登记并填(成功运行并打印结果, 柯里定义<2, 成功运行末<true>>());
  登记并填(成功运行, 柯里定义<2, 成功运行末<false>>());
}
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 标准库::操作系统::子进程
