// What the string module's tests share: tables of cases whose arguments are
// made just before the call, and the pieces of a text cut the plain way.
#pragma once
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "标准库/数据结构/字符串术.h"
#include "测试工具.h"

namespace 字串测试 {

using namespace std::string_literals;
using 串列 = std::vector<std::string>;

// An argument: a heap string, an integer, a boolean, a list of heap strings,
// or a value made by a function (a closure, a malformed list …).
struct 造值 {
  翊文值 (*造)();
};
using 参 = std::variant<std::string, int64_t, bool, 串列, 造值>;

struct 抛 {
  std::string 消息;
};
// A result: a string, a boolean, an integer, a list of strings, 可有 n or
// 可无 (an empty optional), or the message raised.
using 期望 = std::variant<std::string, bool, int64_t, 串列, std::optional<int64_t>, 抛>;

struct 例 {
  std::string 名;
  翊文值* 函;
  std::vector<参> 参数;
  期望 果;
};

翊文值 造(const 参& a);
翊文值 造串列(const 串列& l);
串列 读串列(翊文值 l);
// Runs every case of the table and checks its result.
void 核对(const std::vector<例>& 表);

// The pieces of s: each lead byte with the continuation bytes after it, a
// leading run of continuation bytes a piece of its own.
串列 片(const std::string& s);
std::string 合(const 串列& l);

}  // namespace 字串测试
