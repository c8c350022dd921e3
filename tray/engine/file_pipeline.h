#pragma once
#include <windows.h>

// Prints one file and disposes of it; the buffers (260 bytes each) are the watch thread's and
// are refilled from the settings file here. `owner` owns the shell calls of the shell
// back-end and the result mail.
int ProcessFile(int folderNumber, char* folderPath, const char* fileName, char* printer,
                char* pdfProgram, char* imageProgram, HWND owner = nullptr);
