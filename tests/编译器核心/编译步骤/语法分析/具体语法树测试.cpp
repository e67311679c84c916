// Keyword matching against the one-character tokens at the front.
#include "编译器核心/编译步骤/语法分析/具体语法树.h"

#include "编译器核心/树测试工具.h"
#include "编译器核心/编译步骤/语法分析/词法解析.h"
#include "测试工具.h"

namespace 具 = 编译器核心::编译步骤::语法分析::具体语法树;
namespace 词 = 编译器核心::编译步骤::语法分析::词法解析;

namespace {

TEST_F(运行时测试, 顶层匹配) {
  struct 例 {
    std::string 源;              // lexed
    std::vector<std::string> 字;  // the keyword's code points
    std::string 果;              // the tokens after it, or "无"
  };
  for (const 例& e : std::vector<例>{
           {"若则", {}, "若 则"},
           {"", {}, ""},
           {"若则", {"若"}, "则"},
           {"若则", {"若", "则"}, ""},
           {"若则", {"则"}, "无"},
           {"", {"若"}, "无"},
           {"否 \n则x", {"否", "则"}, "x"},
           {"否「：c：」则", {"否", "则"}, "无"},
           {"「若」则", {"若"}, "无"},
           {"『若』则", {"若"}, "无"},
           {"若", {"若", "则"}, "无"},
           {"ab", {"a", "bc"}, "无"},
       }) {
    SCOPED_TRACE(e.源);
    翊文值 r = 测试::求值(具::顶层匹配, {测试::求值(词::词法解析顶层, {测试::串(e.源)}), 树测::串列(e.字)});
    if (e.果 == "无") {
      EXPECT_TRUE(可无构::是(r));
    } else {
      ASSERT_TRUE(可有构::是(r));
      EXPECT_EQ(树测::描述列(可有构::值(r)), e.果);
    }
  }
  // A one-character token carrying comments does not match.
  翊文值 包 = 带注释包装(树测::串列({"c"}), 罄(), 树测::字("若"));
  EXPECT_TRUE(可无构::是(测试::求值(具::顶层匹配, {树测::式列({包}), 树测::串列({"若"})})));
  // The rest after the keyword is the input's own tail.
  static 翊文值 入;
  登记(入);
  入 = 树测::式列({树测::字("若"), 树测::字("则")});
  翊文值 r = 测试::求值(具::顶层匹配, {入, 树测::串列({"若"})});
  EXPECT_EQ(可有构::值(r).载荷, 尾(入).载荷);
}

}  // namespace
