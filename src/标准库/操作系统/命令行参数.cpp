#include "标准库/操作系统/命令行参数.h"

#include "数值.h"
#include "编译码工具.h"

namespace 标准库::操作系统::命令行参数 {

翊文值 获取程序名;
翊文值 获取参数;

namespace {
翊文值 程序名体(翊文值) { return 翊文_获取命令行程序名(); }

// The runtime's array of the arguments as a list, in order.
enum class 参数局 { 组, 果, 局数 };
翊文值 参数体(原生帧<无参, 参数局>& 上) {
  using enum 参数局;
  return 数组转列(上, 翊文_获取命令行参数(), 上[组], 上[果]);
}

void 填() {
  登记并填(获取程序名, 原生定义<程序名体>());
  登记并填(获取参数, 原生帧定义<无参, 参数局, 参数体>());
}
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 标准库::操作系统::命令行参数
