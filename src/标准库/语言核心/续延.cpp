#include "标准库/语言核心/续延.h"

#include "编译码工具.h"

namespace 标准库::语言核心::续延 {

翊文值 以当前续延调用;

namespace {

// The escape continuation: captures (handler at entry, escape number). Puts
// the handler back, then makes that call return v; the runtime refuses a
// number whose call has already returned.
enum class 逃逸参 { 处理器, 编号, 值, 参数数 };
跳转 逃逸码(翊文值* 帧) {
  编译帧<无局, 单步, 逃逸参> 上{帧, 逃逸码};
  if (!上.在入口()) 上.未知序数();
  翊文_设置当前异常处理器(上.参(逃逸参::处理器));
  return 续延逃逸(上.参(逃逸参::编号).载荷, 上.参数());
}

// 以当前续延调用 f, in this frame, which the escape table names.
enum class 续延局 { 编号, 局数 };
enum class 续延步 { 入口 = 1, 函数返回 };

跳转 以当前续延调用码(翊文值* 帧) {
  using enum 续延局;
  编译帧<续延局, 续延步> 上{帧, 以当前续延调用码};
  switch (上.步()) {
    case 续延步::入口: {
      翊文值 n = 翊文_获取下个续延异常编号();
      翊文_设置续延异常处理器(n, 栈指针值(帧));
      上[编号] = n;
      翊文值 k = 造元组({函数指针值(逃逸码), 翊文_获取当前异常处理器(), n});
      return 上.调用(上.参数(), k, 续延步::函数返回);
    }
    case 续延步::函数返回:  // f returned; an escape resumes this frame elsewhere
      续延结束(上[编号].载荷);
      return 上.返回(上.结果());
    default: 上.未知序数();
  }
}

void 填() { 登记并填(以当前续延调用, 柯里定义<1, 以当前续延调用码>()); }

}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 标准库::语言核心::续延
