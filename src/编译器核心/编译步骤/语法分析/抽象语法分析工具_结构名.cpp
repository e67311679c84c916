#include "编译器核心/编译步骤/语法分析/抽象语法分析工具_结构名.h"

#include <string>

#include "字符串.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"
#include "编译器核心/编译数据/构造表.h"
#include "编译码工具.h"

namespace 编译器核心::编译步骤::语法分析::抽象语法分析工具 {

翊文值 需要导入;
翊文值 需要打开;
翊文值 需要导出;
翊文值 表达式结构名称转字符串列;
翊文值 解结构名;

namespace {
namespace 表示 = 编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示;

// The three effects of each kind, by constructor number 1 to 7.
constexpr bool 导[8] = {false, true, true, true, true, false, false, false};
constexpr bool 开[8] = {false, false, true, true, false, true, true, false};
constexpr bool 出[8] = {false, false, false, true, true, false, true, true};

template <const bool (&表)[8]>
bool 查(翊文值 作) {
  uint64_t k = 种类(作) == 种_构造器 ? 构造号(作) : 0;
  return k < 8 && 表[k];
}
template <const bool (&表)[8]>
翊文值 种类体(翊文值 作) {
  return 常爻(查<表>(作));
}

[[noreturn]] void 报(std::string 头, 翊文值 式) {
  表示::写表达式(头, 式);
  throw 翊文事故{std::move(头)};
}
[[noreturn]] void 报列(std::string 头, 翊文值 列) {
  表示::写表达式列(头, 列);
  throw 翊文事故{std::move(头)};
}

// The one child of a node, or null when it has none or several.
翊文值 独子(翊文值 式) {
  翊文值 参 = 式节点参数(式);
  return 是缀(参) && 是罄(尾(参)) ? 头(参) : 空值;
}

enum class 路局 { 余, 果, 局数 };

// Down the projections from the last name to the first: each name goes in
// front, so the list comes out in source order.
翊文值 路径体(原生帧<无参, 路局>& 上) {
  using enum 路局;
  上[余] = 上.参数();
  上[果] = 罄();
  for (;;) {
    翊文值 式 = 上[余];
    if (自由变量构::是(式)) return 造缀(自由变量构::名(式), 上[果]);
    翊文值 子 = 节点种(式) == 结构投影构::号 ? 独子(式) : 空值;
    if (种类(子) == 种_空值) 报("文件操作路径必须是结构路径表达式，得到：", 式);
    上[果] = 造缀(结构投影构::投影名(式节点名称(式)), 上[果]);
    上[余] = 子;
    上.循环点();
  }
}

bool 是之(翊文值 式) {
  if (!是词(式, 具体字符节点构::号)) return false;
  翊文值 c = 具体字符节点构::字符(式节点名称(式));
  return 是串(c) && 串长(c) == 3 && std::string_view(串字节址(c), 3) == "之";
}

enum class 解局 { 栈, 入, 果, 局数 };
// 解结构名 栈 输入.
enum class 解参 { 栈, 输入, 参数数 };

// name (之 name)*: the names pushed as binders, newest first, then read
// back oldest first.
翊文值 解结构名体(原生帧<解参, 解局>& 上) {
  using enum 解局;
  上[栈] = 上.参(解参::栈);
  上[入] = 上.参(解参::输入);
  for (;;) {
    翊文值 入 = 上[解局::入];
    if (!是缀(入)) {
      if (是罄(上[栈])) throw 翊文事故{"名称不可为空"};
      报列("结构名只能由方括号标识符和之组成：", 入);
    }
    翊文值 t = 头(入);
    if (是之(t)) throw 翊文事故{"结构名不可用之开头，且不可出现连续的之"};
    if (!自由变量构::是(t)) 报列("结构名只能由方括号标识符和之组成：", 入);
    翊文值 后 = 尾(入);
    bool 末 = !是缀(后);
    if (!末) {
      if (!是之(头(后))) 报列("结构名中自由变量之后只能出现之：", 后);
      if (!是缀(尾(后))) throw 翊文事故{"之字不可作结尾"};
    }
    上[栈] = 造缀(栈绑定构::造(自由变量构::名(t), 罄(), 罄()), 上[栈]);
    if (末) break;
    上[解局::入] = 尾(后);
    上.循环点();
  }
  // Newest first, so consing each name gives them oldest first.
  上[果] = 罄();
  while (是缀(上[栈])) {
    翊文值 e = 头(上[栈]);
    if (!栈绑定构::是(e)) throw 翊文事故{"结构名栈中应该只存在绑定"};
    上[果] = 造缀(栈绑定构::名称(e), 上[果]);
    上[栈] = 尾(上[栈]);
    上.循环点();
  }
  return 上[果];
}

}  // namespace

bool 要导入(翊文值 作) { return 查<导>(作); }
bool 要打开(翊文值 作) { return 查<开>(作); }
bool 要导出(翊文值 作) { return 查<出>(作); }

void 填文件操作种类() {
  登记并填(需要导入, 原生定义<种类体<导>>());
  登记并填(需要打开, 原生定义<种类体<开>>());
  登记并填(需要导出, 原生定义<种类体<出>>());
}

void 填结构名() {
  登记并填(表达式结构名称转字符串列, 原生帧定义<无参, 路局, 路径体>());
  登记并填(解结构名, 原生帧定义<解参, 解局, 解结构名体>());
}


}  // namespace 编译器核心::编译步骤::语法分析::抽象语法分析工具
