#pragma once
#include <windows.h>

// Prints through the shell verb of the file's type, the call owned by `owner`; 0 accepted,
// 1002 no associated program, else the Windows error code.
int PrintWithShell(const char* printer, const char* path, HWND owner = nullptr);

// Waits while a job of the current user is still spooling; 1 after the wait, 0 when the
// printer cannot be opened or its jobs cannot be listed.
int WaitForSpooledJobs(const char* printer);
