// The package-context store: numbered files under .qkbuild/翊构上下文 of the
// working directory, one per distinct text, shared by concurrent processes
// under a lock file.
#pragma once
#include "值.h"

// Stores the text (its bytes up to the first zero byte), reusing the file
// that already holds exactly those bytes; returns the file's canonical path.
翊文值 翊文_存放包上下文(翊文值 文本);
