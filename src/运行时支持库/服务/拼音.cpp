// The Latin form comes from ICU's transliterator; what this file promises is
// only the contract: Chinese to toneless pinyin with the syllables separated,
// other scripts to their Latin letters, combining marks removed. The filter
// and the fallback below are ours and fixed.
#include "拼音.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "运行时栈.h"

bool 翊文_拼音停用转写;

namespace {
// The Latin-transliteration layer. Both transforms are opened on the first
// conversion; when either cannot be had, the layer stays unavailable for the
// rest of the process.
namespace 拉丁层 {
icu::Transliterator* 转拉丁;
icu::Transliterator* 去附加符;
bool 已尝试;

icu::Transliterator* 打开(const char16_t* 名) {
  UErrorCode st = U_ZERO_ERROR;
  icu::Transliterator* t = icu::Transliterator::createInstance(icu::UnicodeString(名), UTRANS_FORWARD, st);
  if (U_FAILURE(st)) {
    delete t;
    return nullptr;
  }
  return t;
}

bool 可用() {
  if (!已尝试) {
    已尝试 = true;
    icu::Transliterator* 甲 = 打开(u"Any-Latin");
    icu::Transliterator* 乙 = 打开(u"NFD; [:M:] Remove; NFC");
    if (甲 && 乙) {
      转拉丁 = 甲;
      去附加符 = 乙;
    } else {
      delete 甲;
      delete 乙;
    }
  }
  return 转拉丁 != nullptr;
}

bool 是汉字(UChar32 c) {
  UErrorCode st = U_ZERO_ERROR;
  return uscript_getScript(c, &st) == USCRIPT_HAN;
}

// The text (UTF-8) in Latin letters without combining marks, or false.
bool 转写(const char* 文, size_t 长, std::string& 出) {
  // ICU texts count in 32-bit units; longer input takes the fallback.
  if (长 > 0x3FFFFFFF || !可用()) return false;
  try {
    icu::UnicodeString 原 = icu::UnicodeString::fromUTF8(icu::StringPiece(文, (int32_t)长));
    if (原.isBogus()) return false;
    // Runs of Han and of everything else are transliterated apart and joined
    // by a blank: left together, the transform runs syllables into the Latin
    // letters or digits beside them, and their initials are lost.
    icu::UnicodeString u;
    int32_t 始 = 0;
    while (始 < 原.length()) {
      bool 汉 = 是汉字(原.char32At(始));
      int32_t 止 = 原.moveIndex32(始, 1);
      while (止 < 原.length() && 是汉字(原.char32At(止)) == 汉) 止 = 原.moveIndex32(止, 1);
      icu::UnicodeString 段(原, 始, 止 - 始);
      转拉丁->transliterate(段);
      if (段.isBogus()) return false;
      if (始 > 0) u.append(u' ');
      u.append(段);
      始 = 止;
    }
    if (u.isBogus()) return false;
    去附加符->transliterate(u);
    if (u.isBogus()) return false;
    出.clear();
    u.toUTF8String(出);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}
}  // namespace 拉丁层

inline bool 是字母数字(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
inline char 小写(unsigned char c) { return (c >= 'A' && c <= 'Z') ? (char)(c + 32) : (char)c; }

// Keeps ASCII letters and digits in lower case; in mode 1 only the first of
// each run of them.
std::string 过滤(const std::string& 拉丁, int 模式) {
  std::string 出;
  bool 前为字母数字 = false;
  for (unsigned char c : 拉丁) {
    bool 是 = 是字母数字(c);
    if (是 && (模式 != 1 || !前为字母数字)) 出.push_back(小写(c));
    前为字母数字 = 是;
  }
  return 出;
}

// ASCII letters and digits only, whatever the mode; every other UTF-8
// sequence is stepped over. A sequence cut short by the end of the text ends
// the walk there instead of stepping past it.
翊文值 后备(const char* 文, size_t 长) {
  char* 缓 = static_cast<char*>(std::malloc(长 + 1));
  if (!缓) 报错并中止("无法为拉丁拼写分配内存");
  size_t k = 0, i = 0;
  while (i < 长) {
    unsigned char c = (unsigned char)文[i];
    if (c >= 0x80) {
      size_t 步 = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
      i += 步 < 长 - i ? 步 : 长 - i;
      continue;
    }
    if (是字母数字(c)) 缓[k++] = 小写(c);
    ++i;
  }
  缓[k] = 0;
  翊文值 v = 造串(缓, k);
  std::free(缓);
  return v;
}
}  // namespace

翊文值 拼写转翊文值(const char* 文, int 模式) {
  size_t 长 = std::strlen(文);
  std::string 拉丁;
  if (翊文_拼音停用转写 || !拉丁层::转写(文, 长, 拉丁)) return 后备(文, 长);
  return 造串(过滤(拉丁, 模式));
}

翊文值 翊文_字符串转无调拼音(翊文值 s) { return 拼写转翊文值(翊文值转字符串(s), 0); }
翊文值 翊文_字符串转拼音首字母(翊文值 s) { return 拼写转翊文值(翊文值转字符串(s), 1); }
