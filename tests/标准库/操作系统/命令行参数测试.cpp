/*
 * Checks the program name and argument list that the module reads from the global argument count
 * and vector. 设 must run before either function is evaluated, because it points those globals at
 * storage the fixture owns. That storage must outlive the values read, as the program name is
 * expected to be the stored pointer itself. TearDown restores the globals saved at construction.
 */
#include "标准库/操作系统/命令行参数.h"

#include <string>
#include <vector>

#include "测试工具.h"

namespace 命 = 标准库::操作系统::命令行参数;

namespace {
// Sets the command line the program sees, and puts the old one back.
class 命令行测试 : public 运行时测试 {
 protected:
  int 原数 = 全局参数数量;
  char** 原值 = 全局参数值;
  std::vector<std::string> 存;
  std::vector<char*> 指;
  void 设(const std::vector<std::string>& 参) {
    存 = 参;
    指.clear();
    for (std::string& s : 存) 指.push_back(s.data());
    // The closing null follows the argv convention and is left out of the count.
    指.push_back(nullptr);
    全局参数数量 = (int)存.size();
    全局参数值 = 指.data();
  }
  void TearDown() override {
    全局参数数量 = 原数;
    全局参数值 = 原值;
  }
};

TEST_F(命令行测试, 程序名与参数按序) {
  设({"程序", "甲", "", "丙 丁"});
  翊文值 名 = 测试::求值(命::获取程序名, {元值});
  EXPECT_EQ(种类(名), 种_静态字节串);
  EXPECT_EQ(名.载荷, reinterpret_cast<uint64_t>(指[0]));
  EXPECT_EQ(测试::文(名), "程序");
  std::vector<std::string> 得;
  for (翊文值 s : 测试::列元素(测试::求值(命::获取参数, {元值}))) {
    EXPECT_EQ(种类(s), 种_静态字节串);
    得.push_back(测试::文(s));
  }
  EXPECT_EQ(得, (std::vector<std::string>{"甲", "", "丙 丁"}));
}

TEST_F(命令行测试, 没有参数得空列) {
  设({"程序"});
  EXPECT_TRUE(是罄(测试::求值(命::获取参数, {元值})));
}

// Many arguments: the list is built across safe points.
TEST_F(命令行测试, 多个参数) {
  std::vector<std::string> 参{"程序"};
  int n = 测试::压力() ? 300 : 5000;
  for (int i = 0; i < n; ++i) 参.push_back(std::to_string(i));
  设(参);
  std::vector<翊文值> 得 = 测试::列元素(测试::求值(命::获取参数, {元值}));
  ASSERT_EQ(得.size(), (size_t)n);
  for (int i = 0; i < n; ++i) EXPECT_EQ(测试::文(得[(size_t)i]), std::to_string(i));
}
}  // namespace
