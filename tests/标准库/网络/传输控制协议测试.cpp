// The TCP operations: every service answer as an operation result, the
// interest and event constants with their predicates, on real loopback
// sockets.
#include "标准库/网络/传输控制协议.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "标准库/网络.h"
#include "网络测试工具.h"

namespace 传 = 标准库::网络::传输控制协议;

namespace {

using 网络测试::果;
using 网络测试::读果;
using 网络测试::字节;

// Keeps the descriptors a test opens in 待关 and closes them in TearDown, so a failed assertion that
// leaves the test early still releases its sockets.
class 传输控制协议测试 : public 运行时测试 {
 protected:
  std::vector<int> 待关;
  void TearDown() override {
    for (int fd : 待关) close(fd);
  }
  int 记(int64_t fd) {
    待关.push_back((int)fd);
    return (int)fd;
  }
  // Must follow a close made by the test itself. Otherwise TearDown would close the same number
  // again, which by then may belong to another open descriptor.
  void 忘(int fd) { std::erase(待关, fd); }
  // An operation applied through its slot; a raise fails the test.
  果 做(翊文值 f, std::initializer_list<翊文值> 参) { return 读果(测试::求值(f, 参)); }

  // A listener on 127.0.0.1, a connected client and the accepted socket,
  // all through the module.
  struct 三 {
    int 听, 客, 服;
    int64_t 口;
  };
  // Builds the connected trio in the order the operations need: listen, learn the port, start the
  // connect, finish it if it is pending, wait for the listener to be readable, then accept. All
  // three descriptors are recorded for closing.
  三 连上() {
    三 t{};
    // Port 0 lets the system choose a free port, so parallel runs do not collide; the number is
    // read back from the socket before connecting.
    果 l = 做(传::监听, {静态串("127.0.0.1"), 整数(0), 整数(8)});
    EXPECT_EQ(l.号, 1u);
    t.听 = 记(整数值(l.值));
    t.口 = 整数值(做(传::获取本地端口, {整数(t.听)}).值);
    果 c = 做(传::开始连接, {静态串("127.0.0.1"), 整数(t.口)});
    // A non-blocking connect on loopback may succeed at once (1) or still be in progress (2), and
    // both answers carry the descriptor.
    EXPECT_TRUE(c.号 == 1 || c.号 == 2) << c.号;
    t.客 = 记(整数值(c.值));
    if (c.号 == 2) {
      果 w = 做(传::等待可写, {整数(t.客), 整数(-1)});
      EXPECT_EQ(w.号, 1u);
      EXPECT_TRUE(整数值(w.值) & 2);
      // Becoming writable only says that the attempt has ended. This call reports whether it
      // succeeded and returns the same descriptor.
      果 f = 做(传::完成连接, {整数(t.客)});
      EXPECT_EQ(f.号, 1u);
      EXPECT_EQ(整数值(f.值), t.客);
    }
    // Accept does not block; without a pending connection it answers 2, so the wait comes first.
    EXPECT_EQ(做(传::等待可读, {整数(t.听), 整数(-1)}).号, 1u);
    果 a = 做(传::接受, {整数(t.听)});
    EXPECT_EQ(a.号, 1u);
    t.服 = 记(整数值(a.值));
    return t;
  }
};

TEST_F(传输控制协议测试, 常量与构造器) {
  // Interests and events are single bits that add up: readable 1 and writable 2 make 3. Error 4
  // and hang-up 8 occur only as events.
  struct { 翊文值* 槽; int64_t 值; } 常[] = {
      {&传::关注可读, 1}, {&传::关注可写, 2}, {&传::关注可读写, 3},
      {&传::事件可读, 1}, {&传::事件可写, 2}, {&传::事件错误, 4}, {&传::事件挂断, 8},
  };
  for (auto& e : 常) {
    EXPECT_EQ(种类(*e.槽), 种_整数);
    EXPECT_EQ(整数值(*e.槽), e.值);
  }
  // The closed-connection result is constructor 3 and has no field, while success, must-wait and
  // failure are 1, 2 and 4 with one field.
  EXPECT_EQ(传::连接已关闭.标签, 构造标签(3, 0));
  struct { 翊文值* 槽; uint64_t 号; } 造[] = {{&传::操作成功, 1}, {&传::暂需等待, 2}, {&传::操作失败, 4}};
  for (auto& e : 造) {
    翊文值 v = 测试::求值(*e.槽, {整数(7)});
    EXPECT_EQ(v.标签, 构造标签(e.号, 1));
    EXPECT_EQ(整数值(读果(v).值), 7);
  }
  EXPECT_EQ(测试::求值(传::操作结果, {整数(0)}).标签, 构造标签(1, 1));
  EXPECT_EQ(传::传输连接.标签, 0u);
  // The folder's namespace module: one entry per module, each null.
  for (翊文值* e : {&标准库::网络::传输控制协议_, &标准库::网络::异步传输控制协议_,
                    &标准库::网络::超文本传输协议_})
    EXPECT_EQ(e->标签 | e->载荷, 0u);
}

TEST_F(传输控制协议测试, 事件位的判断只用整数除法) {
  // The combined values check that a predicate looks at its own bit alone: 14 is 2 + 4 + 8 and
  // lacks readable, 13 is 1 + 4 + 8 and lacks writable.
  struct { 翊文值* 函; int64_t 事件; bool 期; } 例[] = {
      {&传::事件可读吗, 3, true},  {&传::事件可写吗, 3, true},  {&传::事件错误吗, 3, false},
      {&传::事件挂断吗, 8, true},  {&传::事件挂断吗, 12, true}, {&传::事件错误吗, 12, true},
      {&传::事件可读吗, 0, false}, {&传::事件可写吗, 0, false}, {&传::事件错误吗, 0, false},
      {&传::事件挂断吗, 0, false}, {&传::事件可读吗, 14, false}, {&传::事件可写吗, 13, false},
  };
  for (auto& e : 例) EXPECT_EQ(爻真(测试::求值(*e.函, {整数(e.事件)})), e.期) << e.事件;
  // Flag 0 is contained in nothing, so the answer is false and no division by zero happens. Flags
  // beyond the four events work too (16 in 16), and a negative event value is accepted.
  struct { int64_t 事件, 标志; bool 期; } 含[] = {
      {5, 0, false}, {5, 4, true}, {5, 2, false}, {16, 16, true}, {INT64_MIN, 1, false},
  };
  for (auto& e : 含)
    EXPECT_EQ(爻真(测试::求值(传::事件包含, {整数(e.事件), 整数(e.标志)})), e.期) << e.事件 << " " << e.标志;
}

TEST_F(传输控制协议测试, 转换操作结果) {
  // Status 0 becomes success, 1 must-wait and 2 closed, which drops the value. The other statuses,
  // positive ones such as 3 and 7 included, become a failure whose field is the status itself.
  struct { int64_t 状态; uint64_t 号; bool 留值; } 例[] = {
      {0, 1, true}, {1, 2, true}, {2, 3, false}, {-22, 4, false}, {3, 4, false}, {7, 4, false},
  };
  for (auto& e : 例) {
    果 r = 做(传::转换操作结果, {状态对::造({整数(e.状态), 静态串("v")})});
    EXPECT_EQ(r.号, e.号) << e.状态;
    if (e.留值) {
      EXPECT_EQ(字节(r.值), "v");
    }
    if (e.号 == 4) {
      EXPECT_EQ(整数值(r.值), e.状态);
    }
  }
  EXPECT_EQ(测试::匹配失败([] { return 测试::应用(传::转换操作结果, {整数(0)}); }),
            "[翊文通用值打印] 模式匹配失败式: 整数：0\n");
}

TEST_F(传输控制协议测试, 参数越界为操作失败) {
  // Each row has one argument just outside its range: ports end at 65535, an offset may equal the
  // length but not pass it, an interest is 1 to 3, and a time-out is at least -1 and below 2^31.
  // The answer is a failure with -EINVAL, not a raise.
  struct { const char* 名; 翊文值* 函; std::vector<翊文值> 参数; } 例[] = {
      {"开始连接 空主机", &传::开始连接, {静态串(""), 整数(80)}},
      {"开始连接 端口", &传::开始连接, {静态串("127.0.0.1"), 整数(65536)}},
      {"监听 端口", &传::监听, {静态串(""), 整数(-1), 整数(1)}},
      {"监听 积压数", &传::监听, {静态串(""), 整数(0), 整数(-1)}},
      {"读取 -1", &传::读取, {整数(0), 整数(-1)}},
      {"读取字节串 2^32", &传::读取字节串, {整数(0), 整数(1ll << 32)}},
      {"从字节序数写入 长度加一", &传::从字节序数写入, {整数(0), 静态串("ab"), 整数(3)}},
      {"从字节序数写入 负数", &传::从字节序数写入, {整数(0), 静态串("ab"), 整数(-1)}},
      {"从字节序数写入字节串 负数", &传::从字节序数写入字节串, {整数(0), 静态串("ab"), 整数(-1)}},
      {"等待 关注 0", &传::等待, {整数(0), 整数(0), 整数(0)}},
      {"等待 关注 4", &传::等待, {整数(0), 整数(4), 整数(0)}},
      {"等待可读 超时 -2", &传::等待可读, {整数(0), 整数(-2)}},
      {"等待可写 超时 2^31", &传::等待可写, {整数(0), 整数(1ll << 31)}},
  };
  for (auto& e : 例) {
    SCOPED_TRACE(e.名);
    // The arguments are passed as an initializer list, whose length is fixed when the code is
    // compiled, so the two counts are written out separately.
    应用结果 r = e.参数.size() == 2 ? 测试::应用(*e.函, {e.参数[0], e.参数[1]})
                                    : 测试::应用(*e.函, {e.参数[0], e.参数[1], e.参数[2]});
    ASSERT_FALSE(r.抛出);
    果 x = 读果(r.值);
    EXPECT_EQ(x.号, 4u);
    EXPECT_EQ(整数值(x.值), -EINVAL);
  }
}

TEST_F(传输控制协议测试, 不动套接字的读写) {
  // Descriptor 1 << 40 names nothing: these answers come without a call.
  翊文值 无 = 整数(1ll << 40);
  果 r = 做(传::写入, {无, 静态串("")});
  EXPECT_EQ(r.号, 1u);
  EXPECT_EQ(整数值(r.值), 0);
  r = 做(传::写入字节串, {无, 测试::串("")});
  EXPECT_EQ(r.号, 1u);
  // An offset equal to the length leaves nothing to write and succeeds with 0. One more is
  // refused, as the table in the previous test shows.
  r = 做(传::从字节序数写入, {无, 静态串("ab"), 整数(2)});
  EXPECT_EQ(r.号, 1u);
  EXPECT_EQ(整数值(r.值), 0);
  // Reading at most zero bytes is a success with empty text, which callers can tell apart from the
  // end of the stream, constructor 3.
  r = 做(传::读取, {无, 整数(0)});
  EXPECT_EQ(r.号, 1u);
  EXPECT_EQ(字节(r.值), "");
  r = 做(传::读取字节串, {无, 整数(0)});
  EXPECT_EQ(r.号, 1u);
  // With something to do, the bad descriptor is the service's failure.
  r = 做(传::写入, {无, 静态串("x")});
  EXPECT_EQ(r.号, 4u);
  EXPECT_EQ(整数值(r.值), -EBADF);
}

TEST_F(传输控制协议测试, 监听连接接受收发) {
  三 t = 连上();
  // Nothing to read, nothing pending: both must wait.
  果 r = 做(传::读取, {整数(t.服), 整数(16)});
  EXPECT_EQ(r.号, 2u);
  EXPECT_EQ(字节(r.值), "");
  r = 做(传::接受, {整数(t.听)});
  EXPECT_EQ(r.号, 2u);
  // A must-wait from accept carries -1, since there is no new descriptor to hand over yet.
  EXPECT_EQ(整数值(r.值), -1);
  // Idle wait with time-out 0: success with no bits.
  r = 做(传::等待可读, {整数(t.服), 整数(0)});
  EXPECT_EQ(r.号, 1u);
  EXPECT_EQ(整数值(r.值), 0);

  r = 做(传::写入, {整数(t.客), 静态串("hello")});
  EXPECT_EQ(r.号, 1u);
  EXPECT_EQ(整数值(r.值), 5);
  // Offset 3 in "hello" leaves "lo", so two bytes are sent and the peer has "hellolo" waiting.
  r = 做(传::从字节序数写入, {整数(t.客), 静态串("hello"), 整数(3)});
  EXPECT_EQ(整数值(r.值), 2);
  r = 做(传::等待, {整数(t.服), 整数(3), 整数(-1)});
  EXPECT_EQ(整数值(r.值), 3);  // readable and writable
  // Reads at most 4 of the 7 waiting bytes. The remaining "olo" stays in the socket for the next
  // read.
  r = 做(传::读取, {整数(t.服), 整数(4)});
  EXPECT_EQ(r.号, 1u);
  EXPECT_EQ(字节(r.值), "hell");
  r = 做(传::读取字节串, {整数(t.服), 整数(100)});
  EXPECT_EQ(字节(r.值), "olo");

  // The length is given because the text starts with a zero byte, which would otherwise end it at
  // once.
  const std::string 二进制("\0\xff\x80z", 4);
  r = 做(传::从字节序数写入字节串, {整数(t.服), 测试::串(二进制), 整数(1)});
  EXPECT_EQ(整数值(r.值), 3);
  r = 做(传::写入字节串, {整数(t.服), 测试::串(二进制)});
  EXPECT_EQ(整数值(r.值), 4);
  做(传::等待可读, {整数(t.客), 整数(-1)});
  r = 做(传::读取字节串, {整数(t.客), 整数(100)});
  // The write from offset 1 went first, so its 3 bytes stand before the 4 bytes of the whole
  // string. The stream keeps no border between the two writes.
  EXPECT_EQ(字节(r.值), 二进制.substr(1) + 二进制);

  EXPECT_EQ(做(传::设置无延迟, {整数(t.客), 爻(true)}).号, 1u);
  // The sending direction shut: the peer meets the end of the stream.
  r = 做(传::关闭写入, {整数(t.客)});
  EXPECT_EQ(r.号, 1u);
  EXPECT_EQ(种类(r.值), 种_空值);
  做(传::等待可读, {整数(t.服), 整数(-1)});
  // The end of the stream is lasting: the second read also answers 3 instead of waiting.
  EXPECT_EQ(做(传::读取, {整数(t.服), 整数(8)}).号, 3u);
  EXPECT_EQ(做(传::读取字节串, {整数(t.服), 整数(8)}).号, 3u);

  EXPECT_EQ(做(传::关闭, {整数(t.服)}).号, 1u);
  忘(t.服);
  // Closing twice reports -EBADF. That holds only while nothing has reused the number, so no
  // descriptor may be opened between the two closes.
  r = 做(传::关闭, {整数(t.服)});
  EXPECT_EQ(r.号, 4u);
  EXPECT_EQ(整数值(r.值), -EBADF);
  r = 做(传::等待可读, {整数(t.服), 整数(0)});
  EXPECT_EQ(r.号, 4u);
  EXPECT_EQ(整数值(r.值), -EBADF);
}

TEST_F(传输控制协议测试, 监听所有地址由系统选口) {
  果 l = 做(传::监听, {静态串(""), 整数(0), 整数(100)});
  ASSERT_EQ(l.号, 1u);
  记(整数值(l.值));
  果 p = 做(传::获取本地端口, {l.值});
  EXPECT_EQ(p.号, 1u);
  EXPECT_GT(整数值(p.值), 0);
  EXPECT_LT(整数值(p.值), 65536);
  // A pipe end is an open descriptor but not a socket, so the failure is -ENOTSOCK and not -EBADF.
  int 管[2];
  ASSERT_EQ(pipe(管), 0);
  记(管[0]);
  记(管[1]);
  p = 做(传::获取本地端口, {整数(管[0])});
  EXPECT_EQ(p.号, 4u);
  EXPECT_EQ(整数值(p.值), -ENOTSOCK);
}

TEST_F(传输控制协议测试, 连接被拒是系统的错误号) {
  // The listener serves only to find a port that was free. It is closed before the connect, so
  // nothing listens there and the system refuses.
  果 l = 做(传::监听, {静态串("127.0.0.1"), 整数(0), 整数(1)});
  int64_t 口 = 整数值(做(传::获取本地端口, {l.值}).值);
  做(传::关闭, {l.值});
  果 c = 做(传::开始连接, {静态串("127.0.0.1"), 整数(口)});
  if (c.号 == 2) {
    记(整数值(c.值));
    // A refused attempt also ends the wait for writability with success; the error itself appears
    // only in 完成连接.
    EXPECT_EQ(做(传::等待可写, {c.值, 整数(-1)}).号, 1u);
    c = 做(传::完成连接, {c.值});
  }
  ASSERT_EQ(c.号, 4u);
  // 111 is ECONNREFUSED on Linux; failures carry system error numbers negated.
  EXPECT_EQ(整数值(c.值), -111);
  EXPECT_EQ(测试::文(测试::求值(传::错误消息, {c.值})), "Connection refused");
}

TEST_F(传输控制协议测试, 错误消息分解析器与系统) {
  // The resolver's codes sit 20000 below zero; the same number as a system
  // error has another text.
  std::string 解析 = 测试::文(测试::求值(传::错误消息, {整数(-20000 + EAI_NONAME)}));
  EXPECT_EQ(解析, gai_strerror(EAI_NONAME));
  // Makes sure the code was not simply negated and looked up as a system error number, which would
  // give an unrelated text.
  EXPECT_NE(解析, std::strerror(20000 - EAI_NONAME));
  EXPECT_EQ(测试::文(测试::求值(传::错误消息, {整数(-22)})), "Invalid argument");
}

}  // namespace
