// Import resolution needs an enabled package context; with one it resolves
// as the context does.
#include "编译器核心/编译步骤/语法分析/导入解析.h"

#include <filesystem>
#include <string>

#include "构建基础/包上下文.h"
#include "构建基础/包测试工具.h"

namespace {
namespace 导 = 编译器核心::编译步骤::语法分析::导入解析;
namespace 文 = 构建基础::包上下文;
using namespace 包测试;

class 导入解析测试 : public 临时夹测试 {
 protected:
  // Returns the raw outcome, so a test can read either the resolved path or the raised message
  // from its value.
  应用结果 解(const std::string& 文件, const std::vector<std::string>& 段) {
    return 测试::应用(导::解析导入文件名, {串(文件), 串列(段)});
  }
};

TEST_F(导入解析测试, 没有上下文时一律拒绝) {
  // Empty, ordinary and odd segments all raise the same message: without a context the path makes
  // no difference.
  for (const std::vector<std::string>& 段 : {std::vector<std::string>{}, {"a"}, {"..", "/"}}) {
    应用结果 r = 解("/无处/m。翊", 段);
    ASSERT_TRUE(r.抛出);
    EXPECT_EQ(测试::文(r.值), "缺少包上下文，请使用 qk翊构 构建 包名");
  }
}

TEST_F(导入解析测试, 经启用的上下文解析) {
  文件("a/a。包。翊");
  文件("a/m。翊");
  文件("b/b。包。翊");
  文件("b/c/d。翊");
  // The entry for a ends with b, the package that a's module imports below.
  文件("上下文", "翊构包上下文二\n\ta\t" + 在("a/a。包。翊") + "\t\tb\n\tb\t" + 在("b/b。包。翊"));
  std::filesystem::current_path(根);
  ASSERT_FALSE(测试::应用(文::启用包上下文, {串(在("上下文"))}).抛出);
  EXPECT_EQ(测试::文(解(在("a/m。翊"), {"b", "c", "d"}).值), 在("b/c/d。翊"));
  // b/c exists only as a directory holding d, so b之c names no module.
  应用结果 r = 解(在("a/m。翊"), {"b", "c"});
  EXPECT_TRUE(r.抛出);
  EXPECT_EQ(测试::文(r.值), "包内模块不存在：b之c");
}
}  // namespace
