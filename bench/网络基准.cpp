// Benchmark of the scheduler and the network modules, run by hand from the
// main benchmark: tasks that yield, a loopback transfer through the
// asynchronous TCP tasks, and an HTTP GET of a large body.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "标准库/控制/异步.h"
#include "标准库/网络/传输控制协议.h"
#include "标准库/网络/异步传输控制协议.h"
#include "标准库/网络/超文本传输协议.h"
#include "编译码工具.h"

namespace {
namespace 异 = 标准库::控制::异步;
namespace 传 = 标准库::网络::传输控制协议;
namespace 异传 = 标准库::网络::异步传输控制协议;
namespace 超 = 标准库::网络::超文本传输协议;

using 时钟 = std::chrono::steady_clock;
double 秒(时钟::time_point a) { return std::chrono::duration<double>(时钟::now() - a).count(); }

翊文值 根[4];  // values kept across calls

// Ends the process when the call raises, so the callers below can use the result unchecked. A
// raised value is printed as text only if it is a string.
翊文值 求(翊文值 f, std::initializer_list<翊文值> 参) {
  应用结果 r = 翊文_应用(f, 参);
  if (r.抛出) {
    std::fprintf(stderr, "raised: %s\n", 是串(r.值) ? 串址(r.值) : "(not a string)");
    std::exit(1);
  }
  return r.值;
}

// A task body: yields 次 times (captured), then gives 0.
enum class 让局 { 余, 局数 };
enum class 让步 { 入口 = 1, 让出后 };
enum class 让参 { 次数, 元, 参数数 };
// The captured count is copied into a frame slot on entry, and each resumption takes one off. A
// count of 10 yields ten times and returns on the eleventh pass; a count of 0 returns without
// yielding.
跳转 让出多次码(翊文值* 帧) {
  using enum 让局;
  编译帧<让局, 让步, 让参> 上{帧, 让出多次码};
  switch (上.步()) {
    case 让步::入口: 上[余] = 上.参(让参::次数); break;
    case 让步::让出后: 上[余] = 整数(整数值(上[余]) - 1); break;
    default: 上.未知序数();
  }
  if (整数值(上[余]) == 0) return 上.返回(整数(0));
  return 上.调用(异::让出, 元值, 让步::让出后);
}

void 任务基准() {
  const int64_t n = 10000, 次 = 10;
  const int 轮 = 20;
  auto t = 时钟::now();
  for (int r = 0; r < 轮; ++r) {
    for (int64_t i = 0; i < n; ++i) 根[0] = 求(异::派生, {造元组({函数指针值(让出多次码), 整数(次)})});
    求(异::等待, {根[0]});
  }
  double s = 秒(t);
  std::printf("tasks:             %.2f M tasks/s, %.2f M yields/s (%lld tasks of %lld yields, %d rounds)\n",
              n * 轮 / s / 1e6, n * 次 * 轮 / s / 1e6, (long long)n, (long long)次, 轮);
}

int64_t 整(翊文值 结果) { return 整数值(传::操作成功构::值(结果)); }

void 异步传输基准() {
  const int64_t 总 = 64ll << 20, 块 = 1 << 20;
  // Port 0 lets the system choose a free port, read back below for the connecting side.
  翊文值 l = 求(传::监听, {静态串("127.0.0.1"), 整数(0), 整数(4)});
  int64_t 听 = 整(l);
  int64_t 口 = 整(求(传::获取本地端口, {整数(听)}));
  根[0] = 求(异传::异步接受, {整数(听)});
  根[1] = 求(异传::异步开始连接, {静态串("127.0.0.1"), 整数(口)});
  int64_t 客 = 整(求(异::等待, {根[1]}));
  int64_t 服 = 整(求(异::等待, {根[0]}));
  根[2] = 造串(std::string((size_t)块, 'q'));

  auto t = 时钟::now();
  int64_t 已写 = 0, 已读 = 0, 位 = 0;
  根[0] = 求(异传::异步从字节序数写入, {整数(客), 根[2], 整数(0)});
  // Reads are waited for, but the pending write is only polled: waiting on an unfinished write
  // could stall for good once the socket buffers fill, as nothing would drain the other end.
  while (已读 < 总) {
    根[1] = 求(异传::异步读取, {整数(服), 整数(1 << 20)});
    翊文值 r = 求(异::等待, {根[1]});
    已读 += (int64_t)串长(传::操作成功构::值(r));
    if (已写 < 总 && 爻真(求(异::完成了吗, {根[0]}))) {
      int64_t n = 整(求(异::等待, {根[0]}));
      已写 += n;
      // A write may take only part of the block, so the next resumes where it stopped: 300000
      // bytes from offset 0 give 位 300000, and reaching 1048576 wraps to 0.
      位 = (位 + n) % 块;
      if (已写 < 总) 根[0] = 求(异传::异步从字节序数写入, {整数(客), 根[2], 整数(位)});
    }
  }
  double s = 秒(t);
  std::printf("async TCP:         %.0f MiB/s over loopback (%lld MiB)\n", 总 / s / 1048576, (long long)(总 >> 20));
  for (int64_t fd : {客, 服, 听}) close((int)fd);
}

void HTTP基准() {
  const size_t 长 = 16u << 20;
  const int 次 = 5;
  int 听 = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(听, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t al = sizeof a;
  // The bind asked for port 0; this fills in the chosen one, which the URL needs.
  getsockname(听, reinterpret_cast<sockaddr*>(&a), &al);
  listen(听, 4);
  std::thread 服务([听, 长] {
    std::string 答 = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n\r\n" + std::string(长, 'h');
    for (int i = 0; i < 次; ++i) {
      int c = accept(听, nullptr, nullptr);
      char 缓[4096];
      std::string 请求;
      while (请求.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = recv(c, 缓, sizeof 缓, 0);
        if (n <= 0) break;
        请求.append(缓, (size_t)n);
      }
      for (size_t k = 0; k < 答.size();) {
        ssize_t n = send(c, 答.data() + k, 答.size() - k, MSG_NOSIGNAL);
        if (n <= 0) break;
        k += (size_t)n;
      }
      // The reply has no Content-Length, so closing the connection marks the end of the body.
      close(c);
    }
  });
  根[3] = 造串("http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/big");
  auto t = 时钟::now();
  uint64_t 收 = 0;
  for (int i = 0; i < 次; ++i) 收 += 串长(超::响应记录::取(求(超::获取, {根[3]}), 超::响应域::正文));
  double s = 秒(t);
  // The thread ends after 次 accepts, one for each GET above, and uses 听 until then, so the join
  // comes before the close.
  服务.join();
  close(听);
  std::printf("HTTP GET:          %.0f MiB/s of body (%d GETs of %zu MiB)\n", 收 / s / 1048576, 次, 长 >> 20);
}
}  // namespace

void 网络基准() {
  // Registered before anything is stored: the collector moves live data, and an unregistered slot
  // would keep a stale pointer.
  for (翊文值& v : 根) 翊文_登记垃圾回收根(静态对象值(&v));
  任务基准();
  异步传输基准();
  HTTP基准();
}
