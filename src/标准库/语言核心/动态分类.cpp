/*
 * Gives the shared start-up routine an empty fill, so nothing is registered.
 */
#include "标准库/语言核心/动态分类.h"

#include "编译码工具.h"

namespace 标准库::语言核心::动态分类 {

namespace {
void 填() {}
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 标准库::语言核心::动态分类
