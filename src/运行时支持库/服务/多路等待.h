// The one blocking point of the cooperative scheduler: waits on many
// descriptors at once and reports each one's readiness.
#pragma once
#include "值.h"

// 等待项: a runtime array of (descriptor, interest 1/2/3) pairs; 毫秒: the
// time-out, −1 for none. Returns (status, runtime array of readiness bits in
// list order); on a failure the array is empty.
翊文值 翊文_异步_输入输出多路等待(翊文值 等待项, 翊文值 毫秒);
