// The runtime's services moved to 服务/; this name stays until the last
// includes by the old path are gone.
#pragma once
#include "运行时支持库/服务/进程.h"
