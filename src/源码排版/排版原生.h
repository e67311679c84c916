// The layout engine's native side: what the definitions of 源码排版/总集
// compute, as plain C++ over values, for the engine's own native code. None
// of these calls a closure.
//
// Allocation: a function that builds values says how many heap slots it may
// take (its 需槽 partner); the caller makes that room first (预留, with
// every live value in its frame), calls it and checks the count
// (查分配额). Such a function never collects, so values passed in stay
// valid throughout. Everything else here allocates nothing.
//
// The layout state carries 行况, a summary of its current line (the output
// after its last "\n"): the leading blanks, the line without them (its
// length and first bytes), which keyword texts stand on it and whether 若 or
// 虑 occurs in it. The append keeps it, so the current-line queries cost the
// same on a line of any length; a query the summary cannot answer (a text
// outside the keywords below) walks the line as the definition does.
#pragma once
#include <cstdint>
#include <string_view>

#include "字符串.h"
#include "源码排版/排版构造表.h"

namespace 源码排版::总集::原生 {

// ---- texts ---------------------------------------------------------------------------
// The bytes of a string; anything else fails the match 匹配 (throws).
std::string_view 视(翊文值 串, const char* 匹配);
// The string's bytes equal 文.
bool 等(翊文值 串, std::string_view 文);
// Display width: 1 per piece of one byte, 2 per longer piece.
int64_t 显示宽度(std::string_view 文);
// A static string of k blanks (k ≤ 64) or k line breaks (k ≤ 4): no heap.
翊文值 空格串(int64_t k);
翊文值 换行串(int64_t k);

// ---- indentation arithmetic (wrapping, as the language's integers) ---------------------
int64_t 缩进上限(int64_t 宽);              // 行宽缩进上限
int64_t 下一层(int64_t 缩进, int64_t 宽);  // 下一层缩进
int64_t 限制原(int64_t 原缩进, int64_t 宽);  // 限制原缩进

// ---- reading a layout state -----------------------------------------------------------------
int64_t 当前列(翊文值 态);
int64_t 连续换行数(翊文值 态);
int64_t 末虑锚(翊文值 态);
bool 为空(翊文值 态);
// The most recent text is exactly 文.
bool 末为(翊文值 态, std::string_view 文);
// The top of 而锚栈, or -1.
int64_t 待而锚(翊文值 态);

// The current line. Keyword texts answered from the summary: 化 乃化 立化 其化
// 而化 而 会 者会 而会 鉴 而鉴 虑 若 则 否则 于.
bool 行含(翊文值 态, std::string_view 目标);  // 排版状态当前行含
bool 行有化(翊文值 态);
bool 行有而(翊文值 态);
bool 行有会(翊文值 态);
bool 行有鉴(翊文值 态);
int64_t 行缩进(翊文值 态);  // 排版状态当前行缩进
// 去行首空格 of the current line's text equals 文 (from the summary up to 8
// bytes of 文).
bool 去空行为(翊文值 态, std::string_view 文);
// 文 occurs in the current line's text (from the summary for 若 and 虑).
bool 行文含(翊文值 态, std::string_view 文);
// 排版状态相应若缩进: walks back to the line of the matching 若.
int64_t 相应若缩进(翊文值 态, int64_t 备用);

// The 若 stack the state keeps (for each 若 no later 否则 has paired, newest
// first, the indentation of its line), or null when it is not known.
翊文值 若栈(翊文值 态);

// ---- making layout states --------------------------------------------------------------------
uint64_t 初始需槽();
翊文值 初始状态();
// A state with nothing written, at column 0 of an empty line, with the
// breaks, stacks and last 虑 anchor given and the 若 stack 若栈 (known).
// Takes 初始需槽 slots.
翊文值 行首状态(翊文值 换行数, 翊文值 缩进栈, 翊文值 而锚栈, 翊文值 末虑锚, 翊文值 若栈);
// 排版状态追加.
uint64_t 追加需槽(翊文值 文字);
翊文值 追加(翊文值 态, 翊文值 文字);
// 排版状态保证换行 and 排版状态准备缩进.
uint64_t 换行需槽(翊文值 态, int64_t 换行数);
翊文值 保证换行(翊文值 态, int64_t 换行数);
uint64_t 缩进需槽(翊文值 态, int64_t 缩进);
翊文值 准备缩进(翊文值 态, int64_t 缩进);
// 排版状态写文本.
uint64_t 写文本需槽(翊文值 态, 翊文值 文字, int64_t 缩进);
翊文值 写文本(翊文值 态, 翊文值 文字, int64_t 缩进, int64_t 宽, bool 可换行);
// 排版状态设置缩进栈: a state and, for a state without one, its line summary.
inline constexpr uint64_t 设栈需槽 = 构造排版状态构::数 + 5;
翊文值 设置缩进栈(翊文值 态, 翊文值 栈);

// ---- piece lists -------------------------------------------------------------------------------
// 排版片列扁平长度, in one walk with its own stack for the brackets.
int64_t 扁平长度(翊文值 片们);
// The flat length when it is at most 限, else -1; the walk stops as soon as
// the length passes 限. All a fit test (x + L + 4 ≤ 宽) needs.
int64_t 扁平长度限(翊文值 片们, int64_t 限);
// The constructor number of the first piece (0 for 罄 or a value that is
// no piece), and the first-piece tests of the same names.
uint64_t 首种(翊文值 片们);
bool 首文字为(翊文值 片们, std::string_view 文);
bool 首原子为(翊文值 片们, std::string_view 文);
bool 首为后置注释(翊文值 片们);
bool 首为结束符(翊文值 片们);
bool 首为虑括号(翊文值 片们);
int64_t 首括号扁平长度(翊文值 片们);
bool 同层含或有(翊文值 片们);
// 为结束符预留行宽 and 排版片起始缩进.
int64_t 预留行宽(int64_t 宽, 翊文值 片们);
int64_t 起始缩进(翊文值 态, int64_t 当前缩进, int64_t 续行缩进);
// 理句号后换行: the new state; *余 the pieces left.
uint64_t 句号后需槽(翊文值 态);
翊文值 句号后换行(翊文值 态, 翊文值 片们, 翊文值* 余);

// ---- the indentation stack ---------------------------------------------------------------------
// 缩进栈退至: the stack without its levels deeper in the source than 原缩进;
// *已退 set when one was popped.
翊文值 退至(int64_t 原缩进, 翊文值 栈, bool* 已退);
// 计算原换行缩进: the new stack (原换行缩进需槽 slots); *实际 the indentation.
inline constexpr uint64_t 原换行缩进需槽 = 4;
翊文值 原换行缩进(int64_t 当前缩进, int64_t 参考缩进, int64_t 宽, bool 已有格式换行, int64_t 规范原缩进,
                   翊文值 栈, int64_t* 实际);

// ---- the input side in one pass ----------------------------------------------------------------
// A compiled function of two arguments (源码, 词法列), for 上.全调用<2, …>:
// the pieces that 标注构造器缩进 阴 (拆模式文字片列 (合并相邻文字片
// (词法转排版片列 (结合源码布局与词法 (扫描源码布局 (串转通字符 源码))
// 词法列))))) gives, raising what that chain raises first, without the
// lists in between.
跳转 输入侧末(翊文值* 帧);

}  // namespace 源码排版::总集::原生
