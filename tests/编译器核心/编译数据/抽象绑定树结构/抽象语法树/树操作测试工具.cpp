#include "树操作测试工具.h"

#include "拓展库/顺序标识符/顺序标识符.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"

namespace 树操测 {
namespace {
namespace 表示 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示;
namespace 序 = 拓展库::顺序标识符::顺序标识符;
翊文值 记录格;

跳转 恒等码(翊文值* 帧) {
  编译帧<> 上{帧, 恒等码};
  if (上.序数() != 1) 上.未知序数();
  记("恒" + 表(上.参数()));
  return 上.返回(上.参数());
}
}  // namespace

std::string 表(翊文值 式) {
  std::string s;
  表示::写表达式(s, 式);
  return s;
}
std::string 对表(翊文值 对) {
  if (种类(对) != 种_元组 || 计数(对) != 2) return "(not a pair)";
  return 测试::文(元组项(对, 0)) + " ▸ " + 表(元组项(对, 1));
}
std::string 串列表(翊文值 l) {
  std::string r;
  for (翊文值 s : 测试::列元素(l)) {
    if (!r.empty()) r += ",";
    r += 测试::文(s);
  }
  return r;
}
std::string 式列表(翊文值 l) {
  std::string r;
  for (翊文值 s : 测试::列元素(l)) {
    if (!r.empty()) r += " ";
    r += 表(s);
  }
  return r;
}

void 定序(int64_t n) { 翊文_写入引用(整数(n), 序::内部存储); }
int64_t 当前序() { return 整数值(翊文_读取引用(序::内部存储)); }

void 准备记录() {
  记录格 = 翊文_新建引用(罄());
  翊文_登记垃圾回收根(静态对象值(&记录格));
}
void 记(const std::string& 事) { 翊文_写入引用(造缀(造串(事), 翊文_读取引用(记录格)), 记录格); }
std::vector<std::string> 记录() {
  std::vector<std::string> r;
  for (翊文值 v : 测试::列元素(翊文_读取引用(记录格))) r.insert(r.begin(), 测试::文(v));
  return r;
}

翊文值 恒等() { return 静态闭包<恒等码>(); }
}  // namespace 树操测
