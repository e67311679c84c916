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
// A boolean in the form compiled constants and 非/且 write (tag word 0).
inline 翊文值 常爻(bool b) { return {b ? 1u : 0u, 0}; }

// Turns a chain of fresh cells round in place, ending in 末尾.
翊文值 就地反转(翊文值 l, 翊文值 末尾) {
  while (是缀(l)) {
    翊文值* c = 槽址(l);
    翊文值 下 = c[1];
    c[1] = 末尾;
    末尾 = l;
    l = 下;
  }
  return 末尾;
}

// Cells a native loop may allocate between two safe points.
constexpr int 块 = 64;

// Moves the heads of the list in local 源 onto the list in local 累, newest
// first, at most 限 of them (限 < 0: all); local 源 is left at the first node
// not taken. 计 counts the cells since the last safe point. False when a node
// is neither 罄 nor 缀; local 源 then holds it.
bool 倒接(const 编译帧& 上, unsigned 源, unsigned 累, int64_t 限, int& 计) {
  int64_t 已取 = 0;
  for (;;) {
    翊文值 l = 上.局(源);
    if (是罄(l)) return true;
    if (!是缀(l)) return false;
    if (限 >= 0 && 已取 == 限) return true;
    上.局(累) = 造缀(头(l), 上.局(累));
    上.局(源) = 尾(l);
    ++已取;
    if (++计 >= 块) {
      计 = 0;
      上.安全点();
    }
  }
}

// The length of a list, or -1 with *坏 set when a node is neither 罄 nor 缀.
int64_t 量长(翊文值 l, 翊文值* 坏) {
  int64_t n = 0;
  while (是缀(l)) {
    ++n;
    l = 尾(l);
  }
  if (!是罄(l)) {
    *坏 = l;
    return -1;
  }
  return n;
}

#define 列匹配(式) 匹配失败文本("（" 式 "）：罄 ⇒ …；缀 头 尾 ⇒ …")

翊文值 列类型体(const 翊文值* 参) { return 造构造(1, {参[0]}); }
翊文值 缀体(const 翊文值* 参) { return 造缀(参[0], 参[1]); }

// 态射 l 射. Locals: 0 the rest, 1 射, 2 results newest first. 变 only tells
// 态射 and 打表态射 apart as closure values.
template <int 变>
跳转 态射末(翊文值* 帧) {
  编译帧 上{帧, 态射末<变>, 10};
  switch (上.序数()) {
    case 1:
      上.入口();
      上.局(0) = 上.捕获(0);
      上.局(1) = 上.参数();
      上.局(2) = 空列();
      break;
    case 2: 上.局(2) = 造缀(上.结果(), 上.局(2)); break;
    default: 上.未知序数();
  }
  翊文值 l = 上.局(0);
  if (是缀(l)) {
    上.局(0) = 尾(l);
    return 上.调用(上.局(1), 头(l), 2);
  }
  if (!是罄(l)) return 上.匹配失败(l, 列匹配("态射 列 射"));
  return 上.返回(就地反转(上.局(2), l));
}

// 从右折叠 组合 缺省 甲列: the partial applications 组合 x in list order,
// kept newest first, then applied from the last element back to the first.
// Locals: 0 组合, 1 the rest, 2 partial applications, 3 the value so far.
跳转 右折回程(const 编译帧& 上) {
  翊文值 待 = 上.局(2);
  if (是罄(待)) return 上.返回(上.局(3));
  上.局(2) = 尾(待);
  // The outermost application is the fold's last action.
  if (是罄(上.局(2))) return 上.尾调用(头(待), 上.局(3));
  return 上.调用(头(待), 上.局(3), 2);
}

跳转 从右折叠末(翊文值* 帧) {
  编译帧 上{帧, 从右折叠末, 11};
  switch (上.序数()) {
    case 1:
      上.入口();
      上.局(0) = 上.捕获(0);
      上.局(1) = 上.参数();
      上.局(2) = 空列();
      break;
    case 3: 上.局(2) = 造缀(上.结果(), 上.局(2)); break;
    case 2: 上.局(3) = 上.结果(); return 右折回程(上);
    default: 上.未知序数();
  }
  翊文值 l = 上.局(1);
  if (是缀(l)) {
    上.局(1) = 尾(l);
    return 上.调用(上.局(0), 头(l), 3);
  }
  if (!是罄(l)) return 上.匹配失败(l, 列匹配("从右折叠 组合 缺省 甲列"));
  上.局(3) = 上.捕获(1);
  return 右折回程(上);
}

// 从左折叠 组合 缺省 甲列: 组合 x acc for each element in turn.
// Locals: 0 组合, 1 the rest, 2 the accumulator.
跳转 从左折叠末(翊文值* 帧) {
  编译帧 上{帧, 从左折叠末, 10};
  switch (上.序数()) {
    case 1:
      上.入口();
      上.局(0) = 上.捕获(0);
      上.局(1) = 上.参数();
      上.局(2) = 上.捕获(1);
      break;
    case 2: 上.局(2) = 上.结果(); break;
    default: 上.未知序数();
  }
  翊文值 l = 上.局(1);
  if (是缀(l)) {
    上.局(1) = 尾(l);
    return 上.依次调用(上.局(0), {头(l), 上.局(2)}, 2);
  }
  if (!是罄(l)) return 上.匹配失败(l, 列匹配("从左折叠 组合 缺省 甲列"));
  return 上.返回(上.局(2));
}

// 滤 过滤函数 l. Locals: 0 过滤函数, 1 the rest, 2 kept elements newest
// first, 3 the element being tested.
跳转 滤末(翊文值* 帧) {
  编译帧 上{帧, 滤末, 11};
  switch (上.序数()) {
    case 1:
      上.入口();
      上.局(0) = 上.捕获(0);
      上.局(1) = 上.参数();
      上.局(2) = 空列();
      break;
    case 2:
      if (爻真(上.结果())) 上.局(2) = 造缀(上.局(3), 上.局(2));
      break;
    default: 上.未知序数();
  }
  翊文值 l = 上.局(1);
  if (是缀(l)) {
    上.局(1) = 尾(l);
    上.局(3) = 头(l);
    return 上.调用(上.局(0), 头(l), 2);
  }
  if (!是罄(l)) return 上.匹配失败(l, 列匹配("滤 过滤函数 列"));
  return 上.返回(就地反转(上.局(2), l));
}

// 滤debug 过滤函数 l: the filter, then one fixed line. Local 0: the result.
跳转 滤debug末(翊文值* 帧) {
  编译帧 上{帧, 滤debug末, 8};
  switch (上.序数()) {
    case 1: 上.入口(); return 上.依次调用(滤, {上.捕获(0), 上.参数()}, 3);
    case 3:
      上.局(0) = 上.结果();
      return 上.调用(标准库::输入输出::笔::打印行, 静态串("过滤完成，结果是"), 2);
    case 2: return 上.返回(上.局(0));
    default: 上.未知序数();
  }
}

// 附加 列一 列二: 列一 copied, 列二 shared. Locals: 0 the rest, 1 the copy.
跳转 附加末(翊文值* 帧) {
  编译帧 上{帧, 附加末, 9};
  if (上.序数() != 1) 上.未知序数();
  上.入口();
  上.局(0) = 上.捕获(0);
  上.局(1) = 空列();
  int 计 = 0;
  if (!倒接(上, 0, 1, -1, 计)) return 上.匹配失败(上.局(0), 列匹配("附加 列一 列二"));
  return 上.返回(就地反转(上.局(1), 上.参数()));
}

// 从左态射折叠 f s l: f x s gives (new element, new state) for each element
// in turn. The new elements are kept newest first, so each step is constant
// time. Locals: 0 f, 1 the rest, 2 new elements, 3 the state.
跳转 从左态射折叠末(翊文值* 帧) {
  编译帧 上{帧, 从左态射折叠末, 11};
  switch (上.序数()) {
    case 1:
      上.入口();
      上.局(0) = 上.捕获(0);
      上.局(1) = 上.参数();
      上.局(2) = 空列();
      上.局(3) = 上.捕获(1);
      break;
    case 2: {
      翊文值 对 = 上.结果();
      if (种类(对) != 种_元组 || 计数(对) < 2)
        return 上.匹配失败(对, 匹配失败文本("（f 元 态）：（新元，新态） ⇒ …"));
      上.局(3) = 元组项(对, 1);
      上.局(2) = 造缀(元组项(对, 0), 上.局(2));
      break;
    }
    default: 上.未知序数();
  }
  翊文值 l = 上.局(1);
  if (是缀(l)) {
    上.局(1) = 尾(l);
    return 上.依次调用(上.局(0), {头(l), 上.局(3)}, 2);
  }
  if (!是罄(l)) return 上.匹配失败(l, 列匹配("从左折叠 组合 缺省 甲列"));
  上.局(2) = 就地反转(上.局(2), 空列());
  return 上.返回(造元组({上.局(2), 上.局(3)}));
}

// 结尾多 l x: l copied, then one cell holding x. Locals as 附加.
跳转 结尾多末(翊文值* 帧) {
  编译帧 上{帧, 结尾多末, 9};
  if (上.序数() != 1) 上.未知序数();
  上.入口();
  上.局(0) = 上.捕获(0);
  上.局(1) = 空列();
  int 计 = 0;
  if (!倒接(上, 0, 1, -1, 计)) return 上.匹配失败(上.局(0), 列匹配("附加 列一 列二"));
  翊文值 末 = 造缀(上.参数(), 空列());
  return 上.返回(就地反转(上.局(1), 末));
}

// 反转 l, in new cells. Locals: 0 the rest, 1 the result.
跳转 反转码(翊文值* 帧) {
  编译帧 上{帧, 反转码, 9};
  if (上.序数() != 1) 上.未知序数();
  上.入口();
  上.局(0) = 上.参数();
  上.局(1) = 空列();
  int 计 = 0;
  if (!倒接(上, 0, 1, -1, 计)) return 上.匹配失败(上.局(0), 列匹配("反转 列"));
  return 上.返回(上.局(1));
}

// 串联 ls: every inner list copied, the last one too. Locals: 0 the outer
// rest, 1 the inner rest, 2 the copy newest first.
跳转 串联码(翊文值* 帧) {
  编译帧 上{帧, 串联码, 10};
  if (上.序数() != 1) 上.未知序数();
  上.入口();
  上.局(0) = 上.参数();
  上.局(2) = 空列();
  int 计 = 0;
  for (;;) {
    翊文值 外 = 上.局(0);
    if (是罄(外)) break;
    if (!是缀(外)) return 上.匹配失败(外, 列匹配("串联 列列"));
    上.局(1) = 头(外);
    上.局(0) = 尾(外);
    if (!倒接(上, 1, 2, -1, 计)) return 上.匹配失败(上.局(1), 列匹配("附加 列一 列二"));
  }
  return 上.返回(就地反转(上.局(2), 空列()));
}

翊文值 长度体(const 翊文值* 参) {
  翊文值 坏;
  int64_t n = 量长(参[0], &坏);
  if (n < 0) 原生匹配失败(坏, 列匹配("长度 列"));
  return 整数(n);
}

// 取 数 l: the first 数 elements in new cells; a negative count takes all.
跳转 取末(翊文值* 帧) {
  编译帧 上{帧, 取末, 9};
  if (上.序数() != 1) 上.未知序数();
  上.入口();
  int64_t 数 = 整数值(上.捕获(0));
  上.局(0) = 上.参数();
  上.局(1) = 空列();
  int 计 = 0;
  if (!倒接(上, 0, 1, 数 < 0 ? -1 : 数, 计)) return 上.匹配失败(上.局(0), 列匹配("取 数 列"));
  return 上.返回(就地反转(上.局(1), 空列()));
}

// 放 数 l: the tail after 数 elements, shared with l.
翊文值 放体(const 翊文值* 参) {
  uint64_t 数 = 参[0].载荷;
  翊文值 l = 参[1];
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
// the reversed list does. Locals as 取.
跳转 结尾放末(翊文值* 帧) {
  编译帧 上{帧, 结尾放末, 9};
  if (上.序数() != 1) 上.未知序数();
  上.入口();
  int64_t n = 整数值(上.捕获(0));
  翊文值 坏;
  int64_t 长 = 量长(上.参数(), &坏);
  if (长 < 0) return 上.匹配失败(坏, 列匹配("反转 列"));
  if (n < 0 || n > 长) return 上.事故("索引异常");
  上.局(0) = 上.参数();
  上.局(1) = 空列();
  int 计 = 0;
  倒接(上, 0, 1, 长 - n, 计);
  return 上.返回(就地反转(上.局(1), 空列()));
}

// 以起否 等于测试 前缀 测试列: the test runs at every position up to the
// shorter length, also after a difference, as 且 takes both operands.
// Locals: 0 the test, 1 the prefix rest, 2 the tested rest, 3 all so far.
跳转 以起否末(翊文值* 帧) {
  编译帧 上{帧, 以起否末, 11};
  switch (上.序数()) {
    case 1:
      上.入口();
      上.局(0) = 上.捕获(0);
      上.局(1) = 上.捕获(1);
      上.局(2) = 上.参数();
      上.局(3) = 整数(1);
      break;
    case 2: 上.局(3) = 整数((int64_t)(上.局(3).载荷 & 上.结果().载荷 & 1)); break;
    default: 上.未知序数();
  }
  翊文值 前 = 上.局(1);
  if (是罄(前)) return 上.返回(常爻(上.局(3).载荷 != 0));
  if (!是缀(前)) return 上.匹配失败(前, 列匹配("以起否 等于测试 前缀 测试列"));
  翊文值 测 = 上.局(2);
  if (是罄(测)) return 上.返回(常爻(false));
  if (!是缀(测)) return 上.匹配失败(测, 列匹配("以起否 等于测试 前缀 测试列"));
  上.局(1) = 尾(前);
  上.局(2) = 尾(测);
  return 上.依次调用(上.局(0), {头(前), 头(测)}, 2);
}

// 以终否 f 后缀 l: 以起否 f over both lists reversed. Locals: 0 the rest,
// 1 the reversed suffix, 2 the reversed list.
跳转 以终否末(翊文值* 帧) {
  编译帧 上{帧, 以终否末, 10};
  if (上.序数() != 1) 上.未知序数();
  上.入口();
  上.局(0) = 上.捕获(1);
  上.局(1) = 空列();
  上.局(2) = 空列();
  int 计 = 0;
  if (!倒接(上, 0, 1, -1, 计)) return 上.匹配失败(上.局(0), 列匹配("反转 列"));
  上.局(0) = 上.参数();
  if (!倒接(上, 0, 2, -1, 计)) return 上.匹配失败(上.局(0), 列匹配("反转 列"));
  return 上.依次尾调用(以起否, {上.捕获(0), 上.局(1), 上.局(2)});
}

// 存在吗 p l: p on every element, no early exit. Locals: 0 p, 1 the rest,
// 2 whether one gave 阳.
跳转 存在吗末(翊文值* 帧) {
  编译帧 上{帧, 存在吗末, 10};
  switch (上.序数()) {
    case 1:
      上.入口();
      上.局(0) = 上.捕获(0);
      上.局(1) = 上.参数();
      上.局(2) = 整数(0);
      break;
    case 2:
      if (爻真(上.结果())) 上.局(2) = 整数(1);
      break;
    default: 上.未知序数();
  }
  翊文值 l = 上.局(1);
  if (是缀(l)) {
    上.局(1) = 尾(l);
    return 上.调用(上.局(0), 头(l), 2);
  }
  if (!是罄(l)) return 上.匹配失败(l, 列匹配("滤 过滤函数 列"));
  return 上.返回(常爻(上.局(2).载荷 != 0));
}

// 全部符合 p l: the length first, then p on every element, no early exit.
// Locals: 0 p, 1 the rest, 2 how many gave 阳, 3 the length.
跳转 全部符合末(翊文值* 帧) {
  编译帧 上{帧, 全部符合末, 11};
  switch (上.序数()) {
    case 1: {
      上.入口();
      翊文值 坏;
      int64_t 长 = 量长(上.参数(), &坏);
      if (长 < 0) return 上.匹配失败(坏, 列匹配("长度 列"));
      上.局(0) = 上.捕获(0);
      上.局(1) = 上.参数();
      上.局(2) = 整数(0);
      上.局(3) = 整数(长);
      break;
    }
    case 2:
      if (爻真(上.结果())) 上.局(2) = 整数(整数值(上.局(2)) + 1);
      break;
    default: 上.未知序数();
  }
  翊文值 l = 上.局(1);
  if (是缀(l)) {
    上.局(1) = 尾(l);
    return 上.调用(上.局(0), 头(l), 2);
  }
  return 上.返回(爻(整数值(上.局(2)) == 整数值(上.局(3))));
}

// 打表 n g: [g 0, …, g (n − 1)], g called in increasing order. A negative
// count would never meet the index, so it gives 罄 without calling g.
// Locals: 0 g, 1 n, 2 the index, 3 results newest first.
跳转 打表末(翊文值* 帧) {
  编译帧 上{帧, 打表末, 11};
  switch (上.序数()) {
    case 1:
      上.入口();
      上.局(0) = 上.参数();
      上.局(1) = 上.捕获(0);
      上.局(2) = 整数(0);
      上.局(3) = 空列();
      if (整数值(上.局(1)) < 0) return 上.返回(空列());
      break;
    case 2:
      上.局(3) = 造缀(上.结果(), 上.局(3));
      上.局(2) = 整数(整数值(上.局(2)) + 1);
      break;
    default: 上.未知序数();
  }
  if (整数值(上.局(2)) == 整数值(上.局(1))) return 上.返回(就地反转(上.局(3), 空列()));
  return 上.调用(上.局(0), 上.局(2), 2);
}

翊文值 第N个体(const 翊文值* 参) {
  uint64_t 数 = 参[0].载荷;
  翊文值 l = 参[1];
  for (;;) {
    if (是罄(l)) throw 翊文事故{"索引异常"};
    if (!是缀(l)) 原生匹配失败(l, 列匹配("第N个 数 列"));
    if (数 == 0) return 头(l);
    --数;
    l = 尾(l);
  }
}

void 填() {
  登记并填(列, 原生定义<1, 列类型体>());
  登记并填(罄, 空列());
  登记并填(缀, 原生定义<2, 缀体>());
  登记并填(态射, 柯里定义<2, 态射末<0>>());
  登记并填(打表态射, 柯里定义<2, 态射末<1>>());
  登记并填(从右折叠, 柯里定义<3, 从右折叠末>());
  登记并填(从左折叠, 柯里定义<3, 从左折叠末>());
  登记并填(滤, 柯里定义<2, 滤末>());
  登记并填(滤debug, 柯里定义<2, 滤debug末>());
  登记并填(附加, 柯里定义<2, 附加末>());
  登记并填(从左态射折叠, 柯里定义<3, 从左态射折叠末>());
  登记并填(结尾多, 柯里定义<2, 结尾多末>());
  登记并填(反转, 柯里定义<1, 反转码>());
  登记并填(串联, 柯里定义<1, 串联码>());
  登记并填(长度, 原生定义<1, 长度体>());
  登记并填(取, 柯里定义<2, 取末>());
  登记并填(放, 原生定义<2, 放体>());
  登记并填(结尾放, 柯里定义<2, 结尾放末>());
  登记并填(以起否, 柯里定义<3, 以起否末>());
  登记并填(以终否, 柯里定义<3, 以终否末>());
  登记并填(存在吗, 柯里定义<2, 存在吗末>());
  登记并填(全部符合, 柯里定义<2, 全部符合末>());
  登记并填(打表, 柯里定义<2, 打表末>());
  登记并填(第N个, 原生定义<2, 第N个体>());
}

}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 标准库::数据结构::多态列
