#include "标准库/数据结构/特殊字符.h"

#include "字符串.h"
#include "编译码工具.h"

namespace 标准库::数据结构::特殊字符 {

翊文值 新行;
翊文值 制表;
翊文值 回车;
翊文值 回车换行;

namespace {

void 填() {
  登记并填(新行, 静态串("\n"));
  登记并填(制表, 静态串("    "));
  // Made when the module starts: heap strings, as 字节转字符串 gives them.
  登记并填(回车, 翊文_字节转字符串(整数(13)));
  登记并填(回车换行, 翊文_字符串拼接(回车, 新行));
}

}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 标准库::数据结构::特殊字符
