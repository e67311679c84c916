// poll over a wait list. Every malformed input is refused before any waiting,
// so a bad list never blocks; the work buffers live outside the heap and are
// freed on every path.
#include "多路等待.h"

#include <poll.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "套接字.h"
#include "编译码工具.h"

namespace {

翊文值 失败(int64_t 状态) { return 多路等待记录::造({整数(状态), 运行时数组(元组值(nullptr, 0), 0)}); }

struct 缓冲区 {
  pollfd* 表 = nullptr;
  int64_t* 位 = nullptr;
  ~缓冲区() {
    std::free(表);
    std::free(位);
  }
};

}  // namespace

翊文值 翊文_异步_输入输出多路等待(翊文值 等待项, 翊文值 毫秒) {
  int64_t 时 = 整数值(毫秒);
  if (时 < -1 || 时 > INT_MAX) return 失败(-EINVAL);
  // The array's shape is checked too: a count beyond its tuple would read
  // past the object.
  if (!数组记录::是(等待项)) return 失败(-EINVAL);
  翊文值 元 = 数组记录::取(等待项, 数组域::元组);
  int64_t 个 = 整数值(数组记录::取(等待项, 数组域::长));
  if (个 < 0 || 个 > INT_MAX || 种类(元) != 种_元组 || 计数(元) < (uint64_t)个) return 失败(-EINVAL);
  uint64_t n = (uint64_t)个;
  // Nothing to wait on and no time limit would sleep for ever.
  if (n == 0 && 时 == -1) return 失败(-EINVAL);

  缓冲区 缓;
  if (n > 0) {
    缓.表 = static_cast<pollfd*>(std::calloc(n, sizeof(pollfd)));
    缓.位 = static_cast<int64_t*>(std::calloc(n, sizeof(int64_t)));
    if (!缓.表 || !缓.位) return 失败(-ENOMEM);
  }
  for (uint64_t i = 0; i < n; ++i) {
    翊文值 项 = 元组项(元, i);
    if (!关注项记录::是(项)) return 失败(-EINVAL);
    int64_t fd = 整数值(关注项记录::取(项, 关注项域::文件描述符)), 注 = 整数值(关注项记录::取(项, 关注项域::关注事件));
    if (fd < 0 || fd > INT_MAX || 注 < 1 || 注 > 3) return 失败(-EINVAL);
    缓.表[i].fd = (int)fd;
    缓.表[i].events = (short)((注 & 1 ? POLLIN : 0) | (注 >= 2 ? POLLOUT : 0));
  }

  int r = 限时轮询(缓.表, (nfds_t)n, (int)时);
  if (r < 0) return 失败(-errno);

  for (uint64_t i = 0; i < n; ++i) {
    short e = 缓.表[i].revents;
    缓.位[i] = 轮询就绪位(e) | (e & POLLNVAL ? 4 : 0);
  }
  翊文值* 槽 = n ? 分配槽(n) : nullptr;
  for (uint64_t i = 0; i < n; ++i) 槽[i] = 整数(缓.位[i]);
  return 多路等待记录::造({整数(0), 运行时数组(元组值(槽, n), n)});
}
