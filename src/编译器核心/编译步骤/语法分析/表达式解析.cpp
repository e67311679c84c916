#include "编译器核心/编译步骤/语法分析/表达式解析.h"

#include <initializer_list>
#include <iterator>
#include <string_view>

#include "标准库/数据结构/爻术.h"
#include "编译器核心/编译数据/操作符/内建操作符/内建操作符对象定义.h"
#include "编译器核心/编译数据/操作符/内建操作符/内建操作符类型定义.h"
#include "编译器核心/编译数据/构造表.h"
#include "编译码工具.h"

namespace 编译器核心::编译步骤::语法分析::表达式解析 {

翊文值 操作符在集合中;
翊文值 结构操作符们;
翊文值 类型操作符们;
翊文值 控制操作符们;
翊文值 操作符标记种类;
翊文值 规约组件语义标记;

namespace {
using 标准库::数据结构::爻术::常爻;

// Operator identity is the id, never the template.
bool 在集合中(翊文值 符, 翊文值 集合) {
  int64_t 级 = 整数值(构造操作符构::级(符));
  for (; 是缀(集合); 集合 = 尾(集合))
    if (整数值(构造操作符构::级(头(集合))) == 级) return true;
  return false;
}
翊文值 在集合中体(const 翊文值* 参) { return 常爻(在集合中(参[0], 参[1])); }

bool 开头是(翊文值 串, std::string_view 前缀) {
  return 串长(串) >= 前缀.size() && std::string_view(串址(串), 前缀.size()) == 前缀;
}

// The group's kind for every keyword of a grouped operator, else by the
// keyword's text: the printed names of the built-in constants.
翊文值 标记种类(翊文值 符, 翊文值 关键词) {
  if (在集合中(符, 结构操作符们)) return 结构操作符标记构::造();
  if (在集合中(符, 类型操作符们)) return 类型操作符标记构::造();
  if (在集合中(符, 控制操作符们)) return 控制操作符标记构::造();
  if (开头是(关键词, "《《内建类型：")) return 内建类型标记构::造();
  if (开头是(关键词, "《《内建函数：")) return 内建函数标记构::造();
  if (开头是(关键词, "《《内建")) return 内建常量标记构::造();
  return 普通操作符标记构::造();
}
翊文值 标记种类体(const 翊文值* 参) { return 标记种类(参[0], 参[1]); }

// The markup of one reduction: the stack elements and the components pair
// up in order. An operand brings the markup it gathered; the last list is
// shared, the others are copied in front of it.
enum class 标记局 { 局数 };
翊文值 规约标记体(原生帧<3, 标记局>& 上) {
  翊文值 坏;
  int64_t 素数 = 列长(上.参(1), &坏), 件数 = 列长(上.参(2), &坏);
  if (素数 != 件数) throw 翊文事故{"规约组件与栈素数量不一致"};
  uint64_t 槽 = 8;
  for (翊文值 l = 上.参(1); 是缀(l); l = 尾(l)) {
    翊文值 素 = 头(l);
    槽 += 8 + (栈式构::是(素) ? 2 * (uint64_t)列长(栈式构::标记(素), &坏) : 0);
  }
  上.留出(槽);
  // Each element's entries, newest first; the last element's list stays as it is.
  翊文值 倒 = 罄(), 末 = 罄();
  翊文值 件 = 上.参(2);
  for (翊文值 l = 上.参(1); 是缀(l); l = 尾(l), 件 = 尾(件)) {
    翊文值 素 = 头(l), 组件 = 头(件);
    翊文值 头标记 = 罄();
    if (栈式构::是(素) && 元素组件构::是(组件)) {
      头标记 = 栈式构::标记(素);
    } else if (栈绑定构::是(素) && (元素组件构::是(组件) || 绑定组件构::是(组件))) {
      头标记 = 造缀(构造语义标记草稿构::造(绑定标识符标记构::造(), 栈绑定构::名称(素)), 罄());
    } else if (栈操作符构::是(素) && 字符串组件构::是(组件)) {
      翊文值 键 = 栈操作符构::关键词(素);
      头标记 = 造缀(构造语义标记草稿构::造(标记种类(上.参(0), 键), 键), 罄());
    }
    if (!是缀(尾(l))) {
      末 = 头标记;
      break;
    }
    for (翊文值 m = 头标记; 是缀(m); m = 尾(m)) 倒 = 造缀(头(m), 倒);
  }
  return 就地反转(倒, 末);
}

void 填组(翊文值& 槽, std::initializer_list<翊文值*> 成员) {
  翊文值 l = 罄();
  for (auto it = std::rbegin(成员); it != std::rend(成员); ++it) l = 造缀(**it, l);
  登记并填(槽, l);
}

void 填() {
  using namespace 编译数据::操作符::内建操作符::内建操作符对象定义;
  using namespace 编译数据::操作符::内建操作符::内建操作符类型定义;
  登记并填(操作符在集合中, 原生定义<2, 在集合中体>());
  填组(结构操作符们, {&顶层寻操作符, &顶层寻观操作符, &顶层寻诵操作符, &顶层寻观诵操作符, &顶层观操作符,
                      &顶层观诵操作符, &顶层诵操作符, &顶层构造声明操作符, &顶层类型声明操作符,
                      &顶层不透明定义声明操作符, &顶层透明定义声明操作符});
  填组(类型操作符们, {&普通函数类型操作符, &派函数类型操作符, &隐派函数类型操作符, &隐派函数无类型类型操作符,
                      &对子类型操作符, &类型判断操作符});
  填组(控制操作符们, {&模式匹配分支符, &模式匹配分支汇总符, &模式匹配符, &爻分支符, &过期的不动点操作符,
                      &递归内联虑操作符, &拉姆达操作符, &有类型的拉姆达操作符, &隐拉姆达操作符, &内联虑操作符});
  登记并填(操作符标记种类, 原生定义<2, 标记种类体>());
  登记并填(规约组件语义标记, 原生帧定义<3, 标记局, 规约标记体>());
  // The reduction, the search and the entry points follow here, then the
  // two forward-reference cells are set.
}
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 编译器核心::编译步骤::语法分析::表达式解析
