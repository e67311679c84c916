#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法友好表示方法.h"

#include "数值.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/复杂度计算.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"
#include "编译器核心/编译数据/抽象绑定树结构/模块操作.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法友好表示方法 {

翊文值 换行;
翊文值 缩进长度;
翊文值 抽象语法友好表示;
翊文值 抽象语法友好表示顶层;
翊文值 表达式树组友好表示;

namespace {
namespace 基 = 抽象语法树基础操作;
namespace 表示 = 抽象语法树表示;
using 基::工作栈;
using 模块操作::定义项;
using 模块操作::定义项域;

constexpr int64_t 缩进 = 2;

[[noreturn]] void 过长() { 报错并中止("字符串拼接结果超过运行时长度上限"); }

// 换行 k: a newline and k times two blanks.
void 写行(std::string& 出, int64_t k) {
  uint64_t 空 = k > 0 ? 2 * (uint64_t)k : 0;
  if (k > 0 && (uint64_t)k > 串长上限 / 2) 过长();
  if (出.size() + 1 + 空 > 串长上限) 过长();
  出 += '\n';
  出.append(空, ' ');
}

int64_t 加(int64_t k, int64_t d) { return 整数加值(k, d); }

// The text is written in one buffer, in text order. What a layout still
// has to write after a part that renders a subtree waits on the work stack,
// three slots an item: what, a value, a level. A value is read from its
// slot only while nothing can collect.
enum 项 : int64_t { 写文项, 行项, 渲阳项, 渲阴项 };
// The slots of an item, from its first, and their count.
enum 项位 : uint32_t { 码位, 值位, 层位, 项宽 };

struct 渲染器 {
  工作栈& 栈;
  std::string 出;

  void 推(项 码, 翊文值 v, int64_t k) {
    栈.推(整数(码));
    栈.推(v);
    栈.推(整数(k));
  }
  void 文(const char* s) { 推(写文项, 静态串(s), 0); }
  void 渲(bool 另起, int64_t k, 翊文值 式) { 推(另起 ? 渲阳项 : 渲阴项, 式, k); }
  void 写名(翊文值 名) { 出.append(基::串视(名, 串型匹配("抽象语法友好表示 另起 层数 式"))); }

  // The binder 绑 opened: its name written, its body back. The item in
  // render stays on the stack meanwhile, so it is seen by a collection.
  翊文值 开(翊文值 绑) {
    翊文值 对 = 基::开抽象(栈, 绑);
    写名(基::名体::取(对, 基::名体域::名));
    return 基::名体::取(对, 基::名体域::体);
  }

  // Works the items above 底 off.
  void 跑至(uint32_t 底) {
    while (栈.用 > 底) {
      uint32_t 顶 = 栈.用 - 项宽;
      项 码 = (项)整数值(栈[顶 + 码位]);
      int64_t 层 = 整数值(栈[顶 + 层位]);
      if (码 == 渲阳项 || 码 == 渲阴项) {
        渲染(顶, 码 == 渲阳项, 层);
        continue;
      }
      翊文值 v = 栈[顶 + 值位];
      栈.退至(顶);
      if (码 == 写文项) {
        写名(v);
      } else {
        写行(出, 层);
      }
      if (出.size() > 串长上限) 过长();
    }
  }
  void 跑(翊文值 根, bool 另起, int64_t k) {
    uint32_t 底 = 栈.用;
    渲(另起, k, 根);
    跑至(底);
  }

  // R(另起, k, 式) for the item at 顶: writes what it can now and leaves
  // the rest of its layout on the stack in its place.
  void 渲染(uint32_t 顶, bool 另起, int64_t k) {
    翊文值 式 = 栈[顶 + 值位];
    auto 另起行 = [&] {
      if (另起) 写行(出, k);
    };
    if (!式节点构::是(式)) {
      栈.退至(顶);
      另起行();
      表示::写表达式(出, 式);
      return;
    }
    翊文值 子[3] = {空值, 空值, 空值};
    翊文值 l = 式节点参数(式), 坏;
    int64_t n = 列长(l, &坏);
    if (n < 0) 原生匹配失败(坏, 列型匹配("抽象语法友好表示 另起 层数 式"));
    for (int64_t i = 0; i < n && i < 3; ++i, l = 尾(l)) 子[i] = 头(l);
    翊文值 名称 = 式节点名称(式);
    int64_t 内 = 加(k, 缩进);
    switch (节点种(式)) {
      case 拉姆达抽象构::号:
        if (n != 1) break;
        出 += "λ";
        if (多参数形构::是(拉姆达抽象构::参式(名称))) {
          // n binders opened one inside the other, the outermost first.
          uint32_t 体位 = 栈.推(子[0]);
          for (int64_t i = 整数值(多参数形构::个数(拉姆达抽象构::参式(名称))); i > 0; --i) {
            栈[体位] = 开(栈[体位]);
            出 += ".";
          }
          基::写参式(出, 拉姆达抽象构::参式(式节点名称(栈[顶 + 值位])));
          翊文值 体 = 栈[体位];
          栈.退至(顶);
          渲(true, 内, 体);
        } else if (合并式构::是(拉姆达抽象构::参式(名称))) {
          翊文值 体 = 开(子[0]);
          出 += ".";
          栈.退至(顶);
          渲(true, 内, 体);
        } else {
          翊文值 体 = 开(子[0]);
          基::写参式(出, 拉姆达抽象构::参式(式节点名称(栈[顶 + 值位])));
          出 += ".";
          栈.退至(顶);
          渲(true, 内, 体);
        }
        return;
      case 常量模式匹配分支构::号:
        if (n != 2) break;
        栈.退至(顶);
        写行(出, k);
        出 += "有  ";
        表示::写表达式(出, 子[0]);
        出 += "  则  ";
        渲(true, 内, 子[1]);
        return;
      case 变量模式匹配分支构::号:
      case 唯一构造器模式匹配分支构::号: {
        if (n != 1) break;
        std::string 头文 = "有  ";
        if (节点种(式) == 唯一构造器模式匹配分支构::号)
          头文 += "⌂(" + std::to_string(整数值(唯一构造器模式匹配分支构::序数(名称))) + ")  ";
        写行(出, k);
        出 += 头文;
        翊文值 体 = 开(子[0]);
        出 += "  则  ";
        栈.退至(顶);
        渲(true, 内, 体);
        return;
      }
      case 模式匹配构::号: {
        if (n < 1) break;
        写行(出, k);
        出 += "鉴  ";
        表示::写表达式(出, 子[0]);
        出 += "  而  ";
        // The branches, pushed from the last.
        uint32_t 起 = 栈.用;
        基::推列(栈, 尾(式节点参数(式)), "");
        uint32_t 末 = 栈.用;
        for (uint32_t i = 末; i > 起; --i) 渲(true, 内, 栈[i - 1]);
        // Move them down over the item and the list.
        uint32_t 数 = 栈.用 - 末;
        for (uint32_t i = 0; i < 数; ++i) 栈[顶 + i] = 栈[末 + i];
        栈.退至(顶 + 数);
        return;
      }
      case 爻分支节点构::号:
        if (n != 3) break;
        栈.退至(顶);
        写行(出, k);
        出 += "若  ";
        渲(true, 内, 子[2]);
        文(" 否则 ");
        推(行项, 空值, k);
        渲(true, 内, 子[1]);
        文("  则  ");
        推(行项, 空值, k);
        渲(false, k, 子[0]);
        return;
      case 内联虑构::号: {
        if (n != 2) break;
        写行(出, k);
        出 += "虑 ";
        翊文值 体 = 开(子[1]);
        出 += "  者  ";
        翊文值 值 = 头(式节点参数(栈[顶 + 值位]));
        栈.退至(顶);
        渲(true, k, 体);
        文("  而 ");
        渲(false, 加(k, 4), 值);
        return;
      }
      case 内联虑带类型构::号: {
        if (n != 3) break;
        写行(出, k);
        出 += "虑  ";
        翊文值 体 = 开(子[2]);
        出 += "  者  ";
        翊文值 第二 = 头(尾(式节点参数(栈[顶 + 值位])));
        栈.退至(顶);
        渲(true, 内, 体);
        推(行项, 空值, 内);
        文("  而 ");
        渲(true, 加(k, 4), 第二);
        return;
      }
      case 顺序执行节点构::号:
        if (n != 2) break;
        栈.退至(顶);
        写行(出, k);
        出 += "虑 __ 者  ";
        渲(true, k, 子[1]);
        文("  而 ");
        渲(false, k, 子[0]);
        return;
      case 续延调用节点构::号: {
        if (n != 1) break;
        写行(出, k);
        出 += "续延调用  ";
        翊文值 体 = 开(子[0]);
        出 += ".";
        栈.退至(顶);
        渲(true, 内, 体);
        return;
      }
      case 拉姆达抽象续延构::号: {
        if (n != 1) break;
        出 += "λₖ(";
        写名(拉姆达抽象续延构::续延名(名称));
        出 += ")";
        翊文值 体 = 开(子[0]);
        出 += ".";
        栈.退至(顶);
        渲(true, 内, 体);
        return;
      }
      case 拉姆达抽象续延无绑定构::号:
        if (n != 1) break;
        栈.退至(顶);
        出 += "λₖ(";
        写名(拉姆达抽象续延无绑定构::续延名(名称));
        出 += ")";
        渲(true, 内, 子[0]);
        return;
      default: break;
    }
    // The generic form: small trees on one line.
    栈.退至(顶);
    另起行();
    if (复杂度计算::复杂度(式, 10) < 10) {
      表示::写表达式(出, 式);
      return;
    }
    表示::写节点名称(出, 名称);
    出 += "[";
    int64_t 深 = 加(k, 4);
    文("]");
    推(行项, 空值, k);
    uint32_t 起 = 栈.用;
    基::推列(栈, 式节点参数(式), "");
    uint32_t 末 = 栈.用;
    for (uint32_t i = 末; i > 起; --i) {
      渲(true, 深, 栈[i - 1]);
      if (i > 起 + 1) {
        文(";");
        推(行项, 空值, 深);
      }
    }
    uint32_t 数 = 栈.用 - 末;
    for (uint32_t i = 0; i < 数; ++i) 栈[起 + i] = 栈[末 + i];
    栈.退至(起 + 数);
  }

  翊文值 成串() { return ::成串(栈.视(), 出); }
};

翊文值 换行体(原生帧<无参, 无局>& 上) {
  工作栈 栈{上};
  渲染器 渲{栈, {}};
  写行(渲.出, 整数值(上.参数()));
  return 渲.成串();
}

enum class 友好参 { 另起, 层数, 式, 参数数 };
翊文值 友好表示体(原生帧<友好参, 无局>& 上) {
  工作栈 栈{上};
  渲染器 渲{栈, {}};
  渲.跑(上.参(友好参::式), 爻真(上.参(友好参::另起)), 整数值(上.参(友好参::层数)));
  return 渲.成串();
}

翊文值 顶层体(原生帧<无参, 无局>& 上) {
  工作栈 栈{上};
  渲染器 渲{栈, {}};
  渲.跑(上.参数(), true, 0);
  return 渲.成串();
}

// 名（阳）的定义是： and the top-level rendering, for each triple. The first
// argument is not used.
enum class 树组参 { 略, 树组, 参数数 };
翊文值 树组体(原生帧<树组参, 无局>& 上) {
  工作栈 栈{上};
  渲染器 渲{栈, {}};
  uint32_t n = 基::推列(栈, 上.参(树组参::树组), 列型匹配("表达式树组友好表示 _ 树组"));
  for (uint32_t i = 0; i < n; ++i) {
    翊文值 三 = 栈[i];
    if (种类(三) != 种_元组 || 计数(三) < 3) 原生匹配失败(三, 匹配失败文本("（名，公开性，式）"));
  }
  for (uint32_t i = n; i > 0; --i) {
    翊文值 三 = 栈[i - 1];
    渲.渲(true, 0, 定义项::取(三, 定义项域::式));
    渲.文(爻真(定义项::取(三, 定义项域::公开性)) ? "（阳）的定义是：" : "（阴）的定义是：");
    渲.推(写文项, 定义项::取(三, 定义项域::名), 0);
    if (i > 1) 渲.文("\n");
  }
  渲.跑至(n);
  return 渲.成串();
}

void 填() {
  登记并填(换行, 原生帧定义<无参, 无局, 换行体>());
  登记并填(缩进长度, 整数(缩进));
  登记并填(抽象语法友好表示, 原生帧定义<友好参, 无局, 友好表示体>());
  登记并填(抽象语法友好表示顶层, 原生帧定义<无参, 无局, 顶层体>());
  登记并填(表达式树组友好表示, 原生帧定义<树组参, 无局, 树组体>());
}
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法友好表示方法
