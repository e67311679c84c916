// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据: the syntax
// tree's types and constructors as definitions. Other modules build and
// match the values directly, through 构造表.h.
#pragma once
#include "编译器核心/编译数据/构造表.h"

// X(definition) in definition order, before and after the node kinds.
#define 抽象语法树数据前表(X)                                              \
  X(语法类) X(元类) X(函类) X(参数形式) X(隐式) X(显式) X(合并式) X(多参数形) \
  X(尾多参数形) X(定义透明性) X(定义透明) X(定义不透明) X(源码范围) X(注释方向) \
  X(前置注释) X(后置注释) X(节点名称) X(声明) X(表达式)
#define 抽象语法树数据后表(X)                                                \
  X(式节点) X(绑定) X(绑定变量) X(自由变量) X(文件定义列) X(表达式树组)       \
  X(带注释声明列) X(带注释编译单元) X(构造带注释编译单元)

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树数据 {
#define 抽象语法树数据_声明(名) extern 翊文值 名;
#define 抽象语法树数据_声明种(号, 名, 数, ...) extern 翊文值 名;
抽象语法树数据前表(抽象语法树数据_声明)
节点名称表(抽象语法树数据_声明种)
抽象语法树数据后表(抽象语法树数据_声明)
#undef 抽象语法树数据_声明
#undef 抽象语法树数据_声明种
跳转 初始化(翊文值* 帧);
}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树数据
