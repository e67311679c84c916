// The Latin form comes from ICU's transliterator; what this file promises is
// only the contract: Chinese to toneless pinyin with the syllables separated,
// other scripts to their Latin letters, combining marks removed. The filter
// and the fallback below are ours and fixed.
//
// ICU is loaded on the first conversion, not with the program: most runs
// never convert, and loading it costs every run its start-up.
#include "拼音.h"

#include <dlfcn.h>
#include <unicode/uscript.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utrans.h>
#include <unicode/uvernum.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "运行时栈.h"

bool 翊文_拼音停用转写;

namespace {
// The Latin-transliteration layer. The library and both transforms are
// opened on the first conversion; when any of them cannot be had, the layer
// stays unavailable for the rest of the process.
namespace 拉丁层 {
// The name a function of the headers has in the library (its version
// suffix included).
#define 拉丁层_名_(f) #f
#define 拉丁层_名(f) 拉丁层_名_(f)

struct 接口 {
  decltype(&utrans_openU) 开;
  decltype(&utrans_close) 关;
  decltype(&utrans_transUChars) 转;
  decltype(&u_strFromUTF8WithSub) 自八;
  decltype(&u_strToUTF8WithSub) 至八;
  decltype(&uscript_getScript) 书写系统;
};
接口 库;
UTransliterator* 转拉丁;
UTransliterator* 去附加符;
bool 已尝试;

template <class F>
bool 取(void* 柄, const char* 名, F* f) {
  *f = reinterpret_cast<F>(::dlsym(柄, 名));
  return *f != nullptr;
}

bool 载入() {
  // The transforms' library brings the common one it needs; the names of
  // both are found through it.
  void* 柄 = ::dlopen("libicui18n.so." U_ICU_VERSION_SHORT, RTLD_NOW | RTLD_LOCAL);
  if (!柄) return false;
  return 取(柄, 拉丁层_名(utrans_openU), &库.开) && 取(柄, 拉丁层_名(utrans_close), &库.关) &&
         取(柄, 拉丁层_名(utrans_transUChars), &库.转) && 取(柄, 拉丁层_名(u_strFromUTF8WithSub), &库.自八) &&
         取(柄, 拉丁层_名(u_strToUTF8WithSub), &库.至八) && 取(柄, 拉丁层_名(uscript_getScript), &库.书写系统);
}

UTransliterator* 打开(std::u16string_view 名) {
  UErrorCode st = U_ZERO_ERROR;
  UParseError 误;
  UTransliterator* t = 库.开(名.data(), (int32_t)名.size(), UTRANS_FORWARD, nullptr, 0, &误, &st);
  if (U_FAILURE(st)) {
    if (t) 库.关(t);
    return nullptr;
  }
  return t;
}

bool 可用() {
  if (!已尝试) {
    已尝试 = true;
    if (!载入()) return false;
    UTransliterator* 甲 = 打开(u"Any-Latin");
    UTransliterator* 乙 = 打开(u"NFD; [:M:] Remove; NFC");
    if (甲 && 乙) {
      转拉丁 = 甲;
      去附加符 = 乙;
    } else {
      if (甲) 库.关(甲);
      if (乙) 库.关(乙);
    }
  }
  return 转拉丁 != nullptr;
}

bool 是汉字(UChar32 c) {
  UErrorCode st = U_ZERO_ERROR;
  return 库.书写系统(c, &st) == USCRIPT_HAN;
}

// 文 through the transform t, in place. The library writes into the buffer
// it is given and says how much a longer result needs; the text is then
// transformed again, from a fresh copy, in a buffer of that size.
bool 转换(UTransliterator* t, std::u16string& 文) {
  uint64_t 容 = (uint64_t)文.size() * 2 + 16;
  for (;;) {
    if (容 > INT32_MAX) return false;
    std::u16string 缓 = 文;
    缓.resize(容);
    int32_t 长 = (int32_t)文.size(), 限 = 长;
    UErrorCode st = U_ZERO_ERROR;
    库.转(t, 缓.data(), &长, (int32_t)容, 0, &限, &st);
    if (st == U_BUFFER_OVERFLOW_ERROR) {
      容 = std::max<uint64_t>(容 * 2, (uint64_t)长);
      continue;
    }
    if (U_FAILURE(st) || 长 < 0 || (uint64_t)长 > 容) return false;
    缓.resize((size_t)长);
    文 = std::move(缓);
    return true;
  }
}

// UTF-8 to UTF-16 and back; what is not well formed becomes U+FFFD.
bool 自八(const char* 文, size_t 长, std::u16string& 出) {
  UErrorCode st = U_ZERO_ERROR;
  int32_t n = 0;
  库.自八(nullptr, 0, &n, 文, (int32_t)长, 0xFFFD, nullptr, &st);
  if (st != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(st)) return false;
  出.resize((size_t)n);
  st = U_ZERO_ERROR;
  库.自八(出.data(), n, &n, 文, (int32_t)长, 0xFFFD, nullptr, &st);
  return U_SUCCESS(st) && (size_t)n == 出.size();
}
bool 至八(const std::u16string& 文, std::string& 出) {
  UErrorCode st = U_ZERO_ERROR;
  int32_t n = 0;
  库.至八(nullptr, 0, &n, 文.data(), (int32_t)文.size(), 0xFFFD, nullptr, &st);
  if (st != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(st)) return false;
  出.resize((size_t)n);
  st = U_ZERO_ERROR;
  库.至八(出.data(), n, &n, 文.data(), (int32_t)文.size(), 0xFFFD, nullptr, &st);
  return U_SUCCESS(st) && (size_t)n == 出.size();
}

// The text (UTF-8) in Latin letters without combining marks, or false.
bool 转写(const char* 文, size_t 长, std::string& 出) {
  // ICU texts count in 32-bit units; longer input takes the fallback.
  if (长 > 0x3FFFFFFF || !可用()) return false;
  try {
    std::u16string 原;
    if (!自八(文, 长, 原)) return false;
    // Runs of Han and of everything else are transliterated apart and joined
    // by a blank: left together, the transform runs syllables into the Latin
    // letters or digits beside them, and their initials are lost.
    std::u16string u;
    const int32_t 总 = (int32_t)原.size();
    int32_t 始 = 0;
    while (始 < 总) {
      int32_t 止 = 始;
      UChar32 c;
      U16_NEXT(原.data(), 止, 总, c);
      bool 汉 = 是汉字(c);
      for (;;) {
        int32_t 下 = 止;
        if (下 >= 总) break;
        U16_NEXT(原.data(), 下, 总, c);
        if (是汉字(c) != 汉) break;
        止 = 下;
      }
      std::u16string 段 = 原.substr((size_t)始, (size_t)(止 - 始));
      if (!转换(转拉丁, 段)) return false;
      if (始 > 0) u.push_back(u' ');
      u += 段;
      始 = 止;
    }
    if (!转换(去附加符, u)) return false;
    return 至八(u, 出);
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
