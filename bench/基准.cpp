// Benchmark, run by hand: calls per second through the protocol and the
// collector's copy rate.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "字符串.h"
#include "拓展库/癸象工具/癸象数据结构.h"
#include "标准库/数据结构/字典术.h"
#include "标准库/数据结构/字符流术.h"
#include "标准库/数据结构/多态列.h"
#include "标准库/数据结构/多态列工具.h"
#include "标准库/数据结构/字符串术.h"
#include "标准库/数据结构/整数操作.h"
#include "标准库/数据结构/爻术.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/序列化总集.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.h"
#include "编译器核心/编译数据/构造表.h"
#include "编译器核心/编译数据/编译配置/全局配置.h"
#include "编译器核心/编译步骤/语法分析/抽象语法分析.h"
#include "编译器核心/编译步骤/语法分析/表达式解析.h"
#include "编译器核心/编译步骤/语法分析/词法解析.h"
#include "源码排版/总集.h"
#include "源码排版/排版原生.h"
#include "../tests/编译器核心/编译步骤/语法分析/样例.h"
#include "编译码工具.h"

namespace {

using 时钟 = std::chrono::steady_clock;
double 秒(时钟::time_point a) { return std::chrono::duration<double>(时钟::now() - a).count(); }

// 倒数 n: tail-recursive loop to 0.
跳转 倒数码(翊文值* 帧) {
  编译帧<> 上{帧, 倒数码};
  if (!上.在入口()) 上.未知序数();
  int64_t n = 整数值(上.参数());
  if (n == 0) return 上.返回(整数(0));
  return 上.尾调用(上.闭包(), 整数(n - 1));
}

// 和 n = n + 和 (n - 1): non-tail recursion.
enum class 和步 { 入口 = 1, 得和 };
跳转 和码(翊文值* 帧) {
  编译帧<无局, 和步> 上{帧, 和码};
  switch (上.步()) {
    case 和步::入口:
      if (整数值(上.参数()) == 0) return 上.返回(整数(0));
      return 上.调用(上.闭包(), 整数(整数值(上.参数()) - 1), 和步::得和);
    case 和步::得和: return 上.返回(整数(整数值(上.参数()) + 整数值(上.结果())));
    default: 上.未知序数();
  }
}

// 三和 a b c = a + b + c, a three-argument curried definition.
enum class 三和参 { 甲, 乙, 丙, 参数数 };
跳转 三和末(翊文值* 帧) {
  using enum 三和参;
  编译帧<无局, 单步, 三和参> 上{帧, 三和末};
  if (!上.在入口()) 上.未知序数();
  return 上.返回(整数(整数值(上.参(甲)) + 整数值(上.参(乙)) + 整数值(上.参(丙))));
}

// 三和环 n: n calls of 三和 i 1 2 and their returns, through the stages
// (直接 false) or as direct full calls.
enum class 环局 { 余, 和, 局数 };
enum class 环步 { 入口 = 1, 得和 };
template <bool 直接>
跳转 三和环码(翊文值* 帧) {
  using enum 环局;
  编译帧<环局, 环步> 上{帧, 三和环码<直接>};
  switch (上.步()) {
    case 环步::入口:
      上[余] = 上.参数();
      上[和] = 整数(0);
      break;
    case 环步::得和: 上[和] = 整数(整数值(上[和]) + 整数值(上.结果())); break;
    default: 上.未知序数();
  }
  int64_t n = 整数值(上[余]);
  if (n == 0) return 上.返回(上[和]);
  上[余] = 整数(n - 1);
  if constexpr (直接) return 上.全调用<3, 三和末>({整数(n), 整数(1), 整数(2)}, 环步::得和);
  static 翊文值 三和 = 柯里定义<3, 三和末>();
  return 上.依次调用(三和, {整数(n), 整数(1), 整数(2)}, 环步::得和);
}

翊文值 闭包(翊文代码 c) {
  翊文值* p = 分配槽(1);
  p[0] = 函数指针值(c);
  return 元组值(p, 1);
}

翊文值 根;

// 加一 x = x + 1.
翊文值 加一体(翊文值 x) { return 整数(整数值(x) + 1); }


// ---- JSON text and string dictionaries ----------------------------------------
// 读回 流: reads every string literal of a JSON text through the stream
// module, stepping one byte over anything else; gives the number read.
enum class 读回局 { 位, 数, 局数 };
enum class 读回步 { 入口 = 1, 得结束否, 得引号否, 得串, 得前进 };
跳转 读回码(翊文值* 帧) {
  namespace 字 = 标准库::数据结构::字符流术;
  using enum 读回局;
  编译帧<读回局, 读回步> 上{帧, 读回码};
  switch (上.步()) {
    case 读回步::入口:
      上[位] = 上.参数();
      上[数] = 整数(0);
      return 上.调用(字::字符流已经结束, 上[位], 读回步::得结束否);
    case 读回步::得结束否:
      if (爻真(上.结果())) return 上.返回(上[数]);
      return 上.依次调用(字::字符流匹配字符串, {上[位], 静态串("\"")}, 读回步::得引号否);
    case 读回步::得引号否:
      if (爻真(上.结果())) return 上.调用(字::字符流获取癸象字符串, 上[位], 读回步::得串);
      return 上.依次调用(字::字符流前进字符串, {上[位], 静态串("x")}, 读回步::得前进);
    case 读回步::得串:
      上[位] = 字::读果::取(上.结果(), 字::读果域::流);
      上[数] = 整数(整数值(上[数]) + 1);
      return 上.调用(字::字符流已经结束, 上[位], 读回步::得结束否);
    case 读回步::得前进:
      上[位] = 上.结果();
      return 上.调用(字::字符流已经结束, 上[位], 读回步::得结束否);
    default: 上.未知序数();
  }
}

// 插入组合 键 典 = 串典插入 典 键 键, for a left fold over the keys.
enum class 插入组合参 { 键, 典, 参数数 };
跳转 插入组合末(翊文值* 帧) {
  using enum 插入组合参;
  编译帧<无局, 单步, 插入组合参> 上{帧, 插入组合末};
  if (!上.在入口()) 上.未知序数();
  return 上.依次尾调用(标准库::数据结构::字典术::串典插入, {上.参(典), 上.参(键), 上.参(键)});
}

// 查找组合 典 键 数 = 数 + (1 when 串典查找 典 键 finds it).
enum class 查找组合步 { 入口 = 1, 得查找 };
enum class 查找组合参 { 典, 键, 数, 参数数 };
跳转 查找组合末(翊文值* 帧) {
  using enum 查找组合参;
  编译帧<无局, 查找组合步, 查找组合参> 上{帧, 查找组合末};
  switch (上.步()) {
    case 查找组合步::入口:
      return 上.依次调用(标准库::数据结构::字典术::串典查找, {上.参(典), 上.参(键)}, 查找组合步::得查找);
    case 查找组合步::得查找: return 上.返回(整数(整数值(上.参(数)) + (可有构::是(上.结果()) ? 1 : 0)));
    default: 上.未知序数();
  }
}
// A tree of n nodes (every 表达式 value counts): nested one-parameter
// functions whose bodies call 「f」 on the parameter and on the next one,
// six nodes a level, with a string token now and then beside the call.
翊文值 基准树(int64_t n) {
  翊文值 t = 自由变量构::造(静态串("底"));
  int64_t 数 = 1;
  for (int64_t i = 0; 数 + 6 <= n; ++i, 数 += 6) {
    翊文值 参 = 式节点构::造(参数节点构::造(显式构::造()), 造缀(绑定变量构::造(整数(1)), 造缀(t, 罄())));
    翊文值 头 = i % 3 ? 自由变量构::造(静态串("f")) : 式节点构::造(字符串节点构::造(静态串("文")), 罄());
    翊文值 调 = 式节点构::造(函数调用构::造(), 造缀(头, 造缀(参, 罄())));
    t = 式节点构::造(拉姆达抽象构::造(显式构::造()), 造缀(绑定构::造(可有构::造(静态串("x")), 调), 罄()));
  }
  for (; 数 < n; ++数) t = 绑定构::造(可无构::造(), t);
  return t;
}
}  // namespace

void 网络基准();
void 操作符基准();

int main() {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // figures show as they come
  翊文_初始化运行时(256 * 65536, 32768ull * 65536, 32 * 1048576, false, false);
  翊文_登记垃圾回收根(静态对象值(&根));
  翊文_启动模块上限 = 88;
  翊文_运行({翊文_程序入口, 翊文_建首帧()});

  {
    const int64_t n = 100000000;
    auto t = 时钟::now();
    翊文_应用(闭包(倒数码), {整数(n)});
    double s = 秒(t);
    std::printf("tail calls:        %.1f M calls/s (%lld in %.2f s)\n", n / s / 1e6, (long long)n, s);
  }
  for (int64_t 深 : {1000, 1000000}) {
    const int64_t 次 = 50000000 / 深;
    auto t = 时钟::now();
    int64_t r = 0;
    for (int64_t i = 0; i < 次; ++i) r = 整数值(翊文_应用(闭包(和码), {整数(深)}).值);
    double s = 秒(t);
    std::printf("non-tail calls:    %.1f M calls+returns/s (depth %lld, sum %lld)\n", 深 * 次 / s / 1e6,
                (long long)深, (long long)r);
  }
  {
    const int64_t n = 20000000;
    double 时[2];
    for (int 直接 = 0; 直接 < 2; ++直接) {
      auto t = 时钟::now();
      翊文_应用(闭包(直接 ? 三和环码<true> : 三和环码<false>), {整数(n)});
      时[直接] = 秒(t);
      std::printf("3-argument calls:  %.1f M calls+returns/s %s\n", n / 时[直接] / 1e6,
                  直接 ? "(direct full call)" : "(through the stages)");
    }
    std::printf("direct / staged:   %.2f times the rate\n", 时[0] / 时[1]);
  }
  {
    // A live list of 2^20 cells, each with a small string: 4 slots a cell.
    翊文值 l = 罄();
    根 = l;
    for (int i = 0; i < (1 << 20); ++i) {
      根 = 造缀(造串("元素", 6), 根);
    }
    uint64_t 存活字节 = (uint64_t)(翊文_当前分配指针 - 当前堆) * 16;
    const int 次 = 20;
    auto t = 时钟::now();
    for (int i = 0; i < 次; ++i) 翊文_函数调用前垃圾回收(栈指针值(翊文栈开始), 整数(0));
    double s = 秒(t);
    std::printf("collector copy:    %.0f MiB/s of live data (%.1f MiB live, %d collections)\n",
                存活字节 * 次 / s / 1048576, 存活字节 / 1048576.0, 次);
  }
  {
    namespace 列 = 标准库::数据结构::多态列;
    const int64_t n = 1000000;
    翊文值 l = 罄();
    for (int64_t i = n; i > 0; --i) l = 造缀(整数(i), l);
    根 = l;
    static 翊文值 加一;
    加一 = 原生定义<加一体>();
    const int 次 = 10;
    auto t = 时钟::now();
    for (int i = 0; i < 次; ++i) 翊文_应用(列::态射, {根, 加一});
    double s = 秒(t);
    std::printf("态射 (+1):         %.1f M elements/s over %lld integers\n", n * 次 / s / 1e6, (long long)n);
    t = 时钟::now();
    int64_t 和 = 0;
    for (int i = 0; i < 次; ++i)
      和 = 整数值(翊文_应用(列::从左折叠, {标准库::数据结构::整数操作::加, 整数(0), 根}).值);
    s = 秒(t);
    std::printf("从左折叠 (加):     %.1f M elements/s over %lld integers (sum %lld)\n", n * 次 / s / 1e6,
                (long long)n, (long long)和);
  }
  {
    // 1 MiB of mixed text: ASCII and three-byte characters.
    std::string 文;
    while (文.size() < (1u << 20)) 文 += "abc翊文字符串def，";
    文.resize(1u << 20);
    根 = 造串(文);
    const int 次 = 50;
    double s = 0;
    uint64_t 件 = 0;
    for (int i = 0; i < 次; ++i) {
      auto t = 时钟::now();
      件 = 整数值(数组记录::取(翊文_获取通字符(根), 数组域::长));
      s += 秒(t);
      翊文_函数调用前垃圾回收(栈指针值(翊文栈开始), 整数(0));
    }
    std::printf("翊文_获取通字符:   %.0f MiB/s on 1 MiB (%llu pieces)\n", 次 / s, (unsigned long long)件);
  }
  {
    // JSON: an array of 20000 objects of four string members, 100001 nodes.
    namespace 癸 = 拓展库::癸象工具::癸象数据结构;
    namespace 流 = 标准库::数据结构::字符流术;
    static 翊文值 象, 文;
    翊文_登记垃圾回收根(静态对象值(&象));
    翊文_登记垃圾回收根(静态对象值(&文));
    const int 个 = 20000;
    const char* 键[] = {"名称", "路径", "种类", "注释"};
    象 = 罄();
    for (int i = 个 - 1; i >= 0; --i) {
      翊文值 员 = 罄();
      for (int j = 3; j >= 0; --j) {
        std::string v = "值" + std::to_string(i) + (j == 3 ? "\t带\"引号\"" : "");
        员 = 造缀(造元组({静态串(键[j]), 癸::癸象字符串构::造(造串(v))}), 员);
      }
      象 = 造缀(癸::癸象对象构::造(员), 象);
    }
    象 = 癸::癸象数组构::造(象);
    const int 次 = 20;
    auto t = 时钟::now();
    for (int i = 0; i < 次; ++i) 文 = 翊文_应用(癸::癸象表示, {象}).值;
    double s = 秒(t);
    double 兆 = 串长(文) / 1048576.0;
    std::printf("癸象表示:          %.1f MiB/s, %.1f M nodes/s (%.2f MiB text of 100001 nodes)\n", 兆 * 次 / s,
                100001.0 * 次 / s / 1e6, 兆);
    const int 读次 = 5;
    int64_t 串数 = 0;
    t = 时钟::now();
    for (int i = 0; i < 读次; ++i) {
      翊文值 f = 翊文_应用(流::创建字符流, {文}).值;
      串数 = 整数值(翊文_应用(闭包(读回码), {f}).值);
    }
    s = 秒(t);
    std::printf("字符流 read back:  %.1f MiB/s, %.2f M strings/s (%lld strings)\n", 兆 * 读次 / s,
                串数 * 读次 / s / 1e6, (long long)串数);
  }
  {
    // A string dictionary of 10^5 keys: inserts by a left fold, then 1000
    // lookups spread over the whole list (each a linear scan).
    namespace 典 = 标准库::数据结构::字典术;
    namespace 列 = 标准库::数据结构::多态列;
    static 翊文值 键列, 样本, 典值, 组合;
    for (翊文值* r : {&键列, &样本, &典值, &组合}) 翊文_登记垃圾回收根(静态对象值(r));
    const int64_t n = 100000, 查次 = 1000;
    键列 = 罄();
    for (int64_t i = n - 1; i >= 0; --i) 键列 = 造缀(造串("键" + std::to_string(i)), 键列);
    样本 = 罄();
    for (int64_t i = 0; i < 查次; ++i) 样本 = 造缀(造串("键" + std::to_string(i * (n / 查次))), 样本);
    组合 = 柯里定义<2, 插入组合末>();
    auto t = 时钟::now();
    典值 = 翊文_应用(列::从左折叠, {组合, 典::空串典, 键列}).值;
    double s = 秒(t);
    std::printf("串典插入:          %.1f M inserts/s (%lld keys)\n", n / s / 1e6, (long long)n);
    static 翊文值 查找组合 = 柯里定义<3, 查找组合末>();
    组合 = 翊文_应用(查找组合, {典值}).值;
    t = 时钟::now();
    int64_t 找到 = 整数值(翊文_应用(列::从左折叠, {组合, 整数(0), 样本}).值);
    s = 秒(t);
    // Keys i·100 sit n − 1 − i·100 entries from the head: n/2 on average.
    std::printf("串典查找:          %.0f lookups/s, %.0f M entries scanned/s (%lld of %lld found in %lld keys)\n",
                查次 / s, 查次 * (n / 2.0) / s / 1e6, (long long)找到, (long long)查次, (long long)n);
  }
  {
    namespace 列 = 标准库::数据结构::多态列;
    namespace 工 = 标准库::数据结构::多态列工具;
    namespace 整 = 标准库::数据结构::整数操作;
    // 移除重复 on distinct integers: every later element against every kept
    // one, n(n − 1)/2 calls of the equality.
    const int64_t n = 10000;
    根 = 翊文_应用(工::整数范围, {整数(0), 整数(n)}).值;
    auto t = 时钟::now();
    翊文值 坏;
    int64_t 留 = 列长(翊文_应用(工::移除重复, {整::等, 根}).值, &坏);
    double s = 秒(t);
    std::printf("移除重复 (等):     %.3f s on %lld distinct integers (%lld kept, %.1f M equality calls/s)\n", s,
                (long long)n, (long long)留, (double)n * (n - 1) / 2 / s / 1e6);
    // 整数范围 0 m folded with 加, at m and 2m; each run starts from a heap
    // with nothing live, collected outside the timing.
    double 时[2][2];  // [input][range, fold], the best of the runs
    int64_t 和 = 0;
    for (int k = 0; k < 2; ++k) {
      const int64_t m = 1000000 << k;
      时[k][0] = 时[k][1] = 1e9;
      for (int i = 0; i < 10; ++i) {
        根 = 罄();
        翊文_函数调用前垃圾回收(栈指针值(翊文栈开始), 整数(0));
        t = 时钟::now();
        根 = 翊文_应用(工::整数范围, {整数(0), 整数(m)}).值;
        时[k][0] = std::min(时[k][0], 秒(t));
        t = 时钟::now();
        和 = 整数值(翊文_应用(列::从左折叠, {整::加, 整数(0), 根}).值);
        时[k][1] = std::min(时[k][1], 秒(t));
      }
      std::printf("整数范围 0 %lld:   %.1f ms, then 从左折叠 加 %.1f ms (sum %lld)\n", (long long)m,
                  时[k][0] * 1e3, 时[k][1] * 1e3, (long long)和);
    }
    std::printf("整数范围 2x input: %.2f times the time (with the fold %.2f)\n", 时[1][0] / 时[0][0],
                (时[1][0] + 时[1][1]) / (时[0][0] + 时[0][1]));
  }
  // ---- 字符串术 ---------------------------------------------------------------
  {
    namespace 字 = 标准库::数据结构::字符串术;
    static 翊文值 文本, 文本组[2], 中间;
    翊文_登记垃圾回收根(静态对象值(&文本));
    for (翊文值& t : 文本组) 翊文_登记垃圾回收根(静态对象值(&t));
    翊文_登记垃圾回收根(静态对象值(&中间));
    // Mixed text: ASCII, three-byte characters, line breaks, literal brackets.
    auto 造文本 = [](size_t 字节数) {
      std::string 文;
      while (文.size() < 字节数) 文 += "abc翊文字符串def，』\n「：xyz\t0123456789";
      文.resize(字节数);
      return 造串(文);
    };
    文本组[0] = 造文本(1u << 20);
    文本组[1] = 造文本(2u << 20);
    // 跑 over 文本, a text of 1 or 2 MiB, each run after a collection that
    // is not timed (so that no run pays for an earlier run's garbage, and
    // none is interrupted by a collection copying its half-built result);
    // the two sizes take turns and the best of nine runs counts: MiB/s at
    // 1 MiB and the time ratio 2 MiB / 1 MiB.
    auto 量 = [&](const char* 名, auto 跑) {
      double 时[2] = {1e30, 1e30};
      for (int b = 0; b < 10; ++b) {
        for (int k = 0; k < 2; ++k) {
          文本 = 文本组[k];
          翊文_函数调用前垃圾回收(栈指针值(翊文栈开始), 整数(0));
          auto t = 时钟::now();
          跑();
          double s = 秒(t);
          if (b > 0 && s < 时[k]) 时[k] = s;  // the first round warms up
        }
      }
      std::printf("%s %.0f MiB/s on 1 MiB, 2 MiB / 1 MiB time %.2f\n", 名, 1 / 时[0], 时[1] / 时[0]);
    };
    量("串转通字符 + 通字符转串:", [] {
      中间 = 翊文_应用(字::串转通字符, {文本}).值;
      翊文_应用(字::通字符转串, {中间});
      中间 = 空值;
    });
    量("表示串:", [] { 翊文_应用(字::表示串, {文本}); });
    量("串查找替换:", [] { 翊文_应用(字::串查找替换, {文本, 静态串("字符串"), 静态串("zz")}); });
    量("串开头是它吗 + 串结尾是它吗, whole text:", [] {
      翊文_应用(字::串开头是它吗, {文本, 文本});
      翊文_应用(字::串结尾是它吗, {文本, 文本});
    });
    // n tests of a short text, prefix and suffix in turn, called from
    // compiled code through the curried stages.
    enum class 测环局 { 余, 局数 };
    enum class 测环步 { 入口 = 1, 得测 };
    static 翊文代码 测环;
    测环 = [](翊文值* 帧) -> 跳转 {
      using enum 测环局;
      编译帧<测环局, 测环步> 上{帧, 测环};
      switch (上.步()) {
        case 测环步::入口: 上[余] = 上.参数(); break;
        case 测环步::得测: break;
        default: 上.未知序数();
      }
      int64_t n = 整数值(上[余]);
      if (n == 0) return 上.返回(整数(0));
      上[余] = 整数(n - 1);
      翊文值 测 = (n & 1) ? 字::串开头是它吗 : 字::串结尾是它吗;
      return 上.依次调用(测, {(n & 1) ? 静态串("翊文") : 静态串("术。"), 静态串("翊文字符串术。")}, 测环步::得测);
    };
    const int64_t n = 10000000;
    翊文_函数调用前垃圾回收(栈指针值(翊文栈开始), 整数(0));
    auto t = 时钟::now();
    翊文_应用(闭包(测环), {整数(n)});
    double s = 秒(t);
    std::printf("串开头是它吗 / 串结尾是它吗, short texts: %.1f M tests/s (%lld tests)\n", n / s / 1e6, (long long)n);
  }
  网络基准();
  操作符基准();
  {
    // The lexer over generated sources: names, strings with escapes,
    // numbers, keywords and comments, line after line.
    namespace 词 = 编译器核心::编译步骤::语法分析::词法解析;
    namespace 配 = 编译器核心::编译数据::编译配置::全局配置;
    // Whole lines up to at least 字节 bytes.
    auto 源码 = [](size_t 字节) {
      std::string s;
      for (uint64_t i = 0; s.size() < 字节; ++i) {
        std::string n = std::to_string(i * 7919 % 100000);
        const char* 段[4][5] = {
            {"「名字", "」为『字符串", "「：换行：」』加 ", " 。「：注释 ", "：」\n"},
            {"若「甲", "」则「乙」否则（「丙」之「丁」）", "。", "", "\n"},
            {"「：前置的注释，", "：」\n化「x」者□而「x」加 3.14 ", "", "。", "\n"},
            {"『a「：』：」b』；『』；", "。", "", "", "\n"},
        };
        for (const char* p : 段[i % 4]) {
          s += p;
          if (*p) s += n;
        }
      }
      return s;
    };
    // Best of a few runs, in seconds; the number of tokens.
    auto 词法 = [](const std::string& 文, int 次, uint64_t* 词数) {
      根 = 造串(文);
      double 最好 = 1e9;
      for (int i = 0; i < 次; ++i) {
        // Each run starts from a heap that holds only the source.
        翊文_函数调用前垃圾回收(栈指针值(翊文栈开始), 整数(0));
        auto t = 时钟::now();
        应用结果 r = 翊文_应用(词::词法解析顶层, {根});
        double s = 秒(t);
        if (r.抛出) std::printf("lexer raised: %s\n", 翊文值转字符串(r.值));
        uint64_t n = 0;
        for (翊文值 l = r.值; 是缀(l); l = 尾(l)) ++n;
        *词数 = n;
        if (s < 最好) 最好 = s;
      }
      return 最好;
    };
    double 时[2];
    for (int k = 0; k < 2; ++k) {
      uint64_t 词数 = 0;
      std::string 文 = 源码((size_t)(k + 1) << 20);
      时[k] = 词法(文, 9, &词数) / ((double)文.size() / (double)((size_t)(k + 1) << 20));
      std::printf("词法解析顶层:      %.1f MiB/s on %d MiB (%llu tokens, %.1f ms)\n", (k + 1) / 时[k], k + 1,
                  (unsigned long long)词数, 时[k] * 1e3);
    }
    std::printf("词法 2 MiB / 1 MiB: %.2f times the time\n", 时[1] / 时[0]);
    // The very detailed log: off at the default settings, on writes a line
    // per step (to a file here) that repeats the rest of the input and the
    // tokens so far.
    std::string 小 = 源码(4096);
    uint64_t 词数 = 0;
    // Standard error goes to a temporary file meanwhile.
    std::fflush(stderr);
    char 名[] = "/tmp/qk_bench_logXXXXXX";
    int 文件 = mkstemp(名);
    int 存 = dup(2);
    dup2(文件, 2);
    double 关 = 词法(小, 5, &词数);
    std::fflush(stderr);
    long 关字节 = (long)lseek(2, 0, SEEK_CUR);
    翊文_写入引用(常爻(true), 配::打印非常详细调试信息);
    double 开 = 词法(小, 1, &词数);
    std::fflush(stderr);
    long 开字节 = (long)lseek(2, 0, SEEK_CUR);
    翊文_写入引用(常爻(false), 配::打印非常详细调试信息);
    dup2(存, 2);
    close(存);
    close(文件);
    unlink(名);
    std::printf("词法 log off:      %.3f ms on 4 KiB, %ld bytes of log\n", 关 * 1e3, 关字节);
    std::printf("词法 log on:       %.1f ms on 4 KiB, %.1f MiB of log (%.0f times the time)\n", 开 * 1e3,
                (开字节 - 关字节) / 1048576.0, 开 / 关);
  }
  {
    // Tree JSON: write a tree of 10^5 nodes and read it back, and the same
    // at twice the size. Rounds of the two sizes alternate, each from a
    // freshly collected heap holding just the trees; the best of seven.
    namespace 总 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::序列化总集;
    static 翊文值 树[2], 象;
    for (翊文值* r : {&树[0], &树[1], &象}) 翊文_登记垃圾回收根(静态对象值(r));
    const int64_t 数[2] = {100000, 200000};
    for (int k = 0; k < 2; ++k) 树[k] = 基准树(数[k]);
    double 写时[2] = {1e9, 1e9}, 读时[2] = {1e9, 1e9}, 往返[2] = {1e9, 1e9};
    for (int i = 0; i < 7; ++i) {
      for (int k = 0; k < 2; ++k) {
        象 = 空值;
        翊文_函数调用前垃圾回收(栈指针值(翊文栈开始), 整数(0));
        auto t = 时钟::now();
        象 = 翊文_应用(总::抽象语法序列化, {树[k]}).值;
        double a = 秒(t);
        t = 时钟::now();
        应用结果 r = 翊文_应用(总::抽象语法反序列化, {象});
        double b = 秒(t);
        if (r.抛出) std::printf("tree JSON read-back raised\n");
        写时[k] = std::min(写时[k], a);
        读时[k] = std::min(读时[k], b);
        往返[k] = std::min(往返[k], a + b);
      }
    }
    for (int k = 0; k < 2; ++k)
      std::printf("tree JSON %lld nodes: write %.1f ms, read %.1f ms, round trip %.1f ms (%.2f M nodes/s)\n",
                  (long long)数[k], 写时[k] * 1e3, 读时[k] * 1e3, 往返[k] * 1e3, 数[k] / 往返[k] / 1e6);
    std::printf("tree JSON 2x size:  %.2f times the time\n", 往返[1] / 往返[0]);
    树[0] = 树[1] = 象 = 空值;
  }
  // ---- tree substitution ------------------------------------------------------
  {
    // 式替换 on a binder over n nodes: a spine of two-child nodes with a
    // binder every eighth level and a variable or a name beside each.
    namespace 基 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树基础操作;
    static 翊文值 树;
    翊文_登记垃圾回收根(静态对象值(&树));
    auto 造树 = [](int64_t n) {
      翊文值 x = 造串("x", 1);
      树 = 自由变量构::造(x);
      int64_t 绑数 = 0;
      for (int64_t i = 0, 点 = 1; 点 < n; ++i) {
        翊文值 旁 = i % 3 ? 绑定变量构::造(整数(1 + i % (绑数 + 1))) : 自由变量构::造(x);
        树 = 式节点构::造(通用序列节点构::造(), 造缀(树, 造缀(旁, 罄())));
        点 += 2;
        if (i % 8 == 7) {
          树 = 绑定构::造(可有构::造(x), 树);
          ++绑数;
          ++点;
        }
      }
      树 = 绑定构::造(可无构::造(), 树);
    };
    double 时[2];
    for (int k = 0; k < 2; ++k) {
      int64_t n = 100000 * (k + 1);
      造树(n);
      double 最好 = 1e9;
      for (int i = 0; i < 9; ++i) {
        翊文_函数调用前垃圾回收(栈指针值(翊文栈开始), 整数(0));
        auto t = 时钟::now();
        应用结果 r = 翊文_应用(基::式替换, {式节点构::造(内建节点构::造(内建类型整数构::造()), 罄()), 树});
        double s = 秒(t);
        if (r.抛出) std::printf("式替换 raised: %s\n", 翊文值转字符串(r.值));
        if (s < 最好) 最好 = s;
      }
      时[k] = 最好;
      std::printf("式替换:            %.2f ms on %lld nodes (%.1f M nodes/s)\n", 最好 * 1e3, (long long)n,
                  n / 最好 / 1e6);
    }
    std::printf("式替换 2x nodes:    %.2f times the time\n", 时[1] / 时[0]);
  }
  // ---- the parser ---------------------------------------------------------------
  // Lexing and parsing the sample files to 100 KiB and 1 MiB; a statement of
  // n items and n nested parentheses, at n and 2n. The sizes are measured
  // again at the end, in a heap grown so that no collection falls inside a
  // run: the collector's share is the runtime's, and the first figures show
  // it as the formatter meets it.
  auto 解析基准 = [](const char* 题) {
    namespace 词 = 编译器核心::编译步骤::语法分析::词法解析;
    namespace 析 = 编译器核心::编译步骤::语法分析::抽象语法分析;
    // The sample files one after the other, again and again, to a size.
    auto 样例源 = [](size_t 字节) {
      std::string s;
      while (s.size() < 字节)
        for (const 样例::文件& f : 样例::各文件) s += f.文;
      return s;
    };
    // Lexing and parsing one text, best of a few runs: seconds, statements,
    // and the collections inside the best run.
    auto 解析 = [](const std::string& 文, int 次, int64_t* 句数, uint64_t* 回收) {
      double 最好 = 1e9;
      for (int i = 0; i < 次; ++i) {
        根 = 造串(文);
        翊文_函数调用前垃圾回收(栈指针值(翊文栈开始), 整数(0));
        uint64_t 前 = 垃圾回收次数;
        auto t = 时钟::now();
        应用结果 r = 翊文_应用(词::词法解析顶层, {根});
        if (!r.抛出) r = 翊文_应用(析::抽象语法解析编译单元带注释, {静态串("基准。翊"), r.值});
        double s = 秒(t);
        if (r.抛出) std::printf("parse raised: %.200s\n", 翊文值转字符串(r.值));
        翊文值 坏;
        *句数 = r.抛出 ? 0 : 列长(构造带注释编译单元构::声明列(r.值), &坏);
        if (s < 最好) {
          最好 = s;
          *回收 = 垃圾回收次数 - 前;
        }
      }
      根 = 空值;
      return 最好;
    };
    double 时[2];
    uint64_t 回收[2];
    const size_t 大小[2] = {100 * 1024, 1 << 20};
    for (int k = 0; k < 2; ++k) {
      std::string 文 = 样例源(大小[k]);
      int64_t 句数 = 0;
      时[k] = 解析(文, k ? 3 : 9, &句数, &回收[k]);
      std::printf("词法+解析%s: %.2f MiB/s, %.0f statements/s on %.0f KiB (%lld statements, %.1f ms, %llu collections)\n",
                  题, 文.size() / 1048576.0 / 时[k], 句数 / 时[k], 文.size() / 1024.0, (long long)句数, 时[k] * 1e3,
                  (unsigned long long)回收[k]);
      时[k] /= (double)文.size();
    }
    std::printf("解析 1 MiB / 100 KiB%s: %.2f times the time (%.2f per byte)\n", 题,
                时[1] * (1 << 20) / (时[0] * 100 * 1024), 时[1] / 时[0]);
  };
  {
    namespace 解 = 编译器核心::编译步骤::语法分析::表达式解析;
    解析基准("");
    // One long statement, made as tokens: n items joined by ；, and n
    // parentheses around one name.
    auto 一句 = [](int64_t n, bool 括号) {
      根 = 罄();
      翊文值 a = 自由变量构::造(静态串("a"));
      if (括号) {
        for (int64_t i = 0; i < n; ++i) 根 = 造缀(字符词(静态串("）")), 根);
        根 = 造缀(a, 根);
        for (int64_t i = 0; i < n; ++i) 根 = 造缀(字符词(静态串("（")), 根);
      } else {
        根 = 造缀(a, 根);
        for (int64_t i = 1; i < n; ++i) 根 = 造缀(a, 造缀(字符词(静态串("；")), 根));
      }
      double 最好 = 1e9;
      for (int i = 0; i < 3; ++i) {
        翊文_函数调用前垃圾回收(栈指针值(翊文栈开始), 整数(0));
        auto t = 时钟::now();
        应用结果 r = 翊文_应用(解::解表达式, {根});
        double s = 秒(t);
        if (r.抛出) std::printf("parse raised: %.200s\n", 翊文值转字符串(r.值));
        if (s < 最好) 最好 = s;
      }
      根 = 空值;
      return 最好;
    };
    for (bool 括号 : {false, true}) {
      double 甲 = 一句(5000, 括号), 乙 = 一句(10000, 括号);
      std::printf("%s: %.1f ms for 5000, %.1f ms for 10000 (%.2f times)\n",
                  括号 ? "括号嵌套           " : "「a」；「a」；… 一句", 甲 * 1e3, 乙 * 1e3, 乙 / 甲);
    }
  }
  {
    // The layout engine's input side on generated sources of 1 and 2 MiB:
    // the code points, the layout scan, the join with the tokens, the
    // pieces and their merge through the definitions; then the whole input
    // side in one pass. The tokens are made once, beforehand.
    namespace 排 = 源码排版::总集;
    namespace 字 = 标准库::数据结构::字符串术;
    namespace 词 = 编译器核心::编译步骤::语法分析::词法解析;
    static 翊文值 源[2], 词们[2], 中;
    for (int k = 0; k < 2; ++k) {
      翊文_登记垃圾回收根(静态对象值(&源[k]));
      翊文_登记垃圾回收根(静态对象值(&词们[k]));
    }
    翊文_登记垃圾回收根(静态对象值(&中));
    auto 造源 = [](size_t 字节) {
      std::string s;
      for (uint64_t i = 0; s.size() < 字节; ++i) {
        std::string n = std::to_string(i * 7919 % 1000);
        switch (i % 5) {
          case 0: s += "「值" + n + "」者会「甲」而\n  若「大于」于「甲」于" + n + "则『大「：换行：」』\n  否则（「乙」之「甲」）也。\n"; break;
          case 1: s += "「：说明" + n + "：」\n「点" + n + "」立「横」与「纵」也。「：后置：」\n"; break;
          case 2: s += "「列" + n + "」者递归虑「自身」而会「n」而\n    鉴「n」而 有「罄」则0 或有「缀」于「头」于「尾」则 1 也。\n\n"; break;
          case 3: s += "「名 字" + n + "」即（（「甲」加" + n + "）乘（『x』连『y』））；『』。\n"; break;
          default: s += "\t「缩进」者\t会「x」而（「x」加 1）也。\n"; break;
        }
      }
      return s;
    };
    double 大小[2];
    for (int k = 0; k < 2; ++k) {
      std::string t = 造源((size_t)(k + 1) << 20);
      大小[k] = (double)t.size() / 1048576.0;
      源[k] = 造串(t);
      词们[k] = 翊文_应用(词::词法解析顶层, {源[k]}).值;
    }
    // Best of a few runs, each after a collection, MiB/s of source.
    auto 量 = [&](const char* 名, auto 跑) {
      double 时[2] = {1e30, 1e30};
      for (int b = 0; b < 4; ++b) {
        for (int k = 0; k < 2; ++k) {
          中 = 空值;
          翊文_函数调用前垃圾回收(栈指针值(翊文栈开始), 整数(0));
          auto t = 时钟::now();
          跑(k);
          double s = 秒(t);
          if (s < 时[k]) 时[k] = s;
        }
      }
      std::printf("%s %.1f MiB/s on 1 MiB, %.1f on 2 MiB; 2 MiB / 1 MiB time %.2f\n", 名, 大小[0] / 时[0],
                  大小[1] / 时[1], 时[1] / 时[0]);
    };
    量("排版 scan+join+pieces+merge:", [&](int k) {
      中 = 翊文_应用(字::串转通字符, {源[k]}).值;
      中 = 翊文_应用(排::扫描源码布局, {中}).值;
      中 = 翊文_应用(排::结合源码布局与词法, {中, 词们[k]}).值;
      中 = 翊文_应用(排::词法转排版片列, {中}).值;
      中 = 翊文_应用(排::合并相邻文字片, {中}).值;
    });
    static 翊文值 一遍 = 柯里定义<2, 排::原生::输入侧末>();
    量("排版 input side in one pass:", [&](int k) { 中 = 翊文_应用(一遍, {源[k], 词们[k]}).值; });
    for (int k = 0; k < 2; ++k) 源[k] = 词们[k] = 空值;

    // A line of n brackets, asked after every append what the writing rule
    // asks; and n one-line declarations marked. Twice the n, twice the time.
    auto 长行 = [&](int64_t n) {
      中 = 翊文_应用(排::构造排版状态, {罄(), 整数(0), 整数(0), 罄()}).值;
      中 = 翊文_应用(中, {罄(), 整数(-1)}).值;
      int64_t 和 = 0;
      for (int64_t i = 0; i < n; ++i) {
        中 = 翊文_应用(排::排版状态追加, {中, 静态串("（")}).值;
        和 += 整数值(翊文_应用(排::排版状态当前行缩进, {中}).值);
        和 += 爻真(翊文_应用(排::排版状态当前行有而, {中}).值);
        和 += 排::原生::去空行为(中, "而") + 排::原生::行文含(中, "若");
      }
      return 和;
    };
    auto 声明 = [&](int64_t n) {
      中 = 罄();
      for (int64_t i = 0; i < n; ++i) {
        中 = 造缀(句号片构::造(), 中);
        中 = 造缀(文字片构::造(静态串("立")), 中);
      }
      中 = 翊文_应用(排::标注构造器缩进, {常爻(false), 中}).值;
      return (int64_t)0;
    };
    auto 比 = [&](const char* 名, auto 做, int64_t n) {
      double 时[2];
      for (int k = 0; k < 2; ++k) {
        翊文_函数调用前垃圾回收(栈指针值(翊文栈开始), 整数(0));
        auto t = 时钟::now();
        做(n << k);
        时[k] = 秒(t);
      }
      std::printf("%s: %.2f ms at %lld, 2x: %.2f times the time\n", 名, 时[0] * 1e3, (long long)n, 时[1] / 时[0]);
    };
    比("排版 line of brackets, queries after each", 长行, 5000);
    比("排版 declaration markers", 声明, 25000);
    中 = 空值;
  }
  // Last, as it grows the heap for everything after it.
  while (当前堆结束 - 当前堆 < (ptrdiff_t)(1024ull * 65536)) {
    应扩展堆 = true;
    翊文_函数调用前垃圾回收(栈指针值(翊文栈开始), 整数(0));
  }
  解析基准(", heap of 1 GiB");
  return 0;
}
