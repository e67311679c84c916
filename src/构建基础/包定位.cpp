// Code points are pieces as 串转通字符 cuts them: a lead byte with the
// continuation bytes after it. The fixed suffixes tested natively here each
// begin with a lead byte, so comparing their bytes is comparing their
// pieces. Paths are joined and cut only by the path module's functions; the
// file tests are the runtime services the file module's definitions run.
#include "构建基础/包定位.h"

#include <cstring>
#include <set>
#include <string>

#include "包上下文存储.h"
#include "字符串.h"
#include "文件.h"
#include "标准库/数据结构/多态列.h"
#include "标准库/数据结构/多态列工具.h"
#include "标准库/数据结构/字符串术.h"
#include "标准库/操作系统/路径.h"

namespace 构建基础::包定位 {

翊文值 包标识;
翊文值 包记录;
翊文值 包索引;
翊文值 真实路径;
翊文值 路径为链接;
翊文值 存放上下文;
翊文值 包内含名;
翊文值 按字符分段;
翊文值 确认名称段;
翊文值 确认短包名;
翊文值 确认系统库名;
翊文值 包文件短名;
翊文值 包身份;
翊文值 包标识相等;
翊文值 含包标识;
翊文值 包标识表示;
翊文值 包全名;
翊文值 包目录;
翊文值 查包;
翊文值 选择包身份;
翊文值 确认可见包名;
翊文值 路径位于目录;
翊文值 目录包文件;
翊文值 忽略发现目录;
翊文值 发现目录包;
翊文值 包名在前;
翊文值 插入包索引;
翊文值 发现包;
翊文值 所属包;
翊文值 定位包内文件;
翊文值 定位包导入;
翊文值 收集包源码;

namespace 路 = 标准库::操作系统::路径;
namespace 串 = 标准库::数据结构::字符串术;
namespace 列 = 标准库::数据结构::多态列;
namespace 列工具 = 标准库::数据结构::多态列工具;

namespace {

const char 包后缀[] = "。包。翊";
const char 源后缀[] = "。翊";

std::string 文(翊文值 s) { return {串字节址(s), 串长(s)}; }
bool 同(翊文值 a, 翊文值 b) { return 爻真(翊文_字符串相等(a, b)); }
bool 同文(翊文值 s, const char* t) {
  size_t m = std::strlen(t);
  return 串长(s) == m && std::memcmp(串字节址(s), t, m) == 0;
}
bool 空串(翊文值 s) { return 串长(s) == 0; }
翊文值 空文() { return 静态串("", 0); }

bool 结尾是(翊文值 s, const char* 后缀) {
  size_t m = std::strlen(后缀);
  uint64_t n = 串长(s);
  return n >= m && std::memcmp(串字节址(s) + n - m, 后缀, m) == 0;
}


#define 标识匹配(式) 匹配失败文本("（" 式 "）：（所有者，包名） ⇒ …")
#define 记录匹配(式) 匹配失败文本("（" 式 "）：（所有者，包名，包文件路径，直接依赖） ⇒ …")
#define 列匹配(式) 匹配失败文本("（" 式 "）：罄 ⇒ …；缀 头 尾 ⇒ …")


std::string 标识文(翊文值 主, 翊文值 名) {
  if (空串(主)) return 文(名);
  return "所有者「" + 文(主) + "」的包「" + 文(名) + "」";
}
std::string 全名文(翊文值 记) {
  return 标识文(项(记, 0, 记录匹配("包全名 记录")), 项(记, 1, 记录匹配("包全名 记录")));
}
bool 身份同(翊文值 甲, 翊文值 乙) {
  bool 主同 = 同(项(甲, 0, 标识匹配("包标识相等 甲 乙")), 项(乙, 0, 标识匹配("包标识相等 甲 乙")));
  bool 名同 = 同(项(甲, 1, 标识匹配("包标识相等 甲 乙")), 项(乙, 1, 标识匹配("包标识相等 甲 乙")));
  return 主同 && 名同;
}
bool 在前(翊文值 甲, 翊文值 乙) {
  翊文值 主甲 = 项(甲, 0, 标识匹配("包名在前 甲 乙")), 主乙 = 项(乙, 0, 标识匹配("包名在前 甲 乙"));
  if (同(主甲, 主乙))
    return 爻真(翊文_字符串按字节在前(项(甲, 1, 标识匹配("包名在前 甲 乙")), 项(乙, 1, 标识匹配("包名在前 甲 乙"))));
  return 爻真(翊文_字符串按字节在前(主甲, 主乙));
}

// A new string of s, room made first (may collect).
翊文值 出串(const 帧基& 上, const std::string& s) {
  if (s.empty()) return 空文();
  if (s.size() < 串长上限) 上.留出(串槽数(s.size()));
  return 造串(s);
}

std::string 间合文(翊文值 列, const char* 隔) {
  std::string s;
  bool 首 = true;
  for (翊文值 l = 列; 下格(l, 列匹配("间合 分隔符 串列")); l = 尾(l)) {
    if (!首) s += 隔;
    首 = false;
    s += 文(头(l));
  }
  return s;
}

// ---- names and identities -----------------------------------------------

翊文值 真实路径体(const 翊文值* 参) { return 翊文_取得真实路径(参[0]); }
翊文值 路径为链接体(const 翊文值* 参) { return 翊文_路径为符号链接(参[0]); }
翊文值 存放上下文体(const 翊文值* 参) { return 翊文_存放包上下文(参[0]); }

bool 含名(翊文值 列值, 翊文值 值) {
  for (翊文值 l = 列值; 下格(l, 列匹配("包内含名 列值 值")); l = 尾(l))
    if (同(头(l), 值)) return true;
  return false;
}
翊文值 包内含名体(const 翊文值* 参) { return 常爻(含名(参[0], 参[1])); }

// 按字符分段 分隔符 文本: the code points, cut at those equal to 分隔符
// (empty groups kept), each group joined again.
enum class 分段局 { 谓, 局数 };
跳转 按字符分段末(翊文值* 帧) {
  using enum 分段局;
  编译帧<分段局> 上{帧, 按字符分段末};
  switch (上.序数()) {
    case 1: return 上.调用(串::字符串相等吗, 上.捕获(0), 4);
    case 4: 上[谓] = 上.结果(); return 上.调用(串::串转通字符, 上.参数(), 3);
    case 3: return 上.依次调用(列工具::元素分隔, {上[谓], 上.结果()}, 2);
    case 2: return 上.依次尾调用(列::态射, {上.结果(), 串::通字符转串});
    default: 上.未知序数();
  }
}

}  // namespace

void 查名称段(翊文值 名) {
  if (空串(名) || 同文(名, ".") || 同文(名, ".."))
    throw 翊文事故{"包或模块名称不可为空、点或双点"};
  字节 t = 字节之(名);
  for (uint64_t i = 0; i < t.n; ++i)
    for (char c : {'/', '\\', '\n', '\t'})
      if (片是(t, i, c)) throw 翊文事故{"名称含非法路径或控制字符：" + 文(名)};
}

bool 是包描述文件名(翊文值 路径) { return 结尾是(路径, 包后缀); }

void 查可见包名(翊文值 包值) {
  const char* 文本 = 记录匹配("确认可见包名 包值");
  翊文值 依 = 项(包值, 3, 文本);
  // The package's own identity first, then its direct dependencies.
  std::string 全部 = 标识文(项(包值, 0, 文本), 项(包值, 1, 文本));
  std::set<std::string> 已见{文(项(包值, 1, 文本))};
  bool 有冲突 = false;
  std::string 冲突;
  for (翊文值 l = 依; 下格(l, 列匹配("确认可见包名 包值")); l = 尾(l)) {
    翊文值 i = 头(l);
    翊文值 名 = 项(i, 1, 标识匹配("确认可见包名 包值"));
    全部 += "，" + 标识文(项(i, 0, 标识匹配("确认可见包名 包值")), 名);
    // The first repeated name is the one reported.
    if (!有冲突 && !已见.insert(文(名)).second) {
      有冲突 = true;
      冲突 = 文(名);
    }
  }
  if (有冲突)
    throw 翊文事故{"可见包名冲突：" + 全名文(包值) + " 中的「" + 冲突 + "」；自身与直接依赖为：" + 全部};
}

namespace {

翊文值 确认名称段体(const 翊文值* 参) {
  查名称段(参[0]);
  return 元值;
}

翊文值 确认系统库名体(const 翊文值* 参) {
  查名称段(参[0]);
  static const char 允许[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_+-.";
  // A piece of more than one byte holds a byte outside the set.
  const char* p = 串字节址(参[0]);
  for (uint64_t i = 0, n = 串长(参[0]); i < n; ++i)
    if (p[i] == 0 || !std::strchr(允许, p[i])) throw 翊文事故{"系统库名只接受 ASCII 字母、数字及 _ + - ."};
  return 元值;
}

// 包文件短名 路径: the file name without "。包。翊", checked as a short name.
跳转 包文件短名末(翊文值* 帧) {
  编译帧<> 上{帧, 包文件短名末};
  switch (上.序数()) {
    case 1: return 上.调用(路::获取文件名, 上.参数(), 2);
    case 2:
      return 原生步(上, [&]() -> 跳转 {
        翊文值 名 = 上.结果();
        if (!结尾是(名, 包后缀)) throw 翊文事故{"不是包描述文件：" + 文(上.参数())};
        std::string 短(串字节址(名), 串长(名) - (sizeof 包后缀 - 1));
        翊文值 短值 = 出串(上, 短);
        查名称段(短值);
        return 上.返回(短值);
      });
    default: 上.未知序数();
  }
}

翊文值 包身份体(const 翊文值* 参) {
  const char* 文本 = 记录匹配("包身份 记录");
  return 造元组({项(参[0], 0, 文本), 项(参[0], 1, 文本)});
}

翊文值 包标识相等体(const 翊文值* 参) { return 常爻(身份同(参[0], 参[1])); }

翊文值 含包标识体(const 翊文值* 参) {
  for (翊文值 l = 参[0]; 下格(l, 列匹配("含包标识 标识们 标识")); l = 尾(l))
    if (身份同(头(l), 参[1])) return 常爻(true);
  return 常爻(false);
}

// The identity as messages show it; a project package is its name itself.
翊文值 表示出(原生帧<1, 无局>& 上, const char* 文本) {
  翊文值 t = 上.参(0);
  if (空串(项(t, 0, 文本))) return 项(t, 1, 文本);
  return 出串(上, 标识文(项(t, 0, 文本), 项(t, 1, 文本)));
}
翊文值 包标识表示体(原生帧<1, 无局>& 上) { return 表示出(上, 标识匹配("包标识表示 标识")); }
翊文值 包全名体(原生帧<1, 无局>& 上) { return 表示出(上, 记录匹配("包全名 记录")); }

跳转 包目录末(翊文值* 帧) {
  编译帧<> 上{帧, 包目录末};
  if (上.序数() != 1) 上.未知序数();
  return 原生步(上, [&] { return 上.尾调用(路::获取文件夹名, 项(上.参数(), 2, 记录匹配("包目录 记录"))); });
}

翊文值 查包值(翊文值 索引, 翊文值 标识) {
  for (翊文值 l = 索引; 下格(l, 列匹配("查包 索引 标识")); l = 尾(l))
    if (身份同(头(l), 标识)) return 头(l);
  throw 翊文事故{"发现范围内没有包：" + 标识文(项(标识, 0, 标识匹配("查包 索引 标识")),
                                               项(标识, 1, 标识匹配("查包 索引 标识")))};
}
翊文值 查包体(const 翊文值* 参) { return 查包值(参[0], 参[1]); }

// An empty owner stands for any owner: the name alone must be unambiguous.
翊文值 选择包身份体(const 翊文值* 参) {
  const char* 文本 = 标识匹配("选择包身份 索引 标识");
  翊文值 主 = 项(参[1], 0, 文本), 名 = 项(参[1], 1, 文本);
  if (!空串(主)) {
    翊文值 记 = 查包值(参[0], 参[1]);
    return 造元组({元组项(记, 0), 元组项(记, 1)});
  }
  翊文值 唯一 = 空值;
  int 个 = 0;
  for (翊文值 l = 参[0]; 下格(l, 列匹配("选择包身份 索引 标识")); l = 尾(l))
    if (同(项(头(l), 1, 记录匹配("选择包身份 索引 标识")), 名)) {
      if (个 == 0) 唯一 = 头(l);
      ++个;
    }
  if (个 == 0) throw 翊文事故{"没有包：" + 文(名)};
  if (个 > 1) throw 翊文事故{"目标包名不唯一，请用 --所有者 指定所有者"};
  return 造元组({元组项(唯一, 0), 元组项(唯一, 1)});
}

翊文值 确认可见包名体(const 翊文值* 参) {
  查可见包名(参[0]);
  return 元值;
}

// ---- discovery ------------------------------------------------------------

// 路径位于目录 路径 目录: 路径 begins with 目录 and one separator.
跳转 路径位于目录末(翊文值* 帧) {
  编译帧<> 上{帧, 路径位于目录末};
  switch (上.序数()) {
    case 1: return 上.依次调用(路::路径合并, {上.参数(), 空文()}, 2);
    case 2: return 上.依次尾调用(串::串开头是它吗, {上.结果(), 上.捕获(0)});
    default: 上.未知序数();
  }
}

// A folder listing in three locals: the names' tuple, their count and the
// next position.
template <class 帧, class 局>
void 列夹(帧& 上, 局 组, 局 数, 局 序, 翊文值 目录) {
  翊文值 数组 = 翊文_同步列出文件夹(目录);
  上[组] = 元组项(数组, 0);
  上[数] = 元组项(数组, 1);
  上[序] = 整数(0);
}
// The next name of the listing, or false at its end.
template <class 帧, class 局>
bool 下个名(帧& 上, 局 组, 局 数, 局 序, 局 名) {
  int64_t i = 整数值(上[序]);
  if (i >= 整数值(上[数])) return false;
  上[名] = 元组项(上[组], (uint64_t)i);
  上[序] = 整数(i + 1);
  return true;
}

// 目录包文件 目录: the names of its regular description files (no links),
// in listing order.
enum class 包文件局 { 组, 数, 序, 名, 果, 局数 };
跳转 目录包文件末(翊文值* 帧) {
  using enum 包文件局;
  编译帧<包文件局> 上{帧, 目录包文件末};
  switch (上.序数()) {
    case 1:
      列夹(上, 组, 数, 序, 上.参数());
      上[果] = 罄();
      break;
    case 2: {
      翊文值 路径 = 上.结果();
      if (!爻真(翊文_路径为符号链接(路径)) && 爻真(翊文_路径是普通文件(路径))) 上[果] = 造缀(上[名], 上[果]);
      break;
    }
    default: 上.未知序数();
  }
  while (下个名(上, 组, 数, 序, 名))
    if (结尾是(上[名], 包后缀)) return 上.依次调用(路::路径合并, {上.参数(), 上[名]}, 2);
  return 上.返回(就地反转(上[果], 罄()));
}

bool 忽略名(翊文值 名) {
  for (const char* 忽 : {".", "..", ".git", ".qkbuild", ".qkbuild.nosync"})
    if (同文(名, 忽)) return true;
  return 结尾是(名, "_v0");
}
翊文值 忽略发现目录体(const 翊文值* 参) { return 常爻(忽略名(参[0])); }

// The lists the walks get back from their recursive calls are fresh cells
// that nothing else holds, so they are turned round in place onto the
// results kept newest first.

// 发现目录包 目录 所有者 排除目录: the folder's own package, then those of
// its sub-folders in listing order.
enum class 发现局 { 文件, 短, 组, 数, 序, 名, 果, 局数 };

跳转 下个子目录(const 编译帧<发现局>& 上) {
  using enum 发现局;
  while (下个名(上, 组, 数, 序, 名))
    if (!忽略名(上[名])) return 上.依次调用(路::路径合并, {上.捕获(0), 上[名]}, 3);
  return 上.返回(就地反转(上[果], 罄()));
}

跳转 发现目录包末(翊文值* 帧) {
  using enum 发现局;
  编译帧<发现局> 上{帧, 发现目录包末};
  // 目录, 所有者 captured; 排除目录 in slot 6.
  switch (上.序数()) {
    case 1:
      上[果] = 罄();
      if (同(上.捕获(0), 上.参数())) return 上.返回(上[果]);
      return 上.全调用<1, 目录包文件末>({上.捕获(0)}, 6);
    case 6: {
      上[文件] = 上.结果();
      翊文值 l = 上[文件];
      if (是罄(l)) break;
      if (!是罄(尾(l))) return 上.事故("同一目录存在多个包描述文件：" + 文(上.捕获(0)));
      return 上.全调用<1, 包文件短名末>({头(l)}, 5);
    }
    case 5:
      上[短] = 上.结果();
      return 上.依次调用(路::路径合并, {上.捕获(0), 头(上[文件])}, 4);
    case 4: 上[果] = 造缀(造元组({上.捕获(1), 上[短], 上.结果(), 罄()}), 罄()); break;
    case 3: {
      翊文值 子 = 上.结果();
      if (爻真(翊文_路径为符号链接(子)) || !爻真(翊文_路径是文件夹(子))) return 下个子目录(上);
      return 上.全调用<3, 发现目录包末>({子, 上.捕获(1), 上.参数()}, 2);
    }
    case 2: 上[果] = 就地反转(上.结果(), 上[果]); return 下个子目录(上);
    default: 上.未知序数();
  }
  列夹(上, 组, 数, 序, 上.捕获(0));
  return 下个子目录(上);
}

翊文值 包名在前体(const 翊文值* 参) { return 常爻(在前(参[0], 参[1])); }

// 插入包索引 包值 索引: before the first record that does not come before
// it; an equal identity on the way is a clash. The records passed are
// copied, the rest is shared.
enum class 插入局 { 余, 果, 局数 };
翊文值 插入包索引体(原生帧<2, 插入局>& 上) {
  using enum 插入局;
  上[余] = 上.参(1);
  上[果] = 罄();
  for (;;) {
    翊文值 l = 上[余], 新 = 上.参(0);
    if (!下格(l, 列匹配("插入包索引 包值 索引"))) return 就地反转(上[果], 造缀(新, l));
    翊文值 首 = 头(l);
    if (身份同(新, 首))
      throw 翊文事故{"包名冲突：" + 全名文(新) + "\n" + 文(项(新, 2, 记录匹配("插入包索引 包值 索引"))) + "\n" +
                     文(项(首, 2, 记录匹配("插入包索引 包值 索引")))};
    if (在前(新, 首)) return 就地反转(上[果], 造缀(新, l));
    上[果] = 造缀(首, 上[果]);
    上[余] = 尾(l);
    上.循环点();
  }
}

// 发现包 项目目录 外部集合目录: the project's packages, then those of the
// owner folders of the collection ("" for none), unsorted.
enum class 发现包局 { 项目, 外部, 等, 组, 数, 序, 名, 外果, 局数 };

跳转 下个所有者(const 编译帧<发现包局>& 上) {
  using enum 发现包局;
  if (下个名(上, 组, 数, 序, 名)) return 上.依次调用(路::路径合并, {上[外部], 上[名]}, 4);
  上[外果] = 就地反转(上[外果], 罄());
  return 上.全调用<3, 发现目录包末>({上[项目], 空文(), 上[外部]}, 2);
}

跳转 发现包末(翊文值* 帧) {
  using enum 发现包局;
  编译帧<发现包局> 上{帧, 发现包末};
  switch (上.序数()) {
    case 1:
      上[外果] = 罄();
      上[项目] = 翊文_取得真实路径(上.捕获(0));
      上[外部] = 空串(上.参数()) ? 空文() : 翊文_取得真实路径(上.参数());
      if (空串(上[外部])) return 上.全调用<3, 发现目录包末>({上[项目], 空文(), 上[外部]}, 2);
      上[等] = 常爻(同(上[项目], 上[外部]));
      return 上.全调用<2, 路径位于目录末>({上[项目], 上[外部]}, 5);
    case 5:
      if (爻真(上[等]) || 爻真(上.结果())) return 上.事故("外部包集合目录不能等于或包含当前项目目录");
      列夹(上, 组, 数, 序, 上[外部]);
      return 下个所有者(上);
    case 4: {
      翊文值 目 = 上.结果();
      if (爻真(翊文_路径为符号链接(目)) || 忽略名(上[名])) return 下个所有者(上);
      if (爻真(翊文_路径是文件夹(目)))
        return 原生步(上, [&] {
          查名称段(上[名]);
          return 上.全调用<3, 发现目录包末>({目, 上[名], 空文()}, 3);
        });
      if (结尾是(上[名], 包后缀)) return 上.事故("外部包必须位于第一层所有者名目录内");
      return 下个所有者(上);
    }
    case 3: 上[外果] = 就地反转(上.结果(), 上[外果]); return 下个所有者(上);
    case 2: return 上.返回(就地反转(就地反转(上.结果(), 罄()), 上[外果]));
    default: 上.未知序数();
  }
}

// ---- modules and imports ------------------------------------------------------

// 所属包 索引 文件: the record with the longest folder holding 文件; the
// earliest of equal lengths.
enum class 所属局 { 余, 记, 目, 候, 局数 };  // candidates (record, folder) newest first

跳转 下个候选(const 编译帧<所属局>& 上) {
  using enum 所属局;
  翊文值 l = 上[余];
  if (是缀(l)) {
    上[记] = 头(l);
    上[余] = 尾(l);
    return 上.全调用<1, 包目录末>({上[记]}, 3);
  }
  if (!是罄(l)) return 上.匹配失败(l, 列匹配("所属包 索引 文件"));
  if (是罄(上[候])) return 上.事故("文件不属于已发现的包：" + 文(上.参数()));
  // 串长度 of the folders: their pieces.
  auto 长 = [](翊文值 对) {
    翊文值 目 = 元组项(对, 1);
    return 首字节数(reinterpret_cast<const unsigned char*>(串字节址(目)), 串长(目));
  };
  翊文值 候选 = 就地反转(上[候], 罄());
  翊文值 最 = 头(候选);
  for (翊文值 c = 尾(候选); 是缀(c); c = 尾(c))
    if (长(头(c)) > 长(最)) 最 = 头(c);
  return 上.返回(元组项(最, 0));
}

跳转 所属包末(翊文值* 帧) {
  using enum 所属局;
  编译帧<所属局> 上{帧, 所属包末};
  switch (上.序数()) {
    case 1:
      上[余] = 上.捕获(0);
      上[候] = 罄();
      return 下个候选(上);
    case 3:
      上[目] = 上.结果();
      return 上.全调用<2, 路径位于目录末>({上.参数(), 上[目]}, 2);
    case 2:
      if (爻真(上.结果())) 上[候] = 造缀(造元组({上[记], 上[目]}), 上[候]);
      return 下个候选(上);
    default: 上.未知序数();
  }
}

// 定位包内文件 索引 包值 段们: the canonical path of the module file, which
// must lie in this package and no nested one.
enum class 内文件局 { 目, 模块, 真实, 局数 };
跳转 定位包内文件末(翊文值* 帧) {
  using enum 内文件局;
  编译帧<内文件局> 上{帧, 定位包内文件末};
  // 索引, 包值 captured; 段们 in slot 6.
  switch (上.序数()) {
    case 1:
      return 原生步(上, [&] {
        if (是罄(上.参数())) throw 翊文事故{"未指定包内入口模块"};
        for (翊文值 l = 上.参数(); 下格(l, 列匹配("定位包内文件 索引 包值 段们")); l = 尾(l)) 查名称段(头(l));
        return 上.全调用<1, 包目录末>({上.捕获(1)}, 5);
      });
    case 5: 上[目] = 上.结果(); return 上.依次调用(串::间合, {静态串("/"), 上.参数()}, 4);
    case 4: return 上.依次调用(路::路径合并, {上[目], 上.结果()}, 3);
    case 3:
      return 原生步(上, [&] {
        uint64_t 长 = 串长(上.结果()) + sizeof 源后缀 - 1;
        if (长 < 串长上限) 上.留出(串槽数(长));
        上[模块] = 翊文_字符串拼接(上.结果(), 静态串(源后缀));
        if (结尾是(上[模块], 包后缀)) throw 翊文事故{"包描述文件不能作为模块导入"};
        if (!爻真(翊文_路径存在(上[模块])))
          throw 翊文事故{"包内模块不存在：" + 全名文(上.捕获(1)) + "之" + 间合文(上.参数(), "之")};
        上[真实] = 翊文_取得真实路径(上[模块]);
        if (!同(上[真实], 上[模块])) throw 翊文事故{"包内模块不能通过符号链接或非规范路径访问"};
        return 上.全调用<2, 所属包末>({上.捕获(0), 上[真实]}, 2);
      });
    case 2:
      return 原生步(上, [&] {
        翊文值 拥有者 = 上.结果();
        if (!身份同(拥有者, 上.捕获(1))) throw 翊文事故{"模块跨越子包边界，应引用包：" + 全名文(拥有者)};
        if (!爻真(翊文_路径是普通文件(上[真实]))) throw 翊文事故{"模块必须是普通文件"};
        return 上.返回(上[真实]);
      });
    default: 上.未知序数();
  }
}

// 定位包导入 索引 当前包 名称段: the first segment names the package itself
// or one of its direct dependencies; the rest (or 总集) a module in it.
跳转 定位包导入末(翊文值* 帧) {
  编译帧<> 上{帧, 定位包导入末};
  if (上.序数() != 1) 上.未知序数();
  return 原生步(上, [&] {
    翊文值 当前 = 上.捕获(1), 段们 = 上.参数();
    查可见包名(当前);
    if (!下格(段们, 列匹配("定位包导入 索引 当前包 名称段"))) throw 翊文事故{"导入缺少包名"};
    翊文值 短名 = 头(段们);
    查名称段(短名);
    const char* 文本 = 记录匹配("定位包导入 索引 当前包 名称段");
    翊文值 目标 = 空值;
    int 个 = 0;
    // 可见: the package's own identity, then its direct dependencies.
    auto 看 = [&](翊文值 标识) {
      if (同(项(标识, 1, 文本), 短名)) 目标 = 标识, ++个;
    };
    看(当前);
    for (翊文值 l = 项(当前, 3, 文本); 下格(l, 列匹配("定位包导入 索引 当前包 名称段")); l = 尾(l)) 看(头(l));
    if (个 != 1) throw 翊文事故{"未声明直接依赖：" + 全名文(当前) + " → " + 文(短名)};
    翊文值 目标包 = 查包值(上.捕获(0), 目标);
    翊文值 余 = 尾(段们);
    if (是罄(余)) 余 = 造缀(静态串("总集"), 余);
    return 上.全尾调用<3, 定位包内文件末>({上.捕获(0), 目标包, 余});
  });
}

// 收集包源码 目录 是根: the source files below a package folder, depth
// first, leaving out links, ignored folders and nested packages.
enum class 收集局 { 组, 数, 序, 名, 果, 局数 };

跳转 下个条目(const 编译帧<收集局>& 上) {
  using enum 收集局;
  if (下个名(上, 组, 数, 序, 名)) return 上.依次调用(路::路径合并, {上.捕获(0), 上[名]}, 3);
  return 上.返回(就地反转(上[果], 罄()));
}

跳转 收集包源码末(翊文值* 帧) {
  using enum 收集局;
  编译帧<收集局> 上{帧, 收集包源码末};
  switch (上.序数()) {
    case 1: return 上.全调用<1, 目录包文件末>({上.捕获(0)}, 4);
    case 4:
      // The description files are looked for at the top as well.
      上[果] = 罄();
      if (!爻真(上.参数()) && !是罄(上.结果())) return 上.返回(上[果]);
      列夹(上, 组, 数, 序, 上.捕获(0));
      return 下个条目(上);
    case 3: {
      翊文值 路径 = 上.结果();
      if (爻真(翊文_路径为符号链接(路径))) return 下个条目(上);
      if (爻真(翊文_路径是文件夹(路径))) {
        if (忽略名(上[名])) return 下个条目(上);
        return 上.全调用<2, 收集包源码末>({路径, 常爻(false)}, 2);
      }
      if (结尾是(上[名], 源后缀) && !结尾是(上[名], 包后缀)) 上[果] = 造缀(路径, 上[果]);
      return 下个条目(上);
    }
    case 2: 上[果] = 就地反转(上.结果(), 上[果]); return 下个条目(上);
    default: 上.未知序数();
  }
}

void 填() {
  登记并填(包标识, 类型构::造());
  登记并填(包记录, 类型构::造());
  登记并填(包索引, 类型构::造());
  登记并填(真实路径, 原生定义<1, 真实路径体>());
  登记并填(路径为链接, 原生定义<1, 路径为链接体>());
  登记并填(存放上下文, 原生定义<1, 存放上下文体>());
  登记并填(包内含名, 原生定义<2, 包内含名体>());
  登记并填(按字符分段, 柯里定义<2, 按字符分段末>());
  登记并填(确认名称段, 原生定义<1, 确认名称段体, 0>());
  登记并填(确认短包名, 原生定义<1, 确认名称段体, 1>());
  登记并填(确认系统库名, 原生定义<1, 确认系统库名体>());
  登记并填(包文件短名, 柯里定义<1, 包文件短名末>());
  登记并填(包身份, 原生定义<1, 包身份体>());
  登记并填(包标识相等, 原生定义<2, 包标识相等体>());
  登记并填(含包标识, 原生定义<2, 含包标识体>());
  登记并填(包标识表示, 原生帧定义<1, 无局, 包标识表示体>());
  登记并填(包全名, 原生帧定义<1, 无局, 包全名体>());
  登记并填(包目录, 柯里定义<1, 包目录末>());
  登记并填(查包, 原生定义<2, 查包体>());
  登记并填(选择包身份, 原生定义<2, 选择包身份体>());
  登记并填(确认可见包名, 原生定义<1, 确认可见包名体>());
  登记并填(路径位于目录, 柯里定义<2, 路径位于目录末>());
  登记并填(目录包文件, 柯里定义<1, 目录包文件末>());
  登记并填(忽略发现目录, 原生定义<1, 忽略发现目录体>());
  登记并填(发现目录包, 柯里定义<3, 发现目录包末>());
  登记并填(包名在前, 原生定义<2, 包名在前体>());
  登记并填(插入包索引, 原生帧定义<2, 插入局, 插入包索引体>());
  登记并填(发现包, 柯里定义<2, 发现包末>());
  登记并填(所属包, 柯里定义<2, 所属包末>());
  登记并填(定位包内文件, 柯里定义<3, 定位包内文件末>());
  登记并填(定位包导入, 柯里定义<3, 定位包导入末>());
  登记并填(收集包源码, 柯里定义<2, 收集包源码末>());
}

}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 构建基础::包定位
