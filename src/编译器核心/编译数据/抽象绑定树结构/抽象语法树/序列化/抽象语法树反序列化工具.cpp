/*
 * Reads the enumerations and the optional name back from their 癸象 form. Shape tests (象串文, 对象匹配,
 * 首名) answer false on a mismatch, and the five readers turn that into a thrown 翊文事故. Names are
 * compared with the tables of 抽象语法树序列化工具, so reading follows the writer's spelling. The two 带文
 * reporters append the offending value to a message.
 */
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/抽象语法树反序列化工具.h"

#include <cstring>
#include <utility>

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::抽象语法树反序列化工具 {

翊文值 可能字符串反序列化;
翊文值 内建常量反序列化;
翊文值 参式反序列化;
翊文值 定义透明性反序列化;
翊文值 结构名称操作反序列化;

namespace 癸 = 拓展库::癸象工具::癸象数据结构;
namespace 工具 = 抽象语法树序列化工具;

bool 象串文(翊文值 j, std::string_view* 文) {
  if (!象是<癸::癸象字符串构>(j)) return false;
  翊文值 s = 癸::癸象字符串构::值(j);
  if (!是串(s)) return false;
  *文 = {串字节址(s), 串长(s)};
  return true;
}

bool 象串是(翊文值 j, std::string_view 文) {
  std::string_view 有;
  return 象串文(j, &有) && 有 == 文;
}

namespace {
// The first member of the member list l when it has key 键.
bool 首员(翊文值 l, std::string_view 键, 翊文值* 值) {
  if (!是缀(l)) return false;
  翊文值 员 = 头(l);
  if (!工具::成员::是(员)) return false;
  翊文值 名 = 工具::成员::取(员, 工具::成员域::键);
  if (!是串(名) || std::string_view(串字节址(名), 串长(名)) != 键) return false;
  *值 = 工具::成员::取(员, 工具::成员域::值);
  return true;
}
}  // namespace

bool 对象匹配(翊文值 j, const std::string_view* 键, size_t 键数, 翊文值* 值) {
  if (!象是<癸::癸象对象构>(j)) return false;
  翊文值 l = 癸::癸象对象构::成员(j);
  // Key order matters: 名称 then 个数 does not match 个数 then 名称. A list that is too short fails in 首员
  // before 尾 is taken, a longer one at 是罄. After a failure 值 may be partly filled.
  for (size_t i = 0; i < 键数; ++i, l = 尾(l))
    if (!首员(l, 键[i], &值[i])) return false;
  return 是罄(l);
}

// Later members are ignored, so a caller can choose the expected keys by name before the strict
// 对象匹配.
bool 首名(翊文值 j, std::string_view 键, std::string_view* 文) {
  翊文值 v;
  return 象是<癸::癸象对象构>(j) && 首员(癸::癸象对象构::成员(j), 键, &v) && 象串文(v, 文);
}

std::string 带文(std::string_view 前缀, 翊文值 v) {
  std::string 文(前缀);
  癸::表示写入(文, v);
  return 文;
}

namespace {
// The message joined as strings are: too long a text ends the program.
void 查长(const std::string& 文) {
  if (文.size() > 串长上限) 报错并中止("字符串拼接结果超过运行时长度上限");
}
}  // namespace

void 带文抛出(const 帧基& 上, std::string_view 前缀, 翊文值 v) {
  std::string 文 = 带文(前缀, v);
  查长(文);
  上.留出(串槽数(文.size()));
  throw 翊文事故{std::move(文)};
}

跳转 带文事故(const 帧基& 上, std::string_view 前缀, 翊文值 v) {
  std::string 文;
  // If the writer itself fails on v, its message is raised through the frame in place of the
  // prefixed one.
  try {
    文 = 带文(前缀, v);
  } catch (const 翊文事故& e) {
    return 上.事故(e.消息);
  }
  查长(文);
  上.留出(串槽数(文.size()));
  return 上.事故(文);
}

翊文值 可能串读(翊文值 j) {
  if (象是<癸::癸象空构>(j)) return 可无构::造();
  if (象是<癸::癸象字符串构>(j)) return 可有构::造(癸::癸象字符串构::值(j));
  throw 翊文事故{"期待可能字符串"};
}

翊文值 常量读(翊文值 j) {
  std::string_view 文;
  if (象串文(j, &文)) {
    // The position in the name table is the constructor number: a match at k = 3 gives constructor
    // 3.
    for (uint64_t k = 1; k <= 内建常量数; ++k)
      if (文 == 工具::内建常量名(k)) return 空构造(k);
  }
  throw 翊文事故{"未有80"};
}

翊文值 参式读(翊文值 j) {
  std::string_view 文;
  if (象串文(j, &文)) {
    for (uint64_t k : {显式构::号, 隐式构::号, 合并式构::号})
      if (文 == 工具::参式名(k)) return 空构造(k);
  }
  翊文值 值[2];
  // 值 is uninitialised until 对象匹配 succeeds, so the order of these tests matters. 名称 多参数形 with 个数 2
  // gives 多参数形构 holding 2.
  if (对象匹配(j, {"名称", "个数"}, 值) && 象是<癸::癸象整数构>(值[1])) {
    if (象串是(值[0], "多参数形")) return 多参数形构::造(癸::癸象整数构::值(值[1]));
    if (象串是(值[0], "尾多参数形")) return 尾多参数形构::造(癸::癸象整数构::值(值[1]));
  }
  throw 翊文事故{"未有97"};
}

翊文值 透明性读(翊文值 j) {
  std::string_view 文;
  if (象串文(j, &文)) {
    for (uint64_t k : {定义透明构::号, 定义不透明构::号})
      if (文 == 工具::透明性名(k)) return 空构造(k);
  }
  throw 翊文事故{"未有110"};
}

翊文值 作读(翊文值 j) {
  std::string_view 文;
  if (象串文(j, &文)) {
    for (uint64_t k = 1; k <= 结构名称操作数; ++k)
      if (文 == 工具::作名(k)) return 空构造(k);
  }
  throw 翊文事故{"未有111：结构名称操作反序列化失败"};
}

namespace {
void 填() {
  登记并填(可能字符串反序列化, 原生定义<可能串读>());
  登记并填(内建常量反序列化, 原生定义<常量读>());
  登记并填(参式反序列化, 原生定义<参式读>());
  登记并填(定义透明性反序列化, 原生定义<透明性读>());
  登记并填(结构名称操作反序列化, 原生定义<作读>());
}
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::抽象语法树反序列化工具
