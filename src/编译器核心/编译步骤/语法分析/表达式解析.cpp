#include "编译器核心/编译步骤/语法分析/表达式解析.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "拓展库/顺序标识符/顺序标识符.h"
#include "标准库/数据结构/爻术.h"
#include "标准库/语言核心/异常.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树方法.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"
#include "编译器核心/编译数据/操作符/内建操作符/内建操作符对象定义.h"
#include "编译器核心/编译数据/操作符/内建操作符/内建操作符类型定义.h"
#include "编译器核心/编译数据/操作符/内建操作符/文言符集.h"
#include "编译器核心/编译数据/操作符/操作符操作.h"
#include "编译器核心/编译数据/构造表.h"
#include "编译器核心/编译数据/编译配置/全局配置.h"
#include "编译器核心/编译数据/编译配置/编译期输出.h"
#include "编译器核心/编译步骤/语法分析/函数合集.h"
#include "编译器核心/编译步骤/语法分析/表达式解析输入分析.h"
#include "编译码工具.h"
#include "运行时支持库/工具/任务机.h"

namespace 编译器核心::编译步骤::语法分析::表达式解析 {

翊文值 操作符在集合中;
翊文值 结构操作符们;
翊文值 类型操作符们;
翊文值 控制操作符们;
翊文值 操作符标记种类;
翊文值 规约组件语义标记;
翊文值 匹配组件获取参数;
翊文值 进行一次栈尾规约;
翊文值 进行操作符规约;
翊文值 移位或规约一步;
翊文值 单一步骤;
翊文值 所有步骤;
翊文值 进行解析及语义标记;
翊文值 进行解析;
翊文值 解表达式;
翊文值 解表达式默认操作符;
翊文值 解表达式默认操作符及语义标记;

namespace {
using 标准库::数据结构::爻术::常爻;

// Operator identity is the id, never the template.
bool 在集合中(翊文值 符, 翊文值 集合) {
  int64_t 级 = 整数值(构造操作符构::级(符));
  for (; 是缀(集合); 集合 = 尾(集合))
    if (整数值(构造操作符构::级(头(集合))) == 级) return true;
  return false;
}
翊文值 在集合中体(翊文值 符, 翊文值 集合) { return 常爻(在集合中(符, 集合)); }

bool 开头是(翊文值 串, std::string_view 前缀) {
  return 串长(串) >= 前缀.size() && std::string_view(串址(串), 前缀.size()) == 前缀;
}

// The group's kind for every keyword of a grouped operator, else by the
// keyword's text: the printed names of the built-in constants.
翊文值 标记种类(翊文值 符, 翊文值 关键词) {
  if (在集合中(符, 结构操作符们)) return 结构操作符标记构::造();
  if (在集合中(符, 类型操作符们)) return 类型操作符标记构::造();
  if (在集合中(符, 控制操作符们)) return 控制操作符标记构::造();
  if (开头是(关键词, "《《内建类型：")) return 内建类型标记构::造();
  if (开头是(关键词, "《《内建函数：")) return 内建函数标记构::造();
  if (开头是(关键词, "《《内建")) return 内建常量标记构::造();
  return 普通操作符标记构::造();
}
翊文值 标记种类体(翊文值 符, 翊文值 关键词) { return 标记种类(符, 关键词); }

// The markup of one reduction: the stack elements and the components pair
// up in order. An operand brings the markup it gathered; the last list is
// shared, the others are copied in front of it.
enum class 标记局 { 局数 };
// 规约组件语义标记 顶栈整符 栈素们 组件们.
enum class 标记参 { 整符, 栈素们, 组件们, 参数数 };
翊文值 规约标记体(原生帧<标记参, 标记局>& 上) {
  翊文值 坏;
  int64_t 素数 = 列长(上.参(标记参::栈素们), &坏), 件数 = 列长(上.参(标记参::组件们), &坏);
  if (素数 != 件数) throw 翊文事故{"规约组件与栈素数量不一致"};
  // Room for the copies: the last element's entries are not copied.
  uint64_t 槽 = 8;
  for (翊文值 l = 上.参(标记参::栈素们); 是缀(l) && 是缀(尾(l)); l = 尾(l)) {
    翊文值 素 = 头(l);
    槽 += 8 + (栈式构::是(素) ? 2 * (uint64_t)列长(栈式构::标记(素), &坏) : 0);
  }
  槽 += 8;
  上.留出(槽);
  // Each element's entries, newest first; the last element's list stays as it is.
  翊文值 倒 = 罄(), 末 = 罄();
  翊文值 件 = 上.参(标记参::组件们);
  for (翊文值 l = 上.参(标记参::栈素们); 是缀(l); l = 尾(l), 件 = 尾(件)) {
    翊文值 素 = 头(l), 组件 = 头(件);
    翊文值 头标记 = 罄();
    if (栈式构::是(素) && 元素组件构::是(组件)) {
      头标记 = 栈式构::标记(素);
    } else if (栈绑定构::是(素) && (元素组件构::是(组件) || 绑定组件构::是(组件))) {
      头标记 = 造缀(构造语义标记草稿构::造(绑定标识符标记构::造(), 栈绑定构::名称(素)), 罄());
    } else if (栈操作符构::是(素) && 字符串组件构::是(组件)) {
      翊文值 键 = 栈操作符构::关键词(素);
      头标记 = 造缀(构造语义标记草稿构::造(标记种类(上.参(标记参::整符), 键), 键), 罄());
    }
    if (!是缀(尾(l))) {
      末 = 头标记;
      break;
    }
    for (翊文值 m = 头标记; 是缀(m); m = 尾(m)) 倒 = 造缀(头(m), 倒);
  }
  return 就地反转(倒, 末);
}

void 填组(翊文值& 槽, std::initializer_list<翊文值*> 成员) {
  翊文值 l = 罄();
  for (auto it = std::rbegin(成员); it != std::rend(成员); ++it) l = 造缀(**it, l);
  登记并填(槽, l);
}

// ==== the reduction and the search ================================================
namespace 符操 = 编译数据::操作符::操作符操作;
namespace 表示 = 编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示;
namespace 法 = 编译数据::抽象绑定树结构::抽象语法树::抽象语法树方法;
namespace 输出 = 编译数据::编译配置::编译期输出;
namespace 序 = 拓展库::顺序标识符::顺序标识符;
namespace 配 = 编译数据::编译配置::全局配置;
namespace 合集 = 函数合集;

#define 列匹配 匹配失败文本("（列）：罄 ⇒ …；缀 头 尾 ⇒ …")
#define 符匹配 匹配失败文本("（符）：构造操作符 组 级 阐述 符名 ⇒ …")
#define 符序匹配 匹配失败文本("（符序）：（整符，序）")
#define 件匹配 匹配失败文本("（件）：字符串组件 串 ⇒ …；元素组件 ⇒ …；绑定组件 ⇒ …")
#define 栈素匹配 匹配失败文本("（栈素）：栈操作符 符序们 关键词 ⇒ …；栈绑定 名称 前注释 后注释 ⇒ …；栈式 式 标记 ⇒ …；栈文件结尾 ⇒ …")
#define 可有匹配 匹配失败文本("（可能阐述）：可有 阐述式 ⇒ …；可无 ⇒ …")
#define 对匹配 匹配失败文本("（对）：（甲，乙）")
#define 读法匹配 匹配失败文本("（输入读法）：（已有，新栈素们，后输入）")

// ---- reading the parser's values ---------------------------------------------
int64_t 长(翊文值 l) {
  翊文值 坏;
  int64_t n = 列长(l, &坏);
  if (n < 0) 原生匹配失败(坏, 列匹配);
  return n;
}
// Whether the list has at least n cells; looks at no more than n of them, so
// a test against a deep stack costs what the operator's size costs.
bool 至少(翊文值 l, int64_t n) {
  for (int64_t i = 0; i < n; ++i) {
    if (是罄(l)) return false;
    if (!是缀(l)) 原生匹配失败(l, 列匹配);
    l = 尾(l);
  }
  return true;
}
// The element at 序 (0-based); running out of elements, a negative position
// included, is the list lookup's error.
翊文值 第(翊文值 l, int64_t 序) {
  for (uint64_t 数 = (uint64_t)序;; --数) {
    if (是罄(l)) throw 翊文事故{"索引异常"};
    if (!是缀(l)) 原生匹配失败(l, 列匹配);
    if (数 == 0) return 头(l);
    l = 尾(l);
  }
}
// A reading (符, 序): the operator, and 序 in *序.
翊文值 读符序(翊文值 读, int64_t* 序) {
  if (种类(读) != 种_元组 || 计数(读) < 2) 原生匹配失败(读, 符序匹配);
  using 析 = 表达式解析输入分析::符序记;
  using 域 = 表达式解析输入分析::符序域;
  翊文值 n = 析::取(读, 域::序);
  if (种类(n) != 种_整数) 原生匹配失败(读, 符序匹配);
  *序 = 整数值(n);
  return 析::取(读, 域::符);
}
翊文值 符字段(翊文值 符, 翊文值& (*取)(翊文值)) {
  if (!构造操作符构::是(符)) 原生匹配失败(符, 符匹配);
  return 取(符);
}
翊文值 符组(翊文值 符) { return 符字段(符, 构造操作符构::组); }
int64_t 符标号(翊文值 符) { return 整数值(符字段(符, 构造操作符构::级)); }
std::string_view 符名(翊文值 符) {
  翊文值 s = 符字段(符, 构造操作符构::符名);
  if (!是串(s)) 原生匹配失败(符, 符匹配);
  return {串字节址(s), 串长(s)};
}
bool 是组件(翊文值 件) { return 字符串组件构::是(件) || 元素组件构::是(件) || 绑定组件构::是(件); }
// The keyword at position 序 of 符's template, as 获取操作符组件字符串 reads it.
翊文值 组件串(翊文值 符, int64_t 序) {
  翊文值 组 = 符组(符);
  if (!(长(组) > 序)) throw 翊文事故{"获取组件序数超出范围！"};
  翊文值 件 = 第(组, 序);
  if (字符串组件构::是(件)) return 字符串组件构::关键词(件);
  if (!是组件(件)) 原生匹配失败(件, 件匹配);
  throw 翊文事故{"不是字符串"};
}
bool 串等(翊文值 a, 翊文值 b) {
  return 是串(a) && 是串(b) && 串长(a) == 串长(b) && std::memcmp(串字节址(a), 串字节址(b), 串长(a)) == 0;
}
bool 是栈素(翊文值 素) {
  return 栈操作符构::是(素) || 栈绑定构::是(素) || 栈式构::是(素) || 栈文件结尾构::是(素);
}
void 写组件(std::string& 出, 翊文值 件) {
  if (字符串组件构::是(件) && 是串(字符串组件构::关键词(件))) {
    翊文值 s = 字符串组件构::关键词(件);
    出.append(串字节址(s), 串长(s));
  } else if (元素组件构::是(件)) {
    出 += "〇";
  } else if (绑定组件构::是(件)) {
    出 += "□";
  } else {
    原生匹配失败(件, 件匹配);
  }
}
void 写串(std::string& 出, 翊文值 s) {
  if (是串(s)) 出.append(串字节址(s), 串长(s));
}
// The stack text of the list reversed: its elements in list order.
void 写正序(std::string& 出, 翊文值 l) {
  出 += "（已反转）";
  for (bool 首 = true; 是缀(l); l = 尾(l), 首 = false) {
    if (!首) 出 += "··";
    符操::写栈素(出, 头(l));
  }
}

// ---- debug lines ------------------------------------------------------------------
// Built only when their level is on, as the log's printers would call them.
template <class 消息函数>
void 详细(消息函数 消息) {
  if (爻真(翊文_读取引用(配::打印详细调试信息))) 输出::原生写日志行(消息);
}
template <class 消息函数>
void 很详细(消息函数 消息) {
  if (输出::非常详细调试开启()) 输出::原生写日志行(消息);
}

// A message that may be long: room first, then the raise.
跳转 大事故(const 帧基& 上, const std::string& 消息) {
  上.留出(串槽数(消息.size()));
  return 上.抛出(造串(消息));
}

// ---- arguments of one reduction -----------------------------------------------
// The binder name as an argument, with the comments its token carried.
翊文值 绑定式(翊文值 素) {
  翊文值 前 = 栈绑定构::前注释(素), 后 = 栈绑定构::后注释(素);
  翊文值 名 = 自由变量构::造(栈绑定构::名称(素));
  if (长(前) == 0 && 长(后) == 0) return 名;
  return 带注释包装(前, 后, 名);
}
// Some reading of the keyword token is this operator's, with this keyword.
// Every reading is looked at, as the list search does.
bool 属此符(翊文值 素, int64_t 标号, 翊文值 关键词) {
  bool 有 = false;
  翊文值 读们 = 栈操作符构::符序们(素);
  for (; 是缀(读们); 读们 = 尾(读们)) {
    int64_t 序;
    翊文值 符 = 读符序(头(读们), &序);
    bool 同号 = 符标号(符) == 标号;
    bool 同词 = 串等(组件串(符, 序), 关键词);
    if (同号 && 同词) 有 = true;
  }
  if (!是罄(读们)) 原生匹配失败(读们, 列匹配);
  return 有;
}

// The arguments of the elements in 素余 against the components in 件余 (both
// locals of 上, walked to their ends), newest first in 果. False when they
// do not fit. A call still being extended (法::是待接调用) becomes its node
// here, unless it is the first element and 留首 asks for it as it is.
template <class 帧>
bool 取参数(帧& 上, int64_t 标号, 翊文值& 素余, 翊文值& 件余, 翊文值& 果, bool 留首 = false) {
  if (长(素余) != 长(件余)) throw 翊文事故{"栈与组件长度必须相等"};
  果 = 罄();
  bool 合 = true;
  for (bool 首 = true; 是缀(素余); 首 = false) {
    翊文值 素 = 头(素余), 件 = 头(件余);
    if (合 && 元素组件构::是(件) && 栈式构::是(素) && 法::是待接调用(栈式构::式(素)) && !(留首 && 首)) {
      翊文值 式 = 法::实现待接调用(上, 栈式构::式(素));
      果 = 造缀(式, 果);
      素余 = 尾(素余);
      件余 = 尾(件余);
      上.循环点();
      continue;
    }
    素余 = 尾(素余);
    件余 = 尾(件余);
    if (!合) continue;
    if (元素组件构::是(件) && 栈式构::是(素)) {
      果 = 造缀(栈式构::式(素), 果);
    } else if ((元素组件构::是(件) || 绑定组件构::是(件)) && 栈绑定构::是(素)) {
      果 = 造缀(绑定式(素), 果);
    } else if (字符串组件构::是(件) && 栈操作符构::是(素)) {
      合 = 属此符(素, 标号, 字符串组件构::关键词(件));
    } else {
      合 = false;
    }
    上.循环点();
  }
  return 合;
}

enum class 参局 { 素余, 件余, 果, 局数 };
// 匹配组件获取参数 标号 栈素们 组件们.
enum class 获参 { 标号, 栈素们, 组件们, 参数数 };
翊文值 匹配组件获取参数体(原生帧<获参, 参局>& 上) {
  using enum 参局;
  翊文值 n = 上.参(获参::标号);
  if (种类(n) != 种_整数) 原生匹配失败(n, 匹配失败文本("（标号）：整数"));
  上[素余] = 上.参(获参::栈素们);
  上[件余] = 上.参(获参::组件们);
  if (!取参数(上, 整数值(n), 上[素余], 上[件余], 上[果])) return 可无构::造();
  翊文值 参 = 就地反转(上[果], 罄());
  return 可有构::造(参);
}

// ---- the decision before a shift ------------------------------------------------
// 可以规约 for the incoming reading 入读 and the reading 顶读 of the operator
// token under the top expression; 入 and 栈 only feed the debug line.
bool 可以规约(翊文值 入读, 翊文值 顶读, 翊文值 入, 翊文值 栈) {
  int64_t 序, 顶序;
  翊文值 整符 = 读符序(入读, &序);
  翊文值 顶符 = 读符序(顶读, &顶序);
  if (序 == 0) throw 翊文事故{"后续组件序号不应当等于零"};
  bool 果;
  if ((int64_t)((uint64_t)顶序 + 2) != 长(符组(顶符))) {
    果 = false;
  } else {
    翊文值 前件 = 第(符组(整符), (int64_t)((uint64_t)序 - 1));
    if (!元素组件构::是(前件)) {
      std::string 文 = "不可能的组件：299：";
      写组件(文, 前件);
      throw 翊文事故{文};
    }
    if (序 > 1) {
      果 = true;
    } else {
      int r = 编译数据::操作符::内建操作符::文言符集::优先级(符名(顶符), 符名(整符));
      if (r == 0) {
        std::string 文 = "未定义优先级关系：";
        文 += 符名(顶符);
        文 += " 与 ";
        文 += 符名(整符);
        throw 翊文事故{文};
      }
      果 = r == 左规约构::号;
    }
  }
  很详细([&] {
    std::string 文 = 果 ? "检查可以规约：阳，栈：" : "检查可以规约：阴，栈：";
    符操::写栈(文, 栈);
    文 += "··";
    符操::写栈素(文, 入);
    return 文;
  });
  return 果;
}

// ---- the machine ----------------------------------------------------------------
// The reduction and the search run in one frame, as a task machine: a
// procedure task leaves exactly one value, its result list; the task under
// it takes it. Every call of a closure (an elaboration, the markup, the
// input analysis, the failure recorder) ends a step, and its result lands on
// the values. So nothing here grows the native stack or the language stack
// with the input, and the calls happen in the order the definitions make
// them. 延 is 阳 while a whole parse runs: the markup of a reduction then
// waits as a tree (see 延标记) and is laid out once, for the result. 备开
// is 阳 while a parse only has to succeed: the readings of a token then
// share their reductions through 备 (see 取备); 备过 is 阳 once a reading of
// the step has been shifted.
constexpr unsigned 任务项数 = 6, 缓环 = 4;
enum class 机局 {
  文件, 记录, 延, 备开, 备, 备存开, 备查开, 备过, 甲, 乙, 丙, 丁, 戊, 己, 庚, 辛, 壬,
  机区,  // the machine's own locals
  局数 = 机区 + 任务机槽数(任务项数, 缓环)
};
// Every call resumes the machine with its result as the newest value.
enum class 机步 { 入口 = 1, 得值 };

enum 码 : int64_t {
  // procedures
  尾规约 = 1,  // [栈] → 列<栈>
  符规约,      // [栈, 入] → 列<(栈, 入)>
  移位,        // [栈, 新栈素们] → 列<栈>
  移位对,      // [(规约后栈, 符), 新栈素们尾] → 列<栈>
  单步,        // [已有, 输入] → 列<理解>
  所有,        // [前队, 后队反, 反果] → 列<结果>
  // continuations
  尾规约续,    // [栈, 余读, 反果]
  阐述后,      // [栈, 余读, 反果, 符, 栈素们, 余下]    ← 可能阐述
  标记后,      // [栈, 余读, 反果, 阐述式, 余下]        ← 标记
  单步读法起,  // [已有]                                ← 读法们
  单步读法,    // [余, 已有, 反果]
  单步读法收,  // [余, 已有, 反果, 新栈素们, 后输入]    ← 新栈们
  所有单步收,  // [前队, 后队反, 反果]                  ← 理解们
  所有完成起,  // [前队, 后队反, 反果]                  ← 终栈们
  所有完成,    // [余, 前队, 后队反, 反果]
  映射起,      // [程, 参]                              ← 列
  映射,        // [程, 余, 参, 反果]: 程 on every element, results joined
  映射收,      // [程, 余, 参, 反果]                    ← 一个结果
  映射末收,    // [反果]                                ← the last element's results
  连接,        // []                                    ← 甲, 乙
  丢,          // []                                    ← 元
  设记录,      // []                                    ← 记录失败
  解析结束,    // [词法列, 失败栈们]                    ← 结果们
  // 映射's 程 besides 符规约, 移位 and 移位对: 符规约 on a pair (栈, 入).
  符规约对,
  备存,        // [栈, 号]                              ← 列<栈>: kept in 备
  码数
};

using 机 = 任务机<机局, 机步, 机局::机区, 码, 任务项数, 缓环>;
using 机帧 = 机::帧;

// The items of the tasks, in the order the codes above list them.
enum class 尾规约项 { 栈 };
enum class 双项 { 甲, 乙 };  // 符规约, 移位, 移位对
enum class 单步项 { 已有, 输入 };
enum class 所有项 { 前队, 后队反, 反果 };  // 所有, 所有单步收, 所有完成起
enum class 续项 { 栈, 余读, 反果 };        // 尾规约续
enum class 阐述后项 { 栈, 余读, 反果, 符, 栈素们, 余下 };
enum class 标记后项 { 栈, 余读, 反果, 阐述式, 余下 };
enum class 读法起项 { 已有 };
enum class 读法项 { 余, 已有, 反果 };  // 单步读法
enum class 读法收项 { 余, 已有, 反果, 新栈素们, 后输入 };
enum class 完成项 { 余, 前队, 后队反, 反果 };  // 所有完成
enum class 映射起项 { 程, 参 };
enum class 映射项 { 程, 余, 参, 反果 };  // 映射, 映射收
enum class 映射末收项 { 反果 };
enum class 结束项 { 词法列, 失败栈们 };  // 解析结束
enum class 备存项 { 栈, 号 };

翊文值 单列(翊文值 v) { return 造缀(v, 罄()); }
翊文值 文件结尾列() { return 单列(栈文件结尾构::造()); }

// The elaboration, applied to the file name and the arguments: what
// 尝试运行 runs, on 元. Captures (阐述, 当前文件名, 参数列).
enum class 阐述体参 { 阐述, 文件, 参数列, 元, 参数数 };
跳转 阐述体码(翊文值* 帧) {
  编译帧<无局, ::单步, 阐述体参> 上{帧, 阐述体码};
  if (!上.在入口()) 上.未知序数();
  return 上.依次尾调用(上.参(阐述体参::阐述), {上.参(阐述体参::文件), 上.参(阐述体参::参数列)});
}
// The handler around it: the message again with the stack and the operator.
// Captures (栈, 符). Anything but a message passes on as it came.
enum class 阐述错参 { 栈, 符, 消息, 参数数 };
跳转 阐述错码(翊文值* 帧) {
  编译帧<无局, ::单步, 阐述错参> 上{帧, 阐述错码};
  if (!上.在入口()) 上.未知序数();
  翊文值 m = 上.参数();
  if (!是串(m)) return 上.抛出(m);
  std::string 文(串字节址(m), 串长(m));
  try {
    文 += "\n当前栈是：";
    符操::写栈(文, 上.参(阐述错参::栈));
    文 += "\n操作符是：";
    符操::写操作符(文, 上.参(阐述错参::符));
  } catch (const 翊文事故& e) {
    return 上.事故(e.消息);
  }
  return 大事故(上, 文);
}

// 记录失败 of one parse: (失败栈们)(消息)(栈) → 元.
翊文值 记录失败体(翊文值 失败栈们, 翊文值 消息, 翊文值 栈) {
  详细([&] {
    std::string 文 = "分支解析失败，";
    写串(文, 消息);
    文 += "，栈：";
    符操::写栈(文, 栈);
    return 文;
  });
  翊文_写入引用(造缀(栈, 翊文_读取引用(失败栈们)), 失败栈们);
  return 元值;
}
翊文值 记录失败定义() { return 原生定义<记录失败体>(); }

// The readings the reduction at the top of 栈 tries.
翊文值 栈尾读法(翊文值 栈) {
  if (是缀(栈)) {
    翊文值 顶 = 头(栈);
    if (栈操作符构::是(顶)) return 栈操作符构::符序们(顶);
    翊文值 下 = 尾(栈);
    if (栈式构::是(顶) && 是缀(下) && 栈操作符构::是(头(下))) return 栈操作符构::符序们(头(下));
  } else if (!是罄(栈)) {
    原生匹配失败(栈, 列匹配);
  }
  throw 翊文事故{"405无法进行栈尾规约"};
}

翊文值 延标记(翊文值 符, 翊文值 素们, 翊文值 组);

// For the built-in 〇于〇 and 〇授以〇 (their own elaboration, not just their
// id) the argument's form, else null. Not while trees are traced: the trace
// prints the nodes as they are made.
翊文值 调用形(翊文值 符) {
  namespace 内 = 编译数据::操作符::内建操作符::内建操作符对象定义;
  auto 同 = [](翊文值 a, 翊文值 b) { return a.载荷 == b.载荷 && a.标签 == b.标签; };
  if (!构造操作符构::是(符) || 输出::调试频道开启("log_print_tree")) return 空值;
  翊文值 阐 = 构造操作符构::阐述(符);
  if (构造操作符构::是(内::函数调用操作符) && 同(阐, 构造操作符构::阐述(内::函数调用操作符))) return 显式构::造();
  if (构造操作符构::是(内::隐函数调用操作符) && 同(阐, 构造操作符构::阐述(内::隐函数调用操作符))) return 隐式构::造();
  return 空值;
}

// 尾规约续 [栈, 余读, 反果]: the readings in 乙 in turn against the stack in
// 甲, stacks found newest first in 丙, until one needs a call.
跳转 尾规约续处理(机帧& 上, 机& m) {
  using enum 机局;
  上[甲] = m.项(续项::栈);
  上[乙] = m.项(续项::余读);
  上[丙] = m.项(续项::反果);
  for (;;) {
    if (是罄(上[乙])) {
      m.推值(就地反转(上[丙], 罄()));
      return 机::继续();
    }
    if (!是缀(上[乙])) 原生匹配失败(上[乙], 列匹配);
    int64_t 序;
    上[丁] = 读符序(头(上[乙]), &序);
    上[乙] = 尾(上[乙]);
    int64_t n = 长(符组(上[丁]));
    if (!至少(上[甲], n)) {
      上.循环点();
      continue;
    }
    // The top n elements, deepest first, and the stack under them.
    上[戊] = 罄();
    上[己] = 上[甲];
    for (int64_t k = 0; k < n; ++k) {
      上[戊] = 造缀(头(上[己]), 上[戊]);
      上[己] = 尾(上[己]);
      上.循环点();
    }
    上[庚] = 上[戊];
    上[辛] = 符组(上[丁]);
    翊文值 形 = 爻真(上[延]) ? 调用形(上[丁]) : 空值;
    bool 接 = 种类(形) != 种_空值;
    if (!取参数(上, 符标号(上[丁]), 上[庚], 上[辛], 上[壬], 接)) {
      很详细([] { return std::string("参数获取失败"); });
      上.循环点();
      continue;
    }
    很详细([] { return std::string("参数获取成功"); });
    上[壬] = 就地反转(上[壬], 罄());
    if (接) {
      // What the elaboration gives, 有 the call with the argument added,
      // without copying the arguments so far.
      分配额 额 = 上.预留(法::待接加参槽数 + 16);
      翊文值 式 = 法::待接调用加参(头(上[壬]), 调用形(上[丁]), 头(尾(上[壬])));
      翊文值 标 = 延标记(上[丁], 上[戊], 符组(上[丁]));
      上[丙] = 造缀(造缀(栈式构::造(式, 标), 上[己]), 上[丙]);
      查分配额(额);
      上.循环点();
      continue;
    }
    m.推务(阐述后, {上[甲], 上[乙], 上[丙], 上[丁], 上[戊], 上[己]});
    if (auto 本 = 编译数据::操作符::内建操作符::内建操作符对象定义::阐述原生体(
            符字段(上[丁], 构造操作符构::阐述))) {
      // A native elaboration runs here, as its closure would, with its
      // message decorated as the handler below would decorate it.
      上.安全点();
      上.发布();
      翊文值 r;
      try {
        r = 本(上[文件], 上[壬]);
      } catch (const 翊文事故& e) {
        std::string 文 = e.消息;
        文 += "\n当前栈是：";
        符操::写栈(文, 上[甲]);
        文 += "\n操作符是：";
        符操::写操作符(文, 上[丁]);
        throw 翊文事故{文};
      }
      m.推值(r);
      return 机::继续();
    }
    翊文值 体 = 造元组({函数指针值(阐述体码), 符字段(上[丁], 构造操作符构::阐述), 上[文件], 上[壬]});
    上[壬] = 体;
    翊文值 处理 = 造元组({函数指针值(阐述错码), 上[甲], 上[丁]});
    return 上.依次调用(标准库::语言核心::异常::尝试运行, {上[壬], 处理}, 机步::得值);
  }
}

// 符规约 of 甲 (栈) and 乙 (入).
void 符规约步(机帧& 上, 机& m) {
  using enum 机局;
  很详细([&] {
    std::string 文 = "进行操作符规约中：";
    符操::写栈素(文, 上[乙]);
    文 += "，栈顶：";
    if (长(上[甲]) > 3) {
      std::vector<翊文值> 顶三;
      for (翊文值 l = 上[甲]; 顶三.size() < 3; l = 尾(l)) 顶三.push_back(头(l));
      文 += "（已反转）";
      for (size_t i = 3; i-- > 0;) {
        符操::写栈素(文, 顶三[i]);
        if (i) 文 += "··";
      }
    } else {
      符操::写栈(文, 上[甲]);
    }
    return 文;
  });
  if (!栈操作符构::是(上[乙])) throw 翊文事故{"不存在"};
  auto 不规约 = [&] { m.推值(单列(规约对::造({上[甲], 上[乙]}))); };
  if (!至少(上[甲], 2)) return 不规约();
  翊文值 顶 = 头(上[甲]);
  if (栈操作符构::是(顶) || 栈绑定构::是(顶)) return 不规约();
  if (!是栈素(顶)) 原生匹配失败(顶, 栈素匹配);
  if (!栈式构::是(顶) || !栈操作符构::是(头(尾(上[甲])))) throw 翊文事故{"栈的格式有问题"};
  // Every candidate is decided, input readings outer, top readings inner.
  int64_t 入数 = 长(栈操作符构::符序们(上[乙]));
  int64_t 顶数 = 长(栈操作符构::符序们(头(尾(上[甲]))));
  int64_t 满足 = 0;
  for (翊文值 i = 栈操作符构::符序们(上[乙]); 是缀(i); i = 尾(i))
    for (翊文值 t = 栈操作符构::符序们(头(尾(上[甲]))); 是缀(t); t = 尾(t))
      满足 += 可以规约(头(i), 头(t), 上[乙], 上[甲]);
  if (满足 == 0) return 不规约();
  if (满足 == 入数 * 顶数) {
    m.推务(映射起, {整数(符规约), 上[乙]});
    m.推务(尾规约, {上[甲]});
    return;
  }
  // The readings disagree: one branch per candidate, both tokens narrowed.
  上[丙] = 罄();
  for (int64_t a = 0; a < 入数; ++a) {
    for (int64_t b = 0; b < 顶数; ++b) {
      翊文值 栈 = 上[甲];
      翊文值 下 = 头(尾(栈));
      翊文值 顶读 = 第(栈操作符构::符序们(下), b);
      翊文值 新下 = 栈操作符构::造(单列(顶读), 栈操作符构::关键词(下));
      翊文值 新栈 = 造缀(头(栈), 造缀(新下, 尾(尾(栈))));
      上[丁] = 新栈;
      翊文值 入读 = 第(栈操作符构::符序们(上[乙]), a);
      翊文值 新入 = 栈操作符构::造(单列(入读), 栈操作符构::关键词(上[乙]));
      上[丙] = 造缀(规约对::造({上[丁], 新入}), 上[丙]);
      上.循环点();
    }
  }
  m.推务(映射, {整数(符规约对), 就地反转(上[丙], 罄()), 空值, 罄()});
}

// 移位 of 甲 (栈) and 乙 (新栈素们).
void 移位步(机帧& 上, 机& m) {
  using enum 机局;
  for (;;) {
    详细([&] {
      std::string 文 = "移位或规约一步：";
      写正序(文, 上[乙]);
      return 文;
    });
    if (是罄(上[乙])) return m.推值(单列(上[甲]));
    if (!是缀(上[乙])) 原生匹配失败(上[乙], 列匹配);
    翊文值 h = 头(上[乙]);
    if (栈绑定构::是(h) || 栈式构::是(h)) {
      上[甲] = 造缀(h, 上[甲]);
      上[乙] = 尾(上[乙]);
      上.循环点();
      continue;
    }
    if (栈操作符构::是(h)) {
      m.推务(映射起, {整数(移位对), 尾(上[乙])});
      m.推务(符规约, {上[甲], 头(上[乙])});
      return;
    }
    if (!栈文件结尾构::是(h)) 原生匹配失败(h, 栈素匹配);
    if (!是罄(尾(上[乙]))) {
      std::string 文 = "编译器核心/编译步骤/语法分析/表达式解析。翊:210 表达式解析遇到故障，在输入";
      写正序(文, 上[乙]);
      文 += "\n当前栈是：";
      符操::写栈(文, 上[甲]);
      throw 翊文事故{文};
    }
    if (至少(上[甲], 2)) {
      m.推务(映射起, {整数(移位), 上[乙]});
      m.推务(尾规约, {上[甲]});
      return;
    }
    return m.推值(单列(造缀(头(上[乙]), 上[甲])));
  }
}

// 移位对 of 甲 ((规约后栈, 符)) and 乙 (the elements after the keyword): the
// keyword shifted with its ending readings and reduced at once, then with
// its continuing readings.
void 移位对步(机帧& 上, 机& m) {
  using enum 机局;
  上[丙] = 查取(上[甲], 规约对域::栈, 对匹配);
  上[丁] = 查取(上[甲], 规约对域::入, 对匹配);
  很详细([&] {
    std::string 文 = "进行操作符规约后栈之一：";
    符操::写栈(文, 上[丙]);
    return 文;
  });
  if (!栈操作符构::是(上[丁])) 原生匹配失败(上[丁], 栈素匹配);
  // 戊: ending readings, 己: continuing ones, both newest first.
  上[戊] = 罄();
  上[己] = 罄();
  上[庚] = 栈操作符构::符序们(上[丁]);
  while (是缀(上[庚])) {
    翊文值 读 = 头(上[庚]);
    int64_t 序;
    翊文值 整符 = 读符序(读, &序);
    bool 结束 = 序 == (int64_t)((uint64_t)长(符组(整符)) - 1);
    if (结束) {
      上[戊] = 造缀(读, 上[戊]);
    } else {
      上[己] = 造缀(读, 上[己]);
    }
    上[庚] = 尾(上[庚]);
    上.循环点();
  }
  if (!是罄(上[庚])) 原生匹配失败(上[庚], 列匹配);
  上[戊] = 就地反转(上[戊], 罄());
  上[己] = 就地反转(上[己], 罄());
  bool 有甲 = 是缀(上[戊]), 有乙 = 是缀(上[己]);
  if (!有甲 && !有乙) return m.推值(罄());
  if (有甲 && 有乙) m.推务(连接, {});
  if (有乙) {
    翊文值 续 = 栈操作符构::造(上[己], 栈操作符构::关键词(上[丁]));
    m.推务(移位, {造缀(续, 上[丙]), 上[乙]});
  }
  if (有甲) {
    m.推务(映射起, {整数(移位), 上[乙]});
    翊文值 终 = 栈操作符构::造(上[戊], 栈操作符构::关键词(上[丁]));
    m.推务(尾规约, {造缀(终, 上[丙])});
  }
}

// The elements of the list in 源 put in front of 累, newest first.
void 倒接(机帧& 上, 机局 源, 机局 累) {
  while (是缀(上[源])) {
    上[累] = 造缀(头(上[源]), 上[累]);
    上[源] = 尾(上[源]);
    上.循环点();
  }
  if (!是罄(上[源])) 原生匹配失败(上[源], 列匹配);
}

// The final stack as a result, or null when it is none.
翊文值 完成结果(翊文值 终栈) {
  if (!是缀(终栈) || !栈文件结尾构::是(头(终栈))) return 空值;
  翊文值 下 = 尾(终栈);
  if (是罄(下)) return 结果记::造({式节点构::造(空缺构::造(), 罄()), 罄()});
  if (是缀(下) && 栈式构::是(头(下)) && 是罄(尾(下)))
    return 结果记::造({栈式构::式(头(下)), 栈式构::标记(头(下))});
  return 空值;
}

// The message when the search found no result (0) or several (n).
std::string 结局文(翊文值 结果们, 翊文值 失败栈们, 翊文值 词法列) {
  std::string 文;
  if (是罄(结果们)) {
    文 = "无法解析，可能的理解：\n";
    bool 首 = true;
    for (翊文值 l = 失败栈们; 是缀(l); l = 尾(l), 首 = false) {
      if (!首) 文 += "，\n";
      符操::写栈(文, 头(l));
    }
  } else {
    文 = "多于一个解法：\n";
    bool 首 = true;
    for (翊文值 l = 结果们; 是缀(l); l = 尾(l), 首 = false) {
      if (!首) 文 += "\n";
      表示::写表达式(文, 查取(头(l), 结果域::式, 对匹配));
    }
  }
  文 += "\n输入是：";
  表示::写表达式列(文, 词法列);
  return 文;
}

// The markup of one reduction while a parse runs: a tuple with one part per
// element, in order: an operand's markup as it stands (a list, or such a
// tuple), the entry itself for a binder or a keyword, else the empty list. The entries come out in the order 规约组件语义标记 gives them, and
// nesting costs no copy: （（（…））） stays linear.
翊文值 延标记(翊文值 符, 翊文值 素们, 翊文值 组) {
  翊文值 坏;
  int64_t 素数 = 列长(素们, &坏), 件数 = 列长(组, &坏);
  if (素数 != 件数) throw 翊文事故{"规约组件与栈素数量不一致"};
  if (素数 <= 0) return 罄();
  翊文值* 部 = 分配槽((uint64_t)素数);
  uint64_t i = 0;
  for (翊文值 l = 素们, 件 = 组; 是缀(l); l = 尾(l), 件 = 尾(件), ++i) {
    翊文值 素 = 头(l), 组件 = 头(件);
    翊文值 部分 = 罄();
    if (栈式构::是(素) && 元素组件构::是(组件)) {
      部分 = 栈式构::标记(素);
    } else if (栈绑定构::是(素) && (元素组件构::是(组件) || 绑定组件构::是(组件))) {
      部分 = 构造语义标记草稿构::造(绑定标识符标记构::造(), 栈绑定构::名称(素));
    } else if (栈操作符构::是(素) && 字符串组件构::是(组件)) {
      翊文值 键 = 栈操作符构::关键词(素);
      部分 = 构造语义标记草稿构::造(标记种类(符, 键), 键);
    }
    部[i] = 部分;
  }
  return 元组值(部, (uint64_t)素数);
}

// The markup tree in 甲 laid out as a list in 乙 (newest first, then turned).
void 展开标记(机帧& 上) {
  using enum 机局;
  上[乙] = 罄();
  上[甲] = 单列(上[甲]);
  while (是缀(上[甲])) {
    翊文值 x = 头(上[甲]);
    上[甲] = 尾(上[甲]);
    if (种类(x) == 种_元组) {
      for (uint64_t i = 计数(x); i-- > 0;) 上[甲] = 造缀(元组项(x, (unsigned)i), 上[甲]);
    } else if (x.标签 == 缀构::标签) {
      上[乙] = 造缀(头(x), 上[乙]);
      if (!是罄(尾(x))) 上[甲] = 造缀(尾(x), 上[甲]);
    } else if (x.标签 == 构造语义标记草稿构::标签) {
      // An entry and 罄 share a constructor number: the whole tag tells.
      上[乙] = 造缀(x, 上[乙]);
    } else if (x.标签 != 罄构::标签) {
      原生匹配失败(x, 列匹配);
    }
    上.循环点();
  }
  上[乙] = 就地反转(上[乙], 罄());
}

// ---- the tasks ------------------------------------------------------------------
// One handler per task code; each reads its items with m.项(名).

// ---- reductions made once a step ----------------------------------------------------
// The readings of one token are shifted one after the other onto the same
// stack, and readings that reduce alike make the same reductions of the same
// stacks: a 也 that ends a definition and a 也 that begins an ascription both
// reduce the whole expression before it. While a parse only has to succeed
// (备开), a reduction of a stack that an earlier reading of the step has
// reduced takes the stacks it gave then, and moves the counter as far as it
// moved it then. The result differs from the one the reduction would give
// again only in the numbers of the names it draws, and 检查解析末 makes sure
// that those cannot matter. A reading keeps its reductions when another
// reading follows it (备存开), and looks them up when one came before it
// (备查开). The step's entries wait in 备, newest first, as (栈, 果, 增): the
// stack, a copy of the list of stacks it gave, the numbers drawn. The index
// holds them oldest first by their stacks' addresses, made again after a
// collection; a later reading usually reduces the stacks in the order the
// earlier one did, so the entry after the last one taken is tried first,
// and a table by address is made only when that guess fails.
enum class 备域 { 栈, 果, 增, 域数 };
using 备项 = 元组记录<备域>;
struct 备索引 {
  uint64_t 纪元 = ~0ull;
  uint64_t 头 = 0;  // the address of the first cell of the list indexed
  std::vector<翊文值> 项们;  // oldest first
  size_t 猜 = 0;             // the entry tried first
  std::unordered_map<uint64_t, size_t> 表;
  bool 有表 = false;
  uint64_t 中 = 0;  // reductions taken from entries
  void 清() {
    纪元 = ~0ull;
    头 = 0;
    项们.clear();
    猜 = 0;
    if (有表) 表.clear();
    有表 = false;
  }
};
备索引 备引;

uint64_t 列址(翊文值 l) { return 是缀(l) ? l.载荷 : 0; }
uint64_t 项栈址(翊文值 项) { return 备项::取(项, 备域::栈).载荷; }
void 备同步(翊文值 备) {
  if (备引.纪元 == 堆纪元 && 备引.头 == 列址(备)) return;
  size_t 猜 = 备引.猜;
  备引.清();
  for (翊文值 l = 备; 是缀(l); l = 尾(l)) 备引.项们.push_back(头(l));
  std::reverse(备引.项们.begin(), 备引.项们.end());
  备引.猜 = 猜;
  备引.纪元 = 堆纪元;
  备引.头 = 列址(备);
}
// The entry of the stack at 址, or null.
const 翊文值* 备找(uint64_t 址) {
  std::vector<翊文值>& 们 = 备引.项们;
  size_t i = 备引.猜;
  if (i >= 们.size() || 项栈址(们[i]) != 址) {
    if (!备引.有表) {
      // Oldest first: a stack found again keeps its newest entry.
      for (size_t k = 0; k < 们.size(); ++k) 备引.表[项栈址(们[k])] = k;
      备引.有表 = true;
    }
    auto 在 = 备引.表.find(址);
    if (在 == 备引.表.end()) return nullptr;
    i = 在->second;
  }
  备引.猜 = i + 1;
  return &们[i];
}

// A copy of the list in 上[甲], within room made for it.
翊文值 抄列(机帧& 上) {
  int64_t n = 长(上[机局::甲]);
  分配额 额 = 上.预留(2 * (uint64_t)n + 8);
  翊文值 r = 罄();
  for (翊文值 l = 上[机局::甲]; 是缀(l); l = 尾(l)) r = 造缀(头(l), r);
  r = 就地反转(r, 罄());
  查分配额(额);
  return r;
}

// The reduction of the task's stack from 备, if an earlier reading made it:
// its stacks are the newest value.
bool 取备(机帧& 上, 机& m) {
  using enum 机局;
  备同步(上[备]);
  const 翊文值* 项 = 备找(m.项(尾规约项::栈).载荷);
  if (!项) return false;
  上[乙] = *项;
  上[甲] = 备项::取(上[乙], 备域::果);
  翊文值 r = 抄列(上);
  序::置下个号((int64_t)((uint64_t)序::下个号() + (uint64_t)整数值(备项::取(上[乙], 备域::增))));
  ++备引.中;
  m.推值(r);
  return true;
}

// 尾规约 [栈]: the readings the reduction at the top tries, in turn.
跳转 尾规约处理(机帧& 上, 机& m) {
  using enum 机局;
  if (是缀(m.项(尾规约项::栈))) {
    if (爻真(上[备查开]) && 是缀(上[备]) && 取备(上, m)) return 机::继续();
    if (爻真(上[备存开])) m.推务(备存, {m.项(尾规约项::栈), 整数(序::下个号())});
  }
  翊文值 读们 = 栈尾读法(m.项(尾规约项::栈));
  m.推务(尾规约续, {m.项(尾规约项::栈), 读们, 罄()});
  return 机::继续();
}

// 备存 [栈, 号]: the reduction of 栈 gave the newest value, drawing from 号 on.
跳转 备存处理(机帧& 上, 机& m) {
  using enum 机局;
  上[甲] = m.取值();
  上[乙] = 抄列(上);
  分配额 额 = 上.预留(8);
  uint64_t 旧头 = 列址(上[备]);
  翊文值 增 = 整数((int64_t)((uint64_t)序::下个号() - (uint64_t)整数值(m.项(备存项::号))));
  翊文值 项 = 备项::造({m.项(备存项::栈), 上[乙], 增});
  上[备] = 造缀(项, 上[备]);
  查分配额(额);
  // An index that holds the list as it was takes the entry in.
  if (备引.纪元 == 堆纪元 && 备引.头 == 旧头) {
    if (备引.有表) 备引.表[项栈址(项)] = 备引.项们.size();
    备引.项们.push_back(项);
    备引.头 = 列址(上[备]);
  }
  m.推值(上[甲]);
  return 机::继续();
}

// 阐述后: the elaboration gave 可无 (no reduction with this reading) or the
// expression, whose markup comes next.
跳转 阐述后处理(机帧& 上, 机& m) {
  using enum 机局;
  翊文值 r = m.取值();
  using enum 阐述后项;
  if (可无构::是(r)) {
    m.推务(尾规约续, {m.项(栈), m.项(余读), m.项(反果)});
  } else if (可有构::是(r)) {
    if (爻真(上[延])) {
      翊文值 标 = 延标记(m.项(符), m.项(栈素们), 符组(m.项(符)));
      翊文值 新栈 = 造缀(栈式构::造(可有构::值(r), 标), m.项(余下));
      m.推务(尾规约续, {m.项(栈), m.项(余读), 造缀(新栈, m.项(反果))});
      return 机::继续();
    }
    m.推务(标记后, {m.项(栈), m.项(余读), m.项(反果), 可有构::值(r), m.项(余下)});
    翊文值 整符 = m.项(符);
    return 上.依次调用(规约组件语义标记, {整符, m.项(栈素们), 符组(整符)}, 机步::得值);
  } else {
    原生匹配失败(r, 可有匹配);
  }
  return 机::继续();
}

跳转 标记后处理(机帧&, 机& m) {
  using enum 标记后项;
  翊文值 标 = m.取值();
  翊文值 新栈 = 造缀(栈式构::造(m.项(阐述式), 标), m.项(余下));
  m.推务(尾规约续, {m.项(栈), m.项(余读), 造缀(新栈, m.项(反果))});
  return 机::继续();
}

// 符规约, 移位, 移位对: their two items in 甲 and 乙.
template <void (*步法)(机帧&, 机&)>
跳转 双项处理(机帧& 上, 机& m) {
  using enum 机局;
  上[甲] = m.项(双项::甲);
  上[乙] = m.项(双项::乙);
  步法(上, m);
  return 机::继续();
}

// 单步 [已有, 输入]: the readings of the input's head, each shifted.
跳转 单步处理(机帧& 上, 机& m) {
  using enum 机局;
  if (是罄(m.项(单步项::输入))) throw 翊文事故{"输入不可为空105"};
  // What the previous step reduced is not looked up again.
  上[备] = 罄();
  上[备存开] = 上[备查开] = 上[备过] = 常爻(false);
  详细([&] {
    std::string 文 = "正在执行单一步骤，输入是：";
    表示::写表达式列(文, m.项(单步项::输入));
    文 += "， 栈是";
    符操::写栈(文, m.项(单步项::已有));
    return 文;
  });
  m.推务(单步读法起, {m.项(单步项::已有)});
  return 上.全调用<3, 表达式解析输入分析::分析输入末>({m.项(单步项::已有), m.项(单步项::输入), 上[记录]},
                                                    机步::得值);
}

跳转 单步读法起处理(机帧&, 机& m) {
  m.推务(单步读法, {m.取值(), m.项(读法起项::已有), 罄()});
  return 机::继续();
}

跳转 单步读法处理(机帧& 上, 机& m) {
  if (是罄(m.项(读法项::余))) {
    m.推值(就地反转(m.项(读法项::反果), 罄()));
    return 机::继续();
  }
  if (!是缀(m.项(读法项::余))) 原生匹配失败(m.项(读法项::余), 列匹配);
  翊文值 读 = 头(m.项(读法项::余));
  using 读法 = 表达式解析输入分析::输入读法;
  using enum 表达式解析输入分析::输入读法域;
  查取(读, 已有, 读法匹配);
  m.推务(单步读法收, {尾(m.项(读法项::余)), m.项(读法项::已有), m.项(读法项::反果), 读法::取(读, 新栈素们),
                      读法::取(读, 后输入)});
  // This reading keeps its reductions when another one follows, and looks
  // them up when one came before.
  if (爻真(上[机局::备开])) {
    上[机局::备存开] = 常爻(是缀(尾(m.项(读法项::余))));
    上[机局::备查开] = 上[机局::备过];
    上[机局::备过] = 常爻(true);
  }
  m.推务(移位, {读法::取(读, 已有), 读法::取(读, 新栈素们)});
  return 机::继续();
}

跳转 单步读法收处理(机帧& 上, 机& m) {
  using enum 机局;
  上[甲] = m.取值();
  上[乙] = m.项(读法收项::反果);
  上[丙] = m.项(读法收项::后输入);
  if (是罄(上[甲])) {
    m.推务(单步读法, {m.项(读法收项::余), m.项(读法收项::已有), m.项(读法收项::反果)});
    m.推务(丢, {});
    // The stack this step began with, the reading's elements pushed.
    上[戊] = m.项(读法收项::新栈素们);
    上[己] = m.项(读法收项::已有);
    倒接(上, 戊, 己);
    return 上.依次调用(上[记录], {静态串("无规约："), 上[己]}, 机步::得值);
  }
  while (是缀(上[甲])) {
    上[乙] = 造缀(理解记::造({头(上[甲]), 上[丙]}), 上[乙]);
    上[甲] = 尾(上[甲]);
    上.循环点();
  }
  if (!是罄(上[甲])) 原生匹配失败(上[甲], 列匹配);
  m.推务(单步读法, {m.项(读法收项::余), m.项(读法收项::已有), 上[乙]});
  return 机::继续();
}

// 所有 [前队, 后队反, 反果]: the search, breadth first over the readings.
跳转 所有处理(机帧& 上, 机& m) {
  using enum 机局;
  上[甲] = m.项(所有项::前队);
  上[乙] = m.项(所有项::后队反);
  上[丙] = m.项(所有项::反果);
  if (是罄(上[甲])) {
    if (是罄(上[乙])) {
      m.推值(就地反转(上[丙], 罄()));
      return 机::继续();
    }
    // The back of the work list, in the order it was added.
    上[甲] = 就地反转(上[乙], 罄());
    上[乙] = 罄();
  }
  if (!是缀(上[甲])) 原生匹配失败(上[甲], 列匹配);
  翊文值 理解 = 头(上[甲]);
  翊文值 已有 = 查取(理解, 理解域::栈, 对匹配), 输入 = 查取(理解, 理解域::输入, 对匹配);
  if (是缀(输入)) {
    m.推务(所有单步收, {尾(上[甲]), 上[乙], 上[丙]});
    m.推务(单步, {已有, 输入});
  } else if (是罄(输入)) {
    // The end of the input is no step of readings.
    上[备存开] = 上[备查开] = 常爻(false);
    m.推务(所有完成起, {尾(上[甲]), 上[乙], 上[丙]});
    m.推务(移位, {已有, 文件结尾列()});
  } else {
    原生匹配失败(输入, 列匹配);
  }
  return 机::继续();
}

跳转 所有单步收处理(机帧& 上, 机& m) {
  using enum 机局;
  上[甲] = m.取值();
  上[乙] = m.项(所有项::后队反);
  倒接(上, 甲, 乙);
  m.推务(所有, {m.项(所有项::前队), 上[乙], m.项(所有项::反果)});
  return 机::继续();
}

跳转 所有完成起处理(机帧&, 机& m) {
  m.推务(所有完成, {m.取值(), m.项(所有项::前队), m.项(所有项::后队反), m.项(所有项::反果)});
  return 机::继续();
}

跳转 所有完成处理(机帧& 上, 机& m) {
  using enum 机局;
  上[甲] = m.项(完成项::余);
  上[丙] = m.项(完成项::反果);
  for (;;) {
    if (是罄(上[甲])) {
      m.推务(所有, {m.项(完成项::前队), m.项(完成项::后队反), 上[丙]});
      return 机::继续();
    }
    if (!是缀(上[甲])) 原生匹配失败(上[甲], 列匹配);
    翊文值 果 = 完成结果(头(上[甲]));
    if (种类(果) != 种_空值 && 法::是待接调用(结果记::取(果, 结果域::式))) {
      上[戊] = 果;
      翊文值 式 = 法::实现待接调用(上, 结果记::取(上[戊], 结果域::式));
      果 = 结果记::造({式, 结果记::取(上[戊], 结果域::标记)});
    }
    if (种类(果) == 种_空值) {
      上[戊] = 头(上[甲]);
      m.推务(所有完成, {尾(上[甲]), m.项(完成项::前队), m.项(完成项::后队反), 上[丙]});
      m.推务(丢, {});
      return 上.依次调用(上[记录], {静态串("全栈非单一表达式："), 上[戊]}, 机步::得值);
    }
    上[丙] = 造缀(果, 上[丙]);
    上[甲] = 尾(上[甲]);
    上.循环点();
  }
}

跳转 映射起处理(机帧&, 机& m) {
  m.推务(映射, {m.项(映射起项::程), m.取值(), m.项(映射起项::参), 罄()});
  return 机::继续();
}

跳转 映射处理(机帧&, 机& m) {
  using enum 映射项;
  if (是罄(m.项(余))) {
    m.推值(就地反转(m.项(反果), 罄()));
    return 机::继续();
  }
  if (!是缀(m.项(余))) 原生匹配失败(m.项(余), 列匹配);
  // A result list is its callee's own, so the last element's results end
  // the list as they come: after nothing, they are the list.
  if (!是罄(尾(m.项(余)))) {
    m.推务(映射收, {m.项(程), 尾(m.项(余)), m.项(参), m.项(反果)});
  } else if (!是罄(m.项(反果))) {
    m.推务(映射末收, {m.项(反果)});
  }
  翊文值 x = 头(m.项(余));
  码 此程 = (码)整数值(m.项(程));
  if (此程 == 符规约对) {
    m.推务(符规约, {查取(x, 规约对域::栈, 对匹配), 查取(x, 规约对域::入, 对匹配)});
  } else {
    m.推务(此程, {x, m.项(参)});
  }
  return 机::继续();
}

跳转 映射收处理(机帧& 上, 机& m) {
  using enum 机局;
  上[甲] = m.取值();
  上[乙] = m.项(映射项::反果);
  // A result list is the callee's own: one of a single element is the
  // accumulator as it is.
  if (是罄(上[乙]) && 是缀(上[甲]) && 是罄(尾(上[甲]))) {
    上[乙] = 上[甲];
  } else {
    倒接(上, 甲, 乙);
  }
  m.推务(映射, {m.项(映射项::程), m.项(映射项::余), m.项(映射项::参), 上[乙]});
  return 机::继续();
}

跳转 映射末收处理(机帧& 上, 机& m) {
  上[机局::甲] = m.取值();
  m.推值(就地反转(m.项(映射末收项::反果), 上[机局::甲]));
  return 机::继续();
}

跳转 连接处理(机帧& 上, 机& m) {
  using enum 机局;
  上[丙] = m.取值();
  上[甲] = m.取值();
  上[乙] = 罄();
  倒接(上, 甲, 乙);
  m.推值(就地反转(上[乙], 上[丙]));
  return 机::继续();
}

跳转 丢处理(机帧&, 机& m) {
  m.取值();
  return 机::继续();
}

跳转 设记录处理(机帧& 上, 机& m) {
  上[机局::记录] = m.取值();
  return 机::继续();
}

跳转 解析结束处理(机帧& 上, 机& m) {
  using enum 机局;
  翊文值 结果们 = m.取值();
  if (是缀(结果们) && 是罄(尾(结果们))) {
    上[丙] = 查取(头(结果们), 结果域::式, 对匹配);
    上[甲] = 查取(头(结果们), 结果域::标记, 对匹配);
    展开标记(上);
    m.推值(结果记::造({上[丙], 上[乙]}));
    return 机::继续();
  }
  长(结果们);
  throw 翊文事故{结局文(结果们, 翊文_读取引用(m.项(结束项::失败栈们)), m.项(结束项::词法列))};
}

constexpr 机::处理表<码数> 处理们 = [] {
  机::处理表<码数> t{};
  t[尾规约] = 尾规约处理;
  t[符规约] = 双项处理<符规约步>;
  t[移位] = 双项处理<移位步>;
  t[移位对] = 双项处理<移位对步>;
  t[单步] = 单步处理;
  t[所有] = 所有处理;
  t[尾规约续] = 尾规约续处理;
  t[阐述后] = 阐述后处理;
  t[标记后] = 标记后处理;
  t[单步读法起] = 单步读法起处理;
  t[单步读法] = 单步读法处理;
  t[单步读法收] = 单步读法收处理;
  t[所有单步收] = 所有单步收处理;
  t[所有完成起] = 所有完成起处理;
  t[所有完成] = 所有完成处理;
  t[映射起] = 映射起处理;
  t[映射] = 映射处理;
  t[映射收] = 映射收处理;
  t[映射末收] = 映射末收处理;
  t[连接] = 连接处理;
  t[丢] = 丢处理;
  t[设记录] = 设记录处理;
  t[备存] = 备存处理;
  t[解析结束] = 解析结束处理;
  return t;
}();

enum 入口 { 尾规约入口, 符规约入口, 移位入口, 单步入口, 所有入口, 解析入口, 检查入口 };

// The arguments of each entry, in order.
enum class 尾规约参 { 文件, 栈, 参数数 };
enum class 符规约参 { 文件, 栈, 入, 参数数 };
enum class 移位参 { 文件, 栈, 新栈素们, 参数数 };
enum class 单步参 { 文件, 已有, 输入, 记录失败, 参数数 };
enum class 所有参 { 文件, 已有结果, 待处理理解, 记录失败, 参数数 };
// The body 解析末 builds: (当前文件名, 词法列) captured, run on 元.
enum class 解析体参 { 文件, 词法列, 元, 参数数 };
template <入口>
struct 入口参;
template <> struct 入口参<尾规约入口> { using 名 = 尾规约参; };
template <> struct 入口参<符规约入口> { using 名 = 符规约参; };
template <> struct 入口参<移位入口> { using 名 = 移位参; };
template <> struct 入口参<单步入口> { using 名 = 单步参; };
template <> struct 入口参<所有入口> { using 名 = 所有参; };
template <> struct 入口参<解析入口> { using 名 = 解析体参; };
template <> struct 入口参<检查入口> { using 名 = 解析体参; };
template <入口 种>
跳转 机末(翊文值* 帧) {
  using enum 机局;
  机帧 上{帧, 机末<种>};
  机 m{上};
  try {
    switch (上.步()) {
      case 机步::入口: {
        using 参 = typename 入口参<种>::名;
        m.始();
        上[文件] = 实参(上, 参::文件);
        if constexpr (种 == 尾规约入口) {
          m.推务(尾规约, {实参(上, 参::栈)});
        } else if constexpr (种 == 符规约入口) {
          m.推务(符规约, {实参(上, 参::栈), 实参(上, 参::入)});
        } else if constexpr (种 == 移位入口) {
          m.推务(移位, {实参(上, 参::栈), 实参(上, 参::新栈素们)});
        } else if constexpr (种 == 单步入口) {
          上[记录] = 实参(上, 参::记录失败);
          m.推务(单步, {实参(上, 参::已有), 实参(上, 参::输入)});
        } else if constexpr (种 == 所有入口) {
          上[记录] = 实参(上, 参::记录失败);
          // The results so far, newest first, before the ones found here.
          上[甲] = 实参(上, 参::已有结果);
          上[乙] = 罄();
          倒接(上, 甲, 乙);
          m.推务(所有, {实参(上, 参::待处理理解), 罄(), 上[乙]});
        } else {
          翊文值 词法列 = 实参(上, 参::词法列);
          上[延] = 常爻(true);
          上[备开] = 常爻(种 == 检查入口);
          上[甲] = 翊文_新建引用(罄());
          m.推务(解析结束, {词法列, 上[甲]});
          翊文值 始 = 单列(理解记::造({罄(), 实参(上, 参::词法列)}));
          m.推务(所有, {始, 罄(), 罄()});
          m.推务(设记录, {});
          return 上.调用(记录失败定义(), 上[甲], 机步::得值);
        }
        break;
      }
      case 机步::得值: m.推值(上.结果()); break;
      default: 上.未知序数();
    }
    return m.运转(处理们);
  } catch (const 翊文事故& e) {
    return 大事故(上, e.消息);
  }
}

// The whole parse of one statement runs under a handler that raises again
// what reaches it, once the input analysis has dropped what it kept for
// this parse. The search itself is the body, (当前文件名, 词法列) captured.
跳转 解析错码(翊文值* 帧) {
  编译帧<> 上{帧, 解析错码};
  if (!上.在入口()) 上.未知序数();
  表达式解析输入分析::结束续读缓存();
  return 上.抛出(上.参数());
}
// 进行解析及语义标记 当前文件名 词法列, and 进行解析 likewise.
enum class 解析步 { 入口 = 1, 得结果 };
enum class 解析参 { 文件, 词法列, 参数数 };
跳转 解析末(翊文值* 帧) {
  编译帧<无局, 解析步, 解析参> 上{帧, 解析末};
  switch (上.步()) {
    case 解析步::入口: {
      表达式解析输入分析::开始续读缓存();
      翊文值 体 = 造元组({函数指针值(机末<解析入口>), 上.参(解析参::文件), 上.参数()});
      return 上.依次调用(标准库::语言核心::异常::尝试运行, {体, 静态闭包<解析错码>()}, 解析步::得结果);
    }
    case 解析步::得结果:
      表达式解析输入分析::结束续读缓存();
      return 上.返回(上.结果());
    default: 上.未知序数();
  }
}

// ---- a parse that only has to succeed ---------------------------------------------
// 检查解析 当前文件名 词法列: what 进行解析及语义标记 gives or raises, for a
// caller that drops the expression and the markup. The search runs with 备
// on: readings that reduce alike share their reductions (see 取备). What
// differs from the search without it is only which numbers the shared
// results' names carry, and the names of the results dropped. The parse
// goes again without 备, from the counter it began with, whenever that could
// show: when it raised, or when some text of the statement could be one of
// the names drawn. Names are only compared with names, so names drawn with
// other numbers compare alike with every other name unless one of them is
// a text of the statement. A bare number drawn is not known to be a name:
// that parse goes again too. While anything of the log is on, the parse goes
// without 备 from the start.

// Whether 文 is a prefix drawn, then the digits of a number from 起 to 止
// (excluded), as a drawn name is written.
bool 或为所取名(std::string_view 文, int64_t 起, int64_t 止, const 序::抽取记录& 记) {
  for (const std::string& p : 记.前缀们) {
    if (文.size() <= p.size() || 文.compare(0, p.size(), p) != 0) continue;
    std::string_view 数 = 文.substr(p.size());
    if (数.size() > 18 || (数.size() > 1 && 数[0] == '0')) continue;
    int64_t v = 0;
    bool 全数 = true;
    for (char c : 数) {
      if (c < '0' || c > '9') {
        全数 = false;
        break;
      }
      v = v * 10 + (c - '0');
    }
    if (全数 && v >= 起 && v < 止) return true;
  }
  return false;
}
// Whether a name, string or character of the tokens could be such a name.
bool 或撞所取名(翊文值 词法列, int64_t 起, int64_t 止, const 序::抽取记录& 记) {
  if (起 >= 止 || 记.前缀们.empty()) return false;
  for (翊文值 l = 词法列; 是缀(l); l = 尾(l)) {
    翊文值 t = 头(l);
    while (是包装(t, 带注释节点构::号)) t = 包装子(t);
    翊文值 文 = 空值;
    if (自由变量构::是(t)) {
      文 = 自由变量构::名(t);
    } else if (节点种(t) == 字符串节点构::号) {
      文 = 字符串节点构::串(式节点名称(t));
    } else if (节点种(t) == 具体字符节点构::号) {
      文 = 具体字符节点构::字符(式节点名称(t));
    } else {
      continue;
    }
    if (!是串(文) || 或为所取名({串址(文), 串长(文)}, 起, 止, 记)) return true;
  }
  return false;
}

序::抽取记录 检查记录;

// The handler of the parse with 备: whatever was raised, marked.
跳转 检查错码(翊文值* 帧) {
  编译帧<> 上{帧, 检查错码};
  if (!上.在入口()) 上.未知序数();
  return 上.返回(可有构::造(上.参数()));
}
}  // namespace

enum class 检查局 { 始号, 局数 };
enum class 检查步 { 入口 = 1, 得结果, 得重解 };
跳转 检查解析末(翊文值* 帧) {
  using enum 检查步;
  编译帧<检查局, 检查步, 解析参> 上{帧, 检查解析末};
  switch (上.步()) {
    case 入口: {
      if (!输出::全无调试()) return 上.全尾调用<2, 解析末>({上.参(解析参::文件), 上.参(解析参::词法列)});
      上[检查局::始号] = 整数(序::下个号());
      检查记录 = {};
      备引.中 = 0;
      序::置抽取记录(&检查记录);
      表达式解析输入分析::开始续读缓存();
      翊文值 体 = 造元组({函数指针值(机末<检查入口>), 上.参(解析参::文件), 上.参(解析参::词法列)});
      return 上.依次调用(标准库::语言核心::异常::尝试运行, {体, 静态闭包<检查错码>()}, 得结果);
    }
    case 得结果: {
      序::置抽取记录(nullptr);
      表达式解析输入分析::结束续读缓存();
      uint64_t 中 = 备引.中;
      备引.清();
      翊文值 r = 上.结果();
      bool 败 = 可有构::是(r);
      // Without an entry taken, this was the parse without 备.
      if (中 == 0) return 败 ? 上.抛出(可有构::值(r)) : 上.返回(r);
      int64_t 起 = 整数值(上[检查局::始号]);
      if (!败 && !检查记录.裸 && !或撞所取名(上.参(解析参::词法列), 起, 序::下个号(), 检查记录)) return 上.返回(r);
      序::置下个号(起);
      return 上.全调用<2, 解析末>({上.参(解析参::文件), 上.参(解析参::词法列)}, 得重解);
    }
    case 得重解: return 上.返回(上.结果());
    default: 上.未知序数();
  }
}

namespace {

// 进行解析 当前文件名 词法列: the expression of the result.
跳转 进行解析末(翊文值* 帧) {
  编译帧<无局, 解析步, 解析参> 上{帧, 进行解析末};
  switch (上.步()) {
    case 解析步::入口: return 上.全调用<2, 解析末>({上.参(解析参::文件), 上.参数()}, 解析步::得结果);
    case 解析步::得结果: {
      翊文值 r = 上.结果();
      if (!结果记::是(r)) return 上.匹配失败(r, 对匹配);
      return 上.返回(结果记::取(r, 结果域::式));
    }
    default: 上.未知序数();
  }
}

// 解表达式 词法列: 进行解析 with the empty file name.
跳转 解表达式末(翊文值* 帧) {
  编译帧<> 上{帧, 解表达式末};
  if (!上.在入口()) 上.未知序数();
  return 上.全尾调用<2, 进行解析末>({静态串(""), 上.参数()});
}

void 填规约与搜索() {
  登记并填(匹配组件获取参数, 原生帧定义<获参, 参局, 匹配组件获取参数体>());
  登记并填(进行一次栈尾规约, 柯里定义<2, 机末<尾规约入口>>());
  登记并填(进行操作符规约, 柯里定义<3, 机末<符规约入口>>());
  登记并填(移位或规约一步, 柯里定义<3, 机末<移位入口>>());
  登记并填(单一步骤, 柯里定义<4, 机末<单步入口>>());
  登记并填(所有步骤, 柯里定义<4, 机末<所有入口>>());
  登记并填(进行解析及语义标记, 柯里定义<2, 解析末>());
  登记并填(进行解析, 柯里定义<2, 进行解析末>());
  登记并填(解表达式, 柯里定义<1, 解表达式末>());
  登记并填(解表达式默认操作符, 柯里定义<2, 进行解析末, 1>());
  登记并填(解表达式默认操作符及语义标记, 柯里定义<2, 解析末, 1>());
}

void 填() {
  using namespace 编译数据::操作符::内建操作符::内建操作符对象定义;
  using namespace 编译数据::操作符::内建操作符::内建操作符类型定义;
  登记并填(操作符在集合中, 原生定义<在集合中体>());
  填组(结构操作符们, {&顶层寻操作符, &顶层寻观操作符, &顶层寻诵操作符, &顶层寻观诵操作符, &顶层观操作符,
                      &顶层观诵操作符, &顶层诵操作符, &顶层构造声明操作符, &顶层类型声明操作符,
                      &顶层不透明定义声明操作符, &顶层透明定义声明操作符});
  填组(类型操作符们, {&普通函数类型操作符, &派函数类型操作符, &隐派函数类型操作符, &隐派函数无类型类型操作符,
                      &对子类型操作符, &类型判断操作符});
  填组(控制操作符们, {&模式匹配分支符, &模式匹配分支汇总符, &模式匹配符, &爻分支符, &过期的不动点操作符,
                      &递归内联虑操作符, &拉姆达操作符, &有类型的拉姆达操作符, &隐拉姆达操作符, &内联虑操作符});
  登记并填(操作符标记种类, 原生定义<标记种类体>());
  登记并填(规约组件语义标记, 原生帧定义<标记参, 标记局, 规约标记体>());
  填规约与搜索();
  // The two forward cells that modules started before this one could use.
  翊文_写入引用(解表达式, 合集::解表达式引用);
  翊文_写入引用(解表达式默认操作符, 合集::解表达式默认操作符引用);
}
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 编译器核心::编译步骤::语法分析::表达式解析
