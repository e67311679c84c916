// The file-system module over the runtime's file services, on real files and
// folders in a temporary folder.
#include "标准库/操作系统/文件系统.h"

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "标准库/语言核心/异常.h"
#include "测试工具.h"

namespace fs = std::filesystem;
namespace 文 = 标准库::操作系统::文件系统;
namespace 异 = 标准库::语言核心::异常;

namespace {
// Reads through the standard library, so the module's writes are checked independently of its own
// reads. Binary mode keeps every byte, zero bytes included.
std::string 原样读(const std::string& 路径) {
  std::ifstream in(路径, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
void 原样写(const std::string& 路径, const std::string& 内容) {
  // The temporary stream is flushed and closed at the end of this statement, so the content is on
  // disk when the function returns. An existing file is truncated.
  std::ofstream(路径, std::ios::binary) << 内容;
}

class 文件系统测试 : public ::testing::Test {
 protected:
  std::string 夹;
  fs::path 原目录;
  void SetUp() override {
    测试::准备(64);
    // Only letters and digits after the prefix, so the paths can stand in
    // death-test patterns as they are.
    char 模板[] = "/tmp/qk文件系统XXXXXX";
    // mkdtemp replaces the X's in place, which is why the template is a writable array and is
    // copied to 夹 only afterwards.
    ASSERT_NE(::mkdtemp(模板), nullptr);
    夹 = 模板;
    原目录 = fs::current_path();
  }
  void TearDown() override {
    // Tests may have moved into the folder, so the old working directory comes back before the
    // folder is removed. Otherwise later tests would start in a deleted directory.
    fs::current_path(原目录);
    fs::remove_all(夹);
  }
  std::string 在(const std::string& 名) const { return 夹 + "/" + 名; }
  static 翊文值 路(const std::string& s) { return 测试::串(s); }
  static bool 真(翊文值 f, const std::string& 路径) {
    翊文值 r = 测试::求值(f, {路(路径)});
    // The tag is checked first, because 爻真 alone would not show that the function gave a real
    // truth value.
    EXPECT_EQ(r.标签, (uint64_t)种_爻);
    return 爻真(r);
  }
  static std::vector<std::string> 名单(翊文值 列) {
    std::vector<std::string> v;
    for (翊文值 s : 测试::列元素(列)) v.push_back(测试::文(s));
    return v;
  }
};
using 文件系统死亡测试 = 文件系统测试;

TEST_F(文件系统测试, 读与读文件是同一个值) {
  // Equal payload and tag mean that both names hold the same closure, not merely two that behave
  // alike.
  EXPECT_EQ(文::读.载荷, 文::读文件.载荷);
  EXPECT_EQ(文::读.标签, 文::读文件.标签);
  原样写(在("甲"), "内容");
  EXPECT_EQ(测试::文(测试::求值(文::读, {路(在("甲"))})), "内容");
  EXPECT_EQ(测试::文(测试::求值(文::读文件, {路(在("甲"))})), "内容");
  // The two folder tests are distinct closures.
  EXPECT_NE(文::其文件夹乎.载荷, 文::路径是文件夹.载荷);
}

TEST_F(文件系统测试, 读写往返保留每个字节) {
  std::string 大(测试::压力() ? 4000 : 3u << 20, 0);
  // 131 is odd, so 256 bytes in a row with the same i / 977 take every byte value. The quotient
  // shifts the pattern every 977 bytes, so misplaced blocks show up: bytes 0, 1 and 2 are 0, 131
  // and 6 (262 − 256).
  for (size_t i = 0; i < 大.size(); ++i) 大[i] = (char)(i * 131 + i / 977);
  // The explicit length 8 counts two three-byte characters and two zero bytes. Without it the
  // string would stop at the first zero.
  const std::string 内容[] = {"", "甲乙\n", std::string("前\0后\0", 8), 大};
  // All four pairings of text and byte-string functions are tried, so neither kind may alter what
  // the other wrote.
  struct { const 翊文值* 写; const 翊文值* 读; } 法[] = {
      {&文::写文件, &文::读文件}, {&文::写文件, &文::读文件字节串},
      {&文::写文件字节串, &文::读文件}, {&文::写文件字节串, &文::读文件字节串}};
  for (const std::string& c : 内容) {
    for (auto& f : 法) {
      SCOPED_TRACE(c.size());
      std::string p = 在("往返");
      翊文值 r = 测试::求值(*f.写, {路(p), 测试::串(c)});
      EXPECT_EQ(种类(r), 种_空值);
      EXPECT_EQ(原样读(p), c);
      EXPECT_EQ(测试::文(测试::求值(*f.读, {路(p)})), c);
    }
  }
}

TEST_F(文件系统测试, 只给路径的写不做事) {
  static 翊文值 半[2];
  登记(半[0]);
  登记(半[1]);
  const 翊文值* 写法[] = {&文::写文件, &文::写文件字节串};
  for (int i = 0; i < 2; ++i) {
    // Each function gets its own missing folder, since the first one's write creates its folder
    // and would spoil the check for the second.
    std::string p = 在("缺夹" + std::to_string(i) + "/文件");
    半[i] = 测试::求值(*写法[i], {路(p)});
    EXPECT_FALSE(fs::exists(夹 + "/缺夹" + std::to_string(i)));
    // The path is held: the partial application writes each content given.
    测试::求值(半[i], {测试::串("一")});
    EXPECT_EQ(原样读(p), "一");
    测试::求值(半[i], {测试::串("二二")});
    // The second write replaces the first content and does not append to it.
    EXPECT_EQ(原样读(p), "二二");
  }
}

TEST_F(文件系统测试, 写入创建上级文件夹并原地改写) {
  std::string p = 在("甲/乙/丙.txt");
  // The old content is longer than the new one, so a write that failed to truncate would leave a
  // tail behind.
  测试::求值(文::写文件, {路(p), 测试::串("很长的旧内容")});
  EXPECT_TRUE(fs::is_directory(在("甲/乙")));
  // The hard link names the same inode. Writing a new file and renaming it over the path would
  // leave the old content here.
  std::string 链 = 在("硬链");
  ASSERT_EQ(::link(p.c_str(), 链.c_str()), 0);
  ::chmod(p.c_str(), 0640);
  struct stat 前, 后;
  ::stat(p.c_str(), &前);
  for (const 翊文值* w : {&文::写文件, &文::写文件字节串}) {
    测试::求值(*w, {路(p), 测试::串("短")});
    ::stat(p.c_str(), &后);
    EXPECT_EQ(后.st_ino, 前.st_ino);
    EXPECT_EQ(后.st_mode, 前.st_mode);
    EXPECT_EQ(原样读(链), "短");
  }
}

TEST_F(文件系统测试, 大小不明的文件读到尽头) {
  // /proc files claim a size of 0.
  std::string 状态 = 测试::文(测试::求值(文::读文件, {路("/proc/self/status")}));
  // A reader that trusted the reported size would return an empty string.
  EXPECT_NE(状态.find("Name:"), std::string::npos);
  EXPECT_EQ(测试::文(测试::求值(文::读文件字节串, {路("/proc/self/status")})).substr(0, 5), "Name:");
}

TEST_F(文件系统测试, 删文件删文件与空文件夹) {
  原样写(在("甲"), "x");
  fs::create_directory(在("空夹"));
  for (const char* 名 : {"甲", "空夹"}) {
    EXPECT_EQ(种类(测试::求值(文::删文件, {路(在(名))})), 种_空值);
    EXPECT_FALSE(fs::exists(在(名))) << 名;
  }
}

TEST_F(文件系统测试, 读文件夹按系统顺序含点与点点) {
  fs::create_directory(在("空夹"));
  std::vector<std::string> 空 = 名单(测试::求值(文::读文件夹, {路(在("空夹"))}));
  // The system gives entries in no fixed order, so this small case is sorted before comparing.
  std::sort(空.begin(), 空.end());
  EXPECT_EQ(空, (std::vector<std::string>{".", ".."}));

  int n = 测试::压力() ? 100 : 2000;
  fs::create_directory(在("满夹"));
  for (int i = 0; i < n; ++i) 原样写(在("满夹/文" + std::to_string(i)), "");
  fs::create_directory(在("满夹/子夹"));
  std::vector<std::string> 得 = 名单(测试::求值(文::读文件夹, {路(在("满夹"))}));
  // The runtime's order, unsorted.
  std::vector<std::string> 系统序;
  // directory_iterator leaves out "." and "..", so they are dropped from the module's list before
  // the orders are compared. The folder does not change between the two readings.
  for (const fs::directory_entry& e : fs::directory_iterator(在("满夹")))
    系统序.push_back(e.path().filename().string());
  std::vector<std::string> 无点;
  for (const std::string& s : 得)
    if (s != "." && s != "..") 无点.push_back(s);
  // The three extra entries are the subfolder, "." and "..", so 2000 files give 2003.
  EXPECT_EQ(得.size(), (size_t)n + 3);
  EXPECT_EQ(无点, 系统序);
}

TEST_F(文件系统测试, 路径测试) {
  原样写(在("文件"), "x");
  原样写(在("脚本"), "#!/bin/sh\n");
  ::chmod(在("脚本").c_str(), 0755);
  fs::create_directory(在("夹"));
  // Execute permission on a folder only allows entering it, so 路径可执行 must still answer false here.
  fs::create_directory(在("可执行夹"));
  ::chmod(在("可执行夹").c_str(), 0755);
  fs::create_symlink(在("文件"), 在("链"));
  fs::create_symlink(在("不在"), 在("断链"));
  struct { std::string 名; bool 在, 夹, 普通, 可执行; } 例[] = {
      {"文件", true, false, true, false},
      {"脚本", true, false, true, true},
      {"夹", true, true, false, false},
      {"可执行夹", true, true, false, false},
      {"链", true, false, true, false},  // links are followed
  };
  for (auto& e : 例) {
    SCOPED_TRACE(e.名);
    std::string p = 在(e.名);
    EXPECT_EQ(真(文::路径存在, p), e.在);
    EXPECT_EQ(真(文::路径是文件夹, p), e.夹);
    EXPECT_EQ(真(文::其文件夹乎, p), e.夹);
    EXPECT_EQ(真(文::路径是普通文件, p), e.普通);
    EXPECT_EQ(真(文::路径可执行, p), e.可执行);
  }
  // A missing path and a dangling link do not exist; neither is executable.
  for (const char* 名 : {"不在", "断链"}) {
    // These two answer false for a missing path, unlike the folder and plain-file tests, which end
    // the process.
    EXPECT_FALSE(真(文::路径存在, 在(名))) << 名;
    EXPECT_FALSE(真(文::路径可执行, 在(名))) << 名;
  }
}

TEST_F(文件系统测试, 获得文件修改时间) {
  原样写(在("旧"), "x");
  // The fields are access time, then modification time. They differ so that returning the wrong
  // one is noticed.
  struct utimbuf t{1000000000, 1234567890};
  ASSERT_EQ(::utime(在("旧").c_str(), &t), 0);
  翊文值 r = 测试::求值(文::获得文件修改时间, {路(在("旧"))});
  EXPECT_EQ(r.标签, (uint64_t)种_整数);
  EXPECT_EQ(整数值(r), 1234567890);
}

TEST_F(文件系统测试, 当前路径与切换) {
  // The working directory is reported with symbolic links resolved, so the expected path is
  // resolved as well.
  std::string 真夹 = fs::canonical(夹).string();
  翊文值 r = 测试::求值(文::切换当前路径, {路(夹)});
  EXPECT_EQ(整数值(切换结果::取(r, 切换结果域::错误号)), 0);
  EXPECT_EQ(测试::文(切换结果::取(r, 切换结果域::消息)), "");
  EXPECT_EQ(测试::文(测试::求值(文::获取当前路径, {元值})), 真夹);
  // A relative path is taken from the new working directory.
  测试::求值(文::写文件, {路("相对/文件"), 测试::串("相对")});
  EXPECT_EQ(原样读(在("相对/文件")), "相对");

  原样写(在("文件"), "x");
  // A failed change must give the error number with its system text and leave the working
  // directory where it was.
  struct { std::string 路径; int 号; } 例[] = {{在("不在"), ENOENT}, {在("文件"), ENOTDIR}};
  for (auto& e : 例) {
    r = 测试::求值(文::切换当前路径, {路(e.路径)});
    EXPECT_EQ(整数值(切换结果::取(r, 切换结果域::错误号)), e.号);
    EXPECT_EQ(测试::文(切换结果::取(r, 切换结果域::消息)), std::strerror(e.号));
    EXPECT_EQ(测试::文(测试::求值(文::获取当前路径, {元值})), 真夹);
  }
}

TEST_F(文件系统测试, 查找可执行程序) {
  const char* 旧 = std::getenv("PATH");
  // Copied, because the setenv calls below may invalidate the pointer from getenv.
  std::string 原路径 = 旧 ? 旧 : "";
  fs::create_directory(在("本地"));
  原样写(在("本地/只在这里"), "#!/bin/sh\n");
  ::chmod(在("本地/只在这里").c_str(), 0755);
  // The "." entry is looked up from here, so 只在这里 is found only through an empty PATH entry.
  fs::current_path(在("本地"));
  // A name containing a slash is tested as a path and not searched for in PATH. A failed search
  // gives false with an empty path.
  struct { std::string 路径变量, 名; bool 找到; std::string 得; } 例[] = {
      {"/bin", "sh", true, "/bin/sh"},
      {"/bin", "只在这里", false, ""},
      {":/bin", "只在这里", true, "./只在这里"},  // an empty entry is "."
      {":/bin", "sh", true, "/bin/sh"},          // "." holds none, so /bin is next
      {"/bin", 在("本地/只在这里"), true, 在("本地/只在这里")},
      {"/bin", 在("本地"), false, ""},          // a folder is not a program
      {"/bin", "没有这个程序", false, ""},
  };
  for (auto& e : 例) {
    SCOPED_TRACE(e.路径变量 + " " + e.名);
    setenv("PATH", e.路径变量.c_str(), 1);
    翊文值 r = 测试::求值(文::查找可执行程序, {路(e.名)});
    EXPECT_EQ(爻真(查找结果::取(r, 查找结果域::找到)), e.找到);
    EXPECT_EQ(测试::文(查找结果::取(r, 查找结果域::路径)), e.得);
  }
  setenv("PATH", 原路径.c_str(), 1);
}

// Bodies for 尝试运行: a failing read, then a handler that would catch it.
跳转 读缺失码(翊文值* 帧) {
  编译帧<> 上{帧, 读缺失码};
  if (!上.在入口()) 上.未知序数();
  return 上.尾调用(文::读文件, 静态串("/qk不在/文件"));
}
跳转 收下码(翊文值* 帧) {
  编译帧<> 上{帧, 收下码};
  if (!上.在入口()) 上.未知序数();
  // If the failed read were raised as an exception, this would turn it into an ordinary result and
  // the expected exit would not happen.
  return 上.返回(整数(0));
}

TEST_F(文件系统死亡测试, 失败结束进程而不抛出) {
  std::string 缺 = 在("缺失"), 夹子 = 在("夹");
  fs::create_directory(夹子);
  // A plain file stands where a folder is needed, so creating 占/子 must fail.
  原样写(在("占"), "x");
  std::string 占下 = 在("占/子/文");
  // Each failure prints two lines, the first naming the path and the second the operation. The two
  // folder tests print the same text although they are distinct closures.
  struct { const 翊文值* 定义; std::string 路径; std::string 期; } 例[] = {
      {&文::读文件, 缺, "无法打开文件：" + 缺 + "\n读取文件失败\n"},
      {&文::读, 夹子, "无法打开文件：" + 夹子 + "\n读取文件失败\n"},
      {&文::读文件字节串, 缺, "无法打开文件：" + 缺 + "\n读取文件字节串失败\n"},
      {&文::删文件, 缺, "无法删除文件：" + 缺 + "\n删除文件失败\n"},
      {&文::读文件夹, 缺, "无法打开文件夹：" + 缺 + "\n无法读取文件夹\n"},
      {&文::路径是文件夹, 缺, "无法读取路径状态：" + 缺 + "\n判断路径是否为文件夹失败\n"},
      {&文::其文件夹乎, 缺, "无法读取路径状态：" + 缺 + "\n判断路径是否为文件夹失败\n"},
      {&文::路径是普通文件, 缺, "无法读取路径状态：" + 缺 + "\n判断路径是否为普通文件失败\n"},
      {&文::获得文件修改时间, 缺, "无法读取文件状态：" + 缺 + "\n获取文件修改时间失败\n"},
  };
  for (auto& e : 例) {
    // EXPECT_EXIT runs the call in a child process, so the exit does not end the test program.
    EXPECT_EXIT(测试::应用(*e.定义, {路(e.路径)}), testing::ExitedWithCode(1), "^" + e.期 + "$") << e.期;
  }
  // /dev/full opens normally but refuses data for lack of space, which reaches the failure after
  // opening. A folder as target has an existing parent and fails at opening instead.
  struct { const 翊文值* 定义; std::string 路径; std::string 期; } 写例[] = {
      {&文::写文件, 占下, "无法递归创建文件夹：" + 占下 + "\n创建文件夹失败\n"},
      {&文::写文件字节串, 占下, "无法递归创建文件夹：" + 占下 + "\n创建文件夹失败\n"},
      {&文::写文件, "/dev/full", "无法写入文件：/dev/full\n写入文件失败\n"},
      {&文::写文件字节串, "/dev/full", "无法写入文件：/dev/full\n写入文件字节串失败\n"},
      {&文::写文件, 夹子, "无法打开文件：" + 夹子 + "\n写入文件失败\n"},
  };
  for (auto& e : 写例) {
    EXPECT_EXIT(测试::应用(*e.定义, {路(e.路径), 测试::串("内容")}), testing::ExitedWithCode(1),
                "^" + e.期 + "$")
        << e.期;
  }
  // The failed folder creation must leave the file in its way untouched.
  EXPECT_EQ(原样读(在("占")), "x");
  // Not an exception: a handler does not see it.
  EXPECT_EXIT(测试::应用(异::尝试运行, {测试::闭包(读缺失码), 测试::闭包(收下码)}),
              testing::ExitedWithCode(1), "读取文件失败");
}
}  // namespace
