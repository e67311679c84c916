// 标准库/操作系统/路径: file paths as text: the separator, the folder and file
// parts of a path, joining two paths, and the absolute-path test. Nothing
// here touches the file system, and nothing is normalised ("..", repeated
// separators): callers that join outside input check it themselves.
#pragma once
#include "值.h"

namespace 标准库::操作系统::路径 {
extern 翊文值 路径分隔符;
extern 翊文值 获取文件夹名;
extern 翊文值 获取文件名;
extern 翊文值 路径合并;
extern 翊文值 路径名是绝对路径;
跳转 初始化(翊文值* 帧);
}  // namespace 标准库::操作系统::路径
