#include "标准库/语言核心/异常.h"

#include "编译码工具.h"

namespace 标准库::语言核心::异常 {

翊文值 抛出异常;
翊文值 内建尝试运行;
翊文值 发生事故;
翊文值 尝试运行;

namespace {

// 抛出异常 x: the current handler applied to x.
// The handler's result (when it returns at all) is the raise's result.
enum class 转交步 { 入口 = 1, 得果 };

跳转 抛出异常码(翊文值* 帧) {
  编译帧<无局, 转交步> 上{帧, 抛出异常码};
  switch (上.步()) {
    case 转交步::入口: return 上.调用(翊文_获取当前异常处理器(), 上.参数(), 转交步::得果);
    case 转交步::得果: return 上.返回(上.结果());
    default: 上.未知序数();
  }
}

// The handler that 内建尝试运行 installs: captures (previous handler, escape
// number, (body, handler)). Puts the previous handler back, runs the user's
// handler on top of the abandoned body, then makes the try call return.
enum class 捕获步 { 入口 = 1, 处理完 };
enum class 捕获参 { 原处理器, 编号, 体与处理, 异常, 参数数 };

跳转 捕获处理码(翊文值* 帧) {
  using enum 捕获参;
  编译帧<无局, 捕获步, 捕获参> 上{帧, 捕获处理码};
  switch (上.步()) {
    case 捕获步::入口:
      翊文_设置当前异常处理器(上.参(原处理器));
      return 上.调用(尝试对::取(上.参(体与处理), 尝试对域::处理), 上.参(异常), 捕获步::处理完);
    case 捕获步::处理完: return 续延逃逸(上.参(编号).载荷, 上.结果());
    default: 上.未知序数();
  }
}

// 内建尝试运行 (body, handler).
enum class 尝试局 { 原处理器, 编号, 局数 };
enum class 尝试步 { 入口 = 1, 体返回 };

跳转 内建尝试运行码(翊文值* 帧) {
  using enum 尝试局;
  编译帧<尝试局, 尝试步> 上{帧, 内建尝试运行码};
  switch (上.步()) {
    case 尝试步::入口: {
      翊文值 n = 翊文_获取下个续延异常编号();
      翊文_设置续延异常处理器(n, 栈指针值(帧));
      上[原处理器] = 翊文_获取当前异常处理器();
      上[编号] = n;
      翊文值 处理 = 造元组({函数指针值(捕获处理码), 上[原处理器], n, 上.参数()});
      翊文_设置当前异常处理器(处理);
      return 上.调用(尝试对::取(上.参数(), 尝试对域::体), 元值, 尝试步::体返回);
    }
    case 尝试步::体返回:  // the body returned; an escape resumes this frame elsewhere
      翊文_设置当前异常处理器(上[原处理器]);
      续延结束(上[编号].载荷);
      return 上.返回(上.结果());
    default: 上.未知序数();
  }
}

跳转 发生事故码(翊文值* 帧) {
  编译帧<无局, 转交步> 上{帧, 发生事故码};
  switch (上.步()) {
    case 转交步::入口: return 上.调用(抛出异常, 上.参数(), 转交步::得果);
    case 转交步::得果: return 上.返回(上.结果());
    default: 上.未知序数();
  }
}

// Last stage of 尝试运行 body handler.
enum class 尝试运行参 { 体, 处理, 参数数 };
跳转 尝试运行末(翊文值* 帧) {
  编译帧<无局, 转交步, 尝试运行参> 上{帧, 尝试运行末};
  switch (上.步()) {
    case 转交步::入口:
      return 上.调用(内建尝试运行, 尝试对::造({上.参(尝试运行参::体), 上.参(尝试运行参::处理)}), 转交步::得果);
    case 转交步::得果: return 上.返回(上.结果());
    default: 上.未知序数();
  }
}

void 填() {
  登记并填(抛出异常, 柯里定义<1, 抛出异常码>());
  登记并填(内建尝试运行, 柯里定义<1, 内建尝试运行码>());
  登记并填(发生事故, 柯里定义<1, 发生事故码>());
  登记并填(尝试运行, 柯里定义<2, 尝试运行末>());
}

}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 标准库::语言核心::异常
