// A line ends at a piece "\n" and a field at a piece "\t", as 按字符分段
// cuts them; the writer refuses fields holding such a piece, so what it
// writes reads back field for field.
#include "构建基础/包上下文.h"

#include <cstring>
#include <string>

#include "包上下文存储.h"
#include "文件.h"
#include "构建基础/包定位.h"
#include "标准库/操作系统/文件系统.h"
#include "标准库/操作系统/路径.h"

namespace 构建基础::包上下文 {

翊文值 包上下文索引;
翊文值 包上下文缓存号;
翊文值 编码包上下文;
翊文值 解码上下文依赖;
翊文值 解码包上下文;
翊文值 启用包上下文;
翊文值 已启用包上下文;
翊文值 解析上下文导入;
翊文值 确认包上下文输入;

namespace 定位 = 构建基础::包定位;
namespace 路 = 标准库::操作系统::路径;
using 定位::下格;
using 定位::项;
using 定位::标识域;
using 定位::记录域;

bool 已启用() { return 串长(翊文_读取引用(包上下文缓存号)) != 0; }

namespace {

const char 头行[] = "翊构包上下文二";

bool 同(翊文值 a, 翊文值 b) { return 爻真(翊文_字符串相等(a, b)); }
bool 空串(翊文值 s) { return 串长(s) == 0; }

#define 记录匹配(式) 匹配失败文本("（" 式 "）：（所有者，包名，包文件路径，直接依赖） ⇒ …")
#define 标识匹配(式) 匹配失败文本("（" 式 "）：（所有者，包名） ⇒ …")
#define 列匹配(式) 匹配失败文本("（" 式 "）：罄 ⇒ …；缀 头 尾 ⇒ …")

// The fields of one record in line order: 所有者, 包名, 包文件路径, then
// each dependency's 所有者 and 包名.
template <class 看法>
void 各字段(翊文值 记, 看法 看) {
  const char* 文本 = 记录匹配("编码包上下文 索引");
  看(项(记, 记录域::所有者, 文本));
  看(项(记, 记录域::包名, 文本));
  看(项(记, 记录域::包文件路径, 文本));
  for (翊文值 l = 项(记, 记录域::直接依赖, 文本); 下格(l, 列匹配("编码包上下文 索引")); l = 尾(l)) {
    看(项(头(l), 标识域::所有者, 标识匹配("编码包上下文 索引")));
    看(项(头(l), 标识域::包名, 标识匹配("编码包上下文 索引")));
  }
}

// 编码包上下文 索引: the header line, then one line per record with its
// fields between tabs. Every field is checked before anything is written.
翊文值 编码体(原生帧<无参>& 上) {
  uint64_t 和 = sizeof 头行;  // the header and its newline
  bool 首行 = true;
  for (翊文值 l = 上.参数(); 下格(l, 列匹配("编码包上下文 索引")); l = 尾(l)) {
    if (!首行) ++和;
    首行 = false;
    bool 首 = true;
    各字段(头(l), [&](翊文值 f) {
      字节 t = 字节之(f);
      for (uint64_t i = 0; i < t.n; ++i)
        if (定位::片是(t, i, '\n') || 定位::片是(t, i, '\t')) throw 翊文事故{"包上下文字段不能包含换行或制表符"};
      和 += t.n + (首 ? 0 : 1);
      首 = false;
    });
  }
  if (和 < 串长上限) 上.留出(串槽数(和));
  翊文值 v;
  char* d = 新建串(和, &v);
  std::memcpy(d, 头行, sizeof 头行 - 1);
  d += sizeof 头行 - 1;
  *d++ = '\n';
  首行 = true;
  for (翊文值 l = 上.参数(); 是缀(l); l = 尾(l)) {
    if (!首行) *d++ = '\n';
    首行 = false;
    bool 首 = true;
    各字段(头(l), [&](翊文值 f) {
      if (!首) *d++ = '\t';
      首 = false;
      uint64_t n = 串长(f);
      if (n) std::memcpy(d, 串字节址(f), n);
      d += n;
    });
  }
  return v;
}

// 解码上下文依赖 字段们: the fields read as (所有者, 包名) pairs.
enum class 依赖局 { 余, 果, 局数 };
翊文值 解码依赖体(原生帧<无参, 依赖局>& 上) {
  using enum 依赖局;
  上[余] = 上.参数();
  上[果] = 罄();
  for (;;) {
    翊文值 l = 上[余];
    if (!下格(l, 列匹配("解码上下文依赖 字段们"))) break;
    翊文值 后 = 尾(l);
    if (!下格(后, 列匹配("解码上下文依赖 字段们"))) throw 翊文事故{"包上下文依赖字段必须成对出现"};
    翊文值 主 = 头(l), 名 = 头(后);
    if (!空串(主)) 定位::查名称段(主);
    定位::查名称段(名);
    上[果] = 造缀(定位::包标识记::造({主, 名}), 上[果]);
    上[余] = 尾(后);
    上.循环点();
  }
  return 就地反转(上[果], 罄());
}

// 解码包上下文 文本: every line decoded in order, then the records inserted
// in that order, so a fault inside a line comes before a clash.
enum class 解码局 { 行们, 段, 记们, 索, 局数 };  // records newest first
enum class 解码步 { 入口 = 1, 得行们, 得字段, 得依赖, 得短名, 已插入 };
using 解码帧 = 编译帧<解码局, 解码步>;

跳转 下个插入(const 解码帧& 上) {
  using enum 解码局;
  翊文值 l = 上[记们];
  if (!是缀(l)) return 上.返回(上[索]);
  上[记们] = 尾(l);
  return 上.依次调用(定位::插入包索引, {头(l), 上[索]}, 解码步::已插入);
}

跳转 下一行(const 解码帧& 上) {
  using enum 解码局;
  while (是缀(上[行们]) && 空串(头(上[行们]))) 上[行们] = 尾(上[行们]);
  翊文值 l = 上[行们];
  if (是缀(l)) {
    上[行们] = 尾(l);
    return 上.依次调用(定位::按字符分段, {静态串("\t"), 头(l)}, 解码步::得字段);
  }
  上[记们] = 就地反转(上[记们], 罄());
  上[索] = 罄();
  return 下个插入(上);
}

// Field i of the line being decoded (it has at least three).
翊文值 段项(const 解码帧& 上, unsigned i) {
  翊文值 l = 上[解码局::段];
  while (i--) l = 尾(l);
  return 头(l);
}

跳转 解码末(翊文值* 帧) {
  using enum 解码局;
  解码帧 上{帧, 解码末};
  switch (上.步()) {
    case 解码步::入口: return 上.依次调用(定位::按字符分段, {静态串("\n"), 上.参数()}, 解码步::得行们);
    case 解码步::得行们: {
      翊文值 l = 上.结果();
      if (!是缀(l) || !同(头(l), 静态串(头行))) return 上.事故("不支持的包上下文格式");
      上[行们] = 尾(l);
      上[记们] = 罄();
      return 下一行(上);
    }
    case 解码步::得字段:
      return 原生步(上, [&] {
        上[段] = 上.结果();
        翊文值 坏;
        if (列长(上[段], &坏) < 3) throw 翊文事故{"包上下文记录不完整"};
        if (!空串(段项(上, 0))) 定位::查名称段(段项(上, 0));
        定位::查名称段(段项(上, 1));
        return 上.调用(定位::包文件短名, 段项(上, 2), 解码步::得短名);
      });
    case 解码步::得短名:
      return 原生步(上, [&] {
        if (!同(上.结果(), 段项(上, 1))) throw 翊文事故{"上下文包名与包文件名不一致"};
        if (!同(翊文_取得真实路径(段项(上, 2)), 段项(上, 2)))
          throw 翊文事故{"包上下文要求规范的绝对包文件路径"};
        return 上.调用(解码上下文依赖, 尾(尾(尾(上[段]))), 解码步::得依赖);
      });
    case 解码步::得依赖:
      return 原生步(上, [&] {
        翊文值 记 = 定位::包记录记::造({段项(上, 0), 段项(上, 1), 段项(上, 2), 上.结果()});
        定位::查可见包名(记);
        上[记们] = 造缀(记, 上[记们]);
        return 下一行(上);
      });
    case 解码步::已插入: 上[索] = 上.结果(); return 下个插入(上);
    default: 上.未知序数();
  }
}

// 启用包上下文 路径: read, decode, write again normalised, store; only then
// are the cells written, the index first.
enum class 启用局 { 索, 局数 };
enum class 启用步 { 入口 = 1, 得缓存号, 得编码, 得索引, 得文本 };
跳转 启用末(翊文值* 帧) {
  using enum 启用局;
  编译帧<启用局, 启用步> 上{帧, 启用末};
  switch (上.步()) {
    case 启用步::入口: return 上.调用(标准库::操作系统::文件系统::读文件, 上.参数(), 启用步::得文本);
    case 启用步::得文本: return 上.全调用<1, 解码末>({上.结果()}, 启用步::得索引);
    case 启用步::得索引: 上[索] = 上.结果(); return 上.调用(编码包上下文, 上[索], 启用步::得编码);
    case 启用步::得编码: {
      翊文值 存处 = 翊文_存放包上下文(上.结果());
      翊文_写入引用(上[索], 包上下文索引);
      return 上.调用(路::获取文件名, 存处, 启用步::得缓存号);
    }
    case 启用步::得缓存号: 翊文_写入引用(上.结果(), 包上下文缓存号); return 上.返回(元值);
    default: 上.未知序数();
  }
}

翊文值 已启用体(翊文值 /* 元值 */) { return 常爻(已启用()); }

// 解析上下文导入 文件 段们: the importing package is the one holding the
// file's real path; the import resolves from there.
enum class 导入局 { 索, 局数 };
enum class 导入步 { 入口 = 1, 得所属 };
enum class 导入参 { 文件, 段们, 参数数 };
跳转 解析导入末(翊文值* 帧) {
  using enum 导入局;
  编译帧<导入局, 导入步, 导入参> 上{帧, 解析导入末};
  switch (上.步()) {
    case 导入步::入口: {
      上[索] = 翊文_读取引用(包上下文索引);
      翊文值 实 = 翊文_取得真实路径(上.参(导入参::文件));
      return 上.依次调用(定位::所属包, {上[索], 实}, 导入步::得所属);
    }
    case 导入步::得所属: return 上.依次尾调用(定位::定位包导入, {上[索], 上.结果(), 上.参数()});
    default: 上.未知序数();
  }
}

// 确认包上下文输入 文件: a context is enabled, the file is no description
// file and lies in a known package.
enum class 确认步 { 入口 = 1, 已确认 };
跳转 确认输入末(翊文值* 帧) {
  编译帧<无局, 确认步> 上{帧, 确认输入末};
  switch (上.步()) {
    case 确认步::入口: {
      if (!已启用()) return 上.事故(缺少包上下文);
      if (定位::是包描述文件名(上.参数())) return 上.事故("包描述文件不能作为编译入口");
      翊文值 实 = 翊文_取得真实路径(上.参数());
      return 上.依次调用(定位::所属包, {翊文_读取引用(包上下文索引), 实}, 确认步::已确认);
    }
    case 确认步::已确认: return 上.返回(元值);
    default: 上.未知序数();
  }
}

void 填() {
  登记并填(包上下文索引, 翊文_新建引用(罄()));
  登记并填(包上下文缓存号, 翊文_新建引用(静态串("", 0)));
  登记并填(编码包上下文, 原生帧定义<无参, 无局, 编码体>());
  登记并填(解码上下文依赖, 原生帧定义<无参, 依赖局, 解码依赖体>());
  登记并填(解码包上下文, 柯里定义<1, 解码末>());
  登记并填(启用包上下文, 柯里定义<1, 启用末>());
  登记并填(已启用包上下文, 原生定义<已启用体>());
  登记并填(解析上下文导入, 柯里定义<2, 解析导入末>());
  登记并填(确认包上下文输入, 柯里定义<1, 确认输入末>());
}

}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 构建基础::包上下文
