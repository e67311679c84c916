// 源码排版/总集: the initialiser. Each group of definitions is filled by its
// own file, in the module's order.
#include "源码排版/总集.h"

#include "源码排版/排版内部.h"

namespace 源码排版::总集 {
namespace {
void 填() {
  填数据模型();
  填驱动部分();
  填宽度与追加();
  填当前行();
  填若对齐();
  填写文本();
  填布局扫描();
  填结合();
  填合并();
  填而锚();
  填拆分();
  填声明标注();
  填片列查询();
  填缩进规则();
  填排版部分();
}
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }
}  // namespace 源码排版::总集
