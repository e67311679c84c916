#include "编译器核心/编译数据/编译配置/编译期输出.h"

#include <cstring>

#include "控制台.h"
#include "数值.h"
#include "字符串.h"
#include "标准库/操作系统/时间.h"
#include "标准库/输入输出/笔.h"
#include "编译器核心/编译数据/编译配置/全局配置.h"
#include "编译码工具.h"

namespace 编译器核心::编译数据::编译配置::编译期输出 {

翊文值 时间格式;
翊文值 详细调试打印行;
翊文值 非常详细调试打印行;
翊文值 编译调试打印行;
翊文值 编译调试条件检查;
翊文值 粗略调试打印行;
翊文值 非常粗略调试打印行;

namespace 配 = 全局配置;

namespace {
// 标识 among the strings of the list in the cell; every element is looked at.
bool 在列中(翊文值 格, std::string_view 标识) {
  bool 有 = false;
  for (翊文值 l = 翊文_读取引用(格); 是缀(l); l = 尾(l)) {
    翊文值 s = 头(l);
    if (是串(s) && 串长(s) == 标识.size() && std::memcmp(串字节址(s), 标识.data(), 标识.size()) == 0)
      有 = true;
  }
  return 有;
}
bool 在列中(翊文值 格, 翊文值 标识) {
  if (!是串(标识)) return false;
  return 在列中(格, std::string_view(串字节址(标识), 串长(标识)));
}
}  // namespace

bool 非常详细调试开启() { return 爻真(翊文_读取引用(配::打印非常详细调试信息)); }
bool 调试频道开启(std::string_view 标识) { return 在列中(配::编译调试打印标识符, 标识); }
bool 有调试输出() {
  return 爻真(翊文_读取引用(配::打印详细调试信息)) || 非常详细调试开启() || !是罄(翊文_读取引用(配::编译调试打印标识符));
}
bool 全无调试() { return !有调试输出() && 是罄(翊文_读取引用(配::编译调试条件检查标识符)); }

翊文值 日志时间戳() { return 翊文_格式化当前本地日期时间(时间格式); }

void 写日志行(翊文值 戳, std::string_view 文) {
  std::string 行(串字节址(戳), 串长(戳));
  行.append(文);
  翊文_标准错误打印行(造串(行));
}

namespace {
// The last steps of a printer: the stamp, then the message, then the line.
enum class 印局 { 消息, 戳, 局数 };
enum class 印步 { 入口 = 1, 得戳, 得消息 };
// 编译调试打印行 takes the channel first; the level printers take the message only.
enum class 频道参 { 标识, 消息, 参数数 };
template <class 参名>
using 印帧 = 编译帧<印局, 印步, 参名>;

template <class 参名>
跳转 印行(印帧<参名>& 上, 翊文值 消息) {
  上[印局::消息] = 消息;
  return 上.调用(标准库::操作系统::时间::当前日期时间格式表示, 时间格式, 印步::得戳);
}
template <class 参名>
跳转 取消息(印帧<参名>& 上) {
  上[印局::戳] = 上.结果();
  return 上.调用(上[印局::消息], 元值, 印步::得消息);
}
// The result and the stamp stay in the frame while room is made for the line.
template <class 参名>
跳转 写行(印帧<参名>& 上) {
  if (!是串(上.结果())) return 上.匹配失败(上.结果(), 匹配失败文本("（消息 元）：字符串"));
  上.留出(串槽数(串长(上[印局::戳]) + 串长(上.结果())));
  return 上.尾调用(标准库::输入输出::笔::标准错误打印行, 翊文_字符串拼接(上[印局::戳], 上.结果()));
}

// A level printer, gated by the boolean setting in 门.
template <翊文值* 门>
跳转 级别打印末(翊文值* 帧) {
  印帧<无参> 上{帧, 级别打印末<门>};
  switch (上.步()) {
    case 印步::入口:
      if (!爻真(翊文_读取引用(*门))) return 上.返回(元值);
      return 印行(上, 上.参数());
    case 印步::得戳: return 取消息(上);
    case 印步::得消息: return 写行(上);
    default: 上.未知序数();
  }
}

// 编译调试打印行 标识 消息.
跳转 频道打印末(翊文值* 帧) {
  印帧<频道参> 上{帧, 频道打印末};
  switch (上.步()) {
    case 印步::入口:
      if (!在列中(配::编译调试打印标识符, 上.参(频道参::标识))) return 上.返回(元值);
      return 印行(上, 上.参(频道参::消息));
    case 印步::得戳: return 取消息(上);
    case 印步::得消息: return 写行(上);
    default: 上.未知序数();
  }
}

// 编译调试条件检查 标识 检查: 检查 元 when the channel is on.
enum class 检查参 { 标识, 检查, 参数数 };
跳转 条件检查末(翊文值* 帧) {
  编译帧<无局, 单步, 检查参> 上{帧, 条件检查末};
  if (!上.在入口()) 上.未知序数();
  if (!在列中(配::编译调试条件检查标识符, 上.参(检查参::标识))) return 上.返回(元值);
  return 上.尾调用(上.参(检查参::检查), 元值);
}

void 填() {
  登记并填(时间格式, 静态串("[%Y-%m-%d %H:%M:%S] "));
  登记并填(详细调试打印行, 柯里定义<1, 级别打印末<&配::打印详细调试信息>>());
  登记并填(非常详细调试打印行, 柯里定义<1, 级别打印末<&配::打印非常详细调试信息>>());
  登记并填(编译调试打印行, 柯里定义<2, 频道打印末>());
  登记并填(编译调试条件检查, 柯里定义<2, 条件检查末>());
  登记并填(粗略调试打印行, 柯里定义<1, 级别打印末<&配::打印粗略调试信息>>());
  登记并填(非常粗略调试打印行, 柯里定义<1, 级别打印末<&配::打印非常粗略调试信息>>());
}
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 编译器核心::编译数据::编译配置::编译期输出
