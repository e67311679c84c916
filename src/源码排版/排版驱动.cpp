// The formatting driver: a pass runs lexer, parser, layout scan, the piece
// transforms and the layout loop; passes repeat until one returns its input;
// the result must lex to the very tokens of the input, comments and their
// directions included.
#include "源码排版/排版驱动.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "源码排版/总集.h"
#include "源码排版/排版内部.h"
#include "源码排版/排版原生.h"
#include "源码排版/排版循环.h"

#include "字符串.h"
#include "文件.h"
#include "进程.h"
#include "编译器核心/编译数据/构造表.h"
#include "编译器核心/编译步骤/语法分析/抽象语法分析.h"
#include "编译器核心/编译步骤/语法分析/词法解析.h"
#include "编译码工具.h"
#include "标准库/数据结构/字符串术.h"
#include "拓展库/顺序标识符/顺序标识符.h"
#include "编译器核心/编译数据/编译配置/全局配置.h"
#include "编译器核心/编译数据/编译配置/编译期输出.h"


namespace 源码排版::总集 {

翊文值 确认带注释编译单元;
翊文值 注释方向相等;
翊文值 词法相等;
翊文值 词法列相等;
翊文值 格式化源码一次;
翊文值 格式化源码至稳定;
翊文值 格式化源码;

namespace {
namespace 词法 = 编译器核心::编译步骤::语法分析::词法解析;
namespace 分析 = 编译器核心::编译步骤::语法分析::抽象语法分析;

constexpr int64_t 最多遍数 = 50;

bool 同串(翊文值 a, 翊文值 b) { return 爻真(翊文_字符串相等(a, b)); }

翊文值 确认体(翊文值 单元) {
  if (!构造带注释编译单元构::是(单元)) 原生匹配失败(单元, 匹配失败文本("（确认带注释编译单元 单元）"));
  return 元值;
}

bool 方向同(翊文值 甲, 翊文值 乙) {
  return (前置注释构::是(甲) && 前置注释构::是(乙)) || (后置注释构::是(甲) && 后置注释构::是(乙));
}

翊文值 方向相等体(翊文值 甲, 翊文值 乙) { return 爻(方向同(甲, 乙)); }
翊文值 词法相等体(翊文值 甲, 翊文值 乙) { return 爻(词法同(甲, 乙)); }
翊文值 词法列相等体(翊文值 甲, 翊文值 乙) { return 爻(词法列同(甲, 乙)); }

// ---- one pass ----------------------------------------------------------------
enum class 一次局 { 路, 宽, 源, 词, 片, 局数 };
enum class 一次步 { 入口 = 1, 得词, 已析, 得片, 得初态, 已排, 已换行 };
enum class 一次参 { 路, 宽, 源, 参数数 };  // file name, line width, source

跳转 一次末(翊文值* 帧) {
  using enum 一次局;
  编译帧<一次局, 一次步, 一次参> 上{帧, 一次末};
  return 原生步(上, [&]() -> 跳转 {
    switch (上.步()) {
      case 一次步::入口:
        上[路] = 上.参(一次参::路);
        上[宽] = 上.参(一次参::宽);
        上[源] = 上.参(一次参::源);
        if (整数值(上[宽]) < 10) return 上.事故("最大行宽不可小于十");
        return 上.调用(词法::词法解析顶层, 上[源], 一次步::得词);
      case 一次步::得词:
        上[词] = 上.结果();
        return 上.依次调用(分析::抽象语法解析编译单元带注释,
                           {上[路], 上[词]}, 一次步::已析);
      case 一次步::已析:
        确认体(上.结果());
        // The code points, the layout scan, the join with the tokens, the
        // pieces, the merge, the pattern split and the markers, in one go.
        return 上.全调用<2, 原生::输入侧末>({上[源], 上[词]}, 一次步::得片);
      case 一次步::得片:
        上[片] = 上.结果();
        return 上.依次调用(构造排版状态,
                           {罄(), 整数(0), 整数(0), 罄(), 罄(), 整数(-1)}, 一次步::得初态);
      case 一次步::得初态:
        return 上.依次调用(排版片列,
                           {上.结果(), 上[片], 整数(0), 整数(2), 整数(0), 上[宽], 常爻(false), 整数(-1)}, 一次步::已排);
      case 一次步::已排: return 上.依次调用(排版状态保证换行, {上.结果(), 整数(1)}, 一次步::已换行);
      case 一次步::已换行: return 上.尾调用(排版状态结果, 上.结果());
      default: 上.未知序数();
    }
  });
}

// ---- to a fixed point ----------------------------------------------------------
enum class 稳定局 { 数, 路, 宽, 源, 局数 };
enum class 稳定步 { 入口 = 1, 一遍毕 };
enum class 稳定参 { 数, 路, 宽, 源, 参数数 };  // passes left, then as 一次参

跳转 稳定末(翊文值* 帧) {
  using enum 稳定局;
  编译帧<稳定局, 稳定步, 稳定参> 上{帧, 稳定末};
  switch (上.步()) {
    case 稳定步::入口:
      上[数] = 上.参(稳定参::数);
      上[路] = 上.参(稳定参::路);
      上[宽] = 上.参(稳定参::宽);
      上[源] = 上.参(稳定参::源);
      if (整数值(上[数]) == 0) return 上.事故("源码排版未能收敛到稳定结果");
      return 上.全调用<3, 一次末>({上[路], 上[宽], 上[源]}, 稳定步::一遍毕);
    case 稳定步::一遍毕:
      if (同串(上.结果(), 上[源])) return 上.返回(上.结果());
      return 上.全尾调用<4, 稳定末>({整数((int64_t)((uint64_t)整数值(上[数]) - 1)), 上[路], 上[宽], 上.结果()});
    default: 上.未知序数();
  }
}

// ---- the whole: passes, then the token check -------------------------------------
// As 格式化源码至稳定 and the check after it, with savings that leave every
// result and message as they are (passes by statement, below, are the third):
// - a pass whose tokens equal, value for value, those of a pass that parsed
//   is not parsed again: the parse reads nothing but the file name and the
//   tokens, it writes nothing but the shared counter, and its result is
//   dropped, so it would succeed again; the counter is moved on by what the
//   parse drew, as the parse would have moved it;
// - the check compares the tokens of the first pass (the input's) with those
//   of the last (its input is the result), rather than lexing both again.
// Debug output would show the parses and lexes left out, so with any debug
// setting on, the passes run in full.
enum class 格式化局 { 源, 果, 甲, 局数 };
enum class 格式化步 { 入口 = 1, 已稳定, 得源词, 得果词 };
// The arguments of 格式化源码 (完整格式化末 and 格式化末): as 一次参.
using 格式化参 = 一次参;

跳转 完整格式化末(翊文值* 帧) {
  using enum 格式化局;
  编译帧<格式化局, 格式化步, 格式化参> 上{帧, 完整格式化末};
  switch (上.步()) {
    case 格式化步::入口:
      上[源] = 上.参(格式化参::源);
      return 上.全调用<4, 稳定末>({整数(最多遍数), 上.参(格式化参::路), 上.参(格式化参::宽), 上[源]},
                                  格式化步::已稳定);
    case 格式化步::已稳定:
      上[果] = 上.结果();
      return 上.调用(词法::词法解析顶层, 上[源], 格式化步::得源词);
    case 格式化步::得源词:
      上[甲] = 上.结果();
      return 上.调用(词法::词法解析顶层, 上[果], 格式化步::得果词);
    case 格式化步::得果词:
      if (!词法列同(上[甲], 上.结果())) return 上.事故("源码排版改变了词法内容或注释方向");
      return 上.返回(上[果]);
    default: 上.未知序数();
  }
}


// The same value, field for field: strings by their bytes, numbers by value,
// constructed values and tuples by their tags and fields. Lists are walked
// in a loop; other nesting only a little deep (tokens are shallow), and
// deeper values count as different, which only costs a parse.
bool 同值(翊文值 a, 翊文值 b, int 深 = 0) {
  for (;;) {
    if (是串(a) || 是串(b)) return 是串(a) && 是串(b) && 同串(a, b);
    if (a.标签 != b.标签) return false;
    uint64_t k = 种类(a);
    if (k != 种_构造器 && k != 种_元组) return a.载荷 == b.载荷;
    if (a.载荷 == b.载荷) return true;
    if (深 > 32) return false;
    uint64_t n = k == 种_元组 ? 计数(a) : 字段数(a);
    if (n == 0) return true;
    const 翊文值* x = 槽址(a);
    const 翊文值* y = 槽址(b);
    for (uint64_t i = 0; i + 1 < n; ++i)
      if (!同值(x[i], y[i], 深 + 1)) return false;
    a = x[n - 1];
    b = y[n - 1];
  }
}

// ---- passes by statement -------------------------------------------------------
// After the first pass the text is cut where a statement ends at the top
// level: a "。" followed by blanks holding a line break, then a token that
// starts a line, after a statement without a 立 at its top level (so that no
// constructor marker depends on it). Each piece is then laid out on its own,
// from a state with nothing written, column 0, and the breaks, indentation
// stack, 而 anchors, last 虑 anchor and 若 stack that the piece before left.
// That gives what the whole gives in its place: the loop starts a statement
// afresh after a "。" and the blanks that follow it, and every query of the
// layout reads the current line (empty at a cut), the latest text (which no
// rule asks to be a line break), the column, the breaks or those stacks. The
// one query that can look back past the current line, the 若 alignment, does
// so only once its stack is unknown, and a cut is taken only where it is
// known. The lexer agrees too: at a line's start it holds nothing over.
// So a pass lays out again only the pieces whose text or starting state
// changed. Where a cut turns out not to hold (the state a piece leaves has no
// known 若 stack, or is not at a line's start), that pass is done whole, and
// so are the passes after it.
enum class 块域 { 文, 词, 定, 始, 末, 片, 域数 };
using 块记 = 元组记录<块域>;
constexpr uint64_t 块槽 = 块记::数;
翊文值& 块(翊文值 b, 块域 i) { return 块记::取(b, i); }
// A piece, changed in place as passes go: 文 its text (its latest output);
// 词 its tokens, or those of the text before when 定 is unset; 定 set when
// laying out 文 from the state 始 gave 文 itself; 末 what that left (始 and 末
// as 态要 gives them); 片 the pieces of 文 while this pass needs them.

// What a piece's layout starts from and leaves: the fields of a state at a
// cut beyond column 0, its empty current line and its output: the breaks,
// the indentation stack, the anchors, the last 虑 anchor and the 若 stack.
enum class 态要域 { 连续换行数, 缩进栈, 而锚栈, 末虑锚, 若栈, 域数 };
using 态要记 = 元组记录<态要域>;
翊文值 态要(翊文值 态) {
  return 态要记::造({构造排版状态构::连续换行数(态), 构造排版状态构::缩进栈(态), 构造排版状态构::而锚栈(态),
                     构造排版状态构::末虑锚(态), 原生::若栈(态)});
}
翊文值 初态要() { return 态要记::造({整数(0), 罄(), 罄(), 整数(-1), 罄()}); }
// The state a piece starts from: nothing written, the rest as 要 says.
翊文值 始态(翊文值 要) {
  using enum 态要域;
  return 原生::行首状态(态要记::取(要, 连续换行数), 态要记::取(要, 缩进栈), 态要记::取(要, 而锚栈),
                        态要记::取(要, 末虑锚), 态要记::取(要, 若栈));
}

// The state after a piece admits a cut: column 0 after a line break, and a
// 若 stack that is known (so no query walked back over the output).
bool 是整数(翊文值 v) { return 种类(v) == 种_整数; }
bool 是空(翊文值 v) { return v.载荷 == 0 && v.标签 == 0; }
bool 可切(翊文值 态) {
  if (!构造排版状态构::是(态) || 字段数(态) != 7) return false;
  if (!是整数(构造排版状态构::当前列(态)) || 整数值(构造排版状态构::当前列(态)) != 0) return false;
  if (!是整数(构造排版状态构::连续换行数(态)) || 整数值(构造排版状态构::连续换行数(态)) < 1) return false;
  if (!是缀(构造排版状态构::片段(态))) return false;
  return 种类(原生::若栈(态)) != 种_空值;
}

// Where the text of the first pass's result can be cut: the byte offsets of
// the pieces after the first and the number of tokens before each.
struct 切点 {
  uint64_t 位, 词数;
};
struct 切收 final : 原生::项收 {
  std::string_view 源;
  std::vector<切点> 点;
  uint64_t 词数 = 0;
  int64_t 深 = 0;
  bool 含立 = false, 前含立 = false;
  enum { 无, 句后, 句后换 } 况 = 无;
  void 开始(uint64_t 始) {
    if (况 == 句后换 && !前含立 && !是续字节((unsigned char)源[始])) 点.push_back({始, 词数});
    况 = 无;
  }
  void 词(uint64_t 始, uint64_t 止) override {
    开始(始);
    ++词数;
    std::string_view t = 源.substr(始, 止 - 始);
    if (t == "（") {
      ++深;
    } else if (t == "）") {
      if (深 > 0) --深;
    } else if (深 == 0 && t == "。") {
      前含立 = 含立;
      含立 = false;
      况 = 句后;
    } else if (深 == 0 && t == "立") {
      含立 = true;
    }
  }
  void 原(uint64_t 始, uint64_t) override {
    开始(始);
    ++词数;
  }
  void 换(int64_t, int64_t) override { 况 = 况 == 句后 ? 句后换 : 无; }
};

// The cuts of 源, whose tokens are 词列; none when the text has no cut.
std::vector<切点> 切点们(翊文值 源, 翊文值 词列) {
  切收 收;
  收.源 = {串字节址(源), 串长(源)};
  try {
    原生::扫描文本(收.源, 收);
  } catch (const 翊文事故&) {
    return {};
  }
  // Tokens are paired with the scan's places one by one; where they do not
  // pair up, the whole pass says so.
  翊文值 坏;
  if ((int64_t)收.词数 != 列长(词列, &坏)) return {};
  return 收.点;
}
uint64_t 切块需槽(翊文值 源, const std::vector<切点>& 点) {
  uint64_t n = 0, 前 = 0;
  for (uint64_t i = 0; i <= 点.size(); ++i) {
    uint64_t 止 = i < 点.size() ? 点[i].位 : 串长(源);
    n += 串槽数(止 - 前) + 块槽 + 2;
    前 = 止;
  }
  return n;
}
// The pieces of 源 as a list of 块, in the room 切块需槽 counts. The token
// list is cut where the pieces end, in place: its cells become the pieces'
// lists, so that cutting copies no token.
翊文值 切块(翊文值 源, 翊文值 词列, const std::vector<切点>& 点) {
  std::vector<翊文值> 块们;
  uint64_t 前 = 0, 前词 = 0;
  for (uint64_t i = 0; i <= 点.size(); ++i) {
    uint64_t 止 = i < 点.size() ? 点[i].位 : 串长(源);
    uint64_t 止词 = i < 点.size() ? 点[i].词数 : UINT64_MAX;
    翊文值 首 = 词列, 末 = 空值;
    for (; 前词 < 止词 && 是缀(词列); ++前词, 词列 = 尾(词列)) 末 = 词列;
    if (是空(末)) 首 = 罄();
    else 缀构::余(末) = 罄();
    翊文值 b = 块记::造({造串(串字节址(源) + 前, 止 - 前), 首, 常爻(false), 空值, 空值, 空值});
    块们.push_back(b);
    前 = 止;
  }
  翊文值 l = 罄();
  for (uint64_t i = 块们.size(); i-- > 0;) l = 造缀(块们[i], l);
  return l;
}

// The tokens of the pieces, joined in a new list.
uint64_t 接词需槽(翊文值 块列) {
  uint64_t n = 0;
  翊文值 坏;
  for (翊文值 l = 块列; 是缀(l); l = 尾(l)) n += (uint64_t)std::max<int64_t>(列长(块(头(l), 块域::词), &坏), 0);
  return 2 * n;
}
翊文值 接词(翊文值 块列) {
  翊文值 反 = 罄();
  for (翊文值 l = 块列; 是缀(l); l = 尾(l))
    for (翊文值 w = 块(头(l), 块域::词); 是缀(w); w = 尾(w)) 反 = 造缀(头(w), 反);
  return 就地反转(反, 罄());
}

// The texts of the pieces, joined.
uint64_t 文总长(翊文值 块列) {
  uint64_t n = 0;
  for (翊文值 l = 块列; 是缀(l); l = 尾(l)) n += 串长(块(头(l), 块域::文));
  return n;
}
uint64_t 接文需槽(翊文值 块列) { return 串槽数(文总长(块列)); }
翊文值 接文(翊文值 块列) {
  翊文值 v;
  char* p = 新建串(文总长(块列), &v);
  for (翊文值 l = 块列; 是缀(l); l = 尾(l)) {
    翊文值 t = 块(头(l), 块域::文);
    std::memcpy(p, 串字节址(t), 串长(t));
    p += 串长(t);
  }
  return v;
}

// The pass loop. 首词 holds the input's tokens, 词 this pass's, 已析 those
// of the latest pass that parsed and 增量 what that parse drew from the
// counter. While passes go by piece, 块列 holds the pieces (null otherwise)
// and their tokens are all the passes keep: they equal the input's, and 终检
// is the final check's answer for them. 余 is the next piece of a walk over
// them, 态始 the state the piece starts from.
enum class 快局 { 数, 路, 宽, 源, 词, 首词, 已析, 增量, 前号, 片, 块列, 不分块, 终检, 余, 态始, 甲, 局数 };

namespace 序 = 拓展库::顺序标识符::顺序标识符;
void 推进计数(翊文值 增量) {
  序::置下个号((int64_t)((uint64_t)序::下个号() + (uint64_t)整数值(增量)));
}

// Steps, in the order a pass takes them.
enum class 快步 {
  入口 = 1,
  整遍词,    // a whole pass: the tokens came
  整遍析,    // the parse succeeded
  整遍片,    // the pieces came
  整遍态,
  整遍排,
  整遍换行,
  整遍果,    // the text of a whole pass came
  块词,      // by piece, the lexer: a piece's tokens came
  块片,      // the input side: a piece's pieces came
  块补片,    // the layout: pieces of a piece that needed none before
  块排,
  块换行,
  块果,
};

using 快帧 = 编译帧<快局, 快步, 格式化参>;
跳转 块词法续(快帧& 上);
跳转 块输入侧(快帧& 上);
跳转 块输入侧续(快帧& 上);
跳转 块排版续(快帧& 上);
跳转 块排版(快帧& 上);
跳转 遍毕(快帧& 上, 翊文值 果);

// The next pass, as 稳定末 and 一次末 begin one.
跳转 下一遍(快帧& 上) {
  using enum 快局;
  if (整数值(上[数]) == 0) return 上.事故("源码排版未能收敛到稳定结果");
  if (整数值(上[宽]) < 10) return 上.事故("最大行宽不可小于十");
  if (是空(上[块列])) return 上.调用(词法::词法解析顶层, 上[源], 快步::整遍词);
  // By piece: the tokens are those that parsed, as every piece's shows.
  推进计数(上[增量]);
  上[余] = 上[块列];
  return 块词法续(上);
}

// A cut did not hold, or a piece's tokens changed: this pass again, whole.
跳转 改整遍(快帧& 上) {
  using enum 快局;
  推进计数(整数((int64_t)(0 - (uint64_t)整数值(上[增量]))));
  // The pieces' tokens, joined, stand for the input's from here.
  分配额 额 = 上.预留(接词需槽(上[块列]));
  上[首词] = 接词(上[块列]);
  查分配额(额);
  上[已析] = 上[首词];
  上[块列] = 空值;
  上[不分块] = 常爻(true);
  return 上.调用(词法::词法解析顶层, 上[源], 快步::整遍词);
}

// The lexer over every piece whose text changed, in order.
跳转 块词法续(快帧& 上) {
  using enum 快局;
  while (是缀(上[余]) && 爻真(块(头(上[余]), 块域::定))) 上[余] = 尾(上[余]);
  if (是缀(上[余])) return 上.调用(词法::词法解析顶层, 块(头(上[余]), 块域::文), 快步::块词);
  return 块输入侧(上);
}

// Then the input side of those pieces, in order.
跳转 块输入侧(快帧& 上) {
  using enum 快局;
  上[余] = 上[块列];
  return 块输入侧续(上);
}
跳转 块输入侧续(快帧& 上) {
  using enum 快局;
  while (是缀(上[余]) && 爻真(块(头(上[余]), 块域::定))) 上[余] = 尾(上[余]);
  if (是缀(上[余])) {
    翊文值 b = 头(上[余]);
    return 上.全调用<2, 原生::输入侧末>({块(b, 块域::文), 块(b, 块域::词)}, 快步::块片);
  }
  上[余] = 上[块列];
  上[态始] = 初态要();
  return 块排版续(上);
}

// Then the layout, piece by piece: a piece whose text and starting state are
// those it was last laid out with keeps its text and leaves what it left.
跳转 块排版续(快帧& 上) {
  using enum 快局;
  while (是缀(上[余])) {
    翊文值 b = 头(上[余]);
    if (!爻真(块(b, 块域::定)) || !同值(块(b, 块域::始), 上[态始])) break;
    上[态始] = 块(b, 块域::末);
    上[余] = 尾(上[余]);
  }
  if (!是缀(上[余])) {
    分配额 额 = 上.预留(接文需槽(上[块列]));
    翊文值 全文 = 接文(上[块列]);
    查分配额(额);
    return 遍毕(上, 全文);
  }
  翊文值 b = 头(上[余]);
  if (是空(块(b, 块域::片))) return 上.全调用<2, 原生::输入侧末>({块(b, 块域::文), 块(b, 块域::词)}, 快步::块补片);
  return 块排版(上);
}
跳转 块排版(快帧& 上) {
  using enum 快局;
  翊文值 b = 头(上[余]);
  块(b, 块域::始) = 上[态始];
  分配额 额 = 上.预留(原生::初始需槽());
  翊文值 态 = 始态(上[态始]);
  查分配额(额);
  b = 头(上[余]);
  return 上.依次调用(排版片列,
                     {态, 块(b, 块域::片), 整数(0), 整数(2), 整数(0), 上[宽], 常爻(false), 整数(-1)}, 快步::块排);
}

// ---- the layout beside the parse ----------------------------------------------------
// A whole pass that parses needs only that its tokens parse, and its layout
// reads nothing the parse writes. So a child forked before the parse lays the
// pass out while the parent parses, and hands the parent the text. The parent
// takes it once its parse has succeeded, as the pass would have had it then;
// a failed parse raises in the parent as before. When the child does not
// hand a whole text (its layout raised, or anything else), the parent lays
// the pass out itself, raising whatever that raises: nothing a user sees
// depends on the child. The child holds no descriptor of the program but its
// pipe, writes nothing else, and ends at the first raise. It allocates on
// pages of its own (分叉另页) and has no helpers.
bool 分叉开 = false;
// Up to this many source bytes: the child's pages come on top of the
// parent's, and its fork costs more with every page the parent holds.
constexpr uint64_t 分叉上限 = 4u << 20;
struct 排版子 {
  pid_t 号 = -1;
  int 读端 = -1;
};
排版子 待子;               // in the parent: the child of the pass under way
std::vector<pid_t> 已交子;  // children that handed their text and are ending
int 子写端 = -1;           // in the child: where the text goes (-1 in the parent)
uint64_t 起子数 = 0;        // children started, for tests

// The children that handed their text and have ended are waited for; with
// 全, all of them.
void 收已交(bool 全) {
  std::erase_if(已交子, [&](pid_t 号) {
    if (全) 等待子进程(号, nullptr);
    return 全 || waitpid(号, nullptr, WNOHANG) != 0;
  });
}
// Ends the child of the pass (if it still runs) and waits for it.
void 收子() {
  if (待子.读端 >= 0) close(待子.读端);
  if (待子.号 > 0) {
    kill(待子.号, SIGKILL);
    等待子进程(待子.号, nullptr);
  }
  待子 = {};
}

跳转 子失败(翊文值*) { _exit(1); }

// The child of the pass: the standard descriptors on /dev/null, the others
// closed but the pipe's write end, and every raise its end.
void 成子(int 写端) {
  子写端 = 写端;
  int 空 = open("/dev/null", O_RDWR);
  // A pipe among the standard descriptors (one of them was closed) would be
  // lost under /dev/null: that child hands no text either.
  if (空 < 0 || 写端 < 3) _exit(1);
  for (int fd = 0; fd < 3; ++fd)
    if (fd != 空 && dup2(空, fd) < 0) _exit(1);
  if (写端 > 3) close_range(3, (unsigned)写端 - 1, 0);
  close_range((unsigned)写端 + 1, ~0u, 0);
  // A child that aborts leaves no core behind: the parent, laying the pass
  // out again, aborts as the program always did.
  rlimit 无核{0, 0};
  setrlimit(RLIMIT_CORE, &无核);
  翊文值* p = 分配槽(1);
  p[0] = 函数指针值(子失败);
  翊文_设置当前异常处理器(元组值(p, 1));
}

// Starts the child of a pass about to parse 源: true in the child.
bool 起子(翊文值 源) {
  收子();
  收已交(false);
  if (!分叉开 || 串长(源) > 分叉上限) return false;
  int 管[2];
  if (pipe2(管, O_CLOEXEC) != 0) return false;
  pid_t p = 分叉另页();
  if (p == 0) {
    成子(管[1]);
    return true;
  }
  close(管[1]);
  if (p < 0) {
    close(管[0]);
    return false;
  }
  待子 = {p, 管[0]};
  ++起子数;
  return false;
}

// In the child: the pass's text, its length first, then the end.
[[noreturn]] void 交文(翊文值 文) {
  uint64_t n = 串长(文);
  bool 成 = 写尽(子写端, reinterpret_cast<const char*>(&n), sizeof n) && 写尽(子写端, 串字节址(文), n);
  _exit(成 ? 0 : 1);
}

// In the parent, once the parse has succeeded: the length of the child's
// text, whose bytes 取子文 then reads; -1 when the child hands none (it is
// then waited for).
int64_t 子文长() {
  uint64_t n = 0;
  if (读尽(待子.读端, reinterpret_cast<char*>(&n), sizeof n) && n <= 串长上限) return (int64_t)n;
  收子();
  return -1;
}
bool 取子文(char* p, uint64_t n) {
  bool 成 = 读尽(待子.读端, p, n);
  if (!成) {
    收子();
    return false;
  }
  // The child ends by itself; it is waited for at the next pass or call.
  close(待子.读端);
  已交子.push_back(待子.号);
  待子 = {};
  return true;
}

// A pass gave 果: done when it is its input, else the next pass.
跳转 遍毕(快帧& 上, 翊文值 果) {
  using enum 快局;
  if (同串(果, 上[源])) {
    撤长存();
    bool 同 = 是空(上[块列]) ? 词法列同(上[首词], 上[词]) : 爻真(上[终检]);
    if (!同) return 上.事故("源码排版改变了词法内容或注释方向");
    return 上.返回(果);
  }
  上[源] = 果;
  上[数] = 整数((int64_t)((uint64_t)整数值(上[数]) - 1));
  return 下一遍(上);
}

跳转 格式化末(翊文值* 帧) {
  using enum 快局;
  using enum 快步;
  快帧 上{帧, 格式化末};
  return 原生步(上, [&]() -> 跳转 {
    switch (上.步()) {
      case 入口:
        if (编译器核心::编译数据::编译配置::编译期输出::有调试输出())
          return 上.全尾调用<3, 完整格式化末>({上.参(格式化参::路), 上.参(格式化参::宽), 上.参(格式化参::源)});
        上[路] = 上.参(格式化参::路);
        上[宽] = 上.参(格式化参::宽);
        上[源] = 上.参(格式化参::源);
        上[数] = 整数(最多遍数);
        return 下一遍(上);

      // ---- a whole pass ----
      case 整遍词:
        上[词] = 上.结果();
        if (是空(上[首词])) {
          // The input's tokens live until the final check or until the
          // passes go by piece, and are never changed: a collection need
          // not copy them again and again.
          上[首词] = 上[词];
          请长存(上[首词]);
        }
        if (!是空(上[已析]) && 同值(上[词], 上[已析])) {
          推进计数(上[增量]);
          // The passes go by piece from here when the text can be cut.
          if (是空(上[块列]) && !爻真(上[不分块]) && !是空(上[片])) {
            std::vector<切点> 点 = 切点们(上[源], 上[词]);
            if (!点.empty()) {
              上[终检] = 常爻(词法列同(上[首词], 上[词]));
              分配额 额 = 上.预留(切块需槽(上[源], 点));
              上[块列] = 切块(上[源], 上[词], 点);
              查分配额(额);
              // This pass's tokens now belong to the pieces.
              上[词] = 上[首词] = 上[已析] = 空值;
              return 块输入侧(上);
            }
          }
          return 上.全调用<2, 原生::输入侧末>({上[源], 上[词]}, 整遍片);
        }
        上[前号] = 整数(序::下个号());
        if (起子(上[源])) return 上.全调用<2, 原生::输入侧末>({上[源], 上[词]}, 整遍片);
        // Only that it parses counts: the unit is dropped.
        return 上.全调用<2, 分析::检查编译单元>({上[路], 上[词]}, 整遍析);
      case 整遍析:
        确认体(上.结果());
        上[已析] = 上[词];
        上[增量] = 整数((int64_t)((uint64_t)序::下个号() - (uint64_t)整数值(上[前号])));
        if (待子.号 > 0) {
          int64_t n = 子文长();
          if (n >= 0) {
            分配额 额 = 上.预留(串槽数((uint64_t)n));
            翊文值 文;
            bool 成 = 取子文(新建串((uint64_t)n, &文), (uint64_t)n);
            查分配额(额);
            if (成) {
              上[片] = 整数(1);  // a whole pass has been laid out
              return 遍毕(上, 文);
            }
          }
        }
        return 上.全调用<2, 原生::输入侧末>({上[源], 上[词]}, 整遍片);
      case 整遍片:
        上[片] = 上.结果();
        return 上.依次调用(构造排版状态, {罄(), 整数(0), 整数(0), 罄(), 罄(), 整数(-1)}, 整遍态);
      case 整遍态:
        return 上.依次调用(排版片列,
                           {上.结果(), 上[片], 整数(0), 整数(2), 整数(0), 上[宽], 常爻(false), 整数(-1)}, 整遍排);
      case 整遍排:
        上[片] = 整数(1);  // a whole pass has been laid out
        return 上.依次调用(排版状态保证换行, {上.结果(), 整数(1)}, 整遍换行);
      case 整遍换行: return 上.调用(排版状态结果, 上.结果(), 整遍果);
      case 整遍果:
        if (子写端 >= 0) 交文(上.结果());
        return 遍毕(上, 上.结果());

      // ---- a pass by piece: the input side of every changed piece first,
      // then the layout piece by piece, as a whole pass raises what its
      // lexer, then its input side, then its layout raises ----
      case 块词:
        // Other tokens would need a parse: the pass is done whole.
        if (!同值(上.结果(), 块(头(上[余]), 块域::词))) return 改整遍(上);
        上[余] = 尾(上[余]);
        return 块词法续(上);
      case 块片:
        块(头(上[余]), 块域::片) = 上.结果();
        上[余] = 尾(上[余]);
        return 块输入侧续(上);
      case 块补片:
        块(头(上[余]), 块域::片) = 上.结果();
        return 块排版(上);
      case 块排:
        if (是罄(尾(上[余]))) return 上.依次调用(排版状态保证换行, {上.结果(), 整数(1)}, 块换行);
        [[fallthrough]];
      case 块换行: {
        翊文值 态 = 上.结果();
        if (!是罄(尾(上[余])) && !可切(态)) return 改整遍(上);
        上[甲] = 态;
        上[态始] = 态要(态);
        return 上.调用(排版状态结果, 上[甲], 块果);
      }
      case 块果: {
        翊文值 b = 头(上[余]);
        bool 定 = 同串(上.结果(), 块(b, 块域::文));
        if (!定) 块(b, 块域::文) = 上.结果();
        块(b, 块域::片) = 空值;
        块(b, 块域::定) = 常爻(定);
        块(b, 块域::末) = 上[态始];
        上[余] = 尾(上[余]);
        return 块排版续(上);
      }
      default: 上.未知序数();
    }
  });
}
}  // namespace

bool 词法同(翊文值 甲, 翊文值 乙) {
  if (自由变量构::是(甲) && 自由变量构::是(乙)) return 同串(自由变量构::名(甲), 自由变量构::名(乙));
  if (!式节点构::是(甲) || !式节点构::是(乙)) return false;
  if (!是罄(式节点构::参数(甲)) || !是罄(式节点构::参数(乙))) return false;
  翊文值 名甲 = 式节点构::名称(甲), 名乙 = 式节点构::名称(乙);
  if (具体字符节点构::是(名甲) && 具体字符节点构::是(名乙))
    return 同串(具体字符节点构::字符(名甲), 具体字符节点构::字符(名乙));
  if (字符串节点构::是(名甲) && 字符串节点构::是(名乙))
    return 同串(字符串节点构::串(名甲), 字符串节点构::串(名乙));
  if (词法注释节点构::是(名甲) && 词法注释节点构::是(名乙))
    return 同串(词法注释节点构::文字(名甲), 词法注释节点构::文字(名乙)) &&
           方向同(词法注释节点构::方向(名甲), 词法注释节点构::方向(名乙));
  return false;
}

// Walks both lists to the end of the shorter one, as the pairwise 且 does.
bool 词法列同(翊文值 甲, 翊文值 乙) {
  bool 同 = true;
  while (是缀(甲) && 是缀(乙)) {
    同 = 词法同(头(甲), 头(乙)) && 同;
    甲 = 尾(甲);
    乙 = 尾(乙);
  }
  return 同 && 是罄(甲) && 是罄(乙);
}

uint64_t 排版子起数() { return 起子数; }

void 排版分叉开关(bool 开) {
  分叉开 = 开;
  if (!开) {
    收子();
    收已交(true);
  }
}

void 填驱动部分() {
  登记并填(确认带注释编译单元, 原生定义<确认体>());
  登记并填(注释方向相等, 原生定义<方向相等体>());
  登记并填(词法相等, 原生定义<词法相等体>());
  登记并填(词法列相等, 原生定义<词法列相等体>());
  登记并填(格式化源码一次, 柯里定义<3, 一次末>());
  登记并填(格式化源码至稳定, 柯里定义<4, 稳定末>());
  登记并填(格式化源码, 柯里定义<3, 格式化末>());
}

}  // namespace 源码排版::总集
