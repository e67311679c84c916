#include "标准库/数学运算/数组转换.h"

#include "标准库/数据结构/对子术.h"

namespace 标准库::数学运算::数组转换 {

翊文值 多态列转数组;
翊文值 数组转多态列;
翊文值 对子转数组;
翊文值 数组转对子;

namespace {
namespace 对 = 标准库::数据结构::对子术;

// 多态列转数组 l: the length, then the element array filled in list order.
// The array is one allocation, so room is made for it first.
翊文值 转数组体(原生帧<无参>& 上) {
  const char* 匹配 = 匹配失败文本("（长度 列）：罄 ⇒ …；缀 头 尾 ⇒ …");
  翊文值 坏;
  int64_t n = 列长(上.参数(), &坏);
  if (n < 0) 原生匹配失败(坏, 匹配);
  上.留出((uint64_t)n + 2);
  return 列转数组(上.参数(), 匹配);
}

// 数组转多态列 a: 打表 n over the element array, built from its back. The
// slots are read with the reference arrays' own bounds test, so a count
// beyond the array ends the program as reading that slot would; a count
// below 1 gives 罄.
enum class 转列局 { 组, 果, 局数 };

翊文值 转列体(原生帧<无参, 转列局>& 上) {
  using enum 转列局;
  上[组] = 翊文_读取引用数组(上.参数(), 整数(0));
  int64_t n = 整数值(翊文_读取引用数组(上.参数(), 整数(1)));
  if (n <= 0) return 罄();
  翊文_读取引用数组(上[组], 整数(n - 1));
  return 元组转列(上, 上[组], 上[果], (uint64_t)n);
}

翊文值 对子转数组体(翊文值 p) {
  if (!对::是对子(p, 2)) 原生匹配失败(p, 匹配失败文本("（对子转数组 对子）：（甲，乙） ⇒ …"));
  return 造元组({对::二对子::取(p, 对::二对域::零), 对::二对子::取(p, 对::二对域::一)});
}

翊文值 数组转对子体(翊文值 数组) {
  翊文值 零 = 翊文_读取引用数组(数组, 整数(0));
  翊文值 一 = 翊文_读取引用数组(数组, 整数(1));
  return 对::二对子::造({零, 一});
}

void 填() {
  登记并填(多态列转数组, 原生帧定义<无参, 无局, 转数组体>());
  登记并填(数组转多态列, 原生帧定义<无参, 转列局, 转列体>());
  登记并填(对子转数组, 原生定义<对子转数组体>());
  登记并填(数组转对子, 原生定义<数组转对子体>());
}
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 标准库::数学运算::数组转换
