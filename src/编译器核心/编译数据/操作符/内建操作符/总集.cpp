#include "编译器核心/编译数据/操作符/内建操作符/总集.h"

#include "拓展库/顺序标识符/顺序标识符.h"
#include "标准库/数据结构/多态列.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量数据.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量表示方法.h"
#include "编译器核心/编译数据/操作符/内建操作符/文言符集.h"
#include "编译器核心/编译数据/构造表.h"
#include "编译码工具.h"

namespace 编译器核心::编译数据::操作符::内建操作符::总集 {

翊文值 内建符;
翊文值 默认操作符;

namespace {
namespace 树 = 抽象绑定树结构::抽象语法树;
namespace 列 = 标准库::数据结构::多态列;

// The elaboration of the constant 参[0]: its node, whatever the arguments.
翊文值 常量阐述体(const 翊文值* 参) { return 可有构::造(式节点构::造(内建节点构::造(参[0]), 罄())); }

// The operator of one constant: its printed name as the one keyword, then a
// fresh id, then the elaboration, then the printed name again as template.
enum class 常量符局 { 键, 级, 阐述, 局数 };
跳转 常量符末(翊文值* 帧) {
  using enum 常量符局;
  编译帧<常量符局> 上{帧, 常量符末};
  switch (上.序数()) {
    case 1: return 上.调用(树::内建常量表示方法::内建常量表示, 上.参数(), 5);
    case 5: 上[键] = 上.结果(); return 上.调用(拓展库::顺序标识符::顺序标识符::下个序数, 元值, 4);
    case 4: 上[级] = 上.结果(); return 上.调用(原生定义<3, 常量阐述体>(), 上.参数(), 3);
    case 3: 上[阐述] = 上.结果(); return 上.调用(树::内建常量表示方法::内建常量表示, 上.参数(), 2);
    case 2:
      return 上.返回(构造操作符构::造(造缀(字符串组件构::造(上[键]), 罄()), 上[级], 上[阐述], 上.结果()));
    default: 上.未知序数();
  }
}

跳转 初始化码(翊文值* 帧) {
  编译帧<> 上{帧, 初始化码};
  switch (上.序数()) {
    case 1:
      上.发布();
      return 上.依次调用(列::态射, {树::内建常量数据::所有内建常量, 柯里定义<1, 常量符末>()}, 3);
    case 3:
      登记并填(内建符, 上.结果());
      return 上.依次调用(列::附加, {文言符集::文言符集, 内建符}, 2);
    case 2: 登记并填(默认操作符, 上.结果()); return 上.返回(空值);
    default: 上.未知序数();
  }
}
}  // namespace

跳转 初始化(翊文值* 帧) { return 初始化码(帧); }

}  // namespace 编译器核心::编译数据::操作符::内建操作符::总集
