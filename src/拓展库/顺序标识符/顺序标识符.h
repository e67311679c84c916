// 拓展库/顺序标识符/顺序标识符: numbers unique within a run, drawn from one
// counter, bare or after a prefix.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "值.h"

namespace 拓展库::顺序标识符::顺序标识符 {
extern 翊文值 内部存储;  // the counter cell: the next number to hand out
extern 翊文值 下个序数;
extern 翊文值 下个字符序数;
跳转 初始化(翊文值* 帧);

// The two draws for other modules' native code: the next number, and the
// prefix followed by the next number's digits. One number per call.
翊文值 抽取序数();
翊文值 新序名(翊文值 前缀);
// A number its taker only keeps and prints (a constructor's number), drawn
// as 抽取序数 draws one: a record does not count it as bare.
翊文值 抽取标号();

// The number the next draw hands out, read and set without drawing.
int64_t 下个号();
void 置下个号(int64_t n);

// What the draws took while a record is set: the prefixes of the names
// drawn (each once), and whether a bare number was drawn. One record at a
// time; null sets none.
struct 抽取记录 {
  std::vector<std::string> 前缀们;
  bool 裸 = false;
};
void 置抽取记录(抽取记录* 记);
}  // namespace 拓展库::顺序标识符::顺序标识符
