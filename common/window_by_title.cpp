/*
 * Finds another program's top window by its title through the seam, then closes it or sends it a
 * message; BringForward raises a window the caller already holds.
 */
#include "common/window_by_title.h"

#include "common/seams.h"

bool PostCloseToTitle(const char* title)
{
    HWND window = seams::Get().FindTopWindow(title);
    if (window == nullptr) return false;
    ::PostMessageA(window, WM_CLOSE, 0, 0);
    // PostMessageA does not wait, so true only means that the window was found.
    return true;
}

bool SendToTitle(const char* title, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND window = seams::Get().FindTopWindow(title);
    if (window == nullptr) return false;
    ::SendMessageA(window, message, wParam, lParam);
    return true;
}

void BringForward(HWND window)
{
    ::ShowWindow(window, SW_SHOW);
    ::BringWindowToTop(window);
    ::SetForegroundWindow(window);
    ::FlashWindow(window, TRUE);
}
