/*
 * Renders trees, pairs and lists as one-line text, keeps a log of what the test closures did, and
 * runs tables of cases. For each case 核对 empties the log, sets the shared counter to 100 and
 * applies the definition. While that runs, 恒等码 and 构造码 add entries through 记; afterwards the
 * result and the log are compared with the row. 准备记录 must come before any use of 记 or 记录, as it
 * creates the cell they share.
 */
#include "树操作测试工具.h"

#include "拓展库/顺序标识符/顺序标识符.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"

namespace 树操测 {
namespace {
namespace 表示 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示;
namespace 基 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树基础操作;
namespace 序 = 拓展库::顺序标识符::顺序标识符;
翊文值 记录格;

跳转 恒等码(翊文值* 帧) {
  编译帧<> 上{帧, 恒等码};
  if (!上.在入口()) 上.未知序数();
  记("恒" + 表(上.参数()));
  return 上.返回(上.参数());
}
// 名 ↦ 通[「名」, 「y」].
跳转 构造码(翊文值* 帧) {
  编译帧<> 上{帧, 构造码};
  if (!上.在入口()) 上.未知序数();
  记("构" + 测试::文(上.参数()));
  return 上.返回(通({自由变量构::造(上.参数()), 名("y")}));
}
}  // namespace

std::string 表(翊文值 式) {
  std::string s;
  表示::写表达式(s, 式);
  return s;
}
std::string 对表(翊文值 对) {
  if (!基::名体::是(对)) return "(not a pair)";
  return 测试::文(基::名体::取(对, 基::名体域::名)) + " ▸ " + 表(基::名体::取(对, 基::名体域::体));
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
// Puts the new entry at the head, so the stored list runs newest first; 记录 turns it round by
// inserting at the front. After 记("a") and 记("b") the cell holds b, a and 记录 gives a, b.
void 记(const std::string& 事) { 翊文_写入引用(造缀(造串(事), 翊文_读取引用(记录格)), 记录格); }
std::vector<std::string> 记录() {
  std::vector<std::string> r;
  for (翊文值 v : 测试::列元素(翊文_读取引用(记录格))) r.insert(r.begin(), 测试::文(v));
  return r;
}

翊文值 恒等() { return 静态闭包<恒等码>(); }
翊文值 造体闭包() { return 静态闭包<构造码>(); }

const 述 树 = [](翊文值 v) { return 表(v); };
const 述 对 = [](翊文值 v) { return 对表(v); };
const 述 文 = [](翊文值 v) { return 测试::文(v); };
const 述 名列 = [](翊文值 v) { return 串列表(v); };
const 述 真假 = [](翊文值 v) { return std::string(爻真(v) ? "阳" : "阴"); };
const 述 数 = [](翊文值 v) { return std::to_string(整数值(v)); };

应用结果 应用(翊文值 f, const std::vector<翊文值>& a) {
  switch (a.size()) {
    case 1: return 测试::应用(f, {a[0]});
    case 2: return 测试::应用(f, {a[0], a[1]});
    case 3: return 测试::应用(f, {a[0], a[1], a[2]});
    case 4: return 测试::应用(f, {a[0], a[1], a[2], a[3]});
    default: ADD_FAILURE() << "1 to 4 arguments"; return {};
  }
}

void 核对(const std::vector<例>& 例表) {
  for (const 例& e : 例表) {
    SCOPED_TRACE(e.名);
    准备记录();
    定序(100);
    应用结果 r = 应用(*e.函, e.参());
    // A failed ASSERT returns from 核对, so the rows after it do not run; a failed EXPECT lets the
    // table go on.
    if (e.抛) {
      ASSERT_TRUE(r.抛出);
      EXPECT_EQ(测试::文(r.值), e.果);
    } else {
      ASSERT_FALSE(r.抛出) << (是串(r.值) ? 测试::文(r.值) : "");
      EXPECT_EQ(e.写(r.值), e.果);
    }
    EXPECT_EQ(记录(), e.调用);
    if (e.序后 >= 0) {
      EXPECT_EQ(当前序(), e.序后);
    }
  }
}
}  // namespace 树操测
