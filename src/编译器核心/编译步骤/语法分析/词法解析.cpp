#include "编译器核心/编译步骤/语法分析/词法解析.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "字符串.h"
#include "标准库/数据结构/爻术.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"
#include "编译器核心/编译数据/构造表.h"
#include "编译器核心/编译数据/编译配置/编译期输出.h"

namespace 编译器核心::编译步骤::语法分析::词法解析 {

翊文值 令符;
翊文值 令符开始;
翊文值 令符表示;
翊文值 解析转义序列;
翊文值 扫描词法转义序列;
翊文值 扫描词法字符串;
翊文值 扫描词法注释;
翊文值 扫描词法标识符;
翊文值 栈素;
翊文值 词法栈素表示;
翊文值 词法解析;
翊文值 词法解析顶层;

namespace 表示 = 编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示;
namespace 输出 = 编译数据::编译配置::编译期输出;

namespace {
using 标准库::数据结构::爻术::常爻;

constexpr std::string_view 左引 = "「", 右引 = "」", 左书 = "『", 右书 = "』", 冒 = "：";

#define 输入匹配 匹配失败文本("（输入）：罄 ⇒ …；缀 字 余 ⇒ …")

// The code points of a string from a byte position: a piece is a byte that
// is no continuation byte with the continuation bytes after it (a leading
// run of continuation bytes is a piece too), as the string's split gives.
using 串源 = 字游标;

// The code points as a list of strings; 步 counts those passed.
struct 列源 {
  翊文值 l;
  uint64_t 步 = 0;
  bool 完() const {
    if (是缀(l)) return false;
    if (!是罄(l)) 原生匹配失败(l, 输入匹配);
    return true;
  }
  static std::string_view 视(翊文值 s) {
    if (!是串(s)) 原生匹配失败(s, 匹配失败文本("（字）：字符串"));
    return {串字节址(s), 串长(s)};
  }
  std::string_view 当前() const { return 视(头(l)); }
  bool 次是(std::string_view c) const { return 是缀(尾(l)) && 视(头(尾(l))) == c; }
  void 进() {
    l = 尾(l);
    ++步;
  }
};

// The meaning of an escape body: a literal of the escape table.
std::string_view 转义义(std::string_view 体) {
  if (体 == "』") return "』";
  if (体 == "「：") return "「：";
  if (体 == "换行") return "\n";
  if (体 == "制表") return "\t";
  throw 翊文事故{"无法识别的转义序列：（开始）" + std::string(体) + "（结束）"};
}

// The scanners start after the opening delimiter and stop after the closing
// one; each appends the code points it collects to 文.

// An escape's body: up to the first "：" followed by "」".
template <class 源>
std::string 扫描转义体(源& s) {
  std::string 体;
  for (;;) {
    if (s.完()) throw 翊文事故{"未关闭的字符串转义序列"};
    if (s.当前() == 冒 && s.次是(右引)) {
      s.进();
      s.进();
      return 体;
    }
    体 += s.当前();
    s.进();
  }
}

template <class 源>
void 扫描字符串(源& s, std::string& 文) {
  for (;;) {
    if (s.完()) throw 翊文事故{"未关闭的字符串"};
    std::string_view c = s.当前();
    if (c == 右书) {
      s.进();
      return;
    }
    if (c == 左引 && s.次是(冒)) {
      s.进();
      s.进();
      文 += 转义义(扫描转义体(s));
      continue;
    }
    文 += c;
    s.进();
  }
}

// Comments nest: "「：" opens a level, "：」" closes one; the text keeps
// both. 含换行 tells whether the text holds a newline.
template <class 源>
void 扫描注释(源& s, std::string& 文, bool& 含换行) {
  uint64_t 深度 = 0;
  含换行 = false;
  for (;;) {
    if (s.完()) throw 翊文事故{"未关闭的注释"};
    std::string_view c = s.当前();
    if (c == 左引 && s.次是(冒)) {
      文 += "「：";
      ++深度;
      s.进();
      s.进();
      continue;
    }
    if (c == 冒 && s.次是(右引)) {
      s.进();
      s.进();
      if (深度 == 0) return;
      文 += "：」";
      --深度;
      continue;
    }
    if (c == "\n") 含换行 = true;
    文 += c;
    s.进();
  }
}

template <class 源>
void 扫描标识符(源& s, std::string& 文) {
  for (;;) {
    if (s.完()) throw 翊文事故{"未关闭的标识符"};
    std::string_view c = s.当前();
    s.进();
    if (c == 右引) return;
    文 += c;
  }
}

// Collected text: the empty text is the literal it starts from. Room is
// made first, which may collect.
翊文值 文值(const 帧基& 上, const std::string& 文) {
  return 文.empty() ? 静态串("") : 成串(上, 文);
}

// ---- the scanners as definitions, over lists of code points ----------------------
// Each scans, then builds its result; its input stays in the frame.
using 扫帧 = 原生帧<无参>;

翊文值 解析转义序列体(翊文值 体) {
  std::string_view 义 = 转义义(列源::视(体));
  return 静态串(义.data(), 义.size());
}

翊文值 扫描转义序列体(翊文值 输入) {
  列源 s{输入};
  std::string_view 义 = 转义义(扫描转义体(s));
  return 扫描果::造({静态串(义.data(), 义.size()), s.l});
}

// A scan, then its result: the rest is found again by the number of code
// points taken, since making room for the text may move the list.
template <class 扫>
翊文值 扫描后(扫帧& 上, 扫 扫描, 翊文值 (*成)(翊文值 文, 翊文值 余, bool 含换行)) {
  列源 s{上.参数()};
  std::string 文;
  bool 含换行 = false;
  扫描(s, 文, 含换行);
  uint64_t 步 = s.步;
  翊文值 t = 文值(上, 文);
  翊文值 余 = 上.参数();
  for (; 步 > 0; --步) 余 = 尾(余);
  return 成(t, 余, 含换行);
}

翊文值 扫描字符串体(扫帧& 上) {
  return 扫描后(上, [](列源& s, std::string& 文, bool&) { 扫描字符串(s, 文); },
                [](翊文值 文, 翊文值 余, bool) { return 扫描果::造({字符串词(文), 余}); });
}

翊文值 扫描注释体(扫帧& 上) {
  return 扫描后(上, [](列源& s, std::string& 文, bool& 含换行) { 扫描注释(s, 文, 含换行); },
                [](翊文值 文, 翊文值 余, bool 含换行) { return 注释果::造({文, 余, 常爻(含换行)}); });
}

翊文值 扫描标识符体(扫帧& 上) {
  return 扫描后(上, [](列源& s, std::string& 文, bool&) { 扫描标识符(s, 文); },
                [](翊文值 文, 翊文值 余, bool) { return 扫描果::造({自由变量构::造(文), 余}); });
}

// ---- renderings -----------------------------------------------------------------
// 令符开始 is the only 令符.
const char* 令符文(翊文值 令) {
  if (!令符开始构::是(令)) 原生匹配失败(令, 匹配失败文本("（令符表示 令符）：令符开始 ⇒ …"));
  return "（开始符）";
}
void 写令符(std::string& 出, 翊文值 令) { 出 += 令符文(令); }

// 令符 + "++" + the tokens: those of 列, then those of the vector.
void 写栈素(std::string& 出, 翊文值 令, 翊文值 列, const std::vector<翊文值>& 后 = {}) {
  写令符(出, 令);
  出 += "++[";
  bool 首 = true;
  for (; 是缀(列); 列 = 尾(列)) {
    if (!首) 出 += "；";
    首 = false;
    表示::写表达式(出, 头(列));
  }
  if (!是罄(列)) 原生匹配失败(列, 匹配失败文本("（表达式列表示 列）"));
  for (翊文值 式 : 后) {
    if (!首) 出 += "；";
    首 = false;
    表示::写表达式(出, 式);
  }
  出 += "]";
}

void 写组(std::string& 出, 翊文值 组) {
  if (种类(组) != 种_元组 || 计数(组) < 2) 原生匹配失败(组, 匹配失败文本("（栈素）：（令符，列）"));
  写栈素(出, 栈组::取(组, 栈组域::令), 栈组::取(组, 栈组域::列));
}

翊文值 令符表示体(翊文值 令) { return 静态串(令符文(令)); }

翊文值 词法栈素表示体(扫帧& 上) {
  std::string 出;
  写组(出, 上.参数());
  return 成串(上, 出);
}

// ---- the main loop ---------------------------------------------------------------
// Locals: the source (the string, or the list of code points not yet read)
// and, for a string, the byte position; the new tokens, newest first; the
// top group as it was given (its 令符 and tokens) and the groups under it;
// whether the stack exists yet; 本行有词; the cache of one-character tokens.
enum class 词局 { 源, 位, 反, 令, 前缀, 余栈, 有栈, 有词, 缓, 甲, 局数 };
// The loop resumes after the debug line was printed.
enum class 词步 { 入口 = 1, 记后 };
// 词法解析顶层 takes the source alone, 词法解析 these three.
enum class 词参 { 栈, 输入, 本行有词, 参数数 };
template <class 参名>
using 词帧 = 编译帧<词局, 词步, 参名>;
constexpr uint64_t 缓数 = 1024;

// The closure of one debug line: its code and the state it prints.
enum class 记域 { 码, 源, 位, 反, 令, 前缀, 余栈, 有栈, 域数 };
using 记录 = 元组记录<记域>;

// The message of one debug line, built when the printer calls it. It holds
// the state of that step: source, position, new tokens, 令符, the given
// tokens, the groups under them, whether the stack exists.
template <bool 列式>
跳转 消息码(翊文值* 帧) {
  编译帧<> 上{帧, 消息码<列式>};
  if (!上.在入口()) 上.未知序数();
  上.发布();
  auto 记 = [&](记域 f) { return 记录::取(上.闭包(), f); };
  try {
    std::string 出 = "词法解析，【输入】：";
    if constexpr (列式) {
      bool 首 = true;
      for (列源 s{记(记域::源)}; !s.完(); s.进()) {
        if (!首) 出 += "·";
        首 = false;
        出 += s.当前();
      }
    } else {
      翊文值 串 = 记(记域::源);
      串源 s{串字节址(串), 串长(串), (uint64_t)整数值(记(记域::位))};
      for (bool 首 = true; !s.完(); s.进(), 首 = false) {
        if (!首) 出 += "·";
        出 += s.当前();
      }
    }
    出 += "    ||  【栈】：";
    if (整数值(记(记域::有栈)) != 0) {
      std::vector<翊文值> 新;
      for (翊文值 l = 记(记域::反); 是缀(l); l = 尾(l)) 新.push_back(头(l));
      std::vector<翊文值> 序(新.rbegin(), 新.rend());
      写栈素(出, 记(记域::令), 记(记域::前缀), 序);
      翊文值 余 = 记(记域::余栈);
      for (; 是缀(余); 余 = 尾(余)) {
        出 += "|||||";
        写组(出, 头(余));
      }
      if (!是罄(余)) 原生匹配失败(余, 匹配失败文本("（栈）：罄 ⇒ …；缀 头 尾 ⇒ …"));
    }
    return 上.返回(成串(上, 出));
  } catch (const 翊文事故& e) {
    return 上.事故(e.消息);
  }
}

// The one-character token of the piece c, from the cache of this run: the
// same character gives the same token value.
翊文值 字符词缓(翊文值& 缓, std::string_view c) {
  uint64_t 位;
  if (c.size() == 1 && (unsigned char)c[0] < 0x80) {
    位 = (unsigned char)c[0];
  } else {
    uint64_t h = 1469598103934665603ull;
    for (char b : c) h = (h ^ (unsigned char)b) * 1099511628211ull;
    位 = 128 + h % (缓数 - 128);
  }
  翊文值 有 = 元组项(缓, 位);
  if (种类(有) != 种_空值) {
    翊文值 s = 具体字符节点构::字符(式节点名称(有));
    if (串长(s) == c.size() && std::memcmp(串字节址(s), c.data(), c.size()) == 0) return 有;
  }
  翊文值 词 = 字符词(造串(c.data(), c.size()));
  槽址(缓)[位] = 词;
  return 词;
}

// One step on the source at its current code point: a token added to 反, or
// none. False at the end of the source. Nothing collects within a step, so
// the views into the source stay valid.
template <bool 列式, class 帧>
bool 一步(帧& 上) {
  using enum 词局;
  bool 此行 = 整数值(上[词局::有词]) != 0;
  翊文值 词 = 空值;
  // A quoted form's token, built once room is made for its text.
  enum class 形 { 无, 注释, 名, 串 } 文形 = 形::无;
  翊文值 方向 = 空值;
  std::string 文;
  auto 读 = [&](auto& s) -> bool {
    if (s.完()) return false;
    std::string_view c = s.当前();
    if (c == 左引 && s.次是(冒)) {
      s.进();
      s.进();
      bool 含换行;
      扫描注释(s, 文, 含换行);
      文形 = 形::注释;
      方向 = 此行 ? 后置注释构::造() : 前置注释构::造();
      if (含换行) 此行 = false;
    } else if (c == 左引) {
      s.进();
      扫描标识符(s, 文);
      文形 = 形::名;
      此行 = true;
    } else if (c == 左书) {
      s.进();
      扫描字符串(s, 文);
      文形 = 形::串;
      此行 = true;
    } else if (c == "\n") {
      s.进();
      此行 = false;
    } else if (c == "\t" || c == " ") {
      s.进();
    } else {
      if constexpr (列式) {
        词 = 字符词(头(s.l));
      } else {
        词 = 字符词缓(上[缓], c);
      }
      s.进();
      此行 = true;
    }
    return true;
  };
  bool 有;
  if constexpr (列式) {
    列源 s{上[源]};
    有 = 读(s);
    上[源] = s.l;
  } else {
    翊文值 串 = 上[源];
    串源 s{串字节址(串), 串长(串), (uint64_t)整数值(上[位])};
    有 = 读(s);
    上[位] = 整数((int64_t)s.i);
  }
  if (!有) return false;
  上[有词] = 整数(此行);
  if (文形 != 形::无) {
    翊文值 t = 文值(上, 文);
    词 = 文形 == 形::注释 ? 注释词(t, 方向) : 文形 == 形::名 ? 自由变量构::造(t) : 字符串词(t);
  }
  if (种类(词) != 种_空值) 上[反] = 造缀(词, 上[反]);
  return true;
}

// 前缀 followed by the new tokens in source order.
template <class 帧>
翊文值 结果列(帧& 上) {
  using enum 词局;
  上[反] = 就地反转(上[反], 罄());
  if (是罄(上[前缀])) return 上[反];
  上[甲] = 罄();
  for (; 是缀(上[前缀]); 上[前缀] = 尾(上[前缀])) {
    上[甲] = 造缀(头(上[前缀]), 上[甲]);
    上.循环点();
  }
  if (!是罄(上[前缀])) 原生匹配失败(上[前缀], 匹配失败文本("（附加 列一 列二）"));
  return 就地反转(上[甲], 上[反]);
}

// The loop; 上 has its locals set. Before every step the debug line is
// offered (its gate read afresh); 记后 comes back from the printer to the
// step that follows it.
template <bool 列式, class 帧>
跳转 词法循环(帧& 上, bool 已记) {
  using enum 词局;
  上.发布();
  try {
    for (;;) {
      if (!已记 && 输出::非常详细调试开启()) {
        翊文值 消息 = 记录::造({函数指针值(消息码<列式>), 上[源], 上[位], 上[反], 上[令], 上[前缀], 上[余栈], 上[有栈]});
        return 上.调用(输出::非常详细调试打印行, 消息, 词步::记后);
      }
      已记 = false;
      if (整数值(上[有栈]) == 0) {
        上[有栈] = 整数(1);
        上[有词] = 整数(0);
        continue;
      }
      if (!一步<列式>(上)) return 上.返回(结果列(上));
      上.循环点();
    }
  } catch (const 翊文事故& e) {
    return 上.事故(e.消息);
  }
}

template <class 帧>
void 置初(帧& 上) {
  using enum 词局;
  上[位] = 整数(0);
  上[反] = 罄();
  上[令] = 令符开始构::造();
  上[前缀] = 罄();
  上[余栈] = 罄();
  上[有栈] = 整数(0);
  上[有词] = 整数(0);
}

// 词法解析顶层 源码: straight over the bytes of the text, which gives what
// the list of its code points gives.
跳转 顶层码(翊文值* 帧) {
  using enum 词局;
  词帧<无参> 上{帧, 顶层码};
  switch (上.步()) {
    case 词步::入口: {
      翊文值 码 = 上.参数();
      if (!是串(码)) return 上.匹配失败(码, 匹配失败文本("（词法解析顶层 源码）：字符串"));
      置初(上);
      上[源] = 码;
      上.留出(缓数);
      翊文值* p = 分配槽(缓数);
      for (uint64_t i = 0; i < 缓数; ++i) p[i] = 空值;
      上[缓] = 元组值(p, 缓数);
      return 词法循环<false>(上, false);
    }
    case 词步::记后: return 词法循环<false>(上, true);
    default: 上.未知序数();
  }
}

// 词法解析 栈 输入 本行有词.
跳转 词法解析末(翊文值* 帧) {
  using enum 词局;
  词帧<词参> 上{帧, 词法解析末};
  switch (上.步()) {
    case 词步::入口: {
      置初(上);
      上[源] = 上.参(词参::输入);
      翊文值 栈 = 上.参(词参::栈);
      if (是缀(栈)) {
        翊文值 组 = 头(栈);
        if (种类(组) != 种_元组 || 计数(组) < 2) return 上.匹配失败(组, 匹配失败文本("（栈素）：（令符，列）"));
        上[令] = 栈组::取(组, 栈组域::令);
        上[前缀] = 栈组::取(组, 栈组域::列);
        上[余栈] = 尾(栈);
        上[有栈] = 整数(1);
        上[有词] = 整数(爻真(上.参(词参::本行有词)) ? 1 : 0);
      } else if (!是罄(栈)) {
        return 上.匹配失败(栈, 匹配失败文本("（栈）：罄 ⇒ …；缀 头 尾 ⇒ …"));
      }
      return 词法循环<true>(上, false);
    }
    case 词步::记后: return 词法循环<true>(上, true);
    default: 上.未知序数();
  }
}

void 填() {
  登记并填(令符, 类型构::造());
  登记并填(令符开始, 令符开始构::造());
  登记并填(令符表示, 原生定义<令符表示体>());
  登记并填(解析转义序列, 原生定义<解析转义序列体>());
  登记并填(扫描词法转义序列, 原生定义<扫描转义序列体>());
  登记并填(扫描词法字符串, 原生帧定义<无参, 无局, 扫描字符串体>());
  登记并填(扫描词法注释, 原生帧定义<无参, 无局, 扫描注释体>());
  登记并填(扫描词法标识符, 原生帧定义<无参, 无局, 扫描标识符体>());
  登记并填(栈素, 类型构::造());
  登记并填(词法栈素表示, 原生帧定义<无参, 无局, 词法栈素表示体>());
  登记并填(词法解析, 柯里定义<3, 词法解析末>());
  登记并填(词法解析顶层, 柯里定义<1, 顶层码>());
}
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 编译器核心::编译步骤::语法分析::词法解析
