// The command: 【最大显示列数】 文件路径…. Every file is read and formatted
// before the first is written, so an error in any of them leaves all files as
// they were.
#include "源码格式化/入口.h"

#include "源码排版/排版驱动.h"
#include "标准库/数据结构/整数操作.h"
#include "标准库/操作系统/命令行参数.h"
#include "标准库/操作系统/文件系统.h"
#include "标准库/操作系统/进程.h"
#include "标准库/输入输出/笔.h"
#include "文件.h"
#include "编译码工具.h"

namespace 源码格式化::入口 {

翊文值 退出格式化;
翊文值 行宽文字有效;
翊文值 待写文件;
翊文值 生成待写文件;
翊文值 写回格式化文件;
翊文值 按行宽格式化;

namespace {
namespace 文件 = 标准库::操作系统::文件系统;

constexpr int64_t 默认行宽 = 120;
const char* const 用法 = "用法：qk格式化 【最大显示列数】 文件路径【文件路径……】";

// ---- 退出格式化 消息 代码 -------------------------------------------------------
enum class 退出局 { 码, 局数 };

跳转 退出末(翊文值* 帧) {
  using enum 退出局;
  编译帧<退出局> 上{帧, 退出末};
  switch (上.序数()) {
    case 1:
      上[码] = 上.参数();
      return 上.调用(标准库::输入输出::笔::标准错误打印行, 上.捕获(0), 2);
    case 2: return 上.尾调用(标准库::操作系统::进程::退出, 上[码]);
    default: 上.未知序数();
  }
}

// Digits only, at least one: no sign, blank or point. Bytes of a character of
// several bytes are never ASCII digits, so a byte walk judges code points.
bool 行宽文字(翊文值 文) {
  uint64_t n = 串长(文);
  const char* p = 串址(文);
  if (n == 0) return false;
  for (uint64_t i = 0; i < n; ++i)
    if (p[i] < '0' || p[i] > '9') return false;
  return true;
}
翊文值 行宽文字有效体(const 翊文值* 参) { return 爻(行宽文字(参[0])); }

// ---- 生成待写文件 最大行宽 路径们 -------------------------------------------------
enum class 生成局 { 宽, 余, 路, 果, 局数 };

跳转 生成末(翊文值* 帧) {
  using enum 生成局;
  编译帧<生成局> 上{帧, 生成末};
  switch (上.序数()) {
    case 1:
      上[宽] = 上.捕获(0);
      上[余] = 上.参数();
      上[果] = 罄();
      break;
    case 3:
      return 上.依次调用(源码排版::总集::格式化源码, {上[路], 上[宽], 上.结果()}, 2);
    case 2: {
      翊文值 对 = 造元组({上[路], 上.结果()});
      上[果] = 造缀(对, 上[果]);
      break;
    }
    default: 上.未知序数();
  }
  翊文值 l = 上[余];
  if (是缀(l)) {
    上[路] = 头(l);
    上[余] = 尾(l);
    // A FIFO would hold the command at the read; it is refused like a file
    // that cannot be opened, before anything is written.
    if (是串(上[路])) 翊文_拒绝管道文件(上[路]);
    return 上.调用(文件::读文件, 上[路], 3);
  }
  if (!是罄(l)) return 上.匹配失败(l, 匹配失败文本("（生成待写文件 最大行宽 路径们）"));
  return 上.返回(就地反转(上[果], 罄()));
}

// ---- 写回格式化文件 文件们 -----------------------------------------------------
enum class 写回局 { 余, 局数 };

跳转 写回末(翊文值* 帧) {
  using enum 写回局;
  编译帧<写回局> 上{帧, 写回末};
  switch (上.序数()) {
    case 1: 上[余] = 上.参数(); break;
    case 2: break;
    default: 上.未知序数();
  }
  翊文值 l = 上[余];
  if (是缀(l)) {
    翊文值 对 = 头(l);
    上[余] = 尾(l);
    return 上.依次调用(文件::写文件, {元组项(对, 0), 元组项(对, 1)}, 2);
  }
  if (!是罄(l)) return 上.匹配失败(l, 匹配失败文本("（写回格式化文件 文件们）"));
  return 上.返回(元值);
}

// ---- 按行宽格式化 最大行宽 路径们 -------------------------------------------------
跳转 按行宽末(翊文值* 帧) {
  编译帧<> 上{帧, 按行宽末};
  switch (上.序数()) {
    case 1:
      if (整数值(上.捕获(0)) < 10) return 上.全尾调用<2, 退出末>({静态串("最大显示列数不可小于十"), 整数(2)});
      return 上.全调用<2, 生成末>({上.捕获(0), 上.参数()}, 2);
    case 2: return 上.全尾调用<1, 写回末>({上.结果()});
    default: 上.未知序数();
  }
}

// ---- the command itself -----------------------------------------------------
enum class 命令局 { 参, 局数 };

跳转 命令(翊文值* 帧) {
  using enum 命令局;
  编译帧<命令局> 上{帧, 命令};
  switch (上.序数()) {
    case 1:
      上.发布();
      填();
      return 上.调用(标准库::操作系统::命令行参数::获取参数, 元值, 4);
    case 4: {
      上[参] = 上.结果();
      翊文值 l = 上[参];
      if (是罄(l)) return 上.全调用<2, 退出末>({静态串(用法), 整数(2)}, 2);
      if (是罄(尾(l))) {
        翊文值 一 = 造缀(头(l), 罄());
        return 上.全调用<2, 按行宽末>({整数(默认行宽), 一}, 2);
      }
      if (!行宽文字(头(l))) return 上.全调用<2, 按行宽末>({整数(默认行宽), l}, 2);
      return 上.调用(标准库::数据结构::整数操作::理解整数, 头(l), 3);
    }
    case 3: return 上.全调用<2, 按行宽末>({上.结果(), 尾(上[参])}, 2);
    case 2: return 上.返回(空值);
    default: 上.未知序数();
  }
}
}  // namespace

void 填() {
  登记并填(退出格式化, 柯里定义<2, 退出末>());
  登记并填(行宽文字有效, 原生定义<1, 行宽文字有效体>());
  登记并填(待写文件, 类型构::造());
  登记并填(生成待写文件, 柯里定义<2, 生成末>());
  登记并填(写回格式化文件, 柯里定义<1, 写回末>());
  登记并填(按行宽格式化, 柯里定义<2, 按行宽末>());
}

跳转 初始化(翊文值* 帧) { return 命令(帧); }

}  // namespace 源码格式化::入口
