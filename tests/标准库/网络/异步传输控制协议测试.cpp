// Asynchronous TCP: each operation a task that waits through the scheduler
// while its socket is not ready, on real loopback sockets in this process.
#include "标准库/网络/异步传输控制协议.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "标准库/控制/异步.h"
#include "标准库/网络/传输控制协议.h"
#include "网络测试工具.h"

namespace 异 = 标准库::控制::异步;
namespace 传 = 标准库::网络::传输控制协议;
namespace 异传 = 标准库::网络::异步传输控制协议;
using 网络测试::果;
using 网络测试::读果;
using 网络测试::字节;

namespace {

// These are roots of the garbage collector, registered in SetUp. A task held only in a C++ local
// would be invisible to a collection that runs while the scheduler works.
翊文值 甲, 乙;  // task handles kept across calls

// Each test starts with a listener on a port chosen by the system and with empty task handles.
// Tests create tasks, step them with 让出 to look at the list of waits, or drive one to its end with
// 等.
class 异步传输控制协议测试 : public 运行时测试 {
 protected:
  std::vector<int> 待关;
  int 听 = -1;
  int64_t 口 = 0;

  void SetUp() override {
    测试::准备(16);
    // The slots are registered before anything is stored in them, then reset so that a task from
    // the previous test is not kept alive.
    for (翊文值* 槽 : {&甲, &乙}) 翊文_登记垃圾回收根(静态对象值(槽));
    甲 = 乙 = 空值;
    果 l = 读果(测试::求值(传::监听, {静态串("127.0.0.1"), 整数(0), 整数(8)}));
    ASSERT_EQ(l.号, 1u);
    听 = 记(整数值(l.值));
    口 = 整数值(读果(测试::求值(传::获取本地端口, {整数(听)})).值);
  }
  void TearDown() override {
    for (int fd : 待关) close(fd);
  }
  int 记(int64_t fd) {
    待关.push_back((int)fd);
    return (int)fd;
  }
  // For closing within a test: it also drops the number from 待关, so TearDown does not close a
  // descriptor that has since been reused.
  void 关(int fd) {
    close(fd);
    std::erase(待关, fd);
  }
  // Awaits the task, which lets other queued tasks run meanwhile, and decodes the operation result
  // it finished with.
  果 等(翊文值 任务) { return 读果(测试::求值(异::等待, {任务})); }
  // Gives the scheduler one turn. The tests below call it once for each new task they want to see
  // started.
  void 让出() { 测试::求值(异::让出, {元值}); }
  // Reads the scheduler's list of pending waits as pairs of descriptor and interest, newest
  // registration first.
  std::vector<std::pair<int64_t, int64_t>> 等待项() {
    std::vector<std::pair<int64_t, int64_t>> r;
    for (翊文值 x : 测试::列元素(翊文_读取引用(异::输入输出等待项们)))
      r.push_back({整数值(异::构造输入输出等待项构::描述符(x)), 整数值(异::构造输入输出等待项构::关注(x))});
    return r;
  }
  // A client connected through the tasks and the accepted socket.
  std::pair<int, int> 连上() {
    // Both tasks exist before either is awaited. Awaiting the connect also lets the accept run,
    // and the accept then finishes on its own wait.
    甲 = 测试::求值(异传::异步接受, {整数(听)});
    乙 = 测试::求值(异传::异步开始连接, {静态串("127.0.0.1"), 整数(口)});
    果 c = 等(乙);
    EXPECT_EQ(c.号, 1u);
    int 客 = 记(整数值(c.值));
    果 a = 等(甲);
    EXPECT_EQ(a.号, 1u);
    return {客, 记(整数值(a.值))};
  }
  void 写(int fd, const std::string& s) { ASSERT_EQ(send(fd, s.data(), s.size(), 0), (ssize_t)s.size()); }
};

TEST_F(异步传输控制协议测试, 操作结果转异步步骤) {
  翊文值 连 = 整数(9), 注 = 整数(2);
  // Only constructor 2 turns into a waiting step. The closed and failed results end the task just
  // as success does, so the caller receives them as its result.
  struct { uint64_t 号; bool 等; } 例[] = {{1, false}, {2, true}, {3, false}, {4, false}};
  for (auto& e : 例) {
    翊文值 结果 = e.号 == 3 ? 传::连接已关闭构::造() : 造构造(e.号, {整数(40 + (int64_t)e.号)});
    翊文值 r = 测试::求值(异传::操作结果转异步步骤, {连, 注, 结果});
    if (e.等) {
      // The wait is on the connection given, not on the value waited with.
      EXPECT_EQ(r.标签, 构造标签(2, 2));
      // The must-wait result carries 42 here, while the step must name descriptor 9, the
      // connection passed in.
      EXPECT_EQ(整数值(异::异步步骤等待输入输出构::描述符(r)), 9);
      EXPECT_EQ(整数值(异::异步步骤等待输入输出构::关注(r)), 2);
    } else {
      EXPECT_EQ(r.标签, 构造标签(1, 1));
      果 x = 读果(异::异步步骤完成构::结果(r));
      EXPECT_EQ(x.号, e.号);
      if (e.号 != 3) {
        EXPECT_EQ(整数值(x.值), 40 + (int64_t)e.号);
      }
    }
  }
  EXPECT_EQ(测试::匹配失败([&] { return 测试::应用(异传::操作结果转异步步骤, {连, 注, 整数(0)}); }),
            "[翊文通用值打印] 模式匹配失败式: 整数：0\n");
  EXPECT_EQ(异传::尚未开始连接.标签, 构造标签(1, 0));
  EXPECT_EQ(测试::求值(异传::正在建立连接, {整数(3)}).标签, 构造标签(2, 1));
  EXPECT_EQ(异传::异步连接状态.标签, 构造标签(1, 0));
}

TEST_F(异步传输控制协议测试, 接受与连接都先等待再完成) {
  甲 = 测试::求值(异传::异步接受, {整数(听)});
  乙 = 测试::求值(异传::异步开始连接, {静态串("127.0.0.1"), 整数(口)});
  // Nothing touches a socket before the tasks run.
  EXPECT_TRUE(等待项().empty());
  让出();
  // After one turn only the accept has started, and it waits for the listener to be readable
  // (interest 1).
  EXPECT_EQ(等待项(), (std::vector<std::pair<int64_t, int64_t>>{{听, 1}}));
  让出();
  auto 项 = 等待项();
  ASSERT_EQ(项.size(), 2u);
  EXPECT_EQ(项[0].second, 2);  // the connect waits to be writable
  // The descriptor being connected is known only from its wait until the task ends; the result
  // must then be that same number.
  int64_t 连接中 = 项[0].first;
  果 c = 等(乙);
  ASSERT_EQ(c.号, 1u);
  EXPECT_EQ(整数值(c.值), 连接中);
  记(连接中);
  果 a = 等(甲);
  ASSERT_EQ(a.号, 1u);
  int 服 = 记(整数值(a.值));

  // Data both ways, then the end of the stream.
  果 w = 等(测试::求值(异传::异步写入, {整数(连接中), 静态串("hello")}));
  EXPECT_EQ(w.号, 1u);
  EXPECT_EQ(整数值(w.值), 5);
  果 r = 等(测试::求值(异传::异步读取, {整数(服), 整数(100)}));
  EXPECT_EQ(r.号, 1u);
  EXPECT_EQ(字节(r.值), "hello");
  // Closing the client makes the server's next read end with constructor 3 instead of waiting.
  关((int)连接中);
  r = 等(测试::求值(异传::异步读取, {整数(服), 整数(100)}));
  EXPECT_EQ(r.号, 3u);
}

TEST_F(异步传输控制协议测试, 已有数据的读取首次运行即完成) {
  auto [客, 服] = 连上();
  写(客, "ready");
  // Waits outside the scheduler until the bytes have arrived, so the task's first attempt cannot
  // find the socket empty.
  pollfd p{服, POLLIN, 0};
  ASSERT_EQ(poll(&p, 1, 1000), 1);
  甲 = 测试::求值(异传::异步读取, {整数(服), 整数(3)});
  让出();
  // No registered wait and a finished task after one turn show that the read is tried before any
  // waiting is set up.
  EXPECT_TRUE(等待项().empty());
  EXPECT_TRUE(爻真(测试::求值(异::完成了吗, {甲})));
  EXPECT_EQ(字节(等(甲).值), "rea");
}

TEST_F(异步传输控制协议测试, 无数据的读取等到对端发送) {
  auto [客, 服] = 连上();
  甲 = 测试::求值(异传::异步读取, {整数(服), 整数(100)});
  让出();
  EXPECT_EQ(等待项(), (std::vector<std::pair<int64_t, int64_t>>{{服, 1}}));
  int c = 客;
  // The delay lets the main thread reach its wait first. The thread makes only a plain send and
  // does not touch the runtime.
  std::thread 发者([c] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    (void)!send(c, "late", 4, 0);
  });
  果 r = 等(甲);
  发者.join();
  EXPECT_EQ(r.号, 1u);
  EXPECT_EQ(字节(r.值), "late");
}

TEST_F(异步传输控制协议测试, 同一连接上的两个读取都被唤醒) {
  auto [客, 服] = 连上();
  甲 = 测试::求值(异传::异步读取, {整数(服), 整数(100)});
  乙 = 测试::求值(异传::异步读取, {整数(服), 整数(100)});
  让出();
  让出();
  // Two waits on one descriptor stay two entries; merging them would leave one of the tasks
  // asleep.
  EXPECT_EQ(等待项(), (std::vector<std::pair<int64_t, int64_t>>{{服, 1}, {服, 1}}));
  写(客, "ab");
  // One event queues both; the later registration runs first and takes it.
  果 r = 等(乙);
  EXPECT_EQ(字节(r.值), "ab");
  EXPECT_TRUE(等待项().empty());
  // 甲 was woken too, but the bytes may be gone by the time it runs, so a wake-up is only a reason
  // to try again.
  EXPECT_FALSE(爻真(测试::求值(异::完成了吗, {甲})));
  让出();  // 甲 tries again and must wait again
  EXPECT_EQ(等待项(), (std::vector<std::pair<int64_t, int64_t>>{{服, 1}}));
  写(客, "c");
  EXPECT_EQ(字节(等(甲).值), "c");
}

TEST_F(异步传输控制协议测试, 写入只报一次发送所收的字节数) {
  auto [客, 服] = 连上();
  // A small send buffer, so that one send takes only some of the text.
  int 小 = 4096;
  setsockopt(客, SOL_SOCKET, SO_SNDBUF, &小, sizeof 小);
  std::string 文(1 << 20, 0);
  // The repeating alphabet makes a wrong offset visible in the final comparison, unless it is
  // wrong by a multiple of 26.
  for (size_t i = 0; i < 文.size(); ++i) 文[i] = (char)('a' + i % 26);
  // Static because the collector keeps the registered address after the test returns; a local slot
  // would leave it pointing into a dead stack frame.
  static 翊文值 内容;
  翊文_登记垃圾回收根(静态对象值(&内容));
  内容 = 测试::串(文);
  果 w = 等(测试::求值(异传::异步写入, {整数(客), 内容}));
  ASSERT_EQ(w.号, 1u);
  int64_t 位 = 整数值(w.值);
  // Success may mean that only part was sent. Callers have to continue from the returned count, as
  // the loop below does.
  EXPECT_GT(位, 0);
  EXPECT_LT(位, (int64_t)文.size());
  // The rest from the offset, while a reader drains the other end.
  std::string 收到;
  int s = 服;
  size_t 总 = 文.size();
  // Without a reader both socket buffers fill up and the remaining writes would wait forever. The
  // 5 s poll limit ends the thread if the writer stops early.
  std::thread 读者([&收到, s, 总] {
    char 缓[65536];
    while (收到.size() < 总) {
      pollfd p{s, POLLIN, 0};
      if (poll(&p, 1, 5000) != 1) return;
      ssize_t n = recv(s, 缓, sizeof 缓, 0);
      if (n <= 0) return;
      收到.append(缓, (size_t)n);
    }
  });
  while (位 < (int64_t)文.size()) {
    w = 等(测试::求值(异传::异步从字节序数写入, {整数(客), 内容, 整数(位)}));
    ASSERT_EQ(w.号, 1u);
    位 += 整数值(w.值);
  }
  // The join must come before 收到 is read, since the thread appends to it until it ends.
  读者.join();
  EXPECT_EQ(收到, 文);
}

TEST_F(异步传输控制协议测试, 字节串的读写) {
  auto [客, 服] = 连上();
  const std::string 二进制("\0\x80\xff\n", 4);
  果 w = 等(测试::求值(异传::异步写入字节串, {整数(客), 测试::串(二进制)}));
  EXPECT_EQ(整数值(w.值), 4);
  w = 等(测试::求值(异传::异步从字节序数写入字节串, {整数(客), 测试::串(二进制), 整数(2)}));
  EXPECT_EQ(整数值(w.值), 2);
  std::string 收到;
  // A stream may deliver the 4 and 2 bytes in other portions than they were written, so the test
  // reads until 6 have come.
  while (收到.size() < 6) {
    果 r = 等(测试::求值(异传::异步读取字节串, {整数(服), 整数(100)}));
    ASSERT_EQ(r.号, 1u);
    收到 += 字节(r.值);
  }
  EXPECT_EQ(收到, 二进制 + 二进制.substr(2));
  // Offset 5 lies past the length of 4: the task finishes with -EINVAL, the same answer the direct
  // operation gives.
  w = 等(测试::求值(异传::异步从字节序数写入字节串, {整数(客), 测试::串(二进制), 整数(5)}));
  EXPECT_EQ(w.号, 4u);
  EXPECT_EQ(整数值(w.值), -EINVAL);
}

TEST_F(异步传输控制协议测试, 立即失败的连接首次运行即完成) {
  for (auto [主机, 端口] : {std::pair<const char*, int64_t>{"", 80}, {"127.0.0.1", 65536}}) {
    甲 = 测试::求值(异传::异步开始连接, {静态串(主机), 整数(端口)});
    // One turn is enough: bad arguments fail in the first attempt, so no wait is registered.
    让出();
    EXPECT_TRUE(等待项().empty());
    果 r = 等(甲);
    EXPECT_EQ(r.号, 4u);
    EXPECT_EQ(整数值(r.值), -EINVAL);
  }
}

TEST_F(异步传输控制协议测试, 等待后被拒的连接关闭其套接字) {
  关(听);  // nothing listens on the port any more
  // Counted after the listener is closed, so an equal count at the end shows that the task closed
  // the socket of its refused connection.
  int 前 = 网络测试::打开的描述符数();
  甲 = 测试::求值(异传::异步开始连接, {静态串("127.0.0.1"), 整数(口)});
  果 r = 等(甲);
  ASSERT_EQ(r.号, 4u);
  EXPECT_EQ(整数值(r.值), -111);
  EXPECT_EQ(网络测试::打开的描述符数(), 前);
}

TEST_F(异步传输控制协议测试, 接受等到有客户连接) {
  甲 = 测试::求值(异传::异步接受, {整数(听)});
  让出();
  EXPECT_EQ(等待项(), (std::vector<std::pair<int64_t, int64_t>>{{听, 1}}));
  int64_t p = 口;
  int 客 = -1;
  std::thread 连者([p, &客] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    客 = 网络测试::回环连接(p);
  });
  果 a = 等(甲);
  // 客 is written by the thread, so it may be read only after the join.
  连者.join();
  ASSERT_GE(客, 0);
  记(客);
  ASSERT_EQ(a.号, 1u);
  记(整数值(a.值));
}

}  // namespace
