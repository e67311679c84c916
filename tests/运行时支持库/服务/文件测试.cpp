/*
 * Runs the file services on real files, pipes, devices and links, mostly inside a temporary folder
 * made afresh for each fixture test. Files are prepared and inspected through the standard
 * library, so a fault shared by the services' reader and writer cannot cancel itself out. Failures
 * that end the process are provoked in death-test children; these share the file system with the
 * parent, which can then check what is left on disk. The lookup tests also change PATH, which is
 * saved and restored along with the working directory.
 */
#include "运行时支持库/服务/文件.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "测试工具.h"

namespace fs = std::filesystem;

namespace {
std::string 原样读(const std::string& 路径) {
  std::ifstream in(路径, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
void 原样写(const std::string& 路径, const std::string& 文) {
  std::ofstream(路径, std::ios::binary) << 文;
}
// A death-test pattern that matches s literally.
std::string 字面(const std::string& s) {
  std::string r;
  for (char c : s) {
    // Paths such as 文.txt contain a dot, which unescaped would match any character; here it
    // becomes \. in the pattern.
    if (std::strchr(".[]{}()*+?^$|\\", c)) r += '\\';
    r += c;
  }
  return r;
}
std::vector<std::string> 数组文(翊文值 a) {
  EXPECT_EQ(种类(a), 种_元组);
  EXPECT_EQ(计数(a), 2u);
  uint64_t n = (uint64_t)整数值(数组记录::取(a, 数组域::长));
  翊文值 元 = 数组记录::取(a, 数组域::元组);
  // The length is stored twice, in the array record and in the tuple, and the two must agree.
  EXPECT_EQ(计数(元), n);
  std::vector<std::string> v;
  for (uint64_t i = 0; i < n; ++i) v.push_back(测试::文(元组项(元, i)));
  // A folder lists its entries in no promised order, so both sides are compared sorted.
  std::sort(v.begin(), v.end());
  return v;
}
翊文值 路(const std::string& s) { return 测试::串(s); }

class 文件测试 : public ::testing::Test {
 protected:
  std::string 夹;
  fs::path 原目录;
  void SetUp() override {
    测试::准备(64);
    char 模板[] = "/tmp/qk文件测试XXXXXX";
    ASSERT_NE(::mkdtemp(模板), nullptr);
    夹 = 模板;
    原目录 = fs::current_path();
  }
  void TearDown() override {
    // Several tests move into the folder, so it has to be left before it is deleted.
    fs::current_path(原目录);
    fs::remove_all(夹);
  }
  std::string 在(const std::string& 名) const { return 夹 + "/" + 名; }
};

using 读法 = 翊文值 (*)(翊文值);
using 写法 = 翊文值 (*)(翊文值, 翊文值);

TEST_F(文件测试, 读写往返保留每个字节) {
  std::string 大(测试::压力() ? (1u << 20) : (10u << 20), 0);
  // i * 131 alone repeats every 256 bytes; adding i / 977 shifts the pattern, so a block that is
  // lost, doubled or swapped changes the text.
  for (size_t i = 0; i < 大.size(); ++i) 大[i] = (char)(i * 131 + i / 977);
  const std::string 内容[] = {"", "甲乙\n", std::string("前\0后\0", 8), 大};
  const 写法 写[] = {翊文_同步写入文件, 翊文_同步写入文件字节串};
  const 读法 读[] = {翊文_同步读取文件, 翊文_同步读取文件字节串};
  for (const std::string& c : 内容) {
    测试::准备(64);  // nothing collects here: a fresh heap for each text
    翊文值 文值 = 测试::串(c);
    // Each writer is paired with each reader on the same path, so rounds after the first also
    // replace a file that exists.
    for (int w = 0; w < 2; ++w) {
      for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(testing::Message() << "length " << c.size() << " writer " << w << " reader " << r);
        std::string p = 在("往返.txt");
        写[w](路(p), 文值);
        EXPECT_EQ(原样读(p), c);
        EXPECT_EQ(测试::文(读[r](路(p))), c);
      }
    }
  }
}

TEST_F(文件测试, 写入时创建缺失的上级文件夹) {
  翊文_同步写入文件(路(在("甲/乙/丙.txt")), 测试::串("一"));
  EXPECT_EQ(原样读(在("甲/乙/丙.txt")), "一");
  // The doubled slash must not count as a folder with an empty name.
  翊文_同步写入文件字节串(路(在("丁//戊/己")), 测试::串("二"));
  EXPECT_EQ(原样读(在("丁/戊/己")), "二");
  // A relative path is taken from the working directory.
  fs::current_path(夹);
  翊文_同步写入文件(路("庚/辛"), 测试::串("三"));
  EXPECT_EQ(原样读(在("庚/辛")), "三");
}

TEST_F(文件测试, 上级路径被普通文件占据则结束) {
  // A plain file stands where a parent folder is needed. The message is expected to name the whole
  // target path, not the part in the way.
  原样写(在("占"), "x");
  std::string p = 在("占/子/文.txt");
  EXPECT_EXIT(翊文_同步写入文件(路(p), 测试::串("y")), testing::ExitedWithCode(1),
              字面("无法递归创建文件夹：" + p + "\n创建文件夹失败\n"));
  EXPECT_EXIT(翊文_同步写入文件字节串(路(p), 测试::串("y")), testing::ExitedWithCode(1),
              字面("无法递归创建文件夹：" + p + "\n创建文件夹失败\n"));
  EXPECT_EQ(原样读(在("占")), "x");
}

TEST_F(文件测试, 只读目标不被替换) {
  std::string p = 在("只读.txt");
  原样写(p, "旧");
  ::chmod(p.c_str(), 0444);
  ::chmod(夹.c_str(), 0755);
  // Root writes through any mode; the writer runs as nobody instead.
  auto 写 = [&](写法 f) {
    // Runs in the death test's child, so the parent keeps its rights. The folder was opened to
    // 0755 because mkdtemp makes it 0700, and nobody would then be stopped at the folder instead
    // of at the file. Status 3 keeps a failed switch apart from the expected 1.
    if (::geteuid() == 0 && ::setresuid(65534, 65534, 65534) != 0) std::exit(3);
    f(路(p), 测试::串("新"));
  };
  EXPECT_EXIT(写(翊文_同步写入文件), testing::ExitedWithCode(1),
              字面("无法打开文件：" + p + "\n写入文件失败\n"));
  EXPECT_EXIT(写(翊文_同步写入文件字节串), testing::ExitedWithCode(1),
              字面("无法打开文件：" + p + "\n写入文件字节串失败\n"));
  EXPECT_EQ(原样读(p), "旧");
}

TEST_F(文件测试, 写入失败被报告) {
  // Every write to /dev/full fails with ENOSPC.
  EXPECT_EXIT(翊文_同步写入文件(路("/dev/full"), 测试::串("满")), testing::ExitedWithCode(1),
              字面("无法写入文件：/dev/full\n写入文件失败\n"));
  EXPECT_EXIT(翊文_同步写入文件字节串(路("/dev/full"), 测试::串("满")), testing::ExitedWithCode(1),
              字面("无法写入文件：/dev/full\n写入文件字节串失败\n"));
  // A folder as target already fails at opening, so the message differs from the one for a failed
  // write.
  std::string 子夹 = 在("夹");
  fs::create_directory(子夹);
  EXPECT_EXIT(翊文_同步写入文件(路(子夹), 测试::串("x")), testing::ExitedWithCode(1),
              字面("无法打开文件：" + 子夹 + "\n写入文件失败\n"));
}

// In a death test's child: files may grow to n bytes, and a write past
// that fails with EFBIG instead of a signal.
void 限制文件大小(rlim_t n) {
  std::signal(SIGXFSZ, SIG_IGN);
  // Lowering the hard limit too cannot be undone without privilege, so this must not run in the
  // parent.
  struct rlimit 限 = {n, n};
  if (::setrlimit(RLIMIT_FSIZE, &限) != 0) std::exit(3);
}

// A rewrite that cannot be completed must not have cut the old file short:
// the space is taken before any old byte is overwritten.
TEST_F(文件测试, 超出文件大小上限的改写保留旧内容) {
  std::string p = 在("限");
  // 6000 old bytes and 10000 new ones both exceed the first limit of 4096. A writer that truncated
  // first, or wrote until it was stopped, would leave a shorter file or some n among the o.
  const std::string 旧(6000, 'o');
  struct { 写法 f; const char* 尾; } 例[] = {
      {翊文_同步写入文件, "写入文件失败"},
      {翊文_同步写入文件字节串, "写入文件字节串失败"},
  };
  for (auto& e : 例) {
    // Written again in each round, because the second child below leaves 短 behind.
    原样写(p, 旧);
    EXPECT_EXIT(
        {
          限制文件大小(4096);
          e.f(路(p), 测试::串(std::string(10000, 'n')));
        },
        testing::ExitedWithCode(1), 字面("无法写入文件：" + p + "\n" + e.尾 + "\n"));
    std::string 现 = 原样读(p);
    EXPECT_EQ(现.size(), 旧.size()) << e.尾;
    // A plain truth check keeps thousands of bytes out of the failure message.
    EXPECT_TRUE(现 == 旧) << e.尾;
    // Within the limit the rewrite goes through, longer or shorter.
    EXPECT_EXIT(
        {
          限制文件大小(8192);
          e.f(路(p), 测试::串(std::string(7000, 'n')));
          e.f(路(p), 测试::串("短"));
          std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    // The child wrote 7000 bytes and then three, so any tail that was not cut off would follow 短
    // here.
    EXPECT_EQ(原样读(p), "短") << e.尾;
  }
}

// Streams are written as they are: nothing to reserve or cut.
TEST_F(文件测试, 写入非普通文件) {
  for (写法 f : {翊文_同步写入文件, 翊文_同步写入文件字节串}) {
    f(路("/dev/null"), 测试::串("无"));
    std::string p = 在("管道");
    ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
    std::string 收到;
    // Opening a named pipe for writing waits for a reader, so the reader needs a thread of its
    // own; joining it makes 收到 ready to compare.
    std::thread 读者([&] { 收到 = 原样读(p); });
    f(路(p), 测试::串("流"));
    读者.join();
    EXPECT_EQ(收到, "流");
    ::unlink(p.c_str());
  }
}

TEST_F(文件测试, 原地改写保留节点权限与硬链接) {
  std::string p = 在("原"), 链 = 在("硬链");
  原样写(p, "很长的旧内容");
  ::chmod(p.c_str(), 0640);
  ASSERT_EQ(::link(p.c_str(), 链.c_str()), 0);
  struct stat 前, 后;
  ::stat(p.c_str(), &前);
  for (写法 f : {翊文_同步写入文件, 翊文_同步写入文件字节串}) {
    f(路(p), 测试::串("短"));
    ::stat(p.c_str(), &后);
    // The same inode, mode and link count rule out writing a new file and renaming it over the old
    // one, which would leave the hard link with the old text.
    EXPECT_EQ(后.st_ino, 前.st_ino);
    EXPECT_EQ(后.st_mode, 前.st_mode);
    EXPECT_EQ(后.st_nlink, 2u);
    EXPECT_EQ(原样读(链), "短");
  }
}

TEST_F(文件测试, 打不开的输入结束进程) {
  std::string 子夹 = 在("夹"), 缺 = 在("缺失");
  fs::create_directory(子夹);
  // Linux lets a folder be opened for reading, yet the services have to report it as a file that
  // cannot be opened.
  struct { std::string 路径; 读法 读; const char* 尾; } 例[] = {
      {子夹, 翊文_同步读取文件, "读取文件失败"},
      {子夹, 翊文_同步读取文件字节串, "读取文件字节串失败"},
      {缺, 翊文_同步读取文件, "读取文件失败"},
      {缺, 翊文_同步读取文件字节串, "读取文件字节串失败"},
  };
  for (auto& e : 例) {
    // The anchors tie down the whole error output, so a further line would fail the test.
    EXPECT_EXIT(e.读(路(e.路径)), testing::ExitedWithCode(1),
                "^" + 字面("无法打开文件：" + e.路径 + "\n" + e.尾 + "\n") + "$");
  }
}

TEST_F(文件测试, 命名管道读到写端关闭) {
  std::string p = 在("管道");
  ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
  // More than a pipe holds at once, zero bytes included.
  std::string 数据(200000, 0);
  // 251 is prime, so the pattern does not line up with power-of-two buffers, and a lost or
  // repeated block shows.
  for (size_t i = 0; i < 数据.size(); ++i) 数据[i] = (char)(i % 251);
  // If the reader gave up early, SIGPIPE would kill the whole test program; ignored, it becomes a
  // failed write that ends the writer's loop.
  auto 旧 = std::signal(SIGPIPE, SIG_IGN);
  for (读法 读 : {翊文_同步读取文件, 翊文_同步读取文件字节串}) {
    // Each side's open waits for the other, so writing and reading cannot share one thread.
    std::thread 写者([&] {
      int fd = ::open(p.c_str(), O_WRONLY);
      size_t 已 = 0;
      while (fd >= 0 && 已 < 数据.size()) {
        // One write may take less than it was given, so the loop goes on from 已.
        ssize_t n = ::write(fd, 数据.data() + 已, 数据.size() - 已);
        if (n <= 0) break;
        已 += (size_t)n;
      }
      ::close(fd);
    });
    // The reading ends when the writer closes its end, since a pipe has no size to go by.
    翊文值 果 = 读(路(p));
    写者.join();
    EXPECT_EQ(测试::文(果), 数据);
  }
  std::signal(SIGPIPE, 旧);
}

TEST_F(文件测试, 不报大小的特殊文件读到尽头) {
  // /proc cannot seek to its end; /sys claims 4096 bytes whatever it holds.
  for (读法 读 : {翊文_同步读取文件, 翊文_同步读取文件字节串}) {
    // The status text can change between two reads, so landmarks are checked instead of the whole.
    std::string 状态 = 测试::文(读(路("/proc/self/status")));
    EXPECT_EQ(状态.rfind("Name:", 0), 0u);
    EXPECT_NE(状态.find("\nPid:"), std::string::npos);
    // The command line stays the same and holds zero bytes, so it can be compared in full.
    EXPECT_EQ(测试::文(读(路("/proc/self/cmdline"))), 原样读("/proc/self/cmdline"));
  }
}

TEST_F(文件测试, 超出堆的文件按堆用尽结束) {
  // The heap prepared here has to be too small for the file of 2 MiB. /dev/zero has no end at all,
  // so nothing but the heap limit can stop that read.
  测试::准备(1);
  std::string p = 在("大");
  原样写(p, std::string(2u << 20, 'x'));
  for (读法 读 : {翊文_同步读取文件, 翊文_同步读取文件字节串}) {
    EXPECT_EXIT(读(路(p)), testing::ExitedWithCode(1), "主堆空间已经用尽");
    // A stream with no size stops at the heap's end as well.
    EXPECT_EXIT(读(路("/dev/zero")), testing::ExitedWithCode(1), "主堆空间已经用尽");
  }
}

TEST_F(文件测试, 删除文件与空文件夹) {
  std::string 文 = 在("文"), 空夹 = 在("空夹");
  原样写(文, "x");
  fs::create_directory(空夹);
  翊文_同步删除文件(路(文));
  // One service removes files and empty folders alike. The third call shows that a path already
  // gone ends the process and is not passed over.
  翊文_同步删除文件(路(空夹));
  EXPECT_FALSE(fs::exists(文));
  EXPECT_FALSE(fs::exists(空夹));
  EXPECT_EXIT(翊文_同步删除文件(路(文)), testing::ExitedWithCode(1),
              字面("无法删除文件：" + 文 + "\n删除文件失败\n"));
}

TEST_F(文件测试, 列出文件夹) {
  fs::create_directory(在("空"));
  // The two dot entries are kept, so even an empty folder yields two names.
  EXPECT_EQ(数组文(翊文_同步列出文件夹(路(在("空")))), (std::vector<std::string>{".", ".."}));
  fs::create_directory(在("满"));
  std::vector<std::string> 名;
  for (int i = 0; i < 40; ++i) 名.push_back("项" + std::to_string(i));  // past the first table
  for (auto& n : 名) 原样写(在("满/" + n), "");
  fs::create_directory(在("满/子夹"));
  名.push_back("子夹");
  名.push_back(".");
  名.push_back("..");
  std::sort(名.begin(), 名.end());
  EXPECT_EQ(数组文(翊文_同步列出文件夹(路(在("满")))), 名);
  std::string 缺 = 在("缺");
  EXPECT_EXIT(翊文_同步列出文件夹(路(缺)), testing::ExitedWithCode(1),
              字面("无法打开文件夹：" + 缺 + "\n无法读取文件夹\n"));
}

TEST_F(文件测试, 路径判断) {
  原样写(在("文"), "x");
  原样写(在("程"), "#!/bin/sh\n");
  ::chmod(在("程").c_str(), 0755);
  fs::create_directory(在("夹"));
  fs::create_symlink(在("文"), 在("链文"));
  fs::create_symlink(在("夹"), 在("链夹"));
  fs::create_symlink(在("程"), 在("链程"));
  fs::create_symlink(在("无"), 在("断链"));
  // The tests for existence, kind and execution follow links and the link test does not: 链夹 is a
  // folder and a link at once, and 断链 is a link that does not exist. 夹 is not executable, although
  // folders usually carry the execute bits.
  struct { const char* 名; bool 存在, 普通, 文件夹, 链, 可执行; } 例[] = {
      {"文", true, true, false, false, false},
      {"程", true, true, false, false, true},
      {"夹", true, false, true, false, false},
      {"链文", true, true, false, true, false},
      {"链夹", true, false, true, true, false},
      {"链程", true, true, false, true, true},
      {"断链", false, false, false, true, false},
      {"缺失", false, false, false, false, false},
  };
  for (auto& e : 例) {
    SCOPED_TRACE(e.名);
    翊文值 p = 路(在(e.名));
    EXPECT_EQ(翊文_路径存在(p).载荷, (uint64_t)e.存在);
    EXPECT_EQ(翊文_路径为符号链接(p).载荷, (uint64_t)e.链);
    EXPECT_EQ(翊文_路径可执行(p).载荷, (uint64_t)e.可执行);
    EXPECT_EQ(种类(翊文_路径存在(p)), 种_爻);
    // The two kind tests end the process when the path cannot be examined, so here they are asked
    // about existing paths alone.
    if (e.存在) {
      EXPECT_EQ(翊文_路径是普通文件(p).载荷, (uint64_t)e.普通);
      EXPECT_EQ(翊文_路径是文件夹(p).载荷, (uint64_t)e.文件夹);
    }
  }
  std::string 缺 = 在("断链");
  EXPECT_EXIT(翊文_路径是文件夹(路(缺)), testing::ExitedWithCode(1),
              字面("无法读取路径状态：" + 缺 + "\n判断路径是否为文件夹失败\n"));
  EXPECT_EXIT(翊文_路径是普通文件(路(缺)), testing::ExitedWithCode(1),
              字面("无法读取路径状态：" + 缺 + "\n判断路径是否为普通文件失败\n"));
}

TEST_F(文件测试, 真实路径与修改时间) {
  原样写(在("文"), "x");
  fs::create_directory(在("夹"));
  fs::create_symlink(在("文"), 在("链"));
  // The temporary folder may itself be reached through a link, so the expected path starts from
  // its resolved form.
  std::string 真夹 = fs::canonical(夹).string();
  EXPECT_EQ(测试::文(翊文_取得真实路径(路(在("夹/.././链")))), 真夹 + "/文");
  EXPECT_EXIT(翊文_取得真实路径(路(在("缺失"))), testing::ExitedWithCode(1), "^无法取得真实路径\n$");

  // The second entry is the modification time. Its half second must be cut off; rounding up would
  // give 1234567891.
  struct timespec 时[2] = {{1234567890, 0}, {1234567890, 500000000}};
  ASSERT_EQ(::utimensat(AT_FDCWD, 在("文").c_str(), 时, 0), 0);
  翊文值 t = 翊文_获取文件修改时间(路(在("文")));
  EXPECT_EQ(种类(t), 种_整数);
  EXPECT_EQ(整数值(t), 1234567890);
  std::string 缺 = 在("缺失");
  EXPECT_EXIT(翊文_获取文件修改时间(路(缺)), testing::ExitedWithCode(1),
              字面("无法读取文件状态：" + 缺 + "\n获取文件修改时间失败\n"));
}

TEST_F(文件测试, 切换工作目录的结果对子) {
  std::string 真夹 = fs::canonical(夹).string();
  // Failure comes back as an errno and its text instead of ending the process; success is 0 with
  // an empty message.
  翊文值 成 = 翊文_切换当前工作目录(路(夹));
  EXPECT_EQ(整数值(切换结果::取(成, 切换结果域::错误号)), 0);
  EXPECT_EQ(测试::文(切换结果::取(成, 切换结果域::消息)), "");
  EXPECT_EQ(测试::文(翊文_获取当前工作目录()), 真夹);

  翊文值 败 = 翊文_切换当前工作目录(路(在("缺失")));
  EXPECT_EQ(整数值(切换结果::取(败, 切换结果域::错误号)), ENOENT);
  EXPECT_EQ(测试::文(切换结果::取(败, 切换结果域::消息)), std::strerror(ENOENT));
  // The failed switch must leave the working directory where the first one put it.
  EXPECT_EQ(测试::文(翊文_获取当前工作目录()), 真夹);
}

class 查找测试 : public 文件测试 {
 protected:
  std::string 原PATH;
  // Keeps an unset PATH apart from an empty one, so that the clean-up restores the right one of
  // the two.
  bool 有PATH = false;
  void SetUp() override {
    文件测试::SetUp();
    if (const char* p = std::getenv("PATH")) {
      有PATH = true;
      原PATH = p;
    }
  }
  void TearDown() override {
    if (有PATH) ::setenv("PATH", 原PATH.c_str(), 1);
    else ::unsetenv("PATH");
    文件测试::TearDown();
  }
  void 程序(const std::string& 名) {
    原样写(在(名), "#!/bin/sh\n");
    ::chmod(在(名).c_str(), 0755);
  }
  std::pair<bool, std::string> 找(const std::string& 名) {
    翊文值 r = 翊文_查找可执行程序(路(名));
    EXPECT_EQ(种类(查找结果::取(r, 查找结果域::找到)), 种_爻);
    return {爻真(查找结果::取(r, 查找结果域::找到)), 测试::文(查找结果::取(r, 查找结果域::路径))};
  }
};

TEST_F(查找测试, 含斜杠的名字只测它自己) {
  程序("程");
  原样写(在("文"), "x");
  fs::create_directory(在("夹"));
  // A name with a slash is not searched for in PATH, and it comes back as it was given: ./程 below
  // stays relative.
  EXPECT_EQ(找(在("程")), std::make_pair(true, 在("程")));
  EXPECT_EQ(找(在("文")), std::make_pair(false, std::string()));
  EXPECT_EQ(找(在("夹")), std::make_pair(false, std::string()));
  fs::current_path(夹);
  EXPECT_EQ(找("./程"), std::make_pair(true, std::string("./程")));
}

TEST_F(查找测试, 沿PATH查找) {
  fs::create_directory(在("甲"));
  fs::create_directory(在("乙"));
  程序("甲/同名");
  程序("乙/同名");
  程序("乙/仅乙");
  程序("仅此处");
  // 甲 comes first in PATH but holds a folder of this name, so the search has to go on to 乙.
  fs::create_directory(在("甲/夹名"));
  程序("乙/夹名");
  fs::current_path(夹);
  ::setenv("PATH", (在("甲") + ":" + 在("乙")).c_str(), 1);
  // Both folders hold this name, and the earlier entry wins.
  EXPECT_EQ(找("同名"), std::make_pair(true, 在("甲/同名")));
  EXPECT_EQ(找("仅乙"), std::make_pair(true, 在("乙/仅乙")));
  EXPECT_EQ(找("夹名"), std::make_pair(true, 在("乙/夹名")));  // a folder is no program
  // The file lies in the working directory, which is not searched unless PATH asks for it.
  EXPECT_EQ(找("仅此处"), std::make_pair(false, std::string()));
  // An empty entry is the current folder, tried in its place.
  ::setenv("PATH", (":" + 在("甲")).c_str(), 1);
  EXPECT_EQ(找("仅此处"), std::make_pair(true, std::string("./仅此处")));
  EXPECT_EQ(找("同名"), std::make_pair(true, 在("甲/同名")));
  ::setenv("PATH", (在("乙") + "::").c_str(), 1);
  // 乙 followed by two colons leaves empty entries at the end, and these count as well.
  EXPECT_EQ(找("仅此处"), std::make_pair(true, std::string("./仅此处")));
}

TEST_F(查找测试, PATH未设置时用默认目录) {
  程序("仅此处");
  fs::current_path(夹);
  ::unsetenv("PATH");
  auto [有, 路径] = 找("sh");
  EXPECT_TRUE(有);
  // Which of these folders holds sh depends on the system, so each of them is accepted.
  EXPECT_TRUE(路径 == "/usr/local/bin/sh" || 路径 == "/usr/bin/sh" || 路径 == "/bin/sh") << 路径;
  // An unset PATH differs from an empty entry: the current folder is not searched.
  EXPECT_EQ(找("仅此处"), std::make_pair(false, std::string()));
  EXPECT_EQ(找("没有这个程序的名字"), std::make_pair(false, std::string()));
}

TEST(递归创建文件夹测试, 空路径与已有文件夹成功) {
  // An empty path leaves nothing to create and counts as success.
  EXPECT_EQ(递归创建文件夹(""), 0);
  EXPECT_EQ(递归创建文件夹("/tmp"), 0);
  // /dev/null is no folder, so nothing can be created below it. The caller reads errno afterwards,
  // so the function must not disturb it on its way out.
  EXPECT_EQ(递归创建文件夹("/dev/null/x"), -1);
  EXPECT_EQ(errno, ENOTDIR);
}
}  // namespace
