#include "拼音.h"

#include <string>

#include "测试工具.h"

namespace {
class 拼音测试 : public 运行时测试 {
 protected:
  void TearDown() override { 翊文_拼音停用转写 = false; }
};

struct 例 {
  std::string 文, 无调, 首字母;
};

void 核对(const 例& e) {
  翊文值 s = 测试::串(e.文);
  翊文值 甲 = 翊文_字符串转无调拼音(s);
  翊文值 乙 = 翊文_字符串转拼音首字母(s);
  ASSERT_EQ(种类(甲), 种_堆字节串);
  ASSERT_EQ(种类(乙), 种_堆字节串);
  EXPECT_EQ(测试::文(甲), e.无调) << e.文;
  EXPECT_EQ(测试::文(乙), e.首字母) << e.文;
}

TEST_F(拼音测试, 经转写) {
  const 例 表[] = {
      {"", "", ""},
      {"Hello World 2", "helloworld2", "hw2"},
      {"中国", "zhongguo", "zg"},
      {"é", "e", "e"},
      {"Ça va, ÉTÉ!", "cavaete", "cve"},
      {"Привет мир", "privetmir", "pm"},
      {std::string("ab\0cd", 5), "ab", "a"},  // the text ends at its first zero byte
      // Chinese next to Latin letters or digits keeps its syllables apart
      // from them: each is a word of its own.
      {"中国abc", "zhongguoabc", "zga"},
      {"中a国", "zhongaguo", "zag"},
      {"1中2", "1zhong2", "1z2"},
      {"abc中国", "abczhongguo", "azg"},
      {"中国ABC12", "zhongguoabc12", "zga"},
      {"版本2更新", "banben2gengxin", "bb2gx"},
      {"日本語です", "ribenyudesu", "rbyd"},
      {"中，国", "zhongguo", "zg"},
  };
  for (const 例& e : 表) 核对(e);
}

// Results longer than their input many times over, and input that is not
// well-formed UTF-8, go through the transforms whole.
TEST_F(拼音测试, 长结果与坏字节) {
  std::string 文, 无调, 首;
  for (int i = 0; i < 300; ++i) {
    文 += "中国";
    无调 += "zhongguo";
    首 += "zg";
  }
  核对({文, 无调, 首});
  核对({文 + "abc" + 文, 无调 + "abc" + 无调, 首 + "a" + 首});
  核对({"a\xFF\xFE" "b中", "abzhong", "abz"});
  核对({"x\xE4\xB8", "x", "x"});
}

TEST_F(拼音测试, 后备只留ASCII字母数字且不管模式) {
  翊文_拼音停用转写 = true;
  const 例 表[] = {
      {"", "", ""},
      {"Hello World 2", "helloworld2", "helloworld2"},
      {"中国", "", ""},
      {"é", "", ""},
      {"a中b", "ab", "ab"},
      // 0xC3 steps over two bytes: the following x goes with it.
      {"A\xC3xB", "ab", "ab"},
  };
  for (const 例& e : 表) 核对(e);
}

TEST_F(拼音测试, 后备不越过文本末尾) {
  翊文_拼音停用转写 = true;
  // A sequence cut short by the end of the text; the bytes after the zero
  // byte must never be read as part of the text.
  static const char 三[] = "a\xE4\0zq";
  static const char 四[] = "a\xF0\0xbcd";
  static const char 二[] = "7\xC3\0k";
  for (const char* 文 : {三, 四, 二}) {
    std::string 全(文, 文 + 1);
    EXPECT_EQ(测试::文(翊文_字符串转无调拼音(静态串(文, 2))), 全);
    EXPECT_EQ(测试::文(拼写转翊文值(文, 1)), 全);
  }
}
}  // namespace
