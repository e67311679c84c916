// What the files of 源码排版/总集 share among themselves: the fillers of the
// initialiser, the match texts, and the piece lists in C++ form with their
// reading and building.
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

namespace 原生 {

#define 串匹配 匹配失败文本("（字符串）")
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

// ---- layout items in C++ ------------------------------------------------------------------
// An item of the input scan: its constructor number of 源码布局项; a line
// break's 换行数 and 缩进; a name's or string's text as a byte range.
struct 源项 {
  uint8_t 种;
  int64_t 甲 = 0, 乙 = 0;
  uint64_t 始 = 0, 长 = 0;
};
// The items of a source text scanned over its pieces (as 串转通字符 gives
// them); ranges into 源. Raises what 扫描源码布局 raises.
void 扫描文本(std::string_view 源, std::vector<源项>& 项们);

// ---- piece lists in C++ -------------------------------------------------------------------
// The pieces in source order, each bracket followed by its inner pieces; the
// texts in one byte buffer.
struct 片 {
  uint8_t 种;             // the constructor number of 排版片
  uint8_t 向 = 0;         // a comment's direction: 1 前置, 2 后置
  uint64_t 末 = 0;        // a bracket: the index after its inner pieces
  int64_t 甲 = 0, 乙 = 0;  // 原换行片: 换行数, 缩进
  uint64_t 文始 = 0, 文长 = 0;  // 文字片, 原子片, 注释片
};
struct 片树 {
  std::vector<片> 片们;
  std::string 文;
  std::string_view 文字(const 片& p) const { return {文.data() + p.文始, p.文长}; }
  // Appends a piece whose text is t (copied into the buffer).
  void 加(uint8_t 种, std::string_view t = {});
};

// A language piece list into C++ form (copies the texts); a value that is
// no piece fails the match 匹配.
void 读片列(翊文值 片们, 片树& 树, const char* 匹配);
// The language list of the pieces from 起 to 止 (one level and all inside).
uint64_t 片树需槽(const 片树& 树);
翊文值 建片列(const 片树& 树);

// The transforms, each into a new tree over the same text buffer.
void 合并文字(const 片树& 入, 片树& 出);
void 拆模式(const 片树& 入, 片树& 出);
void 标注(const 片树& 入, bool 前含立, 片树& 出);

// Runs over a bracket tree: calls 进(i) for each piece in order, and 出(i)
// for each bracket after its inner pieces.
template <class 进法, class 出法>
void 走片树(const 片树& 树, 进法 进, 出法 出) {
  std::vector<uint64_t> 栈;
  for (uint64_t i = 0; i < 树.片们.size(); ++i) {
    while (!栈.empty() && 树.片们[栈.back()].末 == i) {
      出(栈.back());
      栈.pop_back();
    }
    进(i);
    if (树.片们[i].种 == 括号片构::号) 栈.push_back(i);
  }
  while (!栈.empty()) {
    出(栈.back());
    栈.pop_back();
  }
}

}  // namespace 原生
}  // namespace 源码排版::总集
