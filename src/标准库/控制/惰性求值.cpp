#include "标准库/控制/惰性求值.h"

#include "编译码工具.h"

namespace 标准库::控制::惰性求值 {

翊文值 行;

namespace {
// 行 t: t applied to 元 as a tail call; nothing is cached.
跳转 行码(翊文值* 帧) {
  编译帧<> 上{帧, 行码};
  if (!上.在入口()) 上.未知序数();
  return 上.尾调用(上.参数(), 元值);
}

void 填() { 登记并填(行, 柯里定义<1, 行码>()); }
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 标准库::控制::惰性求值
