// Test helper: descriptor 0 (and stdin) taken from given bytes for a scope.
#pragma once
#include <fcntl.h>
#include <stdio_ext.h>
#include <unistd.h>

#include <cstdio>
#include <string>

class 标准输入替换 {
 public:
  // From a file holding the bytes (seekable, ends at EOF).
  explicit 标准输入替换(const std::string& 字节) {
    原 = dup(0);
    std::FILE* f = std::tmpfile();
    std::fwrite(字节.data(), 1, 字节.size(), f);
    std::fflush(f);
    std::rewind(f);
    替(fileno(f));
    std::fclose(f);
  }
  // From a pipe whose writing end stays open while the object lives (or
  // until 关写端), so that reads wait instead of ending.
  struct 管道 {};
  标准输入替换(管道, const std::string& 字节) {
    原 = dup(0);
    int p[2];
    if (pipe(p) != 0) return;
    if (!字节.empty() && write(p[1], 字节.data(), 字节.size()) != (ssize_t)字节.size()) return;
    替(p[0]);
    close(p[0]);
    写端 = p[1];
  }
  void 关写端() {
    if (写端 >= 0) close(写端);
    写端 = -1;
  }
  ~标准输入替换() {
    关写端();
    __fpurge(stdin);
    dup2(原, 0);
    close(原);
    clearerr(stdin);
  }
  标准输入替换(const 标准输入替换&) = delete;
  标准输入替换& operator=(const 标准输入替换&) = delete;

 private:
  void 替(int fd) {
    __fpurge(stdin);
    dup2(fd, 0);
    clearerr(stdin);
  }
  int 原 = -1;
  int 写端 = -1;
};
