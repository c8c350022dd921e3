/*
 * PrintImage ignores every argument and always returns -1, printing nothing.
 */
#include "tray/image_print.h"

int PrintImage(int, const char*, const char*, const char*, int, const char*) { return -1; }
