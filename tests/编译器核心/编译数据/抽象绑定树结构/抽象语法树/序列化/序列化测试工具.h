// Helpers of the tree-form tests: JSON values from a short JSON text, their
// compact text, a deep equality of values, and one sample of every node kind
// that has a JSON form.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "测试工具.h"

namespace 癸测 {
// The 癸象 of a JSON text (null, true, false, integers, decimals with a
// point, strings with \" \\ \n \t, arrays, objects with their members in
// order). Builds without collecting; a text it cannot read fails the test.
翊文值 象(const std::string& 文);
// The compact text of a 癸象, as 癸象表示 writes it.
std::string 文本(翊文值 象);
// Same shape, same constructors, same bytes and numbers all the way down;
// booleans by their bit alone. Walks with a stack of its own.
bool 值等(翊文值 a, 翊文值 b);

// The JSON text of a string that needs no escapes: it between quotes.
std::string 引号(const std::string& 文);
// The JSON names of the 16 built-in constants and the texts of the 7
// structure operations, in constructor order.
extern const char* const 内建常量名们[16];
extern const char* const 作文们[7];

// A node kind with sample fields and the compact text of its JSON form.
struct 种例 {
  uint64_t 号;
  std::function<翊文值()> 造;  // builds the kind without collecting
  std::string 文;
};
// The 48 kinds with fields and a JSON form, in number order.
const std::vector<种例>& 有字段种例();
// The 35 kinds without fields: number and name.
const std::vector<std::pair<uint64_t, std::string>>& 无字段种名();
}  // namespace 癸测
