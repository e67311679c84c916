#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/抽象语法树反序列化节点名称.h"

#include <string_view>
#include <unordered_map>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/抽象语法树反序列化工具.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::抽象语法树反序列化节点名称 {

翊文值 节点名称反序列化;

namespace {
namespace 癸 = 拓展库::癸象工具::癸象数据结构;
namespace 工具 = 抽象语法树序列化工具;
namespace 表示 = 抽象语法树::抽象语法树表示;
using namespace 抽象语法树反序列化工具;
using 工具::字段式;

// Kind numbers by name: the kinds a bare string names, and those with an
// object form.
struct 名表 {
  std::unordered_map<std::string_view, uint64_t> 裸, 对象;
  名表() {
    for (uint64_t k = 1; k <= 节点名称种数; ++k) {
      const 工具::种形* 形 = 工具::节点种形(k);
      if (形->字段数 == 0) 裸.emplace(形->名, k);
      if (形->键数 > 0) 对象.emplace(形->名, k);
    }
    // The one bare form the writer never gives: one implicit parameter.
    裸.emplace(工具::节点种形(隐式派类型节点构::号)->名, 隐式派类型节点构::号);
  }
};
const 名表& 名们() {
  static const 名表 表;
  return 表;
}

uint64_t 查(const std::unordered_map<std::string_view, uint64_t>& 表, std::string_view 名) {
  auto it = 表.find(名);
  return it == 表.end() ? 0 : it->second;
}

constexpr std::string_view 不识别 = "不识别的癸象表达式：";

// The value kind that the object's pattern fixes for a field; the
// enumerations are checked by their readers.
bool 值式合(字段式 式, 翊文值 v) {
  switch (式) {
    case 字段式::整数: return 象是<癸::癸象整数构>(v);
    case 字段式::小数: return 象是<癸::癸象小数构>(v);
    case 字段式::串: return 象是<癸::癸象字符串构>(v);
    case 字段式::串列: return 象是<癸::癸象数组构>(v);
    default: return true;
  }
}

翊文值 字段读(字段式 式, 翊文值 v) {
  switch (式) {
    case 字段式::参式: return 参式读(v);
    case 字段式::常量: return 常量读(v);
    case 字段式::透明性: return 透明性读(v);
    case 字段式::作: return 作读(v);
    case 字段式::整数: return 癸::癸象整数构::值(v);
    case 字段式::小数: return 癸::癸象小数构::值(v);
    default: return 癸::癸象字符串构::值(v);
  }
}

// 节点名称反序列化 j. The string list of 表达式树组节点 is built in the
// frame's locals with safe points.
enum class 名称读局 { 余, 果, 局数 };  // array elements left, strings newest first

翊文值 节点名称读体(原生帧<无参, 名称读局>& 上) {
  using enum 名称读局;
  翊文值 j = 上.参数();
  std::string_view 名;
  if (象串文(j, &名)) {
    uint64_t k = 查(名们().裸, 名);
    if (k == 隐式派类型节点构::号) return 隐式派类型节点构::造(整数(1));
    if (k == 0) 带文抛出(上, 不识别, j);
    return 空构造(k);
  }
  uint64_t k = 首名(j, "名称", &名) ? 查(名们().对象, 名) : 0;
  if (k == 0) 带文抛出(上, 不识别, j);
  const 工具::种形* 形 = 工具::节点种形(k);
  std::string_view 键[4] = {"名称"};
  for (unsigned i = 0; i < 形->键数; ++i) 键[i + 1] = 形->键[i];
  翊文值 值[4];
  bool 合 = 对象匹配(j, 键, 形->键数 + 1u, 值);
  for (unsigned i = 0; 合 && i < 形->键数; ++i) 合 = 值式合(形->式[i], 值[i + 1]);
  if (!合) 带文抛出(上, 不识别, j);
  if (k == 表达式树组节点构::号) {
    上[余] = 癸::癸象数组构::元素(值[1]);
    上[果] = 罄();
    while (是缀(上[余])) {
      翊文值 元 = 头(上[余]);
      if (!象是<癸::癸象字符串构>(元)) throw 翊文事故{"对象格式不正确232"};
      上[果] = 造缀(癸::癸象字符串构::值(元), 上[果]);
      上[余] = 尾(上[余]);
      上.循环点();
    }
    if (!是罄(上[余])) 原生匹配失败(上[余], 序列化态射匹配);
    return 表达式树组节点构::造(就地反转(上[果], 罄()));
  }
  翊文值 f[3];
  for (unsigned i = 0; i < 形->键数; ++i) f[i] = 字段读(形->式[i], 值[i + 1]);
  if (k == 小数节点构::号) return 小数节点构::造(f[0], 小数数字记录::造({f[1], f[2]}));
  switch (形->字段数) {
    case 1: return 造构造(k, {f[0]});
    case 2: return 造构造(k, {f[0], f[1]});
    default: return 造构造(k, {f[0], f[1], f[2]});
  }
}

void 填() { 登记并填(节点名称反序列化, 原生帧定义<无参, 名称读局, 节点名称读体>()); }
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::抽象语法树反序列化节点名称
