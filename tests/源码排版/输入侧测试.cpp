// The input side as a whole: the one-pass form against the chain of the
// definitions, on the example files, on generated sources and on a source
// of 2 MiB at the default heap; and which failure comes first.
#include <dirent.h>

#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "源码排版/排版原生.h"
#include "源码排版/排版测试工具.h"
#include "标准库/数据结构/字符串术.h"
#include "编译器核心/编译数据/构造表.h"
#include "编译器核心/编译步骤/语法分析/词法解析.h"

namespace {
using namespace 排测;
namespace 词 = 编译器核心::编译步骤::语法分析::词法解析;
namespace 字 = 标准库::数据结构::字符串术;

class 输入侧测试 : public 运行时测试 {};

翊文值 一遍() { return 柯里定义<2, 源码排版::总集::原生::输入侧末>(); }

// The chain, step by step, each result in a root.
翊文值 链(const std::string& 源) {
  翊文值& 码 = 根();
  码 = 测试::串(源);
  翊文值& 词们 = 根();
  词们 = 测试::求值(词::词法解析顶层, {码});
  翊文值& v = 根();
  v = 测试::求值(字::串转通字符, {码});
  v = 测试::求值(排::扫描源码布局, {v});
  v = 测试::求值(排::结合源码布局与词法, {v, 词们});
  v = 测试::求值(排::词法转排版片列, {v});
  v = 测试::求值(排::合并相邻文字片, {v});
  v = 测试::求值(排::拆模式文字片列, {v});
  v = 测试::求值(排::标注构造器缩进, {常爻(false), v});
  return v;
}

翊文值 快(const std::string& 源) {
  翊文值& 码 = 根();
  码 = 测试::串(源);
  翊文值& 词们 = 根();
  词们 = 测试::求值(词::词法解析顶层, {码});
  return 测试::求值(一遍(), {码, 词们});
}

void 同果(const std::string& 源) {
  SCOPED_TRACE(源.size() < 300 ? 源 : 源.substr(0, 300));
  std::string a = 描述(链(源));
  std::string b = 描述(快(源));
  EXPECT_EQ(a, b);
}

std::string 读(const std::string& 路径) {
  std::ifstream f(路径, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

TEST_F(输入侧测试, 例文) {
  DIR* d = opendir("/work/shared/examples");
  if (!d) GTEST_SKIP() << "no examples";
  for (dirent* e; (e = readdir(d));) {
    std::string 名 = e->d_name;
    if (名 != "." && 名 != "..") 同果(读("/work/shared/examples/" + 名));
  }
  closedir(d);
}

// A source of declarations much like the examples, of at least 字节 bytes.
std::string 造源(std::mt19937& 随机, size_t 字节) {
  static const std::vector<std::string> 句 = {
      "「等级」乃化「整数」而「字符串」也。\n",
      "「等级」者会「分」而\n  若「大于」于「分」于「八九」则『优』\n  否则若「大」于「分」则『及格』\n  否则『不及格』也。\n\n",
      "「星期名」者会「日」而\n  鉴「日」而\n    有「一」则『星期一』\n    或有「其他」则「其他」附『号』也。\n",
      "「是周末吗」者会「日」而\n  「或者」于（「等」于「日」于「六」）于（「等」于（「日」）于「7」）也。\n",
      "「：一段注释「：套着：」的注释：」\n「总是真」即「阳」也。「：后置：」\n",
      "「点」立「横」与「纵」也。\n「线」立「起」与「止」也。\n「元」立「元类型」也。\n",
      "「阶乘」者递归虑「自身」而会「n」而若「n」等于0则1否则「n」乘（「自身」于（「n」减1））也。\n",
      "『带「：换行：」与「：』：」与「：制表：」的字符串』；『』；「 名 字 」。\n",
      "\t「缩进」者\t会「x」而\n\t\t（「x」加 1）也。\r\n",
  };
  std::string s;
  while (s.size() < 字节) s += 句[随机() % 句.size()];
  return s;
}

TEST_F(输入侧测试, 生成的源码) {
  std::mt19937 随机(7111);
  for (int i = 0; i < (测试::压力() ? 3 : 40); ++i) 同果(造源(随机, 1 + 随机() % 600));
}

// Which failure the one pass raises: the scan's first, then the pairing's,
// then the conversion's, as the chain does.
TEST_F(输入侧测试, 失败的先后) {
  using 造 = std::function<翊文值()>;
  auto 抛 = [](const std::string& 源, std::vector<造> 词们) {
    翊文值& 码 = 根();
    码 = 测试::串(源);
    翊文值& l = 根();
    l = 罄();
    for (auto it = 词们.rbegin(); it != 词们.rend(); ++it) l = 造缀((*it)(), l);
    return 测试::所抛(一遍(), {码, l});
  };
  造 左 = [] { return 字符词(测试::串("（")); };
  造 右 = [] { return 字符词(测试::串("）")); };
  造 坏 = [] { return 整数(3); };
  造 串词 = [] { return 字符串词(测试::串("x")); };
  EXPECT_EQ(抛("甲「", {左}), "布局扫描遇到未关闭的标识符");
  EXPECT_EQ(抛("甲乙", {左}), "布局扫描产生了多余的词法位置");
  EXPECT_EQ(抛("甲", {左, 右}), "布局扫描遗漏了词法单元");
  EXPECT_EQ(抛("甲乙", {坏, 左}), "排版时遇到未知词法节点");
  EXPECT_EQ(抛("甲乙", {右, 坏}), "排版时遇到多余的右括号");
  EXPECT_EQ(抛("甲乙", {左, 左}), "排版时遇到未关闭的左括号");
  // A string token at a token's place is rendered, after which the
  // failure comes.
  EXPECT_EQ(抛("甲乙", {串词, 坏}), "排版时遇到未知词法节点");
  翊文值& 码 = 根();
  码 = 测试::串("甲乙");
  翊文值& l = 根();
  l = 造缀(字符串词(测试::串("x\n")), 造缀(字符词(测试::串("。")), 罄()));
  EXPECT_EQ(描述(测试::求值(一遍(), {码, l})), "原:『x「：换行：」』 。");
}

// A source of 2 MiB through the whole input side at the default heap, both
// ways; smaller under the stress switch, where every check collects.
TEST_F(输入侧测试, 大源码) {
  测试::准备(256);
  std::mt19937 随机(2);
  std::string 源 = 造源(随机, 测试::压力() ? (32u << 10) : (2u << 20));
  翊文值& 片们 = 根();
  片们 = 快(源);
  std::string a = 描述(片们);
  片们 = 空值;
  std::string b = 描述(链(源));
  EXPECT_EQ(a, b);
  EXPECT_GT(a.size(), 源.size() / 2);
}
}  // namespace
