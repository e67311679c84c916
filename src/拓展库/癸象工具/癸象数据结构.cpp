#include "拓展库/癸象工具/癸象数据结构.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "数值.h"

namespace 拓展库::癸象工具::癸象数据结构 {

翊文值 癸象;
翊文值 癸象空;
翊文值 癸象爻;
翊文值 癸象整数;
翊文值 癸象小数;
翊文值 癸象字符串;
翊文值 癸象数组;
翊文值 癸象对象;
翊文值 癸象字符串转义;
翊文值 癸象表示;

namespace {

#define 癸象匹配 \
  匹配失败文本("（癸象表示 值）：癸象空 ⇒ …；癸象爻 甲 ⇒ …；癸象整数 甲 ⇒ …；癸象小数 甲 ⇒ …；" \
               "癸象字符串 甲 ⇒ …；癸象数组 甲 ⇒ …；癸象对象 甲 ⇒ …")
#define 元素匹配 匹配失败文本("（态射 列 射）：罄 ⇒ …；缀 头 尾 ⇒ …")
#define 成员匹配 匹配失败文本("（癸象对象 成员）：（字符串 键，癸象 值） ⇒ …")

// The bytes of a string field; anything else is no 癸象.
void 串写入(std::string& 出, 翊文值 s, 翊文值 所在, const char* 文本) {
  if (!是串(s)) 原生匹配失败(所在, 文本);
  出 += '"';
  转义写入(出, 串字节址(s), 串长(s));
  出 += '"';
}

// One member's key and colon; the value follows.
void 键写入(std::string& 出, 翊文值 成员) {
  if (!癸象成员记::是(成员)) 原生匹配失败(成员, 成员匹配);
  串写入(出, 癸象成员记::取(成员, 成员域::键), 成员, 成员匹配);
  出 += ':';
}

// The list that a container still has to write, and whether it is an object.
struct 待写 {
  翊文值 余;
  bool 对象;
};

// The text of a result, joined as the pieces of a list are.
翊文值 成文(const 帧基& 上, const std::string& s) {
  if (s.size() > 0xFFFFFFFFull) 报错并中止("通字符拼接结果超过运行时长度上限");
  return ::成串(上, s);
}

翊文值 转义体(原生帧<无参>& 上) {
  std::string 出;
  翊文值 s = 上.参数();
  转义写入(出, 串字节址(s), 串长(s));
  return 成文(上, 出);
}

翊文值 表示体(原生帧<无参>& 上) {
  std::string 出;
  表示写入(出, 上.参数());
  return 成文(上, 出);
}

void 填() {
  登记并填(癸象, 类型构::造());
  登记并填(癸象空, 癸象空构::造());
  登记并填(癸象爻, 构造定义<癸象爻构, &癸象爻>());
  登记并填(癸象整数, 构造定义<癸象整数构, &癸象整数>());
  登记并填(癸象小数, 构造定义<癸象小数构, &癸象小数>());
  登记并填(癸象字符串, 构造定义<癸象字符串构, &癸象字符串>());
  登记并填(癸象数组, 构造定义<癸象数组构, &癸象数组>());
  登记并填(癸象对象, 构造定义<癸象对象构, &癸象对象>());
  登记并填(癸象字符串转义, 原生帧定义<无参, 无局, 转义体>());
  登记并填(癸象表示, 原生帧定义<无参, 无局, 表示体>());
}

}  // namespace

// Quote, backslash, newline and tab are escaped as bytes wherever they stand,
// also right before a stray continuation byte, so the reader always finds
// the string's real end. Everything else is copied raw.
void 转义写入(std::string& 出, const char* 字节, uint64_t 长) {
  uint64_t 始 = 0;
  for (uint64_t i = 0; i < 长; ++i) {
    const char* 换;
    switch (字节[i]) {
      case '\\': 换 = "\\\\"; break;
      case '\n': 换 = "\\n"; break;
      case '\t': 换 = "\\t"; break;
      case '"': 换 = "\\\""; break;
      default: continue;
    }
    出.append(字节 + 始, i - 始);
    出.append(换, 2);
    始 = i + 1;
  }
  出.append(字节 + 始, 长 - 始);
}

// Decimals are written in the C locale while it stands, as 小数表示 writes
// them, whatever locale the process has set.
namespace {
struct C区域下 {
  locale_t 原 = C区域() ? uselocale(C区域()) : (locale_t)0;
  ~C区域下() {
    if (C区域()) uselocale(原);
  }
};
}  // namespace

// Depth-first in list order, with the open containers on a stack of our own,
// so nesting costs no native stack.
void 表示写入(std::string& 出, 翊文值 v) {
  C区域下 区域;
  std::vector<待写> 栈;
  for (;;) {
    // Write v, or open it and go on with its first element.
    bool 开 = false;
    uint64_t 号 = 构造号(v);
    // Every constructor but the first holds one field.
    if (号 != 癸象空构::号 && (种类(v) != 种_构造器 || 字段数(v) != 1 || v.载荷 == 0))
      原生匹配失败(v, 癸象匹配);
    switch (号) {
      case 癸象空构::号: 出 += "null"; break;
      case 癸象爻构::号: 出 += 爻真(癸象爻构::值(v)) ? "true" : "false"; break;
      case 癸象整数构::号: {
        char 缓[24];
        int k = std::snprintf(缓, sizeof 缓, "%lld", (long long)整数值(癸象整数构::值(v)));
        出.append(缓, (size_t)k);
        break;
      }
      case 癸象小数构::号: {
        // The largest double has 309 integral digits, then six decimals.
        char 缓[400];
        int k = std::snprintf(缓, sizeof 缓, "%lf", 小数值(癸象小数构::值(v)));
        出.append(缓, (size_t)k);
        break;
      }
      case 癸象字符串构::号: 串写入(出, 癸象字符串构::值(v), v, 癸象匹配); break;
      case 癸象数组构::号:
      case 癸象对象构::号: {
        bool 对象 = 号 == 癸象对象构::号;
        翊文值 l = 对象 ? 癸象对象构::成员(v) : 癸象数组构::元素(v);
        出 += 对象 ? '{' : '[';
        if (是缀(l)) {
          栈.push_back({尾(l), 对象});
          if (对象) 键写入(出, 头(l));
          v = 对象 ? 癸象成员记::取(头(l), 成员域::值) : 头(l);
          开 = true;
        } else if (是罄(l)) {
          出 += 对象 ? '}' : ']';
        } else {
          原生匹配失败(l, 元素匹配);
        }
        break;
      }
      default: 原生匹配失败(v, 癸象匹配);
    }
    if (开) continue;
    // Close what is finished; go on with the next element of the innermost
    // container that has one.
    for (;;) {
      if (栈.empty()) return;
      待写& 顶 = 栈.back();
      翊文值 l = 顶.余;
      if (是缀(l)) {
        出 += ',';
        顶.余 = 尾(l);
        if (顶.对象) 键写入(出, 头(l));
        v = 顶.对象 ? 癸象成员记::取(头(l), 成员域::值) : 头(l);
        break;
      }
      if (!是罄(l)) 原生匹配失败(l, 元素匹配);
      出 += 顶.对象 ? '}' : ']';
      栈.pop_back();
    }
  }
}

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 拓展库::癸象工具::癸象数据结构
