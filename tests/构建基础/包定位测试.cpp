// Package names and identities, the ordered index, discovery over package
// trees in a temporary folder, and modules and imports inside packages.
#include "构建基础/包定位.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "构建基础/包测试工具.h"

namespace {
namespace 定 = 构建基础::包定位;
using namespace 包测试;

// Expected text for an empty, "." or ".." name. The checks built on 确认名称段 throw this same text, so
// package files, owner folders and import segments are all compared with it.
const std::string 空名消息 = "包或模块名称不可为空、点或双点";
// A prefix: the refused name follows byte for byte, control characters included, so tests append
// the name they passed in.
const std::string 路径字符消息 = "名称含非法路径或控制字符：";

using 包定位测试 = 运行时测试;

// ---- names --------------------------------------------------------------

TEST_F(包定位测试, 名称段只拒空点双点与路径控制字符) {
  // Dots count against a name when it is exactly "." or "..", so "..." and "..a" pass. Other
  // control characters such as "\r" and "\x01" pass too; the "z" is no hex digit, so that escape
  // ends at 01.
  for (const char* 名 : {"...", ".a", "a.", "..a", "a.b", "a b", "a\r", "图形", "a\x01z", "-"}) {
    // Success gives the unit value, so its payload is compared as well as the absence of a throw.
    EXPECT_EQ(测试::求值(定::确认名称段, {串(名)}).载荷, 元值.载荷) << 名;
    EXPECT_FALSE(测试::应用(定::确认短包名, {串(名)}).抛出) << 名;
  }
  for (const char* 名 : {"", ".", ".."}) {
    EXPECT_EQ(测试::所抛(定::确认名称段, {串(名)}), 空名消息) << 名;
    EXPECT_EQ(测试::所抛(定::确认短包名, {串(名)}), 空名消息) << 名;
  }
  for (const char* 名 : {"a/b", "/", "a\\b", "a\nb", "\t", "图/形"}) {
    EXPECT_EQ(测试::所抛(定::确认名称段, {串(名)}), 路径字符消息 + 名) << 名;
    EXPECT_EQ(测试::所抛(定::确认短包名, {串(名)}), 路径字符消息 + 名) << 名;
  }
  // A separator byte that a stray continuation byte follows is no piece of
  // its own, so it is not the separator character.
  EXPECT_FALSE(测试::应用(定::确认名称段, {串("a/\x80")}).抛出);
  // The short-name check behaves the same but is a value of its own.
  EXPECT_NE(定::确认短包名.载荷, 定::确认名称段.载荷);
}

TEST_F(包定位测试, 系统库名只收ASCII字母数字与四个符号) {
  for (const char* 名 : {"libc++", "gtk-3.0", "a_b", "Z9"})
    EXPECT_FALSE(测试::应用(定::确认系统库名, {串(名)}).抛出) << 名;
  // One fixed text without the name, unlike the segment rule's message, so the two refusals can be
  // told apart below.
  const std::string 消息 = "系统库名只接受 ASCII 字母、数字及 _ + - .";
  for (const char* 名 : {"图形", "a b", "a\r", "x@y", "é"}) EXPECT_EQ(测试::所抛(定::确认系统库名, {串(名)}), 消息) << 名;
  // The segment rule runs first.
  EXPECT_EQ(测试::所抛(定::确认系统库名, {串("a/b")}), 路径字符消息 + "a/b");
  // Both dots are in the accepted character set, so this refusal can come from the segment rule
  // alone.
  EXPECT_EQ(测试::所抛(定::确认系统库名, {串("..")}), 空名消息);
  // The explicit length keeps the zero byte. Without it the string would end at "a", which is a
  // valid name.
  EXPECT_EQ(测试::所抛(定::确认系统库名, {串(std::string("a\0b", 3))}), 消息);
}

// A match needs a whole element to be equal: "a" is not found in {"ab"}, case counts, and the
// empty string is found only if it is itself an element.
TEST_F(包定位测试, 包内含名逐字节比较) {
  auto 含 = [](const std::vector<std::string>& 列值, const std::string& 值) {
    return 真(测试::求值(定::包内含名, {串列(列值), 串(值)}));
  };
  EXPECT_FALSE(含({}, ""));
  EXPECT_TRUE(含({""}, ""));
  EXPECT_TRUE(含({"a", "图"}, "图"));
  EXPECT_FALSE(含({"a", "图"}, "A"));
  EXPECT_FALSE(含({"ab"}, "a"));
}

TEST_F(包定位测试, 按字符分段保留空段) {
  struct 例 {
    std::string 隔, 文;
    std::vector<std::string> 段;
  };
  // k separators give k + 1 pieces, so "a\t\tb" gives three with an empty one in the middle. The
  // empty text is the exception: it gives no pieces, not one empty piece.
  const std::vector<例> 表 = {
      {"\t", "", {}},
      {"\t", "abc", {"abc"}},
      {"\t", "a\tb", {"a", "b"}},
      {"\t", "a\t", {"a", ""}},
      {"\t", "\t", {"", ""}},
      {"\t", "a\t\tb", {"a", "", "b"}},
      {"\t", "图\t形\t", {"图", "形", ""}},
      {"之", "甲之乙之", {"甲", "乙", ""}},
      {"\n", "翊\n\n", {"翊", "", ""}},
      // Not one code point: never matches.
      {"", "ab", {"ab"}},
      {"ab", "xaby", {"xaby"}},
      // A tab that a continuation byte follows is not a tab piece.
      {"\t", "a\t\x80z", {"a\t\x80z"}},
  };
  for (const 例& e : 表)
    EXPECT_EQ(读串列(测试::求值(定::按字符分段, {串(e.隔), 串(e.文)})), e.段) << e.文;
}

TEST_F(包定位测试, 按字符分段长文本) {
  // Fewer pieces when 测试::压力() holds; the checks below depend on n alone.
  int n = 测试::压力() ? 300 : 30000;
  std::string 文;
  // The last number is also followed by a tab, which is why n numbers give n + 1 pieces and the
  // final one is empty.
  for (int i = 0; i < n; ++i) 文 += std::to_string(i) + "\t";
  std::vector<std::string> 段 = 读串列(测试::求值(定::按字符分段, {串("\t"), 串(文)}));
  // Fatal on a mismatch, because the loop and the last check index up to 段[n].
  ASSERT_EQ(段.size(), (size_t)n + 1);
  for (int i = 0; i < n; ++i) ASSERT_EQ(段[i], std::to_string(i));
  EXPECT_EQ(段[n], "");
}

TEST_F(包定位测试, 包文件短名) {
  EXPECT_EQ(测试::文(测试::求值(定::包文件短名, {串("/p/图形。包。翊")})), "图形");
  EXPECT_EQ(测试::文(测试::求值(定::包文件短名, {串("a。包。翊")})), "a");
  // Just the full ending "。包。翊" is cut off, so an ASCII dot inside the name stays.
  EXPECT_EQ(测试::文(测试::求值(定::包文件短名, {串("/p/a.b。包。翊")})), "a.b");
  EXPECT_EQ(测试::所抛(定::包文件短名, {串("/p/图形。翊")}), "不是包描述文件：/p/图形。翊");
  // With a trailing slash the last path component is empty, so the path does not count as a
  // description file, and the message repeats it whole.
  EXPECT_EQ(测试::所抛(定::包文件短名, {串("/p/图形。包。翊/")}), "不是包描述文件：/p/图形。包。翊/");
  // The ending is present here but leaves an empty name, so the error comes from the name check
  // and not from the ending check.
  EXPECT_EQ(测试::所抛(定::包文件短名, {串("/p/。包。翊")}), 空名消息);
  EXPECT_EQ(测试::所抛(定::包文件短名, {串("/p/..。包。翊")}), 空名消息);
  EXPECT_EQ(测试::所抛(定::包文件短名, {串("/p/a\tb。包。翊")}), 路径字符消息 + "a\tb");
}

// ---- identities ---------------------------------------------------------

TEST_F(包定位测试, 身份相等与表示) {
  // The identity keeps owner and name and drops the path and the dependencies.
  EXPECT_EQ(读对(测试::求值(定::包身份, {记值({"o", "x", "/p/x。包。翊", {{"", "y"}}})})), 对("o", "x"));
  struct 例 {
    对 甲, 乙;
    bool 等;
  };
  // The pair {"a", ""} and {"", "a"} joins to the same text "a", so it would be equal if the
  // fields were concatenated before comparing.
  for (const 例& e : std::vector<例>{{{"", "a"}, {"", "a"}, true},
                                     {{"o", "a"}, {"o", "a"}, true},
                                     {{"", "a"}, {"o", "a"}, false},
                                     {{"o", "a"}, {"o", "b"}, false},
                                     {{"a", ""}, {"", "a"}, false},
                                     {{"O", "a"}, {"o", "a"}, false}})
    EXPECT_EQ(真(测试::求值(定::包标识相等, {标识(e.甲.first, e.甲.second), 标识(e.乙.first, e.乙.second)})),
              e.等)
        << e.甲.first << "/" << e.甲.second;

  // The list holds (, a) and (o, b). Asking for (o, a) or (, b) mixes fields of two entries, so
  // both fields must match in the same entry.
  auto 含 = [](const std::string& 主, const std::string& 名) {
    翊文值 们 = 造缀(标识("", "a"), 造缀(标识("o", "b"), 罄()));
    return 真(测试::求值(定::含包标识, {们, 标识(主, 名)}));
  };
  EXPECT_TRUE(含("", "a"));
  EXPECT_TRUE(含("o", "b"));
  EXPECT_FALSE(含("o", "a"));
  EXPECT_FALSE(含("", "b"));
  EXPECT_FALSE(真(测试::求值(定::含包标识, {罄(), 标识("", "a")})));

  EXPECT_EQ(测试::文(测试::求值(定::包标识表示, {标识("", "核心")})), "核心");
  EXPECT_EQ(测试::文(测试::求值(定::包标识表示, {标识("工具组", "图形")})), "所有者「工具组」的包「图形」");
  EXPECT_EQ(测试::文(测试::求值(定::包全名, {记值({"工具组", "图形", "/q/图形。包。翊", {}})})),
            "所有者「工具组」的包「图形」");
  EXPECT_EQ(测试::文(测试::求值(定::包全名, {记值({"", "核心", "/q/核心。包。翊", {}})})), "核心");

  EXPECT_EQ(测试::文(测试::求值(定::包目录, {记值({"", "x", "/p/x/x。包。翊", {}})})), "/p/x");
  // A path without a slash has the empty string as its folder, not ".".
  EXPECT_EQ(测试::文(测试::求值(定::包目录, {记值({"", "x", "x。包。翊", {}})})), "");
}

TEST_F(包定位测试, 查包取最早的记录) {
  // 索引值 builds the list without checks, so it can hold the repeated identity (o, a) that 插入包索引
  // would refuse. The lookup stops at /2/, the first of the two.
  std::vector<记> 索 = {{"", "a", "/1/a。包。翊", {}}, {"o", "a", "/2/a。包。翊", {}}, {"o", "a", "/3/a。包。翊", {}}};
  EXPECT_EQ(读记(测试::求值(定::查包, {索引值(索), 标识("o", "a")})).路, "/2/a。包。翊");
  EXPECT_EQ(读记(测试::求值(定::查包, {索引值(索), 标识("", "a")})).路, "/1/a。包。翊");
  EXPECT_EQ(测试::所抛(定::查包, {索引值(索), 标识("p", "a")}), "发现范围内没有包：所有者「p」的包「a」");
  EXPECT_EQ(测试::所抛(定::查包, {罄(), 标识("", "b")}), "发现范围内没有包：b");
}

TEST_F(包定位测试, 选择包身份空所有者代表任意所有者) {
  std::vector<记> 索 = {{"", "x", "/1/x。包。翊", {}}, {"o", "x", "/2/x。包。翊", {}}, {"q", "y", "/3/y。包。翊", {}}};
  // An exact record with an empty owner gets no preference: (, x) and (o, x) both match the bare
  // name, so the choice is ambiguous. 查包 differs, as there an empty owner matches just an empty
  // owner.
  EXPECT_EQ(测试::所抛(定::选择包身份, {索引值(索), 标识("", "x")}), "目标包名不唯一，请用 --所有者 指定所有者");
  EXPECT_EQ(读对(测试::求值(定::选择包身份, {索引值(索), 标识("o", "x")})), 对("o", "x"));
  EXPECT_EQ(读对(测试::求值(定::选择包身份, {索引值(索), 标识("", "y")})), 对("q", "y"));
  // A bare name without a match has its own message; once an owner is given, the text is that of
  // 查包.
  EXPECT_EQ(测试::所抛(定::选择包身份, {索引值(索), 标识("", "z")}), "没有包：z");
  EXPECT_EQ(测试::所抛(定::选择包身份, {索引值(索), 标识("p", "x")}), "发现范围内没有包：所有者「p」的包「x」");
  EXPECT_EQ(测试::所抛(定::选择包身份, {索引值(索), 标识("o", "y")}), "发现范围内没有包：所有者「o」的包「y」");
}

TEST_F(包定位测试, 确认可见包名) {
  auto 查 = [](const 记& r) { return 测试::应用(定::确认可见包名, {记值(r)}); };
  EXPECT_FALSE(查({"", "a", "/p/a。包。翊", {}}).抛出);
  // The owner x appears twice without harm, since the names a, b, c and d are what must differ.
  EXPECT_FALSE(查({"", "a", "/p/a。包。翊", {{"x", "b"}, {"", "c"}, {"x", "d"}}}).抛出);
  // The message lists the package itself first and then its dependencies in declared order, so
  // reordering the dependencies changes the expected text.
  EXPECT_EQ(测试::所抛(定::确认可见包名, {记值({"", "a", "/p/a。包。翊", {{"x", "b"}, {"", "b"}}})}),
            "可见包名冲突：a 中的「b」；自身与直接依赖为：a，所有者「x」的包「b」，b");
  // Its own identity as a dependency; the whole visible list follows.
  EXPECT_EQ(测试::所抛(定::确认可见包名, {记值({"o", "a", "/p/a。包。翊", {{"", "c"}, {"o", "a"}, {"", "a"}}})}),
            "可见包名冲突：所有者「o」的包「a」 中的「a」；自身与直接依赖为：所有者「o」的包「a」，c，所有者「o」的包「a」，a");
  // Owners play no part.
  EXPECT_EQ(测试::所抛(定::确认可见包名, {记值({"", "a", "/p/a。包。翊", {{"p", "a"}}})}),
            "可见包名冲突：a 中的「a」；自身与直接依赖为：a，所有者「p」的包「a」");
}

// ---- the index ----------------------------------------------------------

TEST_F(包定位测试, 路径位于目录与忽略的目录名) {
  struct 例 {
    const char *路径, *目录;
    bool 在;
  };
  // The path must lie strictly below the folder. "/a/bc" shares the prefix "/a/b" but has no slash
  // at the seam, while "/a/b/" has one and counts as inside. The empty folder contains "/x".
  for (const 例& e : std::vector<例>{{"/a/b/c", "/a/b", true},
                                     {"/a/b", "/a/b", false},
                                     {"/a/bc", "/a/b", false},
                                     {"/a/b/c", "/a/b/", true},
                                     {"/a/b/", "/a/b", true},
                                     {"/a/b//c", "/a/b", true},
                                     {"a/b", "a", true},
                                     {"/x", "", true},
                                     {"/图/形", "/图", true},
                                     // The path's piece at the seam is "/\x80", no separator.
                                     {"/a/b/\x80", "/a/b", false}})
    EXPECT_EQ(真(测试::求值(定::路径位于目录, {串(e.路径), 串(e.目录)})), e.在) << e.路径 << " " << e.目录;

  // The "_v0" rule looks at the end of the name, so the bare "_v0" is ignored as well, whereas
  // "lib_v01" below is not.
  for (const char* 名 : {".", "..", ".git", ".qkbuild", ".qkbuild.nosync", "lib_v0", "_v0", "图_v0"})
    EXPECT_TRUE(真(测试::求值(定::忽略发现目录, {串(名)}))) << 名;
  for (const char* 名 : {".gitignore", "lib_v01", ".qkbuild2", "_v", "v0", "...", "git"})
    EXPECT_FALSE(真(测试::求值(定::忽略发现目录, {串(名)}))) << 名;
}

TEST_F(包定位测试, 包名在前先比所有者再比包名) {
  struct 例 {
    对 甲, 乙;
    bool 前;
  };
  // Names compare by bytes: "B" sorts before "a", and "图" after "z" because its UTF-8 bytes lie
  // above ASCII. The order is strict, so equal identities give false both ways.
  for (const 例& e : std::vector<例>{{{"", "a"}, {"", "b"}, true},
                                     {{"", "b"}, {"", "a"}, false},
                                     {{"", "a"}, {"", "a"}, false},
                                     {{"", "z"}, {"o", "a"}, true},
                                     {{"o", "a"}, {"", "z"}, false},
                                     {{"o", "z"}, {"p", "a"}, true},
                                     {{"", "B"}, {"", "a"}, true},
                                     {{"", "z"}, {"", "图"}, true},
                                     {{"", "a"}, {"", "ab"}, true}})
    EXPECT_EQ(真(测试::求值(定::包名在前, {标识(e.甲.first, e.甲.second), 标识(e.乙.first, e.乙.second)})),
              e.前)
        << e.甲.first << "/" << e.甲.second << " " << e.乙.first << "/" << e.乙.second;
  // Records are read by their first two fields.
  EXPECT_TRUE(真(测试::求值(定::包名在前, {记值({"", "a", "/x", {}}), 记值({"", "b", "/y", {}})})));
}

TEST_F(包定位测试, 插入包索引保持次序并拒绝重复身份) {
  记 空a{"", "a", "/1/a。包。翊", {}}, 空b{"", "b", "/2/b。包。翊", {}}, oa{"o", "a", "/3/a。包。翊", {}};
  EXPECT_EQ(读索引(测试::求值(定::插入包索引, {记值(空b), 罄()})), std::vector<记>{空b});
  // The owner decides before the name, so (, b) goes between (, a) and (o, a), although "b" sorts
  // after "a".
  EXPECT_EQ(读索引(测试::求值(定::插入包索引, {记值(空b), 索引值({空a, oa})})), (std::vector<记>{空a, 空b, oa}));
  EXPECT_EQ(读索引(测试::求值(定::插入包索引, {记值(空a), 索引值({空b, oa})})), (std::vector<记>{空a, 空b, oa}));
  EXPECT_EQ(读索引(测试::求值(定::插入包索引, {记值(oa), 索引值({空a, 空b})})), (std::vector<记>{空a, 空b, oa}));
  记 又oa{"o", "a", "/4/a。包。翊", {}};
  // The path being inserted is named first and the one already in the index second.
  EXPECT_EQ(测试::所抛(定::插入包索引, {记值(又oa), 索引值({空a, 空b, oa})}),
            "包名冲突：所有者「o」的包「a」\n/4/a。包。翊\n/3/a。包。翊");
  // Even the very same record counts as a clash, so inserting twice is an error and not a no-op.
  EXPECT_EQ(测试::所抛(定::插入包索引, {记值(空a), 索引值({空a})}), "包名冲突：a\n/1/a。包。翊\n/1/a。包。翊");
}

TEST_F(包定位测试, 插入包索引长索引) {
  // Names in reverse order, each inserted at the end of the index so far.
  int n = 测试::压力() ? 60 : 400;
  // This value must outlive many evaluations, any of which may collect. It is static so that the
  // address registered as a root stays valid after the test returns.
  static 翊文值 索;
  翊文_登记垃圾回收根(静态对象值(&索));
  索 = 罄();
  auto 名 = [](int i) {
    // Equal width makes byte order agree with number order, as in 100009 before 100010. With plain
    // numbers "10" would sort before "9" and the final check would fail.
    std::string s = std::to_string(100000 + i);
    return s;
  };
  for (int i = 0; i < n; ++i) 索 = 测试::求值(定::插入包索引, {记值({"", 名(i), "/p/" + 名(i), {}}), 索});
  std::vector<记> v = 读索引(索);
  ASSERT_EQ(v.size(), (size_t)n);
  for (int i = 0; i < n; ++i) EXPECT_EQ(v[i].名, 名(i));
  // The root stays registered, so clearing it lets the long index be collected.
  索 = 空值;
}

// ---- discovery ----------------------------------------------------------

class 包发现测试 : public 临时夹测试 {
 protected:
  // The index discovery gives, folded into an ordered one.
  std::vector<记> 发现(const std::string& 项目, const std::string& 外部) {
    // The records come back in the order of the walk and repeated identities are kept; merging and
    // refusing them is left to 插入包索引.
    return 读索引(测试::求值(定::发现包, {串(项目), 串(外部)}));
  }
  std::string 发现所抛(const std::string& 项目, const std::string& 外部) {
    return 测试::所抛(定::发现包, {串(项目), 串(外部)});
  }
  static std::vector<记> 排序(std::vector<记> v) {
    // Folder entries have no promised order, so tests sort both sides by path when sibling order
    // does not matter.
    std::sort(v.begin(), v.end(), [](const 记& a, const 记& b) { return a.路 < b.路; });
    return v;
  }
  static size_t 位(const std::vector<记>& v, const std::string& 名) {
    for (size_t i = 0; i < v.size(); ++i)
      if (v[i].名 == 名) return i;
    // A missing name gives the size, which is past every real position, so callers compare the
    // contents before they compare positions.
    return v.size();
  }
};
using 包发现死亡测试 = 包发现测试;

TEST_F(包发现测试, 路径服务) {
  文件("实/f");
  链(在("实"), "链");
  链(在("无"), "悬");
  EXPECT_EQ(测试::文(测试::求值(定::真实路径, {串(在("链/./f"))})), 在("实/f"));
  // Relative paths are resolved from here on; TearDown restores the old working folder.
  std::filesystem::current_path(根);
  EXPECT_EQ(测试::文(测试::求值(定::真实路径, {串("实/../链")})), 在("实"));
  // The link itself is examined, dangling or not.
  for (const char* p : {"链", "悬"}) EXPECT_TRUE(真(测试::求值(定::路径为链接, {串(在(p))}))) << p;
  // "链/f" is reached through a link but is itself a plain file, and a missing path gives false
  // instead of ending the program.
  for (const char* p : {"实", "实/f", "无", "链/f"}) EXPECT_FALSE(真(测试::求值(定::路径为链接, {串(在(p))}))) << p;
  // Stored under the working folder, by the runtime's store.
  EXPECT_EQ(测试::文(测试::求值(定::存放上下文, {串("文本")})), 在(".qkbuild/翊构上下文/1.上下文"));
  // Storing the same text again gives the same path, not a file with the next number.
  EXPECT_EQ(测试::文(测试::求值(定::存放上下文, {串("文本")})), 在(".qkbuild/翊构上下文/1.上下文"));
}

TEST_F(包发现测试, 目录包文件只收普通描述文件) {
  文件("p/甲。包。翊");
  文件("p/乙。翊");
  夹("p/丙。包。翊");
  文件("外/丁。包。翊");
  链(在("外/丁。包。翊"), "p/丁。包。翊");
  链(在("无"), "p/戊。包。翊");
  std::vector<std::string> 名 = 读串列(测试::求值(定::目录包文件, {串(在("p"))}));
  // The result holds bare file names without the folder. The folder, the working link and the
  // dangling link are left out although their names have the right ending.
  EXPECT_EQ(名, std::vector<std::string>{"甲。包。翊"});
}

TEST_F(包发现测试, 项目中的包嵌套链接与忽略的目录) {
  文件("项/a。包。翊");
  文件("项/src/m。翊");
  文件("项/b/b。包。翊");
  文件("项/b/c/c。包。翊");
  文件("项/.git/g/g。包。翊");
  文件("项/旧_v0/o/o。包。翊");
  文件("项/.qkbuild/k/k。包。翊");
  文件("外/l/l。包。翊");
  链(在("外/l"), "项/链");
  文件("外/d。包。翊");
  夹("项/d");
  // The folder d is real and its description file is a link, so d is entered but yields no
  // package.
  链(在("外/d。包。翊"), "项/d/d。包。翊");
  std::vector<记> v = 发现(在("项"), "");
  EXPECT_EQ(排序(v), 排序({{"", "a", 在("项/a。包。翊"), {}},
                         {"", "b", 在("项/b/b。包。翊"), {}},
                         {"", "c", 在("项/b/c/c。包。翊"), {}}}));
  // A pre-order walk: the outer package comes first.
  EXPECT_LT(位(v, "a"), 位(v, "b"));
  EXPECT_LT(位(v, "b"), 位(v, "c"));
}

TEST_F(包发现测试, 项目目录取真实路径) {
  文件("真/a。包。翊");
  链(在("真"), "别名");
  EXPECT_EQ(发现(在("别名/."), ""), (std::vector<记>{{"", "a", 在("真/a。包。翊"), {}}}));
}

TEST_F(包发现测试, 同一目录两个描述文件先于子目录报错) {
  文件("项/x/甲。包。翊");
  文件("项/x/乙。包。翊");
  // A sub-folder whose description file would fail on its own.
  文件("项/x/子/。包。翊");
  EXPECT_EQ(发现所抛(在("项"), ""), "同一目录存在多个包描述文件：" + 在("项/x"));
  // Shows that the sub-folder does fail when walked alone; without this, the check above would not
  // prove which error comes first.
  EXPECT_EQ(测试::所抛(定::发现目录包, {串(在("项/x/子")), 串(""), 串("")}), 空名消息);
}

TEST_F(包发现测试, 排除目录不被检查) {
  文件("项/a。包。翊");
  文件("项/排/b。包。翊");
  // Excluding the starting folder itself gives an empty result, even though it holds a description
  // file.
  EXPECT_EQ(读索引(测试::求值(定::发现目录包, {串(在("项")), 串("主"), 串(在("项"))})), std::vector<记>{});
  EXPECT_EQ(读索引(测试::求值(定::发现目录包, {串(在("项")), 串("主"), 串(在("项/排"))})),
            (std::vector<记>{{"主", "a", 在("项/a。包。翊"), {}}}));
}

TEST_F(包发现测试, 外部集合按所有者目录) {
  文件("项/a。包。翊");
  文件("集/o/p/p。包。翊");
  文件("集/o/q。包。翊");
  文件("集/r/p/p。包。翊");
  文件("集/readme.txt");
  文件("集/.git/x/x。包。翊");
  文件("集/老_v0/y/y。包。翊");
  文件("别处/z/z。包。翊");
  链(在("别处"), "集/链");
  std::vector<记> v = 发现(在("项"), 在("集"));
  // Fatal, because v[0] and v.begin() + 1 are used next. The project's records come first and have
  // an empty owner.
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v[0], (记{"", "a", 在("项/a。包。翊"), {}}));
  EXPECT_EQ(排序(std::vector<记>(v.begin() + 1, v.end())), 排序({{"o", "p", 在("集/o/p/p。包。翊"), {}},
                                                 {"o", "q", 在("集/o/q。包。翊"), {}},
                                                 {"r", "p", 在("集/r/p/p。包。翊"), {}}}));
}

TEST_F(包发现测试, 外部集合的错误) {
  文件("项/a。包。翊");
  文件("集/顶。包。翊");
  EXPECT_EQ(发现所抛(在("项"), 在("集")), "外部包必须位于第一层所有者名目录内");
  // Each faulty entry is removed before the next case, so that the next error is the one reported.
  std::filesystem::remove(在("集/顶。包。翊"));
  夹("集/a\tb");
  // The owner folder is empty, yet its name is still checked.
  EXPECT_EQ(发现所抛(在("项"), 在("集")), 路径字符消息 + "a\tb");
  std::filesystem::remove(在("集/a\tb"));
  // Errors in both trees: the collection's comes first.
  文件("集/o/x/甲。包。翊");
  文件("集/o/x/乙。包。翊");
  文件("项/p/。包。翊");
  EXPECT_EQ(发现所抛(在("项"), 在("集")), "同一目录存在多个包描述文件：" + 在("集/o/x"));
}

TEST_F(包发现测试, 集合不能等于或包含项目但可在项目内) {
  文件("集/项/a。包。翊");
  const std::string 消息 = "外部包集合目录不能等于或包含当前项目目录";
  EXPECT_EQ(发现所抛(在("集/项"), 在("集/项")), 消息);
  EXPECT_EQ(发现所抛(在("集/项"), 在("集")), 消息);
  // The trailing "/." does not hide the equality, as real paths are compared.
  EXPECT_EQ(发现所抛(在("集/项"), 在("集/项/.")), 消息);
  // Inside the project, the collection is walked once, as the collection.
  文件("项/a。包。翊");
  文件("项/内集/o/b/b。包。翊");
  std::vector<记> v = 发现(在("项"), 在("项/内集"));
  // If the project walk entered 内集 as well, b would appear a second time with an empty owner.
  EXPECT_EQ(v, (std::vector<记>{{"", "a", 在("项/a。包。翊"), {}}, {"o", "b", 在("项/内集/o/b/b。包。翊"), {}}}));
}

TEST_F(包发现测试, 发现结果折成有序索引时重复身份冲突) {
  文件("项/a/x。包。翊");
  文件("项/b/x。包。翊");
  文件("集/o/x/x。包。翊");
  std::vector<记> v = 发现(在("项"), 在("集"));
  // Discovery itself lets both project packages named x through; the clash shows when the records
  // are inserted.
  ASSERT_EQ(v.size(), 3u);
  static 翊文值 索;
  翊文_登记垃圾回收根(静态对象值(&索));
  索 = 罄();
  索 = 测试::求值(定::插入包索引, {记值(v[2]), 索});
  EXPECT_EQ(读索引(测试::求值(定::插入包索引, {记值(v[0]), 索})), (std::vector<记>{v[0], v[2]}));
  索 = 测试::求值(定::插入包索引, {记值(v[0]), 索});
  // Which x was found first is left open, so the expected text is built from the records: v[1] is
  // the new one and v[0] the existing one.
  EXPECT_EQ(测试::所抛(定::插入包索引, {记值(v[1]), 索}), "包名冲突：x\n" + v[1].路 + "\n" + v[0].路);
  索 = 空值;
}

TEST_F(包发现死亡测试, 缺少的目录结束程序) {
  文件("项/a。包。翊");
  EXPECT_EXIT(测试::应用(定::发现包, {串(在("无")), 串("")}), testing::ExitedWithCode(1), "无法取得真实路径");
  EXPECT_EXIT(测试::应用(定::发现包, {串(在("项")), 串(在("无集"))}), testing::ExitedWithCode(1), "无法取得真实路径");
}

TEST_F(包发现死亡测试, 读不了的目录结束程序) {
  文件("项/a。包。翊");
  文件("项/锁/b。包。翊");
  // mkdtemp gives a folder that just its owner may enter. The two outer folders are opened so
  // that, after the user change, the locked one is what fails.
  ASSERT_EQ(::chmod(根.c_str(), 0755), 0);
  ASSERT_EQ(::chmod(在("项").c_str(), 0755), 0);
  ASSERT_EQ(::chmod(在("项/锁").c_str(), 0), 0);
  // The statement runs in a child process, so the parent keeps its rights for the cleanup. Exit
  // code 3 marks a failed user change and cannot pass for the expected 1.
  EXPECT_EXIT(
      {
        // The superuser reads every folder: the walk runs as nobody.
        if (::geteuid() == 0 && ::setresuid(65534, 65534, 65534) != 0) std::exit(3);
        测试::应用(定::发现包, {串(在("项")), 串("")});
      },
      testing::ExitedWithCode(1), "无法打开文件夹：" + 在("项/锁"));
}

// ---- modules and imports -------------------------------------------------

TEST_F(包定位测试, 所属包取最内层的包) {
  // The outer package p stands before the inner x, so taking the first folder that contains the
  // file would give the wrong answer for "/p/x/a。翊".
  std::vector<记> 索 = {{"", "p", "/p/p。包。翊", {}}, {"", "x", "/p/x/x。包。翊", {}}, {"o", "q", "/q/q。包。翊", {}}};
  auto 属 = [&](const std::string& 文件) { return 读记(测试::求值(定::所属包, {索引值(索), 串(文件)})).名; };
  EXPECT_EQ(属("/p/x/a。翊"), "x");
  EXPECT_EQ(属("/p/x/深/a。翊"), "x");
  EXPECT_EQ(属("/p/y。翊"), "p");
  // A path is not inside itself, so "/p/x" belongs to the outer package p and not to x.
  EXPECT_EQ(属("/p/x"), "p");
  EXPECT_EQ(属("/p/xy/a。翊"), "p");
  EXPECT_EQ(属("/q/z。翊"), "q");
  EXPECT_EQ(测试::所抛(定::所属包, {索引值(索), 串("/r/z。翊")}), "文件不属于已发现的包：/r/z。翊");
  EXPECT_EQ(测试::所抛(定::所属包, {索引值(索), 串("/p")}), "文件不属于已发现的包：/p");
  EXPECT_EQ(测试::所抛(定::所属包, {罄(), 串("/p/y。翊")}), "文件不属于已发现的包：/p/y。翊");
  // Two records of one folder: the earlier.
  std::vector<记> 同夹 = {{"", "b", "/s/b。包。翊", {}}, {"", "a", "/s/a。包。翊", {}}};
  // Neither folder is deeper, so list order decides. The list is out of name order on purpose: b
  // wins by position, not by name.
  EXPECT_EQ(读记(测试::求值(定::所属包, {索引值(同夹), 串("/s/m。翊")})).名, "b");
}

class 包内模块测试 : public 临时夹测试 {
 protected:
  std::vector<记> 索;
  void SetUp() override {
    临时夹测试::SetUp();
    文件("p/x/x。包。翊");
    文件("p/x/a/b。翊");
    文件("p/x/总集。翊");
    文件("p/x/m。翊");
    文件("别处/m。翊");
    链(在("别处"), "p/x/lib");
    文件("p/x/sub/sub。包。翊");
    文件("p/x/sub/m。翊");
    夹("p/x/dir。翊");
    文件("p/y/y。包。翊");
    文件("p/y/总集。翊");
    文件("p/y/c/d。翊");
    文件("集/o/z/z。包。翊");
    文件("集/o/z/总集。翊");
    // The records are written by hand, so dependencies can be set: x depends on z and y but not on
    // its nested package sub, and y and z depend on nothing.
    索 = {{"", "sub", 在("p/x/sub/sub。包。翊"), {}},
          {"", "x", 在("p/x/x。包。翊"), {{"o", "z"}, {"", "y"}}},
          {"", "y", 在("p/y/y。包。翊"), {}},
          {"o", "z", 在("集/o/z/z。包。翊"), {}}};
  }
  记 包(const std::string& 名) const {
    // Names are unique in this index, so the owner is not needed; an unknown name gives an empty
    // record.
    for (const 记& r : 索)
      if (r.名 == 名) return r;
    return {};
  }
  应用结果 内(const 记& 包值, const std::vector<std::string>& 段) const {
    return 测试::应用(定::定位包内文件, {索引值(索), 记值(包值), 串列(段)});
  }
  应用结果 导(const 记& 当前, const std::vector<std::string>& 段) const {
    return 测试::应用(定::定位包导入, {索引值(索), 记值(当前), 串列(段)});
  }
  static std::string 文(const 应用结果& r) {
    // A throw is reported with its text but does not stop the test, and a value that is not a
    // string gives "".
    EXPECT_FALSE(r.抛出) << (是串(r.值) ? 测试::文(r.值) : "");
    return 是串(r.值) ? 测试::文(r.值) : "";
  }
  static std::string 抛(const 应用结果& r) {
    EXPECT_TRUE(r.抛出);
    return 是串(r.值) ? 测试::文(r.值) : "";
  }
};

TEST_F(包内模块测试, 定位包内文件) {
  EXPECT_EQ(文(内(包("x"), {"a", "b"})), 在("p/x/a/b。翊"));
  EXPECT_EQ(文(内(包("x"), {"m"})), 在("p/x/m。翊"));
  EXPECT_EQ(抛(内(包("x"), {})), "未指定包内入口模块");
  EXPECT_EQ(抛(内(包("x"), {"a", ".."})), 空名消息);
  EXPECT_EQ(抛(内(包("x"), {"a/b"})), 路径字符消息 + "a/b");
  // Named as a description file, before any file is looked at.
  EXPECT_EQ(抛(内(包("x"), {"x。包"})), "包描述文件不能作为模块导入");
  // The last segment plus the ending "。翊" forms a description file name. It is refused although
  // the folder 无 does not exist, so the check needs no disk access.
  EXPECT_EQ(抛(内(包("x"), {"无", "y。包"})), "包描述文件不能作为模块导入");
  EXPECT_EQ(抛(内(包("x"), {"a", "c"})), "包内模块不存在：x之a之c");
  EXPECT_EQ(抛(内(包("z"), {"无"})), "包内模块不存在：所有者「o」的包「z」之无");
  // The file behind the link exists, but its real path differs from the path joined from the
  // segments.
  EXPECT_EQ(抛(内(包("x"), {"lib", "m"})), "包内模块不能通过符号链接或非规范路径访问");
  // sub/m。翊 is a plain file below x, yet its innermost package is sub, and the message names the
  // package to use instead.
  EXPECT_EQ(抛(内(包("x"), {"sub", "m"})), "模块跨越子包边界，应引用包：sub");
  EXPECT_EQ(抛(内(包("x"), {"dir"})), "模块必须是普通文件");
}

TEST_F(包内模块测试, 包内文件经链接的包目录不算规范) {
  链(在("p/x"), "别名x");
  记 经链 = 包("x");
  // The link is in the package folder this time, not in the segments, and the real path still
  // differs from the joined one.
  经链.路 = 在("别名x/x。包。翊");
  EXPECT_EQ(抛(内(经链, {"m"})), "包内模块不能通过符号链接或非规范路径访问");
}

TEST_F(包内模块测试, 定位包导入) {
  EXPECT_EQ(文(导(包("x"), {"y"})), 在("p/y/总集。翊"));
  EXPECT_EQ(文(导(包("x"), {"y", "c", "d"})), 在("p/y/c/d。翊"));
  // The import gives just the name z; the owner o comes from the declared dependency. With no
  // further segments the module 总集 is used.
  EXPECT_EQ(文(导(包("x"), {"z"})), 在("集/o/z/总集。翊"));
  // A package may import from itself by its own name without declaring a dependency.
  EXPECT_EQ(文(导(包("x"), {"x", "a", "b"})), 在("p/x/a/b。翊"));
  EXPECT_EQ(文(导(包("x"), {"x"})), 在("p/x/总集。翊"));
  // Being nested in x and present in the index is not enough: sub must also be a declared
  // dependency.
  EXPECT_EQ(抛(导(包("x"), {"sub", "m"})), "未声明直接依赖：x → sub");
  EXPECT_EQ(抛(导(包("y"), {"x"})), "未声明直接依赖：y → x");
  EXPECT_EQ(抛(导(包("z"), {"y"})), "未声明直接依赖：所有者「o」的包「z」 → y");
  EXPECT_EQ(抛(导(包("x"), {})), "导入缺少包名");
  EXPECT_EQ(抛(导(包("x"), {".."})), 空名消息);
  EXPECT_EQ(抛(导(包("x"), {"y", "无"})), "包内模块不存在：y之无");
}

TEST_F(包内模块测试, 导入前先确认可见包名和依赖在索引中) {
  记 冲突{"", "x", 在("p/x/x。包。翊"), {{"o", "y"}, {"", "y"}}};
  // The clash comes first, even before the missing segments.
  EXPECT_EQ(抛(导(冲突, {})), "可见包名冲突：x 中的「y」；自身与直接依赖为：x，所有者「o」的包「y」，y");
  // The declaration lets the name through, and the lookup in the index then fails, so the error
  // names the missing package and not a missing declaration.
  记 缺依赖{"", "x", 在("p/x/x。包。翊"), {{"o", "无"}}};
  EXPECT_EQ(抛(导(缺依赖, {"无"})), "发现范围内没有包：所有者「o」的包「无」");
}

class 收集测试 : public 临时夹测试 {};

TEST_F(收集测试, 收集包源码不进嵌套包忽略目录和链接) {
  文件("包/m。翊");
  文件("包/x。包。翊");
  文件("包/sub/n。翊");
  文件("包/.git/o。翊");
  文件("包/old_v0/p。翊");
  文件("包/inner/q。翊");
  文件("包/inner/inner。包。翊");
  文件("包/说明.txt");
  文件("包/r。翊.bak");
  文件("别处/s。翊");
  链(在("别处/s。翊"), "包/s。翊");
  链(在("别处"), "包/链");
  std::vector<std::string> v = 读串列(测试::求值(定::收集包源码, {串(在("包")), 爻(true)}));
  std::sort(v.begin(), v.end());
  // The description file x。包。翊 also ends in "。翊" but is not a source, and "r。翊.bak" does not have
  // the ending last.
  EXPECT_EQ(v, (std::vector<std::string>{在("包/m。翊"), 在("包/sub/n。翊")}));
  // A folder that holds a description file is a nested package below the top.
  EXPECT_EQ(读串列(测试::求值(定::收集包源码, {串(在("包/inner")), 爻(false)})), std::vector<std::string>{});
  // The flag marks the starting folder as the package's own, so its description file no longer
  // stops the walk; its source is then returned.
  EXPECT_EQ(读串列(测试::求值(定::收集包源码, {串(在("包/inner")), 爻(true)})),
            std::vector<std::string>{在("包/inner/q。翊")});
}

TEST_F(收集测试, 收集包源码不查普通文件) {
  文件("包/x。包。翊");
  // A pipe with the right ending stands in for a file that is not regular. Opening it to read
  // would block without a writer, so listing must go by name.
  ASSERT_EQ(::mkfifo(在("包/管。翊").c_str(), 0600), 0);
  EXPECT_EQ(读串列(测试::求值(定::收集包源码, {串(在("包")), 爻(true)})), std::vector<std::string>{在("包/管。翊")});
}

TEST_F(收集测试, 深层目录) {
  int n = 测试::压力() ? 20 : 120;
  std::string 相对 = "包";
  // Each step adds one level, so the source lies n folders down and the walk must carry its result
  // back through all of them.
  for (int i = 0; i < n; ++i) 相对 += "/d";
  文件(相对 + "/m。翊");
  文件("包/包。包。翊");
  EXPECT_EQ(读串列(测试::求值(定::收集包源码, {串(在("包")), 爻(true)})), std::vector<std::string>{在(相对 + "/m。翊")});
}

}  // namespace
