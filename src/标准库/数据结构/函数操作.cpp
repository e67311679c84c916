#include "标准库/数据结构/函数操作.h"

#include "标准库/数据结构/对子术.h"
#include "编译码工具.h"

namespace 标准库::数据结构::函数操作 {

翊文值 柯里化;
翊文值 逆柯里化;

namespace {

// 柯里化 f a b: f applied to the new pair (a, b), as a tail call.
enum class 柯里化参 { 射, 甲, 乙, 参数数 };

跳转 柯里化末(翊文值* 帧) {
  编译帧<无局, 单步, 柯里化参> 上{帧, 柯里化末};
  if (!上.在入口()) 上.未知序数();
  翊文值 对 = 对子术::二对子::造({上.参(柯里化参::甲), 上.参(柯里化参::乙)});
  return 上.尾调用(上.参(柯里化参::射), 对);
}

// 逆柯里化 f p: f applied to p's first element, then the result to its second.
enum class 逆柯里化步 { 入口 = 1, 得首果 };
enum class 逆柯里化参 { 射, 对, 参数数 };

跳转 逆柯里化末(翊文值* 帧) {
  using 对 = 对子术::二对子;
  using enum 对子术::二对域;
  编译帧<无局, 逆柯里化步, 逆柯里化参> 上{帧, 逆柯里化末};
  switch (上.步()) {
    case 逆柯里化步::入口: return 上.调用(上.参(逆柯里化参::射), 对::取(上.参数(), 零), 逆柯里化步::得首果);
    case 逆柯里化步::得首果: return 上.尾调用(上.结果(), 对::取(上.参数(), 一));
    default: 上.未知序数();
  }
}

void 填() {
  登记并填(柯里化, 柯里定义<3, 柯里化末>());
  登记并填(逆柯里化, 柯里定义<2, 逆柯里化末>());
}

}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 标准库::数据结构::函数操作
