// Pieces, layout items, lexemes and states for the layout tests, written as
// short descriptions:
//   文:t 文字片, 原:t 原子片, ( … ) 括号片, 。 句号片, ； 分号片,
//   注前:t / 注后:t 注释片, 换:n,i 原换行片, 标 构造器缩进片
//   (in texts ␠ stands for a blank);
//   items: 词 源码词法位, 原:t 源码原子位, 换:n,i 源码换行位.
#pragma once
#include <string>
#include <vector>

#include "源码排版/排版构造表.h"
#include "源码排版/总集.h"
#include "测试工具.h"

namespace 排测 {
namespace 排 = 源码排版::总集;

// A piece list from its description, and back.
翊文值 片列(const std::string& 描述);
std::string 描述(翊文值 片列);
// Layout items and layout lexemes, described.
std::string 描述项(翊文值 项列);
std::string 描述词(翊文值 词列);
// Strings, integers, characters (the pieces of a text, as 串转通字符).
翊文值 串列(const std::vector<std::string>& v);
std::vector<std::string> 串们(翊文值 列);
翊文值 整列(const std::vector<int64_t>& v);
std::vector<int64_t> 整们(翊文值 列);
翊文值 字们(const std::string& s);

// f applied to any number of arguments in turn (a raise fails the test).
翊文值 求(翊文值 f, const std::vector<翊文值>& 参);
// A slot registered as a root for the rest of the test.
翊文值& 根();

// The state after appending the texts in order to the initial state.
翊文值& 追加后(const std::vector<std::string>& 文们);
// Appends to the state in the root slot 态.
void 追加(翊文值& 态, const std::string& 文);
// Fields of a state.
std::string 结果(翊文值 态);
int64_t 列(翊文值 态);
int64_t 换行(翊文值 态);
int64_t 末虑(翊文值 态);
std::vector<int64_t> 锚(翊文值 态);
}  // namespace 排测
