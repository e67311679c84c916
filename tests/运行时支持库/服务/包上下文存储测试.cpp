#include "包上下文存储.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "测试工具.h"

namespace {
const std::string 目录 = ".qkbuild/翊构上下文";

// Each test runs in a fresh temporary folder and goes back afterwards.
class 包上下文存储测试 : public 运行时测试 {
 protected:
  void SetUp() override {
    运行时测试::SetUp();
    ASSERT_NE(getcwd(原处, sizeof 原处), nullptr);
    char 模板[] = "/tmp/qk_ctx_XXXXXX";
    ASSERT_NE(mkdtemp(模板), nullptr);
    char* 实 = realpath(模板, nullptr);
    临时 = 实;
    std::free(实);
    ASSERT_EQ(chdir(临时.c_str()), 0);
    原掩码 = umask(022);
  }
  void TearDown() override {
    umask(原掩码);
    EXPECT_EQ(chdir(原处), 0);
    std::string 命令 = "rm -rf '" + 临时 + "'";
    EXPECT_EQ(std::system(命令.c_str()), 0);
  }
  std::string 存(const std::string& 文) { return 测试::文(翊文_存放包上下文(测试::串(文))); }
  std::string 路径(int n) { return 临时 + "/" + 目录 + "/" + std::to_string(n) + ".上下文"; }
  char 原处[PATH_MAX];
  std::string 临时;
  mode_t 原掩码 = 022;
};
using 包上下文存储死亡测试 = 包上下文存储测试;

std::string 读全(const std::string& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}
unsigned 权限(const std::string& p) {
  struct stat st;
  if (lstat(p.c_str(), &st) != 0) return 0;
  return st.st_mode & 07777;
}
int 条目数(const std::string& p) {
  DIR* d = opendir(p.c_str());
  if (!d) return -1;
  int n = 0;
  while (dirent* e = readdir(d)) n += std::string(e->d_name) != "." && std::string(e->d_name) != "..";
  closedir(d);
  return n;
}

TEST_F(包上下文存储测试, 新文本编号相同文本复用) {
  EXPECT_EQ(存("甲包 1"), 路径(1));
  EXPECT_EQ(读全(路径(1)), "甲包 1");
  EXPECT_EQ(权限(".qkbuild"), 0700u);
  EXPECT_EQ(权限(目录), 0700u);
  EXPECT_EQ(权限(目录 + "/锁"), 0600u);
  EXPECT_EQ(权限(路径(1)), 0600u);
  EXPECT_EQ(读全(目录 + "/锁"), "");

  EXPECT_EQ(存("甲包 1"), 路径(1));
  EXPECT_EQ(条目数(目录), 2);  // the lock and 1.上下文
  // A prefix or an extension of a stored text is a different text.
  EXPECT_EQ(存("甲包"), 路径(2));
  EXPECT_EQ(存("甲包 12"), 路径(3));
  EXPECT_EQ(存("甲包 1"), 路径(1));
  EXPECT_EQ(读全(路径(2)), "甲包");
  EXPECT_EQ(条目数(目录), 4);
}

TEST_F(包上下文存储测试, 长文本跨块比较) {
  std::string 长(10000, 'a'), 末异 = 长;
  末异.back() = 'b';
  EXPECT_EQ(存(长), 路径(1));
  EXPECT_EQ(存(末异), 路径(2));
  EXPECT_EQ(存(长), 路径(1));
  EXPECT_EQ(读全(路径(2)), 末异);
}

TEST_F(包上下文存储测试, 文本止于首个零字节) {
  翊文值 s = 测试::串(std::string("ab\0cd", 5));
  EXPECT_EQ(测试::文(翊文_存放包上下文(s)), 路径(1));
  EXPECT_EQ(读全(路径(1)), "ab");
  EXPECT_EQ(存("ab"), 路径(1));
}

TEST_F(包上下文存储测试, 空文本存为空文件) {
  EXPECT_EQ(存("x"), 路径(1));
  EXPECT_EQ(存(""), 路径(2));
  EXPECT_EQ(读全(路径(2)), "");
  EXPECT_EQ(存(""), 路径(2));
}

TEST_F(包上下文存储测试, 空缺编号先补) {
  EXPECT_EQ(存("一"), 路径(1));
  EXPECT_EQ(存("二"), 路径(2));
  ASSERT_EQ(unlink(路径(1).c_str()), 0);
  EXPECT_EQ(存("三"), 路径(1));
  EXPECT_EQ(存("二"), 路径(2));
}

TEST_F(包上下文存储测试, 非普通文件跳过) {
  ASSERT_EQ(mkdir(".qkbuild", 0700), 0);
  ASSERT_EQ(mkdir(目录.c_str(), 0700), 0);
  ASSERT_EQ(mkdir((目录 + "/1.上下文").c_str(), 0700), 0);
  // A FIFO must be looked at without waiting for a writer.
  ASSERT_EQ(mkfifo((目录 + "/2.上下文").c_str(), 0600), 0);
  EXPECT_EXIT(
      {
        alarm(20);  // a hang fails the test instead of stalling the suite
        bool 对 = 存("") == 路径(3) && 存("丙") == 路径(4);
        std::exit(对 ? 0 : 3);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(包上下文存储死亡测试, 结束进程的情形) {
  ASSERT_EQ(symlink("/tmp", ".qkbuild"), 0);
  EXPECT_EXIT(存("x"), testing::ExitedWithCode(1), "包上下文目录不是普通目录");
  ASSERT_EQ(unlink(".qkbuild"), 0);

  ASSERT_EQ(mkdir(".qkbuild", 0700), 0);
  ASSERT_EQ(symlink("/tmp", 目录.c_str()), 0);
  EXPECT_EXIT(存("x"), testing::ExitedWithCode(1), "包上下文目录不是普通目录");
  ASSERT_EQ(unlink(目录.c_str()), 0);

  // A file where a folder belongs.
  ASSERT_EQ(rmdir(".qkbuild"), 0);
  { std::ofstream(".qkbuild") << "x"; }
  EXPECT_EXIT(存("x"), testing::ExitedWithCode(1), "包上下文目录不是普通目录");
  ASSERT_EQ(unlink(".qkbuild"), 0);

  // A context file that is a symbolic link is never followed.
  ASSERT_EQ(mkdir(".qkbuild", 0700), 0);
  ASSERT_EQ(mkdir(目录.c_str(), 0700), 0);
  { std::ofstream("别处") << "x"; }
  ASSERT_EQ(symlink((临时 + "/别处").c_str(), (目录 + "/1.上下文").c_str()), 0);
  EXPECT_EXIT(存("x"), testing::ExitedWithCode(1), "无法读取包上下文");
  ASSERT_EQ(unlink((目录 + "/1.上下文").c_str()), 0);

  unlink((目录 + "/锁").c_str());  // left by the child above
  ASSERT_EQ(symlink((临时 + "/别处").c_str(), (目录 + "/锁").c_str()), 0);
  EXPECT_EXIT(存("x"), testing::ExitedWithCode(1), "无法打开包上下文锁");
}
// A folder that someone else owns or may write into is not ours to trust:
// they could replace stored contexts or hold the lock for ever.
TEST_F(包上下文存储死亡测试, 不信任他人可写或不属自己的目录) {
  struct 例 {
    const char* 夹;
    mode_t 权限;
    bool 他人所有;
  };
  const 例 表[] = {
      {".qkbuild", 0777, false},
      {".qkbuild", 0720, false},
      {".qkbuild", 0702, false},
      {".qkbuild/翊构上下文", 0777, false},
      {".qkbuild/翊构上下文", 0730, false},
      {".qkbuild", 0700, true},
      {".qkbuild/翊构上下文", 0700, true},
  };
  for (const 例& e : 表) {
    SCOPED_TRACE(testing::Message() << e.夹 << " " << std::oct << e.权限 << (e.他人所有 ? " other owner" : ""));
    ASSERT_EQ(mkdir(".qkbuild", 0700), 0);
    ASSERT_EQ(mkdir(目录.c_str(), 0700), 0);
    ASSERT_EQ(chmod(e.夹, e.权限), 0);
    if (e.他人所有) {
      // Only root can give a folder away.
      if (geteuid() != 0) {
        ASSERT_EQ(std::system("rm -rf .qkbuild"), 0);
        continue;
      }
      ASSERT_EQ(chown(e.夹, 65534, 65534), 0);
    }
    EXPECT_EXIT(存("x"), testing::ExitedWithCode(1), "^包上下文目录不是普通目录\n$");
    EXPECT_EQ(条目数(目录), 0);
    ASSERT_EQ(std::system("rm -rf .qkbuild"), 0);
  }
  // Read and search bits for others are fine.
  ASSERT_EQ(mkdir(".qkbuild", 0755), 0);
  ASSERT_EQ(mkdir(目录.c_str(), 0755), 0);
  EXPECT_EQ(存("x"), 路径(1));
}

}  // namespace
