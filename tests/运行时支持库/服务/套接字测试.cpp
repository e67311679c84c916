#include "套接字.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "信号流.h"
#include "测试工具.h"

namespace {

int64_t 状(翊文值 r) { return 整数值(状态对::取(r, 状态对域::状态)); }
翊文值 值(翊文值 r) { return 状态对::取(r, 状态对域::值); }
int64_t 整(翊文值 r) { return 整数值(值(r)); }
std::string 字节(翊文值 v) { return std::string(串址(v), 串长(v)); }

// Every service answers a fresh two-slot pair.
void 应为结果(翊文值 r, int64_t 状态) {
  ASSERT_EQ(种类(r), 种_元组);
  ASSERT_EQ(计数(r), 2u);
  EXPECT_EQ(状(r), 状态) << std::strerror((int)(状(r) < 0 ? -状(r) : 状(r)));
}

bool 非阻塞且执行时关闭(int fd) {
  return (fcntl(fd, F_GETFL) & O_NONBLOCK) && (fcntl(fd, F_GETFD) & FD_CLOEXEC);
}

class 套接字测试 : public 运行时测试 {
 protected:
  std::vector<int> 待关;
  int 听 = -1;
  int64_t 口 = 0;

  void SetUp() override {
    运行时测试::SetUp();
    std::signal(SIGPIPE, SIG_DFL);  // a stray SIGPIPE must kill the test
    翊文值 r = 翊文_传输控制协议_监听(静态串("127.0.0.1"), 整数(0), 整数(16));
    ASSERT_EQ(状(r), 0);
    听 = (int)整(r);
    待关.push_back(听);
    翊文值 p = 翊文_传输控制协议_获取本地端口(整数(听));
    ASSERT_EQ(状(p), 0);
    口 = 整(p);
  }
  void TearDown() override {
    for (int fd : 待关) close(fd);
  }
  int 记(int fd) {
    待关.push_back(fd);
    return fd;
  }
  // fd was closed by the test itself.
  void 忘(int fd) { std::erase(待关, fd); }
  // Blocks (no limit) until fd is ready for 关注; returns the bits.
  int64_t 等到(int fd, int64_t 关注) {
    翊文值 r = 翊文_传输控制协议_等待(整数(fd), 整数(关注), 整数(-1));
    EXPECT_EQ(状(r), 0);
    return 整(r);
  }
  // Connects a client to the listener, completing it if it was left in
  // progress; returns {client, accepted}.
  std::pair<int, int> 连上() {
    翊文值 c = 翊文_传输控制协议_开始连接(静态串("127.0.0.1"), 整数(口));
    EXPECT_TRUE(状(c) == 0 || 状(c) == 1) << 状(c);
    int 客 = 记((int)整(c));
    if (状(c) == 1) {
      EXPECT_TRUE(等到(客, 2) & 2);
      翊文值 f = 翊文_传输控制协议_完成连接(整数(客));
      EXPECT_EQ(状(f), 0);
      EXPECT_EQ(整(f), 客);
    }
    EXPECT_TRUE(等到(听, 1) & 1);
    翊文值 a = 翊文_传输控制协议_接受(整数(听));
    EXPECT_EQ(状(a), 0);
    return {客, 记((int)整(a))};
  }
};

TEST_F(套接字测试, 参数越界为无效参数且不建套接字) {
  struct { const char* 主机; int64_t 端口, 积压; } 听例[] = {
      {"127.0.0.1", 65536, 1}, {"127.0.0.1", -1, 1}, {"127.0.0.1", 0, -1},
      {"127.0.0.1", 0, 1ll << 31}, {"", 70000, 1},
  };
  for (auto& e : 听例) {
    翊文值 r = 翊文_传输控制协议_监听(静态串(e.主机), 整数(e.端口), 整数(e.积压));
    应为结果(r, -EINVAL);
    EXPECT_EQ(整(r), -1) << e.端口 << " " << e.积压;
  }
  struct { const char* 主机; int64_t 端口; } 连例[] = {
      {"", 80}, {"127.0.0.1", 65536}, {"127.0.0.1", -1},
  };
  for (auto& e : 连例) {
    翊文值 r = 翊文_传输控制协议_开始连接(静态串(e.主机), 整数(e.端口));
    应为结果(r, -EINVAL);
    EXPECT_EQ(整(r), -1) << e.主机 << ":" << e.端口;
  }
  // A zero byte would cut the host name short: refused, not resolved.
  static const char 截断[] = "127.0.0.1\0evil";
  翊文值 主机 = 静态串(截断, sizeof 截断 - 1);
  EXPECT_EQ(状(翊文_传输控制协议_监听(主机, 整数(0), 整数(1))), -EINVAL);
  EXPECT_EQ(状(翊文_传输控制协议_开始连接(主机, 整数(口))), -EINVAL);
}

TEST_F(套接字测试, 监听端口零由系统选口且无连接时接受未就绪) {
  for (const char* 主机 : {"127.0.0.1", ""}) {
    翊文值 r = 翊文_传输控制协议_监听(静态串(主机), 整数(0), 整数(0));
    应为结果(r, 0);
    int fd = 记((int)整(r));
    EXPECT_TRUE(非阻塞且执行时关闭(fd)) << 主机;
    翊文值 p = 翊文_传输控制协议_获取本地端口(整数(fd));
    应为结果(p, 0);
    EXPECT_GT(整(p), 0);
    EXPECT_LE(整(p), 65535);
    翊文值 a = 翊文_传输控制协议_接受(整数(fd));
    应为结果(a, 1);
    EXPECT_EQ(整(a), -1);
  }
}

int 打开的描述符数() {
  int n = 0;
  for (auto& e : std::filesystem::directory_iterator("/proc/self/fd")) n += e.path().filename() != ".";
  return n;
}

TEST_F(套接字测试, 监听已占用端口报系统错误且不留套接字) {
  int 前 = 打开的描述符数();
  // Another listener holds the port (address reuse does not lift that).
  翊文值 r = 翊文_传输控制协议_监听(静态串("127.0.0.1"), 整数(口), 整数(1));
  应为结果(r, -EADDRINUSE);
  EXPECT_EQ(整(r), -1);
  EXPECT_EQ(打开的描述符数(), 前);
}

TEST_F(套接字测试, 连接接受收发) {
  auto [客, 服] = 连上();
  EXPECT_TRUE(非阻塞且执行时关闭(客));
  EXPECT_TRUE(非阻塞且执行时关闭(服));

  // Nothing sent yet: would block, with the static empty string.
  翊文值 r = 翊文_传输控制协议_读取(整数(服), 整数(16));
  应为结果(r, 1);
  EXPECT_EQ(种类(值(r)), 种_静态字节串);
  EXPECT_EQ(串长(值(r)), 0u);
  r = 翊文_传输控制协议_读取字节串(整数(服), 整数(16));
  应为结果(r, 1);
  EXPECT_EQ(种类(值(r)), 种_堆字节串);
  EXPECT_EQ(串长(值(r)), 0u);

  // Writes from an offset: (status, bytes sent).
  翊文值 内容 = 测试::串("hello");
  struct { int64_t 起, 状态, 数; } 写例[] = {{0, 0, 5}, {2, 0, 3}, {5, 0, 0}, {6, -EINVAL, 0}, {-1, -EINVAL, 0}};
  for (auto& e : 写例) {
    翊文值 w = 翊文_传输控制协议_从字节序数写入(整数(客), 内容, 整数(e.起));
    应为结果(w, e.状态);
    EXPECT_EQ(整(w), e.数) << e.起;
  }
  EXPECT_TRUE(等到(服, 1) & 1);
  // A receive takes what is there, at most 最多 bytes.
  r = 翊文_传输控制协议_读取(整数(服), 整数(6));
  应为结果(r, 0);
  EXPECT_EQ(种类(值(r)), 种_堆字节串);
  EXPECT_EQ(字节(值(r)), "hellol");
  r = 翊文_传输控制协议_读取(整数(服), 整数(4096));
  应为结果(r, 0);
  EXPECT_EQ(字节(值(r)), "lo");

  // Byte strings carry zero bytes both ways, and the other direction works.
  const std::string 二进制("\0a\0\xff", 4);
  翊文值 w = 翊文_传输控制协议_从字节序数写入字节串(整数(服), 测试::串(二进制), 整数(1));
  应为结果(w, 0);
  EXPECT_EQ(整(w), 3);
  EXPECT_TRUE(等到(客, 1) & 1);
  r = 翊文_传输控制协议_读取字节串(整数(客), 整数(100));
  应为结果(r, 0);
  EXPECT_EQ(字节(值(r)), 二进制.substr(1));
}

TEST_F(套接字测试, 读取数量边界) {
  auto [客, 服] = 连上();
  (void)客;
  struct { bool 字节串; uint64_t 最多; int64_t 状态; } 例[] = {
      {false, 0, 0},
      {false, 4294967295ull, -EINVAL},
      {false, (uint64_t)-1, -EINVAL},
      {true, 0, 0},
      {true, 4294967296ull, -EINVAL},
      {true, (uint64_t)-1, -EINVAL},
  };
  for (auto& e : 例) {
    翊文值 m{e.最多, (int64_t)e.最多 < 0 ? 0xFFFFFFFFFFFFFF02ull : (uint64_t)种_整数};
    翊文值 r = e.字节串 ? 翊文_传输控制协议_读取字节串(整数(服), m) : 翊文_传输控制协议_读取(整数(服), m);
    应为结果(r, e.状态);
    EXPECT_EQ(串长(值(r)), 0u) << e.最多;
    // Empty byte strings are always new heap strings; the text read gives
    // the static empty string.
    EXPECT_EQ(种类(值(r)), e.字节串 ? 种_堆字节串 : 种_静态字节串) << e.最多;
  }
}

TEST_F(套接字测试, 关闭写入后对端读到流末) {
  auto [客, 服] = 连上();
  应为结果(翊文_传输控制协议_关闭写入(整数(客)), 0);
  EXPECT_TRUE(等到(服, 1) & 1);
  翊文值 r = 翊文_传输控制协议_读取(整数(服), 整数(8));
  应为结果(r, 2);
  EXPECT_EQ(串长(值(r)), 0u);
  r = 翊文_传输控制协议_读取字节串(整数(服), 整数(8));
  应为结果(r, 2);
  EXPECT_EQ(种类(值(r)), 种_堆字节串);
  // Only the one direction is shut: the server can still answer.
  EXPECT_EQ(状(翊文_传输控制协议_从字节序数写入(整数(服), 静态串("ok"), 整数(0))), 0);
  EXPECT_TRUE(等到(客, 1) & 1);
  EXPECT_EQ(字节(值(翊文_传输控制协议_读取(整数(客), 整数(8)))), "ok");
  // Writing after the shutdown is a failure, not a signal.
  EXPECT_EQ(状(翊文_传输控制协议_从字节序数写入(整数(客), 静态串("x"), 整数(0))), -EPIPE);
}

TEST_F(套接字测试, 向已关闭的对端写入是错误结果而非信号) {
  auto [客, 服] = 连上();
  // Unread data makes the close reset the connection at once.
  EXPECT_EQ(状(翊文_传输控制协议_从字节序数写入(整数(客), 静态串("x"), 整数(0))), 0);
  EXPECT_TRUE(等到(服, 1) & 1);
  应为结果(翊文_传输控制协议_关闭(整数(服)), 0);
  忘(服);
  EXPECT_TRUE(等到(客, 1) & (1 | 4 | 8));
  // First the reset, then a broken pipe: both statuses, no SIGPIPE.
  翊文值 内容 = 静态串("more");
  EXPECT_EQ(状(翊文_传输控制协议_从字节序数写入(整数(客), 内容, 整数(0))), -ECONNRESET);
  EXPECT_EQ(状(翊文_传输控制协议_从字节序数写入字节串(整数(客), 内容, 整数(0))), -EPIPE);
  EXPECT_EQ(状(翊文_传输控制协议_从字节序数写入(整数(客), 内容, 整数(1))), -EPIPE);
}

TEST_F(套接字测试, 发送缓冲满时写入未就绪) {
  auto [客, 服] = 连上();
  (void)服;
  const uint64_t 块 = 测试::压力() ? 1u << 18 : 1u << 20;
  翊文值 内容 = 测试::串(std::string(块, 'z'));
  翊文值 w{};
  for (int i = 0; i < 1000; ++i) {
    w = 翊文_传输控制协议_从字节序数写入(整数(客), 内容, 整数(0));
    if (状(w) != 0) break;
    EXPECT_GE(整(w), 0);
  }
  应为结果(w, 1);
  EXPECT_EQ(整(w), 0);
  翊文值 r = 翊文_传输控制协议_等待(整数(客), 整数(2), 整数(0));
  应为结果(r, 0);
  EXPECT_EQ(整(r) & 2, 0);
}

TEST_F(套接字测试, 连接无人监听的端口为负状态) {
  // The port was just freed: nothing listens there.
  翊文值 l = 翊文_传输控制协议_监听(静态串("127.0.0.1"), 整数(0), 整数(1));
  ASSERT_EQ(状(l), 0);
  int64_t 空口 = 整(翊文_传输控制协议_获取本地端口(值(l)));
  应为结果(翊文_传输控制协议_关闭(值(l)), 0);

  翊文值 c = 翊文_传输控制协议_开始连接(静态串("127.0.0.1"), 整数(空口));
  int64_t s = 状(c);
  if (s == 1) {
    int fd = 记((int)整(c));
    EXPECT_NE(等到(fd, 2), 0);
    翊文值 f = 翊文_传输控制协议_完成连接(整数(fd));
    应为结果(f, -ECONNREFUSED);
    EXPECT_EQ(整(f), fd);
    // The error is reported once. Asked again, the failed socket reads
    // neither as connected nor as connecting, or a caller would wait on it
    // for ever.
    EXPECT_NE(等到(fd, 2) & 2, 0);
    应为结果(翊文_传输控制协议_完成连接(整数(fd)), -ENOTCONN);
  } else {
    EXPECT_EQ(s, -ECONNREFUSED);
    EXPECT_EQ(整(c), -1);
  }
}

// A listener that never accepts, with no room left in its queue: the
// connection stays in progress, and its completion must say so instead of
// reading a pending error of 0 as connected.
TEST_F(套接字测试, 未建立的连接完成时仍在连接) {
  翊文值 l = 翊文_传输控制协议_监听(静态串("127.0.0.1"), 整数(0), 整数(0));
  ASSERT_EQ(状(l), 0);
  记((int)整(l));
  int64_t 满口 = 整(翊文_传输控制协议_获取本地端口(值(l)));
  int 悬 = -1;
  for (int i = 0; i < 16 && 悬 < 0; ++i) {
    翊文值 c = 翊文_传输控制协议_开始连接(静态串("127.0.0.1"), 整数(满口));
    ASSERT_TRUE(状(c) == 0 || 状(c) == 1) << 状(c);
    int fd = 记((int)整(c));
    if (状(c) == 1 && (整(翊文_传输控制协议_等待(整数(fd), 整数(2), 整数(100))) & 2) == 0) 悬 = fd;
  }
  ASSERT_GE(悬, 0) << "every connection was taken into the queue";
  for (int i = 0; i < 2; ++i) {
    翊文值 f = 翊文_传输控制协议_完成连接(整数(悬));
    应为结果(f, 1);
    EXPECT_EQ(整(f), 悬);
  }
  // A connected socket still completes with 0.
  auto [客, 服] = 连上();
  (void)服;
  应为结果(翊文_传输控制协议_完成连接(整数(客)), 0);
}

TEST_F(套接字测试, 单套接字等待) {
  auto [客, 服] = 连上();
  struct { int64_t 关注, 毫秒; } 无效[] = {{0, 0}, {4, 0}, {1, -2}, {1, 1ll << 31}, {-1, 0}};
  for (auto& e : 无效) {
    翊文值 r = 翊文_传输控制协议_等待(整数(客), 整数(e.关注), 整数(e.毫秒));
    应为结果(r, -EINVAL);
    EXPECT_EQ(整(r), 0) << e.关注 << " " << e.毫秒;
  }
  // Time-out 0: nothing to read yet, but the new connection can be written.
  struct { int64_t 关注, 位; } 例[] = {{1, 0}, {2, 2}, {3, 2}};
  for (auto& e : 例) {
    翊文值 r = 翊文_传输控制协议_等待(整数(服), 整数(e.关注), 整数(0));
    应为结果(r, 0);
    EXPECT_EQ(整(r), e.位) << e.关注;
  }
  翊文_传输控制协议_从字节序数写入(整数(客), 静态串("x"), 整数(0));
  EXPECT_EQ(等到(服, 3), 3);

  // A descriptor that is not open, or a negative one, is a bad descriptor
  // at once (a negative one is not silently skipped).
  int 管[2];
  ASSERT_EQ(pipe(管), 0);
  close(管[0]);
  close(管[1]);
  for (int64_t fd : {(int64_t)管[0], (int64_t)-1, (int64_t)1 << 32}) {
    翊文值 r = 翊文_传输控制协议_等待(整数(fd), 整数(1), 整数(0));
    应为结果(r, -EBADF);
    EXPECT_EQ(整(r), 0) << fd;
  }
}

// Signals interrupt the wait but do not start its time-out again.
TEST_F(套接字测试, 信号不延长等待时限) {
  auto [客, 服] = 连上();
  (void)客;
  信号流 流(20, 50);
  double 始 = 信号流::现在毫秒();
  翊文值 r = 翊文_传输控制协议_等待(整数(服), 整数(1), 整数(100));
  double 用时 = 信号流::现在毫秒() - 始;
  应为结果(r, 0);
  EXPECT_EQ(整(r), 0);
  EXPECT_GT(流.次数(), 0);
  EXPECT_GE(用时, 95);
  EXPECT_LT(用时, 600);
}

TEST_F(套接字测试, 本地端口与无延迟的失败) {
  int 对[2], 管[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, 对), 0);
  ASSERT_EQ(pipe(管), 0);
  for (int fd : {对[0], 对[1], 管[0], 管[1]}) 记(fd);
  struct { int64_t fd, 状态; } 例[] = {
      {对[0], -EAFNOSUPPORT}, {管[0], -ENOTSOCK}, {-1, -EBADF}, {(int64_t)1 << 32, -EBADF},
  };
  for (auto& e : 例) {
    翊文值 r = 翊文_传输控制协议_获取本地端口(整数(e.fd));
    应为结果(r, e.状态);
    EXPECT_EQ(整(r), -1) << e.fd;
  }
  翊文值 r = 翊文_传输控制协议_设置无延迟(整数(管[0]), 爻(true));
  应为结果(r, -ENOTSOCK);
  EXPECT_EQ(种类(值(r)), 种_空值);
  应为结果(翊文_传输控制协议_关闭写入(整数(管[0])), -ENOTSOCK);
  应为结果(翊文_传输控制协议_完成连接(整数(管[0])), -ENOTSOCK);
  应为结果(翊文_传输控制协议_接受(整数(管[0])), -ENOTSOCK);
}

TEST_F(套接字测试, 无延迟开关与关闭) {
  auto [客, 服] = 连上();
  (void)服;
  for (bool 开 : {true, false, true}) {
    翊文值 r = 翊文_传输控制协议_设置无延迟(整数(客), 爻(开));
    应为结果(r, 0);
    EXPECT_EQ(种类(值(r)), 种_空值);
    int v = -1;
    socklen_t l = sizeof v;
    ASSERT_EQ(getsockopt(客, IPPROTO_TCP, TCP_NODELAY, &v, &l), 0);
    EXPECT_EQ(v != 0, 开);
  }
  应为结果(翊文_传输控制协议_关闭(整数(客)), 0);
  忘(客);
  // Closed once: a second close is a bad descriptor, not a crash.
  应为结果(翊文_传输控制协议_关闭(整数(客)), -EBADF);
}

TEST_F(套接字测试, 错误消息) {
  struct { int64_t 状态; std::string 期望; } 例[] = {
      {-20000 + EAI_NONAME, gai_strerror(EAI_NONAME)},
      {-20000 + EAI_AGAIN, gai_strerror(EAI_AGAIN)},
      {-EINVAL, std::strerror(EINVAL)},
      {-ECONNREFUSED, std::strerror(ECONNREFUSED)},
      {ENOENT, std::strerror(ENOENT)},
      {0, std::strerror(0)},
      {-(1ll << 31), std::strerror(EINVAL)},
      {INT64_MIN, std::strerror(EINVAL)},
      {INT64_MAX, std::strerror(EINVAL)},
      {-ECONNREFUSED, "Connection refused"},
      // A number the system has no text for.
      {-5000, "未知传输控制协议错误"},
      {4999, "未知传输控制协议错误"},
  };
  for (auto& e : 例) {
    翊文值 s = 翊文_传输控制协议_错误消息(整数(e.状态));
    ASSERT_EQ(种类(s), 种_堆字节串);
    EXPECT_EQ(字节(s), e.期望) << e.状态;
  }
}

}  // namespace
