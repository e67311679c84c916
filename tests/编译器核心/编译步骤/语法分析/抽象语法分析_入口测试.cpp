// The compilation-unit entries chain the statement split, the statement
// parse and the declaration steps. The split and the parse are replaced
// here by small stand-ins, so that what the entries do with their results
// shows on its own: each "statement" is one token that is already the
// declaration's tree.
#include <string>
#include <vector>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"
#include "编译器核心/编译步骤/语法分析/声明测试工具.h"
#include "编译器核心/编译步骤/语法分析/函数合集.h"
#include "编译器核心/编译步骤/语法分析/抽象语法分析_声明.h"
#include "编译器核心/编译步骤/语法分析/抽象语法分析_共用.h"
#include "编译器核心/树测试工具.h"

namespace 编译器核心::编译步骤::语法分析::抽象语法分析工具 {
extern 翊文值 切分顶层语句;
}

namespace {
namespace 析 = 编译器核心::编译步骤::语法分析::抽象语法分析;
namespace 工 = 编译器核心::编译步骤::语法分析::抽象语法分析工具;
namespace 合 = 编译器核心::编译步骤::语法分析::函数合集;
namespace 表示 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示;
using 树测::名;
using 树测::式列;
using namespace 声测;
using 草 = 构造语义标记草稿构;

翊文值 定义(翊文值 名式, 翊文值 值) { return 节(定义声明近似类型节点构::造(定义不透明构::造()), {名式, 占位(), 值}); }
翊文值 类型(翊文值 名式, 翊文值 类) { return 节(类型声明近似类型节点构::造(), {名式, 类}); }

std::string 项文(翊文值 l) {
  std::string s;
  for (翊文值 e : 测试::列元素(l)) {
    if (!s.empty()) s += "\n";
    s += 测试::文(项名(e)) + " " + 示(项式(e));
  }
  return s;
}

// The statements: the tokens cut at "。".
翊文值 切分替身(翊文值 词法列) {
  std::vector<翊文值> 句们, 当前;
  auto 收 = [&] {
    if (!当前.empty()) 句们.push_back(式列(当前));
    当前.clear();
  };
  for (翊文值 l = 词法列; 是缀(l); l = 尾(l)) {
    翊文值 t = 头(l);
    if (是词(t, 具体字符节点构::号) && 测试::文(具体字符节点构::字符(式节点名称(t))) == "。")
      收();
    else
      当前.push_back(t);
  }
  收();
  return 式列(句们);
}

// The unit of the statements' first tokens, two markup entries per
// statement, and a comment at the end of the file; the file name is kept.
std::string 所给文件名;
翊文值 解析替身(翊文值 文件名, 翊文值 语句列) {
  所给文件名 = 测试::文(文件名);
  std::vector<翊文值> 声明, 标;
  for (翊文值 l = 语句列; 是缀(l); l = 尾(l)) {
    声明.push_back(头(头(l)));
    标.push_back(草::造(引用标识符标记构::造(), 测试::串("12")));
    标.push_back(草::造(内建常量标记构::造(), 测试::串("3")));
  }
  翊文值 单元 = 构造带注释编译单元构::造(式列(声明), 式列({测试::串("尾注")}));
  return 析::带标果::造({单元, 式列(标)});
}

// The tokens of the statements, each ended by "。".
翊文值 词(std::vector<翊文值> 句) {
  std::vector<翊文值> v;
  for (翊文值 s : 句) {
    v.push_back(s);
    v.push_back(树测::字("。"));
  }
  return 式列(v);
}

class 编译单元入口测试 : public 运行时测试 {
 protected:
  void SetUp() override {
    运行时测试::SetUp();
    工::切分顶层语句 = 原生定义<切分替身>();
    析::抽象语法解析带注释声明列及语义标记 = 原生定义<解析替身>();
    所给文件名.clear();
  }
};

TEST_F(编译单元入口测试, 空词法列) {
  EXPECT_TRUE(是罄(测试::求值(析::抽象语法解析编译单元, {测试::串("f"), 罄()})));
  翊文值 r = 测试::求值(析::抽象语法解析编译单元及语义标记, {测试::串("f"), 罄()});
  EXPECT_TRUE(是罄(析::带标果::取(r, 析::带标域::本)));
  EXPECT_TRUE(是罄(析::带标果::取(r, 析::带标域::标记)));
}

// A type declaration and its definition, with comments around both, and a
// plain definition whose value is a numeral.
翊文值 三句() {
  return 词({
      顶层注释包装(式列({测试::串("甲")}), 罄(), 类型(名("f"), 整型())),
      带注释包装(罄(), 式列({测试::串("乙")}), 定义(带注释包装(式列({测试::串("丙")}), 罄(), 名("f")), 名("f"))),
      定义(名("g"), 名("12")),
  });
}
std::string 三句期() {
  return "f " + 示(节(定义声明近似类型节点构::造(定义不透明构::造()), {整型(), 绑定变量构::造(整数(1))})) + "\ng " +
         示(节(定义声明近似类型节点构::造(定义不透明构::造()), {占位(), 节(整数节点构::造(整数(12)), {})}));
}

TEST_F(编译单元入口测试, 注释去除后转换归并并解析字面量) {
  std::string 期 = 三句期();
  std::string 得 = 项文(测试::求值(析::抽象语法解析编译单元, {测试::串("/源/文件。翊"), 三句()}));
  EXPECT_EQ(得, 期);
  EXPECT_EQ(所给文件名, "/源/文件。翊");
  得 = 项文(测试::求值(析::抽象语法解析编译单元顶层, {测试::串("f"), 三句()}));
  EXPECT_EQ(得, 期);
  // The cell holds the unit parser from start-up on.
  翊文值 格 = 翊文_读取引用(合::抽象语法解析编译单元引用);
  得 = 项文(测试::求值(格, {测试::串("f"), 三句()}));
  EXPECT_EQ(得, 期);
  EXPECT_EQ(种类(析::内部匿名顶层表达式_112), (uint64_t)种_空值);
}

TEST_F(编译单元入口测试, 带语义标记的入口) {
  std::string 期 = 三句期();
  for (翊文值* 入口 : {&析::抽象语法解析编译单元及语义标记, &析::抽象语法解析编译单元顶层及语义标记}) {
    翊文值 r = 测试::求值(*入口, {测试::串("f"), 三句()});
    EXPECT_EQ(项文(析::带标果::取(r, 析::带标域::本)), 期);
    std::vector<uint64_t> 种;
    for (翊文值 e : 测试::列元素(析::带标果::取(r, 析::带标域::标记))) 种.push_back(构造号(草::种类(e)));
    std::vector<uint64_t> 期种;
    for (int i = 0; i < 3; ++i) {
      期种.push_back(数值标记构::号);
      期种.push_back(内建常量标记构::号);
    }
    EXPECT_EQ(种, 期种);
  }
}

TEST_F(编译单元入口测试, 声明列的入口不归并也不解析字面量) {
  // Statements straight: the merge and the literals come later.
  static 翊文值 句们;
  翊文_登记垃圾回收根(静态对象值(&句们));
  句们 = 式列({式列({定义(名("g"), 名("12"))}), 式列({类型(名("f"), 整型())})});
  std::string 期 = "g " + 示(节(定义声明近似类型节点构::造(定义不透明构::造()), {占位(), 名("12")})) + "\nf " +
                   示(节(类型声明近似类型节点构::造(), {整型()}));
  std::string 得 = 项文(测试::求值(析::抽象语法解析声明列, {测试::串("f"), 句们}));
  EXPECT_EQ(得, 期);
  翊文值 r = 测试::求值(析::抽象语法解析声明列及语义标记, {测试::串("f"), 句们});
  得 = 项文(析::带标果::取(r, 析::带标域::本));
  EXPECT_EQ(得, 期);
  // The markup as the parse gave it.
  EXPECT_EQ(构造号(草::种类(头(析::带标果::取(r, 析::带标域::标记)))), 引用标识符标记构::号);
  句们 = 空值;
}

TEST_F(编译单元入口测试, 各步的错误原样传出) {
  // A comment token left in a declaration; a type declaration without its
  // definition; a file operation without a package context.
  EXPECT_EQ(测试::所抛(析::抽象语法解析编译单元, {测试::串("f"), 词({定义(名("g"), 树测::注("x", true))})}),
            "词法注释尚未归属表达式");
  EXPECT_EQ(测试::所抛(析::抽象语法解析编译单元, {测试::串("f"), 词({类型(名("f"), 整型())})}),
            "类型声明之后必须紧接其定义：期待定义f，但已经到达文件结尾");
  EXPECT_EQ(测试::所抛(析::抽象语法解析编译单元及语义标记,
                       {测试::串("f"), 词({节(文件操作近似类型节点构::造(结构寻构::造()), {名("a")})})}),
            "缺少包上下文，请使用 qk翊构 构建 包名");
  // Conversion runs in declaration order: the first bad one is reported.
  EXPECT_EQ(测试::所抛(析::带注释声明列转文件定义列,
                       {测试::串("f"), 式列({定义(名("a"), 名("1")), 定义(树测::串词("b"), 名("2")), 定义(树测::串词("c"), 名("3"))})}),
            "顶层声明名称必须是自由变量，得到：" + 示(树测::串词("b")));
}

TEST_F(编译单元入口测试, 长文件不耗原生栈) {
  const int n = 测试::压力() ? 300 : 2000;
  static 翊文值 词列;
  翊文_登记垃圾回收根(静态对象值(&词列));
  词列 = 罄();
  for (int i = 0; i < n; ++i) 词列 = 造缀(定义(名("g"), 名("1")), 造缀(树测::字("。"), 词列));
  翊文值 r = 测试::求值(析::抽象语法解析编译单元, {测试::串("f"), 词列});
  EXPECT_EQ(测试::列元素(r).size(), (size_t)n);
  词列 = 空值;
}
}  // namespace
