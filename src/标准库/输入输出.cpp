/*
 * Start-up registers one slot holding 空值, so it offers nothing to call.
 */
#include "标准库/输入输出.h"

#include "编译码工具.h"

namespace 标准库::输入输出 {

翊文值 笔_;

namespace {
void 填() {
  登记并填(笔_, 空值);
}
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 标准库::输入输出
