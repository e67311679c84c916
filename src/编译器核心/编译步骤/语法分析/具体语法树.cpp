#include "编译器核心/编译步骤/语法分析/具体语法树.h"

#include <cstring>

#include "编译器核心/编译数据/构造表.h"

namespace 编译器核心::编译步骤::语法分析::具体语法树 {

翊文值 源码信息;
翊文值 顶层匹配;

namespace {
bool 同串(翊文值 a, 翊文值 b) {
  return 是串(a) && 是串(b) && 串长(a) == 串长(b) &&
         std::memcmp(串字节址(a), 串字节址(b), 串长(a)) == 0;
}

// 顶层匹配 输入 字列: each code point of the keyword against one
// one-character token, in order; 可有 of the tokens after them.
翊文值 顶层匹配体(翊文值 入, 翊文值 字) {
  for (; 是缀(字); 字 = 尾(字)) {
    if (!是缀(入)) return 可无构::造();
    翊文值 当前 = 头(入);
    if (!是词(当前, 具体字符节点构::号)) return 可无构::造();
    if (!同串(头(字), 具体字符节点构::字符(式节点名称(当前)))) return 可无构::造();
    入 = 尾(入);
  }
  if (!是罄(字)) 原生匹配失败(字, 匹配失败文本("（顶层匹配 输入 字列）：罄 ⇒ …；缀 字列首 字列尾 ⇒ …"));
  return 可有构::造(入);
}

void 填() {
  登记并填(源码信息, 类型构::造());
  登记并填(顶层匹配, 原生定义<顶层匹配体>());
}
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 编译器核心::编译步骤::语法分析::具体语法树
