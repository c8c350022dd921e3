// The platform's own text for a Windows error code, as the boxes and log lines show it.
#pragma once
#include <windows.h>

#include <string>

// FormatMessageA in the user's default language, without its final line break; empty when
// the system has no text.
std::string SystemErrorText(DWORD error);
