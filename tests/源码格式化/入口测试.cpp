// The command qk格式化, run as a program on files in a temporary folder.
#include "源码格式化/入口.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "测试工具.h"

namespace 入 = 源码格式化::入口;
namespace fs = std::filesystem;


namespace {

const std::string 用法 = "用法：qk格式化 【最大显示列数】 文件路径【文件路径……】\n";
const std::string 行宽过小 = "最大显示列数不可小于十\n";


struct 临时夹 {
  fs::path 路;
  临时夹() {
    char t[] = "/tmp/qk格式化测试XXXXXX";
    路 = mkdtemp(t);
  }
  ~临时夹() { fs::remove_all(路); }
  std::string 写(const std::string& 名, const std::string& 内容) const {
    std::ofstream(路 / 名, std::ios::binary) << 内容;
    return (路 / 名).string();
  }
  std::string 读(const std::string& 名) const {
    std::ifstream f(路 / 名, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
};

测试::程序结果 跑(const 临时夹& 夹, const std::vector<std::string>& 参) { return 测试::运行程序(参, {}, 夹.路.string()); }

TEST(格式化命令, 行宽文字有效) {
  测试::准备();
  入::填();
  struct 例 {
    const char* 文;
    bool 有效;
  };
  for (例 e : {例{"80", true}, 例{"0", true}, 例{"009", true}, 例{"", false}, 例{"+80", false}, 例{"-1", false},
               例{"8 0", false}, 例{"8.0", false}, 例{"８０", false}, 例{"80a", false}})
    EXPECT_EQ(爻真(测试::求值(入::行宽文字有效, {测试::串(e.文)})), e.有效) << e.文;
}

// Usage errors and small widths end with status 2 before any file is read.
TEST(格式化命令, 用法与行宽) {
  临时夹 夹;
  夹.写("甲.翊", "「甲」。");
  struct 例 {
    std::vector<std::string> 参;
    std::string 标准错误;
  };
  const 例 表[] = {
      {{}, 用法},
      {{"9", "甲.翊"}, 行宽过小},
      {{"0", "甲.翊"}, 行宽过小},
      {{"009", "甲.翊", "乙.翊"}, 行宽过小},
      {{"9", "无此文件"}, 行宽过小},  // refused before anything is read
  };
  for (const 例& e : 表) {
    测试::程序结果 r = 跑(夹, e.参);
    EXPECT_EQ(r.状态, 2);
    EXPECT_EQ(r.标准错误, e.标准错误);
    EXPECT_EQ(r.标准输出, "");
  }
  EXPECT_EQ(夹.读("甲.翊"), "「甲」。");
}

// Which argument is a width and which a path shows in the file that fails.
TEST(格式化命令, 参数的分法) {
  临时夹 夹;
  struct 例 {
    std::vector<std::string> 参;
    std::string 无法打开;
  };
  const 例 表[] = {
      {{"80"}, "80"},                  // a single argument is always a path
      {{"10", "缺"}, "缺"},            // widths of 10 and more are taken
      {{"010", "缺"}, "缺"},
      {{"99999999999999999999", "缺"}, "缺"},  // saturates, still a width
      {{"+80", "缺"}, "+80"},          // not digits only: a path
      {{"8 0", "缺"}, "8 0"},
      {{"8.0", "缺"}, "8.0"},
      {{"", "缺"}, ""},
  };
  for (const 例& e : 表) {
    测试::程序结果 r = 跑(夹, e.参);
    EXPECT_EQ(r.状态, 1) << e.无法打开;
    EXPECT_EQ(r.标准错误, "无法打开文件：" + e.无法打开 + "\n读取文件失败\n");
  }
}

// A path that cannot be read fails before the first write: the earlier file
// keeps its bytes and its time.
TEST(格式化命令, 读不了的文件在写之前失败) {
  临时夹 夹;
  std::string 甲 = 夹.写("甲.翊", "「甲」 。");
  fs::create_directory(夹.路 / "夹");
  ASSERT_EQ(mkfifo((夹.路 / "管").c_str(), 0600), 0);
  struct stat 前;
  ASSERT_EQ(stat(甲.c_str(), &前), 0);
  for (const char* 坏 : {"无此文件", "夹", "管"}) {
    // The good file is formatted before the bad one is read.
    std::vector<std::string> 参{"80", "甲.翊", 坏};
    测试::程序结果 r = 跑(夹, 参);
    EXPECT_EQ(r.状态, 1);
    EXPECT_EQ(r.标准错误, std::string("无法打开文件：") + 坏 + "\n读取文件失败\n");
    EXPECT_EQ(夹.读("甲.翊"), "「甲」 。");
  }
  struct stat 后;
  ASSERT_EQ(stat(甲.c_str(), &后), 0);
  EXPECT_EQ(前.st_mtim.tv_sec, 后.st_mtim.tv_sec);
  EXPECT_EQ(前.st_mtim.tv_nsec, 后.st_mtim.tv_nsec);
  if (geteuid() != 0) {  // root reads every file
    std::string 锁 = 夹.写("锁.翊", "「乙」。");
    chmod(锁.c_str(), 0);
    测试::程序结果 r = 跑(夹, {"甲.翊", "锁.翊"});
    EXPECT_EQ(r.状态, 1);
    EXPECT_EQ(r.标准错误, "无法打开文件：锁.翊\n读取文件失败\n");
    EXPECT_EQ(夹.读("甲.翊"), "「甲」 。");
  }
}

// A file that does not parse: reported as an uncaught error, nothing written.
TEST(格式化命令, 格式化失败时一个文件也不写) {
  临时夹 夹;
  夹.写("甲.翊", "「甲」 。");
  夹.写("乙.翊", "「乙");
  测试::程序结果 r = 跑(夹, {"甲.翊", "乙.翊"});
  EXPECT_EQ(r.状态, 1);
  EXPECT_EQ(r.标准错误.rfind("未捕捉的翊文异常：\n尝试打印异常值（打印过程也可能失败）：\n", 0), 0u);
  EXPECT_EQ(夹.读("甲.翊"), "「甲」 。");
  EXPECT_EQ(夹.读("乙.翊"), "「乙");
}

// ---- whole runs: these need every stage of a pass ---------------------------

// The sample sources shipped at the top of the repository.
fs::path 示例夹() { return fs::path(__FILE__).parent_path().parent_path().parent_path() / "示例"; }

std::string 读文件(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Every example formats, and formatting the result again changes nothing.
TEST(格式化命令, 示例文件到稳定) {
  临时夹 夹;
  std::vector<std::string> 名们;
  for (const auto& e : fs::directory_iterator(示例夹())) {
    std::string 名 = e.path().filename().string();
    夹.写(名, 读文件(e.path()));
    名们.push_back(名);
  }
  ASSERT_FALSE(名们.empty());
  测试::程序结果 r = 跑(夹, 名们);
  ASSERT_EQ(r.状态, 0) << r.标准错误;
  EXPECT_EQ(r.标准错误, "");
  EXPECT_EQ(r.标准输出, "");
  std::vector<std::string> 一遍;
  for (const auto& 名 : 名们) 一遍.push_back(夹.读(名));
  r = 跑(夹, 名们);
  ASSERT_EQ(r.状态, 0) << r.标准错误;
  for (size_t i = 0; i < 名们.size(); ++i) {
    EXPECT_EQ(夹.读(名们[i]), 一遍[i]) << 名们[i];
    EXPECT_TRUE(一遍[i].empty() || 一遍[i].back() == '\n') << 名们[i];
    EXPECT_EQ(一遍[i].find(" \n"), std::string::npos) << 名们[i];
    EXPECT_EQ(一遍[i].find("\n\n\n"), std::string::npos) << 名们[i];
  }
}

// Formatted texts of small inputs, at width 120 (one argument) or as given.
TEST(格式化命令, 格式化结果) {
  struct 例 {
    const char* 源;
    const char* 果;
  };
  const 例 表[] = {
      {"", ""},
      {"「甲」。", "「甲」。\n"},
      {"\n\n「甲」。\n\n\n\n「乙」。\n\n\n", "「甲」。\n\n「乙」。\n\n"},
      // 则 alone on its line keeps its trailing comment on that line.
      {"「x」者若「甲」\n则「：c：」\n「乙」否则「丙」也。", "「x」者若「甲」\n则 「：c：」\n「乙」\n否则\n  「丙」也。\n"},
  };
  临时夹 夹;
  for (const 例& e : 表) {
    夹.写("例.翊", e.源);
    测试::程序结果 r = 跑(夹, {"例.翊"});
    EXPECT_EQ(r.状态, 0) << e.源 << "\n" << r.标准错误;
    EXPECT_EQ(夹.读("例.翊"), e.果) << e.源;
  }
}

// The file is rewritten in place: same inode, mode and links; NUL bytes kept.
TEST(格式化命令, 就地改写) {
  临时夹 夹;
  const char 源字[] = "「：a\0b：」\n「甲」 。";
  const char 果字[] = "「：a\0b：」\n「甲」。\n";
  std::string 源(源字, sizeof 源字 - 1);
  std::string 甲 = 夹.写("甲.翊", 源);
  chmod(甲.c_str(), 0640);
  fs::create_hard_link(甲, 夹.路 / "链.翊");
  struct stat 前, 后;
  ASSERT_EQ(stat(甲.c_str(), &前), 0);
  测试::程序结果 r = 跑(夹, {"甲.翊", "甲.翊"});
  ASSERT_EQ(r.状态, 0) << r.标准错误;
  ASSERT_EQ(stat(甲.c_str(), &后), 0);
  EXPECT_EQ(前.st_ino, 后.st_ino);
  EXPECT_EQ(后.st_mode & 07777, 0640u);
  std::string 果 = 夹.读("甲.翊");
  EXPECT_EQ(果, std::string(果字, sizeof 果字 - 1));
  EXPECT_EQ(夹.读("链.翊"), 果);
}

// A file that cannot be written: the files before it on the command line
// are already rewritten, it and the ones after it stay as they were.
TEST(格式化命令, 写不了的文件) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes every file";
  临时夹 夹;
  夹.写("甲.翊", "「甲」 。");
  std::string 乙 = 夹.写("乙.翊", "「乙」 。");
  夹.写("丙.翊", "「丙」 。");
  chmod(乙.c_str(), 0444);
  测试::程序结果 r = 跑(夹, {"甲.翊", "乙.翊", "丙.翊"});
  EXPECT_EQ(r.状态, 1);
  EXPECT_EQ(r.标准错误, "无法打开文件：乙.翊\n写入文件失败\n");
  EXPECT_EQ(夹.读("甲.翊"), "「甲」。\n");
  EXPECT_EQ(夹.读("乙.翊"), "「乙」 。");
  EXPECT_EQ(夹.读("丙.翊"), "「丙」 。");
}

// Under a file-size limit the write that would pass it fails like any
// failed write: status 1 and the message, not a signal. The file whose
// write failed keeps its bytes, earlier files are rewritten, later ones
// are untouched.
TEST(格式化命令, 文件大小上限) {
  const rlim_t 上限 = 4096;
  // 乙 is exactly at the limit and grows by the final line feed.
  std::string 注 = "「：：」\n「乙」。";
  const std::string 乙源 = "「：" + std::string(上限 - 注.size(), 'x') + "：」\n「乙」。";
  ASSERT_EQ(乙源.size(), 上限);
  struct 例 {
    std::string 乙;
    const char* 乙果;  // null: its write fails
  };
  const 例 表[] = {
      {乙源, nullptr},
      {"「乙」 。", "「乙」。\n"},
      // Past the limit already, but the new text is within it.
      {std::string(上限, '\n') + "「乙」。", "「乙」。\n"},
  };
  for (const 例& e : 表) {
    临时夹 夹;
    夹.写("甲.翊", "「甲」 。");
    夹.写("乙.翊", e.乙);
    夹.写("丙.翊", "「丙」 。");
    rlimit 原;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &原), 0);
    rlimit 限 = 原;
    限.rlim_cur = 上限;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &限), 0);  // the child inherits it
    测试::程序结果 r = 跑(夹, {"甲.翊", "乙.翊", "丙.翊"});
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &原), 0);
    EXPECT_EQ(夹.读("甲.翊"), "「甲」。\n");
    if (e.乙果) {
      EXPECT_EQ(r.状态, 0) << r.标准错误;
      EXPECT_EQ(r.标准错误, "");
      EXPECT_EQ(夹.读("乙.翊"), e.乙果);
      EXPECT_EQ(夹.读("丙.翊"), "「丙」。\n");
    } else {
      EXPECT_EQ(r.状态, 1);
      EXPECT_EQ(r.标准错误, "无法写入文件：乙.翊\n写入文件失败\n");
      EXPECT_TRUE(夹.读("乙.翊") == e.乙);
      EXPECT_EQ(夹.读("丙.翊"), "「丙」 。");
    }
  }
}

// CR is a token of its own: a CRLF file does not parse and stays as it was.
TEST(格式化命令, 回车换行文件被拒) {
  临时夹 夹;
  夹.写("甲.翊", "「甲」。\r\n「乙」。\r\n");
  测试::程序结果 r = 跑(夹, {"甲.翊"});
  EXPECT_EQ(r.状态, 1);
  EXPECT_EQ(夹.读("甲.翊"), "「甲」。\r\n「乙」。\r\n");
}

}  // namespace
