// String services: equality, concatenation, byte access, UTF-8 pieces.
// Every service takes static (kind 4) and heap (kind 10) strings, measures
// in bytes and never assumes valid UTF-8 or the absence of zero bytes.
#pragma once
#include "值.h"

// The bytes of a string for reading; a null payload with bytes to read ends
// the program, an empty one reads as "".
const char* 串字节址(翊文值 s);
