// Pinyin: a text as lower-case ASCII letters and digits for search and
// sorting, through a Latin transliteration opened once per process, with an
// ASCII-only fallback when it cannot be had.
#pragma once
#include "值.h"

// Toneless Latin form (Chinese: the syllables run together).
翊文值 翊文_字符串转无调拼音(翊文值 s);
// First letter or digit of each word of that form (Chinese: the initials).
翊文值 翊文_字符串转拼音首字母(翊文值 s);
// The worker: mode 0 the whole form, mode 1 the initials.
翊文值 拼写转翊文值(const char* 文, int 模式);

// Test-only: makes every conversion take the fallback, as when the
// transliterator cannot be opened.
extern bool 翊文_拼音停用转写;
