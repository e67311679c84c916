#include "标准库/数据结构/多态列工具.h"

#include "标准库/数据结构/多态列.h"
#include "标准库/数据结构/对子术.h"
#include "标准库/数据结构/爻术.h"
#include "编译码工具.h"

namespace 标准库::数据结构::多态列工具 {

翊文值 一元素列;
翊文值 二元素列;
翊文值 三元素列;
翊文值 头一个;
翊文值 最后一个;
翊文值 更新第N个;
翊文值 移除重复;
翊文值 找到重复;
翊文值 出现重复;
翊文值 拉链合并;
翊文值 态射二;
翊文值 全部符合二;
翊文值 列相等;
翊文值 整数范围;
翊文值 态射序号;
翊文值 滤出可有;
翊文值 滤态射;
翊文值 滤态射二;
翊文值 滤态射序号;
翊文值 是子集;
翊文值 互为子集;
翊文值 数出现次数;
翊文值 元素分隔;
翊文值 列减;
翊文值 查找元素序数;
翊文值 查找元素序数条件;
翊文值 找到元素序数;
翊文值 列查找替换;
翊文值 条件分类;
翊文值 列引用前衔;
翊文值 以分隔符合并列;
翊文值 从右折叠带序数;
翊文值 从左折叠带序数;

namespace {

// Every walk keeps its place in frame slots and goes forward in one frame,
// so none grows the language stack with the length; the calls of the
// functions given keep the order and number the recursive definitions make.
// Results built on the way back from a recursion are gathered newest first
// in fresh cells and turned round in place at the end.


#define 列匹配(式) 匹配失败文本("（" 式 "）：罄 ⇒ …；缀 头 尾 ⇒ …")

翊文值 一元素列体(翊文值 甲) { return 造缀(甲, 罄()); }
翊文值 二元素列体(翊文值 甲, 翊文值 乙) { return 造缀(甲, 造缀(乙, 罄())); }
翊文值 三元素列体(翊文值 甲, 翊文值 乙, 翊文值 丙) { return 造缀(甲, 造缀(乙, 造缀(丙, 罄()))); }

翊文值 头一个体(翊文值 l) {
  if (是缀(l)) return 头(l);
  if (是罄(l)) throw 翊文事故{"索引异常"};
  原生匹配失败(l, 列匹配("头一个 列"));
}

// The last element, found by walking rather than by reversing a copy.
翊文值 最后一个体(翊文值 l) {
  if (是罄(l)) throw 翊文事故{"索引异常"};
  for (;;) {
    if (!是缀(l)) 原生匹配失败(l, 列匹配("反转 列"));
    if (是罄(尾(l))) return 头(l);
    l = 尾(l);
  }
}

// 更新第N个 序 更新 列: the element is looked up first, so a position outside
// the list raises before 更新 runs; then the prefix is copied and the tail
// after the element shared.
enum class 更新局 { 新, 余, 果, 局数 };
enum class 更新步 { 入口 = 1, 得新 };
enum class 更新参 { 序, 更新, 列, 参数数 };

跳转 更新第N个末(翊文值* 帧) {
  using enum 更新局;
  编译帧<更新局, 更新步, 更新参> 上{帧, 更新第N个末};
  switch (上.步()) {
    case 更新步::入口: {
      uint64_t 数 = 上.参(更新参::序).载荷;  // a negative index walks the whole list
      翊文值 l = 上.参数();
      for (;;) {
        if (是罄(l)) return 上.事故("索引异常");
        if (!是缀(l)) return 上.匹配失败(l, 列匹配("第N个 数 列"));
        if (数 == 0) break;
        --数;
        l = 尾(l);
      }
      return 上.调用(上.参(更新参::更新), 头(l), 更新步::得新);
    }
    case 更新步::得新: break;
    default: 上.未知序数();
  }
  上[新] = 上.结果();
  上[余] = 上.参数();
  上[果] = 罄();
  for (int64_t k = 整数值(上.参(更新参::序)); k > 0; --k) {
    上[果] = 造缀(头(上[余]), 上[果]);
    上[余] = 尾(上[余]);
    上.循环点();
  }
  翊文值 新格 = 造缀(上[新], 尾(上[余]));
  return 上.返回(就地反转(上[果], 新格));
}

// 移除重复 等 入 and 找到重复 等 入, level by level from the front. 找到重复
// first asks whether the level's head occurs again in its tail (等 头 e for
// every e) and skips a head that does not; 移除重复 keeps every head. A kept
// head's copies then leave the tail (等 x 头 for every later x), and the
// survivors, in order, are the next level. 段: 0 no level open, 1 the
// search, 2 the removal.
enum class 重复局 { 等, 待, 首, 余, 元, 留, 果, 段, 有, 局数 };
// The two tests: whether the head occurs again, whether an element is a copy.
enum class 重复步 { 入口 = 1, 找测完, 去测完 };
enum class 重复参 { 等, 入, 参数数 };

template <bool 找>
跳转 重复末(翊文值* 帧) {
  using enum 重复局;
  编译帧<重复局, 重复步, 重复参> 上{帧, 重复末<找>};
  switch (上.步()) {
    case 重复步::入口:
      上[等] = 上.参(重复参::等);
      上[待] = 上.参数();
      上[果] = 罄();
      上[段] = 整数(0);
      break;
    case 重复步::找测完:
      if (爻真(上.结果())) 上[有] = 整数(1);
      break;
    case 重复步::去测完:
      if (!爻真(上.结果())) 上[留] = 造缀(上[元], 上[留]);
      break;
    default: 上.未知序数();
  }
  for (;;) {
    int64_t 段值 = 整数值(上[段]);
    if (段值 == 0) {
      翊文值 l = 上[待];
      if (是罄(l)) return 上.返回(就地反转(上[果], 罄()));
      if (!是缀(l)) return 上.匹配失败(l, 找 ? 列匹配("找到重复 等 入") : 列匹配("移除重复 等 入"));
      上[首] = 头(l);
      上[余] = 尾(l);
      上[有] = 整数(找 ? 0 : 1);
      上[段] = 整数(找 ? 1 : 2);
      if (!找) {
        上[果] = 造缀(上[首], 上[果]);
        上[留] = 罄();
      }
      continue;
    }
    翊文值 l = 上[余];
    if (是缀(l)) {
      上[余] = 尾(l);
      if (段值 == 1) return 上.依次调用(上[等], {上[首], 头(l)}, 重复步::找测完);
      上[元] = 头(l);
      return 上.依次调用(上[等], {头(l), 上[首]}, 重复步::去测完);
    }
    if (!是罄(l)) return 上.匹配失败(l, 段值 == 1 ? 列匹配("存在吗 谓词 列") : 列匹配("滤 过滤函数 列"));
    if (段值 == 1 && 上[有].载荷 != 0) {
      上[果] = 造缀(上[首], 上[果]);
      上[余] = 尾(上[待]);
      上[留] = 罄();
      上[段] = 整数(2);
    } else {
      上[待] = 段值 == 1 ? 尾(上[待]) : 就地反转(上[留], 罄());
      上[段] = 整数(0);
    }
  }
}
constexpr 翊文代码 移除重复末 = 重复末<false>;

// 出现重复 等 入 (the arguments of 移除重复): the length first, then 移除重复
// and its length.
enum class 出重局 { 长, 局数 };
enum class 出重步 { 入口 = 1, 去重完 };

跳转 出现重复末(翊文值* 帧) {
  using enum 出重局;
  编译帧<出重局, 出重步, 重复参> 上{帧, 出现重复末};
  翊文值 坏;
  switch (上.步()) {
    case 出重步::入口: {
      int64_t n = 列长(上.参数(), &坏);
      if (n < 0) return 上.匹配失败(坏, 列匹配("长度 列"));
      上[长] = 整数(n);
      return 上.全调用<2, 移除重复末>({上.参(重复参::等), 上.参数()}, 出重步::去重完);
    }
    case 出重步::去重完: return 上.返回(常爻(整数值(上[长]) != 列长(上.结果(), &坏)));
    default: 上.未知序数();
  }
}

// ---- two lists in step, list equality, ranges ----------------------------------

// Both lists matched together: false when either node is neither 罄 nor 缀
// (*坏 is that node).
bool 同配(翊文值 a, 翊文值 b, 翊文值* 坏) {
  if (!是罄(a) && !是缀(a)) *坏 = a;
  else if (!是罄(b) && !是缀(b)) *坏 = b;
  else return true;
  return false;
}

// 拉链合并 甲列 乙列: the pairs in order; lists of different lengths raise
// once the shorter one ends.
enum class 拉链局 { 甲, 乙, 果, 局数 };
enum class 拉链参 { 甲列, 乙列, 参数数 };

翊文值 拉链合并体(原生帧<拉链参, 拉链局>& 上) {
  using enum 拉链局;
  上[甲] = 上.参(拉链参::甲列);
  上[乙] = 上.参(拉链参::乙列);
  上[果] = 罄();
  for (;;) {
    翊文值 a = 上[甲], b = 上[乙], 坏;
    if (!同配(a, b, &坏)) 原生匹配失败(坏, 列匹配("拉链合并 甲列 乙列"));
    if (是罄(a) && 是罄(b)) return 就地反转(上[果], 罄());
    if (是罄(a) || 是罄(b)) throw 翊文事故{"拉链合并于不同长度的两个列"};
    翊文值 对 = 对子术::二对子::造({头(a), 头(b)});
    上[果] = 造缀(对, 上[果]);
    上[甲] = 尾(a);
    上[乙] = 尾(b);
    上.循环点();
  }
}

// 态射二 射 甲列 乙列 and 全部符合二 测 甲列 乙列 walk both lists in step,
// calling 射 a b (or 测 a b) position by position. 态射二 gathers the
// results and raises the length error after 射 has run on every position
// of the shorter list; 全部符合二 stops at the first 阴, so its length error
// comes only when every earlier pair passed.
enum class 二列局 { 射, 甲, 乙, 果, 局数 };
enum class 二列步 { 入口 = 1, 得果 };
enum class 二列参 { 射, 甲列, 乙列, 参数数 };  // 射 or 测

template <bool 符>
跳转 二列末(翊文值* 帧) {
  using enum 二列局;
  编译帧<二列局, 二列步, 二列参> 上{帧, 二列末<符>};
  switch (上.步()) {
    case 二列步::入口:
      上[射] = 上.参(二列参::射);
      上[甲] = 上.参(二列参::甲列);
      上[乙] = 上.参数();
      上[果] = 罄();
      break;
    case 二列步::得果:
      if constexpr (符) {
        if (!爻真(上.结果())) return 上.返回(常爻(false));
      } else {
        上[果] = 造缀(上.结果(), 上[果]);
      }
      break;
    default: 上.未知序数();
  }
  翊文值 a = 上[甲], b = 上[乙], 坏;
  if (!同配(a, b, &坏))
    return 上.匹配失败(坏, 符 ? 列匹配("全部符合二 测 甲列 乙列") : 列匹配("态射二 射 甲列 乙列"));
  if (是缀(a) && 是缀(b)) {
    上[甲] = 尾(a);
    上[乙] = 尾(b);
    return 上.依次调用(上[射], {头(a), 头(b)}, 二列步::得果);
  }
  if (是罄(a) && 是罄(b)) return 上.返回(符 ? 常爻(true) : 就地反转(上[果], 罄()));
  return 上.事故("态射二中的长度不一致！！");
}
constexpr 翊文代码 态射二末 = 二列末<false>;
constexpr 翊文代码 全部符合二末 = 二列末<true>;

// 列相等 等 甲列 乙列: different lengths give 阴 without a call of 等.
enum class 列相等参 { 等, 甲列, 乙列, 参数数 };

跳转 列相等末(翊文值* 帧) {
  编译帧<无局, 单步, 列相等参> 上{帧, 列相等末};
  if (!上.在入口()) 上.未知序数();
  翊文值 坏;
  int64_t 甲长 = 列长(上.参(列相等参::甲列), &坏);
  if (甲长 < 0) return 上.匹配失败(坏, 列匹配("长度 列"));
  int64_t 乙长 = 列长(上.参数(), &坏);
  if (乙长 < 0) return 上.匹配失败(坏, 列匹配("长度 列"));
  if (甲长 != 乙长) return 上.返回(常爻(false));
  return 上.全尾调用<3, 全部符合二末>({上.参(列相等参::等), 上.参(列相等参::甲列), 上.参数()});
}

// 整数范围 始 终: [始, 终), built from the back.
enum class 范围局 { 果, 局数 };
enum class 范围参 { 始, 终, 参数数 };

翊文值 整数范围体(原生帧<范围参, 范围局>& 上) {
  using enum 范围局;
  int64_t 始 = 整数值(上.参(范围参::始)), 终 = 整数值(上.参(范围参::终));
  上[果] = 罄();
  for (int64_t i = 终; i > 始;) {
    --i;
    上[果] = 造缀(整数(i), 上[果]);
    上.循环点();
  }
  return 上[果];
}
constexpr 翊文代码 整数范围末 = 原生帧末<范围参, 范围局, 整数范围体>;

// 态射序号 射 列 = 态射二 射 (整数范围 0 (长度 列)) 列.
enum class 态射序号步 { 入口 = 1, 得范围 };
// 射 列: the arguments of 态射序号, 滤态射 and 滤态射序号.
enum class 射列参 { 射, 列, 参数数 };

跳转 态射序号末(翊文值* 帧) {
  编译帧<无局, 态射序号步, 射列参> 上{帧, 态射序号末};
  switch (上.步()) {
    case 态射序号步::入口: {
      翊文值 坏;
      int64_t n = 列长(上.参数(), &坏);
      if (n < 0) return 上.匹配失败(坏, 列匹配("长度 列"));
      return 上.全调用<2, 整数范围末>({整数(0), 整数(n)}, 态射序号步::得范围);
    }
    case 态射序号步::得范围: return 上.全尾调用<3, 态射二末>({上.参(射列参::射), 上.结果(), 上.参数()});
    default: 上.未知序数();
  }
}

// ---- optional results, subsets, counting, splitting --------------------------

#define 可有匹配 匹配失败文本("（滤出可有 列）：罄 ⇒ …；缀 （可有 素） 尾 ⇒ …；缀 可无 尾 ⇒ …")

// Moves the contents of the 可有 elements of the list in 源 onto 果, newest
// first, dropping the 可无 ones. False when a node or an element is none of
// these; *坏 is that value. 源 and 果 are locals of 上.
template <class 帧>
bool 收可有(帧& 上, 翊文值& 源, 翊文值& 果, 翊文值* 坏) {
  for (;;) {
    翊文值 l = 源;
    if (是罄(l)) return true;
    翊文值 x = 是缀(l) ? 头(l) : l;
    if (!是缀(l) || !(可有构::是(x) || 可无构::是(x))) {
      *坏 = x;
      return false;
    }
    if (可有构::是(x)) 果 = 造缀(可有构::值(x), 果);
    源 = 尾(l);
    上.循环点();
  }
}

// The native list builders keep the rest of their input and their result,
// newest first, in these two locals.
enum class 抄局 { 余, 果, 局数 };

翊文值 滤出可有体(原生帧<无参, 抄局>& 上) {
  using enum 抄局;
  上[余] = 上.参数();
  上[果] = 罄();
  翊文值 坏;
  if (!收可有(上, 上[余], 上[果], &坏)) 原生匹配失败(坏, 可有匹配);
  return 就地反转(上[果], 罄());
}

// The three mappings that drop absent results: the whole mapping first,
// then the filter, over the mapped list in the result slot.
enum class 滤可有步 { 入口 = 1, 得映射 };

template <class 参名>
跳转 滤可有返回(编译帧<抄局, 滤可有步, 参名>& 上) {
  using enum 抄局;
  上[余] = 上.结果();
  上[果] = 罄();
  翊文值 坏;
  if (!收可有(上, 上[余], 上[果], &坏)) return 上.匹配失败(坏, 可有匹配);
  return 上.返回(就地反转(上[果], 罄()));
}

// 滤态射 射 列: the whole 态射 first (list first there), then the filter.
跳转 滤态射末(翊文值* 帧) {
  编译帧<抄局, 滤可有步, 射列参> 上{帧, 滤态射末};
  switch (上.步()) {
    case 滤可有步::入口: return 上.依次调用(多态列::态射, {上.参数(), 上.参(射列参::射)}, 滤可有步::得映射);
    case 滤可有步::得映射: return 滤可有返回(上);
    default: 上.未知序数();
  }
}

跳转 滤态射二末(翊文值* 帧) {
  编译帧<抄局, 滤可有步, 二列参> 上{帧, 滤态射二末};
  switch (上.步()) {
    case 滤可有步::入口:
      return 上.全调用<3, 态射二末>({上.参(二列参::射), 上.参(二列参::甲列), 上.参数()}, 滤可有步::得映射);
    case 滤可有步::得映射: return 滤可有返回(上);
    default: 上.未知序数();
  }
}

跳转 滤态射序号末(翊文值* 帧) {
  编译帧<抄局, 滤可有步, 射列参> 上{帧, 滤态射序号末};
  switch (上.步()) {
    case 滤可有步::入口: return 上.全调用<2, 态射序号末>({上.参(射列参::射), 上.参数()}, 滤可有步::得映射);
    case 滤可有步::得映射: return 滤可有返回(上);
    default: 上.未知序数();
  }
}

// 是子集 等 候选 其他 and 列减 等 留列 去列 walk their second list for
// every element x of the first, calling 等 y x for every y of it; 存在吗
// does not stop at a match. 是子集 ends at the first x without a match with
// 阴; 列减 keeps the x without one. 是子集 is one escapable computation: it
// takes an escape number for its frame, as 以当前续延调用 does, and leaving
// early is that escape's return.
enum class 逐元局 { 等, 候, 他, 元, 有, 开, 果, 号, 局数 };
enum class 逐元步 { 入口 = 1, 测完 };
enum class 逐元参 { 等, 候选, 其他, 参数数 };  // 列减: 等 留列 去列

template <bool 减>
跳转 逐元存在末(翊文值* 帧) {
  using enum 逐元局;
  编译帧<逐元局, 逐元步, 逐元参> 上{帧, 逐元存在末<减>};
  switch (上.步()) {
    case 逐元步::入口:
      if constexpr (!减) {
        上[号] = 翊文_获取下个续延异常编号();
        翊文_设置续延异常处理器(上[号], 栈指针值(帧));
      }
      上[等] = 上.参(逐元参::等);
      上[候] = 上.参(逐元参::候选);
      上[开] = 整数(0);
      上[果] = 罄();
      break;
    case 逐元步::测完:
      if (爻真(上.结果())) 上[有] = 整数(1);
      break;
    default: 上.未知序数();
  }
  for (;;) {
    if (上[开].载荷 == 0) {
      翊文值 l = 上[候];
      if (是罄(l)) {
        if constexpr (减) return 上.返回(就地反转(上[果], 罄()));
        续延结束(上[号].载荷);
        return 上.返回(常爻(true));
      }
      if (!是缀(l)) return 上.匹配失败(l, 减 ? 列匹配("滤 过滤函数 列") : 列匹配("态射 列 射"));
      上[候] = 尾(l);
      上[元] = 头(l);
      上[他] = 上.参数();
      上[有] = 整数(0);
      上[开] = 整数(1);
    }
    翊文值 l = 上[他];
    if (是缀(l)) {
      上[他] = 尾(l);
      return 上.依次调用(上[等], {头(l), 上[元]}, 逐元步::测完);
    }
    if (!是罄(l)) return 上.匹配失败(l, 列匹配("存在吗 谓词 列"));
    if (上[有].载荷 == 0) {
      if constexpr (!减) {
        续延结束(上[号].载荷);
        return 上.返回(常爻(false));
      }
      上[果] = 造缀(上[元], 上[果]);
      上.循环点();  // with nothing to remove no call comes between
    }
    上[开] = 整数(0);
  }
}
constexpr 翊文代码 是子集末 = 逐元存在末<false>;

// 互为子集 等 甲 乙: both tests, always, then 且.
enum class 互子局 { 先, 局数 };
enum class 互子步 { 入口 = 1, 得先, 得后 };
enum class 互子参 { 等, 甲, 乙, 参数数 };

跳转 互为子集末(翊文值* 帧) {
  using enum 互子局;
  编译帧<互子局, 互子步, 互子参> 上{帧, 互为子集末};
  switch (上.步()) {
    case 互子步::入口: return 上.全调用<3, 是子集末>({上.参(互子参::等), 上.参(互子参::甲), 上.参(互子参::乙)}, 互子步::得先);
    case 互子步::得先:
      上[先] = 上.结果();
      return 上.全调用<3, 是子集末>({上.参(互子参::等), 上.参(互子参::乙), 上.参(互子参::甲)}, 互子步::得后);
    case 互子步::得后: return 上.返回(爻术::且值(上[先], 上.结果()));
    default: 上.未知序数();
  }
}

// 数出现次数 测 列: 测 on every element; the count of 阳.
enum class 计数局 { 测, 余, 数, 局数 };
enum class 计数步 { 入口 = 1, 测完 };
enum class 计数参 { 测, 列, 参数数 };

跳转 数出现次数末(翊文值* 帧) {
  using enum 计数局;
  编译帧<计数局, 计数步, 计数参> 上{帧, 数出现次数末};
  switch (上.步()) {
    case 计数步::入口:
      上[测] = 上.参(计数参::测);
      上[余] = 上.参数();
      上[数] = 整数(0);
      break;
    case 计数步::测完:
      if (爻真(上.结果())) 上[数] = 整数(整数值(上[数]) + 1);
      break;
    default: 上.未知序数();
  }
  翊文值 l = 上[余];
  if (是缀(l)) {
    上[余] = 尾(l);
    return 上.调用(上[测], 头(l), 计数步::测完);
  }
  if (!是罄(l)) return 上.匹配失败(l, 列匹配("滤 过滤函数 列"));
  return 上.返回(上[数]);
}

// 元素分隔 谓词 输入列: the groups between the separators. The group being
// collected is kept newest first and closed in place, so the whole split is
// linear; the last group is closed at the end, even when empty.
enum class 分隔局 { 谓, 余, 元, 组, 果, 局数 };
enum class 分隔步 { 入口 = 1, 测完 };
enum class 分隔参 { 谓词, 输入列, 参数数 };

跳转 元素分隔末(翊文值* 帧) {
  using enum 分隔局;
  编译帧<分隔局, 分隔步, 分隔参> 上{帧, 元素分隔末};
  switch (上.步()) {
    case 分隔步::入口:
      if (是罄(上.参数())) return 上.返回(罄());
      上[谓] = 上.参(分隔参::谓词);
      上[余] = 上.参数();
      上[组] = 罄();
      上[果] = 罄();
      break;
    case 分隔步::测完:
      if (爻真(上.结果())) {
        上[果] = 造缀(就地反转(上[组], 罄()), 上[果]);
        上[组] = 罄();
      } else {
        上[组] = 造缀(上[元], 上[组]);
      }
      break;
    default: 上.未知序数();
  }
  翊文值 l = 上[余];
  if (是缀(l)) {
    上[余] = 尾(l);
    上[元] = 头(l);
    return 上.调用(上[谓], 头(l), 分隔步::测完);
  }
  if (!是罄(l)) return 上.匹配失败(l, 列匹配("处理余下 剩余 当前未完成 已有"));
  上[果] = 造缀(就地反转(上[组], 罄()), 上[果]);
  return 上.返回(就地反转(上[果], 罄()));
}

// ---- exclusion, search, replacement, partition, separators, indexed folds -----

// 查找元素序数 相等 搜索值 待搜索 (相等 x 搜索值, the element first) and
// 查找元素序数条件 条件 待搜索: the position of the first element that
// passes, which ends the search.
enum class 查找局 { 测, 余, 序, 局数 };
enum class 查找步 { 入口 = 1, 测完 };
enum class 查找参 { 相等, 搜索值, 待搜索, 参数数 };
enum class 查找条件参 { 条件, 待搜索, 参数数 };

template <bool 条件式>
跳转 查找末(翊文值* 帧) {
  using enum 查找局;
  编译帧<查找局, 查找步, std::conditional_t<条件式, 查找条件参, 查找参>> 上{帧, 查找末<条件式>};
  switch (上.步()) {
    case 查找步::入口:
      if constexpr (条件式) 上[测] = 上.参(查找条件参::条件);
      else 上[测] = 上.参(查找参::相等);
      上[余] = 上.参数();
      上[序] = 整数(0);
      break;
    case 查找步::测完:
      if (爻真(上.结果())) return 上.返回(可有构::造(上[序]));
      上[序] = 整数(整数值(上[序]) + 1);
      break;
    default: 上.未知序数();
  }
  翊文值 l = 上[余];
  if (是罄(l)) return 上.返回(可无构::造());
  if (!是缀(l)) return 上.匹配失败(l, 列匹配("查找元素序数 相等 搜索值 待搜索"));
  上[余] = 尾(l);
  if constexpr (条件式) return 上.调用(上[测], 头(l), 查找步::测完);
  else return 上.依次调用(上[测], {头(l), 上.参(查找参::搜索值)}, 查找步::测完);
}
constexpr 翊文代码 查找元素序数末 = 查找末<false>;

// 找到元素序数 报错信息 相等 搜索值 待搜索: the position, or 报错信息 raised
// as it is.
enum class 找到步 { 入口 = 1, 查完 };
enum class 找到参 { 报错信息, 相等, 搜索值, 待搜索, 参数数 };

跳转 找到元素序数末(翊文值* 帧) {
  编译帧<无局, 找到步, 找到参> 上{帧, 找到元素序数末};
  switch (上.步()) {
    case 找到步::入口:
      return 上.全调用<3, 查找元素序数末>({上.参(找到参::相等), 上.参(找到参::搜索值), 上.参数()}, 找到步::查完);
    case 找到步::查完: {
      翊文值 r = 上.结果();
      if (可有构::是(r)) return 上.返回(可有构::值(r));
      if (可无构::是(r)) return 上.抛出(上.参(找到参::报错信息));
      return 上.匹配失败(r, 匹配失败文本("（查找元素序数 相等 搜索值 待搜索）：可有 n ⇒ …；可无 ⇒ …"));
    }
    default: 上.未知序数();
  }
}

// 列查找替换 等 原先 查找值 替换后: at each position the scan reaches,
// 以起否 等 查找值 (the rest); a match puts a copy of 替换后 in place of the
// matched run and goes on after it. An empty 查找值 would match everywhere
// without moving on, so it leaves 原先 as it is, without a call of 等.
enum class 替换局 { 余, 长, 替, 果, 局数 };
enum class 替换步 { 入口 = 1, 比完 };
enum class 替换参 { 等, 原先, 查找值, 替换后, 参数数 };

跳转 列查找替换末(翊文值* 帧) {
  using enum 替换局;
  编译帧<替换局, 替换步, 替换参> 上{帧, 列查找替换末};
  switch (上.步()) {
    case 替换步::入口: {
      if (是罄(上.参(替换参::查找值))) return 上.返回(上.参(替换参::原先));
      翊文值 坏;
      int64_t n = 列长(上.参(替换参::查找值), &坏);
      if (n < 0) return 上.匹配失败(坏, 列匹配("长度 列"));
      上[余] = 上.参(替换参::原先);
      上[长] = 整数(n);
      上[果] = 罄();
      break;
    }
    case 替换步::比完:
      if (!爻真(上.结果())) {
        上[果] = 造缀(头(上[余]), 上[果]);
        上[余] = 尾(上[余]);
        break;
      }
      上[替] = 上.参(替换参::替换后);
      while (是缀(上[替])) {
        上[果] = 造缀(头(上[替]), 上[果]);
        上[替] = 尾(上[替]);
        上.循环点();
      }
      if (!是罄(上[替])) return 上.匹配失败(上[替], 列匹配("附加 列一 列二"));
      // 以起否 walked the run: it is all there.
      for (int64_t k = 整数值(上[长]); k > 0 && 是缀(上[余]); --k) 上[余] = 尾(上[余]);
      break;
    default: 上.未知序数();
  }
  翊文值 l = 上[余];
  if (是罄(l)) return 上.返回(就地反转(上[果], 罄()));
  if (!是缀(l)) return 上.匹配失败(l, 列匹配("列查找替换 等 原先 查找值 替换后"));
  return 上.依次调用(多态列::以起否, {上.参(替换参::等), 上.参(替换参::查找值), l}, 替换步::比完);
}

// 条件分类 待分类 条件: (those that pass, those that do not), each in order.
enum class 分类局 { 余, 元, 真, 假, 局数 };
enum class 分类步 { 入口 = 1, 测完 };
enum class 分类参 { 待分类, 条件, 参数数 };

跳转 条件分类末(翊文值* 帧) {
  using enum 分类局;
  编译帧<分类局, 分类步, 分类参> 上{帧, 条件分类末};
  switch (上.步()) {
    case 分类步::入口:
      上[余] = 上.参(分类参::待分类);
      上[真] = 罄();
      上[假] = 罄();
      break;
    case 分类步::测完:
      if (爻真(上.结果())) 上[真] = 造缀(上[元], 上[真]);
      else 上[假] = 造缀(上[元], 上[假]);
      break;
    default: 上.未知序数();
  }
  翊文值 l = 上[余];
  if (是缀(l)) {
    上[余] = 尾(l);
    上[元] = 头(l);
    return 上.调用(上.参(分类参::条件), 头(l), 分类步::测完);
  }
  if (!是罄(l)) return 上.匹配失败(l, 列匹配("条件分类 待分类 条件"));
  上[真] = 就地反转(上[真], 罄());
  上[假] = 就地反转(上[假], 罄());
  return 上.返回(分类::造({上[真], 上[假]}));
}

// 列引用前衔 格 元: the cell then holds 元 in front of what it held.
翊文值 列引用前衔体(翊文值 格, 翊文值 元) { return 翊文_写入引用(造缀(元, 翊文_读取引用(格)), 格); }

// 以分隔符合并列 分隔符 列: 分隔符 between neighbours, none at the ends.
enum class 合并参 { 分隔符, 列, 参数数 };

翊文值 以分隔符合并列体(原生帧<合并参, 抄局>& 上) {
  using enum 抄局;
  上[余] = 上.参(合并参::列);
  上[果] = 罄();
  if (是罄(上[余])) return 罄();
  for (;;) {
    翊文值 l = 上[余];
    if (!是缀(l)) 原生匹配失败(l, 列匹配("以分隔符合并列 分隔符 列"));
    上[果] = 造缀(头(l), 上[果]);
    上[余] = 尾(l);
    if (是罄(上[余])) return 就地反转(上[果], 罄());
    上[果] = 造缀(上.参(合并参::分隔符), 上[果]);
    上.循环点();
  }
}

inline 翊文值 加一(翊文值 n) { return 整数((int64_t)((uint64_t)整数值(n) + 1)); }

// 从右折叠带序数 当前数 组合 缺省 甲列: 组合 i x for each element in list
// order, kept newest first; then each applied to the fold so far, from the
// last element back to the first, the outermost as the last action.
enum class 右序折局 { 组合, 余, 序, 待, 值, 局数 };
enum class 右序折步 { 入口 = 1, 得偏, 得值 };  // a partial application, a fold value
enum class 序折参 { 当前数, 组合, 缺省, 甲列, 参数数 };  // both folds'

跳转 右序折回程(const 编译帧<右序折局, 右序折步, 序折参>& 上) {
  using enum 右序折局;
  翊文值 l = 上[待];
  if (是罄(l)) return 上.返回(上[值]);
  上[待] = 尾(l);
  if (是罄(上[待])) return 上.尾调用(头(l), 上[值]);
  return 上.调用(头(l), 上[值], 右序折步::得值);
}

跳转 从右折叠带序数末(翊文值* 帧) {
  using enum 右序折局;
  编译帧<右序折局, 右序折步, 序折参> 上{帧, 从右折叠带序数末};
  switch (上.步()) {
    case 右序折步::入口:
      上[序] = 上.参(序折参::当前数);
      上[组合] = 上.参(序折参::组合);
      上[余] = 上.参数();
      上[待] = 罄();
      break;
    case 右序折步::得偏: 上[待] = 造缀(上.结果(), 上[待]); break;
    case 右序折步::得值: 上[值] = 上.结果(); return 右序折回程(上);
    default: 上.未知序数();
  }
  翊文值 l = 上[余];
  if (是缀(l)) {
    翊文值 i = 上[序];
    上[序] = 加一(i);
    上[余] = 尾(l);
    return 上.依次调用(上[组合], {i, 头(l)}, 右序折步::得偏);
  }
  if (!是罄(l)) return 上.匹配失败(l, 列匹配("从右折叠带序数 当前数 组合 缺省 甲列"));
  上[值] = 上.参(序折参::缺省);
  return 右序折回程(上);
}

// 从左折叠带序数 当前数 组合 缺省 甲列: 组合 i x acc for each element in turn.
enum class 左序折局 { 组合, 余, 序, 值, 局数 };
enum class 左序折步 { 入口 = 1, 得值 };

跳转 从左折叠带序数末(翊文值* 帧) {
  using enum 左序折局;
  编译帧<左序折局, 左序折步, 序折参> 上{帧, 从左折叠带序数末};
  switch (上.步()) {
    case 左序折步::入口:
      上[序] = 上.参(序折参::当前数);
      上[组合] = 上.参(序折参::组合);
      上[值] = 上.参(序折参::缺省);
      上[余] = 上.参数();
      break;
    case 左序折步::得值: 上[值] = 上.结果(); break;
    default: 上.未知序数();
  }
  翊文值 l = 上[余];
  if (是缀(l)) {
    翊文值 i = 上[序];
    上[序] = 加一(i);
    上[余] = 尾(l);
    return 上.依次调用(上[组合], {i, 头(l), 上[值]}, 左序折步::得值);
  }
  if (!是罄(l)) return 上.匹配失败(l, 列匹配("从左折叠带序数 当前数 组合 缺省 甲列"));
  return 上.返回(上[值]);
}

void 填() {
  登记并填(一元素列, 原生定义<一元素列体>());
  登记并填(二元素列, 原生定义<二元素列体>());
  登记并填(三元素列, 原生定义<三元素列体>());
  登记并填(头一个, 原生定义<头一个体>());
  登记并填(最后一个, 原生定义<最后一个体>());
  登记并填(更新第N个, 柯里定义<3, 更新第N个末>());
  登记并填(移除重复, 柯里定义<2, 移除重复末>());
  登记并填(找到重复, 柯里定义<2, 重复末<true>>());
  登记并填(出现重复, 柯里定义<2, 出现重复末>());
  登记并填(拉链合并, 原生帧定义<拉链参, 拉链局, 拉链合并体>());
  登记并填(态射二, 柯里定义<3, 态射二末>());
  登记并填(全部符合二, 柯里定义<3, 全部符合二末>());
  登记并填(列相等, 柯里定义<3, 列相等末>());
  登记并填(整数范围, 柯里定义<2, 整数范围末>());
  登记并填(态射序号, 柯里定义<2, 态射序号末>());
  登记并填(滤出可有, 原生帧定义<无参, 抄局, 滤出可有体>());
  登记并填(滤态射, 柯里定义<2, 滤态射末>());
  登记并填(滤态射二, 柯里定义<3, 滤态射二末>());
  登记并填(滤态射序号, 柯里定义<2, 滤态射序号末>());
  登记并填(是子集, 柯里定义<3, 是子集末>());
  登记并填(互为子集, 柯里定义<3, 互为子集末>());
  登记并填(数出现次数, 柯里定义<2, 数出现次数末>());
  登记并填(元素分隔, 柯里定义<2, 元素分隔末>());
  登记并填(列减, 柯里定义<3, 逐元存在末<true>>());
  登记并填(查找元素序数, 柯里定义<3, 查找元素序数末>());
  登记并填(查找元素序数条件, 柯里定义<2, 查找末<true>>());
  登记并填(找到元素序数, 柯里定义<4, 找到元素序数末>());
  登记并填(列查找替换, 柯里定义<4, 列查找替换末>());
  登记并填(条件分类, 柯里定义<2, 条件分类末>());
  登记并填(列引用前衔, 原生定义<列引用前衔体>());
  登记并填(以分隔符合并列, 原生帧定义<合并参, 抄局, 以分隔符合并列体>());
  登记并填(从右折叠带序数, 柯里定义<4, 从右折叠带序数末>());
  登记并填(从左折叠带序数, 柯里定义<4, 从左折叠带序数末>());
}

}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 标准库::数据结构::多态列工具
