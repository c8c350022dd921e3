/*
 * Accepts a log line and returns 1 without writing anything.
 */
#include "tray/daily_log.h"

int WriteLog(const char*, const char*, const char*, const char*, int, int) { return 1; }
