// The runtime's service tests moved to 服务/; this name stays until the last
// includes by the old path are gone.
#pragma once
#include "运行时支持库/服务/标准输入替换.h"
