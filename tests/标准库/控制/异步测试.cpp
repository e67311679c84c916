// The task scheduler: run order, awaiting, yielding, timed yields, and the
// waits on descriptors through one poll (pipes stand in for sockets).
#include "标准库/控制/异步.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "测试工具.h"

namespace 异 = 标准库::控制::异步;

namespace {

using 时钟 = std::chrono::steady_clock;
double 毫秒自(时钟::time_point t) { return std::chrono::duration<double, std::milli>(时钟::now() - t).count(); }

// ---- what the tasks record, in order -----------------------------------------------
std::vector<std::string> 记录表;
void 记(const std::string& 事) { 记录表.push_back(事); }
const std::vector<std::string>& 记录() { return 记录表; }
using 事列 = std::vector<std::string>;

// Records its name and gives it.
enum class 名参 { 名, 元, 参数数 };
跳转 记名码(翊文值* 帧) {
  编译帧<无局, 单步, 名参> 上{帧, 记名码};
  if (!上.在入口()) 上.未知序数();
  记(测试::文(上.参(名参::名)));
  return 上.返回(上.参(名参::名));
}
翊文值 记名(const char* 名) { return 造元组({函数指针值(记名码), 静态串(名)}); }

// Records "抛" and raises its message.
enum class 抛参 { 消息, 元, 参数数 };
跳转 抛码(翊文值* 帧) {
  编译帧<无局, 单步, 抛参> 上{帧, 抛码};
  if (!上.在入口()) 上.未知序数();
  记("抛");
  return 上.抛出(上.参(抛参::消息));
}
翊文值 抛(const char* 消息) { return 造元组({函数指针值(抛码), 静态串(消息)}); }

// The functions below that call once resume with the call's result.
enum class 得果步 { 入口 = 1, 得果 };

// Records 名前, yields, records 名后, gives its name.
跳转 让出者码(翊文值* 帧) {
  编译帧<无局, 得果步, 名参> 上{帧, 让出者码};
  switch (上.步()) {
    case 得果步::入口: 记(测试::文(上.参(名参::名)) + "前"); return 上.调用(异::让出, 元值, 得果步::得果);
    case 得果步::得果: 记(测试::文(上.参(名参::名)) + "后"); return 上.返回(上.参(名参::名));
    default: 上.未知序数();
  }
}
翊文值 让出者(翊文值 名) { return 造元组({函数指针值(让出者码), 名}); }

// Awaits the task in 自任务, which is its own.
翊文值 自任务;
跳转 等自身码(翊文值* 帧) {
  编译帧<无局, 得果步> 上{帧, 等自身码};
  switch (上.步()) {
    case 得果步::入口: 记("等自身"); return 上.调用(异::等待, 自任务, 得果步::得果);
    case 得果步::得果: return 上.返回(上.结果());
    default: 上.未知序数();
  }
}

// Queues 记名 Q, then records P.
跳转 再排码(翊文值* 帧) {
  编译帧<无局, 得果步> 上{帧, 再排码};
  switch (上.步()) {
    case 得果步::入口: return 上.调用(异::加入调度队列, 记名("Q"), 得果步::得果);
    case 得果步::得果: 记("P"); return 上.返回(元值);
    default: 上.未知序数();
  }
}

// A waitable operation (captures a descriptor and a run counter cell): its
// first run waits for the descriptor to be readable, later runs complete
// with the number of earlier runs.
enum class 读时参 { 描述符, 次数, 元, 参数数 };
跳转 读时完成码(翊文值* 帧) {
  using enum 读时参;
  编译帧<无局, 单步, 读时参> 上{帧, 读时完成码};
  if (!上.在入口()) 上.未知序数();
  int64_t n = 整数值(翊文_读取引用(上.参(次数)));
  翊文_写入引用(整数(n + 1), 上.参(次数));
  记("跑" + std::to_string(n));
  if (n == 0) return 上.返回(异::异步步骤等待输入输出构::造(上.参(描述符), 整数(1)));
  return 上.返回(异::异步步骤完成构::造(整数(n)));
}

// A waitable operation that gives no step at all.
跳转 乱步码(翊文值* 帧) {
  编译帧<> 上{帧, 乱步码};
  if (!上.在入口()) 上.未知序数();
  return 上.返回(整数(3));
}

// Gives 1 and nothing else.
跳转 一码(翊文值* 帧) {
  编译帧<> 上{帧, 一码};
  if (!上.在入口()) 上.未知序数();
  return 上.返回(整数(1));
}

翊文值 甲, 乙, 丙;  // task handles kept across calls

// What the poll is asked about: a descriptor and its interest.
翊文值 关注(int64_t fd, int64_t 注) { return 关注项记录::造({整数(fd), 整数(注)}); }
翊文值 状态之(翊文值 r) { return 多路等待记录::取(r, 多路等待域::状态); }
翊文值 事件之(翊文值 r) { return 多路等待记录::取(r, 多路等待域::事件们); }

class 异步测试 : public 运行时测试 {
 protected:
  std::vector<int> 待关;

  void SetUp() override {
    测试::准备();
    记录表.clear();
    for (翊文值* 槽 : {&自任务, &甲, &乙, &丙}) 翊文_登记垃圾回收根(静态对象值(槽));
    自任务 = 甲 = 乙 = 丙 = 空值;
  }
  void TearDown() override {
    for (int fd : 待关) close(fd);
  }
  // A pipe {read end, write end}; with 有数据 the read end is readable.
  std::pair<int, int> 管(bool 有数据) {
    int p[2];
    EXPECT_EQ(pipe(p), 0);
    待关.push_back(p[0]);
    待关.push_back(p[1]);
    if (有数据) {
      EXPECT_EQ(write(p[1], "x", 1), 1);
    }
    return {p[0], p[1]};
  }
  void 关(int fd) {
    close(fd);
    std::erase(待关, fd);
  }
  // A thread that writes one byte to fd after 毫秒.
  static std::thread 稍后写(int fd, int 毫秒) {
    return std::thread([fd, 毫秒] {
      std::this_thread::sleep_for(std::chrono::milliseconds(毫秒));
      (void)!write(fd, "x", 1);
    });
  }

  翊文值 派(翊文值 操作) { return 测试::求值(异::派生, {操作}); }
  void 注册(int64_t fd, int64_t 关注, 翊文值 任务) {
    测试::求值(异::注册输入输出等待, {整数(fd), 整数(关注), 任务});
  }
  bool 完成(翊文值 任务) { return 爻真(测试::求值(异::完成了吗, {任务})); }
  std::string 等文(翊文值 任务) { return 测试::文(测试::求值(异::等待, {任务})); }
  bool 执行() { return 爻真(测试::求值(异::执行下一个任务, {元值})); }
  // The registered waits, as (descriptor, interest), newest first.
  std::vector<std::pair<int64_t, int64_t>> 等待项() {
    std::vector<std::pair<int64_t, int64_t>> r;
    for (翊文值 x : 测试::列元素(翊文_读取引用(异::输入输出等待项们)))
      r.push_back({整数值(异::构造输入输出等待项构::描述符(x)), 整数值(异::构造输入输出等待项构::关注(x))});
    return r;
  }
  bool 队空() {
    翊文值 q = 翊文_读取引用(异::调度队列);
    return 是罄(异::队记录::取(q, 异::队域::队首)) && 是罄(异::队记录::取(q, 异::队域::反向队尾));
  }
};

TEST_F(异步测试, 模块的类型与初始状态) {
  EXPECT_EQ(异::任务待运行.标签, 构造标签(1, 0));
  EXPECT_EQ(异::任务运行中.标签, 构造标签(2, 0));
  EXPECT_EQ(测试::求值(异::任务成功, {整数(1)}).标签, 构造标签(3, 1));
  EXPECT_EQ(测试::求值(异::任务失败, {整数(1)}).标签, 构造标签(4, 1));
  EXPECT_EQ(测试::求值(异::构造异步任务, {整数(1)}).标签, 构造标签(1, 1));
  EXPECT_EQ(测试::求值(异::异步步骤完成, {整数(1)}).标签, 构造标签(1, 1));
  翊文值 w = 测试::求值(异::异步步骤等待输入输出, {整数(5), 整数(2)});
  EXPECT_EQ(w.标签, 构造标签(2, 2));
  EXPECT_EQ(整数值(异::异步步骤等待输入输出构::关注(w)), 2);
  翊文值 项 = 测试::求值(异::构造输入输出等待项, {整数(5), 整数(2), 整数(9)});
  EXPECT_EQ(项.标签, 构造标签(1, 3));
  EXPECT_EQ(整数值(异::构造输入输出等待项构::任务(项)), 9);
  for (翊文值* t : {&异::异步任务状态, &异::异步任务, &异::异步步骤})
    EXPECT_EQ(测试::求值(*t, {整数(0)}).标签, 构造标签(1, 1));
  EXPECT_NE(异::异步任务状态.载荷, 异::异步任务.载荷);
  EXPECT_EQ(异::输入输出等待项.标签, 构造标签(1, 0));
  EXPECT_TRUE(队空());
  EXPECT_TRUE(等待项().empty());
  // Nothing queued, nothing to wait for.
  EXPECT_FALSE(执行());
  EXPECT_FALSE(爻真(测试::求值(异::推进输入输出, {元值})));
}

TEST_F(异步测试, 任务按派生的次序运行) {
  甲 = 派(记名("A"));
  乙 = 派(记名("B"));
  丙 = 派(记名("C"));
  EXPECT_TRUE(记录().empty());  // nothing runs before it is awaited
  EXPECT_EQ(等文(丙), "C");
  EXPECT_EQ(记录(), (事列{"A", "B", "C"}));
  EXPECT_EQ(等文(甲), "A");
  EXPECT_EQ(等文(乙), "B");
  EXPECT_EQ(记录(), (事列{"A", "B", "C"}));
}

TEST_F(异步测试, 运行在先排的任务之后) {
  甲 = 派(记名("A"));
  EXPECT_EQ(测试::文(测试::求值(异::运行, {记名("R")})), "R");
  EXPECT_EQ(记录(), (事列{"A", "R"}));
  EXPECT_TRUE(完成(甲));
}

TEST_F(异步测试, 任务抛出的错误每次等待都再抛出) {
  EXPECT_EQ(测试::所抛(异::运行, {抛("m")}), "m");
  甲 = 派(抛("n"));
  EXPECT_FALSE(完成(甲));
  EXPECT_EQ(测试::所抛(异::等待, {甲}), "n");
  EXPECT_TRUE(完成(甲));
  EXPECT_EQ(测试::所抛(异::等待, {甲}), "n");
  EXPECT_EQ(记录(), (事列{"抛", "抛"}));
  翊文值 s = 翊文_读取引用(异::构造异步任务构::状态(甲));
  EXPECT_EQ(s.标签, 构造标签(4, 1));
  EXPECT_EQ(测试::文(异::任务失败构::异常(s)), "n");
}

TEST_F(异步测试, 立即完成不运行队列) {
  甲 = 派(记名("A"));
  乙 = 测试::求值(异::立即完成, {整数(5)});
  EXPECT_TRUE(完成(乙));
  EXPECT_EQ(整数值(测试::求值(异::等待, {乙})), 5);
  EXPECT_TRUE(记录().empty());
  EXPECT_FALSE(队空());
}

TEST_F(异步测试, 让出运行队首的一个任务) {
  甲 = 派(记名("A"));
  乙 = 派(记名("B"));
  EXPECT_FALSE(完成(甲));
  测试::求值(异::让出, {元值});
  EXPECT_TRUE(完成(甲));
  EXPECT_FALSE(完成(乙));
  EXPECT_EQ(记录(), 事列{"A"});
  // Empty queue, no waits: returns at once.
  测试::求值(异::让出, {元值});
  auto t = 时钟::now();
  测试::求值(异::让出, {元值});
  EXPECT_LT(毫秒自(t), 100);
  EXPECT_EQ(记录(), (事列{"A", "B"}));
}

TEST_F(异步测试, 等待自身是死锁) {
  const std::string 死锁 = "异步任务死锁：正在运行的任务等待自身或形成等待环";
  自任务 = 派(造元组({函数指针值(等自身码)}));
  EXPECT_EQ(测试::所抛(异::等待, {自任务}), 死锁);
  EXPECT_EQ(记录(), 事列{"等自身"});
  翊文值 s = 翊文_读取引用(异::构造异步任务构::状态(自任务));
  ASSERT_EQ(s.标签, 构造标签(4, 1));
  EXPECT_EQ(测试::文(异::任务失败构::异常(s)), 死锁);
}

TEST_F(异步测试, 待运行的任务无人能运行) {
  // A handle whose entry was never queued.
  甲 = 测试::求值(异::构造异步任务, {翊文_新建引用(异::任务待运行)});
  EXPECT_EQ(测试::所抛(异::等待, {甲}), "异步调度停止：任务尚未完成，但已无可运行任务");
}

TEST_F(异步测试, 运行中排入的条目排在已排的之后) {
  测试::求值(异::加入调度队列, {造元组({函数指针值(再排码)})});
  测试::求值(异::加入调度队列, {记名("R")});
  EXPECT_TRUE(执行());
  EXPECT_TRUE(执行());
  EXPECT_TRUE(执行());
  EXPECT_FALSE(执行());
  EXPECT_EQ(记录(), (事列{"P", "R", "Q"}));
}

TEST_F(异步测试, 自己排入的条目抛出时经调用者离开) {
  测试::求值(异::加入调度队列, {抛("x")});
  EXPECT_EQ(测试::所抛(异::执行下一个任务, {元值}), "x");
  EXPECT_TRUE(队空());
  EXPECT_FALSE(执行());
}

TEST_F(异步测试, 任务中让出在自己的栈上运行别的任务) {
  甲 = 派(让出者(静态串("A")));
  乙 = 派(让出者(静态串("B")));
  EXPECT_EQ(等文(甲), "A");
  EXPECT_EQ(记录(), (事列{"A前", "B前", "B后", "A后"}));
  EXPECT_TRUE(完成(乙));
}

TEST_F(异步测试, 大量任务轮流让出) {
  const int n = 测试::压力() ? 200 : 5000;
  for (int i = 0; i < n; ++i) 甲 = 派(让出者(造串(std::to_string(i))));
  EXPECT_EQ(等文(甲), std::to_string(n - 1));
  事列 r = 记录();  // a copy
  ASSERT_EQ(r.size(), (size_t)2 * n);
  EXPECT_EQ(r[0], "0前");
  EXPECT_EQ(r[n - 1], std::to_string(n - 1) + "前");
  EXPECT_EQ(r[n], std::to_string(n - 1) + "后");
  EXPECT_EQ(r[2 * n - 1], "0后");
}

TEST_F(异步测试, 等待的循环不随任务数长栈) {
  // 10^5 entries run one after another under one 等待, in a stack of 2^20
  // slots.
  const int n = 测试::压力() ? 3000 : 100000;
  for (int i = 0; i < n; ++i) 甲 = 派(造元组({函数指针值(一码)}));
  EXPECT_EQ(整数值(测试::求值(异::等待, {甲})), 1);
  EXPECT_TRUE(队空());
}

TEST_F(异步测试, 让出阻塞到等待的描述符就绪) {
  auto [读, 写] = 管(false);
  注册(读, 1, 记名("W"));
  std::thread 写者 = 稍后写(写, 60);
  auto t = 时钟::now();
  测试::求值(异::让出, {元值});
  double 用时 = 毫秒自(t);
  写者.join();
  EXPECT_GE(用时, 40);
  EXPECT_EQ(记录(), 事列{"W"});
  EXPECT_TRUE(等待项().empty());
}

TEST_F(异步测试, 同一次轮询就绪的任务后注册者先排) {
  auto [x, x写] = 管(true);
  auto [y, y写] = 管(true);
  auto [z, z写] = 管(false);
  注册(x, 1, 记名("X"));
  注册(z, 1, 记名("Z"));
  注册(y, 1, 记名("Y"));
  EXPECT_TRUE(爻真(测试::求值(异::推进输入输出, {元值})));
  EXPECT_TRUE(记录().empty());  // only queued
  EXPECT_EQ(等待项(), (std::vector<std::pair<int64_t, int64_t>>{{z, 1}}));
  EXPECT_TRUE(执行());
  EXPECT_TRUE(执行());
  EXPECT_EQ(记录(), (事列{"Y", "X"}));
}

TEST_F(异步测试, 挂断与错误也排入任务) {
  auto [挂读, 挂写] = 管(false);
  关(挂写);  // the read end sees a hang-up and nothing to read
  auto [错读, 错写] = 管(false);
  关(错读);  // the write end sees an error
  翊文值 事件 = 测试::求值(异::输入输出多路等待,
                           {测试::列({关注(挂读, 1), 关注(错写, 2)}), 整数(0)});
  EXPECT_EQ(整数值(状态之(事件)), 0);
  std::vector<翊文值> 位 = 测试::列元素(事件之(事件));
  ASSERT_EQ(位.size(), 2u);
  EXPECT_EQ(整数值(位[0]), 8);
  EXPECT_TRUE(整数值(位[1]) & 4);
  注册(挂读, 1, 记名("H"));
  注册(错写, 2, 记名("E"));
  测试::求值(异::推进输入输出, {元值});
  EXPECT_TRUE(等待项().empty());
  执行();
  执行();
  EXPECT_EQ(记录(), (事列{"E", "H"}));
}

TEST_F(异步测试, 限时让出) {
  auto [就绪, 写1] = 管(true);
  auto [未就绪, 写2] = 管(false);
  // Time-out 0, empty queue: one poll that only queues the ready task.
  注册(就绪, 1, 记名("R"));
  注册(未就绪, 1, 记名("N"));
  测试::求值(异::限时让出, {整数(0)});
  EXPECT_TRUE(记录().empty());
  EXPECT_EQ(等待项(), (std::vector<std::pair<int64_t, int64_t>>{{未就绪, 1}}));
  EXPECT_FALSE(队空());
  // With a queued entry: runs that one, polls nothing.
  注册(就绪, 1, 记名("R2"));
  auto t = 时钟::now();
  测试::求值(异::限时让出, {整数(5000)});
  EXPECT_LT(毫秒自(t), 1000);
  EXPECT_EQ(记录(), 事列{"R"});
  EXPECT_EQ(等待项().size(), 2u);
  EXPECT_TRUE(队空());
}

TEST_F(异步测试, 限时让出只等超时) {
  auto t = 时钟::now();
  测试::求值(异::限时让出, {整数(50)});
  double 用时 = 毫秒自(t);
  EXPECT_GE(用时, 45);
  EXPECT_LT(用时, 1000);
  // −1 with nothing queued and nothing registered could never end.
  t = 时钟::now();
  测试::求值(异::限时让出, {整数(-1)});
  EXPECT_LT(毫秒自(t), 100);
  EXPECT_EQ(测试::所抛(异::限时让出, {整数(-2)}), "限时输入输出等待失败");
}

TEST_F(异步测试, 限时让出负一等到有事件) {
  auto [读, 写] = 管(false);
  注册(读, 1, 记名("W"));
  std::thread 写者 = 稍后写(写, 40);
  测试::求值(异::限时让出, {整数(-1)});
  写者.join();
  EXPECT_TRUE(等待项().empty());
  EXPECT_TRUE(记录().empty());
  EXPECT_TRUE(执行());
  EXPECT_EQ(记录(), 事列{"W"});
}

TEST_F(异步测试, 被拒的等待项每次轮询都失败且留在表中) {
  注册(-1, 1, 记名("坏"));
  甲 = 翊文_读取引用(异::输入输出等待项们);  // rooted: the calls may collect
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(测试::所抛(异::推进输入输出, {元值}), "输入输出多路等待失败，状态码：-22");
  EXPECT_EQ(翊文_读取引用(异::输入输出等待项们).载荷, 甲.载荷);
  EXPECT_EQ(测试::所抛(异::限时让出, {整数(0)}), "限时输入输出等待失败");
  注册(3, 4, 记名("坏"));
  EXPECT_EQ(测试::所抛(异::推进输入输出, {元值}), "输入输出多路等待失败，状态码：-22");
}

TEST_F(异步测试, 轮询的分步操作) {
  auto 项 = [](int64_t fd, int64_t 注, const char* 名) {
    return 异::构造输入输出等待项构::造(整数(fd), 整数(注), 记名(名));
  };
  static 翊文值 项们;
  翊文_登记垃圾回收根(静态对象值(&项们));
  项们 = 测试::列({项(3, 1, "a"), 项(4, 2, "b"), 项(5, 3, "c")});
  std::vector<std::pair<int64_t, int64_t>> 对;
  for (翊文值 p : 测试::列元素(测试::求值(异::输入输出关注项们, {项们})))
    对.push_back({整数值(关注项记录::取(p, 关注项域::文件描述符)), 整数值(关注项记录::取(p, 关注项域::关注事件))});
  EXPECT_EQ(对, (std::vector<std::pair<int64_t, int64_t>>{{3, 1}, {4, 2}, {5, 3}}));
  EXPECT_TRUE(是罄(测试::求值(异::输入输出关注项们, {罄()})));

  // Events in step with the items: nonzero ones queue their task, in order.
  翊文值 留 = 测试::求值(异::处理输入输出事件, {项们, 测试::列({整数(0), 整数(5), 整数(0)})});
  std::vector<int64_t> 留下;
  for (翊文值 x : 测试::列元素(留)) 留下.push_back(整数值(异::构造输入输出等待项构::描述符(x)));
  EXPECT_EQ(留下, (std::vector<int64_t>{3, 5}));
  EXPECT_TRUE(执行());
  EXPECT_FALSE(执行());
  EXPECT_EQ(记录(), 事列{"b"});

  // Lists of different lengths: what came before stays queued.
  const std::string 数量 = "输入输出多路等待返回了错误数量的事件";
  EXPECT_EQ(测试::所抛(异::处理输入输出事件, {项们, 测试::列({整数(1)})}), 数量);
  EXPECT_EQ(测试::所抛(异::处理输入输出事件, {项们, 测试::列({整数(0), 整数(0), 整数(0), 整数(1)})}), 数量);
  EXPECT_TRUE(执行());
  EXPECT_FALSE(执行());
  EXPECT_EQ(记录(), (事列{"b", "a"}));
  EXPECT_TRUE(是罄(测试::求值(异::处理输入输出事件, {罄(), 罄()})));

  // One poll: (status, events); a refused list gives its status and no events.
  auto [读, 写] = 管(true);
  翊文值 r = 测试::求值(异::输入输出多路等待, {测试::列({关注(读, 1), 关注(写, 1)}), 整数(0)});
  EXPECT_EQ(整数值(状态之(r)), 0);
  std::vector<int64_t> 位;
  for (翊文值 e : 测试::列元素(事件之(r))) 位.push_back(整数值(e));
  EXPECT_EQ(位, (std::vector<int64_t>{1, 0}));
  r = 测试::求值(异::输入输出多路等待, {测试::列({关注(读, 0)}), 整数(0)});
  EXPECT_EQ(整数值(状态之(r)), -22);
  EXPECT_TRUE(是罄(事件之(r)));
}

TEST_F(异步测试, 可等待的操作在描述符就绪后重跑) {
  auto [读, 写] = 管(false);
  翊文值 操作 = 造元组({函数指针值(读时完成码), 整数(读), 翊文_新建引用(整数(0))});
  甲 = 测试::求值(异::派生可等待, {操作});
  EXPECT_EQ(翊文_读取引用(异::构造异步任务构::状态(甲)).标签, 构造标签(1, 0));
  测试::求值(异::让出, {元值});
  EXPECT_EQ(记录(), 事列{"跑0"});
  EXPECT_EQ(翊文_读取引用(异::构造异步任务构::状态(甲)).标签, 构造标签(2, 0));
  EXPECT_FALSE(完成(甲));
  EXPECT_EQ(等待项(), (std::vector<std::pair<int64_t, int64_t>>{{读, 1}}));
  ASSERT_EQ(write(写, "x", 1), 1);
  EXPECT_EQ(整数值(测试::求值(异::等待, {甲})), 1);
  EXPECT_EQ(记录(), (事列{"跑0", "跑1"}));
  EXPECT_TRUE(等待项().empty());
  // Waits as much as it likes: a task whose descriptor is never ready, with
  // nothing else to run, blocks; its state stays running meanwhile. (Not
  // awaited here.)
}

TEST_F(异步测试, 可等待的操作抛出或给出别的值则任务失败) {
  甲 = 测试::求值(异::派生可等待, {抛("坏")});
  EXPECT_EQ(测试::所抛(异::等待, {甲}), "坏");
  乙 = 测试::求值(异::派生可等待, {造元组({函数指针值(乱步码)})});
  // The step gives a bare integer: it is dumped as the match fails.
  EXPECT_EQ(测试::匹配失败([&] { return 测试::应用(异::等待, {乙}); }),
            "[翊文通用值打印] 模式匹配失败式: 整数：3\n");
  EXPECT_TRUE(完成(乙));
}

}  // namespace
