// The layout loop. One round places the first piece of the list and goes on
// with the rest, so a list of any length runs in one frame; a bracket group
// lays out its inside by a nested call and finishes when that returns. Every
// round passes a safe point, and so does every step of it that allocates:
// each value that outlives one is in the frame.
#include "源码排版/排版循环.h"

#include <string>

#include "编译器核心/编译数据/构造表.h"
#include "源码排版/排版内部.h"
#include "源码排版/排版原生.h"

namespace 源码排版::总集 {

翊文值 排版片列;

namespace {
namespace 原 = 原生;
using std::string_view;

// ---- the first piece of a list ------------------------------------------------
bool 首是(翊文值 l, uint64_t 号) { return 是缀(l) && 是构造(头(l), 号); }
bool 首为结束符(翊文值 l) { return 首是(l, 句号片构::号) || 首是(l, 分号片构::号); }
bool 首为后置注释(翊文值 l) { return 首是(l, 注释片构::号) && 后置注释构::是(注释片构::方向(头(l))); }
bool 首为虑括号(翊文值 l) {
  if (!首是(l, 括号片构::号)) return false;
  翊文值 内 = 括号片构::内片(头(l));
  return 原::首文字为(内, "虑") || 原::首文字为(内, "递归虑");
}
翊文值 去首原换行(翊文值 l) { return 首是(l, 原换行片构::号) ? 尾(l) : l; }
// 或有 at this level before the first terminator.
bool 同层含或有(翊文值 l) {
  for (; 是缀(l); l = 尾(l)) {
    翊文值 片 = 头(l);
    if (句号片构::是(片) || 分号片构::是(片)) return false;
    if (文字片构::是(片) && 原::等(文字片构::文字(片), "或有")) return true;
  }
  return false;
}
// A single line break before 而 or 而化 is dropped.
翊文值 合注释后而字(翊文值 l) {
  if (!首是(l, 原换行片构::号) || 整数值(原换行片构::换行数(头(l))) != 1) return l;
  翊文值 t = 尾(l);
  return 原::首文字为(t, "而") || 原::首文字为(t, "而化") ? t : l;
}
// The flat length of a leading group when it is at most 限, else -1: the
// rules only ask whether a group fits, so no group is measured past the room
// it could have.
int64_t 首括号扁平长度(翊文值 l, int64_t 限) {
  return 首是(l, 括号片构::号) ? 原::扁平长度限(括号片构::内片(头(l)), 限) : -1;
}

// ---- the loop's frame -----------------------------------------------------------
// 态 the state the round starts from, 余 pieces left, then the six
// parameters; 外 the pieces after a group whose inside is being laid out,
// 组 how it closes, 开 its "（" column; 文 the text being placed; 新 the
// state the round builds; 表 pieces the round builds.
enum class 循环局 { 态, 余, 当, 续, 参, 宽, 扁, 模, 外, 组, 开, 文, 新, 表, 局数 };
// A round resumes once its bracket group's inside is laid out.
enum class 循环步 { 入口 = 1, 组内已排 };
// The arguments of 排版片列: the state, the pieces, then the six parameters
// as the locals name them.
enum class 循环参 { 态, 片们, 当, 续, 参, 宽, 扁, 模, 参数数 };
using 帧 = 编译帧<循环局, 循环步, 循环参>;

跳转 循环末(翊文值* 帧址);

enum 组式 : int64_t { 扁组 = 0, 直闭组 = 1, 另行闭组 = 2 };

int64_t 数(const 帧& 上, 循环局 i) { return 整数值(上[i]); }
void 设(const 帧& 上, 循环局 i, int64_t v) { 上[i] = 整数(v); }

翊文值 静(const char* s) { return 静态串(s); }

// ---- the steps --------------------------------------------------------------------
// A round builds its state in 新 by steps. Each step makes room for what it
// takes, as its maker counts it, after a safe point, and checks that it took
// no more; the maker's arguments are read from the frame after the room is
// made. So a round holds no value across a collection but in the frame.
template <class 需法, class 做法>
void 步(帧& 上, 循环局 到, 需法 需, 做法 做) {
  分配额 额 = 上.预留(需());
  上[到] = 做();
  查分配额(额);
}
void 换行(帧& 上, int64_t n) {
  using enum 循环局;
  步(上, 新, [&] { return 原::换行需槽(上[新], n); }, [&] { return 原::保证换行(上[新], n); });
}
void 缩进(帧& 上, int64_t k) {
  using enum 循环局;
  步(上, 新, [&] { return 原::缩进需槽(上[新], k); }, [&] { return 原::准备缩进(上[新], k); });
}
// 字 gives the text, read afresh after the room is made.
template <class 字法>
void 追(帧& 上, 字法 字) {
  using enum 循环局;
  步(上, 新, [&] { return 原::追加需槽(字()); }, [&] { return 原::追加(上[新], 字()); });
}
template <class 字法>
void 写(帧& 上, 字法 字, int64_t 缩, int64_t 行宽, bool 可) {
  using enum 循环局;
  步(上, 新, [&] { return 原::写文本需槽(上[新], 字(), 缩); }, [&] { return 原::写文本(上[新], 字(), 缩, 行宽, 可); });
}
auto 定(const char* s) {
  return [s] { return 静态串(s); };
}
auto 本文(const 帧& 上) {
  return [&上] { return 上[循环局::文]; };
}
// The new state with the indentation stack in 表.
void 设栈(帧& 上) {
  using enum 循环局;
  步(上, 新, [] { return 原::设栈需槽; }, [&] { return 原::设置缩进栈(上[新], 上[表]); });
}

// Continues with the pieces after a full stop, a semicolon or a marker.
struct 形 {
  int64_t 当, 续, 参, 宽, 模;
  bool 扁;
};
形 读形(const 帧& 上) {
  using enum 循环局;
  return {数(上, 当), 数(上, 续), 数(上, 参), 数(上, 宽), 数(上, 模), 爻真(上[扁])};
}

int64_t 起始(翊文值 态, const 形& f) { return 原::当前列(态) == 0 ? f.当 : f.续; }
int64_t 预留(const 形& f, 翊文值 l) { return 首为结束符(l) ? f.宽 - 2 : f.宽; }

// A leading 而, or the 而 of 而化.
bool 首有而(翊文值 l) { return 原::首文字为(l, "而") || 原::首文字为(l, "而化"); }
// The pieces in 表 after their leading 而; the 化 of a 而化 stays as a piece.
void 去首而(帧& 上) {
  using enum 循环局;
  步(
      上, 表, [] { return (uint64_t)(缀构::数 + 文字片构::数); },
      [&]() -> 翊文值 {
        翊文值 l = 上[表];
        if (原::首文字为(l, "而化")) return 造缀(文字片构::造(静("化")), 尾(l));
        return 原::首文字为(l, "而") ? 尾(l) : l;
      });
}

// The first kept break before 也, ahead of the full stop, dropped from the
// pieces in 表: the pieces before it are copied.
int64_t 也前片数(翊文值 l) {
  int64_t k = 0;
  for (; 是缀(l); l = 尾(l), ++k) {
    翊文值 片 = 头(l);
    if (句号片构::是(片)) return -1;
    if (原换行片构::是(片) && 原::首文字为(尾(l), "也")) return k;
  }
  return -1;
}
void 合类型链末也(帧& 上) {
  using enum 循环局;
  int64_t k = 也前片数(上[表]);
  if (k < 0) return;
  步(
      上, 表, [&] { return (uint64_t)k * 缀构::数; },
      [&] {
        翊文值 l = 上[表], 前 = 罄();
        for (int64_t i = 0; i < k; ++i, l = 尾(l)) 前 = 造缀(头(l), 前);
        return 就地反转(前, 尾(l));
      });
}

// ---- the rules ----------------------------------------------------------------------
// Each rule builds the new state in 新 from the state in 态, leaves the rest
// in 余 and sets the parameters it changes; 括号 returns the jump of a
// nested call instead.

void 原子(帧& 上) {
  using enum 循环局;
  上[文] = 原子片构::文字(头(上[余]));
  形 f = 读形(上);
  int64_t 缩 = 起始(上[态], f), 可用 = 预留(f, 尾(上[余]));
  bool 可 = !f.扁 && !原::末为(上[态], "（");
  写(上, 本文(上), 缩, 可用, 可);
  上[余] = 尾(上[余]);
}

void 句号(帧& 上) {
  using enum 循环局;
  形 f = 读形(上);
  写(上, 定("。"), 起始(上[态], f), f.宽, false);
  翊文值 l = 尾(上[余]);
  bool 去换 = 首是(l, 原换行片构::号);
  if (去换) {
    int64_t n = 整数值(原换行片构::换行数(头(l)));
    换行(上, n > 2 ? 2 : n);
    上[余] = 尾(尾(上[余]));
  } else {
    if (!首为后置注释(l)) 换行(上, 1);
    上[余] = 尾(上[余]);
  }
  上[表] = 罄();
  设栈(上);
  设(上, 当, 0);
  设(上, 续, 2);
  设(上, 参, 0);
  设(上, 模, -1);
}

void 分号(帧& 上) {
  using enum 循环局;
  形 f = 读形(上);
  写(上, 定("；"), 起始(上[态], f), f.宽, false);
  上[余] = 去首原换行(尾(上[余]));
  if (!首为后置注释(上[余])) 换行(上, 1);
  if (f.当 == 0) 设(上, 当, f.续);
  设(上, 模, -1);
}

void 构造器标(帧& 上) {
  using enum 循环局;
  换行(上, 1);
  上[余] = 尾(上[余]);
  设(上, 当, 2);
  设(上, 续, 4);
  设(上, 参, 0);
  设(上, 模, -1);
}

跳转 括号(帧& 上) {
  using enum 循环局;
  形 f = 读形(上);
  翊文值 态0 = 上[态];
  翊文值 内 = 括号片构::内片(头(上[余]));
  int64_t 列 = 原::当前列(态0);
  int64_t 起列 = 列 == 0 ? f.当 : 列;
  int64_t 可用 = 预留(f, 尾(上[余]));
  bool 则后 = 原::末为(态0, "则") || 原::末为(态0, "否则");
  int64_t 新行缩 = 原::下一层(f.当, f.宽);
  // Only whether the inside fits here or on a new line matters, and nothing
  // inside a flat group: the measure stops past the larger room (-1 then
  // answers both questions as the exact length would).
  int64_t L = f.扁 ? -1 : 原::扁平长度限(内, 可用 - 4 - std::min(起列, 新行缩));
  bool 此处 = L >= 0 && 起列 + L + 4 <= 可用;
  bool 新行可 = L >= 0 && 新行缩 + L + 4 <= 可用;
  bool 移 = !f.扁 && 则后 && 列 > 0 && !此处 && 新行可;
  bool 成扁 = f.扁 || (移 ? 新行可 : 此处);
  int64_t 开缩 = 移 ? 新行缩 : 成扁 ? 起始(态0, f) : f.当;
  bool 于后 = 原::末为(态0, "于"), 括号后 = 原::末为(态0, "（");
  bool 有后 = 原::末为(态0, "有") || 原::末为(态0, "或有");
  if (移) {
    换行(上, 1);
    缩进(上, 开缩);
  }
  上[外] = 尾(上[余]);
  设(上, 开, 开缩);
  // The nested call takes its capture tuple.
  constexpr uint64_t 调用槽 = 8;
  if (成扁) {
    写(上, 定("（"), 开缩, f.宽, false);
    设(上, 组, 扁组);
    上.预留(调用槽);
    return 上.全调用<8, 循环末>({上[新], 括号片构::内片(头(上[余])), 整数(f.当), 整数(f.续), 整数(f.参),
                                 整数(f.宽), 常爻(true), 整数(-1)},
                                循环步::组内已排);
  }
  写(上, 定("（"), 开缩, f.宽, !移 && !于后 && !括号后);
  翊文值 内2 = 去首原换行(括号片构::内片(头(上[余])));
  bool 深于 = 于后 && 开缩 > 8;
  bool 不加深 = 深于 || (开缩 > 6 && 于后 && 原::首原子为(内2, "「缀」"));
  int64_t 内缩 = 不加深 ? 开缩 : 原::下一层(开缩, f.宽);
  设(上, 组, 有后 || 深于 ? 直闭组 : 另行闭组);
  上.预留(调用槽);
  return 上.全调用<8, 循环末>({上[新], 去首原换行(括号片构::内片(头(上[余]))), 整数(内缩),
                               整数(原::下一层(内缩, f.宽)), 整数(内缩), 整数(f.宽), 常爻(false), 整数(-1)},
                              循环步::组内已排);
}

// The inside of a group is laid out (its state in 新): its "）", then the
// pieces after it.
void 括号后(帧& 上) {
  using enum 循环局;
  形 f = 读形(上);
  if (数(上, 组) == 扁组) {
    写(上, 定("）"), f.续, f.宽, false);
  } else {
    if (数(上, 组) == 另行闭组 && !原::末为(上[新], "）")) {
      换行(上, 1);
      缩进(上, 数(上, 开));
    }
    追(上, 定("）"));
  }
  上[余] = 上[外];
  上[外] = 空值;
}

// "「：" + text + "：」", made into a string in the local 文.
void 注释文(帧& 上, 翊文值 片) {
  using enum 循环局;
  string_view t = 原::视(注释片构::文字(片), 匹配失败文本("（注释片 文字 方向）"));
  std::string s = "「：";
  s.append(t);
  s += "：」";
  上[文] = 成串(上, s);
}

void 前置注释(帧& 上) {
  using enum 循环局;
  注释文(上, 头(上[余]));
  形 f = 读形(上);
  换行(上, 1);
  缩进(上, f.当);
  追(上, 本文(上));
  换行(上, 1);
  上[余] = 尾(上[余]);
}

void 后置注释(帧& 上) {
  using enum 循环局;
  注释文(上, 头(上[余]));
  形 f = 读形(上);
  bool 行首 = 原::当前列(上[态]) == 0;
  int64_t 行缩 = 原::行缩进(上[态]);
  bool 有化 = 原::行有化(上[态]);
  上[表] = 有化 ? 合注释后而字(尾(上[余])) : 尾(上[余]);
  bool 接而 = 有化 && 首有而(上[表]);
  bool 行有而 = 有化 && 原::行有而(上[态]);
  if (!行首) 追(上, 定(" "));
  追(上, 本文(上));
  if (接而) {
    追(上, 定("而"));
    去首而(上);
    上[表] = 去首原换行(上[表]);
    合类型链末也(上);
  } else if (行有而) {
    上[表] = 去首原换行(上[表]);
  }
  if (!首为后置注释(上[表]) && 是缀(上[表])) 换行(上, 1);
  上[余] = 上[表];
  if (接而 || 行有而) {
    设(上, 当, f.续);
  } else {
    int64_t 基 = 行缩 > f.当 ? 行缩 : f.当;
    设(上, 当, 基);
    设(上, 续, 原::下一层(基, f.宽));
  }
}

// 而 after a kept break, the pieces after it in 表: they go on after a
// break, unless a trailing comment follows the 而.
void 而后(帧& 上) {
  using enum 循环局;
  上[表] = 尾(上[余]);
  去首而(上);
  上[余] = 去首原换行(上[表]);
  if (!首为后置注释(上[余])) 换行(上, 1);
}

void 原换行(帧& 上) {
  using enum 循环局;
  形 f = 读形(上);
  翊文值 态0 = 上[态];
  翊文值 片 = 头(上[余]);
  翊文值 尾0 = 尾(上[余]);
  int64_t n = 整数值(原换行片构::换行数(片)), 源缩 = 整数值(原换行片构::缩进(片));
  bool 有而 = 首有而(尾0);
  int64_t 而锚 = 有而 ? 原::待而锚(态0) : -1;
  bool 行化 = 原::行有化(态0);
  bool 化接而 = 行化 && 有而;
  bool 化行有而 = 行化 && 原::行有而(态0);
  bool 孤而 = 原::去空行为(态0, "而");
  bool 深行 = !孤而 && n == 1 && f.当 > f.宽 / 3;
  int64_t 首长 = 首括号扁平长度(尾0, f.宽 - 4 - 原::下一层(f.当, f.宽));
  bool 首可扁 = 首长 >= 0 && 原::下一层(f.当, f.宽) + 首长 + 4 <= f.宽;
  bool 则后 = 原::末为(态0, "则") || 原::末为(态0, "否则");
  bool 则后括号 = 则后 && 首是(尾0, 括号片构::号) && !首可扁;
  bool 次则 = 原::首文字为(尾0, "则");
  bool 次否 = 原::首文字为(尾0, "否则") || 原::首文字为(尾0, "否则若");
  int64_t 若缩 = 次则 || 次否 ? 原::相应若缩进(态0, -1) : -1;
  bool 有若 = 若缩 >= 0;
  auto 略过 = [&] { 上[余] = 尾(上[余]); };

  if (原::末为(态0, "递归") && 原::首文字为(尾0, "虑")) return 略过();
  if (则后括号) return 略过();
  if (而锚 >= 0) {
    // A trailing comment right after the 而 stays on its line.
    换行(上, 1);
    缩进(上, 而锚);
    追(上, 定("而"));
    而后(上);
    设(上, 当, 而锚);
    设(上, 续, 原::下一层(而锚, f.宽));
    return;
  }
  if (!有若 && (f.扁 || 深行)) return 略过();
  if (化接而) {
    追(上, 定("而"));
    而后(上);
    设(上, 当, f.续);
    return;
  }
  if (化行有而) {
    换行(上, 1);
    上[余] = 尾(上[余]);
    设(上, 当, f.续);
    return;
  }
  if (原::末为(态0, "虑")) return 略过();
  if (原::末为(态0, "于") && 首是(尾0, 括号片构::号)) return 略过();
  if (首是(尾0, 分号片构::号)) return 略过();

  int64_t 换行数 = n <= 2 ? n : 2;
  int64_t 规范 = (源缩 + 1) / 2 * 2;
  int64_t 行缩 = 原::行缩进(态0);
  int64_t 末虑 = 原::末虑锚(态0);
  bool 虑后而 = 原::末为(态0, "而") && 末虑 >= 0;
  bool 会而 = !原::行有鉴(态0) && 原::行有会(态0) && 原::末为(态0, "而");
  bool 末者 = 原::末为(态0, "者");
  bool 悬挂 = 会而 || 末者;
  int64_t 者虑锚 = 末者 && 原::行文含(态0, "虑") ? 原::待而锚(态0) : -1;
  int64_t 悬挂缩 = 者虑锚 >= 0 ? 者虑锚 + 2 : 原::下一层(行缩, f.宽);
  bool 附近 = 原::末为(态0, "于") || 原::末为(态0, "附") || 原::首文字为(尾0, "于") || 原::首文字为(尾0, "附");
  int64_t 若对齐 = 有若 ? 若缩 : 行缩;
  bool 分支则 = f.模 >= 0 && 行缩 == f.模 && 次则;
  bool 已有换行 = 原::连续换行数(态0) > 0;
  int64_t 实际 = 0;
  步(
      上, 表, [] { return 原::原换行缩进需槽; },
      [&] {
        return 原::原换行缩进(f.当, f.参, f.宽, 已有换行, 规范, 构造排版状态构::缩进栈(上[态]), &实际);
      });
  int64_t 目标;
  if (虑后而) 目标 = 末虑;
  else if (孤而) 目标 = 行缩;
  else if (悬挂) 目标 = 悬挂缩;
  else if (分支则) 目标 = f.模;
  else if (次则 || 次否) 目标 = 若对齐;
  else {
    int64_t 候 = f.模 < 0 ? 行缩 : 原::下一层(f.模, f.宽);
    int64_t 深一 = 原::下一层(f.当, f.宽);
    if (附近 && 候 > 实际) 目标 = 候;
    else if (则后 && 深一 > 实际) 目标 = 深一;
    else 目标 = 实际;
  }
  换行(上, 换行数);
  设栈(上);
  上[余] = 尾(上[余]);
  设(上, 当, 目标);
  设(上, 续, 原::下一层(目标, f.宽));
}

void 文字(帧& 上) {
  using enum 循环局;
  上[文] = 文字片构::文字(头(上[余]));
  形 f = 读形(上);
  翊文值 态0 = 上[态], 文0 = 上[文], 尾0 = 尾(上[余]);
  auto 是 = [&](const char* t) { return 原::等(文0, t); };
  bool 是也 = 是("也"), 是虑 = 是("虑"), 是而 = 是("而"), 是于 = 是("于"), 是者 = 是("者");
  bool 乃鉴 = 是("鉴") || 是("而鉴");
  bool 乃而有 = f.模 >= 0 && 是("而有");
  bool 乃有 = (f.模 >= 0 && (是("有") || 是("或有"))) || 乃而有;
  bool 乃则 = 是("则") || 是("否则");
  int64_t 若缩 = 乃则 ? 原::相应若缩进(态0, -1) : -1;
  bool 有若 = 若缩 >= 0;
  bool 否则对若 = 是("否则") && 有若 && !原::行文含(态0, "若");
  bool 虑括号后 = 首为虑括号(尾0);
  bool 结束后 = 首为结束符(尾0), 括号在后 = 首是(尾0, 括号片构::号);
  int64_t 可用 = 预留(f, 尾0);
  bool 可0 = !f.扁 && !(是虑 && 原::末为(态0, "递归")) && !(是而 && 原::行有化(态0)) && !原::末为(态0, "（");
  int64_t 而锚 = 原::待而锚(态0);
  int64_t 者虑锚 = 是者 && 原::行文含(态0, "虑") ? 而锚 : -1;
  bool 设模 = 乃鉴 && 同层含或有(尾0);
  int64_t 鉴模 = 原::末为(态0, "（") ? f.当 : 原::下一层(f.当, f.宽);
  auto 写字 = [&] { return 乃而有 ? 静("有") : 上[文]; };

  if (乃而有) 追(上, 定("而"));
  bool 断前 = 否则对若 || 乃有 || (乃则 && 虑括号后 && 原::当前列(上[新]) > f.宽 / 3);
  if (断前) 换行(上, 1);
  int64_t 缩 = 否则对若 ? 若缩 : 乃有 ? f.模 : 是也 && 结束后 ? 0 : 起始(上[新], f);
  int64_t 列 = 原::当前列(上[新]);
  bool 可 = 可0 && (!是于 || (括号在后 && 列 > 原::缩进上限(f.宽)));
  int64_t 字宽 = 原::显示宽度(原::视(写字(), 匹配失败文本("（文字片 文字）")));
  int64_t 溢出 = 是而 && !f.扁 && 列 + 字宽 > 可用 ? 而锚 : -1;
  if (溢出 >= 0) {
    换行(上, 1);
    缩进(上, 溢出);
    追(上, 写字);
  } else {
    写(上, 写字, 缩, 可用, 可);
  }
  int64_t 新当 = f.当, 新续 = f.续;
  if (乃则 && 有若 && 原::去空行为(上[新], 原::视(写字(), 匹配失败文本("（文字片 文字）")))) {
    // 则 alone on its line; a trailing comment after it stays there.
    上[余] = 去首原换行(尾(上[余]));
    if (!首为后置注释(上[余])) 换行(上, 1);
    新当 = 原::下一层(缩, f.宽);
    新续 = 原::下一层(新当, f.宽);
  } else {
    上[余] = 尾(上[余]);
    if (乃有) {
      新当 = f.模;
      新续 = 原::下一层(f.模, f.宽);
    } else if (溢出 >= 0) {
      新当 = 溢出;
      新续 = 原::下一层(溢出, f.宽);
    } else if (者虑锚 >= 0) {
      新续 = 者虑锚 + 2;
    }
  }
  if (设模) 设(上, 模, 鉴模);
  设(上, 当, 新当);
  设(上, 续, 新续);
}

跳转 走(帧& 上) {
  using enum 循环局;
  for (;;) {
    // A safe point every round; the steps pass more.
    上.安全点();
    翊文值 l = 上[余];
    if (是罄(l)) return 上.返回(上[态]);
    if (!是缀(l)) return 上.匹配失败(l, 匹配失败文本("（排版片列 状态 片们 …）"));
    翊文值 片 = 头(l);
    上[新] = 上[态];
    if (文字片构::是(片)) 文字(上);
    else if (原子片构::是(片)) 原子(上);
    else if (括号片构::是(片)) return 括号(上);
    else if (句号片构::是(片)) 句号(上);
    else if (分号片构::是(片)) 分号(上);
    else if (注释片构::是(片) && 前置注释构::是(注释片构::方向(片))) 前置注释(上);
    else if (注释片构::是(片) && 后置注释构::是(注释片构::方向(片))) 后置注释(上);
    else if (原换行片构::是(片)) 原换行(上);
    else if (构造器缩进片构::是(片)) 构造器标(上);
    else return 上.匹配失败(片, 匹配失败文本("（排版片列 状态 片们 …）"));
    上[态] = 上[新];
    上[新] = 空值;
    上[文] = 空值;
    上[表] = 空值;
  }
}

跳转 循环末(翊文值* 帧址) {
  using enum 循环局;
  帧 上{帧址, 循环末};
  switch (上.步()) {
    case 循环步::入口:
      上[态] = 上.参(循环参::态);
      上[余] = 上.参(循环参::片们);
      上[当] = 上.参(循环参::当);
      上[续] = 上.参(循环参::续);
      上[参] = 上.参(循环参::参);
      上[宽] = 上.参(循环参::宽);
      上[扁] = 上.参(循环参::扁);
      上[模] = 上.参(循环参::模);
      break;
    case 循环步::组内已排:
      上.发布();
      上[新] = 上.结果();
      括号后(上);
      上[态] = 上[新];
      上[新] = 空值;
      break;
    default: 上.未知序数();
  }
  上.发布();
  return 原生步(上, [&]() -> 跳转 { return 走(上); });
}
}  // namespace

void 填排版部分() { 登记并填(排版片列, 柯里定义<8, 循环末>()); }

}  // namespace 源码排版::总集

