// String services. Results are new heap strings made with one allocation
// each; nothing here collects.
#include "字符串.h"

#include "编译码工具.h"

const char* 串字节址(翊文值 s) {
  if (s.载荷 == 0) {
    if (串长(s) != 0) 报错并中止("复制字节串时收到空指针");
    return "";
  }
  return 串址(s);
}
