// Waiting for the print programs and reading their exit codes. They start through the seam
// (seams::Get().StartProcess), hidden.
#pragma once
#include <windows.h>

#include <string>

// Boxes "ERROR_PATH_NOT_FOUND", "SE_ERR_ACCESSDENIED", "ERROR_BAD_FORMAT",
// "SE_ERR_ASSOCINCOMPLETE", "SE_ERR_DDETIMEOUT", "SE_ERR_DDEFAIL" or "SE_ERR_DDEBUSY" for the
// exit codes 3, 5, 11, 27, 28, 29 and 30, captioned "オヴェリン". False for every other code,
// which shows nothing.
bool ShowExitCodeBox(int exitCode);

// Runs a print program to its end the way the image and user-command back-ends do: started
// hidden, WaitForInputIdle, then the wait. Returns 0 (printed) or -1 (not printed): a program
// that cannot be started shows `startFailedText`, the exit code 2 shows "実行中です。", and the
// exit codes of ShowExitCodeBox show their name but count as printed.
int RunPrintProgram(const std::string& commandLine, const char* startFailedText);
