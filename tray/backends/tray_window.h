#pragma once
#include <windows.h>

// The hidden main window, owner of the shell calls made on the watch threads; null until the
// window exists.
HWND GetTrayWindow();
void SetTrayWindow(HWND window);
