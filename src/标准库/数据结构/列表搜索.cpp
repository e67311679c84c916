#include "标准库/数据结构/列表搜索.h"

#include <string>

#include "字符串.h"
#include "标准库/数据结构/对子术.h"
#include "编译码工具.h"

namespace 标准库::数据结构::列表搜索 {

翊文值 通用列表查找;
翊文值 列表查找;
翊文值 列表读取;
翊文值 列表删除;
翊文值 列表查找二;
翊文值 列表读取二;

namespace {

// Searches walk the list in a loop: constant stack whatever its length.
// String keys are compared byte for byte, the entry's key first.

#define 项匹配(式, 项) 匹配失败文本("（" 式 "）：罄 ⇒ …；缀 " 项 " 尾 ⇒ …")

// An entry of at least 宽 slots, as the association list's type promises.
bool 是项(翊文值 e, uint64_t 宽) { return 种类(e) == 种_元组 && 计数(e) >= 宽; }
// The key of an entry of either kind.
inline 翊文值 项键(翊文值 e) { return 键值项::取(e, 键值域::键); }

// The first entry of l whose key is 键, or false when there is none. A node
// that is no list cell, or an entry that is no tuple of 宽 slots, ends in the
// match failure of 文本.
bool 找项(翊文值 l, 翊文值 键, uint64_t 宽, const char* 文本, 翊文值* 项) {
  for (;;) {
    if (是罄(l)) return false;
    if (!是缀(l)) 原生匹配失败(l, 文本);
    翊文值 e = 头(l);
    if (!是项(e, 宽)) 原生匹配失败(e, 文本);
    if (爻真(翊文_字符串相等(项键(e), 键))) {
      *项 = e;
      return true;
    }
    l = 尾(l);
  }
}

// The not-found message: 前缀, the key, "，列表：" and the keys of the whole
// list joined by "，". It is raised as one new string, with room made for it
// first.
[[noreturn]] void 未找到(const 帧基& 上, const char* 前缀, 翊文值 键, 翊文值 l) {
  std::string 文 = 前缀;
  文.append(串字节址(键), 串长(键));
  文 += "，列表：";
  for (bool 首 = true; 是缀(l); l = 尾(l), 首 = false) {
    if (!首) 文 += "，";
    翊文值 k = 项键(头(l));
    文.append(串字节址(k), 串长(k));
  }
  上.留出(串槽数(文.size()));
  throw 翊文事故{文};
}

// 通用列表查找 比较 列 键: 比较 (entry key) 键 for each entry up to the first
// 阳, whose value it gives.
enum class 通查局 { 比, 余, 值, 局数 };
enum class 通查步 { 入口 = 1, 比完 };
enum class 通查参 { 比较, 列, 键, 参数数 };

跳转 通用列表查找末(翊文值* 帧) {
  using enum 通查局;
  编译帧<通查局, 通查步, 通查参> 上{帧, 通用列表查找末};
  switch (上.步()) {
    case 通查步::入口:
      上[比] = 上.参(通查参::比较);
      上[余] = 上.参(通查参::列);
      break;
    case 通查步::比完:
      if (爻真(上.结果())) return 上.返回(可有构::造(上[值]));
      break;
    default: 上.未知序数();
  }
  翊文值 l = 上[余];
  if (是罄(l)) return 上.返回(可无构::造());
  const char* 文本 = 项匹配("通用列表查找 比较 列 键", "（键，值）");
  if (!是缀(l)) return 上.匹配失败(l, 文本);
  翊文值 e = 头(l);
  if (!是项(e, 2)) return 上.匹配失败(e, 文本);
  上[余] = 尾(l);
  上[值] = 键值项::取(e, 键值域::值);
  return 上.依次调用(上[比], {项键(e), 上.参(通查参::键)}, 通查步::比完);
}

// The two values of an entry (键，值一，值二), as a new pair.
翊文值 两值(翊文值 e) {
  return 对子术::二对子::造({键双值项::取(e, 键双值域::值一), 键双值项::取(e, 键双值域::值二)});
}

#define 二项 "（键，值）"
#define 三项 "（键，值一，值二）"

// The arguments of the searches that raise: the list, then the key.
enum class 列键参 { 列, 键, 参数数 };

翊文值 列表查找体(翊文值 l, 翊文值 键) {
  翊文值 e;
  if (!找项(l, 键, 2, 项匹配("列表查找 列 键", 二项), &e)) return 可无构::造();
  return 可有构::造(键值项::取(e, 键值域::值));
}

翊文值 列表读取体(原生帧<列键参>& 上) {
  翊文值 e;
  if (!找项(上.参(列键参::列), 上.参(列键参::键), 2, 项匹配("列表读取 列 键", 二项), &e))
    未找到(上, "列表读取未找到：", 上.参(列键参::键), 上.参(列键参::列));
  return 键值项::取(e, 键值域::值);
}

// 列表删除 列 键: the entries before the first match rebuilt, in new cells
// and pairs, in front of the very tail after it.
enum class 删局 { 余, 果, 局数 };

翊文值 列表删除体(原生帧<列键参, 删局>& 上) {
  using enum 删局;
  const char* 文本 = 项匹配("列表删除 列 键", 二项);
  上[余] = 上.参(列键参::列);
  上[果] = 罄();
  for (;;) {
    翊文值 l = 上[余];
    if (是罄(l)) 未找到(上, "列表删除未找到：", 上.参(列键参::键), 上.参(列键参::列));
    if (!是缀(l)) 原生匹配失败(l, 文本);
    翊文值 e = 头(l);
    if (!是项(e, 2)) 原生匹配失败(e, 文本);
    if (爻真(翊文_字符串相等(项键(e), 上.参(列键参::键)))) return 就地反转(上[果], 尾(l));
    翊文值 新项 = 键值项::造({项键(e), 键值项::取(e, 键值域::值)});
    上[果] = 造缀(新项, 上[果]);
    上[余] = 尾(l);
    上.循环点();
  }
}

翊文值 列表查找二体(翊文值 l, 翊文值 键) {
  翊文值 e;
  if (!找项(l, 键, 3, 项匹配("列表查找二 列 键", 三项), &e)) return 可无构::造();
  return 可有构::造(两值(e));
}

翊文值 列表读取二体(原生帧<列键参>& 上) {
  翊文值 e;
  if (!找项(上.参(列键参::列), 上.参(列键参::键), 3, 项匹配("列表读取二 列 键", 三项), &e))
    未找到(上, "列表查找二未找到：", 上.参(列键参::键), 上.参(列键参::列));
  return 两值(e);
}

void 填() {
  登记并填(通用列表查找, 柯里定义<3, 通用列表查找末>());
  登记并填(列表查找, 原生定义<列表查找体>());
  登记并填(列表读取, 原生帧定义<列键参, 无局, 列表读取体>());
  登记并填(列表删除, 原生帧定义<列键参, 删局, 列表删除体>());
  登记并填(列表查找二, 原生定义<列表查找二体>());
  登记并填(列表读取二, 原生帧定义<列键参, 无局, 列表读取二体>());
}

}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 标准库::数据结构::列表搜索
