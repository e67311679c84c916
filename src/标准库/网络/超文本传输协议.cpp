#include "标准库/网络/超文本传输协议.h"

#include <cstring>
#include <string>

#include "套接字.h"
#include "字符串.h"
#include "数值.h"
#include "标准库/数据结构/爻术.h"
#include "标准库/网络/传输控制协议.h"
#include "标准库/语言核心/异常.h"
#include "编译码工具.h"

namespace 标准库::网络::超文本传输协议 {

翊文值 标头;
翊文值 网址信息;
翊文值 响应;
翊文值 中止为;
翊文值 含换行吗;
翊文值 按字符串分隔;
翊文值 去除开头空白;
翊文值 解析标头行;
翊文值 解析标头行们;
翊文值 解析状态行;
翊文值 解析响应;
翊文值 编制标头;
翊文值 编制标头们;
翊文值 主机标头值;
翊文值 编制请求;
翊文值 确认有事件;
翊文值 等待连接完成;
翊文值 建立连接;
翊文值 写完整;
翊文值 读取完整;
翊文值 发送请求;
翊文值 解析明文网址;
翊文值 请求网址;
翊文值 获取;
翊文值 提交;

namespace {
namespace 传 = 标准库::网络::传输控制协议;

#define 标头匹配 匹配失败文本("（标头）：（名称，值） ⇒ …")
#define 标头列匹配 匹配失败文本("（标头们）：罄 ⇒ …；缀 标头 余下 ⇒ …")
#define 行列匹配 匹配失败文本("（行们）：罄 ⇒ …；缀 行 余下 ⇒ …")
#define 结果匹配 匹配失败文本("（操作结果）：操作成功 值 ⇒ …；暂需等待 值 ⇒ …；连接已关闭 ⇒ …；操作失败 状态 ⇒ …")

// ---- text by pieces ------------------------------------------------------------
// Positions in these texts count pieces: a lead byte (any byte but
// 10xxxxxx) with the continuation bytes after it, and a run of continuation
// bytes at the very start. Pieces of a query equal those of a text at a
// place exactly when its bytes are there, starting at a piece start and
// ending at one (or at the end): so the searches run over bytes.
struct 文 {
  const char* p;
  uint64_t n;
  文 从(uint64_t k) const { return {p + k, n - k}; }
  文 前(uint64_t k) const { return {p, k}; }
  std::string 串() const { return {p, n}; }
};
// Valid until the next allocation that may collect.
文 视(翊文值 s) { return {串字节址(s), 串长(s)}; }

constexpr uint64_t 无 = ~0ull;
const 文 回车换行{"\r\n", 2};
const 文 头尾{"\r\n\r\n", 4};
const 文 冒号{":", 1};
const 文 空格{" ", 1};
const 文 斜线{"/", 1};

bool 片界(文 t, uint64_t k) { return k == 0 || k >= t.n || !是续字节(static_cast<unsigned char>(t.p[k])); }
bool 开头是(文 t, 文 q) { return q.n <= t.n && std::memcmp(t.p, q.p, q.n) == 0 && 片界(t, q.n); }

// The first place of q (never empty) in t, or 无.
uint64_t 左找(文 t, 文 q) {
  uint64_t k = 0;
  while (k + q.n <= t.n) {
    const void* f = memmem(t.p + k, t.n - k, q.p, q.n);
    if (!f) return 无;
    k = (uint64_t)(static_cast<const char*>(f) - t.p);
    if (片界(t, k) && 片界(t, k + q.n)) return k;
    ++k;
  }
  return 无;
}
// The last place of q (never empty) in t, or 无.
uint64_t 右找(文 t, 文 q) {
  if (q.n > t.n) return 无;
  for (uint64_t k = t.n - q.n + 1; k-- > 0;)
    if (片界(t, k) && std::memcmp(t.p + k, q.p, q.n) == 0 && 片界(t, k + q.n)) return k;
  return 无;
}

bool 含换行(文 t) { return std::memchr(t.p, '\r', t.n) || std::memchr(t.p, '\n', t.n); }

// How many leading spaces and tabs, each a piece of its own, 去除开头空白
// drops.
uint64_t 开头空白数(文 t) {
  uint64_t k = 0;
  while (k < t.n && (t.p[k] == ' ' || t.p[k] == '\t') && 片界(t, k + 1)) ++k;
  return k;
}

int64_t 理解(文 t) { return 理解整数值(t.串().c_str()); }


// ---- parsing a response ----------------------------------------------------------
struct 状态行位 {
  int64_t 码;
  uint64_t 短语起;
};

状态行位 析状态行(文 l) {
  if (!开头是(l, {"HTTP/", 5})) throw 翊文事故{"响应状态行缺少协议版本"};
  uint64_t 一 = 左找(l, 空格);
  if (一 == 无) throw 翊文事故{"响应状态行缺少状态码"};
  文 状态及短语 = l.从(一 + 1);
  uint64_t 二 = 左找(状态及短语, 空格);
  if (二 == 无) throw 翊文事故{"响应状态行缺少原因短语"};
  int64_t 码 = 理解(状态及短语.前(二));
  if (!(码 > 99 && 码 < 600)) throw 翊文事故{"响应状态码超出范围"};
  return {码, 一 + 1 + 二 + 1};
}

// The header of the line held in bytes [起, 止) of the string in 源:
// (name before the first colon, the rest without its leading blanks).
template <class 帧>
翊文值 标头于(帧& 上, 翊文值& 源, uint64_t 起, uint64_t 止) {
  文 l = 视(源).从(起).前(止 - 起);
  uint64_t k = 左找(l, 冒号);
  if (k == 无) {
    std::string 消息 = "无效响应标头：" + l.串();
    上.留出(串槽数(消息.size()));  // the raise copies it onto the heap
    throw 翊文事故{消息};
  }
  uint64_t 值起 = k + 1 + 开头空白数(l.从(k + 1));
  上.留出(串槽数(k) + 串槽数(l.n - 值起) + 2);
  l = 视(源).从(起).前(止 - 起);
  翊文值 名 = 造串(l.p, k);
  翊文值 值 = 造串(l.p + 值起, l.n - 值起);
  return 标头记录::造({名, 值});
}

// 解析响应 of the string in 原: the headers gather in 表, the reason in 态.
template <class 帧>
翊文值 解析响应于(帧& 上, 翊文值& 原, 翊文值& 表, 翊文值& 态) {
  文 t = 视(原);
  // The head ends at the first CR LF CR LF, whatever byte follows it: the
  // body is bytes (an image begins with any byte), not pieces of text.
  const void* 末 = memmem(t.p, t.n, 头尾.p, 头尾.n);
  if (!末) throw 翊文事故{"响应中没有标头结束标记"};
  uint64_t 头长 = (uint64_t)(static_cast<const char*>(末) - t.p);
  文 头 = t.前(头长);
  uint64_t 行止 = 左找(头, 回车换行);
  if (行止 == 无) 行止 = 头长;
  状态行位 w = 析状态行(头.前(行止));
  表 = 罄();
  for (uint64_t 起 = 行止 + 2; 起 <= 头长; 上.循环点()) {
    uint64_t k = 左找(视(原).前(头长).从(起), 回车换行);
    uint64_t 止 = k == 无 ? 头长 : 起 + k;
    翊文值 h = 标头于(上, 原, 起, 止);
    表 = 造缀(h, 表);
    起 = 止 + 2;
  }
  uint64_t 全长 = 视(原).n;
  上.留出(串槽数(行止 - w.短语起) + 串槽数(全长 - 头长 - 4) + 4);
  t = 视(原);
  态 = 造串(t.p + w.短语起, 行止 - w.短语起);
  翊文值 正文 = 造串(t.p + 头长 + 4, 全长 - 头长 - 4);
  return 响应记录::造({整数(w.码), 态, 就地反转(表, 罄()), 正文});
}

// ---- composing a request ---------------------------------------------------------
void 加标头(std::string& 出, 文 名, 文 值) {
  if (含换行(名) || 含换行(值)) throw 翊文事故{"标头中不可含有换行符"};
  if (std::memchr(名.p, ':', 名.n)) throw 翊文事故{"标头名称中不可含有冒号"};
  出.append(名.p, 名.n).append(": ").append(值.p, 值.n).append("\r\n");
}
void 加标头(std::string& 出, 翊文值 h) {
  if (种类(h) != 种_元组 || 计数(h) < 2) 原生匹配失败(h, 标头匹配);
  加标头(出, 视(标头记录::取(h, 标头域::名称)), 视(标头记录::取(h, 标头域::值)));
}
void 加标头们(std::string& 出, 翊文值 l) {
  for (; 是缀(l); l = 尾(l)) 加标头(出, 头(l));
  if (!是罄(l)) 原生匹配失败(l, 标头列匹配);
}

std::string 主机值(文 主机, 翊文值 端口) {
  if (端口.载荷 == 80) return 主机.串();
  return 主机.串() + ":" + std::to_string(整数值(端口));
}

std::string 请求文(翊文值 方法, 翊文值 主机, 翊文值 端口, 翊文值 目标, 翊文值 标头们, 翊文值 正文) {
  文 法 = 视(方法), 主 = 视(主机), 标 = 视(目标), 体 = 视(正文);
  if (含换行(法) || 含换行(主)) throw 翊文事故{"请求方法和主机中不可含有换行符"};
  if (含换行(标)) throw 翊文事故{"请求目标中不可含有换行符"};
  std::string 自 = 主机值(主, 端口), 长 = std::to_string(体.n), 出;
  加标头(出, {"Host", 4}, {自.data(), 自.size()});
  加标头(出, {"Connection", 10}, {"close", 5});
  加标头(出, {"Content-Length", 14}, {长.data(), 长.size()});
  std::string 客;
  加标头们(客, 标头们);
  std::string r;
  r.reserve(法.n + 标.n + 出.size() + 客.size() + 体.n + 13);
  r.append(法.p, 法.n).append(" ").append(标.p, 标.n).append(" HTTP/1.1\r\n");
  r.append(出).append(客).append("\r\n").append(体.p, 体.n);
  return r;
}

// ---- the client ------------------------------------------------------------------
std::string 错误文(翊文值 状态) {
  翊文值 s = 翊文_传输控制协议_错误消息(状态);
  return std::string(串址(s), 串长(s));
}

void 确认有事件值(翊文值 r) {
  switch (构造号(r)) {
    case 传::操作成功构::号:
      if (传::操作成功构::值(r).载荷 == 0) throw 翊文事故{"网络操作超时"};
      return;
    case 传::暂需等待构::号: throw 翊文事故{"等待事件时意外要求再次等待"};
    case 传::连接已关闭构::号: throw 翊文事故{"等待事件时连接已经关闭"};
    case 传::操作失败构::号: throw 翊文事故{"等待网络事件失败：" + 错误文(传::操作失败构::错误(r))};
    default: 原生匹配失败(r, 结果匹配);
  }
}

// One answer of a TCP operation: true with the value of 操作成功, false
// with that of 暂需等待; 连接已关闭 raises 关闭时, 操作失败 raises 失败时
// followed by the system's text.
bool 成功否(翊文值 r, const char* 关闭时, const char* 失败时, 翊文值* 值) {
  switch (构造号(r)) {
    case 传::操作成功构::号: *值 = 传::操作成功构::值(r); return true;
    case 传::暂需等待构::号: *值 = 传::暂需等待构::等待(r); return false;
    case 传::连接已关闭构::号: throw 翊文事故{关闭时};
    case 传::操作失败构::号: throw 翊文事故{失败时 + 错误文(传::操作失败构::错误(r))};
    default: 原生匹配失败(r, 结果匹配);
  }
}

// The client's steps run 一轮 until it gives true, passing a safe point
// between rounds, and close the connection whenever they raise: the caller
// never gets it back, and the raise is the same.
template <class 帧, class 轮>
void 逐轮于(帧& 上, const 翊文值& 连接, 轮 一轮) {
  try {
    while (!一轮()) 上.循环点();
  } catch (const 翊文事故&) {
    传::关闭值(连接);
    throw;
  }
}

void 等到(翊文值 连接, int64_t 关注, 翊文值 超时) { 确认有事件值(传::等待值(连接, 整数(关注), 超时)); }

template <class 帧>
翊文值 等待连接完成于(帧& 上, 翊文值 连接, 翊文值 超时) {
  翊文值 完成值;
  逐轮于(上, 连接, [&] {
    等到(连接, 传::可写, 超时);
    if (成功否(传::完成连接值(连接), "连接建立期间被关闭", "完成连接失败：", &完成值)) return true;
    连接 = 完成值;
    return false;
  });
  return 完成值;
}

template <class 帧>
翊文值 建立连接于(帧& 上, 翊文值 主机, 翊文值 端口, 翊文值 超时) {
  翊文值 连接;
  if (成功否(传::开始连接值(主机, 端口), "连接建立期间被关闭", "开始连接失败：", &连接)) return 连接;
  return 等待连接完成于(上, 连接, 超时);
}

// Writes the string in 内容 whole, one send per round from the byte after
// what was accepted.
template <class 帧>
void 写完整于(帧& 上, 翊文值 连接, 翊文值& 内容, 翊文值 超时) {
  uint64_t 位 = 0;
  逐轮于(上, 连接, [&] {
    if (位 == 串长(内容)) return true;
    翊文值 写入数;
    if (!成功否(传::从字节序数写入值(连接, 内容, 整数((int64_t)位)), "写入期间连接被关闭", "写入失败：", &写入数)) {
      等到(连接, 传::可写, 超时);
    } else if (整数值(写入数) > 0) {
      位 += (uint64_t)整数值(写入数);
    } else {
      throw 翊文事故{"写入没有取得进展"};
    }
    return false;
  });
}

// Everything the peer sends until it closes. The pieces gather in one
// growing buffer, so the work is linear in the length.
template <class 帧>
翊文值 读取完整于(帧& 上, 翊文值 连接, 翊文值 超时) {
  std::string 已有;
  逐轮于(上, 连接, [&] {
    翊文值 r = 传::读取值(连接, 整数(4096)), 新内容;
    if (传::连接已关闭构::是(r)) return true;
    if (!成功否(r, "", "读取失败：", &新内容)) {
      等到(连接, 传::可读, 超时);
      return false;
    }
    文 新 = 视(新内容);
    已有.append(新.p, 新.n);
    // No string may be this long: 造串 ends the program as joining the
    // pieces would.
    if (已有.size() > 串长上限) 造串(已有);
    return false;
  });
  return 成串(上, 已有);
}

struct 网址位 {
  uint64_t 主机长;  // the host runs from byte 7
  uint64_t 目标起;  // 无: the target is "/"
  int64_t 端口;
};

网址位 析网址(文 u) {
  if (!开头是(u, {"http://", 7})) throw 翊文事故{"目前只支持以 http:// 开头的明文网址"};
  文 去除方案后 = u.从(7);
  uint64_t 斜线序数 = 左找(去除方案后, 斜线);
  文 主机端口 = 斜线序数 == 无 ? 去除方案后 : 去除方案后.前(斜线序数);
  if (主机端口.n == 0) throw 翊文事故{"网址缺少主机"};
  网址位 w{主机端口.n, 斜线序数 == 无 ? 无 : 7 + 斜线序数, 80};
  uint64_t 冒号序数 = 右找(主机端口, 冒号);
  if (冒号序数 != 无) {
    w.主机长 = 冒号序数;
    w.端口 = 理解(主机端口.从(冒号序数 + 1));
    if (!(w.端口 > 0 && w.端口 < 65536)) throw 翊文事故{"网址端口超出范围"};
  }
  return w;
}

// The host and target of the address in 网址 go to 主机 and 目标; gives the
// port.
template <class 帧>
int64_t 网址于(帧& 上, 翊文值& 网址, 翊文值& 主机, 翊文值& 目标) {
  网址位 w = 析网址(视(网址));
  uint64_t 长 = 视(网址).n;
  上.留出(串槽数(w.主机长) + 串槽数(w.目标起 == 无 ? 0 : 长 - w.目标起));
  文 u = 视(网址);
  主机 = 造串(u.p + 7, w.主机长);
  目标 = w.目标起 == 无 ? 静态串("/") : 造串(u.p + w.目标起, 长 - w.目标起);
  return w.端口;
}

// ---- the definitions ---------------------------------------------------------------
跳转 中止为码(翊文值* 帧) {
  编译帧<> 上{帧, 中止为码};
  if (!上.在入口()) 上.未知序数();
  return 上.尾调用(标准库::语言核心::异常::发生事故, 上.参数());
}

翊文值 含换行吗体(翊文值 文本) { return 常爻(含换行(视(文本))); }

enum class 分隔局 { 果, 局数 };
enum class 分隔参 { 分隔符, 文本, 参数数 };
翊文值 按字符串分隔体(原生帧<分隔参, 分隔局>& 上) {
  using enum 分隔局;
  上[果] = 罄();
  for (uint64_t 起 = 0;; 上.循环点()) {
    uint64_t 符长 = 串长(上.参(分隔参::分隔符));
    if (符长 == 0) throw 翊文事故{"分隔符不可为空"};
    文 余 = 视(上.参(分隔参::文本)).从(起);
    uint64_t k = 左找(余, 视(上.参(分隔参::分隔符)));
    uint64_t 片长 = k == 无 ? 余.n : k;
    上.留出(串槽数(片长) + 2);
    翊文值 片 = 造串(视(上.参(分隔参::文本)).p + 起, 片长);
    上[果] = 造缀(片, 上[果]);
    if (k == 无) return 就地反转(上[果], 罄());
    起 += k + 符长;
  }
}

翊文值 去除开头空白体(原生帧<无参, 无局>& 上) {
  uint64_t k = 开头空白数(视(上.参数()));
  if (k == 0) return 上.参数();
  上.留出(串槽数(串长(上.参数()) - k));
  文 t = 视(上.参数());
  return 造串(t.p + k, t.n - k);
}

enum class 行局 { 行, 局数 };
翊文值 解析标头行体(原生帧<无参, 行局>& 上) {
  using enum 行局;
  上[行] = 上.参数();
  return 标头于(上, 上[行], 0, 串长(上[行]));
}

enum class 行们局 { 余, 行, 果, 局数 };
翊文值 解析标头行们体(原生帧<无参, 行们局>& 上) {
  using enum 行们局;
  上[余] = 上.参数();
  上[果] = 罄();
  for (; 是缀(上[余]); 上.循环点()) {
    上[行] = 头(上[余]);
    上[余] = 尾(上[余]);
    翊文值 h = 标头于(上, 上[行], 0, 串长(上[行]));
    上[果] = 造缀(h, 上[果]);
  }
  if (!是罄(上[余])) 原生匹配失败(上[余], 行列匹配);
  return 就地反转(上[果], 罄());
}

翊文值 解析状态行体(原生帧<无参, 无局>& 上) {
  状态行位 w = 析状态行(视(上.参数()));
  上.留出(串槽数(串长(上.参数()) - w.短语起) + 2);
  文 l = 视(上.参数());
  翊文值 短语 = 造串(l.p + w.短语起, l.n - w.短语起);
  return 状态行记录::造({整数(w.码), 短语});
}

enum class 响应局 { 原, 表, 态, 局数 };
翊文值 解析响应体(原生帧<无参, 响应局>& 上) {
  using enum 响应局;
  上[原] = 上.参数();
  return 解析响应于(上, 上[原], 上[表], 上[态]);
}

翊文值 编制标头体(原生帧<无参, 无局>& 上) {
  std::string 出;
  加标头(出, 上.参数());
  return 成串(上, 出);
}

翊文值 编制标头们体(原生帧<无参, 无局>& 上) {
  std::string 出;
  加标头们(出, 上.参数());
  return 成串(上, 出);
}

enum class 主机标头参 { 主机, 端口, 参数数 };
翊文值 主机标头值体(原生帧<主机标头参>& 上) {
  using enum 主机标头参;
  if (上.参(端口).载荷 == 80) return 上.参(主机);
  return 成串(上, 主机值(视(上.参(主机)), 上.参(端口)));
}

enum class 编制请求参 { 方法, 主机, 端口, 目标, 标头们, 正文, 参数数 };
翊文值 编制请求体(原生帧<编制请求参>& 上) {
  using enum 编制请求参;
  return 成串(上, 请求文(上.参(方法), 上.参(主机), 上.参(端口), 上.参(目标), 上.参(标头们), 上.参(正文)));
}

翊文值 确认有事件体(翊文值 结果) {
  确认有事件值(结果);
  return 元值;
}

enum class 等连接参 { 连接, 超时, 参数数 };
翊文值 等待连接完成体(原生帧<等连接参>& 上) {
  return 等待连接完成于(上, 上.参(等连接参::连接), 上.参(等连接参::超时));
}

enum class 建连接参 { 主机, 端口, 超时, 参数数 };
翊文值 建立连接体(原生帧<建连接参>& 上) {
  using enum 建连接参;
  return 建立连接于(上, 上.参(主机), 上.参(端口), 上.参(超时));
}

enum class 写局 { 内容, 局数 };
enum class 写参 { 连接, 内容, 超时, 参数数 };
翊文值 写完整体(原生帧<写参, 写局>& 上) {
  上[写局::内容] = 上.参(写参::内容);
  写完整于(上, 上.参(写参::连接), 上[写局::内容], 上.参(写参::超时));
  return 元值;
}

enum class 读参 { 连接, 超时, 参数数 };
翊文值 读取完整体(原生帧<读参>& 上) { return 读取完整于(上, 上.参(读参::连接), 上.参(读参::超时)); }

// A request's texts, and the scratch of parsing its response.
enum class 请求局 { 方法, 主机, 目标, 标头们, 正文, 文, 表, 态, 局数 };

template <class 帧>
翊文值 发送于(帧& 上, 翊文值 端口, 翊文值 超时) {
  using enum 请求局;
  std::string 请求 = 请求文(上[方法], 上[主机], 端口, 上[目标], 上[标头们], 上[正文]);
  上[文] = 成串(上, 请求);
  请求 = std::string();
  翊文值 连接 = 建立连接于(上, 上[主机], 端口, 超时);
  写完整于(上, 连接, 上[文], 超时);
  上[文] = 读取完整于(上, 连接, 超时);
  传::关闭值(连接);
  return 解析响应于(上, 上[文], 上[表], 上[态]);
}

enum class 发送参 { 方法, 主机, 端口, 目标, 标头们, 正文, 超时, 参数数 };
翊文值 发送请求体(原生帧<发送参, 请求局>& 上) {
  using enum 请求局;
  上[方法] = 上.参(发送参::方法);
  上[主机] = 上.参(发送参::主机);
  上[目标] = 上.参(发送参::目标);
  上[标头们] = 上.参(发送参::标头们);
  上[正文] = 上.参(发送参::正文);
  return 发送于(上, 上.参(发送参::端口), 上.参(发送参::超时));
}

enum class 网址局 { 网址, 主机, 目标, 局数 };
翊文值 解析明文网址体(原生帧<无参, 网址局>& 上) {
  using enum 网址局;
  上[网址] = 上.参数();
  int64_t 端口 = 网址于(上, 上[网址], 上[主机], 上[目标]);
  return 网址记录::造({上[主机], 整数(端口), 上[目标]});
}

// 请求网址 方法 网址 标头们 正文 超时毫秒数, with the arguments given.
template <class 帧>
翊文值 请求于(帧& 上, 翊文值 法, 翊文值 址, 翊文值 头们, 翊文值 体, 翊文值 超时) {
  using enum 请求局;
  上[方法] = 法;
  上[文] = 址;
  上[标头们] = 头们;
  上[正文] = 体;
  int64_t 端口 = 网址于(上, 上[文], 上[主机], 上[目标]);
  return 发送于(上, 整数(端口), 超时);
}

enum class 请求网址参 { 方法, 网址, 标头们, 正文, 超时, 参数数 };
翊文值 请求网址体(原生帧<请求网址参, 请求局>& 上) {
  using enum 请求网址参;
  return 请求于(上, 上.参(方法), 上.参(网址), 上.参(标头们), 上.参(正文), 上.参(超时));
}

翊文值 获取体(原生帧<无参, 请求局>& 上) {
  return 请求于(上, 静态串("GET"), 上.参数(), 罄(), 静态串(""), 整数(30000));
}

enum class 提交参 { 网址, 正文, 参数数 };
翊文值 提交体(原生帧<提交参, 请求局>& 上) {
  return 请求于(上, 静态串("POST"), 上.参(提交参::网址), 罄(), 上.参(提交参::正文), 整数(30000));
}

void 填() {
  // Tuples at run time: the three types have no value of their own.
  登记并填(标头, 空值);
  登记并填(网址信息, 空值);
  登记并填(响应, 空值);
  登记并填(中止为, 柯里定义<1, 中止为码>());
  登记并填(含换行吗, 原生定义<含换行吗体>());
  登记并填(按字符串分隔, 原生帧定义<分隔参, 分隔局, 按字符串分隔体>());
  登记并填(去除开头空白, 原生帧定义<无参, 无局, 去除开头空白体>());
  登记并填(解析标头行, 原生帧定义<无参, 行局, 解析标头行体>());
  登记并填(解析标头行们, 原生帧定义<无参, 行们局, 解析标头行们体>());
  登记并填(解析状态行, 原生帧定义<无参, 无局, 解析状态行体>());
  登记并填(解析响应, 原生帧定义<无参, 响应局, 解析响应体>());
  登记并填(编制标头, 原生帧定义<无参, 无局, 编制标头体>());
  登记并填(编制标头们, 原生帧定义<无参, 无局, 编制标头们体>());
  登记并填(主机标头值, 原生帧定义<主机标头参, 无局, 主机标头值体>());
  登记并填(编制请求, 原生帧定义<编制请求参, 无局, 编制请求体>());
  登记并填(确认有事件, 原生定义<确认有事件体>());
  登记并填(等待连接完成, 原生帧定义<等连接参, 无局, 等待连接完成体>());
  登记并填(建立连接, 原生帧定义<建连接参, 无局, 建立连接体>());
  登记并填(写完整, 原生帧定义<写参, 写局, 写完整体>());
  登记并填(读取完整, 原生帧定义<读参, 无局, 读取完整体>());
  登记并填(发送请求, 原生帧定义<发送参, 请求局, 发送请求体>());
  登记并填(解析明文网址, 原生帧定义<无参, 网址局, 解析明文网址体>());
  登记并填(请求网址, 原生帧定义<请求网址参, 请求局, 请求网址体>());
  登记并填(获取, 原生帧定义<无参, 请求局, 获取体>());
  登记并填(提交, 原生帧定义<提交参, 请求局, 提交体>());
}
}  // namespace

跳转 初始化(翊文值* 帧) { return 简单初始化<填>(帧); }

}  // namespace 标准库::网络::超文本传输协议
