// HTTP/1.1: the request text, the parsing of responses (untrusted input:
// odd bytes, many headers, large bodies) and the blocking client against a
// small server on 127.0.0.1 in a thread of this process.
#include "标准库/网络/超文本传输协议.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <chrono>
#include <cstring>
#include <functional>
#include <thread>

#include "标准库/网络/传输控制协议.h"
#include "网络测试工具.h"

namespace 超 = 标准库::网络::超文本传输协议;
namespace 传 = 标准库::网络::传输控制协议;

namespace {

using 时钟 = std::chrono::steady_clock;
double 毫秒自(时钟::time_point t) { return std::chrono::duration<double, std::milli>(时钟::now() - t).count(); }

using 串列 = std::vector<std::string>;
串列 读串列(翊文值 l) {
  串列 r;
  for (翊文值 v : 测试::列元素(l)) r.push_back(网络测试::字节(v));
  return r;
}
// Built from the last element to the first, because each step puts its element in front of the
// list so far.
翊文值 造串列(const 串列& v) {
  翊文值 l = 罄();
  for (auto it = v.rbegin(); it != v.rend(); ++it) l = 造缀(测试::串(*it), l);
  return l;
}
using 标头对 = std::vector<std::pair<std::string, std::string>>;
翊文值 标头名(翊文值 h) { return 超::标头记录::取(h, 超::标头域::名称); }
翊文值 标头值(翊文值 h) { return 超::标头记录::取(h, 超::标头域::值); }
翊文值 造标头们(const 标头对& v) {
  翊文值 l = 罄();
  for (auto it = v.rbegin(); it != v.rend(); ++it) l = 造缀(超::标头记录::造({测试::串(it->first), 测试::串(it->second)}), l);
  return l;
}
标头对 读标头们(翊文值 l) {
  标头对 r;
  for (翊文值 h : 测试::列元素(l)) r.push_back({网络测试::字节(标头名(h)), 网络测试::字节(标头值(h))});
  return r;
}
// A response copied into plain C++ values, so it stays valid whatever the collector does. Equality
// compares the headers in order, duplicates included.
struct 响应值 {
  int64_t 码;
  std::string 短语;
  标头对 标头们;
  std::string 正文;
  bool operator==(const 响应值&) const = default;
};
响应值 读响应(翊文值 r) {
  EXPECT_EQ(r.标签, 元组标签(4));
  using 响 = 超::响应记录;
  using enum 超::响应域;
  return {整数值(响::取(r, 状态码)), 网络测试::字节(响::取(r, 原因)), 读标头们(响::取(r, 标头们)),
          网络测试::字节(响::取(r, 正文))};
}
// Used for failure messages. The body is given only by its size, as some tests have bodies of
// megabytes.
std::ostream& operator<<(std::ostream& o, const 响应值& r) {
  o << r.码 << " [" << r.短语 << "] ";
  for (auto& [k, v] : r.标头们) o << "[" << k << ":" << v << "]";
  return o << " body " << r.正文.size() << " bytes";
}

// ---- a server for one connection -------------------------------------------------
// Accepts one connection, reads the request (head and Content-Length body)
// unless told not to, then runs its behaviour and closes. The behaviour may
// wait until the test lets it go on (放行), at the latest 10 s.
class 回环服务 {
 public:
  using 行为 = std::function<void(回环服务&, int)>;
  // Binds to port 0 and reads the chosen port back. The socket is listening before the constructor
  // returns, so a client may connect at once even if the thread has not reached accept. The thread
  // starts last because it uses the listener and the gate.
  explicit 回环服务(行为 f, bool 读请求 = true) : 做(std::move(f)) {
    听 = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(bind(听, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    socklen_t l = sizeof a;
    getsockname(听, reinterpret_cast<sockaddr*>(&a), &l);
    端口 = ntohs(a.sin_port);
    EXPECT_EQ(listen(听, 4), 0);
    EXPECT_EQ(pipe(闸), 0);
    线 = std::thread([this, 读请求] { 服务(读请求); });
  }
  // Opens the gate before joining; otherwise a behaviour that waits in 等放行 would hold the
  // destructor for up to 10 s. The descriptors are closed only after the thread has stopped using
  // them.
  ~回环服务() {
    放行();
    if (线.joinable()) 线.join();
    close(听);
    close(闸[0]);
    close(闸[1]);
  }
  // The exchange lets only the first call write. The byte is never read, so the gate stays open
  // for later waits as well.
  void 放行() {
    if (!已放行.exchange(true)) (void)!write(闸[1], "x", 1);
  }
  // What the server received (once the behaviour ran).
  std::string 收到() {
    // Joining first makes the request text complete and ends the thread's access to it. The call
    // therefore also releases a waiting behaviour, and may be repeated.
    放行();
    if (线.joinable()) 线.join();
    return 请求;
  }
  void 等放行() {
    pollfd p{闸[0], POLLIN, 0};
    poll(&p, 1, 10000);
  }
  // MSG_NOSIGNAL turns a send to a client that has gone into an error, which is ignored, instead
  // of a SIGPIPE that would end the test process.
  static void 发(int fd, const std::string& s) { (void)!send(fd, s.data(), s.size(), MSG_NOSIGNAL); }
  static void 停(int 毫秒) { std::this_thread::sleep_for(std::chrono::milliseconds(毫秒)); }

  int64_t 端口 = 0;

 private:
  void 服务(bool 读请求) {
    pollfd p{听, POLLIN, 0};
    // The limit lets the thread end, and the destructor with it, when a test never connects.
    if (poll(&p, 1, 10000) != 1) return;
    int c = accept(听, nullptr, nullptr);
    if (c < 0) return;
    if (读请求) 读(c);
    做(*this, c);
    // Closing ends the response: the client reads until the end of the stream, so a behaviour that
    // must hold it back has to wait before it returns.
    close(c);
  }
  void 读(int c) {
    char 缓[65536];
    // The needed size is unknown until the head is complete. With the blank line found at 60 and
    // Content-Length 6, it becomes 60 + 4 + 6 = 70 bytes.
    size_t 要 = std::string::npos;
    while (请求.size() < 要) {
      pollfd p{c, POLLIN, 0};
      if (poll(&p, 1, 10000) != 1) return;
      ssize_t n = recv(c, 缓, sizeof 缓, 0);
      if (n <= 0) return;
      请求.append(缓, (size_t)n);
      size_t 头 = 请求.find("\r\n\r\n");
      if (要 == std::string::npos && 头 != std::string::npos) {
        // The field counts only if it lies inside the head, so the same words in a body are
        // ignored. When it is absent, find returns npos, which is not below the head's end, and
        // the body length is 0. The field name, colon and space take 16 characters.
        size_t k = 请求.find("Content-Length: ");
        要 = 头 + 4 + (k < 头 ? std::stoul(请求.substr(k + 16)) : 0);
      }
    }
  }

  行为 做;
  int 听 = -1;
  // A pipe used as a gate: 等放行 polls its read end, 放行 writes to the other.
  int 闸[2] = {-1, -1};
  std::atomic<bool> 已放行{false};
  std::thread 线;
  // Filled by the server thread without a lock; tests read it through 收到, which joins first.
  std::string 请求;
};

std::string 网址(int64_t 端口, const std::string& 路径 = "/") {
  return "http://127.0.0.1:" + std::to_string(端口) + 路径;
}

class 超文本传输协议测试 : public 运行时测试 {
 protected:
  void SetUp() override { 测试::准备(64); }
  // 请求网址 with a time-out; a raise fails the test.
  应用结果 请求(const std::string& 方法, const std::string& 址, const 标头对& 标, const std::string& 体,
                int64_t 超时) {
    // The five arguments: apply the first four, then the last.
    翊文值 部分 = 测试::求值(超::请求网址, {测试::串(方法), 测试::串(址), 造标头们(标), 测试::串(体)});
    return 测试::应用(部分, {整数(超时)});
  }
  // Returns the raised text. Without a raise, or with a value that is not text, it returns an
  // empty string, which matches none of the expected messages.
  std::string 请求抛(const std::string& 址, int64_t 超时) {
    应用结果 r = 请求("GET", 址, {}, "", 超时);
    EXPECT_TRUE(r.抛出);
    return r.抛出 && 是串(r.值) ? 网络测试::字节(r.值) : "";
  }
};

// ---- text ----------------------------------------------------------------------
TEST_F(超文本传输协议测试, 中止为与含换行吗) {
  EXPECT_EQ(测试::所抛(超::中止为, {静态串("停")}), "停");
  struct { const char* 文; bool 有; } 例[] = {{"", false}, {"ab", false}, {"a\rb", true}, {"\n", true}, {"a\r\n", true}};
  for (auto& e : 例) EXPECT_EQ(爻真(测试::求值(超::含换行吗, {静态串(e.文)})), e.有) << e.文;
}

TEST_F(超文本传输协议测试, 按字符串分隔) {
  // Empty pieces are kept, so n separators give n + 1 pieces. The search goes from the left
  // without overlap: "aaa" split at "aa" is an empty piece and "a".
  struct { std::string 符, 文; 串列 果; } 例[] = {
      {"\r\n", "a", {"a"}},
      {"\r\n", "a\r\n", {"a", ""}},
      {"\r\n", "", {""}},
      {",", "a,,b", {"a", "", "b"}},
      {"ab", "xabyab", {"x", "y", ""}},
      {"aa", "aaa", {"", "a"}},
      {"中", "文中字中", {"文", "字", ""}},
      // Pieces, not bytes: a line feed with a continuation byte after it is
      // one piece, no separator.
      {"\n", std::string("a\n\x80" "b\nc"), {std::string("a\n\x80" "b"), "c"}},
  };
  for (auto& e : 例) {
    EXPECT_EQ(读串列(测试::求值(超::按字符串分隔, {测试::串(e.符), 测试::串(e.文)})), e.果) << e.文;
  }
  for (const char* 文 : {"abc", ""})
    EXPECT_EQ(测试::所抛(超::按字符串分隔, {静态串(""), 静态串(文)}), "分隔符不可为空");
}

TEST_F(超文本传输协议测试, 去除开头空白) {
  // Only leading spaces and tabs go; trailing ones stay.
  struct { std::string 文, 果; } 例[] = {
      {"  x ", "x "}, {"\tx", "x"}, {"", ""}, {" \t ", ""}, {"x  ", "x  "},
      {std::string(" \x80x"), std::string(" \x80x")},  // the space is not a piece of its own
  };
  for (auto& e : 例) EXPECT_EQ(测试::文(测试::求值(超::去除开头空白, {测试::串(e.文)})), e.果) << e.文;
}

TEST_F(超文本传输协议测试, 解析标头行) {
  // The first colon divides the line, so a value may contain more of them. White space is removed
  // only at the start of the value: "A :b" keeps the space in its name. Zero bytes pass through on
  // both sides.
  struct { std::string 行, 名, 值; } 例[] = {
      {"Content-Type:  text/html", "Content-Type", "text/html"},
      {"A: b:c", "A", "b:c"},
      {":x", "", "x"},
      {"A :b", "A ", "b"},
      {"A:", "A", ""},
      {"A:\t v ", "A", "v "},
      {std::string("N\0m: v\0w", 8), std::string("N\0m", 3), std::string("v\0w", 3)},
  };
  for (auto& e : 例) {
    翊文值 h = 测试::求值(超::解析标头行, {测试::串(e.行)});
    ASSERT_EQ(h.标签, 元组标签(2));
    EXPECT_EQ(网络测试::字节(标头名(h)), e.名) << e.行;
    EXPECT_EQ(网络测试::字节(标头值(h)), e.值) << e.行;
  }
  EXPECT_EQ(测试::所抛(超::解析标头行, {静态串("abc")}), "无效响应标头：abc");
  EXPECT_EQ(测试::所抛(超::解析标头行, {静态串("")}), "无效响应标头：");
  // A colon with a continuation byte after it is not a colon piece.
  EXPECT_EQ(测试::所抛(超::解析标头行, {测试::串("a:\x80")}), "无效响应标头：a:\x80");
}

TEST_F(超文本传输协议测试, 解析标头行们) {
  EXPECT_EQ(读标头们(测试::求值(超::解析标头行们, {造串列({"A: 1", "B:2", "A: 3"})})),
            (标头对{{"A", "1"}, {"B", "2"}, {"A", "3"}}));
  EXPECT_TRUE(是罄(测试::求值(超::解析标头行们, {罄()})));
  // The first bad line, in order, decides the message.
  EXPECT_EQ(测试::所抛(超::解析标头行们, {造串列({"A: 1", "坏", "也坏"})}), "无效响应标头：坏");
}

TEST_F(超文本传输协议测试, 解析状态行) {
  // The first two spaces divide the line and the rest, inner spaces included, is the reason
  // phrase. The version needs only the prefix "HTTP/", and the code is read as a leading integer,
  // so "301x" gives 301.
  struct { const char* 行; int64_t 码; const char* 短语; } 好[] = {
      {"HTTP/1.1 200 OK", 200, "OK"},
      {"HTTP/1.1 404 Not Found", 404, "Not Found"},
      {"HTTP/1.1 200 ", 200, ""},
      {"HTTP/1.0 100 a  b ", 100, "a  b "},
      {"HTTP/ 599 x", 599, "x"},
      {"HTTP/1.1 +204 x", 204, "x"},
      {"HTTP/1.1 301x y", 301, "y"},
  };
  for (auto& e : 好) {
    翊文值 r = 测试::求值(超::解析状态行, {静态串(e.行)});
    EXPECT_EQ(整数值(超::状态行记录::取(r, 超::状态行域::状态码)), e.码) << e.行;
    EXPECT_EQ(测试::文(超::状态行记录::取(r, 超::状态行域::原因)), e.短语) << e.行;
  }
  // A missing second space is an error, while "200 " with nothing after it is an empty phrase. Two
  // spaces in a row make the code empty, which reads as 0 and falls outside 100 to 599; a number
  // too long for 64 bits falls outside too.
  struct { const char* 行; const char* 消息; } 坏[] = {
      {"HTTP/1.1 200", "响应状态行缺少原因短语"},
      {"HTTP/1.1", "响应状态行缺少状态码"},
      {"http/1.1 200 OK", "响应状态行缺少协议版本"},
      {"", "响应状态行缺少协议版本"},
      {"HTTP/1.1 99 x", "响应状态码超出范围"},
      {"HTTP/1.1 600 x", "响应状态码超出范围"},
      {"HTTP/1.1 abc x", "响应状态码超出范围"},
      {"HTTP/1.1  200 OK", "响应状态码超出范围"},
      {"HTTP/1.1 99999999999999999999 x", "响应状态码超出范围"},
  };
  for (auto& e : 坏) EXPECT_EQ(测试::所抛(超::解析状态行, {静态串(e.行)}), e.消息) << e.行;
}

TEST_F(超文本传输协议测试, 解析响应) {
  // The first blank line ends the head; later ones belong to the body. The third text is 21 bytes
  // long: 19 of head and 2 of body, one of them zero.
  struct { std::string 文; 响应值 果; } 好[] = {
      {"HTTP/1.1 204 No Content\r\n\r\n", {204, "No Content", {}, ""}},
      {"HTTP/1.1 200 OK\r\nA: b\r\nC:d\r\n\r\nx\r\n\r\ny", {200, "OK", {{"A", "b"}, {"C", "d"}}, "x\r\n\r\ny"}},
      {std::string("HTTP/1.1 200 OK\r\n\r\n\0\xff", 21), {200, "OK", {}, std::string("\0\xff", 2)}},
      {"HTTP/1.1 200 OK\r\n\r\n\r\n", {200, "OK", {}, "\r\n"}},
  };
  for (auto& e : 好) EXPECT_EQ(读响应(测试::求值(超::解析响应, {测试::串(e.文)})), e.果);
  struct { const char* 文; const char* 消息; } 坏[] = {
      {"", "响应中没有标头结束标记"},
      {"HTTP/1.1 200 OK\r\n", "响应中没有标头结束标记"},
      {"\r\n\r\nbody", "响应状态行缺少协议版本"},
      {"HTTP/1.1 200 OK\r\nnocolon\r\n\r\n", "无效响应标头：nocolon"},
      // The status line is judged before any header line.
      {"HTTP/1.1 700 OK\r\nnocolon\r\n\r\n", "响应状态码超出范围"},
  };
  for (auto& e : 坏) EXPECT_EQ(测试::所抛(超::解析响应, {静态串(e.文)}), e.消息) << e.文;
}

// A 4x2 grey PNG, whole: its signature holds CR LF, and its first byte is
// a continuation byte of UTF-8.
const unsigned char 图[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d,
    0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x02,
    0x08, 0x00, 0x00, 0x00, 0x00, 0x5a, 0xc3, 0x22, 0xbf, 0x00, 0x00, 0x00,
    0x12, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x60, 0xd0, 0x08, 0xa8,
    0x60, 0x60, 0xd7, 0x0f, 0xaf, 0x07, 0x00, 0x08, 0x20, 0x01, 0xfd, 0xa0,
    0x6c, 0xad, 0xe7, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae,
    0x42, 0x60, 0x82,
};
const std::string 图字节(reinterpret_cast<const char*>(图), sizeof 图);

// The head ends at the first CR LF CR LF whatever follows, and the body is
// every byte after it, byte for byte.
TEST_F(超文本传输协议测试, 解析响应的正文是字节) {
  const std::string 头 = "HTTP/1.1 200 OK\r\n\r\n";
  struct { std::string 文; std::string 正文; } 例[] = {
      {头 + "\x89PNG", "\x89PNG"},
      {头 + "\x80", "\x80"},
      {头 + "\x80" "A\r\n\r\nB", "\x80" "A\r\n\r\nB"},
      {头 + "\xbf\r\n\r\n", "\xbf\r\n\r\n"},
      {头 + "\xe4\xbd", "\xe4\xbd"},  // a character cut short
      {头 + 图字节, 图字节},
  };
  for (auto& e : 例) {
    响应值 r = 读响应(测试::求值(超::解析响应, {测试::串(e.文)}));
    EXPECT_EQ(r, (响应值{200, "OK", {}, e.正文})) << e.文;
  }
  // Every byte first, with and without headers.
  for (int b = 0; b < 256; ++b) {
    // Covers bytes that could join with the preceding line feed into one piece, and also a body
    // that itself starts with CR or LF.
    std::string 正文 = std::string(1, (char)b) + "z";
    响应值 r = 读响应(测试::求值(超::解析响应, {测试::串("HTTP/1.1 200 OK\r\nA: b\r\n\r\n" + 正文)}));
    EXPECT_EQ(r, (响应值{200, "OK", {{"A", "b"}}, 正文})) << b;
  }
}

TEST_F(超文本传输协议测试, 解析响应经得起许多标头与长正文) {
  // A parser that recursed once per header, or copied the rest of the text for each one, would run
  // out of stack or time at 20000 headers. The smaller counts serve runs where 压力 is on.
  const int n = 测试::压力() ? 300 : 20000;
  std::string 文 = "HTTP/1.1 200 OK\r\n";
  for (int i = 0; i < n; ++i) {
    std::string k = std::to_string(i);
    文.append("H").append(k).append(": ").append(k).append("\r\n");
  }
  文 += "\r\n";
  std::string 正文((size_t)(测试::压力() ? 1 << 16 : 1 << 22), 'b');
  文 += 正文;
  // The text is held in a registered static slot so that it survives collections while the parser
  // allocates.
  static 翊文值 原;
  翊文_登记垃圾回收根(静态对象值(&原));
  原 = 测试::串(文);
  响应值 r = 读响应(测试::求值(超::解析响应, {原}));
  ASSERT_EQ(r.标头们.size(), (size_t)n);
  // Header n - 1 at position n - 1 shows that none was lost and that the order was kept.
  EXPECT_EQ(r.标头们[n - 1], (std::pair<std::string, std::string>{"H" + std::to_string(n - 1), std::to_string(n - 1)}));
  EXPECT_EQ(r.正文, 正文);
}

TEST_F(超文本传输协议测试, 编制标头) {
  EXPECT_EQ(测试::文(测试::求值(超::编制标头, {超::标头记录::造({静态串("X"), 静态串("a")})})), "X: a\r\n");
  EXPECT_EQ(测试::文(测试::求值(超::编制标头, {超::标头记录::造({静态串(""), 静态串("v:w")})})), ": v:w\r\n");
  // A colon is refused in a name, where it would move the border between name and value, but is
  // allowed in a value. Line breaks are refused in both, since they would start a new header line.
  struct { const char* 名; const char* 值; const char* 消息; } 坏[] = {
      {"A:B", "v", "标头名称中不可含有冒号"},
      {"A", "x\ny", "标头中不可含有换行符"},
      {"A\r", "v", "标头中不可含有换行符"},
      {"A:\n", "v", "标头中不可含有换行符"},  // the line break is judged first
  };
  for (auto& e : 坏)
    EXPECT_EQ(测试::所抛(超::编制标头, {超::标头记录::造({静态串(e.名), 静态串(e.值)})}), e.消息) << e.名;
  EXPECT_EQ(测试::文(测试::求值(超::编制标头们, {罄()})), "");
  EXPECT_EQ(测试::文(测试::求值(超::编制标头们, {造标头们({{"A", "1"}, {"B", "2"}})})), "A: 1\r\nB: 2\r\n");
  EXPECT_EQ(测试::所抛(超::编制标头们, {造标头们({{"A", "1"}, {"B:", "2"}, {"C", "\n"}})}), "标头名称中不可含有冒号");
}

TEST_F(超文本传输协议测试, 主机标头值) {
  // Port 80 is the default for HTTP and is left out. Other numbers are written as they are,
  // without a range check.
  EXPECT_EQ(测试::文(测试::求值(超::主机标头值, {静态串("h"), 整数(80)})), "h");
  EXPECT_EQ(测试::文(测试::求值(超::主机标头值, {静态串("h"), 整数(8080)})), "h:8080");
  EXPECT_EQ(测试::文(测试::求值(超::主机标头值, {静态串("h"), 整数(-1)})), "h:-1");
}

TEST_F(超文本传输协议测试, 编制请求) {
  // Applies the six arguments in two steps, four and then two; the raise, if there is one, comes
  // out of the second.
  auto 编 = [](const char* 法, const char* 主, int64_t 口, const char* 标, const 标头对& 头, const std::string& 体) {
    翊文值 部分 = 测试::求值(超::编制请求, {静态串(法), 静态串(主), 整数(口), 静态串(标)});
    return 测试::应用(部分, {造标头们(头), 测试::串(体)});
  };
  应用结果 r = 编("GET", "h", 8080, "/a", {}, "");
  ASSERT_FALSE(r.抛出);
  EXPECT_EQ(测试::文(r.值), "GET /a HTTP/1.1\r\nHost: h:8080\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
  r = 编("post", "h", 80, "x y", {{"Host", "o"}, {"K", "v"}}, "你好");
  ASSERT_FALSE(r.抛出);
  // The method is sent as given, not upper-cased, and a caller's Host follows the built-in one
  // instead of replacing it. Content-Length counts bytes: the two characters of the body take 3
  // each, so 6.
  EXPECT_EQ(测试::文(r.值),
            "post x y HTTP/1.1\r\nHost: h\r\nConnection: close\r\nContent-Length: 6\r\nHost: o\r\nK: v\r\n\r\n你好");
  // Rows with two faults fix the order of the checks: method and host, then the target, then the
  // headers.
  struct { const char* 法; const char* 主; const char* 标; 标头对 头; const char* 消息; } 坏[] = {
      {"GET\r", "h", "/", {}, "请求方法和主机中不可含有换行符"},
      {"GET", "h\n", "/\n", {}, "请求方法和主机中不可含有换行符"},
      {"GET", "h", "/\r\nX: y", {}, "请求目标中不可含有换行符"},
      {"GET", "h", "/\n", {{"a:", "b"}}, "请求目标中不可含有换行符"},
      {"GET", "h", "/", {{"a", "b\r"}}, "标头中不可含有换行符"},
  };
  for (auto& e : 坏) {
    r = 编(e.法, e.主, 80, e.标, e.头, "");
    ASSERT_TRUE(r.抛出);
    EXPECT_EQ(测试::文(r.值), e.消息);
  }
}

// ---- addresses ----------------------------------------------------------------
TEST_F(超文本传输协议测试, 解析明文网址) {
  // The host ends at the first slash and the port follows the last colon before it, so "a:b:9" has
  // host "a:b". Without a slash the target is "/" and a query stays in the host. The port is read
  // as a leading integer, which accepts "80abc" and " 8080".
  struct { std::string 址, 主机; int64_t 端口; std::string 目标; } 好[] = {
      {"http://h", "h", 80, "/"},
      {"http://h/", "h", 80, "/"},
      {"http://h/p?q#f", "h", 80, "/p?q#f"},
      {"http://h?q", "h?q", 80, "/"},
      {"http://h:1/", "h", 1, "/"},
      {"http://h:65535", "h", 65535, "/"},
      {"http://h:80abc/x", "h", 80, "/x"},
      {"http://h: 8080/", "h", 8080, "/"},
      {"http://a:b:9/", "a:b", 9, "/"},
      {"http://[::1]:8080/", "[::1]", 8080, "/"},
      {"http://[::1]/", "[:", 1, "/"},  // the last colon is inside the brackets
      {"http://:8080/", "", 8080, "/"},
      {"http://主机:81/路径", "主机", 81, "/路径"},
  };
  for (auto& e : 好) {
    翊文值 r = 测试::求值(超::解析明文网址, {测试::串(e.址)});
    ASSERT_EQ(r.标签, 元组标签(3));
    EXPECT_EQ(测试::文(超::网址记录::取(r, 超::网址域::主机)), e.主机) << e.址;
    EXPECT_EQ(整数值(超::网址记录::取(r, 超::网址域::端口)), e.端口) << e.址;
    EXPECT_EQ(测试::文(超::网址记录::取(r, 超::网址域::目标)), e.目标) << e.址;
  }
  const char* 方案 = "目前只支持以 http:// 开头的明文网址";
  // The scheme is matched with case. A port that does not start with a number reads as 0 and is
  // reported as out of range, like 65536. Only a wholly empty part before the slash counts as a
  // missing host; ":8080" above passes.
  struct { const char* 址; const char* 消息; } 坏[] = {
      {"http://", "网址缺少主机"}, {"http:///x", "网址缺少主机"},
      {"HTTP://h/", 方案}, {"https://h/", 方案}, {"ftp://h", 方案}, {"", 方案}, {"http:/", 方案},
      {"http://h:0/", "网址端口超出范围"}, {"http://h:-1/", "网址端口超出范围"},
      {"http://h:65536/", "网址端口超出范围"}, {"http://h:/", "网址端口超出范围"},
      {"http://h:abc/", "网址端口超出范围"},
  };
  for (auto& e : 坏) EXPECT_EQ(测试::所抛(超::解析明文网址, {静态串(e.址)}), e.消息) << e.址;
  // Address errors come before anything else.
  EXPECT_EQ(请求抛("https://127.0.0.1/", 100), 方案);
}

// ---- the client ----------------------------------------------------------------
TEST_F(超文本传输协议测试, 确认有事件) {
  // Any non-zero event mask is enough, even a hang-up alone. What it means is left to the read or
  // write that follows.
  EXPECT_EQ(种类(测试::求值(超::确认有事件, {传::操作成功构::造(整数(8))})), 种_空值);
  // A wait that succeeds with no event bits has timed out. The results are made by functions so
  // that they are allocated when their row runs.
  struct { 翊文值 (*造)(); std::string 消息; } 坏[] = {
      {[] { return 传::操作成功构::造(整数(0)); }, "网络操作超时"},
      {[] { return 传::暂需等待构::造(整数(0)); }, "等待事件时意外要求再次等待"},
      {[] { return 传::连接已关闭构::造(); }, "等待事件时连接已经关闭"},
      {[] { return 传::操作失败构::造(整数(-22)); }, "等待网络事件失败：Invalid argument"},
  };
  for (auto& e : 坏) EXPECT_EQ(测试::所抛(超::确认有事件, {e.造()}), e.消息);
}

TEST_F(超文本传输协议测试, 请求与分段的响应) {
  // The pauses split the response inside a header line and inside the body, so the client has to
  // join the pieces before parsing.
  回环服务 服([](回环服务&, int c) {
    回环服务::发(c, "HTTP/1.1 200 OK\r\nA");
    回环服务::停(20);
    回环服务::发(c, ": b\r\n\r\nbo");
    回环服务::停(20);
    回环服务::发(c, "dy");
  });
  应用结果 r = 请求("GET", 网址(服.端口, "/p?q#f"), {{"X-K", "v"}}, "", 2000);
  ASSERT_FALSE(r.抛出) << 网络测试::字节(r.值);
  EXPECT_EQ(读响应(r.值), (响应值{200, "OK", {{"A", "b"}}, "body"}));
  // The fragment "#f" goes out as part of the target, and the caller's headers follow the built-in
  // ones.
  EXPECT_EQ(服.收到(), "GET /p?q#f HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(服.端口) +
                          "\r\nConnection: close\r\nContent-Length: 0\r\nX-K: v\r\n\r\n");
}

TEST_F(超文本传输协议测试, 获取与提交) {
  {
    回环服务 服([](回环服务&, int c) { 回环服务::发(c, "HTTP/1.0 201 Created\r\n\r\nok"); });
    // An address without a path is requested as "/".
    翊文值 r = 测试::求值(超::获取, {测试::串("http://127.0.0.1:" + std::to_string(服.端口))});
    EXPECT_EQ(读响应(r), (响应值{201, "Created", {}, "ok"}));
    EXPECT_TRUE(服.收到().starts_with("GET / HTTP/1.1\r\n"));
  }
  {
    回环服务 服([](回环服务&, int c) { 回环服务::发(c, "HTTP/1.1 200 OK\r\n\r\n"); });
    翊文值 r = 测试::求值(超::提交, {测试::串(网址(服.端口, "/f")), 测试::串("你好")});
    EXPECT_EQ(读响应(r).码, 200);
    EXPECT_EQ(服.收到(), "POST /f HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(服.端口) +
                            "\r\nConnection: close\r\nContent-Length: 6\r\n\r\n你好");
  }
  {
    回环服务 服([](回环服务&, int c) { 回环服务::发(c, "HTTP/1.1 500 Oops\r\n\r\n"); });
    // Seven arguments are applied in three steps of four, two and one; the request runs only with
    // the last, the time-out.
    翊文值 部分 = 测试::求值(超::发送请求, {静态串("DELETE"), 静态串("127.0.0.1"), 整数(服.端口), 静态串("/d")});
    部分 = 测试::求值(部分, {罄(), 静态串("")});
    EXPECT_EQ(读响应(测试::求值(部分, {整数(2000)})).短语, "Oops");
    EXPECT_TRUE(服.收到().starts_with("DELETE /d HTTP/1.1\r\n"));
  }
}

TEST_F(超文本传输协议测试, 获取图片) {
  const std::string 头 = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                         std::to_string(图字节.size()) + "\r\n\r\n";
  // The head is captured by reference. It is declared before the server, so it is destroyed after
  // the server's destructor has joined the thread.
  回环服务 服([&头](回环服务&, int c) { 回环服务::发(c, 头 + 图字节); });
  翊文值 r = 测试::求值(超::获取, {测试::串(网址(服.端口, "/a.png"))});
  EXPECT_EQ(读响应(r), (响应值{200, "OK", {{"Content-Type", "image/png"}, {"Content-Length", std::to_string(图字节.size())}}, 图字节}));
}

TEST_F(超文本传输协议测试, 长正文逐段收齐) {
  const size_t 长 = 测试::压力() ? 1u << 18 : 1u << 24;
  std::string 正文(长, 0);
  // The pattern repeats every 251 bytes, which does not divide the 100000-byte portions, so a lost
  // or swapped portion changes the result.
  for (size_t i = 0; i < 长; ++i) 正文[i] = (char)(i * 7 % 251);
  回环服务 服([&正文](回环服务&, int c) {
    回环服务::发(c, "HTTP/1.1 200 OK\r\n\r\n");
    for (size_t i = 0; i < 正文.size(); i += 100000) 回环服务::发(c, 正文.substr(i, 100000));
  });
  应用结果 r = 请求("GET", 网址(服.端口), {}, "", 5000);
  ASSERT_FALSE(r.抛出) << 网络测试::字节(r.值);
  // Compared inside EXPECT_TRUE so that a mismatch does not print two bodies of up to 16 MiB.
  EXPECT_TRUE(读响应(r.值).正文 == 正文);
}

TEST_F(超文本传输协议测试, 服务器的各种失败) {
  struct 例 {
    const char* 名;
    回环服务::行为 做;
    int64_t 超时;
    std::string 消息;
  };
  // A complete head is not enough for a result: in the row that answers but does not close, the
  // client still waits for the end of the stream and times out. Time-out 0 fails as soon as a wait
  // finds nothing ready, and -2 is rejected by the wait itself.
  例 表[] = {
      {"不发一字就关", [](回环服务&, int) {}, 2000, "响应中没有标头结束标记"},
      {"状态行坏", [](回环服务&, int c) { 回环服务::发(c, "HTTX/1.1 200 OK\r\n\r\n"); }, 2000,
       "响应状态行缺少协议版本"},
      {"标头坏", [](回环服务&, int c) { 回环服务::发(c, "HTTP/1.1 200 OK\r\nbad\r\n\r\n"); }, 2000,
       "无效响应标头：bad"},
      {"从不回答", [](回环服务& s, int) { s.等放行(); }, 200, "网络操作超时"},
      {"答后不关", [](回环服务& s, int c) {
         回环服务::发(c, "HTTP/1.1 200 OK\r\n\r\nx");
         s.等放行();
       }, 200, "网络操作超时"},
      {"超时为零", [](回环服务&, int c) {
         回环服务::停(50);
         回环服务::发(c, "HTTP/1.1 200 OK\r\n\r\n");
       }, 0, "网络操作超时"},
      {"超时无效", [](回环服务&, int) {}, -2, "等待网络事件失败：Invalid argument"},
      {"重置连接", [](回环服务&, int c) {
         // Lingering switched on with a time of 0 makes close send a reset instead of an orderly
         // end.
         linger l{1, 0};
         setsockopt(c, SOL_SOCKET, SO_LINGER, &l, sizeof l);
       }, 2000, "读取失败：Connection reset by peer"},
  };
  for (例& e : 表) {
    SCOPED_TRACE(e.名);
    // Taken before the server exists, so its listener and the two ends of its gate account for the
    // 3 added below.
    int 前 = 网络测试::打开的描述符数();
    回环服务 服(e.做);
    auto t = 时钟::now();
    EXPECT_EQ(请求抛(网址(服.端口), e.超时), e.消息);
    if (e.超时 > 0 && e.消息 == "网络操作超时") {
      // Only a lower bound is tested, with a tenth of slack: for 200 ms at least 180 must pass. A
      // busy machine may take longer.
      EXPECT_GE(毫秒自(t), e.超时 * 0.9);
    }
    // Joins the server thread, so the accepted socket is closed before descriptors are counted.
    服.收到();
    // The connection was closed on the way out, whichever step raised.
    EXPECT_EQ(网络测试::打开的描述符数(), 前 + 3);  // the server's listener and gate
  }
}

TEST_F(超文本传输协议测试, 停止读取的服务器使写入超时) {
  int 前 = 网络测试::打开的描述符数();
  // With false the server does not read the request, so the client's send buffer and the server's
  // receive buffer fill up and the write has to wait.
  回环服务 服([](回环服务& s, int) { s.等放行(); }, false);
  std::string 体((size_t)1 << 24, 'p');  // more than the two ends buffer
  auto t = 时钟::now();
  应用结果 r = 请求("POST", 网址(服.端口), {}, 体, 200);
  ASSERT_TRUE(r.抛出);
  EXPECT_EQ(网络测试::字节(r.值), "网络操作超时");
  EXPECT_GE(毫秒自(t), 180);
  服.放行();
  服.收到();
  EXPECT_EQ(网络测试::打开的描述符数(), 前 + 3);
}

TEST_F(超文本传输协议测试, 连接失败) {
  int 前 = 网络测试::打开的描述符数();
  int64_t 空口;
  {
    // The server lives only in this block. Its port is then free with nothing listening, which
    // makes the later connect fail.
    回环服务 服([](回环服务&, int) {});
    空口 = 服.端口;
    int c = 网络测试::回环连接(空口);  // lets the server finish
    close(c);
  }
  // Refused at once or after the writable wait, as the system decides.
  std::string m = 请求抛(网址(空口), 2000);
  EXPECT_TRUE(m == "开始连接失败：Connection refused" || m == "完成连接失败：Connection refused") << m;
  // This address parses with an empty host and port 80, so the error comes from the connect step
  // and not from the address parser.
  EXPECT_EQ(请求抛("http://:80/", 2000), "开始连接失败：Invalid argument");
  // A refused request text comes before any connection.
  EXPECT_EQ(请求抛(网址(空口, "/\r\n"), 2000), "请求目标中不可含有换行符");
  EXPECT_EQ(网络测试::打开的描述符数(), 前);
}

TEST_F(超文本传输协议测试, 向重置的连接写入是写入失败而非信号) {
  std::signal(SIGPIPE, SIG_DFL);  // a stray SIGPIPE must end the test
  int 前 = 网络测试::打开的描述符数();
  // Resets once the body is under way, so the connection was made.
  回环服务 服([](回环服务&, int c) {
    // Waits for the first bytes of the body, then leaves them unread; the close after this
    // behaviour resets the connection while the client is still sending.
    pollfd p{c, POLLIN, 0};
    poll(&p, 1, 10000);
    linger l{1, 0};
    setsockopt(c, SOL_SOCKET, SO_LINGER, &l, sizeof l);
  }, false);
  应用结果 r = 请求("POST", 网址(服.端口), {}, std::string((size_t)1 << 24, 'w'), 2000);
  ASSERT_TRUE(r.抛出);
  std::string m = 网络测试::字节(r.值);
  // The first send after the reset reports it as a reset connection; a later one finds a broken
  // pipe. Timing decides which the client meets.
  EXPECT_TRUE(m == "写入失败：Connection reset by peer" || m == "写入失败：Broken pipe") << m;
  服.收到();
  EXPECT_EQ(网络测试::打开的描述符数(), 前 + 3);
}

TEST_F(超文本传输协议测试, 未完成的连接超时后关闭) {
  // A listener with a backlog of 0 whose one place is taken: a further
  // connect stays in progress.
  翊文值 l = 测试::求值(传::监听, {静态串("127.0.0.1"), 整数(0), 整数(0)});
  int 听 = (int)整数值(传::操作成功构::值(l));
  int64_t 口 = 整数值(传::操作成功构::值(测试::求值(传::获取本地端口, {整数(听)})));
  // Takes the only place in the queue and is never accepted, so it must stay open until both
  // time-outs have been measured.
  int 占 = 网络测试::回环连接(口);
  ASSERT_GE(占, 0);
  翊文值 c = 测试::求值(传::开始连接, {静态串("127.0.0.1"), 整数(口)});
  // The rest of the test needs a connect still in progress; an immediate success would leave
  // nothing to time out.
  ASSERT_EQ(构造号(c), 2u);
  int fd = (int)整数值(传::暂需等待构::等待(c));
  auto t = 时钟::now();
  EXPECT_EQ(测试::所抛(超::等待连接完成, {整数(fd), 整数(100)}), "网络操作超时");
  EXPECT_GE(毫秒自(t), 90);
  // The function owns the descriptor once the wait fails: it closes it before raising, so the
  // caller must not close it again.
  EXPECT_EQ(fcntl(fd, F_GETFD), -1);  // closed
  EXPECT_EQ(errno, EBADF);
  t = 时钟::now();
  // Repeats the case through the whole connect step, which starts its own attempt and has to meet
  // the same time-out.
  EXPECT_EQ(测试::所抛(超::建立连接, {静态串("127.0.0.1"), 整数(口), 整数(100)}), "网络操作超时");
  EXPECT_GE(毫秒自(t), 90);
  close(占);
  close(听);
}

TEST_F(超文本传输协议测试, 传输各步单独使用) {
  回环服务 服([](回环服务&, int c) { 回环服务::发(c, "reply"); });
  翊文值 c = 测试::求值(超::建立连接, {静态串("127.0.0.1"), 整数(服.端口), 整数(2000)});
  ASSERT_EQ(种类(c), 种_整数);
  // The blank line is required: the server reads until it has a complete head, and without one it
  // would not reply before its own 10 s limit.
  std::string 请求 = "A\r\n\r\n";
  EXPECT_EQ(种类(测试::求值(超::写完整, {c, 测试::串(请求), 整数(2000)})), 种_空值);
  // Reads until the server closes and returns the raw bytes, without looking for an HTTP head.
  EXPECT_EQ(测试::文(测试::求值(超::读取完整, {c, 整数(2000)})), "reply");
  EXPECT_EQ(服.收到(), 请求);
  // Reading and writing leave the connection open on success, so a caller of the single steps
  // closes it.
  测试::求值(传::关闭, {c});
  // Nothing to write: no send at all, so even no socket will do.
  EXPECT_EQ(种类(测试::求值(超::写完整, {整数(1ll << 40), 静态串(""), 整数(0)})), 种_空值);
  // A bad descriptor is reported by the first real send, before any wait, so the zero time-out
  // plays no part in the message.
  EXPECT_EQ(测试::所抛(超::写完整, {整数(1ll << 40), 静态串("x"), 整数(0)}), "写入失败：Bad file descriptor");
  EXPECT_EQ(测试::所抛(超::读取完整, {整数(1ll << 40), 整数(0)}), "读取失败：Bad file descriptor");
}

}  // namespace
