// Test helper: a stream of SIGALRM every few milliseconds while the object
// lives, to interrupt blocking calls. The stream stops by itself after a
// given number of signals, so a call that restarts its whole wait on every
// signal still ends (late) instead of hanging the suite.
#pragma once
#include <signal.h>
#include <sys/time.h>

#include <ctime>

class 信号流 {
 public:
  信号流(long 间隔毫秒, int 最多) {
    次数_ = 0;
    最多_ = 最多;
    struct sigaction 动作 {};
    动作.sa_handler = 收到;
    sigemptyset(&动作.sa_mask);
    动作.sa_flags = 0;  // no SA_RESTART: every signal interrupts
    sigaction(SIGALRM, &动作, &原动作_);
    struct itimerval 定时 {};
    定时.it_interval.tv_usec = 间隔毫秒 * 1000;
    定时.it_value.tv_usec = 间隔毫秒 * 1000;
    setitimer(ITIMER_REAL, &定时, nullptr);
  }
  ~信号流() {
    停();
    sigaction(SIGALRM, &原动作_, nullptr);
  }
  int 次数() const { return 次数_; }

  // Milliseconds on the monotonic clock.
  static double 现在毫秒() {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1000 + (double)t.tv_nsec / 1e6;
  }

 private:
  static void 停() {
    struct itimerval 零 {};
    setitimer(ITIMER_REAL, &零, nullptr);
  }
  static void 收到(int) {
    次数_ = 次数_ + 1;
    if (次数_ >= 最多_) 停();
  }
  static inline volatile sig_atomic_t 次数_;
  static inline volatile sig_atomic_t 最多_;
  struct sigaction 原动作_ {};
};
