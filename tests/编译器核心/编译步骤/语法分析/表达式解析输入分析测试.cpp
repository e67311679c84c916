// The readings of the next input position: operands, start and continuation
// keywords, binder names, and the errors of impossible stacks.
#include "编译器核心/编译步骤/语法分析/表达式解析输入分析.h"

#include <algorithm>

#include "编译器核心/编译数据/操作符/内建操作符/内建操作符测试工具.h"
#include "编译器核心/编译数据/操作符/内建操作符/总集.h"
#include "编译器核心/编译数据/操作符/操作符操作.h"
#include "字符串.h"
#include "编译器核心/编译数据/编译配置/全局配置.h"

namespace 析 = 编译器核心::编译步骤::语法分析::表达式解析输入分析;
namespace 总 = 编译器核心::编译数据::操作符::内建操作符::总集;

namespace {
using 树测::名;
using 树测::串词;
using 符测::W;
using 树测::式列;

翊文值 符(const std::string& 符名) { return 符测::默认符(符名); }
// A keyword on the stack with its readings "template.position".
翊文值 键素(const std::string& 键, const std::vector<std::pair<std::string, int64_t>>& 读) {
  std::vector<翊文值> v;
  for (auto& [n, i] : 读) v.push_back(析::符序记::造({符(n), 整数(i)}));
  return 栈操作符构::造(式列(v), 测试::串(键));
}
翊文值 式素(翊文值 式) { return 栈式构::造(式, 罄()); }
// The input: one character token per code point, names in 「」 and
// strings in 『』 (no nesting).
翊文值 入(const std::string& s) {
  std::vector<翊文值> v;
  for (size_t i = 0; i < s.size();) {
    size_t n = 1;
    while (i + n < s.size() && 是续字节((unsigned char)s[i + n])) ++n;
    std::string c = s.substr(i, n);
    if (c == "「" || c == "『") {
      std::string 闭 = c == "「" ? "」" : "』";
      size_t j = s.find(闭, i);
      std::string 内 = s.substr(i + n, j - i - n);
      v.push_back(c == "「" ? 名(内) : 串词(内));
      i = j + 闭.size();
      continue;
    }
    v.push_back(树测::字(c));
    i += n;
  }
  return 式列(v);
}

std::string 素文(翊文值 素) {
  if (栈操作符构::是(素)) {
    std::string r = 测试::文(栈操作符构::关键词(素)) + "(";
    bool 首 = true;
    for (翊文值 对 : 测试::列元素(栈操作符构::符序们(素))) {
      if (!首) r += ",";
      首 = false;
      r += 测试::文(构造操作符构::符名(析::符序记::取(对, 析::符序域::符))) + "." +
           std::to_string(整数值(析::符序记::取(对, 析::符序域::序)));
    }
    return r + ")";
  }
  if (栈绑定构::是(素))
    return "绑(" + 测试::文(栈绑定构::名称(素)) + "|" + 树测::描述串列(栈绑定构::前注释(素)) + "|" +
           树测::描述串列(栈绑定构::后注释(素)) + ")";
  if (栈式构::是(素)) {
    std::string r = "式(" + 符测::树文(栈式构::式(素));
    for (翊文值 m : 测试::列元素(栈式构::标记(素)))
      r += " " + std::to_string(构造号(构造语义标记草稿构::种类(m))) + ":" + 测试::文(构造语义标记草稿构::文字(m));
    return r + ")";
  }
  return 栈文件结尾构::是(素) ? "EOF" : "?";
}
std::string 栈文(翊文值 栈) {
  std::string r;
  for (翊文值 素 : 测试::列元素(栈)) r += (r.empty() ? "" : " ") + 素文(素);
  return "[" + r + "]";
}
// Each reading as "stack ⇒ new elements ⇒ rest", one per line.
std::string 读法文(翊文值 l) {
  std::string r;
  using 读法 = 析::输入读法;
  using enum 析::输入读法域;
  for (翊文值 t : 测试::列元素(l)) {
    r += 栈文(读法::取(t, 已有)) + " ⇒ " + 栈文(读法::取(t, 新栈素们)) + " ⇒ ";
    std::string 余;
    for (翊文值 e : 测试::列元素(读法::取(t, 后输入))) 余 += 符测::树文(e);
    r += 余 + "\n";
  }
  return r;
}
std::string 分析(翊文值 栈, 翊文值 输入) {
  应用结果 r = 测试::应用(析::分析输入, {栈, 输入, 整数(0)});
  if (r.抛出) return "抛 " + 测试::文(r.值);
  return 读法文(r.值);
}
const std::string 甲 = "「 甲 」";

TEST_F(运行时测试, 空栈上的操作数与开始关键词) {
  EXPECT_EQ(分析(罄(), 入("「甲」")), "[] ⇒ [式(「 甲 」 9:甲)] ⇒ \n");
  EXPECT_EQ(分析(罄(), 入("『文』之")), "[] ⇒ [式(『文』[] 11:文)] ⇒ 『之』ᶜ[]\n");
  EXPECT_EQ(分析(罄(), 入("寻观诵「甲」之书")),
            "[] ⇒ [寻(寻〇之书.0)] ⇒ 『观』ᶜ[]『诵』ᶜ[]" + 甲 + "『之』ᶜ[]『书』ᶜ[]\n"
            "[] ⇒ [寻观(寻观〇之书.0)] ⇒ 『诵』ᶜ[]" + 甲 + "『之』ᶜ[]『书』ᶜ[]\n"
            "[] ⇒ [寻观诵(寻观诵〇之书.0)] ⇒ " + 甲 + "『之』ᶜ[]『书』ᶜ[]\n");
  EXPECT_EQ(分析(罄(), 入("化「甲」")), "[] ⇒ [化(化〇而〇.0,化〇者□而〇.0)] ⇒ " + 甲 + "\n");
  EXPECT_EQ(分析(罄(), 入("《《内建爻：阳》》")), "[] ⇒ [《《内建爻：阳》》(《《内建爻：阳》》.0)] ⇒ \n");
  EXPECT_EQ(分析(罄(), 入("《《内建爻：阳》")), "");
  EXPECT_EQ(分析(罄(), 入("于「甲」")), "");
  EXPECT_EQ(分析(罄(), 罄()), "");
  // Comments stay on an operand.
  应用结果 r = 测试::应用(析::分析输入, {罄(), 式列({W({"注"}, {}, 名("甲"))}), 整数(0)});
  EXPECT_EQ(读法文(r.值), "[] ⇒ [式(W(注|)[「 甲 」] 9:甲)] ⇒ \n");
  r = 测试::应用(析::分析输入, {罄(), 式列({W({}, {"注"}, 串词("文"))}), 整数(0)});
  EXPECT_EQ(读法文(r.值), "[] ⇒ [式(W(|注)[『文』[]] 11:文)] ⇒ \n");
}

TEST_F(运行时测试, 操作数之后) {
  auto 栈 = [] { return 式列({式素(名("甲"))}); };
  EXPECT_EQ(分析(栈(), 入("「乙」")), "");
  EXPECT_EQ(分析(栈(), 入("『乙』")), "");
  EXPECT_EQ(分析(栈(), 式列({W({"注"}, {}, 名("乙"))})), "");
  EXPECT_EQ(分析(栈(), 罄()), "");
  EXPECT_EQ(分析(栈(), 入("于「乙」")), "[式(「 甲 」)] ⇒ [于(〇于〇.1)] ⇒ 「 乙 」\n");
  EXPECT_EQ(分析(栈(), 入("授以")), "[式(「 甲 」)] ⇒ [授以(〇授以〇.1)] ⇒ \n");
  // 【 reads both list forms; 【】 is a keyword of its own.
  EXPECT_EQ(分析(栈(), 入("【】")),
            "[式(「 甲 」)] ⇒ [【(〇【〇，】.1,〇【〇】.1)] ⇒ 『】』ᶜ[]\n"
            "[式(「 甲 」)] ⇒ [【】(〇【】.1)] ⇒ \n");
  EXPECT_EQ(分析(栈(), 入("若")), "");
}

TEST_F(运行时测试, 关键词之后的绑定名) {
  auto 承 = [] { return 式列({键素("承", {{"承〇者□而〇", 0}, {"承□而〇", 0}})}); };
  EXPECT_EQ(分析(承(), 入("「甲」而「乙」")),
            "[承(承□而〇.0)] ⇒ [绑(甲||) 而(承□而〇.2)] ⇒ 「 乙 」\n"
            "[承(承〇者□而〇.0)] ⇒ [式(「 甲 」 9:甲)] ⇒ 『而』ᶜ[]「 乙 」\n");
  // A binder needs its terminator right after it, and is one identifier.
  EXPECT_EQ(分析(承(), 入("「甲」者")), "[承(承〇者□而〇.0)] ⇒ [式(「 甲 」 9:甲)] ⇒ 『者』ᶜ[]\n");
  EXPECT_EQ(分析(承(), 入("『甲』而")), "[承(承〇者□而〇.0)] ⇒ [式(『甲』[] 11:甲)] ⇒ 『而』ᶜ[]\n");
  应用结果 r = 测试::应用(析::分析输入, {承(), 式列({W({"前"}, {"后"}, 名("甲")), 树测::字("而")}), 整数(0)});
  EXPECT_EQ(读法文(r.值),
            "[承(承□而〇.0)] ⇒ [绑(甲|前|后) 而(承□而〇.2)] ⇒ \n"
            "[承(承〇者□而〇.0)] ⇒ [式(W(前|后)[「 甲 」] 9:甲)] ⇒ 『而』ᶜ[]\n");
  // Only binder readings: nothing for an operand.
  auto 会 = [] { return 式列({键素("会", {{"会□而〇", 0}}), 式素(名("x"))}); };
  EXPECT_EQ(分析(会(), 入("「甲」而")), "[会(会□而〇.0) 式(「 x 」)] ⇒ [绑(甲||) 而(会□而〇.2)] ⇒ \n");
  EXPECT_EQ(分析(会(), 入("「甲」于")), "");
  // The keyword after a binder of a later slot: 遇 type 者 name 而 body.
  auto 者 = [] { return 式列({键素("者", {{"遇〇者□而〇", 2}}), 式素(名("T"))}); };
  EXPECT_EQ(分析(者(), 入("「x」而")),
            "[者(遇〇者□而〇.2) 式(「 T 」)] ⇒ [绑(x||) 而(遇〇者□而〇.4)] ⇒ \n");
}

TEST_F(运行时测试, 续接外层操作符) {
  // （「甲」之「乙」 then ）: the projection is complete, so the parenthesis closes.
  auto 括 = [] {
    return 式列({式素(名("乙")), 键素("之", {{"〇之〇", 1}}), 式素(名("甲")), 键素("（", {{"（〇）", 0}})});
  };
  EXPECT_EQ(分析(括(), 入("）")),
            "[式(「 乙 」) 之(〇之〇.1) 式(「 甲 」) （(（〇）.0)] ⇒ [）(（〇）.2)] ⇒ \n");
  // The keyword after the slot comes before the infix keywords.
  auto 化 = [] { return 式列({式素(名("x")), 键素("化", {{"化〇而〇", 0}, {"化〇者□而〇", 0}})}); };
  EXPECT_EQ(分析(化(), 入("者")),
            "[式(「 x 」) 化(化〇而〇.0,化〇者□而〇.0)] ⇒ [者(化〇者□而〇.2)] ⇒ \n"
            "[式(「 x 」) 化(化〇而〇.0,化〇者□而〇.0)] ⇒ [者(〇者〇也.1)] ⇒ \n");
  EXPECT_EQ(分析(化(), 入("而")), "[式(「 x 」) 化(化〇而〇.0,化〇者□而〇.0)] ⇒ [而(化〇而〇.2)] ⇒ \n");
  auto 若 = [] { return 式列({式素(名("c")), 键素("则", {{"若〇则〇否则〇", 2}}), 式素(名("x")), 键素("若", {{"若〇则〇否则〇", 0}})}); };
  EXPECT_EQ(分析(若(), 入("否则")),
            "[式(「 c 」) 则(若〇则〇否则〇.2) 式(「 x 」) 若(若〇则〇否则〇.0)] ⇒ [否则(若〇则〇否则〇.4)] ⇒ \n");
  EXPECT_EQ(分析(若(), 入("或")),
            "[式(「 c 」) 则(若〇则〇否则〇.2) 式(「 x 」) 若(若〇则〇否则〇.0)] ⇒ [或(〇或〇.1)] ⇒ \n");
  // An operator that its operand completes at the bottom: no enclosing keyword.
  auto 底 = [] { return 式列({式素(名("b")), 键素("于", {{"〇于〇", 1}}), 式素(名("a"))}); };
  EXPECT_EQ(分析(底(), 入("于")), "[式(「 b 」) 于(〇于〇.1) 式(「 a 」)] ⇒ [于(〇于〇.1)] ⇒ \n");
}

TEST_F(运行时测试, 输入分析的错误) {
  EXPECT_EQ(分析(式列({式素(名("a")), 式素(名("b")), 键素("若", {{"若〇则〇否则〇", 0}})}), 入("则")),
            "抛 栈上不应当存在连续表达式！");
  EXPECT_EQ(分析(式列({式素(名("a")), 键素("之", {{"〇之〇", 1}}), 式素(名("b")), 式素(名("c"))}), 入("）")),
            "抛 不可能285，期待栈操作符");
  EXPECT_EQ(分析(罄(), 式列({树测::注("注", true)})), "抛 解表73：输入是[词法注释('注)'[]]");
  EXPECT_EQ(分析(式列({式素(名("a"))}), 式列({名("x"), 树测::注("注", true)})), "");
  EXPECT_EQ(分析(式列({式素(名("a"))}), 式列({树测::注("注", false), 名("x")})),
            "抛 解表73：输入是[词法注释('注)'[]；「 x 」]");
  EXPECT_EQ(分析(罄(), 式列({W({"注"}, {}, 树测::字("若"))})), "抛 带注释词法元素不是字符串或标识符");
  EXPECT_EQ(分析(式列({式素(名("a"))}), 式列({W({"注"}, {}, 树测::字("于"))})), "抛 带注释词法元素不是字符串或标识符");
  EXPECT_EQ(分析(罄(), 式列({式节点构::造(具体字符节点构::造(测试::串("若")), 式列({名("x")}))})),
            "抛 解表73：输入是[『若』ᶜ[「 x 」]]");
  // Operators whose templates the analysis cannot continue.
  auto 造符 = [](std::vector<翊文值> 组) {
    return 构造操作符构::造(式列(组), 整数(99), 整数(0), 测试::串("造"));
  };
  auto 件 = [](const char* k) { return 字符串组件构::造(测试::串(k)); };
  {
    翊文值 op = 造符({元素组件构::造(), 件("甲"), 元素组件构::造(), 元素组件构::造()});
    翊文值 栈 = 式列({式素(名("a")), 栈操作符构::造(式列({析::符序记::造({op, 整数(1)})}), 测试::串("甲"))});
    EXPECT_EQ(分析(栈, 入("于")), "抛 组件中纯真连续的参数");
  }
  {
    翊文值 op = 造符({元素组件构::造(), 件("甲")});
    翊文值 栈 = 式列({式素(名("a")), 栈操作符构::造(式列({析::符序记::造({op, 整数(1)})}), 测试::串("甲"))});
    EXPECT_EQ(分析(栈, 入("于")), "抛 组件的长度不正确");
  }
  {
    // A binder slot with a slot after it ends no binder: an operand reading.
    翊文值 op = 造符({件("甲"), 绑定组件构::造(), 元素组件构::造()});
    翊文值 栈 = 式列({栈操作符构::造(式列({析::符序记::造({op, 整数(0)})}), 测试::串("甲"))});
    EXPECT_EQ(分析(栈, 入("「x」")), "[甲(造.0)] ⇒ [式(「 x 」 9:x)] ⇒ \n");
  }
}

TEST_F(运行时测试, 输入分析的各步定义) {
  // 匹配操作符字符: every reading whose keyword matches, in order.
  static 翊文值 读们;
  登记(读们);
  读们 = 式列({析::符序记::造({符("寻〇之书"), 整数(0)}), 析::符序记::造({符("〇于〇"), 整数(1)}), 析::符序记::造({符("寻观〇之书"), 整数(0)})});
  应用结果 r = 测试::应用(析::匹配操作符字符, {入("寻观「甲」"), 读们});
  using 键读 = 析::关键词读法;
  using 键域 = 析::关键词读法域;
  std::string 文;
  for (翊文值 t : 测试::列元素(r.值))
    文 += 测试::文(键读::取(t, 键域::关键词)) + ":" +
          测试::文(构造操作符构::符名(析::符序记::取(键读::取(t, 键域::符序), 析::符序域::符))) + ":" +
          std::to_string(测试::列元素(键读::取(t, 键域::后输入)).size()) + " ";
  EXPECT_EQ(文, "寻:寻〇之书:2 寻观:寻观〇之书:1 ");
  // 合并操作符栈素 groups by keyword length, in the order of first appearance.
  r = 测试::应用(析::匹配操作符字符随后合并栈素, {式列({式素(名("栈"))}), 入("寻观「甲」"), 读们});
  EXPECT_EQ(读法文(r.值), "[式(「 栈 」)] ⇒ [寻(寻〇之书.0)] ⇒ 『观』ᶜ[]" + 甲 + "\n[式(「 栈 」)] ⇒ [寻观(寻观〇之书.0)] ⇒ " + 甲 + "\n");
  // Readings that name no keyword fail as the operator operations say; an
  // empty keyword matches anywhere.
  读们 = 式列({析::符序记::造({符("〇于〇"), 整数(0)})});
  EXPECT_EQ(测试::所抛(析::匹配操作符字符, {入("于"), 读们}), "不是字符串");
  读们 = 式列({析::符序记::造({符("〇于〇"), 整数(3)})});
  EXPECT_EQ(测试::所抛(析::匹配操作符字符, {入("于"), 读们}), "获取组件序数超出范围！");
  读们 = 式列({析::符序记::造({构造操作符构::造(式列({字符串组件构::造(测试::串(""))}), 整数(9), 整数(0), 测试::串("空")), 整数(0)})});
  r = 测试::应用(析::匹配操作符字符, {入("于"), 读们});
  ASSERT_EQ(测试::列元素(r.值).size(), 1u);
  EXPECT_EQ(测试::列元素(键读::取(测试::列元素(r.值)[0], 键域::后输入)).size(), 1u);
  读们 = 空值;
  EXPECT_EQ(读法文(测试::求值(析::合并操作符栈素, {罄(), 罄()})), "");
  // 扫描绑定: the name, its comments, the terminator.
  r = 测试::应用(析::扫描绑定, {式列({W({"a"}, {"b"}, 名("x")), 树测::字("而"), 名("y")}), 字符串组件构::造(测试::串("而")),
                                栈文件结尾构::造()});
  ASSERT_TRUE(可有构::是(r.值));
  EXPECT_EQ(栈文(析::绑定读法::取(可有构::值(r.值), 析::绑定读法域::栈素们)), "[绑(x|a|b) EOF]");
  EXPECT_EQ(测试::列元素(析::绑定读法::取(可有构::值(r.值), 析::绑定读法域::余下)).size(), 1u);
  EXPECT_TRUE(可无构::是(测试::求值(析::扫描绑定, {罄(), 字符串组件构::造(测试::串("而")), 栈文件结尾构::造()})));
  EXPECT_TRUE(可无构::是(测试::求值(析::扫描绑定, {入("「x」"), 字符串组件构::造(测试::串("而")), 栈文件结尾构::造()})));
  EXPECT_EQ(读法文(测试::求值(析::处理下个字符开始, {罄(), 入("「a」")})), "[] ⇒ [式(「 a 」 9:a)] ⇒ \n");
  EXPECT_EQ(读法文(测试::求值(析::处理下个字符后续, {罄(), 入("「a」")})), "");
}

// The default set's start and continuation readings are matched through a
// table worked out once per collection; any other list reading by reading.
// Both ways give the same readings, before and after a collection.
TEST_F(运行时测试, 默认读法表与逐个读法相同) {
  namespace 操 = 编译器核心::编译数据::操作符::操作符操作;
  static 翊文值 开始, 继续, 栈;
  登记(开始);
  登记(继续);
  登记(栈);
  // Copies: the same readings in fresh cells, which take the reading-by-reading way.
  auto 副本 = [](翊文值 l) { return 式列(测试::列元素(l)); };
  开始 = 副本(测试::求值(操::获取所有开始关键词, {总::默认操作符}));
  继续 = 副本(测试::求值(操::获取所有继续关键词, {整数(1), 总::默认操作符}));
  栈 = 式列({式素(名("栈"))});
  for (int 轮 = 0; 轮 < 2; ++轮) {
    // A first token that is a character: an operand never starts there.
    for (const char* x : {"若「a」则「b」", "否则若「a」", "于「a」", "寻观「甲」", "也", "〇", "加"}) {
      SCOPED_TRACE(x);
      std::string 表 = 读法文(测试::求值(析::处理下个字符开始, {罄(), 入(x)}));
      EXPECT_EQ(表, 读法文(测试::求值(析::匹配操作符字符随后合并栈素, {罄(), 入(x), 开始})));
      if (std::string(x) == "若「a」则「b」") {
        EXPECT_NE(表, "");
      }
      EXPECT_EQ(读法文(测试::求值(析::处理下个字符后续, {栈, 入(x)})),
                读法文(测试::求值(析::匹配操作符字符随后合并栈素, {栈, 入(x), 继续})));
    }
    // One that is no character: a keyword with a first character cannot match.
    EXPECT_EQ(读法文(测试::求值(析::匹配操作符字符随后合并栈素, {栈, 入("「a」"), 继续})), "");
    翊文_函数调用前垃圾回收(栈指针值(翊文栈开始), 整数(0));
  }
  开始 = 继续 = 栈 = 空值;
}

// With the very detailed log on, each continuation step writes one line.
TEST_F(运行时测试, 续接的日志行) {
  namespace 配 = 编译器核心::编译数据::编译配置::全局配置;
  auto 括 = [] {
    return 式列({式素(名("乙")), 键素("之", {{"〇之〇", 1}}), 式素(名("甲")), 键素("（", {{"（〇）", 0}})});
  };
  ::testing::internal::CaptureStderr();
  分析(括(), 入("）"));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  翊文_写入引用(爻(true), 配::打印非常详细调试信息);
  ::testing::internal::CaptureStderr();
  std::string 果 = 分析(括(), 入("）"));
  std::string 错 = ::testing::internal::GetCapturedStderr();
  翊文_写入引用(爻(false), 配::打印非常详细调试信息);
  EXPECT_EQ(果, "[式(「 乙 」) 之(〇之〇.1) 式(「 甲 」) （(（〇）.0)] ⇒ [）(（〇）.2)] ⇒ \n");
  EXPECT_NE(错.find("] [D][D]正在匹配操作符，序数：1，操作符：操作符(〇之〇(〇之〇)(1).1)：之|\n"), std::string::npos) << 错;
  EXPECT_NE(错.find("] [D][D]正在匹配操作符，序数：3，操作符：操作符(（〇）(（〇）)(18).0)：（|\n"), std::string::npos) << 错;
  EXPECT_EQ(std::count(错.begin(), 错.end(), '\n'), 2) << 错;
}

}  // namespace
