#include "编译器核心/编译步骤/语法分析/抽象语法分析工具.h"

#include "编译器核心/编译步骤/语法分析/抽象语法分析工具_结构名.h"

#include <cstring>

#include "编译器核心/编译数据/构造表.h"

namespace 编译器核心::编译步骤::语法分析::抽象语法分析工具 {

翊文值 切分顶层语句;
翊文值 添加非空顶层语句;

namespace {
#define 列匹配 匹配失败文本("（扫描 圆括号深度 反当前 反句们 剩余输入）：罄 ⇒ …；缀 当前 输入尾 ⇒ …")
#define 当前列匹配 匹配失败文本("（添加非空顶层语句 反句们 反当前）：罄 ⇒ …；缀 头 尾 ⇒ …")

enum class 切局 { 余, 反当前, 反句们, 局数 };
// 添加非空顶层语句 反句们 反当前.
enum class 添加参 { 反句们, 反当前, 参数数 };

// A one-character token without children whose character is the bytes 字.
bool 是字(翊文值 式, const char* 字) {
  if (!是词(式, 具体字符节点构::号)) return false;
  翊文值 c = 具体字符节点构::字符(式节点名称(式));
  size_t n = std::strlen(字);
  return 是串(c) && 串长(c) == n && 字节同(串字节址(c), 字, n);
}

// 反句们 with the open statement (反当前, last token first) closed, when it
// holds a token. 新 says the cells of 反当前 are this walk's own, which may
// be turned round in place; the argument of the definition is copied.
template <class 帧>
void 收句(帧& 上, bool 新) {
  using enum 切局;
  if (是罄(上[反当前])) return;
  if (!是缀(上[反当前])) 原生匹配失败(上[反当前], 当前列匹配);
  翊文值 句;
  if (新) {
    句 = 就地反转(上[反当前], 罄());
  } else {
    上[余] = 上[反当前];
    上[反当前] = 罄();
    while (是缀(上[余])) {
      上[反当前] = 造缀(头(上[余]), 上[反当前]);
      上[余] = 尾(上[余]);
      上.循环点();
    }
    if (!是罄(上[余])) 原生匹配失败(上[余], 当前列匹配);
    句 = 上[反当前];
  }
  上[反句们] = 造缀(句, 上[反句们]);
}

翊文值 添加非空体(原生帧<添加参, 切局>& 上) {
  using enum 切局;
  上[反句们] = 上.参(添加参::反句们);
  上[反当前] = 上.参(添加参::反当前);
  收句(上, false);
  return 上[反句们];
}

// The parentheses are counted only so that a "。" inside them stays a
// token; their balance is nobody's business here.
翊文值 切分体(原生帧<无参, 切局>& 上) {
  using enum 切局;
  上[余] = 上.参数();
  上[反当前] = 罄();
  上[反句们] = 罄();
  int64_t 深度 = 0;
  for (;;) {
    翊文值 l = 上[余];
    if (是罄(l)) break;
    if (!是缀(l)) 原生匹配失败(l, 列匹配);
    翊文值 当前 = 头(l);
    上[余] = 尾(l);
    if (是字(当前, "。") && 深度 == 0) {
      收句(上, true);
      上[反当前] = 罄();
    } else {
      if (是字(当前, "（")) {
        ++深度;
      } else if (是字(当前, "）") && 深度 > 0) {
        --深度;
      }
      上[反当前] = 造缀(当前, 上[反当前]);
    }
    上.循环点();
  }
  收句(上, true);
  return 就地反转(上[反句们], 罄());
}

void 填() {
  填文件操作种类();
  登记并填(添加非空顶层语句, 原生帧定义<添加参, 切局, 添加非空体>());
  登记并填(切分顶层语句, 原生帧定义<无参, 切局, 切分体>());
  填结构名();
}
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 编译器核心::编译步骤::语法分析::抽象语法分析工具
