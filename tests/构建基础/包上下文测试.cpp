// The package-context text written and read back, enabling a context in a
// temporary working folder, and imports resolved through it.
#include "构建基础/包上下文.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "构建基础/包测试工具.h"

namespace {
namespace 文 = 构建基础::包上下文;
using namespace 包测试;

// Compared as exact text throughout. The encoder ends it with a newline even for an empty index,
// and puts newlines only between records, so the last record has none after it.
const std::string 头 = "翊构包上下文二\n";

// Two packages here are named b, one in b/ and one in 集/o/b/, so a resolved path shows which of
// them was picked. The package files have to exist on disk: decoding takes the real path of each
// one and ends the process if it can't.
class 包上下文测试 : public 临时夹测试 {
 protected:
  void SetUp() override {
    临时夹测试::SetUp();
    文件("a/a。包。翊");
    文件("b/b。包。翊");
    文件("集/o/b/b。包。翊");
    文件("a/m。翊");
    文件("a/总集。翊");
    文件("a/深/n。翊");
    文件("b/总集。翊");
    文件("集/o/b/总集。翊");
    // The tests pass relative paths and look for the stored contexts in .qkbuild under this
    // folder, so both depend on the working folder being set here.
    std::filesystem::current_path(根);
  }
  std::string a路() const { return 在("a/a。包。翊"); }
  std::string b路() const { return 在("b/b。包。翊"); }
  std::string ob路() const { return 在("集/o/b/b。包。翊"); }

  // The index is turned into C++ records at once, so results of several decodes can be kept and
  // compared while later calls collect and move heap values.
  std::vector<记> 解(const std::string& 文本) { return 读索引(测试::求值(文::解码包上下文, {串(文本)})); }
  std::string 解抛(const std::string& 文本) { return 测试::所抛(文::解码包上下文, {串(文本)}); }
  std::string 编(const std::vector<记>& v) { return 测试::文(测试::求值(文::编码包上下文, {索引值(v)})); }
  std::string 读出(const std::string& 相对) const {
    std::ifstream f(在(相对), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // Writes a context file and enables it.
  应用结果 启用(const std::string& 文本) {
    // Each call overwrites the same input file, so the numbers the tests expect follow from the
    // context's text and not from the name of the file given.
    文件("上下文.txt", 文本);
    return 测试::应用(文::启用包上下文, {串(在("上下文.txt"))});
  }
  std::string 缓存号() { return 测试::文(翊文_读取引用(文::包上下文缓存号)); }
  std::vector<记> 索引() { return 读索引(翊文_读取引用(文::包上下文索引)); }
  bool 已启用() { return 真(测试::求值(文::已启用包上下文, {元值})); }
};
using 包上下文死亡测试 = 包上下文测试;

TEST_F(包上下文测试, 编码格式) {
  EXPECT_EQ(编({}), 头);
  EXPECT_EQ(编({{"", "a", "/p/a。包。翊", {}}}), 头 + "\ta\t/p/a。包。翊");
  // A dependency without an owner shows as two tabs: one ends the field before it, the other
  // stands between the empty owner and the name c.
  EXPECT_EQ(编({{"", "a", "/p/a。包。翊", {{"o", "b"}, {"", "c"}}}, {"o", "b", "/q/b。包。翊", {}}}),
            头 + "\ta\t/p/a。包。翊\to\tb\t\tc\no\tb\t/q/b。包。翊");
  // Written in the index's order, sorted or not.
  EXPECT_EQ(编({{"o", "b", "/q", {}}, {"", "a", "/p", {}}}), 头 + "o\tb\t/q\n\ta\t/p");
}

TEST_F(包上下文测试, 编码拒绝含换行或制表符的字段) {
  const std::string 消息 = "包上下文字段不能包含换行或制表符";
  // The bad record stands second, behind a good one, so the check has to go past the first. The
  // cases cover owner, name, path, and the owner and name of a dependency, two of them in a later
  // pair.
  for (const 记& r : std::vector<记>{{"o\t", "a", "/p", {}},
                                    {"", "a\n", "/p", {}},
                                    {"", "a", "/p\n/q", {}},
                                    {"", "a", "/p", {{"", "b"}, {"x\ty", "c"}}},
                                    {"", "a", "/p", {{"", "b\n"}}}})
    EXPECT_EQ(测试::所抛(文::编码包上下文, {索引值({{"", "好", "/p", {}}, r})}), 消息) << r;
  // Other control characters and a carriage return are plain characters.
  EXPECT_EQ(编({{"", "a\r", "/p\x01", {}}}), 头 + "\ta\r\t/p\x01");
}

TEST_F(包上下文测试, 空索引与头行) {
  EXPECT_EQ(解(头), std::vector<记>{});
  EXPECT_EQ(解("翊构包上下文二"), std::vector<记>{});
  EXPECT_EQ(解(头 + "\n\n"), std::vector<记>{});
  const std::string 消息 = "不支持的包上下文格式";
  // The first line must match exactly: a carriage return, a trailing space or a blank line before
  // it is enough for refusal.
  for (const std::string& t : {std::string(""), std::string("翊构包上下文二\r\n"), std::string("\n") + 头,
                               std::string("翊构包上下文一\n"), std::string("翊构包上下文二 \n"),
                               std::string("\ta\t") + "x"})
    EXPECT_EQ(解抛(t), 消息) << t;
}

TEST_F(包上下文测试, 解码记录) {
  EXPECT_EQ(解(头 + "\ta\t" + a路()), (std::vector<记>{{"", "a", a路(), {}}}));
  // The line splits into "", a, the path, "", b, o, c: three fields for the record, then the pairs
  // ("", b) and (o, c). Blank lines around it are skipped.
  EXPECT_EQ(解(头 + "\n\ta\t" + a路() + "\t\tb\to\tc\n\n"), (std::vector<记>{{"", "a", a路(), {{"", "b"}, {"o", "c"}}}}));
  // Sorted by owner, then name; dependencies in their written order.
  std::string 文本 = 头 + "o\tb\t" + ob路() + "\n\tb\t" + b路() + "\n\ta\t" + a路() + "\to\tb\t\tz";
  std::vector<记> v = 解(文本);
  std::vector<记> 期 = {{"", "a", a路(), {{"o", "b"}, {"", "z"}}}, {"", "b", b路(), {}}, {"o", "b", ob路(), {}}};
  EXPECT_EQ(v, 期);
  EXPECT_EQ(编(v), 头 + "\ta\t" + a路() + "\to\tb\t\tz\n\tb\t" + b路() + "\no\tb\t" + ob路());
  // Encoding a decoded index gives text that decodes to the same index, which lets the normalised
  // text stand for the context.
  EXPECT_EQ(解(编(v)), 期);
}

TEST_F(包上下文测试, 解码一行的检查次序) {
  const std::string 空名 = "包或模块名称不可为空、点或双点";
  struct 例 {
    std::string 行, 消息;
  };
  // Several rows are wrong in more than one way, and the message shows which check comes first.
  // /p/a。翊 does not exist, yet it is refused for its ending and does not end the process, so that
  // check precedes the real path. A trailing tab adds one empty field, which makes the count odd;
  // two tabs make a full pair whose name is empty.
  const std::vector<例> 表 = {
      {"\ta", "包上下文记录不完整"},
      {"a", "包上下文记录不完整"},
      {"..\ta\t" + a路(), 空名},
      {"o/p\ta\t" + a路(), "名称含非法路径或控制字符：o/p"},
      {"\t\t" + a路(), 空名},
      // Checked before the path, which need not exist then.
      {"\t.\t/无/a。包。翊", 空名},
      {"\tb\t" + a路(), "上下文包名与包文件名不一致"},
      {"\ta\t/p/a。翊", "不是包描述文件：/p/a。翊"},
      {"\ta\t" + 在("a/./a。包。翊"), "包上下文要求规范的绝对包文件路径"},
      {"\ta\t" + 在("a//a。包。翊"), "包上下文要求规范的绝对包文件路径"},
      {"\ta\ta/a。包。翊", "包上下文要求规范的绝对包文件路径"},
      {"\ta\t" + a路() + "\t", "包上下文依赖字段必须成对出现"},
      {"\ta\t" + a路() + "\t\tb\to", "包上下文依赖字段必须成对出现"},
      // Complete pairs are checked before the odd field is reported.
      {"\ta\t" + a路() + "\t..\tb\to", 空名},
      {"\ta\t" + a路() + "\t\t", 空名},
      {"\ta\t" + a路() + "\tx\ta", "可见包名冲突：a 中的「a」；自身与直接依赖为：a，所有者「x」的包「a」"},
  };
  for (const 例& e : 表) EXPECT_EQ(解抛(头 + e.行), e.消息) << e.行;
  // Through a symbolic link.
  链(在("a"), "链a");
  EXPECT_EQ(解抛(头 + "\ta\t" + 在("链a/a。包。翊")), "包上下文要求规范的绝对包文件路径");
}

TEST_F(包上下文测试, 行内错误先于行间冲突) {
  // Even two records with the same path clash; the message gives the path of each.
  EXPECT_EQ(解抛(头 + "\ta\t" + a路() + "\n\tb\t" + b路() + "\n\ta\t" + a路()),
            "包名冲突：a\n" + a路() + "\n" + a路());
  // The clash lies in the first two lines, but the odd field in the third is reported: every line
  // is decoded before lines are compared.
  EXPECT_EQ(解抛(头 + "\ta\t" + a路() + "\n\ta\t" + a路() + "\n\tb\t" + b路() + "\t"),
            "包上下文依赖字段必须成对出现");
  // One name under two owners is no clash.
  EXPECT_EQ(解(头 + "o\tb\t" + ob路() + "\n\tb\t" + b路()).size(), 2u);
}

TEST_F(包上下文测试, 多行逆序解码后有序) {
  int n = 测试::压力() ? 40 : 200;
  // Counting from 1000 keeps four digits, so the order of the texts is the order of the numbers.
  auto 名 = [](int i) { return std::string("p") + std::to_string(1000 + i); };
  std::string 文本 = 头;
  for (int i = n - 1; i >= 0; --i) {
    文件("多/" + 名(i) + "/" + 名(i) + "。包。翊");
    // The dependencies form a ring, the last package naming p1000, and decoding accepts it.
    文本 += "\t" + 名(i) + "\t" + 在("多/" + 名(i) + "/" + 名(i) + "。包。翊") + "\t\t" + 名((i + 1) % n) + "\n";
  }
  std::vector<记> v = 解(文本);
  ASSERT_EQ(v.size(), (size_t)n);
  for (int i = 0; i < n; ++i) {
    EXPECT_EQ(v[i].名, 名(i));
    EXPECT_EQ(v[i].依, (std::vector<对>{{"", 名((i + 1) % n)}}));
  }
}

TEST_F(包上下文测试, 解码上下文依赖) {
  // The value is the result or what was raised, so the same expression reads the pairs below and
  // the messages.
  auto 依 = [](const std::vector<std::string>& 段) { return 测试::应用(文::解码上下文依赖, {串列(段)}); };
  EXPECT_EQ(测试::列元素(依({}).值).size(), 0u);
  std::vector<对> v;
  for (翊文值 t : 测试::列元素(依({"", "b", "o", "c"}).值)) v.push_back(读对(t));
  EXPECT_EQ(v, (std::vector<对>{{"", "b"}, {"o", "c"}}));
  EXPECT_EQ(测试::文(依({"a"}).值), "包上下文依赖字段必须成对出现");
  EXPECT_EQ(测试::文(依({"o", "b", "x"}).值), "包上下文依赖字段必须成对出现");
  // The bad owner in the first pair wins over the field left without a partner.
  EXPECT_EQ(测试::文(依({"/", "b", "x"}).值), "名称含非法路径或控制字符：/");
  EXPECT_EQ(测试::文(依({"o", ""}).值), "包或模块名称不可为空、点或双点");
}

TEST_F(包上下文测试, 未启用时) {
  EXPECT_FALSE(已启用());
  EXPECT_EQ(缓存号(), "");
  EXPECT_EQ(索引(), std::vector<记>{});
  // The file exists inside a package folder and is still refused, because no context is enabled.
  EXPECT_EQ(测试::所抛(文::确认包上下文输入, {串(在("a/m。翊"))}), 文::缺少包上下文);
  EXPECT_EQ(std::string(文::缺少包上下文), "缺少包上下文，请使用 qk翊构 构建 包名");
}

TEST_F(包上下文测试, 启用存放规范文本) {
  // Written with b before a and a newline at the end; the stored text below has neither.
  std::string 甲 = 头 + "\tb\t" + b路() + "\n\ta\t" + a路() + "\t\tb\n";
  ASSERT_FALSE(启用(甲).抛出);
  EXPECT_TRUE(已启用());
  EXPECT_EQ(缓存号(), "1.上下文");
  std::vector<记> 期 = {{"", "a", a路(), {{"", "b"}}}, {"", "b", b路(), {}}};
  EXPECT_EQ(索引(), 期);
  // Stored normalised, not as written.
  std::string 规范 = 头 + "\ta\t" + a路() + "\t\tb\n\tb\t" + b路();
  EXPECT_EQ(读出(".qkbuild/翊构上下文/1.上下文"), 规范);

  // A different context takes the next number; the cells describe it.
  ASSERT_FALSE(启用(头 + "o\tb\t" + ob路()).抛出);
  EXPECT_EQ(缓存号(), "2.上下文");
  EXPECT_EQ(索引(), (std::vector<记>{{"o", "b", ob路(), {}}}));

  // A text that normalises to a stored one reuses its file.
  ASSERT_FALSE(启用(头 + "\n\ta\t" + a路() + "\t\tb\n\n\tb\t" + b路() + "\n").抛出);
  EXPECT_EQ(缓存号(), "1.上下文");
  EXPECT_EQ(索引(), 期);
  EXPECT_FALSE(std::filesystem::exists(在(".qkbuild/翊构上下文/3.上下文")));
}

TEST_F(包上下文测试, 启用失败不动单元) {
  ASSERT_FALSE(启用(头 + "o\tb\t" + ob路()).抛出);
  auto r = 启用(头 + "\ta\t" + a路() + "\n\ta\t" + a路());
  ASSERT_TRUE(r.抛出);
  // Read before the next call into compiled code, up to which the value stays valid.
  EXPECT_EQ(测试::文(r.值), "包名冲突：a\n" + a路() + "\n" + a路());
  EXPECT_EQ(缓存号(), "1.上下文");
  EXPECT_EQ(索引(), (std::vector<记>{{"o", "b", ob路(), {}}}));
  EXPECT_FALSE(std::filesystem::exists(在(".qkbuild/翊构上下文/2.上下文")));
}

TEST_F(包上下文测试, 确认包上下文输入) {
  ASSERT_FALSE(启用(头 + "\ta\t" + a路() + "\t\tb\n\tb\t" + b路()).抛出);
  EXPECT_EQ(测试::求值(文::确认包上下文输入, {串(在("a/m。翊"))}).载荷, 元值.载荷);
  // Refused before the owning package is looked for, so the file need not exist.
  EXPECT_EQ(测试::所抛(文::确认包上下文输入, {串("/无处/x。包。翊")}), "包描述文件不能作为编译入口");
  EXPECT_EQ(测试::所抛(文::确认包上下文输入, {串(a路())}), "包描述文件不能作为编译入口");
  文件("外/m。翊");
  // The message has the absolute path though a relative one was given.
  EXPECT_EQ(测试::所抛(文::确认包上下文输入, {串("外/m。翊")}), "文件不属于已发现的包：" + 在("外/m。翊"));
  // Relative paths are resolved first.
  EXPECT_EQ(测试::求值(文::确认包上下文输入, {串("a/./深/n。翊")}).载荷, 元值.载荷);
}

TEST_F(包上下文测试, 解析上下文导入) {
  // Package a declares the b owned by o, while the b without an owner is in the context too, so
  // importing b from a must lead to 集/o/b.
  ASSERT_FALSE(启用(头 + "\ta\t" + a路() + "\to\tb\n\tb\t" + b路() + "\no\tb\t" + ob路()).抛出);
  auto 导 = [](const std::string& 文件, const std::vector<std::string>& 段) {
    return 测试::应用(文::解析上下文导入, {串(文件), 串列(段)});
  };
  EXPECT_EQ(测试::文(导(在("a/m。翊"), {"b"}).值), 在("集/o/b/总集。翊"));
  // A package may import its own modules by its name without declaring itself; the segments after
  // the name are folders and the module.
  EXPECT_EQ(测试::文(导("a/深/n。翊", {"a", "m"}).值), 在("a/m。翊"));
  EXPECT_EQ(测试::文(导(在("a/m。翊"), {"a", "深", "n"}).值), 在("a/深/n。翊"));
  EXPECT_EQ(测试::文(导(在("b/总集。翊"), {"b"}).值), 在("b/总集。翊"));
  EXPECT_EQ(测试::文(导(在("b/总集。翊"), {"a"}).值), "未声明直接依赖：b → a");
  文件("外/m。翊");
  EXPECT_EQ(测试::文(导(在("外/m。翊"), {"a"}).值), "文件不属于已发现的包：" + 在("外/m。翊"));
  链(在("a"), "链a");
  // The importing file is taken by its real path.
  EXPECT_EQ(测试::文(导(在("链a/m。翊"), {"a", "深", "n"}).值), 在("a/深/n。翊"));
}

TEST_F(包上下文死亡测试, 读不了或解析不了的路径结束程序) {
  // These failures end the process with code 1 instead of raising, so they need a child process
  // and can't be caught as a raised value.
  EXPECT_EXIT(测试::应用(文::启用包上下文, {串(在("无.txt"))}), testing::ExitedWithCode(1), "无法打开文件：");
  EXPECT_EXIT(测试::应用(文::解码包上下文, {串(头 + "\ta\t" + 在("无/a。包。翊"))}), testing::ExitedWithCode(1),
              "无法取得真实路径");
}

}  // namespace
