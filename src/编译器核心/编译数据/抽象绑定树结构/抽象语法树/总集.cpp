#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/总集.h"

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量数据.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量表示方法.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/副作用检查.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/复杂度计算.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/序列化总集.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法友好表示方法.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树方法.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树相等方法.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/结构名称操作数据.h"
#include "编译码工具.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::总集 {

#define 抽象语法树总集_定义(源, 名) 翊文值 名;
抽象语法树总集表(抽象语法树总集_定义)
#undef 抽象语法树总集_定义

namespace {
// The types and constructors of the data modules are taken as they are:
// their slots hold the constructor values and functions, so copying them
// keeps the numbers, the field orders and the closures. The start-up chain
// runs this after every module copied here.
void 填() {
#define 抽象语法树总集_填(源, 名) 登记并填(名, 抽象语法树::源::名);
  抽象语法树总集表(抽象语法树总集_填)
#undef 抽象语法树总集_填
}
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::总集
