// Values written as short texts, for tables of cases: integers (-3), lists
// [1,[2]], tuples (1,2) and (1,2,3), 可有(x) and 可无, strings 『ab』, 阳 and
// 阴, and the names of the test's own functions. Results are written back
// the same way; a boolean of tag word 0 reads 阳/阴 like one of kind 爻.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "测试工具.h"

namespace 值式 {
using 函数表 = std::map<std::string, 翊文值 (*)()>;

翊文值 造(const std::string& 式, const 函数表& 表);
std::string 写(翊文值 v);

// What the test's functions recorded, in call order.
extern std::vector<std::string> 记录;
void 记(const std::string& 事);
std::string 数(翊文值 v);  // an integer's decimal text
// Integer equality that records "等a,b", as "等" in a table of functions.
翊文值 等();

// f applied to the values of the texts in turn.
应用结果 应用(翊文值 f, const std::vector<std::string>& 参, const 函数表& 表);

// A case: the definition, its arguments, the result ("!" and the message
// for a raise) and the calls the functions given must have recorded.
struct 例 {
  翊文值* 函;
  std::vector<std::string> 参;
  std::string 果;
  std::vector<std::string> 调用 = {};
};
void 核对(const std::vector<例>& 表, const 函数表& 函);
}  // namespace 值式
