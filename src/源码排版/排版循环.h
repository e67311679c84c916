// 源码排版/总集, the layout loop: atoms, full stops, semicolons, constructor
// markers, bracket groups, comments, kept source line breaks and text pieces
// written into the layout state.
#pragma once
#include "值.h"

namespace 源码排版::总集 {
extern 翊文值 排版片列;
}  // namespace 源码排版::总集
