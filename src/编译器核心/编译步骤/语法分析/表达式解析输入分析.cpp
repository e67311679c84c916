#include "编译器核心/编译步骤/语法分析/表达式解析输入分析.h"

#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "字符串.h"
#include "标准库/数据结构/字符串术.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"
#include "编译器核心/编译数据/操作符/内建操作符/总集.h"
#include "编译器核心/编译数据/操作符/操作符操作.h"
#include "编译器核心/编译数据/构造表.h"
#include "编译器核心/编译数据/编译配置/编译期输出.h"
#include "编译器核心/编译步骤/语法分析/具体语法树.h"
#include "编译器核心/编译步骤/语法分析/注释操作.h"
#include "编译码工具.h"

namespace 编译器核心::编译步骤::语法分析::表达式解析输入分析 {

翊文值 合并操作符栈素;
翊文值 匹配操作符字符;
翊文值 匹配操作符字符随后合并栈素;
翊文值 扫描绑定;
翊文值 处理下个字符开始;
翊文值 处理下个字符后续;
翊文值 分析输入;

namespace {
namespace 操 = 编译数据::操作符::操作符操作;
namespace 注 = 注释操作;
namespace 字 = 标准库::数据结构::字符串术;
using 编译数据::操作符::内建操作符::总集::默认操作符;

翊文值 符序(翊文值 符, int64_t 序号) { return 符序记::造({符, 整数(序号)}); }
翊文值 读符(翊文值 读) { return 符序记::取(读, 符序域::符); }
翊文值 读序(翊文值 读) { return 符序记::取(读, 符序域::序); }
int64_t 加(int64_t a, int64_t b) { return (int64_t)((uint64_t)a + (uint64_t)b); }
翊文值 单(翊文值 v) { return 造缀(v, 罄()); }

// The first character of the keyword of the reading (符, 序号) when that
// component is a keyword with one: the reading cannot match an input whose
// first token is not that character, and asking for it cannot fail. False
// for any other reading, which takes the whole way through the operator and
// matching operations.
bool 读法首字(翊文值 读, const char** 首, uint64_t* 长) {
  翊文值 组 = 构造操作符构::组(读符(读));
  int64_t 序号 = 整数值(读序(读));
  if (序号 < 0) return false;
  for (int64_t i = 0; i < 序号 && 是缀(组); ++i) 组 = 尾(组);
  if (!是缀(组) || !字符串组件构::是(头(组))) return false;
  翊文值 键 = 字符串组件构::关键词(头(组));
  uint64_t n = 串长(键);
  if (n == 0) return false;
  uint64_t k = 1;
  while (k < n && 是续字节((unsigned char)串址(键)[k])) ++k;
  *首 = 串址(键);
  *长 = k;
  return true;
}
// The character of the first token of 输入, or null when it is no character.
翊文值 输入首字(翊文值 输入) {
  if (!是缀(输入) || !是词(头(输入), 具体字符节点构::号)) return 空值;
  return 具体字符节点构::字符(式节点名称(头(输入)));
}
bool 首字不同(const char* 首, uint64_t 长, 翊文值 字) {
  return 种类(字) == 种_空值 || !(串长(字) == 长 && std::memcmp(串址(字), 首, 长) == 0);
}

// The keyword of the reading (符, 序号) when that component is a keyword,
// as 获取操作符组件字符串 gives it; false for any other reading, which then
// takes the whole way through the operator operations and their errors.
bool 读法关键词(翊文值 读, 翊文值* 键) {
  翊文值 符 = 读符(读);
  if (!构造操作符构::是(符) || 种类(读序(读)) != 种_整数) return false;
  int64_t 序号 = 整数值(读序(读));
  if (序号 < 0) return false;
  翊文值 组 = 构造操作符构::组(符);
  for (int64_t i = 0; i < 序号 && 是缀(组); ++i) 组 = 尾(组);
  if (!是缀(组) || !字符串组件构::是(头(组))) return false;
  *键 = 字符串组件构::关键词(头(组));
  return 是串(*键);
}
// 顶层匹配 of 输入 against the code points of 键 as 串转通字符 splits them: a
// piece begins at the first byte and at every byte that does not continue a
// code point. True with *余下 the tokens after the keyword.
bool 键匹配(翊文值 键, 翊文值 输入, 翊文值* 余下) {
  const char* p = 串址(键);
  uint64_t n = 串长(键);
  for (uint64_t 始 = 0; 始 < n;) {
    uint64_t 终 = 始 + 1;
    while (终 < n && 是续字节((unsigned char)p[终])) ++终;
    if (!是缀(输入)) return false;
    翊文值 词 = 头(输入);
    if (!是词(词, 具体字符节点构::号)) return false;
    翊文值 字 = 具体字符节点构::字符(式节点名称(词));
    if (!是串(字) || 串长(字) != 终 - 始 || !字节同(串址(字), p + 始, 终 - 始)) return false;
    输入 = 尾(输入);
    始 = 终;
  }
  *余下 = 输入;
  return true;
}

// The start and continuation readings of the default set, taken from it on
// first use: the set never changes once the operator modules have started,
// so every later analysis would compute the same lists again.
翊文值 开始读法;
翊文值 继续读法;

// What the matching asks of each reading of one of those two lists, worked
// out once: the reading, its first character, its keyword; and for each
// first token seen, the readings it does not rule out, in order. It holds
// until the next collection (which may move the list and its strings) or
// until the list is another one.
struct 读法要 {
  翊文值 读;
  bool 有首;
  std::string 首;
  bool 是键;
  翊文值 键;
};
struct 读法要表 {
  uint64_t 列址 = 0;
  uint64_t 纪元 = 0;
  std::vector<读法要> 要;
  std::unordered_map<std::string, std::vector<uint32_t>> 按字;
  std::vector<uint32_t> 无字;  // for a first token that is no character
};
读法要表 开始要, 继续要;

// The table of 列 when it is the start or the continuation readings, else
// null. Builds it afresh after a collection.
读法要表* 读法要于(翊文值 列) {
  if (!是缀(列)) return nullptr;
  读法要表* 表 = 列.载荷 == 开始读法.载荷 ? &开始要 : 列.载荷 == 继续读法.载荷 ? &继续要 : nullptr;
  if (!表) return nullptr;
  if (表->列址 != 列.载荷 || 表->纪元 != 堆纪元 || 表->要.empty()) {
    表->要.clear();
    表->按字.clear();
    表->无字.clear();
    for (翊文值 l = 列; 是缀(l); l = 尾(l)) {
      读法要 e{};
      e.读 = 头(l);
      const char* 首;
      uint64_t 长;
      e.有首 = 读法首字(e.读, &首, &长);
      if (e.有首) e.首.assign(首, 长);
      else 表->无字.push_back((uint32_t)表->要.size());
      e.是键 = 读法关键词(e.读, &e.键);
      表->要.push_back(std::move(e));
    }
    表->列址 = 列.载荷;
    表->纪元 = 堆纪元;
  }
  return 表;
}
// The readings of the table that a first token 字 does not rule out.
const std::vector<uint32_t>& 候选于(读法要表& 表, 翊文值 字) {
  if (种类(字) == 种_空值) return 表.无字;
  std::string k(串址(字), 串长(字));
  auto it = 表.按字.find(k);
  if (it != 表.按字.end()) return it->second;
  std::vector<uint32_t> 候;
  for (uint32_t i = 0; i < 表.要.size(); ++i)
    if (!表.要[i].有首 || 表.要[i].首 == k) 候.push_back(i);
  return 表.按字.emplace(std::move(k), std::move(候)).first->second;
}

// The readings of the keyword components that match the front of 输入, in
// the order given: (关键词, 符序, the input after the keyword). A resumed loop
// finds its place in 余, the readings left, or through the table in 位, the
// candidates taken.
enum class 匹配局 { 余, 位, 果, 读, 键, 局数 };
enum class 匹配步 { 入口 = 1, 得匹配, 得字符, 得键 };
// 匹配操作符字符 输入 符序们.
enum class 匹配参 { 输入, 符序们, 参数数 };
跳转 匹配末(翊文值* 帧) {
  using enum 匹配局;
  编译帧<匹配局, 匹配步, 匹配参> 上{帧, 匹配末};
  switch (上.步()) {
    case 匹配步::入口:
      上[余] = 上.参数();
      上[位] = 整数(0);
      上[果] = 罄();
      break;
    case 匹配步::得键: 上[键] = 上.结果(); return 上.调用(字::串转通字符, 上[键], 匹配步::得字符);
    case 匹配步::得字符: return 上.依次调用(具体语法树::顶层匹配, {上.参(匹配参::输入), 上.结果()}, 匹配步::得匹配);
    case 匹配步::得匹配: {
      翊文值 r = 上.结果();
      if (可有构::是(r)) 上[果] = 造缀(关键词读法::造({上[键], 上[读], 可有构::值(r)}), 上[果]);
      break;
    }
    default: 上.未知序数();
  }
  // Nothing below collects until the call that ends a round, so the table
  // and the values read from it stay valid.
  翊文值 字 = 输入首字(上.参(匹配参::输入));
  翊文值 余下;
  if (读法要表* 表 = 读法要于(上.参数())) {
    const std::vector<uint32_t>& 候 = 候选于(*表, 字);
    for (uint64_t j = (uint64_t)整数值(上[位]); j < 候.size(); ++j) {
      const 读法要& e = 表->要[候[j]];
      if (e.是键) {
        if (键匹配(e.键, 上.参(匹配参::输入), &余下)) 上[果] = 造缀(关键词读法::造({e.键, e.读, 余下}), 上[果]);
        continue;
      }
      上[位] = 整数((int64_t)j + 1);
      上[读] = e.读;
      return 上.依次调用(操::获取操作符组件字符串, {读符(上[读]), 读序(上[读])}, 匹配步::得键);
    }
    return 上.返回(就地反转(上[果], 罄()));
  }
  for (;;) {
    翊文值 l = 上[余];
    if (!是缀(l)) return 上.返回(就地反转(上[果], 罄()));
    上[余] = 尾(l);
    const char* 首;
    uint64_t 长;
    if (读法首字(头(l), &首, &长) && 首字不同(首, 长, 字)) continue;
    翊文值 键;
    if (读法关键词(头(l), &键)) {
      if (键匹配(键, 上.参(匹配参::输入), &余下)) 上[果] = 造缀(关键词读法::造({键, 头(l), 余下}), 上[果]);
      continue;
    }
    上[读] = 头(l);
    return 上.依次调用(操::获取操作符组件字符串, {读符(上[读]), 读序(上[读])}, 匹配步::得键);
  }
}

uint64_t 码点数(翊文值 s) { return 首字节数(reinterpret_cast<const unsigned char*>(串址(s)), 串长(s)); }

// One alternative per distinct keyword, in the order each first occurs;
// readings of equal keyword length matched at one position are one keyword.
enum class 合并局 { 局数 };
// 合并操作符栈素 已有 待处理.
enum class 合并参 { 已有, 待处理, 参数数 };
翊文值 合并体(原生帧<合并参, 合并局>& 上) {
  翊文值 坏;
  int64_t n = 列长(上.参(合并参::待处理), &坏);
  if (n < 0) 原生匹配失败(坏, 匹配失败文本("（合并操作符栈素 已有 待处理）：罄 ⇒ …；缀 头 尾 ⇒ …"));
  上.留出((uint64_t)n * (2 * (uint64_t)n + 16) + 16);
  翊文值 已有 = 上.参(合并参::已有);
  翊文值 果 = 罄();
  for (翊文值 余 = 上.参(合并参::待处理); 是缀(余);) {
    翊文值 首 = 头(余);
    auto 项 = [](翊文值 读法, 关键词读法域 f) { return 关键词读法::取(读法, f); };
    using enum 关键词读法域;
    uint64_t 长 = 码点数(项(首, 关键词));
    翊文值 同 = 罄(), 异 = 罄();
    for (翊文值 l = 尾(余); 是缀(l); l = 尾(l)) {
      翊文值 x = 头(l);
      if (码点数(项(x, 关键词)) == 长) 同 = 造缀(项(x, 符序), 同);
      else 异 = 造缀(x, 异);
    }
    翊文值 素 = 栈操作符构::造(造缀(项(首, 符序), 就地反转(同, 罄())), 项(首, 关键词));
    果 = 造缀(输入读法::造({已有, 单(素), 项(首, 后输入)}), 果);
    余 = 就地反转(异, 罄());
  }
  return 就地反转(果, 罄());
}
constexpr auto 合并末 = 原生帧末<合并参, 合并局, 合并体>;

enum class 匹配合并步 { 入口 = 1, 得匹配 };
// 匹配操作符字符随后合并栈素 已有 输入 符序们.
enum class 匹配合并参 { 已有, 输入, 符序们, 参数数 };
跳转 匹配合并末(翊文值* 帧) {
  编译帧<无局, 匹配合并步, 匹配合并参> 上{帧, 匹配合并末};
  switch (上.步()) {
    case 匹配合并步::入口:
      return 上.全调用<2, 匹配末>({上.参(匹配合并参::输入), 上.参(匹配合并参::符序们)}, 匹配合并步::得匹配);
    case 匹配合并步::得匹配: return 上.全尾调用<2, 合并末>({上.参(匹配合并参::已有), 上.结果()});
    default: 上.未知序数();
  }
}

// A binder name: one identifier token, comments allowed, and right after it
// the keyword of 截止.
enum class 绑定局 { 首, 名称, 余下, 前, 局数 };
enum class 绑定步 { 入口 = 1, 得后注, 得前注, 得截止匹配, 得截止字符, 得截止串, 去注后 };
// 扫描绑定 输入 截止 截止栈素.
enum class 绑定参 { 输入, 截止, 截止栈素, 参数数 };
跳转 扫描绑定末(翊文值* 帧) {
  using enum 绑定局;
  编译帧<绑定局, 绑定步, 绑定参> 上{帧, 扫描绑定末};
  switch (上.步()) {
    case 绑定步::入口: {
      翊文值 入 = 上.参(绑定参::输入);
      if (!是缀(入)) return 上.返回(可无构::造());
      上[首] = 头(入);
      return 上.调用(注::去除表达式表层注释, 上[首], 绑定步::去注后);
    }
    case 绑定步::去注后: {
      翊文值 r = 上.结果();
      if (!自由变量构::是(r)) return 上.返回(可无构::造());
      上[名称] = 自由变量构::名(r);
      return 上.调用(操::读取组件字符串, 上.参(绑定参::截止), 绑定步::得截止串);
    }
    case 绑定步::得截止串: return 上.调用(字::串转通字符, 上.结果(), 绑定步::得截止字符);
    case 绑定步::得截止字符:
      return 上.依次调用(具体语法树::顶层匹配, {尾(上.参(绑定参::输入)), 上.结果()}, 绑定步::得截止匹配);
    case 绑定步::得截止匹配: {
      翊文值 r = 上.结果();
      if (!可有构::是(r)) return 上.返回(可无构::造());
      上[余下] = 可有构::值(r);
      return 上.调用(注::表达式表层前置注释, 上[首], 绑定步::得前注);
    }
    case 绑定步::得前注: 上[前] = 上.结果(); return 上.调用(注::表达式表层后置注释, 上[首], 绑定步::得后注);
    case 绑定步::得后注: {
      翊文值 绑 = 栈绑定构::造(上[名称], 上[前], 上.结果());
      翊文值 素们 = 造缀(绑, 单(上.参(绑定参::截止栈素)));
      return 上.返回(可有构::造(绑定读法::造({素们, 上[余下]})));
    }
    default: 上.未知序数();
  }
}

std::string 输入文(翊文值 输入) {
  std::string 出 = "解表73：输入是";
  编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示::写表达式列(出, 输入);
  return 出;
}

// The shape of the first token: what an operand start and the place after
// an operand read from it.
enum class 词形 { 无, 名, 串, 字, 坏 };
词形 首词形(翊文值 输入, 翊文值* 名或串) {
  if (!是缀(输入)) return 词形::无;
  翊文值 词 = 头(输入);
  翊文值 子 = 词;
  bool 包 = 是包装(词, 带注释节点构::号);
  if (包) 子 = 包装子(词);
  if (自由变量构::是(子)) {
    *名或串 = 自由变量构::名(子);
    return 词形::名;
  }
  if (是词(子, 字符串节点构::号)) {
    *名或串 = 字符串节点构::串(式节点名称(子));
    return 词形::串;
  }
  if (包) throw 翊文事故{"带注释词法元素不是字符串或标识符"};
  if (是词(词, 具体字符节点构::号)) return 词形::字;
  throw 翊文事故{输入文(输入)};
}

// 处理下个字符开始 and 处理下个字符后续 read the stack 已有 and the 输入;
// so does the walk of the continuations (续读末).
enum class 栈入参 { 已有, 输入, 参数数 };

// Where an operand may begin: an identifier, a string (either carrying
// comments), or the keywords that start an operator.
enum class 开始步 { 入口 = 1, 得开始关键词 };
跳转 开始末(翊文值* 帧) {
  编译帧<无局, 开始步, 栈入参> 上{帧, 开始末};
  switch (上.步()) {
    case 开始步::入口: {
      翊文值 输入 = 上.参数();
      翊文值 文;
      词形 形;
      try {
        形 = 首词形(输入, &文);
      } catch (const 翊文事故& e) {
        return 上.事故(e.消息);
      }
      if (形 == 词形::无) return 上.返回(罄());
      if (形 == 词形::字) {
        if (是缀(开始读法)) return 上.全尾调用<3, 匹配合并末>({上.参(栈入参::已有), 输入, 开始读法});
        return 上.调用(操::获取所有开始关键词, 默认操作符, 开始步::得开始关键词);
      }
      翊文值 种 = 形 == 词形::名 ? 引用标识符标记构::造() : 字符串标记构::造();
      翊文值 素 = 栈式构::造(头(输入), 单(构造语义标记草稿构::造(种, 文)));
      return 上.返回(单(输入读法::造({上.参(栈入参::已有), 单(素), 尾(输入)})));
    }
    case 开始步::得开始关键词:
      开始读法 = 上.结果();
      return 上.全尾调用<3, 匹配合并末>({上.参(栈入参::已有), 上.参(栈入参::输入), 开始读法});
    default: 上.未知序数();
  }
}

// Right after an operand: only the keywords of operators that begin with a
// slot; no operand follows an operand.
enum class 后续步 { 入口 = 1, 得继续关键词 };
跳转 后续末(翊文值* 帧) {
  编译帧<无局, 后续步, 栈入参> 上{帧, 后续末};
  switch (上.步()) {
    case 后续步::入口: {
      翊文值 文;
      词形 形;
      try {
        形 = 首词形(上.参(栈入参::输入), &文);
      } catch (const 翊文事故& e) {
        return 上.事故(e.消息);
      }
      if (形 != 词形::字) return 上.返回(罄());
      if (是缀(继续读法)) return 上.全尾调用<3, 匹配合并末>({上.参(栈入参::已有), 上.参(栈入参::输入), 继续读法});
      return 上.依次调用(操::获取所有继续关键词, {整数(1), 默认操作符}, 后续步::得继续关键词);
    }
    case 后续步::得继续关键词:
      继续读法 = 上.结果();
      return 上.全尾调用<3, 匹配合并末>({上.参(栈入参::已有), 上.参(栈入参::输入), 继续读法});
    default: 上.未知序数();
  }
}


// The keyword readings that continue the operator whose keyword lies at
// stack position 位置, once the operand above it is complete: the keyword
// after the slot, or, when the operand completes the operator, those of the
// operator enclosing it, and so on down the stack.
//
// The walk down is plain C++ over the stack cells and allocates nothing;
// the readings it finds are matched against the input afterwards, in the
// order found, which is the order of the walk. A stack below a cell never
// changes, so the readings found below a cell are kept, by the cell's
// address, while a parse runs and until the next collection: a long chain
// of complete operators (a；b；c；…) is walked once, not once per token.
struct 待读 {
  翊文值 符;
  int64_t 序号;
};
struct 续读缓存 {
  bool 开 = false;
  uint64_t 纪元 = 0;
  // Open addressing by the cell's address; an entry names its readings' run
  // in 池, so that keeping one allocates nothing once the table and the
  // pool have grown. An entry of an older 代 is an empty one: emptying the
  // table (at every parse's start and end) writes nothing into it.
  struct 项 {
    uint64_t 址 = 0, 代 = 0;
    uint64_t 起 = 0, 数 = 0;
  };
  std::vector<项> 表;  // a power of two long, or empty
  uint64_t 代 = 1, 用 = 0;
  std::vector<待读> 池;
  void 清() {
    ++代;
    用 = 0;
    池.clear();
    纪元 = 堆纪元;
  }
  // Usable for the cell 格 now: a parse is running, nothing has moved since
  // the entries were made, and the cell lies in the heap.
  bool 可用(翊文值 格) {
    if (!开) return false;
    if (纪元 != 堆纪元) 清();
    return 格.载荷 >= (uint64_t)当前堆 && 格.载荷 < (uint64_t)当前堆结束;
  }
  uint64_t 位(uint64_t 址) const { return ((址 >> 4) * 0x9E3779B97F4A7C15ull) & (表.size() - 1); }
  const 项* 找(uint64_t 址) const {
    if (表.empty()) return nullptr;
    for (uint64_t i = 位(址);; i = (i + 1) & (表.size() - 1)) {
      if (表[i].代 != 代) return nullptr;
      if (表[i].址 == 址) return &表[i];
    }
  }
  // The readings of the cell at 址, from b to e.
  void 存(uint64_t 址, const 待读* b, const 待读* e) {
    if (2 * (用 + 1) > 表.size()) {
      std::vector<项> 旧 = std::move(表);
      表.assign(旧.empty() ? 1024 : 2 * 旧.size(), 项{});
      用 = 0;
      for (const 项& x : 旧)
        if (x.代 == 代) 放(x);
    }
    项 x{址, 代, 池.size(), (uint64_t)(e - b)};
    池.insert(池.end(), b, e);
    放(x);
  }
  void 放(const 项& x) {
    uint64_t i = 位(x.址);
    while (表[i].代 == 代 && 表[i].址 != x.址) i = (i + 1) & (表.size() - 1);
    if (表[i].代 != 代) ++用;
    表[i] = x;
  }
};
续读缓存 缓存;

struct 续读层 {
  翊文值 格;        // the stack cell whose head is the operator token
  int64_t 位置;
  翊文值 余读;      // its readings not yet looked at
  size_t 起;        // where its readings begin in the result
};

void 续读调试行(int64_t 位置, 翊文值 素) {
  编译数据::编译配置::编译期输出::原生写日志行([&] {
    std::string 出 = "[D][D]正在匹配操作符，序数：" + std::to_string(位置) + "，操作符：";
    操::写栈素(出, 栈操作符构::造(栈操作符构::符序们(素), 栈操作符构::关键词(素)));
    return 出;
  });
}

// The readings (符, 序号) still to match, for the operator token at stack
// position 1 of 栈, in the walk's order. Raises the walk's errors.
void 续读走(翊文值 栈, std::vector<待读>& 果) {
  果.clear();
  const bool 调试 = 编译数据::编译配置::编译期输出::非常详细调试开启();
  // A position that does not lie below its operator leaves the suffix; what
  // such a walk finds is not kept.
  bool 可留 = !调试;
  // Kept from walk to walk, so that a walk does not go to the allocator.
  static std::vector<续读层> 层们;
  层们.clear();
  翊文值 坏;
  auto 访 = [&](翊文值 格, int64_t 位置) {
    if (!是缀(格)) throw 翊文事故{"索引异常"};
    翊文值 素 = 头(格);
    if (!栈操作符构::是(素)) throw 翊文事故{"不可能285，期待栈操作符"};
    if (调试) 续读调试行(位置, 素);
    if (!调试 && 缓存.可用(格)) {
      if (const 续读缓存::项* x = 缓存.找(格.载荷)) {
        const 待读* b = 缓存.池.data() + x->起;
        果.insert(果.end(), b, b + x->数);
        return;
      }
    }
    // As deep as the language stack would have let the walk go.
    if (层们.size() >= 栈大小) 栈已溢出();
    层们.push_back({格, 位置, 栈操作符构::符序们(素), 果.size()});
  };
  int64_t 全长 = -1;
  auto 栈长 = [&] {
    if (全长 < 0) 全长 = 列长(栈, &坏);
    return 全长;
  };
  访(尾(栈), 1);
  while (!层们.empty()) {
    续读层& 层 = 层们.back();
    if (!是缀(层.余读)) {
      if (可留 && 缓存.可用(层.格))
        缓存.存(层.格.载荷, 果.data() + 层.起, 果.data() + 果.size());
      层们.pop_back();
      continue;
    }
    翊文值 读 = 头(层.余读);
    层.余读 = 尾(层.余读);
    翊文值 符 = 读符(读);
    int64_t 序号 = 整数值(读序(读));
    翊文值 组 = 构造操作符构::组(符);
    int64_t n = 列长(组, &坏);
    int64_t 后 = 加(序号, 2);
    if (后 < n) {
      翊文值 件 = 组;
      for (int64_t i = 0; i < 后; ++i) 件 = 尾(件);
      if (!字符串组件构::是(头(件))) throw 翊文事故{"组件中纯真连续的参数"};
      果.push_back({符, 后});
      continue;
    }
    if (后 > n) throw 翊文事故{"组件的长度不正确"};
    int64_t 外 = 加(加(层.位置, 序号), 1);
    翊文值 格;
    if (序号 >= -1) {
      // The enclosing keyword lies 序号 + 1 cells further down, if the stack
      // is that long.
      格 = 层.格;
      for (int64_t i = 0; i <= 序号 && 是缀(格); ++i) 格 = 尾(格);
      if (!是缀(格)) continue;
      if (序号 == -1) 可留 = false;
    } else {
      可留 = false;
      if (!(外 < 栈长())) continue;
      格 = 栈;
      for (int64_t i = 0; i < 外 && 是缀(格); ++i) 格 = 尾(格);
    }
    访(格, 外);
  }
}

enum class 续读局 { 读们, 局数 };
enum class 续读步 { 入口 = 1, 得匹配 };
跳转 续读末(翊文值* 帧) {
  using enum 续读局;
  编译帧<续读局, 续读步, 栈入参> 上{帧, 续读末};
  switch (上.步()) {
    case 续读步::入口: {
      static std::vector<待读> 找到;
      try {
        // The list is made after the walk; a collection on the way moves
        // the operators the walk found, so it walks again.
        for (;;) {
          续读走(上.参(栈入参::已有), 找到);
          uint64_t 次 = 垃圾回收次数;
          上.留出(4 * (uint64_t)找到.size() + 8);
          if (次 == 垃圾回收次数) break;
        }
      } catch (const 翊文事故& e) {
        return 上.事故(e.消息);
      }
      翊文值 l = 罄();
      for (size_t i = 找到.size(); i-- > 0;) l = 造缀(符序(找到[i].符, 找到[i].序号), l);
      上[读们] = l;
      return 上.全调用<2, 匹配末>({上.参(栈入参::输入), 上[读们]}, 续读步::得匹配);
    }
    case 续读步::得匹配: return 上.返回(上.结果());
    default: 上.未知序数();
  }
}

// Every reading of the head of 输入 on the stack 已有.
enum class 分析局 { 余, 甲, 无绑, 读, 次字, 局数 };
enum class 分析步 { 入口 = 1, 得绑定, 得截止串, 得绑定信息, 得开始, 得后续, 得合并, 得续读 };
// 分析输入 已有 输入 记录失败.
enum class 分析参 { 已有, 输入, 记录失败, 参数数 };
using 分析帧 = 编译帧<分析局, 分析步, 分析参>;

// Prepends the elements of the list in 新 onto the newest-first list in 累.
void 倒接(const 分析帧& 上, 分析局 累, 分析局 新) {
  翊文值 坏;
  int64_t n = 列长(上[新], &坏);
  上.留出((uint64_t)(n < 0 ? 0 : n) * 2 + 8);
  for (翊文值 l = 上[新]; 是缀(l); l = 尾(l)) 上[累] = 造缀(头(l), 上[累]);
}
}  // namespace

跳转 分析输入末(翊文值* 帧) {
  using enum 分析局;
  分析帧 上{帧, 分析输入末};
  翊文值 已有 = 上.参(分析参::已有);
  翊文值 输入 = 上.参(分析参::输入);
  switch (上.步()) {
    case 分析步::入口: {
      int64_t 序数 = 0;
      翊文值 l = 已有;
      for (; 是缀(l) && !栈操作符构::是(头(l)); l = 尾(l)) 序数 = 加(序数, 1);
      if (!是缀(l)) {
        if (是缀(已有)) return 上.全尾调用<2, 后续末>({已有, 输入});
        return 上.全尾调用<2, 开始末>({已有, 输入});
      }
      if (序数 > 1) return 上.事故("栈上不应当存在连续表达式！");
      if (序数 == 1) return 上.全调用<2, 续读末>({已有, 输入}, 分析步::得续读);
      上[余] = 栈操作符构::符序们(头(已有));
      上[甲] = 罄();
      上[无绑] = 罄();
      break;
    }
    // The top keyword: binder readings (newest first in 甲), then the
    // readings without a binder after them, as an operand start.
    case 分析步::得绑定信息: {
      翊文值 r = 上.结果();
      if (可无构::是(r)) {
        上[无绑] = 造缀(上[读], 上[无绑]);
        break;
      }
      上[次字] = 可有构::值(r);
      return 上.调用(操::读取组件字符串, 上[次字], 分析步::得截止串);
    }
    case 分析步::得截止串: {
      翊文值 r = 上[读];
      翊文值 截止 = 栈操作符构::造(单(符序(读符(r), 加(整数值(读序(r)), 2))), 上.结果());
      return 上.全调用<3, 扫描绑定末>({输入, 上[次字], 截止}, 分析步::得绑定);
    }
    case 分析步::得绑定: {
      翊文值 r = 上.结果();
      if (可有构::是(r)) {
        翊文值 对 = 可有构::值(r);
        翊文值 顶 = 栈操作符构::造(单(上[读]), 栈操作符构::关键词(头(已有)));
        上[甲] = 造缀(输入读法::造({造缀(顶, 尾(已有)), 绑定读法::取(对, 绑定读法域::栈素们),
                                    绑定读法::取(对, 绑定读法域::余下)}),
                     上[甲]);
      }
      break;
    }
    case 分析步::得开始: return 上.返回(就地反转(上[甲], 上.结果()));
    // One operand above the nearest keyword: the continuations, grouped,
    // then the infix and postfix keywords.
    case 分析步::得续读: return 上.全调用<2, 合并末>({已有, 上.结果()}, 分析步::得合并);
    case 分析步::得合并: 上[甲] = 上.结果(); return 上.全调用<2, 后续末>({已有, 输入}, 分析步::得后续);
    case 分析步::得后续: {
      上[读] = 上.结果();
      上[无绑] = 罄();
      倒接(上, 无绑, 甲);
      return 上.返回(就地反转(上[无绑], 上[读]));
    }
    default: 上.未知序数();
  }
  翊文值 l = 上[余];
  if (是缀(l)) {
    上[读] = 头(l);
    上[余] = 尾(l);
    return 上.依次调用(操::获取随后的绑定信息, {读符(上[读]), 读序(上[读])}, 分析步::得绑定信息);
  }
  if (!是缀(上[无绑])) return 上.返回(就地反转(上[甲], 罄()));
  翊文值 顶 = 栈操作符构::造(就地反转(上[无绑], 罄()), 栈操作符构::关键词(头(已有)));
  上[无绑] = 空值;
  return 上.全调用<2, 开始末>({造缀(顶, 尾(已有)), 输入}, 分析步::得开始);
}

void 开始续读缓存() {
  缓存.清();
  缓存.开 = true;
}
void 结束续读缓存() {
  缓存.开 = false;
  缓存.清();
}

namespace {
void 填() {
  登记并填(开始读法, 空值);
  登记并填(继续读法, 空值);
  登记并填(合并操作符栈素, 原生帧定义<合并参, 合并局, 合并体>());
  登记并填(匹配操作符字符, 柯里定义<2, 匹配末>());
  登记并填(匹配操作符字符随后合并栈素, 柯里定义<3, 匹配合并末>());
  登记并填(扫描绑定, 柯里定义<3, 扫描绑定末>());
  登记并填(处理下个字符开始, 柯里定义<2, 开始末>());
  登记并填(处理下个字符后续, 柯里定义<2, 后续末>());
  登记并填(分析输入, 柯里定义<3, 分析输入末>());
}
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 编译器核心::编译步骤::语法分析::表达式解析输入分析
