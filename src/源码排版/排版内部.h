// What the files of 源码排版/总集 share among themselves: the fillers of the
// initialiser, the match texts, and the piece lists in C++ form with their
// reading and building. The initialiser finds every part's filler here, so
// it needs no part's own header (the driver's part uses 总集.h itself).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "源码排版/排版原生.h"

namespace 源码排版::总集 {

// Each fills its definitions, in the module's order, registering each slot.
void 填数据模型();
void 填宽度与追加();
void 填当前行();
void 填若对齐();
void 填写文本();
void 填布局扫描();
void 填结合();
void 填合并();
void 填而锚();
void 填拆分();
void 填声明标注();
void 填片列查询();
void 填缩进规则();
void 填驱动部分();  // 排版驱动.cpp, right after the data model
void 填排版部分();  // 排版循环.cpp, last

namespace 原生 {

#define 串匹配 匹配失败文本("（字符串）")
#define 数匹配 匹配失败文本("（整数）")
#define 列匹配(式) 匹配失败文本("（" 式 "）：罄 ⇒ …；缀 头 尾 ⇒ …")
#define 片匹配(式) \
  匹配失败文本("（" 式 "）：文字片 ⇒ …；原子片 ⇒ …；括号片 ⇒ …；句号片 ⇒ …；分号片 ⇒ …；注释片 ⇒ …；原换行片 ⇒ …；构造器缩进片 ⇒ …")
#define 态匹配 匹配失败文本("（排版状态）：构造排版状态 片段 当前列 连续换行数 缩进栈 而锚栈 末虑锚 ⇒ …")

// The integer of v (any value the language counts as one); other values
// fail the match 匹配.
int64_t 数(翊文值 v, const char* 匹配);
// The list nodes of l in order: throws the match 匹配 at a node that is
// neither 罄 nor 缀.
inline void 查列(翊文值 l, const char* 匹配) {
  if (!是缀(l) && !是罄(l)) 原生匹配失败(l, 匹配);
}

// ---- the input scan over a text --------------------------------------------------------------
// What the scan of a source text reports, in order: a token's place (one
// character or a comment) and a name's or string's place by their byte
// ranges in the text, a blank run with a line break by its counts.
struct 项收 {
  virtual void 词(uint64_t 始, uint64_t 止) = 0;
  virtual void 原(uint64_t 始, uint64_t 止) = 0;
  virtual void 换(int64_t 换行数, int64_t 缩进) = 0;

 protected:
  ~项收() = default;
};
// Scans 源 over its pieces (as 串转通字符 splits it); raises what
// 扫描源码布局 raises.
void 扫描文本(std::string_view 源, 项收& 收);

// ---- piece lists in C++ -------------------------------------------------------------------
// One piece: its constructor number of 排版片 and two numbers: a text's start
// and length (in the source text when 在源, else in the tree's own buffer);
// a bracket's end, the index after its inner pieces, in 甲; a line break's
// 换行数 and 缩进. A bracket is followed by its inner pieces.
struct 片 {
  int64_t 甲 = 0, 乙 = 0;
  uint8_t 种;
  uint8_t 向 = 0;  // a comment's direction: 1 前置, 2 后置
  bool 在源 = false;
};
struct 片树 {
  std::vector<片> 片们;
  std::string 文;       // the texts of the tree's own
  std::string_view 源;  // the source text (taken afresh after any collection)
  std::string_view 文字(const 片& p) const {
    return (p.在源 ? 源 : std::string_view(文)).substr((uint64_t)p.甲, (uint64_t)p.乙);
  }
  // A piece with the text t: a range of the source when t lies in it, else
  // a copy.
  void 加文(uint8_t 种, std::string_view t);
  void 加(uint8_t 种) { 片们.push_back({0, 0, 种}); }
  uint64_t 末(uint64_t i) const { return 片们[i].种 == 括号片构::号 ? (uint64_t)片们[i].甲 : i + 1; }
};

// A language piece list into C++ form (the texts copied); a value that is
// no piece fails the match 匹配.
void 读片列(翊文值 片们, 片树& 树, const char* 匹配);
// The language list of the pieces, with a 构造器缩进片 before each top-level
// piece whose index is in 标们 (ascending). Builds without collecting, in
// the room that 片树需槽 counts.
uint64_t 片树需槽(const 片树& 树, uint64_t 标数 = 0);
翊文值 建片列(const 片树& 树, const std::vector<uint64_t>& 标们 = {});

// The transforms of the input side, in place.
void 合并文字(片树& 树);
void 拆模式(片树& 树);
// Where 标注构造器缩进 puts its markers: top-level indices.
std::vector<uint64_t> 标注位置(const 片树& 树, bool 前含立);

}  // namespace 原生
}  // namespace 源码排版::总集
