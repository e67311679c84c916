// Paths as text: the separator, folder and file parts, joining and the
// absolute test, on pieces (a separator byte with a stray continuation byte
// after it is no separator), over any bytes, zero bytes included.
#include "标准库/操作系统/路径.h"

#include <string>

#include "标准库/操作系统/系统名称.h"
#include "测试工具.h"

namespace 路 = 标准库::操作系统::路径;

namespace {
using 路径测试 = 运行时测试;

std::string 字节(翊文值 v) {
  EXPECT_TRUE(是串(v));
  return std::string(串址(v), 串长(v));
}

std::string 零(const char* s, size_t n) { return std::string(s, n); }

// Each case runs once over heap strings and once over static ones.
std::string 一参(翊文值 定义, const std::string& 入, bool 静态) {
  翊文值 a = 静态 ? 静态串(入.c_str(), 入.size()) : 测试::串(入);
  return 字节(测试::求值(定义, {a}));
}
std::string 二参(翊文值 定义, const std::string& 甲, const std::string& 乙, bool 静态) {
  翊文值 a = 静态 ? 静态串(甲.c_str(), 甲.size()) : 测试::串(甲);
  翊文值 b = 静态 ? 静态串(乙.c_str(), 乙.size()) : 测试::串(乙);
  return 字节(测试::求值(定义, {a, b}));
}

struct 一例 {
  std::string 入, 期;
};
struct 二例 {
  std::string 甲, 乙, 期;
};

TEST_F(路径测试, 分隔符是一字节斜杠) {
  EXPECT_EQ(字节(路::路径分隔符), "/");
}

TEST_F(路径测试, 获取文件夹名) {
  const 一例 例[] = {
      {"a/b/c", "a/b"}, {"/a", ""}, {"a", ""}, {"a/", "a"}, {"/", ""}, {"", ""},
      {"a//b", "a/"}, {"//", "/"}, {"a/b/", "a/b"}, {"..", ""}, {"a\\b", ""},
      {"中文/字", "中文"}, {"a/\xe4", "a"},
      // a "/" followed by a continuation byte is one piece, not a separator
      {"a/\x80" "b", ""}, {"x/y/\x80", "x"}, {"\x80/a", "\x80"},
      {零("a\0/b", 4), 零("a\0", 2)}, {零("a/\0b", 4), "a"},
  };
  for (bool 静态 : {false, true})
    for (const auto& e : 例) EXPECT_EQ(一参(路::获取文件夹名, e.入, 静态), e.期) << e.入;
}

TEST_F(路径测试, 获取文件名) {
  const 一例 例[] = {
      {"a/b/c", "c"}, {"a", "a"}, {"/a", "/a"}, {"a/", ""}, {"/", "/"}, {"", ""},
      {"a//b", "b"}, {"//", ""}, {"//a", "a"}, {"a/b/", ""}, {"目录/文件。翊", "文件。翊"},
      {"a/\x80" "b", "a/\x80" "b"}, {"x/y/\x80", "y/\x80"}, {"\x80/a", "a"},
      {零("a\0/b", 4), "b"}, {零("a/\0b", 4), 零("\0b", 2)},
  };
  for (bool 静态 : {false, true})
    for (const auto& e : 例) EXPECT_EQ(一参(路::获取文件名, e.入, 静态), e.期) << e.入;
}

TEST_F(路径测试, 文件夹部分为空时文件名是路径本身) {
  static 翊文值 s;
  登记(s);
  for (const char* 入 : {"/a", "a", "/"}) {
    s = 测试::串(入);
    翊文值 r = 测试::求值(路::获取文件名, {s});
    EXPECT_EQ(r.载荷, s.载荷) << 入;  // s is rooted, so it moved with the result
    EXPECT_EQ(r.标签, s.标签) << 入;
  }
}

TEST_F(路径测试, 路径合并) {
  const 二例 例[] = {
      {"a", "b", "a/b"}, {"a/", "b", "a/b"}, {"a", "/b", "a/b"}, {"a/", "/b", "a/b"},
      {"a//", "/b", "a//b"}, {"a", ".", "a"}, {"a", "./b", "a/b"}, {"a", "././b", "a/b"},
      {"a", "./.", "a"}, {"a", "", "a/"}, {"", "b", "/b"}, {"a", "..", "a/.."},
      {"", "", "/"}, {"", ".", ""}, {"", "./b", "/b"}, {"/", "/", "/"}, {"/", "b", "/b"},
      {"a", "./", "a/"}, {"a", ".//b", "a/b"}, {"a/", ".//b", "a/b"}, {"a", "//b", "a//b"},
      {"a", "b/", "a/b/"}, {"a", "/", "a/"}, {"a/", "/", "a/"}, {"a", ".b", "a/.b"},
      {"a", "../b", "a/../b"}, {"a", "./../b", "a/../b"}, {"a", "./..", "a/.."},
      {"中", "文", "中/文"},
      // pieces: "/\x80" is neither a separator nor the end of "./"
      {"a", "/\x80", "a//\x80"}, {"a/", "/\x80", "a//\x80"}, {"a", "./\x80", "a/./\x80"},
      {"x/\x80", "b", "x/\x80/b"}, {"a", ".\x80/b", "a/.\x80/b"},
      {零("a\0", 2), "b", 零("a\0/b", 4)}, {"a", 零("\0", 1), 零("a/\0", 3)},
      {"a", 零("./\0", 3), 零("a/\0", 3)},
  };
  for (bool 静态 : {false, true})
    for (const auto& e : 例)
      EXPECT_EQ(二参(路::路径合并, e.甲, e.乙, 静态), e.期) << e.甲 << " + " << e.乙;
}

TEST_F(路径测试, 路径合并的部分应用可重用) {
  static 翊文值 前;
  登记(前);
  前 = 测试::求值(路::路径合并, {测试::串("根/")});
  EXPECT_EQ(字节(测试::求值(前, {测试::串("./x")})), "根/x");
  EXPECT_EQ(字节(测试::求值(前, {测试::串("/y")})), "根/y");
}

TEST_F(路径测试, 路径名是绝对路径) {
  const struct {
    std::string 入;
    bool 期;
  } 例[] = {
      {"/usr", true}, {"/", true}, {"C:/x", true}, {"C:", false}, {"C:x", false},
      {"f:/x", true}, {"file://h/p", true}, {"file:/h/p", false}, {"fi", false},
      {"relative/path", false}, {"", false}, {"中:/x", true},
      {"C:/", true}, {"C:\\x", false}, {"\\\\server", false}, {"::/", true}, {":/", false},
      {"./a", false}, {"file://", true}, {"FILE://x", false},
      // pieces: a stray continuation byte joins the piece before it
      {"/\x80", false}, {"\x80:/", true}, {"\x80\x80:/", true}, {"C:/\x80", false},
      {"C:\x80/", false}, {"file://\x80", false},
      {零("\0/", 2), false}, {零("\0:/", 3), true}, {零("/\0", 2), true},
  };
  for (bool 静态 : {false, true})
    for (const auto& e : 例) {
      翊文值 a = 静态 ? 静态串(e.入.c_str(), e.入.size()) : 测试::串(e.入);
      翊文值 r = 测试::求值(路::路径名是绝对路径, {a});
      EXPECT_EQ(爻真(r), e.期) << e.入;
    }
}

// With the Windows test answering 阳 the initialiser picks the backslash,
// and every operation but the absolute test separates on it.
TEST_F(路径测试, 视窗系统用反斜杠) {
  namespace 系 = 标准库::操作系统::系统名称;
  系::当前系统是微软Windows = 系::当前系统是Linux;
  测试::求值(测试::闭包(路::初始化), {元值});
  EXPECT_EQ(字节(路::路径分隔符), "\\");
  EXPECT_EQ(一参(路::获取文件夹名, "a\\b/c", false), "a");
  EXPECT_EQ(一参(路::获取文件名, "a\\b/c", false), "b/c");
  EXPECT_EQ(二参(路::路径合并, "a", "b", false), "a\\b");
  EXPECT_EQ(二参(路::路径合并, "a", ".\\b", false), "a\\b");
  EXPECT_EQ(二参(路::路径合并, "a", "./b", false), "a\\./b");
  EXPECT_EQ(二参(路::路径合并, "a\\", "\\b", false), "a\\b");
  EXPECT_FALSE(爻真(测试::求值(路::路径名是绝对路径, {测试::串("C:\\x")})));
  EXPECT_TRUE(爻真(测试::求值(路::路径名是绝对路径, {测试::串("C:/x")})));
}

TEST_F(路径测试, 长路径) {
  const size_t n = 测试::压力() ? 2000 : 100000;
  std::string 段;
  for (size_t i = 0; i < n; ++i) 段 += "d/";
  EXPECT_EQ(一参(路::获取文件夹名, 段 + "f", false), 段.substr(0, 段.size() - 1));
  EXPECT_EQ(一参(路::获取文件名, 段 + "f", false), "f");
  std::string 点;
  for (size_t i = 0; i < n; ++i) 点 += "./";
  EXPECT_EQ(二参(路::路径合并, "a", 点 + "b", false), "a/b");
  std::string 长名(n, 'x');
  EXPECT_EQ(二参(路::路径合并, 长名, 长名, false), 长名 + "/" + 长名);
  EXPECT_EQ(一参(路::获取文件名, 长名 + "/" + 长名, false), 长名);
}
}  // namespace
