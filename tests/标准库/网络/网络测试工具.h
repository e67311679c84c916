// What the network tests share: reading operation results back and
// counting the process's open descriptors (to see that nothing leaks).
#pragma once
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>

#include "标准库/网络/传输控制协议.h"
#include "测试工具.h"

namespace 网络测试 {
// An operation result: its constructor number and its field (null for
// 连接已关闭).
struct 果 {
  uint64_t 号;
  翊文值 值;
};
inline 果 读果(翊文值 r) {
  果 x{构造号(r), 空值};
  EXPECT_EQ(种类(r), 种_构造器);
  EXPECT_EQ(字段数(r), x.号 == 3 ? 0u : 1u);
  namespace 传 = 标准库::网络::传输控制协议;
  if (字段数(r) == 1) switch (x.号) {
    case 传::操作成功构::号: x.值 = 传::操作成功构::值(r); break;
    case 传::暂需等待构::号: x.值 = 传::暂需等待构::等待(r); break;
    case 传::操作失败构::号: x.值 = 传::操作失败构::错误(r); break;
    default: ADD_FAILURE() << "操作结果的构造号不明：" << x.号;
  }
  return x;
}
inline std::string 字节(翊文值 v) { return std::string(串址(v), 串长(v)); }

inline int 打开的描述符数() {
  int n = 0;
  for (auto& e : std::filesystem::directory_iterator("/proc/self/fd")) n += e.path().filename() != ".";
  return n;
}
// A plain blocking socket connected to 127.0.0.1:端口, or -1.
inline int 回环连接(int64_t 端口) {
  int c = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons((uint16_t)端口);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) return c;
  close(c);
  return -1;
}
}  // namespace 网络测试
