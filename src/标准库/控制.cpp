/*
 * Registers both folder entries at start-up, each holding only 空值.
 */
#include "标准库/控制.h"

#include "编译码工具.h"

namespace 标准库::控制 {

翊文值 惰性求值_;
翊文值 异步_;

namespace {
void 填() {
  登记并填(惰性求值_, 空值);
  登记并填(异步_, 空值);
}
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 标准库::控制
