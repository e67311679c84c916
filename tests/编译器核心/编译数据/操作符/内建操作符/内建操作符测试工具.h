// Operators and trees for the tests of the built-in operator modules:
// components and trees as text, and elaborations applied to arguments.
//   trees        as 表达式表示 writes them: ap[「 f 」；arg[「 x 」]], x.1
//   wrappers     W(前…|后…)[e] for kind 50, T(…|…)[e] for kind 51
//   components   〇, □ and the keywords, joined by "|"
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "编译器核心/树测试工具.h"
#include "测试工具.h"

namespace 符测 {
std::string 组件文(翊文值 组);
// The components of a template by the rule: each 〇 and □ one slot, each
// run of other characters one keyword.
std::string 拆模板(const std::string& 模板);
std::string 树文(翊文值 式);
// The elaboration of 符 applied to a file name and the arguments, as
// "可无", "可有 " + the tree, or "抛 " + the message.
std::string 阐述(翊文值 符, const std::vector<翊文值>& 参, const std::string& 文件 = "甲。翊");
// One elaboration: the operator's slot, the arguments (made right before
// the call, as each call may move every value) and the expected answer.
struct 阐例 {
  翊文值* 符;
  std::function<std::vector<翊文值>()> 参;
  std::string 果;
};
void 验(const std::vector<阐例>& 表);
// The answer to a wrong argument count of most operators.
inline const std::string 个数不对 = "抛 内65：操作符参数个数不匹配";
// A comment wrapper (kind 50) around 子.
inline 翊文值 W(const std::vector<std::string>& 前, const std::vector<std::string>& 后, 翊文值 子) {
  return 带注释包装(树测::串列(前), 树测::串列(后), 子);
}
// The operator of the default set with this template.
翊文值 默认符(const std::string& 符名);
}  // namespace 符测
