/*
 * PrintWithShell always returns 1002 and WaitForSpooledJobs 0, whatever the arguments.
 */
#include "tray/shell_print.h"

int PrintWithShell(const char*, const char*) { return 1002; }
int WaitForSpooledJobs(const char*) { return 0; }
