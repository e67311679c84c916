#include "标准库/数据结构/多态列.h"

#include "标准库/输入输出/笔.h"
#include "编译码工具.h"

namespace 标准库::数据结构::多态列 {

翊文值 列;
翊文值 罄;
翊文值 缀;
翊文值 态射;
翊文值 打表态射;
翊文值 从右折叠;
翊文值 从左折叠;
翊文值 滤;
翊文值 滤debug;
翊文值 附加;
翊文值 从左态射折叠;
翊文值 结尾多;
翊文值 反转;
翊文值 串联;
翊文值 长度;
翊文值 取;
翊文值 放;
翊文值 结尾放;
翊文值 以起否;
翊文值 以终否;
翊文值 存在吗;
翊文值 全部符合;
翊文值 打表;
翊文值 第N个;

namespace {

// Every operation walks its list forward in one frame, so none of them grows
// the language stack with the length. Results that the recursive definition
// builds on the way back are gathered newest first in fresh cells that
// nothing else can see yet, and turned round in place at the end.

inline 翊文值 空列() { return ::罄(); }

// Moves the heads of the list in 源 onto the list in 累, newest first, at
// most 限 of them (限 < 0: all); 源 is left at the first node not taken.
// False when a node is neither 罄 nor 缀; 源 then holds it. Both are locals
// of 上, which passes a safe point every few cells.
template <class 帧>
bool 倒接(帧& 上, 翊文值& 源, 翊文值& 累, int64_t 限) {
  int64_t 已取 = 0;
  for (;;) {
    翊文值 l = 源;
    if (是罄(l)) return true;
    if (!是缀(l)) return false;
    if (限 >= 0 && 已取 == 限) return true;
    累 = 造缀(头(l), 累);
    源 = 尾(l);
    ++已取;
    上.循环点();
  }
}

#define 列匹配(式) 匹配失败文本("（" 式 "）：罄 ⇒ …；缀 头 尾 ⇒ …")

// 态射 l 射. 变 only tells 态射 and 打表态射 apart as closure values.
enum class 态射局 { 余, 射, 果, 局数 };  // rest, 射, results newest first
enum class 态射步 { 入口 = 1, 得果 };
enum class 态射参 { 列, 射, 参数数 };

template <int 变>
跳转 态射末(翊文值* 帧) {
  using enum 态射局;
  编译帧<态射局, 态射步, 态射参> 上{帧, 态射末<变>};
  switch (上.步()) {
    case 态射步::入口:
      上[余] = 上.参(态射参::列);
      上[射] = 上.参数();
      上[果] = 空列();
      break;
    case 态射步::得果: 上[果] = 造缀(上.结果(), 上[果]); break;
    default: 上.未知序数();
  }
  翊文值 l = 上[余];
  if (是缀(l)) {
    上[余] = 尾(l);
    return 上.调用(上[射], 头(l), 态射步::得果);
  }
  if (!是罄(l)) return 上.匹配失败(l, 列匹配("态射 列 射"));
  return 上.返回(就地反转(上[果], l));
}

// 从右折叠 组合 缺省 甲列: the partial applications 组合 x in list order,
// kept newest first, then applied from the last element back to the first.
enum class 右折局 { 组合, 余, 待, 值, 局数 };  // 待: the partial applications
enum class 右折步 { 入口 = 1, 得偏, 得值 };  // a partial application, a fold value
enum class 右折参 { 组合, 缺省, 甲列, 参数数 };

跳转 右折回程(const 编译帧<右折局, 右折步, 右折参>& 上) {
  using enum 右折局;
  翊文值 l = 上[待];
  if (是罄(l)) return 上.返回(上[值]);
  上[待] = 尾(l);
  // The outermost application is the fold's last action.
  if (是罄(上[待])) return 上.尾调用(头(l), 上[值]);
  return 上.调用(头(l), 上[值], 右折步::得值);
}

跳转 从右折叠末(翊文值* 帧) {
  using enum 右折局;
  编译帧<右折局, 右折步, 右折参> 上{帧, 从右折叠末};
  switch (上.步()) {
    case 右折步::入口:
      上[组合] = 上.参(右折参::组合);
      上[余] = 上.参数();
      上[待] = 空列();
      break;
    case 右折步::得偏: 上[待] = 造缀(上.结果(), 上[待]); break;
    case 右折步::得值: 上[值] = 上.结果(); return 右折回程(上);
    default: 上.未知序数();
  }
  翊文值 l = 上[余];
  if (是缀(l)) {
    上[余] = 尾(l);
    return 上.调用(上[组合], 头(l), 右折步::得偏);
  }
  if (!是罄(l)) return 上.匹配失败(l, 列匹配("从右折叠 组合 缺省 甲列"));
  上[值] = 上.参(右折参::缺省);
  return 右折回程(上);
}

// 从左折叠 组合 缺省 甲列: 组合 x acc for each element in turn.
enum class 左折局 { 组合, 余, 值, 局数 };
enum class 左折步 { 入口 = 1, 得值 };
enum class 左折参 { 组合, 缺省, 甲列, 参数数 };

跳转 从左折叠末(翊文值* 帧) {
  using enum 左折局;
  编译帧<左折局, 左折步, 左折参> 上{帧, 从左折叠末};
  switch (上.步()) {
    case 左折步::入口:
      上[组合] = 上.参(左折参::组合);
      上[余] = 上.参数();
      上[值] = 上.参(左折参::缺省);
      break;
    case 左折步::得值: 上[值] = 上.结果(); break;
    default: 上.未知序数();
  }
  翊文值 l = 上[余];
  if (是缀(l)) {
    上[余] = 尾(l);
    return 上.依次调用(上[组合], {头(l), 上[值]}, 左折步::得值);
  }
  if (!是罄(l)) return 上.匹配失败(l, 列匹配("从左折叠 组合 缺省 甲列"));
  return 上.返回(上[值]);
}

// 滤 过滤函数 l.
enum class 滤局 { 测, 余, 果, 元, 局数 };  // kept newest first, the tested element
enum class 滤步 { 入口 = 1, 测完 };
enum class 滤参 { 过滤函数, 列, 参数数 };

跳转 滤末(翊文值* 帧) {
  using enum 滤局;
  编译帧<滤局, 滤步, 滤参> 上{帧, 滤末};
  switch (上.步()) {
    case 滤步::入口:
      上[测] = 上.参(滤参::过滤函数);
      上[余] = 上.参数();
      上[果] = 空列();
      break;
    case 滤步::测完:
      if (爻真(上.结果())) 上[果] = 造缀(上[元], 上[果]);
      break;
    default: 上.未知序数();
  }
  翊文值 l = 上[余];
  if (是缀(l)) {
    上[余] = 尾(l);
    上[元] = 头(l);
    return 上.调用(上[测], 头(l), 滤步::测完);
  }
  if (!是罄(l)) return 上.匹配失败(l, 列匹配("滤 过滤函数 列"));
  return 上.返回(就地反转(上[果], l));
}

// 滤debug 过滤函数 l: the filter, then one fixed line.
enum class 滤调试局 { 果, 局数 };
enum class 滤调试步 { 入口 = 1, 滤完, 印完 };

跳转 滤debug末(翊文值* 帧) {
  using enum 滤调试局;
  编译帧<滤调试局, 滤调试步, 滤参> 上{帧, 滤debug末};
  switch (上.步()) {
    case 滤调试步::入口: return 上.全调用<2, 滤末>({上.参(滤参::过滤函数), 上.参数()}, 滤调试步::滤完);
    case 滤调试步::滤完:
      上[果] = 上.结果();
      return 上.调用(标准库::输入输出::笔::打印行, 静态串("过滤完成，结果是"), 滤调试步::印完);
    case 滤调试步::印完: return 上.返回(上[果]);
    default: 上.未知序数();
  }
}

// The native list builders keep the rest of their input and their copy,
// newest first, in these two locals.
enum class 抄局 { 余, 果, 局数 };
template <class 参名>
using 抄帧 = 原生帧<参名, 抄局>;

// 附加 列一 列二: 列一 copied, 列二 shared.
enum class 附加参 { 列一, 列二, 参数数 };

翊文值 附加体(抄帧<附加参>& 上) {
  using enum 抄局;
  上[余] = 上.参(附加参::列一);
  上[果] = 空列();
  if (!倒接(上, 上[余], 上[果], -1)) 原生匹配失败(上[余], 列匹配("附加 列一 列二"));
  return 就地反转(上[果], 上.参(附加参::列二));
}

// 从左态射折叠 f s l: f x s gives (new element, new state) for each element
// in turn. The new elements are kept newest first, so each step is constant
// time.
enum class 态射折叠局 { 射, 余, 果, 态, 局数 };
enum class 态射折叠步 { 入口 = 1, 得出态 };
enum class 态射折叠参 { 射, 态, 列, 参数数 };

跳转 从左态射折叠末(翊文值* 帧) {
  using enum 态射折叠局;
  编译帧<态射折叠局, 态射折叠步, 态射折叠参> 上{帧, 从左态射折叠末};
  switch (上.步()) {
    case 态射折叠步::入口:
      上[射] = 上.参(态射折叠参::射);
      上[余] = 上.参数();
      上[果] = 空列();
      上[态] = 上.参(态射折叠参::态);
      break;
    case 态射折叠步::得出态: {
      翊文值 对 = 上.结果();
      if (种类(对) != 种_元组 || 计数(对) < 2)
        return 上.匹配失败(对, 匹配失败文本("（f 元 态）：（新元，新态） ⇒ …"));
      上[态] = 出态::取(对, 出态域::态);
      上[果] = 造缀(出态::取(对, 出态域::出), 上[果]);
      break;
    }
    default: 上.未知序数();
  }
  翊文值 l = 上[余];
  if (是缀(l)) {
    上[余] = 尾(l);
    return 上.依次调用(上[射], {头(l), 上[态]}, 态射折叠步::得出态);
  }
  if (!是罄(l)) return 上.匹配失败(l, 列匹配("从左折叠 组合 缺省 甲列"));
  上[果] = 就地反转(上[果], 空列());
  return 上.返回(出态::造({上[果], 上[态]}));
}

// 结尾多 l x: l copied, then one cell holding x.
enum class 结尾多参 { 列, 元, 参数数 };

翊文值 结尾多体(抄帧<结尾多参>& 上) {
  using enum 抄局;
  上[余] = 上.参(结尾多参::列);
  上[果] = 空列();
  if (!倒接(上, 上[余], 上[果], -1)) 原生匹配失败(上[余], 列匹配("附加 列一 列二"));
  翊文值 末 = 造缀(上.参(结尾多参::元), 空列());
  return 就地反转(上[果], 末);
}

// 反转 l, in new cells.
翊文值 反转体(抄帧<无参>& 上) {
  using enum 抄局;
  上[余] = 上.参数();
  上[果] = 空列();
  if (!倒接(上, 上[余], 上[果], -1)) 原生匹配失败(上[余], 列匹配("反转 列"));
  return 上[果];
}

// 串联 ls: every inner list copied, the last one too.
enum class 串联局 { 外, 内, 果, 局数 };  // the outer rest, the inner rest, the copy

翊文值 串联体(原生帧<无参, 串联局>& 上) {
  using enum 串联局;
  上[外] = 上.参数();
  上[果] = 空列();
  for (;;) {
    翊文值 l = 上[外];
    if (是罄(l)) break;
    if (!是缀(l)) 原生匹配失败(l, 列匹配("串联 列列"));
    上[内] = 头(l);
    上[外] = 尾(l);
    if (!倒接(上, 上[内], 上[果], -1)) 原生匹配失败(上[内], 列匹配("附加 列一 列二"));
  }
  return 就地反转(上[果], 空列());
}

翊文值 长度体(翊文值 l) {
  翊文值 坏;
  int64_t n = 列长(l, &坏);
  if (n < 0) 原生匹配失败(坏, 列匹配("长度 列"));
  return 整数(n);
}

// 取 数 l: the first 数 elements in new cells; a negative count takes all.
enum class 取参 { 数, 列, 参数数 };

翊文值 取体(抄帧<取参>& 上) {
  using enum 抄局;
  int64_t 数 = 整数值(上.参(取参::数));
  上[余] = 上.参(取参::列);
  上[果] = 空列();
  if (!倒接(上, 上[余], 上[果], 数 < 0 ? -1 : 数)) 原生匹配失败(上[余], 列匹配("取 数 列"));
  return 就地反转(上[果], 空列());
}

// 放 数 l: the tail after 数 elements, shared with l.
翊文值 放体(翊文值 个数, 翊文值 l) {
  uint64_t 数 = 个数.载荷;
  for (;;) {
    if (是罄(l)) {
      if (数 == 0) return l;
      throw 翊文事故{"索引异常"};
    }
    if (!是缀(l)) 原生匹配失败(l, 列匹配("放 数 列"));
    if (数 == 0) return l;
    --数;
    l = 尾(l);
  }
}

// 结尾放 n l: l without its last n elements, in new cells; an n beyond the
// length or below 0 raises after the whole list was walked, as dropping from
// the reversed list does.
enum class 结尾放参 { 数, 列, 参数数 };

翊文值 结尾放体(抄帧<结尾放参>& 上) {
  using enum 抄局;
  int64_t n = 整数值(上.参(结尾放参::数));
  翊文值 坏;
  int64_t 长 = 列长(上.参(结尾放参::列), &坏);
  if (长 < 0) 原生匹配失败(坏, 列匹配("反转 列"));
  if (n < 0 || n > 长) throw 翊文事故{"索引异常"};
  上[余] = 上.参(结尾放参::列);
  上[果] = 空列();
  倒接(上, 上[余], 上[果], 长 - n);
  return 就地反转(上[果], 空列());
}

// 以起否 等于测试 前缀 测试列: the test runs at every position up to the
// shorter length, also after a difference, as 且 takes both operands.
enum class 以起局 { 测, 前, 后, 同, 局数 };  // the prefix rest, the tested rest, all so far
enum class 以起步 { 入口 = 1, 比完 };
enum class 以起参 { 测, 前缀, 测试列, 参数数 };

跳转 以起否末(翊文值* 帧) {
  using enum 以起局;
  编译帧<以起局, 以起步, 以起参> 上{帧, 以起否末};
  switch (上.步()) {
    case 以起步::入口:
      上[测] = 上.参(以起参::测);
      上[前] = 上.参(以起参::前缀);
      上[后] = 上.参数();
      上[同] = 整数(1);
      break;
    case 以起步::比完: 上[同] = 整数((int64_t)(上[同].载荷 & 上.结果().载荷 & 1)); break;
    default: 上.未知序数();
  }
  翊文值 p = 上[前];
  if (是罄(p)) return 上.返回(常爻(上[同].载荷 != 0));
  if (!是缀(p)) return 上.匹配失败(p, 列匹配("以起否 等于测试 前缀 测试列"));
  翊文值 t = 上[后];
  if (是罄(t)) return 上.返回(常爻(false));
  if (!是缀(t)) return 上.匹配失败(t, 列匹配("以起否 等于测试 前缀 测试列"));
  上[前] = 尾(p);
  上[后] = 尾(t);
  return 上.依次调用(上[测], {头(p), 头(t)}, 以起步::比完);
}

// 以终否 f 后缀 l: 以起否 f over both lists reversed.
enum class 以终局 { 余, 后缀, 被测, 局数 };  // the rest, both lists reversed
enum class 以终参 { 测, 后缀, 列, 参数数 };

跳转 以终否末(翊文值* 帧) {
  using enum 以终局;
  编译帧<以终局, 单步, 以终参> 上{帧, 以终否末};
  if (!上.在入口()) 上.未知序数();
  上.发布();
  上[余] = 上.参(以终参::后缀);
  上[后缀] = 空列();
  上[被测] = 空列();
  if (!倒接(上, 上[余], 上[后缀], -1)) return 上.匹配失败(上[余], 列匹配("反转 列"));
  上[余] = 上.参数();
  if (!倒接(上, 上[余], 上[被测], -1)) return 上.匹配失败(上[余], 列匹配("反转 列"));
  return 上.全尾调用<3, 以起否末>({上.参(以终参::测), 上[后缀], 上[被测]});
}

// 存在吗 p l: p on every element, no early exit.
enum class 存在局 { 测, 余, 有, 局数 };  // whether one gave 阳
enum class 存在步 { 入口 = 1, 测完 };
enum class 存在参 { 测, 列, 参数数 };

跳转 存在吗末(翊文值* 帧) {
  using enum 存在局;
  编译帧<存在局, 存在步, 存在参> 上{帧, 存在吗末};
  switch (上.步()) {
    case 存在步::入口:
      上[测] = 上.参(存在参::测);
      上[余] = 上.参数();
      上[有] = 整数(0);
      break;
    case 存在步::测完:
      if (爻真(上.结果())) 上[有] = 整数(1);
      break;
    default: 上.未知序数();
  }
  翊文值 l = 上[余];
  if (是缀(l)) {
    上[余] = 尾(l);
    return 上.调用(上[测], 头(l), 存在步::测完);
  }
  if (!是罄(l)) return 上.匹配失败(l, 列匹配("滤 过滤函数 列"));
  return 上.返回(常爻(上[有].载荷 != 0));
}

// 全部符合 p l: the length first, then p on every element, no early exit.
enum class 全符局 { 测, 余, 阳数, 长, 局数 };  // how many gave 阳, the length
enum class 全符步 { 入口 = 1, 测完 };
enum class 全符参 { 测, 列, 参数数 };

跳转 全部符合末(翊文值* 帧) {
  using enum 全符局;
  编译帧<全符局, 全符步, 全符参> 上{帧, 全部符合末};
  switch (上.步()) {
    case 全符步::入口: {
      翊文值 坏;
      int64_t n = 列长(上.参数(), &坏);
      if (n < 0) return 上.匹配失败(坏, 列匹配("长度 列"));
      上[测] = 上.参(全符参::测);
      上[余] = 上.参数();
      上[阳数] = 整数(0);
      上[长] = 整数(n);
      break;
    }
    case 全符步::测完:
      if (爻真(上.结果())) 上[阳数] = 整数(整数值(上[阳数]) + 1);
      break;
    default: 上.未知序数();
  }
  翊文值 l = 上[余];
  if (是缀(l)) {
    上[余] = 尾(l);
    return 上.调用(上[测], 头(l), 全符步::测完);
  }
  return 上.返回(爻(整数值(上[阳数]) == 整数值(上[长])));
}

// 打表 n g: [g 0, …, g (n − 1)], g called in increasing order. A negative
// count would never meet the index, so it gives 罄 without calling g.
enum class 打表局 { 生, 总, 序, 果, 局数 };  // g, n, the index, results newest first
enum class 打表步 { 入口 = 1, 得果 };
enum class 打表参 { 总, 生, 参数数 };

跳转 打表末(翊文值* 帧) {
  using enum 打表局;
  编译帧<打表局, 打表步, 打表参> 上{帧, 打表末};
  switch (上.步()) {
    case 打表步::入口:
      上[生] = 上.参数();
      上[总] = 上.参(打表参::总);
      上[序] = 整数(0);
      上[果] = 空列();
      if (整数值(上[总]) < 0) return 上.返回(空列());
      break;
    case 打表步::得果:
      上[果] = 造缀(上.结果(), 上[果]);
      上[序] = 整数(整数值(上[序]) + 1);
      break;
    default: 上.未知序数();
  }
  if (整数值(上[序]) == 整数值(上[总])) return 上.返回(就地反转(上[果], 空列()));
  return 上.调用(上[生], 上[序], 打表步::得果);
}

翊文值 第N个体(翊文值 个数, 翊文值 l) {
  uint64_t 数 = 个数.载荷;
  for (;;) {
    if (是罄(l)) throw 翊文事故{"索引异常"};
    if (!是缀(l)) 原生匹配失败(l, 列匹配("第N个 数 列"));
    if (数 == 0) return 头(l);
    --数;
    l = 尾(l);
  }
}

void 填() {
  登记并填(列, 构造定义<单参类型构, &列>());
  登记并填(罄, 空列());
  登记并填(缀, 构造定义<缀构, &缀>());
  登记并填(态射, 柯里定义<2, 态射末<0>>());
  登记并填(打表态射, 柯里定义<2, 态射末<1>>());
  登记并填(从右折叠, 柯里定义<3, 从右折叠末>());
  登记并填(从左折叠, 柯里定义<3, 从左折叠末>());
  登记并填(滤, 柯里定义<2, 滤末>());
  登记并填(滤debug, 柯里定义<2, 滤debug末>());
  登记并填(附加, 原生帧定义<附加参, 抄局, 附加体>());
  登记并填(从左态射折叠, 柯里定义<3, 从左态射折叠末>());
  登记并填(结尾多, 原生帧定义<结尾多参, 抄局, 结尾多体>());
  登记并填(反转, 原生帧定义<无参, 抄局, 反转体>());
  登记并填(串联, 原生帧定义<无参, 串联局, 串联体>());
  登记并填(长度, 原生定义<长度体>());
  登记并填(取, 原生帧定义<取参, 抄局, 取体>());
  登记并填(放, 原生定义<放体>());
  登记并填(结尾放, 原生帧定义<结尾放参, 抄局, 结尾放体>());
  登记并填(以起否, 柯里定义<3, 以起否末>());
  登记并填(以终否, 柯里定义<3, 以终否末>());
  登记并填(存在吗, 柯里定义<2, 存在吗末>());
  登记并填(全部符合, 柯里定义<2, 全部符合末>());
  登记并填(打表, 柯里定义<2, 打表末>());
  登记并填(第N个, 原生定义<第N个体>());
}

}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 标准库::数据结构::多态列
