// Other programs' windows, found by their exact title through the seam.
#pragma once
#include <windows.h>

// Posts WM_CLOSE to the window titled `title` when there is one; true when it existed.
bool PostCloseToTitle(const char* title);

// Sends `message` to the window titled `title` and waits for it to be handled; true when the
// window existed.
bool SendToTitle(const char* title, UINT message, WPARAM wParam, LPARAM lParam);

// Shows an existing window, raises it, makes it the foreground window and flashes it once.
void BringForward(HWND window);
