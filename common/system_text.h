// The platform's own text for a Windows error code, as the boxes and log lines show it.
#pragma once
#include <windows.h>

#include <string>

// FormatMessageA in the user's default language, without its final line break, so that it
// stays within one log line; empty when the system has no text.
std::string SystemErrorText(DWORD error);

// The same text as the system gives it, its final line break kept: a box that puts a label
// after it shows the label on a line of its own.
std::string SystemErrorTextWithBreak(DWORD error);
