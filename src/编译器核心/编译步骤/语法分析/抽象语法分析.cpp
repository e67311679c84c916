#include "编译器核心/编译步骤/语法分析/抽象语法分析.h"

#include "编译器核心/编译步骤/语法分析/抽象语法分析_声明.h"

#include "编译器核心/编译数据/构造表.h"
#include "编译器核心/编译步骤/语法分析/抽象语法分析工具.h"
#include "编译器核心/编译步骤/语法分析/注释操作.h"
#include "编译器核心/编译步骤/语法分析/表达式解析.h"

namespace 编译器核心::编译步骤::语法分析::抽象语法分析 {

翊文值 抽象语法解析带注释声明列及语义标记;
翊文值 抽象语法解析编译单元带注释;

namespace {
namespace 注 = 注释操作;

#define 列匹配 匹配失败文本("（语句列）：罄 ⇒ …；缀 当前语句 语句列尾 ⇒ …")
#define 对匹配 匹配失败文本("（对）：（甲，乙）")
#define 三匹配 匹配失败文本("（三）：（甲，乙，丙）")

// Statements are parsed first to last, each before the next is looked at;
// what each gives waits in 已处理 (last first): (式, 标记) for a parsed
// statement, (注释们) for one of comments only. The unit is then built from
// the last statement back, as the recursion over the statements returns.
enum class 析局 { 文件, 余句, 已处理, 开头, 末尾, 前余, 后余, 标记, 单元, 源, 累, 局数 };
// The steps are named for the call each resumes after.
enum class 析步 { 入口 = 1, 开头步, 末尾步, 附着步, 解析步, 内注步, 外注步, 待定步 };
// 抽象语法解析带注释声明列及语义标记 当前文件名 语句列.
enum class 析参 { 文件, 语句列, 参数数 };
using 析帧 = 编译帧<析局, 析步, 析参>;

// What waits in 已处理: a parsed statement, or a statement of comments only.
enum class 句域 { 式, 标记, 域数 };
using 得句 = 元组记录<句域>;
enum class 注域 { 注释们, 域数 };
using 得注 = 元组记录<注域>;

// The list in 源 copied in front of the list in 末, through the locals.
翊文值 接(析帧& 上, 析局 源, 析局 末) {
  上[析局::累] = 罄();
  while (是缀(上[源])) {
    上[析局::累] = 造缀(头(上[源]), 上[析局::累]);
    上[源] = 尾(上[源]);
    上.循环点();
  }
  if (!是罄(上[源])) 原生匹配失败(上[源], 匹配失败文本("（附加 列一 列二）：罄 ⇒ …；缀 头 尾 ⇒ …"));
  return 就地反转(上[析局::累], 上[末]);
}

// 要标记 false: the caller drops the statements' markers (the unit alone is
// its result), so they are neither kept nor joined. 留式 false: the caller
// only asks whether the statements parse, so each statement's expression is
// dropped once it is built, and the unit holds 元 in its place; what
// building it does with the expressions (the comments of a statement of
// comments only wrap the next one) cannot fail on either.
template <bool 要标记, bool 留式 = true>
跳转 下句(析帧& 上);
template <bool 要标记, bool 留式 = true>
跳转 回程(析帧& 上);

template <bool 要标记, bool 留式 = true>
跳转 声明列末(翊文值* 帧) {
  using enum 析局;
  析帧 上{帧, 声明列末<要标记, 留式>};
  try {
    翊文值 r = 上.结果();
    switch (上.步()) {
      case 析步::入口:
        上[文件] = 上.参(析参::文件);
        上[余句] = 上.参数();
        // Only 余句 holds the statements, so each one can go once it is parsed.
        上.参数槽() = 空值;
        上[已处理] = 罄();
        return 下句<要标记, 留式>(上);
      case 析步::开头步:
        上[开头] = 查取(r, 注::开头域::注释们, 对匹配);
        return 上.调用(注::分离语句末尾注释, 查取(r, 注::开头域::余下, 对匹配), 析步::末尾步);
      case 析步::末尾步: {
        上[末尾] = 查取(r, 注::末尾域::注释们, 对匹配);
        翊文值 码列 = 查取(r, 注::末尾域::式们, 对匹配);
        if (是罄(码列)) {
          // Comments only: they wait for the next declaration.
          上[源] = 上[开头];
          翊文值 注释们 = 接(上, 源, 末尾);
          上[已处理] = 造缀(得注::造({注释们}), 上[已处理]);
          return 下句<要标记, 留式>(上);
        }
        return 上.调用(注::附着语句内部注释, 码列, 析步::附着步);
      }
      case 析步::附着步:
        上[前余] = 查取(r, 注::内部附着域::前置无归属, 三匹配);
        上[后余] = 查取(r, 注::内部附着域::后置无归属, 三匹配);
        // A caller that drops the expressions only needs them to parse.
        if constexpr (!留式)
          return 上.全调用<2, 表达式解析::检查解析末>({上[文件], 查取(r, 注::内部附着域::式们, 三匹配)}, 析步::解析步);
        return 上.依次调用(表达式解析::解表达式默认操作符及语义标记, {上[文件], 查取(r, 注::内部附着域::式们, 三匹配)},
                           析步::解析步);
      case 析步::解析步:
        上[标记] = 查取(r, 表达式解析::结果域::标记, 对匹配);
        return 上.依次调用(注::添加注释列到表达式, {查取(r, 表达式解析::结果域::式, 对匹配), 上[前余], 上[后余]},
                           析步::内注步);
      case 析步::内注步:
        return 上.依次调用(注::添加顶层注释到表达式, {r, 上[开头], 上[末尾]}, 析步::外注步);
      case 析步::外注步:
        上[已处理] = 造缀(得句::造({留式 ? r : 元值, 要标记 ? 上[标记] : 罄()}), 上[已处理]);
        return 下句<要标记, 留式>(上);
      case 析步::待定步:
        上[单元] = r;
        return 回程<要标记, 留式>(上);
      default: 上.未知序数();
    }
  } catch (const 翊文事故& e) {
    return 上.事故(e.消息);
  }
}

template <bool 要标记, bool 留式>
跳转 下句(析帧& 上) {
  using enum 析局;
  for (;;) {
    翊文值 l = 上[余句];
    if (是罄(l)) break;
    if (!是缀(l)) 原生匹配失败(l, 列匹配);
    上[余句] = 尾(l);
    翊文值 当前 = 头(l);
    翊文值 坏;
    int64_t n = 列长(当前, &坏);
    if (n < 0) 原生匹配失败(坏, 匹配失败文本("（长度 当前语句）：罄 ⇒ …；缀 头 尾 ⇒ …"));
    // An empty statement gives nothing.
    if (n > 0) return 上.调用(注::分离语句开头注释, 当前, 析步::开头步);
  }
  上[单元] = 构造带注释编译单元构::造(罄(), 罄());
  上[标记] = 罄();
  return 回程<要标记, 留式>(上);
}

template <bool 要标记, bool 留式>
跳转 回程(析帧& 上) {
  using enum 析局;
  while (是缀(上[已处理])) {
    翊文值 得 = 头(上[已处理]);
    上[已处理] = 尾(上[已处理]);
    if (得注::是(得)) {
      return 上.依次调用(注::带注释编译单元添加待定顶层注释, {上[单元], 得注::取(得, 注域::注释们)}, 析步::待定步);
    }
    上[源] = 得句::取(得, 句域::标记);
    翊文值 式 = 得句::取(得, 句域::式);
    翊文值 旧 = 上[单元];
    上[单元] = 构造带注释编译单元构::造(造缀(式, 构造带注释编译单元构::声明列(旧)),
                                       构造带注释编译单元构::文件尾注释(旧));
    if constexpr (要标记) 上[标记] = 接(上, 源, 标记);
  }
  return 上.返回(带标果::造({上[单元], 上[标记]}));
}

}  // namespace

// 抽象语法解析编译单元带注释 当前文件名 词法列, and 检查编译单元 (留式 false).
enum class 单元步 { 入口 = 1, 已切分, 已解析 };
enum class 单元参 { 文件, 词法列, 参数数 };
template <bool 留式>
跳转 编译单元末(翊文值* 帧) {
  编译帧<无局, 单元步, 单元参> 上{帧, 编译单元末<留式>};
  switch (上.步()) {
    case 单元步::入口: {
      翊文值 词法列 = 上.参数();
      上.参数槽() = 空值;
      return 上.调用(抽象语法分析工具::切分顶层语句, 词法列, 单元步::已切分);
    }
    case 单元步::已切分: {
      // The statements are the callee's alone from here on.
      翊文值 语句列 = 上.结果();
      上.结果槽() = 空值;
      return 上.全调用<2, 声明列末<false, 留式>>({上.参(单元参::文件), 语句列}, 单元步::已解析);
    }
    case 单元步::已解析: return 上.返回(带标果::取(上.结果(), 带标域::本));
    default: 上.未知序数();
  }
}
跳转 检查编译单元(翊文值* 帧) { return 编译单元末<false>(帧); }

namespace {

void 填() {
  填声明转换();
  登记并填(抽象语法解析带注释声明列及语义标记, 柯里定义<2, 声明列末<true>>());
  填声明列入口();
  登记并填(抽象语法解析编译单元带注释, 柯里定义<2, 编译单元末<true>>());
  填编译单元入口();
}
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 编译器核心::编译步骤::语法分析::抽象语法分析
