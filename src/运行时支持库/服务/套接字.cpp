// TCP over the socket interface, never blocking: every socket made here is
// non-blocking, and only the wait service sleeps, no longer than its time-out.
// This platform has no per-socket SIGPIPE switch, so every send carries
// MSG_NOSIGNAL: a write to a closed peer is a status, never a signal.
#include "套接字.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "编译码工具.h"

namespace {

constexpr int64_t 解析错误基 = -20000;

翊文值 结果(int64_t 状态, 翊文值 值) { return 状态对::造({整数(状态), 值}); }
翊文值 结果(int64_t 状态, int64_t 值) { return 状态对::造({整数(状态), 整数(值)}); }

// A descriptor beyond int would be truncated into some other open
// descriptor; such a number names no socket.
bool 取描述符(翊文值 v, int& fd) {
  int64_t x = 整数值(v);
  if (x < 0 || x > INT_MAX) return false;
  fd = (int)x;
  return true;
}

// A zero byte inside the host would silently cut the name short.
bool 主机可用(翊文值 主机) { return std::memchr(串址(主机), 0, 串长(主机)) == nullptr; }

struct 地址表 {
  addrinfo* 首 = nullptr;
  ~地址表() {
    if (首) freeaddrinfo(首);
  }
};

// Resolves 主机 (empty: no node) and the port's decimal text; 0 or the
// resolver's code.
int 解析(翊文值 主机, int64_t 端口, bool 被动, 地址表& 表) {
  addrinfo 提示{};
  提示.ai_flags = 被动 ? AI_PASSIVE : 0;
  提示.ai_family = AF_UNSPEC;
  提示.ai_socktype = SOCK_STREAM;
  提示.ai_protocol = IPPROTO_TCP;
  std::string 服务 = std::to_string(端口);
  const char* 节点 = 串长(主机) == 0 ? nullptr : 串址(主机);
  return getaddrinfo(节点, 服务.c_str(), &提示, &表.首);
}

bool 端口有效(int64_t p) { return p >= 0 && p <= 65535; }

翊文值 读取(翊文值 套接字, 翊文值 最多, bool 字节串) {
  uint64_t 上限 = 字节串 ? 4294967296ull : 4294967295ull;
  uint64_t 量 = 最多.载荷;  // unsigned: negative counts are refused too
  auto 空 = [&] { return 字节串 ? 造串("", 0) : 静态串(""); };
  if (量 >= 上限) return 状态对::造({整数(-EINVAL), 空()});
  if (量 == 0) return 状态对::造({整数(0), 空()});
  int fd;
  if (!取描述符(套接字, fd)) return 状态对::造({整数(-EBADF), 空()});
  char* 缓冲 = static_cast<char*>(std::malloc(量));
  if (!缓冲) return 状态对::造({整数(-ENOMEM), 空()});
  ssize_t n;
  do n = recv(fd, 缓冲, 量, 0);
  while (n < 0 && errno == EINTR);
  int e = errno;
  翊文值 r;
  if (n > 0) {
    // 造串 ends the process for a length of 4294967295, which no byte
    // string may have.
    翊文值 串 = 造串(缓冲, (uint64_t)n);
    r = 状态对::造({整数(0), 串});
  } else if (n == 0) {
    r = 状态对::造({整数(2), 空()});
  } else if (e == EAGAIN || e == EWOULDBLOCK) {
    r = 状态对::造({整数(1), 空()});
  } else {
    r = 状态对::造({整数(-e), 空()});
  }
  std::free(缓冲);
  return r;
}

翊文值 写入(翊文值 套接字, 翊文值 内容, 翊文值 起) {
  int64_t k = 整数值(起);
  uint64_t 长 = 串长(内容);
  if (k < 0 || (uint64_t)k > 长) return 结果(-EINVAL, 0);
  if ((uint64_t)k == 长) return 结果(0, 0);
  int fd;
  if (!取描述符(套接字, fd)) return 结果(-EBADF, 0);
  ssize_t n;
  do n = send(fd, 串址(内容) + k, 长 - (uint64_t)k, MSG_NOSIGNAL);
  while (n < 0 && errno == EINTR);
  if (n >= 0) return 结果(0, n);
  if (errno == EAGAIN || errno == EWOULDBLOCK) return 结果(1, 0);
  return 结果(-errno, 0);
}

// (0, null) or (−errno, null) for the services that return nothing.
翊文值 无值结果(int rc) { return 状态对::造({整数(rc == 0 ? 0 : -errno), 空值}); }

}  // namespace

int 设置套接字非阻塞且执行时关闭(int 描述符) {
  int 状态 = fcntl(描述符, F_GETFL);
  if (状态 < 0 || fcntl(描述符, F_SETFL, 状态 | O_NONBLOCK) < 0) return -1;
  int 标记 = fcntl(描述符, F_GETFD);
  if (标记 < 0 || fcntl(描述符, F_SETFD, 标记 | FD_CLOEXEC) < 0) return -1;
  return 0;
}

int 限时轮询(pollfd* 表, nfds_t 个数, int 毫秒) {
  auto 现在 = [] {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (int64_t)t.tv_sec * 1000000000 + t.tv_nsec;
  };
  int64_t 期限 = 毫秒 < 0 ? 0 : 现在() + (int64_t)毫秒 * 1000000;
  int 余 = 毫秒;
  for (;;) {
    int n = poll(表, 个数, 余);
    if (n >= 0 || errno != EINTR) return n;
    if (毫秒 < 0) continue;
    // Rounded up, so the wait never ends before its deadline; once past it,
    // one last look without waiting.
    int64_t 剩 = 期限 - 现在();
    余 = 剩 <= 0 ? 0 : (int)((剩 + 999999) / 1000000);
  }
}

int64_t 轮询就绪位(short 事件) {
  int64_t 位 = 0;
  if (事件 & (POLLIN | POLLPRI)) 位 |= 1;
  if (事件 & POLLOUT) 位 |= 2;
  if (事件 & POLLERR) 位 |= 4;
  if (事件 & POLLHUP) 位 |= 8;
  return 位;
}

namespace {
// A non-blocking, close-on-exec socket for the address, or -1 with errno.
int 新套接字(const addrinfo* a) {
  int fd = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
  if (fd < 0) return -1;
  if (设置套接字非阻塞且执行时关闭(fd) != 0) {
    int e = errno;
    close(fd);
    errno = e;
    return -1;
  }
  return fd;
}
}  // namespace

翊文值 翊文_传输控制协议_监听(翊文值 主机, 翊文值 端口, 翊文值 积压数) {
  int64_t 积压 = 整数值(积压数), 口 = 整数值(端口);
  if (积压 < 0 || 积压 > INT_MAX || !端口有效(口) || !主机可用(主机)) return 结果(-EINVAL, -1);
  地址表 表;
  if (int g = 解析(主机, 口, true, 表)) return 结果(解析错误基 + g, -1);
  int e = EADDRNOTAVAIL;
  for (addrinfo* a = 表.首; a; a = a->ai_next) {
    int fd = 新套接字(a);
    if (fd < 0) {
      e = errno;
      continue;
    }
    int 一 = 1;
    if (setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &一, sizeof 一) == 0 &&
        bind(fd, a->ai_addr, a->ai_addrlen) == 0 && listen(fd, (int)积压) == 0) {
      return 结果(0, fd);
    }
    e = errno;
    close(fd);
  }
  return 结果(-e, -1);
}

翊文值 翊文_传输控制协议_开始连接(翊文值 主机, 翊文值 端口) {
  int64_t 口 = 整数值(端口);
  if (串长(主机) == 0 || !端口有效(口) || !主机可用(主机)) return 结果(-EINVAL, -1);
  地址表 表;
  if (int g = 解析(主机, 口, false, 表)) return 结果(解析错误基 + g, -1);
  int e = ECONNREFUSED;
  for (addrinfo* a = 表.首; a; a = a->ai_next) {
    int fd = 新套接字(a);
    if (fd < 0) {
      e = errno;
      continue;
    }
    if (connect(fd, a->ai_addr, a->ai_addrlen) == 0) return 结果(0, fd);
    if (errno == EINPROGRESS || errno == EALREADY || errno == EINTR) return 结果(1, fd);
    e = errno;
    close(fd);
  }
  return 结果(-e, -1);
}

翊文值 翊文_传输控制协议_完成连接(翊文值 套接字) {
  int fd;
  if (!取描述符(套接字, fd)) return 结果(-EBADF, 套接字);
  int 待决 = 0;
  socklen_t 长 = sizeof 待决;
  if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &待决, &长) < 0) return 结果(-errno, 套接字);
  if (待决 == EINPROGRESS || 待决 == EALREADY) return 结果(1, 套接字);
  if (待决 != 0) return 结果(-待决, 套接字);
  // No pending error says nothing yet: the connection may still be under
  // way, or its error may have been taken already. Only a peer makes it
  // connected. Without one, a socket not yet writable is still connecting;
  // a writable or hung-up one has failed and must not read as connecting,
  // or a caller waiting for it would wait for ever.
  sockaddr_storage 对端;
  socklen_t 址长 = sizeof 对端;
  if (getpeername(fd, reinterpret_cast<sockaddr*>(&对端), &址长) == 0) return 结果(0, 套接字);
  if (errno != ENOTCONN) return 结果(-errno, 套接字);
  pollfd 项{fd, POLLOUT, 0};
  int n;
  do n = poll(&项, 1, 0);
  while (n < 0 && errno == EINTR);
  if (n < 0) return 结果(-errno, 套接字);
  if (n == 0) return 结果(1, 套接字);
  return 结果(-ENOTCONN, 套接字);
}

翊文值 翊文_传输控制协议_接受(翊文值 套接字) {
  int fd;
  if (!取描述符(套接字, fd)) return 结果(-EBADF, -1);
  int 新;
  do 新 = accept(fd, nullptr, nullptr);
  while (新 < 0 && errno == EINTR);
  if (新 < 0) return 结果(errno == EAGAIN || errno == EWOULDBLOCK ? 1 : -errno, -1);
  if (设置套接字非阻塞且执行时关闭(新) != 0) {
    int e = errno;
    close(新);
    return 结果(-e, -1);
  }
  return 结果(0, 新);
}

翊文值 翊文_传输控制协议_读取(翊文值 套接字, 翊文值 最多) { return 读取(套接字, 最多, false); }

翊文值 翊文_传输控制协议_读取字节串(翊文值 套接字, 翊文值 最多) { return 读取(套接字, 最多, true); }

翊文值 翊文_传输控制协议_从字节序数写入(翊文值 套接字, 翊文值 内容, 翊文值 起) {
  return 写入(套接字, 内容, 起);
}

翊文值 翊文_传输控制协议_从字节序数写入字节串(翊文值 套接字, 翊文值 内容, 翊文值 起) {
  return 写入(套接字, 内容, 起);
}

翊文值 翊文_传输控制协议_等待(翊文值 套接字, 翊文值 关注, 翊文值 毫秒) {
  int64_t 注 = 整数值(关注), 时 = 整数值(毫秒);
  if (注 < 1 || 注 > 3 || 时 < -1 || 时 > INT_MAX) return 结果(-EINVAL, 0);
  int fd;
  // poll skips a negative descriptor, which would sleep out the whole
  // time-out (for ever with no limit) on a socket that does not exist.
  if (!取描述符(套接字, fd)) return 结果(-EBADF, 0);
  pollfd 项{fd, (short)((注 & 1 ? POLLIN : 0) | (注 & 2 ? POLLOUT : 0)), 0};
  int n = 限时轮询(&项, 1, (int)时);
  if (n < 0) return 结果(-errno, 0);
  if (n == 0) return 结果(0, 0);
  if (项.revents & POLLNVAL) return 结果(-EBADF, 0);
  return 结果(0, 轮询就绪位(项.revents));
}

翊文值 翊文_传输控制协议_获取本地端口(翊文值 套接字) {
  int fd;
  if (!取描述符(套接字, fd)) return 结果(-EBADF, -1);
  alignas(sockaddr_storage) unsigned char 缓冲[128];
  socklen_t 长 = sizeof 缓冲;
  sockaddr* 址 = reinterpret_cast<sockaddr*>(缓冲);
  if (getsockname(fd, 址, &长) < 0) return 结果(-errno, -1);
  if (址->sa_family == AF_INET) return 结果(0, ntohs(reinterpret_cast<sockaddr_in*>(缓冲)->sin_port));
  if (址->sa_family == AF_INET6) return 结果(0, ntohs(reinterpret_cast<sockaddr_in6*>(缓冲)->sin6_port));
  return 结果(-EAFNOSUPPORT, -1);
}

翊文值 翊文_传输控制协议_设置无延迟(翊文值 套接字, 翊文值 开) {
  int fd;
  if (!取描述符(套接字, fd)) return 状态对::造({整数(-EBADF), 空值});
  int 值 = 爻真(开) ? 1 : 0;
  return 无值结果(setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &值, sizeof 值));
}

翊文值 翊文_传输控制协议_关闭写入(翊文值 套接字) {
  int fd;
  if (!取描述符(套接字, fd)) return 状态对::造({整数(-EBADF), 空值});
  return 无值结果(shutdown(fd, SHUT_WR));
}

翊文值 翊文_传输控制协议_关闭(翊文值 套接字) {
  int fd;
  if (!取描述符(套接字, fd)) return 状态对::造({整数(-EBADF), 空值});
  // Not retried: after EINTR the descriptor is already gone here.
  return 无值结果(close(fd));
}

翊文值 翊文_传输控制协议_错误消息(翊文值 状态) {
  int64_t s = 整数值(状态);
  const char* 文 = nullptr;
  if (s >= 解析错误基 - 100 && s <= 解析错误基 + 100) {
    文 = gai_strerror((int)(s - 解析错误基));
  } else {
    uint64_t 绝对 = s < 0 ? 0 - (uint64_t)s : (uint64_t)s;
    // The description alone, or null for a number the system does not know.
    文 = strerrordesc_np(绝对 >= (1ull << 31) ? EINVAL : (int)绝对);
  }
  if (!文) 文 = "未知传输控制协议错误";
  return 复制字符串为翊文值(std::strlen(文) + 1, 文);
}
