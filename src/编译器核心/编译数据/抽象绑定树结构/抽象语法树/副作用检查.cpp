#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/副作用检查.h"

#include "标准库/数据结构/多态列.h"
#include "标准库/输入输出/笔.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::副作用检查 {

翊文值 表达式无副作用;

namespace {
namespace 基 = 抽象语法树基础操作;
namespace 多 = 标准库::数据结构::多态列;

// The recursion runs on the language stack, one frame per level; the
// children's order and every stop are the definition's own.
enum class 副局 { 余, 果, 局数 };  // children still to examine; the first answer
enum class 副步 { 入口 = 1, 得条件子, 得定值, 得前项, 已打印, 得后项 };
using 副帧 = 编译帧<副局, 副步>;

跳转 无副作用末(翊文值* 帧);

跳转 查(副帧& 上, 翊文值 式, 副步 续) { return 上.全调用<1, 无副作用末>({式}, 续); }
跳转 尾查(副帧& 上, 翊文值 式) { return 上.全尾调用<1, 无副作用末>({式}); }

// The body of the binder 绑 opened, examined as the last action.
跳转 开而查(副帧& 上, 翊文值 绑) {
  return 原生步(上, [&] {
    基::工作栈 栈{上};
    return 尾查(上, 基::名体::取(基::开抽象(栈, 绑), 基::名体域::体));
  });
}

跳转 未有(副帧& 上, 翊文值 式) {
  std::string m = "未有副作用检查310：";
  抽象语法树表示::写表达式(m, 式);
  return 上.事故(m);
}

跳转 无副作用末(翊文值* 帧) {
  using enum 副局;
  副帧 上{帧, 无副作用末};
  switch (上.步()) {
    case 副步::入口: break;
    case 副步::已打印: return 上.事故("不应当出现绑定");
    case 副步::得条件子: {  // a conditional: the next child while every one so far is 阳
      if (!爻真(上.结果())) return 上.返回(常爻(false));
      翊文值 l = 上[余];
      上[余] = 尾(l);
      if (是罄(尾(l))) return 尾查(上, 头(l));
      return 查(上, 头(l), 副步::得条件子);
    }
    case 副步::得定值:  // a let: its body only when the value is 阳
      if (!爻真(上.结果())) return 上.返回(常爻(false));
      return 开而查(上, 头(上[余]));
    case 副步::得前项:  // a sequence: the second as well, whatever the first gave
      上[果] = 上.结果();
      return 查(上, 头(上[余]), 副步::得后项);
    case 副步::得后项: return 上.返回(常爻(爻真(上[果]) && 爻真(上.结果())));
    default: 上.未知序数();
  }
  翊文值 式 = 上.参数();
  if (自由变量构::是(式)) return 上.返回(常爻(true));
  if (绑定构::是(式)) return 上.调用(标准库::输入输出::笔::打印行, 静态串("「发生事故」60"), 副步::已打印);
  if (绑定变量构::是(式)) return 未有(上, 式);
  if (!式节点构::是(式)) return 上.匹配失败(式, 式匹配("表达式无副作用 式"));
  翊文值 l = 式节点参数(式), 坏;
  int64_t n = 列长(l, &坏);
  if (n < 0) return 上.匹配失败(坏, 列型匹配("表达式无副作用 式"));
  auto 第 = [&](int64_t i) {
    翊文值 c = l;
    for (; i > 0; --i) c = 尾(c);
    return 头(c);
  };
  switch (节点种(式)) {
    case 拉姆达抽象构::号:
      if (n == 1) return 上.返回(常爻(true));
      break;
    case 字符串节点构::号: case 整数节点构::号: case 小数节点构::号: case 擦除后类型节点构::号:
    case 文件引用节点构::号: case 文件定义引用节点构::号: case 文件定义内存引用节点构::号:
    case 空值节点构::号: case 函数引用节点构::号:
      if (n == 0) return 上.返回(常爻(true));
      break;
    case 函数调用构::号: case 解析后外部调用节点无类型构::号: return 上.返回(常爻(false));
    case 续延调用节点构::号: case 拉姆达抽象续延构::号: case 函数调用续延构::号: case 文件定义存储节点构::号:
      if (n == 1) return 上.返回(常爻(false));
      break;
    case 元组更新节点构::号: case 续延调用返回节点构::号: case 函数尾调用构::号:
      if (n == 2) return 上.返回(常爻(false));
      break;
    case 函数全局声明节点构::号:
      if (n == 0) return 上.返回(常爻(false));
      break;
    case 模式匹配构::号:
      if (n < 1) break;
      [[fallthrough]];
    case 展开后内建节点构::号: case 元组构造节点构::号: case 元组类型节点构::号: case 栈元组构造节点构::号:
    case 展开后唯一构造器节点构::号: case 唯一构造器序数元组节点构::号:
    case 唯一构造器序数元组投影序数节点构::号: case 唯一构造器序数元组投影元组节点构::号:
      return 上.依次尾调用(多::全部符合, {表达式无副作用, l});
    case 结构投影构::号: case 结构投影带序数构::号: case 自由变量标注节点构::号: case 元组解构节点构::号:
      if (n == 1) return 尾查(上, 第(0));
      break;
    case 常量模式匹配分支构::号:
      if (n == 2) return 尾查(上, 第(1));
      break;
    case 变量模式匹配分支构::号: case 唯一构造器模式匹配分支构::号:
      if (n == 1) return 开而查(上, 第(0));
      break;
    case 递归节点构::号:
      if (n == 2) return 开而查(上, 第(1));
      break;
    case 爻分支节点构::号:
      if (n == 3) {
        上[余] = 尾(l);
        return 查(上, 第(0), 副步::得条件子);
      }
      break;
    case 内联虑构::号:
      if (n == 2) {
        上[余] = 尾(l);
        return 查(上, 第(0), 副步::得定值);
      }
      break;
    case 顺序执行节点构::号:
      if (n == 2) {
        上[余] = 尾(l);
        return 查(上, 第(0), 副步::得前项);
      }
      break;
    default: break;
  }
  return 未有(上, 式);
}

void 填() { 登记并填(表达式无副作用, 柯里定义<1, 无副作用末>()); }
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::副作用检查
