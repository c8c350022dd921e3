#pragma once
#include <windows.h>

// Writes the mail body lines and mail.ps1, then opens mail.bat, the shell call owned by
// `owner`; 1 when opened, else 0.
int SendResultMail(int result, const char* settingsFile, const char* folderPath,
                   const char* mailName, const char* printer, const char* actionText,
                   HWND owner = nullptr);

// Writes mail.ps1 from the settings file; 1 when written, else 0 after a box.
int WriteMailScript();

// Turns the stored password back into plain text, in place.
void UnscramblePassword(char* text, int length);
