// Stack elements, readings and a few operators of the tests' own, for the
// parser's reduction tests; renderings of stacks and markup to compare.
#pragma once
#include <string>
#include <vector>

#include "编译器核心/编译数据/构造表.h"
#include "测试工具.h"

namespace 解测 {
// Operators made for the tests, with ids far above the built-in ones. Their
// elaborations: 于 a call, 分 a sequence, 括 a string node of the file name,
// 若 a conditional, 会 a lambda-less node of its body, 授 and 长 a call, 错
// raises "内65：操作符参数个数不匹配", 拒 refuses.
struct 测符 {
  static constexpr int64_t 于号 = 9001, 分号 = 9002, 括号 = 9003, 若号 = 9004, 会号 = 9005, 授号 = 9006,
                           错号 = 9007, 拒号 = 9008, 长号 = 9009;
  翊文值 于, 分, 括, 若, 会, 授, 错, 拒, 长;
  // Made afresh (and rooted) for the test that asks.
  static 测符& 表();
};

翊文值 〇();
翊文值 绑();
翊文值 词(const std::string& 关键词);
翊文值 读(翊文值 符, int64_t 序);
翊文值 词素(const std::vector<翊文值>& 读们, const std::string& 关键词);
翊文值 标记(uint64_t 种类, const std::string& 文字);
翊文值 式素(翊文值 式, const std::vector<翊文值>& 标记们 = {});
翊文值 绑素(const std::string& 名称, const std::vector<std::string>& 前, const std::vector<std::string>& 后);
翊文值 栈(const std::vector<翊文值>& 顶先);

std::string 栈文(翊文值 栈);
std::string 栈们文(翊文值 栈们);          // joined by " ; "
std::string 对们文(翊文值 对们);          // (栈, 入) as 栈 + " <- " + keyword, joined by " ; "
std::string 标记文(翊文值 标记们);        // "kind:text" joined by blanks
}  // namespace 解测
