#include "多路等待.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <utility>
#include <vector>

#include "信号流.h"
#include "测试工具.h"

namespace {

class 多路等待测试 : public 运行时测试 {
 protected:
  std::vector<int> 待关;
  int 读端 = -1, 写端 = -1;

  void SetUp() override {
    运行时测试::SetUp();
    int 管[2];
    ASSERT_EQ(pipe(管), 0);
    读端 = 管[0];
    写端 = 管[1];
    待关 = {读端, 写端};
  }
  void TearDown() override {
    for (int fd : 待关) close(fd);
  }
  void 关(int fd) {
    close(fd);
    std::erase(待关, fd);
  }
};

// The runtime array of (descriptor, interest) pairs.
翊文值 清单(std::vector<std::pair<int64_t, int64_t>> 项) {
  uint64_t n = 项.size();
  翊文值* 槽 = n ? 分配槽(n) : nullptr;
  for (uint64_t i = 0; i < n; ++i) 槽[i] = 造元组({整数(项[i].first), 整数(项[i].second)});
  return 运行时数组(元组值(槽, n), n);
}

struct 结果 {
  int64_t 状态;
  std::vector<int64_t> 位;
};

// Reads the result, checking its shape: (status, (n-tuple, n)).
结果 读(翊文值 r) {
  结果 x{};
  EXPECT_EQ(r.标签, 元组标签(2));
  x.状态 = 整数值(多路等待记录::取(r, 多路等待域::状态));
  翊文值 数组 = 多路等待记录::取(r, 多路等待域::事件们);
  EXPECT_EQ(数组.标签, 元组标签(2));
  翊文值 元 = 数组记录::取(数组, 数组域::元组);
  uint64_t n = (uint64_t)整数值(数组记录::取(数组, 数组域::长));
  EXPECT_EQ(元.标签, 元组标签(n));
  if (n == 0) {
    EXPECT_EQ(元.载荷, 0u);
  }
  for (uint64_t i = 0; i < n; ++i) x.位.push_back(整数值(元组项(元, i)));
  return x;
}

结果 等(std::vector<std::pair<int64_t, int64_t>> 项, int64_t 毫秒) {
  return 读(翊文_异步_输入输出多路等待(清单(std::move(项)), 整数(毫秒)));
}

using 位表 = std::vector<int64_t>;

TEST_F(多路等待测试, 管道变为可读) {
  结果 r = 等({{读端, 1}, {写端, 2}}, 0);
  EXPECT_EQ(r.状态, 0);
  EXPECT_EQ(r.位, (位表{0, 2}));
  ASSERT_EQ(write(写端, "x", 1), 1);
  r = 等({{读端, 1}, {写端, 2}}, -1);
  EXPECT_EQ(r.状态, 0);
  EXPECT_EQ(r.位, (位表{1, 2}));
}

TEST_F(多路等待测试, 超时后全为零) {
  结果 r = 等({{读端, 1}, {读端, 3}}, 20);
  EXPECT_EQ(r.状态, 0);
  EXPECT_EQ(r.位, (位表{0, 0}));
}

TEST_F(多路等待测试, 空清单) {
  // With a limit it only sleeps it out; with none it would sleep for ever,
  // so it is refused at once.
  for (int64_t 毫秒 : {0, 20}) {
    结果 r = 等({}, 毫秒);
    EXPECT_EQ(r.状态, 0) << 毫秒;
    EXPECT_TRUE(r.位.empty());
  }
  结果 r = 等({}, -1);
  EXPECT_EQ(r.状态, -EINVAL);
  EXPECT_TRUE(r.位.empty());
}

TEST_F(多路等待测试, 挂断与无效描述符按项报告) {
  int 已关 = dup(读端);
  close(已关);
  关(写端);
  结果 r = 等({{读端, 1}, {已关, 1}}, -1);
  EXPECT_EQ(r.状态, 0);
  ASSERT_EQ(r.位.size(), 2u);
  EXPECT_EQ(r.位[0], 8);  // write end gone, nothing left to read
  EXPECT_EQ(r.位[1], 4);
}

TEST_F(多路等待测试, 同一描述符的读写两项分开报告) {
  int 对[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, 对), 0);
  待关.push_back(对[0]);
  待关.push_back(对[1]);
  ASSERT_EQ(write(对[1], "x", 1), 1);
  结果 r = 等({{对[0], 2}, {对[0], 1}, {对[0], 3}}, -1);
  EXPECT_EQ(r.状态, 0);
  EXPECT_EQ(r.位, (位表{2, 1, 3}));
}

TEST_F(多路等待测试, 无效参数不等待) {
  // The readable pipe comes first: a bad later item is still found before
  // any poll, and a bad time-out before any item.
  ASSERT_EQ(write(写端, "x", 1), 1);
  struct { std::vector<std::pair<int64_t, int64_t>> 项; int64_t 毫秒; } 例[] = {
      {{{读端, 1}, {读端, 0}}, -1},
      {{{读端, 1}, {读端, 4}}, -1},
      {{{读端, 1}, {-1, 1}}, -1},
      {{{读端, 1}, {(int64_t)1 << 31, 1}}, -1},
      {{{读端, 1}}, -2},
      {{{读端, 1}}, (int64_t)1 << 31},
  };
  for (auto& e : 例) {
    结果 r = 等(e.项, e.毫秒);
    EXPECT_EQ(r.状态, -EINVAL) << e.项.size() << " " << e.毫秒;
    EXPECT_TRUE(r.位.empty());
  }
}

TEST_F(多路等待测试, 形状不对的清单为无效参数) {
  翊文值 一项 = 造元组({造元组({整数(读端), 整数(1)})});
  翊文值 例[] = {
      空值,
      整数(3),
      造元组({一项, 整数(2)}),                 // count beyond the tuple
      造元组({一项, 整数(-1)}),
      造元组({一项}),
      造元组({造元组({整数(读端)}), 整数(1)}),  // item is not a pair
      造元组({整数(0), 整数(1)}),
  };
  for (翊文值 a : 例) {
    结果 r = 读(翊文_异步_输入输出多路等待(a, 整数(0)));
    EXPECT_EQ(r.状态, -EINVAL);
    EXPECT_TRUE(r.位.empty());
  }
}

// Signals interrupt the wait but do not start its time-out again, with
// descriptors or as a plain pause.
TEST_F(多路等待测试, 信号不延长等待时限) {
  for (bool 空表 : {false, true}) {
    信号流 流(20, 50);
    double 始 = 信号流::现在毫秒();
    结果 r = 空表 ? 等({}, 100) : 等({{读端, 1}}, 100);
    double 用时 = 信号流::现在毫秒() - 始;
    EXPECT_EQ(r.状态, 0);
    EXPECT_EQ(r.位, 空表 ? 位表{} : 位表{0});
    EXPECT_GT(流.次数(), 0);
    EXPECT_GE(用时, 95) << 空表;
    EXPECT_LT(用时, 600) << 空表;
  }
}

}  // namespace
