// The formatting driver: a pass runs lexer, parser, layout scan, the piece
// transforms and the layout loop; passes repeat until one returns its input;
// the result must lex to the very tokens of the input, comments and their
// directions included.
#include "源码排版/排版驱动.h"

#include "源码排版/总集.h"
#include "源码排版/排版循环.h"

#include "字符串.h"
#include "编译器核心/编译数据/构造表.h"
#include "编译器核心/编译步骤/语法分析/词法解析.h"
#include "编译码工具.h"
#include "标准库/数据结构/字符串术.h"

// The parser's entry comes with its own module; until it is linked in, a
// pass raises instead of jumping through null.
namespace 编译器核心::编译步骤::语法分析::抽象语法分析 {
[[gnu::weak]] extern 翊文值 抽象语法解析编译单元带注释;
}

namespace 源码排版::总集 {

翊文值 确认带注释编译单元;
翊文值 注释方向相等;
翊文值 词法相等;
翊文值 词法列相等;
翊文值 格式化源码一次;
翊文值 格式化源码至稳定;
翊文值 格式化源码;

namespace {
namespace 词法 = 编译器核心::编译步骤::语法分析::词法解析;
namespace 分析 = 编译器核心::编译步骤::语法分析::抽象语法分析;

constexpr int64_t 最多遍数 = 50;

// The slot of a stage, or a raise naming the missing stage.
翊文值 阶段(const 翊文值* 槽, const char* 名) {
  if (槽 == nullptr) throw 翊文事故{std::string("排版缺少阶段：") + 名};
  return *槽;
}

bool 同串(翊文值 a, 翊文值 b) { return 爻真(翊文_字符串相等(a, b)); }

翊文值 确认体(const 翊文值* 参) {
  if (!构造带注释编译单元构::是(参[0])) 原生匹配失败(参[0], 匹配失败文本("（确认带注释编译单元 单元）"));
  return 元值;
}

bool 方向同(翊文值 甲, 翊文值 乙) {
  return (前置注释构::是(甲) && 前置注释构::是(乙)) || (后置注释构::是(甲) && 后置注释构::是(乙));
}

翊文值 方向相等体(const 翊文值* 参) { return 爻(方向同(参[0], 参[1])); }
翊文值 词法相等体(const 翊文值* 参) { return 爻(词法同(参[0], 参[1])); }
翊文值 词法列相等体(const 翊文值* 参) { return 爻(词法列同(参[0], 参[1])); }

// ---- one pass ----------------------------------------------------------------
enum class 一次局 { 路, 宽, 源, 词, 片, 局数 };

跳转 一次末(翊文值* 帧) {
  using enum 一次局;
  编译帧<一次局> 上{帧, 一次末};
  return 原生步(上, [&]() -> 跳转 {
    switch (上.序数()) {
      case 1:
        上[路] = 上.捕获(0);
        上[宽] = 上.捕获(1);
        上[源] = 上.参数();
        if (整数值(上[宽]) < 10) return 上.事故("最大行宽不可小于十");
        return 上.调用(词法::词法解析顶层, 上[源], 13);
      case 13:
        上[词] = 上.结果();
        return 上.依次调用(阶段(&分析::抽象语法解析编译单元带注释, "抽象语法解析编译单元带注释"),
                           {上[路], 上[词]}, 12);
      case 12:
        确认体(&上.槽(3));
        return 上.调用(标准库::数据结构::字符串术::串转通字符, 上[源], 11);
      case 11: return 上.调用(扫描源码布局, 上.结果(), 10);
      case 10:
        return 上.依次调用(结合源码布局与词法, {上.结果(), 上[词]}, 9);
      case 9: return 上.调用(词法转排版片列, 上.结果(), 8);
      case 8: return 上.调用(合并相邻文字片, 上.结果(), 7);
      case 7: return 上.调用(拆模式文字片列, 上.结果(), 6);
      case 6:
        return 上.依次调用(标注构造器缩进, {常爻(false), 上.结果()}, 5);
      case 5:
        上[片] = 上.结果();
        return 上.依次调用(构造排版状态,
                           {罄(), 整数(0), 整数(0), 罄(), 罄(), 整数(-1)}, 4);
      case 4:
        return 上.依次调用(排版片列,
                           {上.结果(), 上[片], 整数(0), 整数(2), 整数(0), 上[宽], 常爻(false), 整数(-1)}, 3);
      case 3: return 上.依次调用(排版状态保证换行, {上.结果(), 整数(1)}, 2);
      case 2: return 上.尾调用(排版状态结果, 上.结果());
      default: 上.未知序数();
    }
  });
}

// ---- to a fixed point ----------------------------------------------------------
enum class 稳定局 { 数, 路, 宽, 源, 局数 };

跳转 稳定末(翊文值* 帧) {
  using enum 稳定局;
  编译帧<稳定局> 上{帧, 稳定末};
  switch (上.序数()) {
    case 1:
      上[数] = 上.捕获(0);
      上[路] = 上.捕获(1);
      上[宽] = 上.捕获(2);
      上[源] = 上.参数();
      if (整数值(上[数]) == 0) return 上.事故("源码排版未能收敛到稳定结果");
      return 上.全调用<3, 一次末>({上[路], 上[宽], 上[源]}, 2);
    case 2:
      if (同串(上.结果(), 上[源])) return 上.返回(上.结果());
      return 上.全尾调用<4, 稳定末>({整数((int64_t)((uint64_t)整数值(上[数]) - 1)), 上[路], 上[宽], 上.结果()});
    default: 上.未知序数();
  }
}

// ---- the whole: passes, then the token check -------------------------------------
enum class 格式化局 { 源, 果, 甲, 局数 };

跳转 格式化末(翊文值* 帧) {
  using enum 格式化局;
  编译帧<格式化局> 上{帧, 格式化末};
  switch (上.序数()) {
    case 1:
      上[源] = 上.参数();
      return 上.全调用<4, 稳定末>({整数(最多遍数), 上.捕获(0), 上.捕获(1), 上[源]}, 4);
    case 4:
      上[果] = 上.结果();
      return 上.调用(词法::词法解析顶层, 上[源], 3);
    case 3:
      上[甲] = 上.结果();
      return 上.调用(词法::词法解析顶层, 上[果], 2);
    case 2:
      if (!词法列同(上[甲], 上.结果())) return 上.事故("源码排版改变了词法内容或注释方向");
      return 上.返回(上[果]);
    default: 上.未知序数();
  }
}
}  // namespace

bool 词法同(翊文值 甲, 翊文值 乙) {
  if (自由变量构::是(甲) && 自由变量构::是(乙)) return 同串(自由变量构::取<0>(甲), 自由变量构::取<0>(乙));
  if (!式节点构::是(甲) || !式节点构::是(乙)) return false;
  if (!是罄(式节点构::取<1>(甲)) || !是罄(式节点构::取<1>(乙))) return false;
  翊文值 名甲 = 式节点构::取<0>(甲), 名乙 = 式节点构::取<0>(乙);
  if (具体字符节点构::是(名甲) && 具体字符节点构::是(名乙))
    return 同串(具体字符节点构::取<0>(名甲), 具体字符节点构::取<0>(名乙));
  if (字符串节点构::是(名甲) && 字符串节点构::是(名乙))
    return 同串(字符串节点构::取<0>(名甲), 字符串节点构::取<0>(名乙));
  if (词法注释节点构::是(名甲) && 词法注释节点构::是(名乙))
    return 同串(词法注释节点构::取<0>(名甲), 词法注释节点构::取<0>(名乙)) &&
           方向同(词法注释节点构::取<1>(名甲), 词法注释节点构::取<1>(名乙));
  return false;
}

// Walks both lists to the end of the shorter one, as the pairwise 且 does.
bool 词法列同(翊文值 甲, 翊文值 乙) {
  bool 同 = true;
  while (是缀(甲) && 是缀(乙)) {
    同 = 词法同(头(甲), 头(乙)) && 同;
    甲 = 尾(甲);
    乙 = 尾(乙);
  }
  return 同 && 是罄(甲) && 是罄(乙);
}

void 填驱动部分() {
  登记并填(确认带注释编译单元, 原生定义<1, 确认体>());
  登记并填(注释方向相等, 原生定义<2, 方向相等体>());
  登记并填(词法相等, 原生定义<2, 词法相等体>());
  登记并填(词法列相等, 原生定义<2, 词法列相等体>());
  登记并填(格式化源码一次, 柯里定义<3, 一次末>());
  登记并填(格式化源码至稳定, 柯里定义<4, 稳定末>());
  登记并填(格式化源码, 柯里定义<3, 格式化末>());
}

// Until the module's initialiser calls 填驱动部分 and 填排版部分 in their
// places, the command and the tests fill the two groups through this, once
// per start-up.
void 接入排版部分() {
  if (格式化源码.标签 != 0) return;
  填驱动部分();
  填排版部分();
}

}  // namespace 源码排版::总集
