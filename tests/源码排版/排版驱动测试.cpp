// The driver: token comparison, the width check, the pass limit.
#include "源码排版/排版驱动.h"

#include "编译器核心/编译数据/构造表.h"
#include "编译器核心/编译步骤/语法分析/词法解析.h"
#include "测试工具.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "拓展库/顺序标识符/顺序标识符.h"
#include "编译器核心/编译数据/编译配置/全局配置.h"

namespace 排 = 源码排版::总集;
namespace 词 = 编译器核心::编译步骤::语法分析::词法解析;

namespace {

class 排版驱动 : public 运行时测试 {
 protected:
  void SetUp() override {
    运行时测试::SetUp();
  }
};

翊文值 甲列, 乙列;

// Lexes both texts (kept in roots across the second lex) and compares them.
bool 同词法(const std::string& 甲, const std::string& 乙) {
  static bool 已登记 = false;
  if (!已登记) {
    翊文_登记垃圾回收根(静态对象值(&甲列));
    翊文_登记垃圾回收根(静态对象值(&乙列));
    已登记 = true;
  }
  甲列 = 测试::求值(词::词法解析顶层, {测试::串(甲)});
  乙列 = 测试::求值(词::词法解析顶层, {测试::串(乙)});
  bool 原生 = 排::词法列同(甲列, 乙列);
  bool 定义 = 爻真(测试::求值(排::词法列相等, {甲列, 乙列}));
  EXPECT_EQ(原生, 定义) << 甲 << " / " << 乙;
  return 定义;
}

TEST_F(排版驱动, 词法列只看词法与注释) {
  struct 例 {
    const char* 甲;
    const char* 乙;
    bool 同;
  };
  const 例 表[] = {
      {"", "", true},
      {"「甲」者若「乙」也。", "「甲」者 若\n  「乙」也。\n", true},
      {"『一 二』。", "『一 二』。", true},
      {"甲「：说明：」\n乙。", "甲 「：说明：」\n乙。", true},
      {"「甲」。", "「乙」。", false},          // another name
      {"『一』。", "『二』。", false},          // another string
      {"甲乙。", "甲丙。", false},              // another character
      {"「甲」。", "『甲』。", false},          // a name is no string
      {"甲「：c：」\n乙。", "甲「：d：」\n乙。", false},  // comment text
      {"甲「：c：」\n乙。", "甲\n「：c：」\n乙。", false},  // trailing became leading
      {"甲。", "甲。乙", false},                // a token more
      {"甲。乙", "甲。", false},
      {"", "甲", false},
  };
  for (const 例& e : 表) EXPECT_EQ(同词法(e.甲, e.乙), e.同) << e.甲 << " / " << e.乙;
}

TEST_F(排版驱动, 有子节点的词法不等) {
  auto 字 = [](const char* c, bool 带子) {
    翊文值 名 = 具体字符节点构::造(测试::串(c));
    翊文值 子 = 带子 ? 测试::列({自由变量构::造(测试::串("x"))}) : 罄();
    return 式节点构::造(名, 子);
  };
  EXPECT_TRUE(排::词法同(字("甲", false), 字("甲", false)));
  EXPECT_FALSE(排::词法同(字("甲", true), 字("甲", true)));
  EXPECT_FALSE(排::词法同(字("甲", false), 字("甲", true)));
  // A kind the comparison does not know is unequal even to itself.
  翊文值 别 = 式节点构::造(空缺构::造(), 罄());
  EXPECT_FALSE(排::词法同(别, 别));
}

TEST_F(排版驱动, 注释方向相等) {
  翊文值 前 = 前置注释构::造(), 后 = 后置注释构::造();
  EXPECT_TRUE(爻真(测试::求值(排::注释方向相等, {前, 前})));
  EXPECT_TRUE(爻真(测试::求值(排::注释方向相等, {后, 后})));
  EXPECT_FALSE(爻真(测试::求值(排::注释方向相等, {前, 后})));
  EXPECT_FALSE(爻真(测试::求值(排::注释方向相等, {后, 前})));
}

TEST_F(排版驱动, 确认编译单元) {
  翊文值 单元 = 构造带注释编译单元构::造(罄(), 罄());
  EXPECT_EQ(测试::求值(排::确认带注释编译单元, {单元}).标签, 元值.标签);
  测试::匹配失败([] { return 测试::应用(排::确认带注释编译单元, {整数(3)}); });
}

TEST_F(排版驱动, 行宽与遍数的界限) {
  for (const char* 源 : {"", "「甲」。"}) {
    EXPECT_EQ(测试::所抛(排::格式化源码一次, {测试::串("f"), 整数(9), 测试::串(源)}), "最大行宽不可小于十");
    EXPECT_EQ(测试::所抛(排::格式化源码, {测试::串("f"), 整数(9), 测试::串(源)}), "最大行宽不可小于十");
  }
  EXPECT_EQ(测试::所抛(排::格式化源码一次, {测试::串("f"), 整数(-5), 测试::串("")}), "最大行宽不可小于十");
  // No pass runs at all: the width is not even looked at.
  EXPECT_EQ(测试::所抛(排::格式化源码至稳定, {整数(0), 测试::串("f"), 整数(9), 测试::串("")}),
            "源码排版未能收敛到稳定结果");
}

TEST_F(排版驱动, 词法错误在排版之前) {
  EXPECT_EQ(测试::所抛(排::格式化源码, {测试::串("f"), 整数(80), 测试::串("「甲")}), "未关闭的标识符");
}

// The command formats in passes that skip parses whose tokens already parsed
// and lay out again only the statements that changed; with a debug channel
// set, every pass runs whole. Both give the same texts, the same errors and
// move the shared counter alike.
std::string 读示例(const std::string& 名) {
  std::ifstream f(std::string(QK_SOURCE_DIR) + "/示例/" + 名, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

struct 格式化所得 {
  bool 抛出;
  std::string 文;
  int64_t 取号;
  int 遍数;
};

// 整遍: with a debug channel set; 分叉: with the layout of whole passes in
// a child beside the parse.
格式化所得 格式化(const std::string& 源, int64_t 宽, bool 整遍, bool 分叉 = false) {
  namespace 配 = 编译器核心::编译数据::编译配置::全局配置;
  namespace 序 = 拓展库::顺序标识符::顺序标识符;
  翊文_写入引用(整遍 ? 测试::列({测试::串("分遍测试")}) : 罄(), 配::编译调试打印标识符);
  排::排版分叉开关(分叉);
  int64_t 前 = 整数值(翊文_读取引用(序::内部存储));
  应用结果 r = 测试::应用(排::格式化源码, {测试::串("f"), 整数(宽), 测试::串(源)});
  格式化所得 得{r.抛出, 测试::文(r.值), 整数值(翊文_读取引用(序::内部存储)) - 前, 0};
  排::排版分叉开关(false);
  翊文_写入引用(罄(), 配::编译调试打印标识符);
  // The passes it takes, one by one.
  std::string 文 = 源;
  for (int i = 0; i < 8; ++i) {
    应用结果 一 = 测试::应用(排::格式化源码一次, {测试::串("f"), 整数(宽), 测试::串(文)});
    if (一.抛出) break;
    std::string 新 = 测试::文(一.值);
    ++得.遍数;
    if (新 == 文) break;
    文 = 新;
  }
  return 得;
}

TEST_F(排版驱动, 分句排版与整遍排版相同) {
  const std::string 不收敛 = R"(	「字段」即
      鉴《《内建类型：字符串》》
  「：鉴有 a b c「：嵌套：」：」
                而 「：求值 很长的一段注释文字用来测试换行：」
      有 「点」 则 （『「：换行：」世界 』附《《内建爻：阳》》 附『，
 「：制表：」』 「：很长的一段注释文字用来测试换行：」
      附 『而abc「：制表：」』
） 或 有 「：注意 会而 鉴有 很长的一段注释文字用来测试换行「：嵌套：」：」
                『』则 （
 若 「阶乘」于「小于」

则
            若 「小于」 于「y」
        于 「名字」
      「：求值：」
则
『』 否则若

「等」于
    「乙」 则 「g」 于
 	「g」否则若
    「等」于「小于」于「buf」则「g」于 「结果」
  否则「大于」 否则

「等」 「：鉴有 会而 鉴有 很长的一段注释文字用来测试换行：」
    于
        「减」 于 （ 会「一」 而

                「acc」
                    「：很长的一段注释文字用来测试换行 见上文：」
                    ） 「：TODO：」
于「三」于「斐波那契」） 或有

    「有值」

          于
    「字段」则 「输入输出」之 「问候」
            也。
)";
  // Under the collector stress switch, the short texts at two widths.
  const bool 短 = 测试::压力();
  std::vector<std::string> 源们;
  if (!短) {
    for (const char* 名 : {"分支。翊", "列表。翊", "模块。翊", "注释。翊", "类型。翊", "问候。翊", "阶乘。翊", "高阶。翊"})
      源们.push_back(读示例(名));
    源们.push_back(源们[0] + 源们[4] + 源们[3] + 源们[1]);
    源们.push_back(不收敛);
    源们.push_back("「前」即「a」也。\n" + 不收敛 + "「后」即「b」也。\n");
  }
  源们.insert(源们.end(), {
      // A 若 the statement leaves unpaired: the next one starts with it.
      "「n」者若「参数」则「减」否则若「大于」于『x』则「1二3」于「z」否则若「等」于「三」于『』则「1二3」否则「f」也。\n"
      "「m」者若「甲」则「乙」否则「丙」也。\n「k」即「a」附「a」附「a」也。\n",
      // A name whose line break a continuation byte follows: the 若 stack
      // is no longer known, and the passes after the first go whole.
      "「甲」即「a\n\x80」也。\n「乙」者若「甲」则「乙」否则「丙」也。\n「丙」即「b」也。\n",
      // Trailing comments after a full stop, two statements on one line,
      // blank lines between, none at the end.
      "「甲」即「a」也。「：说明：」\n「乙」即「b」也。「丙」即「c」也。\n\n\n「丁」即「d」也。",
      // Broken in a later statement: the first pass fails as before.
      "「甲」即「a」也。\n「乙」即（「b」也。\n",
  });
  int 多遍 = 0;
  uint64_t 起前 = 排::排版子起数();
  for (const std::string& 源 : 源们) {
    for (int64_t 宽 : 短 ? std::vector<int64_t>{10, 40} : std::vector<int64_t>{10, 24, 40, 80}) {
      格式化所得 分 = 格式化(源, 宽, false);
      格式化所得 整 = 格式化(源, 宽, true);
      格式化所得 叉 = 格式化(源, 宽, false, true);
      for (const 格式化所得* 另 : {&整, &叉}) {
        EXPECT_EQ(分.抛出, 另->抛出) << 源 << " @" << 宽;
        EXPECT_EQ(分.文, 另->文) << 源 << " @" << 宽;
        EXPECT_EQ(分.取号, 另->取号) << 源 << " @" << 宽;
      }
      多遍 += 分.遍数 >= 3;
    }
  }
  // The comparison means something only where passes after the second ran,
  // and where children laid passes out.
  EXPECT_GE(多遍, 短 ? 1 : 10);
  EXPECT_GE(排::排版子起数() - 起前, 源们.size());
  // Every child has been waited for.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

// A child that cannot lay its pass out (here it cannot open /dev/null: the
// descriptor limit leaves room for its pipe only) hands no text, and the
// parent lays the pass out itself: the same texts, errors and counter.
TEST_F(排版驱动, 排版子失败则自排) {
  const std::vector<std::string> 源们 = {
      "「甲」即「a」附「b」也。\n「乙」者若「甲」则「乙」否则「丙」也。\n",
      "「甲」即「a」也。\n「乙」即（「b」也。\n",
  };
  std::vector<格式化所得> 自排;
  for (const std::string& 源 : 源们) 自排.push_back(格式化(源, 40, false));
  // The holes below the highest open descriptor filled, the limit two above.
  int 最高 = 4095;
  while (最高 >= 0 && fcntl(最高, F_GETFD) == -1) --最高;
  std::vector<int> 填;
  for (;;) {
    int d = open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(d, 0);
    if (d > 最高) {
      close(d);
      break;
    }
    填.push_back(d);
  }
  rlim_t 上 = (rlim_t)最高 + 3;
  rlimit 原;
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &原), 0);
  rlimit 限 = 原;
  限.rlim_cur = 上;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &限), 0);
  std::vector<格式化所得> 叉;
  uint64_t 起前 = 排::排版子起数();
  for (const std::string& 源 : 源们) 叉.push_back(格式化(源, 40, false, true));
  setrlimit(RLIMIT_NOFILE, &原);
  EXPECT_GE(排::排版子起数() - 起前, 源们.size());  // the children were there, and failed
  for (int d : 填) close(d);
  for (size_t i = 0; i < 源们.size(); ++i) {
    EXPECT_EQ(叉[i].抛出, 自排[i].抛出) << 源们[i];
    EXPECT_EQ(叉[i].文, 自排[i].文) << 源们[i];
    EXPECT_EQ(叉[i].取号, 自排[i].取号) << 源们[i];
  }
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

}  // namespace
