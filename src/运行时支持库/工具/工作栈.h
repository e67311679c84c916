// A work stack for native steps: the slots of the language stack right above
// a step's frame, used as a stack of values that collections see.
//
// A native step that walks a structure of its own keeps what it has seen so
// far here instead of in C++ memory: a collection started from the stack's
// view (its 安全点 or 留出) scans the frame and every slot in use, and moves
// them like any other frame slot. Positions, not pointers, name the entries,
// so they stay valid across a collection; the values are read afresh from
// them afterwards.
//
// The step makes no call while it has slots in use: a callee's frame starts
// right after the caller's frame and would take their place.
//
//   工作栈 栈{上};
//   工作栈::段 段{栈};                 // gives the slots back at the end
//   uint32_t 甲位 = 栈.推(甲);
//   栈.留出(n);                       // may move everything
//   翊文值 甲 = 栈[甲位];
#pragma once
#include <cstdint>

#include "编译码工具.h"

struct 工作栈 {
  翊文值* 址;
  翊文代码 码;
  uint32_t 帧长;
  uint32_t 用 = 0;

  explicit 工作栈(const 帧基& 上) : 址(上.址), 码(上.码), 帧长(上.大小) {}
  // The slot at position i (counted from the bottom of the stack).
  翊文值& operator[](uint32_t i) const { return 址[帧长 + i]; }
  // Pushes v; its position. Past the stack mark it ends the program as any
  // frame that is too deep does.
  uint32_t 推(翊文值 v) {
    翊文值* p = 址 + 帧长 + 用;
    if (p >= 翊文栈垃圾回收阈值) 栈已溢出();
    *p = v;
    return 用++;
  }
  翊文值 弹() { return 址[帧长 + --用]; }
  // Drops every slot from position n on.
  void 退至(uint32_t n) { 用 = n; }
  // The frame with the slots in use: what a collection from here scans.
  帧基 视() const { return 帧基{址, 码, 帧长 + 用}; }
  // Room for 槽数 slots plus a few for what follows: may collect.
  void 留出(uint64_t 槽数) const { 视().留出(槽数 + 64); }
  // A safe point: collects when due.
  void 安全点() const { 视().安全点(); }

  // Gives back, when it ends, every slot taken since it began.
  struct 段 {
    工作栈& 栈;
    uint32_t 底;
    explicit 段(工作栈& s) : 栈(s), 底(s.用) {}
    ~段() { 栈.用 = 底; }
  };
};
