// Trees, records and renderings for the tests of the tree operations.
// Results are compared in the one-line notation of 表达式表示, which shows
// hints, indices and node fields: x.通用序列[1；「 y 」].
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "编译器核心/树测试工具.h"
#include "编译器核心/编译数据/构造表.h"
#include "测试工具.h"

namespace 树操测 {
using 树测::名;
using 树测::串列;
using 树测::式列;
inline 翊文值 变(int64_t i) { return 绑定变量构::造(整数(i)); }
// A binder with the hint h; "_" for none.
inline 翊文值 绑(const std::string& h, 翊文值 体) {
  return 绑定构::造(h == "_" ? 可无构::造() : 可有构::造(测试::串(h)), 体);
}
inline 翊文值 节(翊文值 名称, std::vector<翊文值> 子) {
  翊文值 l = 罄();
  for (auto it = 子.rbegin(); it != 子.rend(); ++it) l = 造缀(*it, l);
  return 式节点构::造(名称, l);
}
// A node of the field-less kind 通用序列节点, rendered 通用序列.
inline 翊文值 通(std::vector<翊文值> 子) { return 节(通用序列节点构::造(), std::move(子)); }

// 表达式表示 of a tree.
std::string 表(翊文值 式);
// A pair (名, 式) as 名 ▸ 表(式).
std::string 对表(翊文值 对);
// Strings of a list joined by ",".
std::string 串列表(翊文值 l);
// Trees of a list joined by " ".
std::string 式列表(翊文值 l);

// The shared counter's next value.
void 定序(int64_t n);
int64_t 当前序();

// A record of what the test closures did, in a cell made afresh and
// registered as a root by 准备记录 (once per test, after 测试::准备).
void 准备记录();
void 记(const std::string& 事);
std::vector<std::string> 记录();

// Closures for the tests.
翊文值 恒等();    // x ↦ x, recorded as "恒" + 表(x)
翊文值 造体闭包();  // 名 ↦ 通[「名」, 「y」], recorded as "构" + 名

// Sets the machine up and makes the record afresh for each test.
class 树操作测试 : public 运行时测试 {
 protected:
  void SetUp() override {
    测试::准备();
    准备记录();
  }
};

// A table of cases: the definition, its arguments (made just before the
// call), the result as 写 puts it or the message raised, the calls the
// closures recorded, and the counter afterwards when it matters. Each case
// starts with the counter at 100 and an empty record.
using 述 = std::function<std::string(翊文值)>;
extern const 述 树, 对, 文, 名列, 真假, 数;
struct 例 {
  const char* 名;
  翊文值* 函;
  std::function<std::vector<翊文值>()> 参;
  std::string 果;
  述 写 = 树;
  bool 抛 = false;
  std::vector<std::string> 调用 = {};
  int64_t 序后 = -1;
};
应用结果 应用(翊文值 f, const std::vector<翊文值>& 参);
void 核对(const std::vector<例>& 例表);
}  // namespace 树操测
