/*
 * Starts the runtime with the process arguments.
 */
#include "运行时栈.h"

// Returning from here runs the registered atexit handlers.
int main(int argc, char** argv) { return 翊文_主程序(argc, argv); }
