/*
 * WatchFolder returns 0 at once, opening and watching no folder.
 */
#include "tray/watch_loop.h"

int WatchFolder(void*, int, char*, char*, char*, char*) { return 0; }
