#include "标准库/数据结构/字典术.h"

#include <string>

#include "字符串.h"
#include "标准库/数据结构/列表搜索.h"
#include "标准库/数据结构/多态列.h"
#include "标准库/数据结构/对子术.h"
#include "标准库/数据结构/爻术.h"

namespace 标准库::数据结构::字典术 {

翊文值 串典;
翊文值 构造串典;
翊文值 空串典;
翊文值 串典态射;
翊文值 串典插入;
翊文值 串典查找;
翊文值 串典所有键;
翊文值 串典读取;
翊文值 串典删除;
翊文值 存在键;
翊文值 串典删除如果存在;
翊文值 串典操作;
翊文值 串典引用操作;
翊文值 串典更新;
翊文值 串典引用更新;

namespace {

// Lookups walk the entries natively, newest first: the first entry whose key
// has the same bytes wins. Nothing here calls a closure but the functions
// that the caller gives to 串典态射 and 串典操作, which go through 态射.

#define 典匹配 匹配失败文本("（串典 典）：构造串典 列 ⇒ …")
#define 列匹配 匹配失败文本("（列表查找 列 键）：罄 ⇒ …；缀 头 尾 ⇒ …")
#define 条目匹配 匹配失败文本("（列表查找 列 键）：缀 （键，值） 尾 ⇒ …")

using 列表搜索::键值项;
using 列表搜索::键值域;
inline 翊文值 键(翊文值 条) { return 键值项::取(条, 键值域::键); }
inline 翊文值 值(翊文值 条) { return 键值项::取(条, 键值域::值); }
// An entry is a pair whose key is a string.
inline bool 是条目(翊文值 条) { return 对子术::是对子(条, 2) && 是串(键(条)); }
// The key of an entry, from native code.
翊文值 条目键(翊文值 条) {
  if (!是条目(条)) 原生匹配失败(条, 条目匹配);
  return 键(条);
}
inline bool 键同(翊文值 a, 翊文值 b) { return 爻真(翊文_字符串相等(a, b)); }

bool 是串典(翊文值 d) { return 串典构::是(d) && 字段数(d) == 1 && d.载荷 != 0; }

// The entries of a dictionary.
翊文值 条目(翊文值 d) {
  if (!是串典(d)) 原生匹配失败(d, 典匹配);
  return 串典构::条目(d);
}

// The first cell whose entry has the key k, or 罄; *序 counts the cells
// before it.
翊文值 找(翊文值 l, 翊文值 k, int64_t* 序 = nullptr) {
  int64_t i = 0;
  for (; 是缀(l); l = 尾(l), ++i)
    if (键同(条目键(头(l)), k)) break;
  if (!是缀(l) && !是罄(l)) 原生匹配失败(l, 列匹配);
  if (序) *序 = i;
  return l;
}

// The keys of every entry, joined by "，".
std::string 键文(翊文值 l) {
  std::string s;
  for (; 是缀(l); l = 尾(l)) {
    翊文值 k = 条目键(头(l));
    s.append(串字节址(k), 串长(k));
    if (是缀(尾(l))) s += "，";
  }
  if (!是罄(l)) 原生匹配失败(l, 列匹配);
  return s;
}

// A missing key: the list search's message, then the dictionary's own line.
// The message is made room for in the heap before it is raised.
[[noreturn]] void 未找到(const 帧基& 上, const char* 列表前缀, const char* 串典行, 翊文值 l, 翊文值 k) {
  std::string 键们 = 键文(l);
  std::string m = 列表前缀;
  m.append(串字节址(k), 串长(k));
  m += "，列表：";
  m += 键们;
  m += 串典行;
  m += 键们;
  上.留出(串槽数(m.size()));
  throw 翊文事故{m};
}

翊文值 插入体(翊文值 典, 翊文值 新键, 翊文值 新值) {
  翊文值 l = 条目(典);
  return 串典构::造(造缀(键值项::造({新键, 新值}), l));
}

翊文值 查找体(翊文值 典, 翊文值 k) {
  翊文值 c = 找(条目(典), k);
  return 是缀(c) ? 可有构::造(值(头(c))) : 可无构::造();
}

翊文值 存在键体(翊文值 典, 翊文值 k) { return 常爻(是缀(找(条目(典), k))); }

// The arguments of the lookups and removals that raise: the dictionary, then
// the key.
enum class 典键参 { 典, 键, 参数数 };

翊文值 读取体(原生帧<典键参>& 上) {
  翊文值 l = 条目(上.参(典键参::典));
  翊文值 c = 找(l, 上.参(典键参::键));
  if (!是缀(c)) 未找到(上, "列表读取未找到：", "\n串典读取失败，串典键：", l, 上.参(典键参::键));
  return 值(头(c));
}

// The native builders keep the rest of the entries and the new cells,
// newest first, in these locals.
enum class 建局 { 余, 果, 局数 };

// 串典所有键 d: the key of every entry, in entry order.
翊文值 所有键体(原生帧<无参, 建局>& 上) {
  using enum 建局;
  上[余] = 条目(上.参数());
  上[果] = 罄();
  for (; 是缀(上[余]); 上[余] = 尾(上[余])) {
    上[果] = 造缀(条目键(头(上[余])), 上[果]);
    上.循环点();
  }
  if (!是罄(上[余])) 原生匹配失败(上[余], 列匹配);
  return 就地反转(上[果], 罄());
}

// The dictionary without the first entry of the key: the entries before it
// in new cells and pairs, the rest after it shared.
翊文值 删除于(原生帧<典键参, 建局>& 上) {
  using enum 建局;
  翊文值 l = 条目(上.参(典键参::典));
  int64_t 前 = 0;
  翊文值 c = 找(l, 上.参(典键参::键), &前);
  if (!是缀(c)) 未找到(上, "列表删除未找到：", "\n串典删除失败，串典键：", l, 上.参(典键参::键));
  上[余] = l;
  上[果] = 罄();
  for (int64_t i = 0; i < 前; ++i) {
    翊文值 条 = 头(上[余]);
    上[果] = 造缀(键值项::造({键(条), 值(条)}), 上[果]);
    上[余] = 尾(上[余]);
    上.循环点();
  }
  return 串典构::造(就地反转(上[果], 尾(上[余])));
}

翊文值 删除体(原生帧<典键参, 建局>& 上) { return 删除于(上); }

翊文值 删除如果存在体(原生帧<典键参, 建局>& 上) {
  if (!是缀(找(条目(上.参(典键参::典)), 上.参(典键参::键)))) return 上.参(典键参::典);
  return 删除于(上);
}

// 串典更新 典 键 值 of the dictionary d (典 itself, or what the cell 典
// holds): with the key present, every entry of it holds the value and every
// cell is new; else the entry goes in front.
enum class 更新参 { 典, 键, 值, 参数数 };

翊文值 更新于(原生帧<更新参, 建局>& 上, 翊文值 d) {
  using enum 建局;
  翊文值 l = 条目(d);
  if (!是缀(找(l, 上.参(更新参::键))))
    return 串典构::造(造缀(键值项::造({上.参(更新参::键), 上.参(更新参::值)}), l));
  上[余] = l;
  上[果] = 罄();
  for (; 是缀(上[余]); 上[余] = 尾(上[余])) {
    翊文值 条 = 头(上[余]);
    if (键同(条目键(条), 上.参(更新参::键))) 条 = 键值项::造({键(条), 上.参(更新参::值)});
    上[果] = 造缀(条, 上[果]);
    上.循环点();
  }
  if (!是罄(上[余])) 原生匹配失败(上[余], 列匹配);
  return 串典构::造(就地反转(上[果], 罄()));
}

翊文值 更新体(原生帧<更新参, 建局>& 上) { return 更新于(上, 上.参(更新参::典)); }

翊文值 引用更新体(原生帧<更新参, 建局>& 上) {
  翊文值 新 = 更新于(上, 翊文_读取引用(上.参(更新参::典)));
  return 翊文_写入引用(新, 上.参(更新参::典));
}

// 串典态射 f d: 态射 over the entries with (key, value) ↦ f key value.
enum class 键值应用参 { 射, 条, 参数数 };  // f captured, the entry

跳转 键值应用码(翊文值* 帧) {
  编译帧<无局, 单步, 键值应用参> 上{帧, 键值应用码};
  if (!上.在入口()) 上.未知序数();
  翊文值 条 = 上.参数();
  if (!对子术::是对子(条, 2)) return 上.匹配失败(条, 条目匹配);
  return 上.依次尾调用(上.参(键值应用参::射), {键(条), 值(条)});
}

enum class 态射参 { 射, 典, 参数数 };

跳转 态射末(翊文值* 帧) {
  编译帧<无局, 单步, 态射参> 上{帧, 态射末};
  if (!上.在入口()) 上.未知序数();
  翊文值 d = 上.参数();
  if (!是串典(d)) return 上.匹配失败(d, 典匹配);
  翊文值 射 = 造元组({函数指针值(键值应用码), 上.参(态射参::射)});
  return 上.依次尾调用(多态列::态射, {串典构::条目(d), 射});
}

// 串典操作 d k f: 态射 over the entries with an entry of key k ↦ (k, f
// value), any other entry ↦ itself.
enum class 操作项局 { 条, 局数 };
enum class 操作项步 { 入口 = 1, 得新值 };
enum class 操作项参 { 键, 射, 条, 参数数 };  // k and f captured, the entry

跳转 操作项码(翊文值* 帧) {
  using enum 操作项局;
  编译帧<操作项局, 操作项步, 操作项参> 上{帧, 操作项码};
  switch (上.步()) {
    case 操作项步::入口:
      if (!是条目(上.参数())) return 上.匹配失败(上.参数(), 条目匹配);
      if (!键同(键(上.参数()), 上.参(操作项参::键))) return 上.返回(上.参数());
      上[条] = 上.参数();
      return 上.调用(上.参(操作项参::射), 值(上[条]), 操作项步::得新值);
    case 操作项步::得新值: return 上.返回(键值项::造({键(上[条]), 上.结果()}));
    default: 上.未知序数();
  }
}

enum class 操作步 { 入口 = 1, 得新条目 };
enum class 操作参 { 典, 键, 射, 参数数 };

跳转 操作末(翊文值* 帧) {
  编译帧<无局, 操作步, 操作参> 上{帧, 操作末};
  switch (上.步()) {
    case 操作步::入口: {
      翊文值 d = 上.参(操作参::典);
      if (!是串典(d)) return 上.匹配失败(d, 典匹配);
      翊文值 射 = 造元组({函数指针值(操作项码), 上.参(操作参::键), 上.参(操作参::射)});
      return 上.依次调用(多态列::态射, {串典构::条目(上.参(操作参::典)), 射}, 操作步::得新条目);
    }
    case 操作步::得新条目: return 上.返回(串典构::造(上.结果()));
    default: 上.未知序数();
  }
}

// 串典引用操作 cell k f: the cell is written only once 串典操作 returned.
enum class 引用操作步 { 入口 = 1, 得新典 };
enum class 引用操作参 { 格, 键, 射, 参数数 };

跳转 引用操作末(翊文值* 帧) {
  编译帧<无局, 引用操作步, 引用操作参> 上{帧, 引用操作末};
  switch (上.步()) {
    case 引用操作步::入口: {
      翊文值 d = 翊文_读取引用(上.参(引用操作参::格));
      return 上.全调用<3, 操作末>({d, 上.参(引用操作参::键), 上.参数()}, 引用操作步::得新典);
    }
    case 引用操作步::得新典: return 上.返回(翊文_写入引用(上.结果(), 上.参(引用操作参::格)));
    default: 上.未知序数();
  }
}

void 填() {
  登记并填(串典, 构造定义<单参类型构, &串典>());
  // The type's value and the constructor build the same thing, as two values.
  登记并填(构造串典, 构造定义<串典构, &构造串典>());
  登记并填(空串典, 串典构::造(罄()));
  登记并填(串典态射, 柯里定义<2, 态射末>());
  登记并填(串典插入, 原生定义<插入体>());
  登记并填(串典查找, 原生定义<查找体>());
  登记并填(串典所有键, 原生帧定义<无参, 建局, 所有键体>());
  登记并填(串典读取, 原生帧定义<典键参, 无局, 读取体>());
  登记并填(串典删除, 原生帧定义<典键参, 建局, 删除体>());
  登记并填(存在键, 原生定义<存在键体>());
  登记并填(串典删除如果存在, 原生帧定义<典键参, 建局, 删除如果存在体>());
  登记并填(串典操作, 柯里定义<3, 操作末>());
  登记并填(串典引用操作, 柯里定义<3, 引用操作末>());
  登记并填(串典更新, 原生帧定义<更新参, 建局, 更新体>());
  登记并填(串典引用更新, 原生帧定义<更新参, 建局, 引用更新体>());
}

}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 标准库::数据结构::字典术
