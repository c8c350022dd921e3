// Shell verbs on a file, as the shell back-end and the result mail use them.
#pragma once
#include <windows.h>

// Runs `verb` on `path` with ShellExecuteExA: window hidden, `owner` (the tray's hidden
// window) as owner, no shell error UI and no process handle asked for. Returns 0 when the shell accepted it,
// ERROR_NO_ASSOCIATION when no program is associated with the file's type (no box), else the
// Windows error code after a box with its system text captioned "オヴェリン - ShellExecute".
DWORD RunShellVerb(HWND owner, const char* verb, const char* path);
