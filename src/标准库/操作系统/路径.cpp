// Positions in a path are pieces as 串转通字符 cuts them (a lead byte and the
// continuation bytes after it; a leading run of continuation bytes is one
// piece), so a separator byte followed by a stray continuation byte is no
// separator. The string module's search, substring and prefix tests are done
// here on the bytes with the same results: every text compared against is a
// single ASCII piece, which stands at byte i exactly when its byte is there
// and no continuation byte follows it.
#include "标准库/操作系统/路径.h"

#include <cstring>

#include "字符串.h"
#include "标准库/控制/惰性求值.h"
#include "标准库/操作系统/系统名称.h"
#include "标准库/数据结构/爻术.h"
#include "编译码工具.h"

namespace 标准库::操作系统::路径 {

翊文值 路径分隔符;
翊文值 获取文件夹名;
翊文值 获取文件名;
翊文值 路径合并;
翊文值 路径名是绝对路径;

namespace {
// The piece at byte i is the one ASCII byte c.
bool 片是(字节 t, uint64_t i, char c) {
  return i < t.n && t.p[i] == (unsigned char)c && (i + 1 == t.n || !是续字节(t.p[i + 1]));
}

// The separator is a one-byte string, fixed when the module starts.
char 分隔() { return 串字节址(路径分隔符)[0]; }

// The byte index of the last separator piece (串从右搜索单个), or -1.
int64_t 末分隔(字节 t) {
  char c = 分隔();
  for (uint64_t i = t.n; i > 0; --i)
    if (片是(t, i - 1, c)) return (int64_t)(i - 1);
  return -1;
}

// Bytes [始, 始 + 长) of the argument of 上 as a new string; room first.
翊文值 截取(原生帧<无参>& 上, uint64_t 始, uint64_t 长) {
  if (长 == 0) return 静态串("", 0);
  上.留出(串槽数(长));
  return 造串(串字节址(上.参数()) + 始, 长);
}

// The pieces before the last separator; none gives "".
翊文值 文件夹名体(原生帧<无参>& 上) {
  int64_t j = 末分隔(字节之(上.参数()));
  return 截取(上, 0, j < 0 ? 0 : (uint64_t)j);
}

// After the folder part and its separator. An empty folder part (no
// separator, or only one at the very start) gives the path itself.
翊文值 文件名体(原生帧<无参>& 上) {
  字节 t = 字节之(上.参数());
  int64_t j = 末分隔(t);
  if (j <= 0) return 上.参数();
  return 截取(上, (uint64_t)j + 1, t.n - (uint64_t)j - 1);
}

// 路径合并 a b. Leading "./" pieces of b go one by one (the join restarts
// on what is left, so "." left over gives a); then one separator stands at
// the seam: one of two is dropped, a missing one is put in. An empty a gets
// none of its own, so "" and b give "/b", and a and "" give "a/".
enum class 合并参 { 甲, 乙, 参数数 };
翊文值 合并体(原生帧<合并参>& 上) {
  using enum 合并参;
  char c = 分隔();
  uint64_t k = 0;  // where the rest of b starts
  for (;;) {
    字节 b = 字节之(上.参(乙));
    if (b.n - k == 1 && b.p[k] == '.') return 上.参(甲);
    if (片是(b, k, '.') && 片是(b, k + 1, c)) {
      k += 2;
      continue;
    }
    break;
  }
  字节 a = 字节之(上.参(甲)), b = 字节之(上.参(乙));
  bool e = a.n > 0 && a.p[a.n - 1] == (unsigned char)c;  // the last piece is then c alone
  bool s = 片是(b, k, c);
  uint64_t 去 = e && s ? 1 : 0, 添 = !e && !s ? 1 : 0;
  uint64_t 后 = b.n - k - 去, 和 = a.n + 添 + 后;
  // A result too long for a string: the join service measures the three
  // parts and ends the program before it allocates, so the rest of b may be
  // a view of b's own bytes (it runs to b's closing zero byte).
  if (和 >= 0xFFFFFFFFull) {
    翊文值 余 = 静态串(reinterpret_cast<const char*>(b.p) + k + 去, 后);
    翊文值 组 = 造元组({上.参(甲), 添 ? 路径分隔符 : 静态串("", 0), 余});
    return 翊文_通字符拼接(运行时数组(组, 3));
  }
  上.留出(串槽数(和));
  翊文值 v;
  char* d = 新建串(和, &v);
  a = 字节之(上.参(甲));
  b = 字节之(上.参(乙));
  if (a.n) std::memcpy(d, a.p, a.n);
  if (添) d[a.n] = c;
  if (后) std::memcpy(d + a.n + 添, b.p + k + 去, 后);
  return v;
}

// "/" first, any piece followed by ":" and "/", or "file://"; a backslash is
// never taken for a separator here.
翊文值 绝对体(翊文值 路径) {
  字节 t = 字节之(路径);
  if (t.n == 0) return 常爻(false);
  uint64_t e = 1;  // the end of the first piece
  while (e < t.n && 是续字节(t.p[e])) ++e;
  bool 是 = (e == 1 && t.p[0] == '/') || (片是(t, e, ':') && 片是(t, e + 1, '/')) ||
            (t.n >= 7 && std::memcmp(t.p, "file://", 7) == 0 && 片是(t, 6, '/'));
  return 常爻(是);
}
}  // namespace

// The separator is the value of 行 当前系统是微软Windows, then the functions.
enum class 初始化步 { 入口 = 1, 得系统 };

跳转 初始化(翊文值* 帧) {
  编译帧<无局, 初始化步> 上{帧, 初始化};
  switch (上.步()) {
    case 初始化步::入口:
      登记(路径分隔符);
      return 上.调用(控制::惰性求值::行, 系统名称::当前系统是微软Windows, 初始化步::得系统);
    case 初始化步::得系统:
      路径分隔符 = 爻真(上.结果()) ? 静态串("\\", 1) : 静态串("/", 1);
      登记并填(获取文件夹名, 原生帧定义<无参, 无局, 文件夹名体>());
      登记并填(获取文件名, 原生帧定义<无参, 无局, 文件名体>());
      登记并填(路径合并, 原生帧定义<合并参, 无局, 合并体>());
      登记并填(路径名是绝对路径, 原生定义<绝对体>());
      return 上.返回(空值);
    default: 上.未知序数();
  }
}

}  // namespace 标准库::操作系统::路径
