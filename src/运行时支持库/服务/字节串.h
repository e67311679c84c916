// Byte-string services: any bytes, zero bytes included, in the string form
// (kind 4 or 10). Results are new heap strings; failures end the process.
#pragma once
#include "值.h"

翊文值 翊文_字节串_空();
翊文值 翊文_字节串_长度(翊文值 b);
翊文值 翊文_字节串_取字节(翊文值 b, 翊文值 i);
翊文值 翊文_字节串_从字符串(翊文值 s);
翊文值 翊文_字节串_单字节(翊文值 n);
翊文值 翊文_字节串_拼接(翊文值 a, 翊文值 b);
