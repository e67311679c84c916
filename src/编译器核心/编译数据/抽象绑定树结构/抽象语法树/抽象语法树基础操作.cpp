#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.h"

#include <algorithm>
#include <unordered_set>

#include "字符串.h"
#include "数值.h"
#include "拓展库/顺序标识符/顺序标识符.h"
#include "标准库/数据结构/多态列.h"
#include "标准库/语言核心/异常.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量表示方法.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"
#include "编译器核心/编译数据/编译配置/编译期输出.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树基础操作 {

翊文值 内建;
翊文值 内建元类型;
翊文值 内建元类型式;
翊文值 抽象替换自由变量;
翊文值 进行抽象;
翊文值 进行多抽象;
翊文值 进行无名抽象;
翊文值 解构替换绑定变量;
翊文值 解构替换绑定名非重复;
翊文值 替换抽象名称;
翊文值 表达式完整性检查;
翊文值 获取可能绑定名;
翊文值 更新可能绑定名;
翊文值 更新可能绑定名特殊变换;
翊文值 绑定变量少一;
翊文值 绑定变量包括;
翊文值 抽象是有名的;
翊文值 解构抽象;
翊文值 解构无名抽象;
翊文值 构造抽象;
翊文值 抽象表达式带名操作条件;
翊文值 抽象表达式操作;
翊文值 解构抽象名称条件;
翊文值 解构无绑定抽象;
翊文值 式替换;
翊文值 式替换不重复名;
翊文值 式有名替换;
翊文值 结构名称转表达式;
翊文值 同时式替换;
翊文值 读取模式匹配新变量;
翊文值 读取式自由变量;
翊文值 自由变量在式出现;
翊文值 自由变量不在式出现;
翊文值 自由变量在式出现次数;
翊文值 读取文件引用依赖;
翊文值 读取函数引用依赖;
翊文值 式递归不解构抽象;
翊文值 自由变量在式顶层出现;
翊文值 表达式统一操作;
翊文值 表达式可选操作;

namespace 表示 = 抽象语法树表示;
namespace 输出 = 编译配置::编译期输出;
namespace 序 = 拓展库::顺序标识符::顺序标识符;
namespace 多 = 标准库::数据结构::多态列;
namespace 异常 = 标准库::语言核心::异常;


// ---- shared native forms ----------------------------------------------------

std::string_view 串视(翊文值 s, const char* 匹配) {
  if (!是串(s)) 原生匹配失败(s, 匹配);
  return {串字节址(s), 串长(s)};
}

bool 串同(翊文值 a, 翊文值 b, const char* 匹配) { return 串视(a, 匹配) == 串视(b, 匹配); }

void 报式(std::string 头, 翊文值 式) {
  表示::写表达式(头, 式);
  throw 翊文事故{std::move(头)};
}



// The slots a fresh name made from 前缀 can take.
uint64_t 新名槽(翊文值 前缀) { return 串槽数(24) + 串槽数(串长(前缀) + 24); }

翊文值 可能绑定名(翊文值 式) {
  if (!绑定构::是(式)) 报式("不可读取非绑定式", 式);
  翊文值 h = 绑定构::可能名(式);
  if (可有构::是(h)) return 可有构::值(h);
  if (可无构::是(h)) return 新序名(静态串("绑"));
  原生匹配失败(h, 提示匹配("获取可能绑定名 式"));
}

namespace {

// ---- free names of trees -------------------------------------------------------
// What is known of the free names of a tree: the hashes of up to 四 of them
// exactly, and beyond that a set of 64 bits, two per name. A name whose
// hash is not among them, or one of whose bits is missing, does not occur
// free in the tree, so closing over it leaves the tree as it is and the
// tree is shared, not walked: a chain of binders (虑 … 而 虑 … 而 …, 附 after
// 附) is closed once per level, not once per level and per binder above
// it. What is known of the trees the closings walked and built is kept by
// address until a collection moves them.
uint64_t 名散(std::string_view 名) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : 名) h = (h ^ c) * 1099511628211ull;
  // Names that differ in their last bytes only (附左58, 附左59) spread over
  // all the bits.
  h ^= h >> 30;
  h *= 0xbf58476d1ce4e5b9ull;
  h ^= h >> 27;
  h *= 0x94d049bb133111ebull;
  return h ^ (h >> 31);
}
uint64_t 散位(uint64_t h) { return (1ull << (h & 63)) | (1ull << ((h >> 6) & 63)); }

struct 名集 {
  static constexpr uint8_t 四 = 4;
  uint64_t 印 = 0;
  uint64_t 散[四] = {};
  uint8_t 数 = 0;  // 四 + 1: more than 四 names, only 印 tells
  void 添(uint64_t h) {
    印 |= 散位(h);
    if (数 > 四) return;
    for (uint8_t i = 0; i < 数; ++i)
      if (散[i] == h) return;
    if (数 == 四) {
      数 = 四 + 1;
      return;
    }
    散[数++] = h;
  }
  void 并(const 名集& o) {
    if (o.数 > 四) {
      印 |= o.印;
      数 = 四 + 1;
      return;
    }
    for (uint8_t i = 0; i < o.数; ++i) 添(o.散[i]);
  }
  bool 无(uint64_t h) const {
    if ((印 & 散位(h)) != 散位(h)) return true;
    if (数 > 四) return false;
    for (uint8_t i = 0; i < 数; ++i)
      if (散[i] == h) return false;
    return true;
  }
};
// Any name may occur: a free name that is no string.
名集 全名集() {
  名集 z;
  z.印 = ~0ull;
  z.数 = 名集::四 + 1;
  return z;
}

// Open addressing over the payload address, in two generations of a fixed
// size: entries go into the newer; when it is half full it becomes the older
// and the older is emptied to take its place. An entry found in the older
// is put into the newer again. So what the closings use stays, the table
// stays small enough to be read from cache, and what was known of trees not
// looked at for a while is found by walking them again. A collection moves
// the entries of the trees it kept to their new addresses and drops the
// others; the table is emptied, not freed, when it missed a collection.
struct 名集表 {
  struct 项 {
    uint64_t 址 = 0;  // 0: empty
    uint64_t 标签;
    名集 集;
  };
  // 2048 entries of 64 bytes a generation: both fit a core's cache. A
  // table grown to the size of a long chain's knowledge (tens of megabytes)
  // made every look-up a miss.
  static constexpr uint64_t 格数 = 1u << 11;
  uint64_t 纪元 = 0;
  std::vector<项> 代[2] = {std::vector<项>(格数), std::vector<项>(格数)};
  uint64_t 数[2] = {0, 0};
  unsigned 新 = 0;
  void 核() {
    if (纪元 != 堆纪元) {
      for (unsigned g = 0; g < 2; ++g) {
        if (数[g]) std::fill(代[g].begin(), 代[g].end(), 项{});
        数[g] = 0;
      }
      纪元 = 堆纪元;
    }
  }
  static uint64_t 位(uint64_t 址) { return (址 >> 4) * 0x9e3779b97f4a7c15ull >> 20 & (格数 - 1); }
  const 项* 探(unsigned g, uint64_t 址) const {
    if (!数[g]) return nullptr;
    for (uint64_t i = 位(址);; i = (i + 1) & (格数 - 1)) {
      const 项& x = 代[g][i];
      if (x.址 == 0) return nullptr;
      if (x.址 == 址) return &x;
    }
  }
  const 名集* 找(翊文值 v) {
    核();
    if (!(式节点构::是(v) || 绑定构::是(v))) return nullptr;
    const 项* x = 探(新, v.载荷);
    if (!x) {
      x = 探(新 ^ 1, v.载荷);
      if (!x) return nullptr;
      项 y = *x;
      x = 放(y);
    }
    return x->标签 == v.标签 ? &x->集 : nullptr;
  }
  // After a collection: the entries of the epoch before it, older first,
  // under the addresses their trees have now. Only trees in the new heap
  // are kept, as 记 keeps only trees in the heap: one moved to a long-lived
  // region could go with its region, and a later one lie at its address.
  void 搬移() {
    if (纪元 + 1 != 堆纪元) return;
    static std::vector<项> 旧;
    旧.clear();
    for (unsigned g : {新 ^ 1, 新}) {
      for (const 项& x : 代[g])
        if (x.址) 旧.push_back(x);
      std::fill(代[g].begin(), 代[g].end(), 项{});
      数[g] = 0;
    }
    纪元 = 堆纪元;
    for (const 项& x : 旧) {
      翊文值 v{x.址, x.标签};
      if (搬移后(v) && v.载荷 >= (uint64_t)新堆 && v.载荷 < (uint64_t)新堆结束) 放({v.载荷, v.标签, x.集});
    }
  }
  void 记(翊文值 v, const 名集& 集) {
    核();
    if (!(v.载荷 >= (uint64_t)当前堆 && v.载荷 < (uint64_t)当前堆结束)) return;
    放({v.载荷, v.标签, 集});
  }
  const 项* 放(const 项& y) {
    if (2 * (数[新] + 1) > 格数) {
      新 ^= 1;
      if (数[新]) std::fill(代[新].begin(), 代[新].end(), 项{});
      数[新] = 0;
    }
    std::vector<项>& 格 = 代[新];
    for (uint64_t i = 位(y.址);; i = (i + 1) & (格数 - 1)) {
      项& x = 格[i];
      if (x.址 == y.址) {
        x = y;
        return &x;
      }
      if (x.址 == 0) {
        x = y;
        ++数[新];
        return &x;
      }
    }
  }
};
名集表 名集们;
void 名集搬移() { 名集们.搬移(); }

名集 叶名集(翊文值 v) {
  名集 z;
  if (!自由变量构::是(v)) return z;
  翊文值 名 = 自由变量构::名(v);
  if (!是串(名)) return 全名集();
  z.添(名散({串字节址(名), 串长(名)}));
  return z;
}

// What is known of 根 and of every tree in it of at least 记下限 nodes that
// is not known yet, kept; known trees are not walked again. Checks the
// expressions as 先序 does.
constexpr uint64_t 记下限 = 8;
void 记名集(翊文值 根, int64_t 深, const char* 匹配) {
  struct 累项 {
    名集 集;
    uint64_t 数;
    bool 定;  // a leaf or a known tree: nothing is gathered into it
  };
  static std::vector<累项> 累;
  累.clear();
  遍历<true>(
      根, 深, 匹配,
      [&](翊文值 v, int64_t) {
        if (const 名集* 知 = 名集们.找(v)) {
          累.push_back({*知, 记下限, true});
          return 遍::跳;
        }
        bool 树 = 式节点构::是(v) || 绑定构::是(v);
        累.push_back({叶名集(v), 1, !树});
        return 遍::下;
      },
      [&](翊文值 v) {
        累项 e = 累.back();
        累.pop_back();
        if (!e.定 && (e.数 >= 记下限 || 累.empty())) 名集们.记(v, e.集);
        if (!累.empty()) {
          累.back().集.并(e.集);
          累.back().数 += e.数;
        }
      });
}

// ---- rebuilding a tree --------------------------------------------------------
// In two rounds: the first bounds the slots the new tree can take, room is
// made once, and the second builds without collecting, so it may keep heap
// values in C++ stacks. A rule gives, per leaf and per binder hint, the bound
// (叶槽, 提示槽) and, in walk order, the new value (叶, 提示). A rule that
// goes by free names (记印) says by them which trees stay as they are (留);
// what is known of the new tree is kept. A node without children (a string,
// a constant) has no leaf a rule could change: it stays as it is.
inline bool 无子(翊文值 v) { return 式节点构::是(v) && 是罄(式节点参数(v)); }
template <class 规则>
翊文值 重建(工作栈& 栈, uint32_t 根, int64_t 深, 规则& 则, const char* 匹配) {
  const 名集* 知 = nullptr;
  auto 留 = [&](翊文值 v) {
    if constexpr (规则::记印) return (知 = 名集们.找(v)) && 则.留(*知);
    return false;
  };
  // A collection while room is made forgets the prints: bound again.
  for (;;) {
    if constexpr (规则::记印) 记名集(栈[根], 深, 匹配);
    uint64_t 需 = 0;
    先序(栈[根], 深, 匹配, [&](翊文值 v, int64_t d) {
      if (无子(v) || 留(v)) return 遍::跳;
      需 += 4;
      if (绑定构::是(v)) {
        需 += 则.提示槽(绑定构::可能名(v));
      } else if (!式节点构::是(v)) {
        需 += 则.叶槽(v, d);
      }
      return 遍::下;
    });
    uint64_t 次 = 垃圾回收次数;
    栈.留出(需);
    if (次 == 垃圾回收次数) break;
  }
  struct 工项 {
    翊文值 v;
    int64_t 深;
    uint64_t 数;
    uint8_t 类;  // 0 to rebuild; 1 a node of 数 rebuilt children (v its kind); 2 a binder (v its hint)
  };
  // Kept from rebuild to rebuild, so that a small one does not go to the
  // allocator; no rebuild runs inside another.
  static std::vector<工项> 工;
  static std::vector<翊文值> 果, 暂;
  static std::vector<名集> 果印;
  工.clear();
  果.clear();
  果印.clear();
  工.push_back({栈[根], 深, 0, 0});
  while (!工.empty()) {
    工项 x = 工.back();
    工.pop_back();
    if (x.类 == 1) {
      翊文值 l = 罄();
      名集 并;
      for (uint64_t i = 0; i < x.数; ++i) {
        l = 造缀(果.back(), l);
        果.pop_back();
        if constexpr (规则::记印) {
          并.并(果印.back());
          果印.pop_back();
        }
      }
      果.push_back(式节点构::造(x.v, l));
      if constexpr (规则::记印) 果印.push_back(并);
    } else if (x.类 == 2) {
      果.back() = 绑定构::造(x.v, 果.back());
    } else if (无子(x.v)) {
      果.push_back(x.v);
      if constexpr (规则::记印) 果印.push_back(名集{});
    } else if (留(x.v)) {
      果.push_back(x.v);
      if constexpr (规则::记印) 果印.push_back(*知);
    } else if (式节点构::是(x.v)) {
      暂.clear();
      for (翊文值 l = 式节点参数(x.v); 是缀(l); l = 尾(l)) 暂.push_back(头(l));
      工.push_back({式节点名称(x.v), 0, 暂.size(), 1});
      for (size_t i = 暂.size(); i-- > 0;) 工.push_back({暂[i], x.深, 0, 0});
    } else if (绑定构::是(x.v)) {
      // The hint is settled before anything inside the body.
      工.push_back({则.提示(绑定构::可能名(x.v)), 0, 0, 2});
      工.push_back({绑定构::绑定体(x.v), 加一(x.深), 0, 0});
    } else {
      果.push_back(则.叶(x.v, x.深));
      if constexpr (规则::记印) 果印.push_back(叶名集(果.back()));
    }
  }
  if constexpr (规则::记印) 名集们.记(果.back(), 果印.back());
  return 果.back();
}

// Closing: 自由变量(名) becomes 绑定变量(深).
struct 闭合规则 {
  static constexpr bool 记印 = true;
  翊文值& 名;
  // A name that is no string keeps every tree walked, and fails where a
  // free name is compared with it.
  bool 是名 = 是串(名);
  uint64_t 散 = 是名 ? 名散({串字节址(名), 串长(名)}) : 0;
  bool 留(const 名集& 集) { return 是名 && 集.无(散); }
  uint64_t 叶槽(翊文值, int64_t) { return 1; }
  uint64_t 提示槽(翊文值) { return 0; }
  翊文值 提示(翊文值 h) { return h; }
  翊文值 叶(翊文值 v, int64_t d) {
    if (自由变量构::是(v) && 串同(自由变量构::名(v), 名, 串型匹配("字符串相等吗 甲 乙")))
      return 绑定变量构::造(整数(d));
    return v;
  }
};

// Opening with an expression: 绑定变量(深) becomes 值, unchanged.
struct 代入规则 {
  static constexpr bool 记印 = false;
  翊文值& 值;
  uint64_t 叶槽(翊文值, int64_t) { return 0; }
  uint64_t 提示槽(翊文值) { return 0; }
  翊文值 提示(翊文值 h) { return h; }
  翊文值 叶(翊文值 v, int64_t d) {
    if (绑定变量构::是(v) && 整数值(绑定变量构::指标(v)) == d) return 值;
    return v;
  }
};

// Opening with a name: 绑定变量(深) becomes 自由变量(名); an inner hint 名 is
// renamed; 自由变量(名) already there is a clash.
struct 开名规则 {
  static constexpr bool 记印 = false;
  翊文值& 名;
  bool 同名(翊文值 h) {
    if (可有构::是(h)) return 串同(可有构::值(h), 名, 串型匹配("字符串相等吗 甲 乙"));
    if (可无构::是(h)) return false;
    原生匹配失败(h, 提示匹配("解构替换绑定名非重复 深度 名 式"));
  }
  uint64_t 叶槽(翊文值, int64_t) { return 1; }
  uint64_t 提示槽(翊文值 h) { return 同名(h) ? 1 + 新名槽(可有构::值(h)) : 0; }
  翊文值 提示(翊文值 h) { return 同名(h) ? 可有构::造(新序名(可有构::值(h))) : h; }
  翊文值 叶(翊文值 v, int64_t d) {
    if (绑定变量构::是(v)) return 整数值(绑定变量构::指标(v)) == d ? 自由变量构::造(名) : v;
    if (串同(自由变量构::名(v), 名, 串型匹配("字符串相等吗 甲 乙"))) throw 翊文事故{"名称重复"};
    return v;
  }
};

}  // namespace

翊文值 闭合于(工作栈& 栈, 翊文值 名, int64_t 深, 翊文值 式) {
  工作栈::段 段{栈};
  uint32_t 名位 = 栈.推(名), 式位 = 栈.推(式);
  闭合规则 则{栈[名位]};
  return 重建(栈, 式位, 深, 则, 式匹配("抽象替换自由变量 名 深度 式"));
}

翊文值 闭合(工作栈& 栈, 翊文值 名, 翊文值 体) {
  工作栈::段 段{栈};
  uint32_t 名位 = 栈.推(名);
  翊文值 闭 = 闭合于(栈, 名, 1, 体);
  return 绑定构::造(可有构::造(栈[名位]), 闭);
}

翊文值 换绑定变量(工作栈& 栈, int64_t 深, 翊文值 值, 翊文值 式) {
  工作栈::段 段{栈};
  uint32_t 值位 = 栈.推(值), 式位 = 栈.推(式);
  代入规则 则{栈[值位]};
  return 重建(栈, 式位, 深, 则, 式匹配("解构替换绑定变量 深度 值 式"));
}

翊文值 开为名(工作栈& 栈, int64_t 深, 翊文值 名, 翊文值 式) {
  工作栈::段 段{栈};
  uint32_t 名位 = 栈.推(名), 式位 = 栈.推(式);
  开名规则 则{栈[名位]};
  return 重建(栈, 式位, 深, 则, 式匹配("解构替换绑定名非重复 深度 名 式"));
}

翊文值 开抽象(工作栈& 栈, 翊文值 式) {
  if (!绑定构::是(式)) 报式("23不可解构非绑定式：", 式);
  工作栈::段 段{栈};
  uint32_t 式位 = 栈.推(式);
  uint32_t 名位 = 栈.推(可能绑定名(式));
  翊文值 体;
  try {
    体 = 开为名(栈, 1, 栈[名位], 绑定构::绑定体(栈[式位]));
  } catch (const 翊文事故&) {
    // Whatever the first opening raised, once more with a fresh name.
    栈[名位] = 新序名(栈[名位]);
    体 = 开为名(栈, 1, 栈[名位], 绑定构::绑定体(栈[式位]));
  }
  return 名体::造({栈[名位], 体});
}

翊文值 代入(工作栈& 栈, 翊文值 值, 翊文值 式) {
  if (!绑定构::是(式)) {
    std::string m = "不可替换非绑定式：\n试图用";
    表示::写表达式(m, 值);
    m += "对";
    表示::写表达式(m, 式);
    m += "进行替换";
    throw 翊文事故{m};
  }
  return 换绑定变量(栈, 1, 值, 绑定构::绑定体(式));
}

bool 在串列(翊文值 名, 翊文值 l, const char* 匹配) {
  bool 有 = false;
  for (; 是缀(l); l = 尾(l)) 有 = 串同(名, 头(l), 匹配) || 有;
  if (!是罄(l)) 原生匹配失败(l, 列型匹配("存在吗 谓词 列"));
  return 有;
}

uint32_t 推列(工作栈& 栈, 翊文值 l, const char* 匹配) {
  uint32_t n = 0;
  for (; 是缀(l); l = 尾(l), ++n) 栈.推(头(l));
  if (!是罄(l)) 原生匹配失败(l, 匹配);
  return n;
}

翊文值 成列(工作栈& 栈, uint32_t 起) {
  栈.留出(2 * (uint64_t)(栈.用 - 起));
  翊文值 l = 罄();
  for (uint32_t i = 栈.用; i > 起; --i) l = 造缀(栈[i - 1], l);
  栈.退至(起);
  return l;
}

namespace {

// ---- helpers ------------------------------------------------------------------


const char* 爻文(bool b) { return b ? "阳" : "阴"; }


// ---- built-in nodes, closing and opening ---------------------------------

翊文值 内建体(翊文值 常量) { return 式节点构::造(内建节点构::造(常量), 罄()); }

enum class 闭合于参 { 名, 深, 式, 参数数 };
翊文值 抽象替换自由变量体(原生帧<闭合于参, 无局>& 上) {
  工作栈 栈{上};
  return 闭合于(栈, 上.参(闭合于参::名), 整数值(上.参(闭合于参::深)), 上.参(闭合于参::式));
}

enum class 闭合参 { 名, 体, 参数数 };
翊文值 进行抽象体(原生帧<闭合参, 无局>& 上) {
  工作栈 栈{上};
  return 闭合(栈, 上.参(闭合参::名), 上.参(闭合参::体));
}

// From the last name to the first: the first name binds outermost.
enum class 多闭合参 { 名列, 体, 参数数 };
翊文值 进行多抽象体(原生帧<多闭合参, 无局>& 上) {
  工作栈 栈{上};
  uint32_t 体位 = 栈.推(上.参(多闭合参::体));
  uint32_t 起 = 栈.用;
  uint32_t n = 推列(栈, 上.参(多闭合参::名列), 列型匹配("从右折叠 组合 缺省 甲列"));
  for (uint32_t i = n; i > 0; --i) 栈[体位] = 闭合(栈, 栈[起 + i - 1], 栈[体位]);
  return 栈[体位];
}

翊文值 进行无名抽象体(翊文值 体) { return 绑定构::造(可无构::造(), 体); }

// 解构替换绑定变量 深 值 式 and 解构替换绑定名非重复 深 名 式.
enum class 换深参 { 深, 值, 式, 参数数 };
翊文值 解构替换绑定变量体(原生帧<换深参, 无局>& 上) {
  工作栈 栈{上};
  return 换绑定变量(栈, 整数值(上.参(换深参::深)), 上.参(换深参::值), 上.参(换深参::式));
}

翊文值 解构替换绑定名非重复体(原生帧<换深参, 无局>& 上) {
  工作栈 栈{上};
  return 开为名(栈, 整数值(上.参(换深参::深)), 上.参(换深参::值), 上.参(换深参::式));
}

翊文值 替换抽象名称体(翊文值 名, 翊文值 式) {
  if (!绑定构::是(式)) throw 翊文事故{"不可替换抽象于非绑定式"};
  return 绑定构::造(可有构::造(名), 绑定构::绑定体(式));
}

bool 是内建常量文(std::string_view s) {
  for (uint64_t k = 1; k <= 内建常量数; ++k)
    if (内建常量表示方法::内建常量文(k) == s) return true;
  return false;
}

// An index below 1 points at no binder either: it fails as one beyond the
// binders does.
翊文值 表达式完整性检查体(翊文值 深, 翊文值 式) {
  先序(式, 整数值(深), 式匹配("表达式完整性检查 深度 式"), [](翊文值 v, int64_t d) {
    if (绑定变量构::是(v)) {
      int64_t i = 整数值(绑定变量构::指标(v));
      if (d < i || i < 1) throw 翊文事故{"表达式不完整，出现绑定变量：" + std::to_string(i)};
    } else if (自由变量构::是(v)) {
      std::string_view s = 串视(自由变量构::名(v), 串型匹配("字符串相等吗 甲 乙"));
      if (!是内建常量文(s)) throw 翊文事故{"表达式不完整，出现自由变量：" + std::string(s)};
    }
    return 遍::下;
  });
  return 元值;
}

// ---- binder names -----------------------------------------------------------

翊文值 获取可能绑定名体(翊文值 式) { return 可能绑定名(式); }

翊文值 更新可能绑定名体(翊文值 式) {
  if (!绑定构::是(式)) 报式("不可读取非绑定式", 式);
  翊文值 h = 绑定构::可能名(式);
  翊文值 名;
  if (可无构::是(h)) {
    名 = 新序名(静态串("绑"));
  } else if (可有构::是(h)) {
    名 = 新序名(翊文_字符串拼接(可有构::值(h), 静态串("_更新_")));
  } else {
    原生匹配失败(h, 提示匹配("更新可能绑定名 式"));
  }
  return 绑定构::造(可有构::造(名), 绑定构::绑定体(式));
}

// 更新可能绑定名特殊变换 变换 式: the hint with "_更新_" goes through 变换
// before the counter's value is appended.
enum class 特变局 { 体, 局数 };
enum class 特变步 { 入口 = 1, 得变换前缀 };
enum class 特变参 { 变换, 式, 参数数 };

跳转 更新可能绑定名特殊变换末(翊文值* 帧) {
  using enum 特变局;
  编译帧<特变局, 特变步, 特变参> 上{帧, 更新可能绑定名特殊变换末};
  switch (上.步()) {
    case 特变步::入口: {
      翊文值 式 = 上.参数();
      if (!绑定构::是(式)) {
        std::string m = "不可读取非绑定式";
        表示::写表达式(m, 式);
        return 上.事故(m);
      }
      翊文值 h = 绑定构::可能名(式);
      if (可无构::是(h)) {
        翊文值 名 = 新序名(静态串("绑"));
        return 上.返回(绑定构::造(可有构::造(名), 绑定构::绑定体(式)));
      }
      if (!可有构::是(h)) return 上.匹配失败(h, 提示匹配("更新可能绑定名特殊变换 变换 式"));
      上[体] = 绑定构::绑定体(式);
      return 上.调用(上.参(特变参::变换), 翊文_字符串拼接(可有构::值(h), 静态串("_更新_")), 特变步::得变换前缀);
    }
    case 特变步::得变换前缀: {
      翊文值 t = 上.结果();
      if (!是串(t)) return 上.匹配失败(t, 串型匹配("下个字符序数 前缀"));
      翊文值 名 = 新序名(t);
      return 上.返回(绑定构::造(可有构::造(名), 上[体]));
    }
    default: 上.未知序数();
  }
}

// 绑定变量少一 序数 式: 式 itself when no index reaches the dropped binder
// (an equal copy is the same value). The message of a reaching index takes
// one suffix per level from it up to the top, innermost first, as the
// handler of each level adds its own.
翊文值 绑定变量少一体(翊文值 序数, 翊文值 式) {
  struct 层 {
    翊文值 式;
    int64_t 序;
  };
  std::vector<层> 路;
  遍历<true>(
      式, 整数值(序数), 式匹配("绑定变量少一 序数 式"),
      [&](翊文值 v, int64_t d) {
        路.push_back({v, d});
        if (绑定变量构::是(v) && !(整数值(绑定变量构::指标(v)) < d)) {
          std::string m = "无法减少绑定变量";
          for (size_t i = 路.size(); i-- > 0;) {
            m += "=》在试图减少序数为";
            m += std::to_string(路[i].序);
            m += "的变量，于表达式：";
            表示::写表达式(m, 路[i].式);
            m += "时\n";
          }
          throw 翊文事故{m};
        }
        return 遍::下;
      },
      [&](翊文值) { 路.pop_back(); });
  return 式;
}

// 绑定变量包括 with its log lines on "binder_is_named" when that channel is
// on: each level logs on entry, on a hit, and with its answer on leaving.
constexpr std::string_view 绑定频道 = "binder_is_named";

void 记(std::string 头, 翊文值 式) {
  输出::原生写日志行([&] {
    表示::写表达式(头, 式);
    return 头;
  });
}

bool 包括(int64_t 序数, 翊文值 式) {
  const char* 匹配 = 式匹配("绑定变量包括 序数 式");
  bool 果 = false;
  if (!输出::调试频道开启(绑定频道)) {
    先序(式, 序数, 匹配, [&](翊文值 v, int64_t d) {
      if (绑定变量构::是(v) && 整数值(绑定变量构::指标(v)) == d) 果 = true;
      return 遍::下;
    });
    return 果;
  }
  std::vector<bool> 累;
  遍历<true>(
      式, 序数, 匹配,
      [&](翊文值 v, int64_t d) {
        记("检查绑定变量包括", v);
        累.push_back(false);
        if (绑定变量构::是(v) && 整数值(绑定变量构::指标(v)) == d) {
          累.back() = true;
          记("找到绑定变量", v);
        }
        return 遍::下;
      },
      [&](翊文值 v) {
        bool r = 累.back();
        累.pop_back();
        记(std::string("完成检查绑定变量包括") + 爻文(r), v);
        if (累.empty()) {
          果 = r;
        } else if (r) {
          累.back() = true;
        }
      });
  return 果;
}

翊文值 绑定变量包括体(翊文值 序数, 翊文值 式) { return 常爻(包括(整数值(序数), 式)); }

翊文值 抽象是有名的体(翊文值 式) {
  bool 记录 = 输出::调试频道开启(绑定频道);
  if (记录) 记("检查抽象是有名的，", 式);
  if (!绑定构::是(式)) 报式("不可解构非抽象式：", 式);
  bool r = 包括(1, 绑定构::绑定体(式));
  if (记录) 记(std::string("抽象是有名的，结果：") + 爻文(r), 式);
  return 常爻(r);
}

翊文值 解构抽象体(原生帧<无参, 无局>& 上) {
  工作栈 栈{上};
  return 开抽象(栈, 上.参数());
}

翊文值 解构无名抽象体(翊文值 式) {
  if (!绑定构::是(式)) 报式("206不可解构非绑定式：", 式);
  return 绑定构::绑定体(式);
}

// 构造抽象 提示 构造: the builder gets the fresh name; its result is closed.
enum class 构造局 { 名, 局数 };
enum class 构造步 { 入口 = 1, 得体 };
enum class 构造参 { 提示, 构造, 参数数 };

跳转 构造抽象末(翊文值* 帧) {
  using enum 构造局;
  编译帧<构造局, 构造步, 构造参> 上{帧, 构造抽象末};
  switch (上.步()) {
    case 构造步::入口: {
      翊文值 前缀 = 上.参(构造参::提示);
      if (!是串(前缀)) return 上.匹配失败(前缀, 串型匹配("下个字符序数 前缀"));
      上[名] = 新序名(前缀);
      return 上.调用(上.参(构造参::构造), 上[名], 构造步::得体);
    }
    case 构造步::得体:
      return 原生步(上, [&] {
        工作栈 栈{上};
        return 上.返回(闭合(栈, 上[名], 上.结果()));
      });
    default: 上.未知序数();
  }
}

// ---- open, transform, close under a handler ---------------------------

// The body run under the handler, and the retry: 操作 名, then the body
// opened with 名, the partial result applied to it, and that closed over 名.
// Captured: 名, 体, 操作; the argument is 元.
enum class 开操作局 { 偏, 局数 };
enum class 开操作步 { 入口 = 1, 得新体, 得偏 };
enum class 开操作参 { 名, 体, 操作, 元, 参数数 };

跳转 开操作闭末(翊文值* 帧) {
  using enum 开操作局;
  编译帧<开操作局, 开操作步, 开操作参> 上{帧, 开操作闭末};
  switch (上.步()) {
    case 开操作步::入口: return 上.调用(上.参(开操作参::操作), 上.参(开操作参::名), 开操作步::得偏);
    case 开操作步::得偏:
      上[偏] = 上.结果();
      return 原生步(上, [&] {
        工作栈 栈{上};
        翊文值 开 = 开为名(栈, 1, 上.参(开操作参::名), 上.参(开操作参::体));
        return 上.调用(上[偏], 开, 开操作步::得新体);
      });
    case 开操作步::得新体:
      return 原生步(上, [&] {
        工作栈 栈{上};
        return 上.返回(闭合(栈, 上.参(开操作参::名), 上.结果()));
      });
    default: 上.未知序数();
  }
}

// The handler: the clash "名称重复" is tried once more with a fresh name,
// no longer guarded; anything else goes on to the handler outside.
enum class 带名处理参 { 名, 体, 操作, 异, 参数数 };
跳转 带名处理末(翊文值* 帧) {
  编译帧<无局, 单步, 带名处理参> 上{帧, 带名处理末};
  if (!上.在入口()) 上.未知序数();
  翊文值 异 = 上.参数();
  if (!是串(异) || 串视(异, "") != "名称重复") return 上.抛出(异);
  翊文值 名 = 新序名(上.参(带名处理参::名));
  return 上.全尾调用<4, 开操作闭末>({名, 上.参(带名处理参::体), 上.参(带名处理参::操作), 元值});
}

// 抽象表达式带名操作条件 避免 式 操作.
enum class 带名操作参 { 避免, 式, 操作, 参数数 };
跳转 带名操作条件末(翊文值* 帧) {
  编译帧<无局, 单步, 带名操作参> 上{帧, 带名操作条件末};
  if (!上.在入口()) 上.未知序数();
  return 原生步(上, [&] {
    翊文值 式 = 上.参(带名操作参::式);
    if (!绑定构::是(式)) 报式("43不可解构非绑定式：", 式);
    翊文值 n = 可能绑定名(式);
    翊文值 名 = 在串列(n, 上.参(带名操作参::避免), 串型匹配("字符串相等吗 甲 乙")) ? 新序名(n) : n;
    翊文值 体 = 绑定构::绑定体(式);
    翊文值 主 = 偏用<4, 开操作闭末>({名, 体, 上.参(带名操作参::操作)});
    翊文值 理 = 偏用<4, 带名处理末>({名, 体, 上.参(带名操作参::操作)});
    return 上.依次尾调用(异常::尝试运行, {主, 理});
  });
}

// (名, 体) ↦ 操作 体: applied to the name it gives 操作 itself.
enum class 忽名参 { 操作, 名, 参数数 };
跳转 忽名码(翊文值* 帧) {
  编译帧<无局, 单步, 忽名参> 上{帧, 忽名码};
  if (!上.在入口()) 上.未知序数();
  return 上.返回(上.参(忽名参::操作));
}

enum class 表达式操作参 { 式, 操作, 参数数 };
跳转 抽象表达式操作末(翊文值* 帧) {
  编译帧<无局, 单步, 表达式操作参> 上{帧, 抽象表达式操作末};
  if (!上.在入口()) 上.未知序数();
  翊文值 操作 = 造元组({函数指针值(忽名码), 上.参(表达式操作参::操作)});
  return 上.全尾调用<3, 带名操作条件末>({罄(), 上.参(表达式操作参::式), 操作});
}

// 解构抽象名称条件 式 条件: the names tried, then the opening under a handler.
// Captured by the body and the handler: 名, 体.
enum class 名称开参 { 名, 体, 元, 参数数 };
跳转 名称开末(翊文值* 帧) {
  编译帧<无局, 单步, 名称开参> 上{帧, 名称开末};
  if (!上.在入口()) 上.未知序数();
  return 原生步(上, [&] {
    工作栈 栈{上};
    翊文值 开 = 开为名(栈, 1, 上.参(名称开参::名), 上.参(名称开参::体));
    return 上.返回(名体::造({上.参(名称开参::名), 开}));
  });
}

enum class 名称处理参 { 名, 体, 异, 参数数 };
跳转 名称处理末(翊文值* 帧) {
  编译帧<无局, 单步, 名称处理参> 上{帧, 名称处理末};
  if (!上.在入口()) 上.未知序数();
  翊文值 异 = 上.参数();
  if (!是串(异) || 串视(异, "") != "名称重复") return 上.抛出(异);
  return 原生步(上, [&] {
    工作栈 栈{上};
    uint32_t 名位 = 栈.推(新序名(上.参(名称处理参::名)));
    翊文值 开 = 开为名(栈, 1, 栈[名位], 上.参(名称处理参::体));
    return 上.返回(名体::造({栈[名位], 开}));
  });
}

enum class 条件局 { 名, 局数 };
enum class 条件步 { 入口 = 1, 得许可 };
enum class 条件参 { 式, 条件, 参数数 };

跳转 解构抽象名称条件末(翊文值* 帧) {
  using enum 条件局;
  编译帧<条件局, 条件步, 条件参> 上{帧, 解构抽象名称条件末};
  switch (上.步()) {
    case 条件步::入口:
      return 原生步(上, [&] {
        翊文值 式 = 上.参(条件参::式);
        if (!绑定构::是(式)) 报式("262不可解构非绑定式：", 式);
        上[名] = 可能绑定名(式);
        return 上.调用(上.参(条件参::条件), 上[名], 条件步::得许可);
      });
    case 条件步::得许可: {
      if (!爻真(上.结果())) {
        // Refused: the name tried last with one more counter value.
        翊文值 m = 上[名];
        if (!是串(m)) return 上.匹配失败(m, 串型匹配("下个字符序数 前缀"));
        上[名] = 新序名(m);
        return 上.调用(上.参(条件参::条件), 上[名], 条件步::得许可);
      }
      翊文值 体 = 绑定构::绑定体(上.参(条件参::式));
      翊文值 主 = 偏用<3, 名称开末>({上[名], 体});
      翊文值 理 = 偏用<3, 名称处理末>({上[名], 绑定构::绑定体(上.参(条件参::式))});
      return 上.依次尾调用(异常::尝试运行, {主, 理});
    }
    default: 上.未知序数();
  }
}

// 解构无绑定抽象 语境 式: the body, after checking that nothing uses the
// binder.
翊文值 解构无绑定抽象体(翊文值 语境, 翊文值 式) {
  if (!绑定构::是(式)) 报式("267不可解构非绑定式：", 式);
  try {
    return 绑定变量少一体(整数(1), 绑定构::绑定体(式));
  } catch (const 翊文事故& e) {
    std::string m = e.消息;
    m += "，在解构无绑定抽象时，";
    m += 串视(语境, 串型匹配("解构无绑定抽象 语境 式"));
    m += "：";
    报式(m, 式);
  }
}

// ---- substitution ---------------------------------------------------------

// 式替换 值 式, and 式替换不重复名 名 式 (the value a name).
enum class 替换参 { 值, 式, 参数数 };
翊文值 式替换体(原生帧<替换参, 无局>& 上) {
  工作栈 栈{上};
  return 代入(栈, 上.参(替换参::值), 上.参(替换参::式));
}

翊文值 式替换不重复名体(原生帧<替换参, 无局>& 上) {
  工作栈 栈{上};
  翊文值 式 = 上.参(替换参::式);
  if (!绑定构::是(式)) {
    std::string m = "不可替换非绑定式：\n试图用";
    m += 串视(上.参(替换参::值), 串型匹配("式替换不重复名 名 式"));
    m += "对";
    表示::写表达式(m, 式);
    m += "进行替换";
    throw 翊文事故{m};
  }
  return 开为名(栈, 1, 上.参(替换参::值), 绑定构::绑定体(式));
}

enum class 有名替换参 { 值, 名, 式, 参数数 };
翊文值 式有名替换体(原生帧<有名替换参, 无局>& 上) {
  工作栈 栈{上};
  翊文值 闭 = 闭合(栈, 上.参(有名替换参::名), 上.参(有名替换参::式));
  return 代入(栈, 上.参(有名替换参::值), 闭);
}

// [a, b, c] gives ↘c↙[↘b↙[「 a 」]]: the first name innermost.
翊文值 结构名称转表达式体(原生帧<无参, 无局>& 上) {
  工作栈 栈{上};
  uint32_t 起 = 栈.用;
  uint32_t n = 推列(栈, 上.参数(), 列型匹配("结构名称转表达式 名列"));
  if (n == 0) throw 翊文事故{"不可为空"};
  栈.留出(5 * (uint64_t)n);
  翊文值 式 = 自由变量构::造(栈[起]);
  for (uint32_t i = 1; i < n; ++i) 式 = 式节点构::造(结构投影构::造(栈[起 + i]), 造缀(式, 罄()));
  return 式;
}

// Every name is closed first, the last innermost; then the values go in
// from the outermost binder on.
enum class 同时替换参 { 值列, 名列, 式, 参数数 };
翊文值 同时式替换体(原生帧<同时替换参, 无局>& 上) {
  工作栈 栈{上};
  翊文值 坏;
  int64_t 值数 = 列长(上.参(同时替换参::值列), &坏);
  if (值数 < 0) 原生匹配失败(坏, 列型匹配("长度 列"));
  int64_t 名数 = 列长(上.参(同时替换参::名列), &坏);
  if (名数 < 0) 原生匹配失败(坏, 列型匹配("长度 列"));
  if (值数 != 名数) throw 翊文事故{"同时替换，长度不同"};
  uint32_t 式位 = 栈.推(上.参(同时替换参::式));
  uint32_t 起 = 栈.用;
  uint32_t n = 推列(栈, 上.参(同时替换参::名列), 列型匹配("从右折叠 组合 缺省 甲列"));
  for (uint32_t i = n; i > 0; --i) 栈[式位] = 闭合(栈, 栈[起 + i - 1], 栈[式位]);
  栈.退至(起);
  n = 推列(栈, 上.参(同时替换参::值列), 列型匹配("从左折叠 组合 缺省 甲列"));
  for (uint32_t i = 0; i < n; ++i) 栈[式位] = 代入(栈, 栈[起 + i], 栈[式位]);
  return 栈[式位];
}

// ---- queries ------------------------------------------------------------------

// The pattern variables of 式, pushed onto 栈 in walk order.
void 推模式变量(工作栈& 栈, 翊文值 式) {
  先序(式, 0, 式匹配("读取模式匹配新变量 式"), [&](翊文值 v, int64_t) {
    if (节点种(v) == 模式匹配新变量构::号) {
      栈.推(模式匹配新变量构::变量名(式节点名称(v)));
      return 遍::跳;
    }
    return 遍::下;
  });
}

// The free names of 式, pushed onto 栈 in walk order; a two-child match
// branch drops the names its pattern introduces from its own.
void 推自由变量(工作栈& 栈, 翊文值 式) {
  const char* 匹配 = 式匹配("读取式自由变量 式");
  auto 是分支 = [](翊文值 v) {
    if (节点种(v) != 模式匹配分支构::号) return false;
    翊文值 l = 式节点参数(v);
    return 是缀(l) && 是缀(尾(l)) && 是罄(尾(尾(l)));
  };
  std::vector<uint32_t> 起点;
  遍历<true>(
      式, 0, 匹配,
      [&](翊文值 v, int64_t) {
        if (自由变量构::是(v)) 栈.推(自由变量构::名(v));
        if (是分支(v)) 起点.push_back(栈.用);
        return 遍::下;
      },
      [&](翊文值 v) {
        if (!是分支(v)) return;
        uint32_t 起 = 起点.back();
        起点.pop_back();
        uint32_t 模起 = 栈.用;
        推模式变量(栈, 头(式节点参数(v)));
        std::unordered_set<std::string_view> 引入;
        for (uint32_t i = 模起; i < 栈.用; ++i) 引入.insert(串视(栈[i], 串型匹配("字符串相等吗 甲 乙")));
        栈.退至(模起);
        uint32_t 写 = 起;
        for (uint32_t i = 起; i < 模起; ++i)
          if (!引入.count(串视(栈[i], 串型匹配("字符串相等吗 甲 乙")))) 栈[写++] = 栈[i];
        栈.退至(写);
      });
}

翊文值 读取模式匹配新变量体(原生帧<无参, 无局>& 上) {
  工作栈 栈{上};
  推模式变量(栈, 上.参数());
  return 成列(栈, 0);
}

翊文值 读取式自由变量体(原生帧<无参, 无局>& 上) {
  工作栈 栈{上};
  推自由变量(栈, 上.参数());
  return 成列(栈, 0);
}

enum class 出现参 { 串, 式, 参数数 };
bool 自由出现(原生帧<出现参, 无局>& 上) {
  工作栈 栈{上};
  推自由变量(栈, 上.参(出现参::式));
  bool 有 = false;
  for (uint32_t i = 0; i < 栈.用; ++i) 有 = 串同(上.参(出现参::串), 栈[i], 串型匹配("字符串相等吗 甲 乙")) || 有;
  return 有;
}
翊文值 自由变量在式出现体(原生帧<出现参, 无局>& 上) { return 常爻(自由出现(上)); }
翊文值 自由变量不在式出现体(原生帧<出现参, 无局>& 上) { return 常爻(!自由出现(上)); }

翊文值 自由变量在式出现次数体(翊文值 串, 翊文值 式) {
  uint64_t 数 = 0;
  先序(式, 0, 式匹配("自由变量在式出现次数 串 式"), [&](翊文值 v, int64_t) {
    if (自由变量构::是(v) && 串同(自由变量构::名(v), 串, 串型匹配("字符串相等吗 甲 乙"))) ++数;
    return 遍::下;
  });
  return 整数((int64_t)数);
}

// The file a reference names: 文件引用节点's string, the others' 文件名.
翊文值 引用文件(uint64_t k, 翊文值 名) {
  if (k == 文件引用节点构::号) return 文件引用节点构::串(名);
  if (k == 文件定义引用节点构::号) return 文件定义引用节点构::文件名(名);
  return 文件定义内存引用节点构::文件名(名);
}

翊文值 读取文件引用依赖体(原生帧<无参, 无局>& 上) {
  工作栈 栈{上};
  先序(上.参数(), 0, 式匹配("读取文件引用依赖 式"), [&](翊文值 v, int64_t) {
    uint64_t k = 节点种(v);
    bool 叶 = k && 是罄(式节点参数(v));
    if (叶 && (k == 文件引用节点构::号 || k == 文件定义引用节点构::号 || k == 文件定义内存引用节点构::号)) {
      栈.推(引用文件(k, 式节点名称(v)));
      return 遍::跳;
    }
    if (k == 文件定义存储节点构::号) 栈.推(文件定义存储节点构::文件名(式节点名称(v)));
    return 遍::下;
  });
  return 成列(栈, 0);
}

翊文值 读取函数引用依赖体(原生帧<无参, 无局>& 上) {
  工作栈 栈{上};
  先序(上.参数(), 0, 式匹配("读取函数引用依赖 式"), [&](翊文值 v, int64_t) {
    if (节点种(v) == 函数引用节点构::号 && 是罄(式节点参数(v))) {
      栈.推(函数引用节点构::函数名(式节点名称(v)));
      return 遍::跳;
    }
    return 遍::下;
  });
  return 成列(栈, 0);
}

// 式递归不解构抽象 式 测试递归 默认值 合并.
enum class 递归局 { 名称, 参数, 局数 };
enum class 递归步 { 入口 = 1, 得变量测试, 得节点测试, 得子果 };
enum class 递归参 { 式, 测试递归, 默认值, 合并, 参数数 };

跳转 递归不解构末(翊文值* 帧);

// 参 ↦ the fold of 参 with the same three functions, captured.
enum class 递归子参 { 测试递归, 默认值, 合并, 参, 参数数 };
跳转 递归子码(翊文值* 帧) {
  编译帧<无局, 单步, 递归子参> 上{帧, 递归子码};
  if (!上.在入口()) 上.未知序数();
  return 上.全尾调用<4, 递归不解构末>({上.参(递归子参::参), 上.参(递归子参::测试递归), 上.参(递归子参::默认值),
                                       上.参(递归子参::合并)});
}

跳转 递归不解构末(翊文值* 帧) {
  using enum 递归局;
  编译帧<递归局, 递归步, 递归参> 上{帧, 递归不解构末};
  auto 测试 = [&] { return 上.参(递归参::测试递归); };
  switch (上.步()) {
    case 递归步::入口: {
      翊文值 式 = 上.参(递归参::式);
      if (自由变量构::是(式)) return 上.调用(测试(), 式, 递归步::得变量测试);
      if (绑定变量构::是(式)) return 上.返回(上.参(递归参::默认值));
      if (绑定构::是(式))
        return 上.全尾调用<4, 递归不解构末>({绑定构::绑定体(式), 测试(), 上.参(递归参::默认值), 上.参(递归参::合并)});
      if (!式节点构::是(式)) return 上.匹配失败(式, 式匹配("式递归不解构抽象 式 测试递归 默认值 合并"));
      上[名称] = 式节点名称(式);
      上[参数] = 式节点参数(式);
      return 上.调用(测试(), 式, 递归步::得节点测试);
    }
    case 递归步::得变量测试: {
      翊文值 r = 上.结果();
      if (可有构::是(r)) return 上.返回(可有构::值(r));
      if (可无构::是(r)) return 上.事故("递归不解构抽象在自由变量获得了可无");
      return 上.匹配失败(r, 提示匹配("测试递归 式"));
    }
    case 递归步::得节点测试: {
      翊文值 r = 上.结果();
      if (可有构::是(r)) return 上.返回(可有构::值(r));
      if (!可无构::是(r)) return 上.匹配失败(r, 提示匹配("测试递归 式"));
      翊文值 子 = 造元组({函数指针值(递归子码), 测试(), 上.参(递归参::默认值), 上.参(递归参::合并)});
      return 上.依次调用(多::态射, {上[参数], 子}, 递归步::得子果);
    }
    case 递归步::得子果: return 上.依次尾调用(上.参(递归参::合并), {上[名称], 上.结果()});
    default: 上.未知序数();
  }
}

// Outside every lambda: the fold with a test that stops at lambdas and
// answers each name, merged with 或者.
翊文值 自由变量在式顶层出现体(翊文值 式, 翊文值 名) {
  bool 有 = false;
  先序(式, 0, 式匹配("式递归不解构抽象 式 测试递归 默认值 合并"), [&](翊文值 v, int64_t) {
    uint64_t k = 节点种(v);
    if (k == 拉姆达抽象构::号 || k == 拉姆达抽象带类型构::号) return 遍::跳;
    if (自由变量构::是(v)) 有 = 串同(名, 自由变量构::名(v), 串型匹配("字符串相等吗 甲 乙")) || 有;
    return 遍::下;
  });
  return 常爻(有);
}

// 表达式统一操作 操作 式: 操作 on each immediate part; binders opened and
// closed again.
enum class 统一局 { 名称, 局数 };
enum class 统一步 { 入口 = 1, 得参数 };
enum class 统一参 { 操作, 式, 参数数 };

跳转 表达式统一操作末(翊文值* 帧) {
  using enum 统一局;
  编译帧<统一局, 统一步, 统一参> 上{帧, 表达式统一操作末};
  switch (上.步()) {
    case 统一步::入口: {
      翊文值 式 = 上.参数();
      if (式节点构::是(式)) {
        上[名称] = 式节点名称(式);
        return 上.依次调用(多::态射, {式节点参数(式), 上.参(统一参::操作)}, 统一步::得参数);
      }
      if (绑定构::是(式)) return 上.全尾调用<2, 抽象表达式操作末>({式, 上.参(统一参::操作)});
      if (自由变量构::是(式)) return 上.返回(式);
      if (绑定变量构::是(式)) return 上.事故("不应出现绑定变量443");
      return 上.匹配失败(式, 式匹配("表达式统一操作 操作 式"));
    }
    case 统一步::得参数: return 上.返回(式节点构::造(上[名称], 上.结果()));
    default: 上.未知序数();
  }
}

// 表达式可选操作 操作 式: top down; where 操作 declines, the same rewrite of
// every immediate part.
enum class 可选局 { 式, 局数 };
enum class 可选步 { 入口 = 1, 得操作果 };
enum class 可选参 { 操作, 式, 参数数 };

跳转 表达式可选操作末(翊文值* 帧) {
  using enum 可选局;
  编译帧<可选局, 可选步, 可选参> 上{帧, 表达式可选操作末};
  switch (上.步()) {
    case 可选步::入口:
      上[式] = 上.参数();
      return 上.调用(上.参(可选参::操作), 上.参数(), 可选步::得操作果);
    case 可选步::得操作果: {
      翊文值 r = 上.结果();
      if (可有构::是(r)) return 上.返回(可有构::值(r));
      if (!可无构::是(r)) return 上.匹配失败(r, 提示匹配("操作 式"));
      翊文值 再 = 偏用<2, 表达式可选操作末>({上.参(可选参::操作)});
      return 上.全尾调用<2, 表达式统一操作末>({再, 上[式]});
    }
    default: 上.未知序数();
  }
}

void 填() {
  登记搬移钩(名集搬移);
  登记并填(内建, 原生定义<内建体>());
  // Two calls of 内建: equal values, made apart.
  登记并填(内建元类型, 内建体(内建类型元类型构::造()));
  登记并填(内建元类型式, 内建体(内建类型元类型构::造()));
  登记并填(抽象替换自由变量, 原生帧定义<闭合于参, 无局, 抽象替换自由变量体>());
  登记并填(进行抽象, 原生帧定义<闭合参, 无局, 进行抽象体>());
  登记并填(进行多抽象, 原生帧定义<多闭合参, 无局, 进行多抽象体>());
  登记并填(进行无名抽象, 原生定义<进行无名抽象体>());
  登记并填(解构替换绑定变量, 原生帧定义<换深参, 无局, 解构替换绑定变量体>());
  登记并填(解构替换绑定名非重复, 原生帧定义<换深参, 无局, 解构替换绑定名非重复体>());
  登记并填(替换抽象名称, 原生定义<替换抽象名称体>());
  登记并填(表达式完整性检查, 原生定义<表达式完整性检查体>());
  登记并填(获取可能绑定名, 原生定义<获取可能绑定名体>());
  登记并填(更新可能绑定名, 原生定义<更新可能绑定名体>());
  登记并填(更新可能绑定名特殊变换, 柯里定义<2, 更新可能绑定名特殊变换末>());
  登记并填(绑定变量少一, 原生定义<绑定变量少一体>());
  登记并填(绑定变量包括, 原生定义<绑定变量包括体>());
  登记并填(抽象是有名的, 原生定义<抽象是有名的体>());
  登记并填(解构抽象, 原生帧定义<无参, 无局, 解构抽象体>());
  登记并填(解构无名抽象, 原生定义<解构无名抽象体>());
  登记并填(构造抽象, 柯里定义<2, 构造抽象末>());
  登记并填(抽象表达式带名操作条件, 柯里定义<3, 带名操作条件末>());
  登记并填(抽象表达式操作, 柯里定义<2, 抽象表达式操作末>());
  登记并填(解构抽象名称条件, 柯里定义<2, 解构抽象名称条件末>());
  登记并填(解构无绑定抽象, 原生定义<解构无绑定抽象体>());
  登记并填(式替换, 原生帧定义<替换参, 无局, 式替换体>());
  登记并填(式替换不重复名, 原生帧定义<替换参, 无局, 式替换不重复名体>());
  登记并填(式有名替换, 原生帧定义<有名替换参, 无局, 式有名替换体>());
  登记并填(结构名称转表达式, 原生帧定义<无参, 无局, 结构名称转表达式体>());
  登记并填(同时式替换, 原生帧定义<同时替换参, 无局, 同时式替换体>());
  登记并填(读取模式匹配新变量, 原生帧定义<无参, 无局, 读取模式匹配新变量体>());
  登记并填(读取式自由变量, 原生帧定义<无参, 无局, 读取式自由变量体>());
  登记并填(自由变量在式出现, 原生帧定义<出现参, 无局, 自由变量在式出现体>());
  登记并填(自由变量不在式出现, 原生帧定义<出现参, 无局, 自由变量不在式出现体>());
  登记并填(自由变量在式出现次数, 原生定义<自由变量在式出现次数体>());
  登记并填(读取文件引用依赖, 原生帧定义<无参, 无局, 读取文件引用依赖体>());
  登记并填(读取函数引用依赖, 原生帧定义<无参, 无局, 读取函数引用依赖体>());
  登记并填(式递归不解构抽象, 柯里定义<4, 递归不解构末>());
  登记并填(自由变量在式顶层出现, 原生定义<自由变量在式顶层出现体>());
  登记并填(表达式统一操作, 柯里定义<2, 表达式统一操作末>());
  登记并填(表达式可选操作, 柯里定义<2, 表达式可选操作末>());
}

}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树基础操作
