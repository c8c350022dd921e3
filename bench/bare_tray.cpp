// The benchmark's bare counterpart of the tray monitor: a hidden window with a notification
// icon and a message loop, nothing more.
#include <windows.h>
#include <shellapi.h>

namespace {

// Callback message of the notification icon, kept in the WM_APP range. The window procedure leaves
// it to DefWindowProcA unhandled.
constexpr UINT kIconMessage = WM_APP + 1;

LRESULT CALLBACK HiddenWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Destroying the window is what ends the message loop in WinMain: WM_QUIT makes GetMessageA
    // return 0.
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = HiddenWindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "BareTrayWindow";
    if (!RegisterClassA(&windowClass)) return 1;
    // A 10 by 10 popup with no WS_VISIBLE and no ShowWindow call, so it is never shown. It exists
    // only to own the icon.
    HWND window = CreateWindowExA(0, windowClass.lpszClassName, "bare tray", WS_POPUP, 0, 0, 10,
                                  10, nullptr, nullptr, instance, nullptr);
    if (!window) return 1;

    NOTIFYICONDATAA icon{};
    icon.cbSize = sizeof icon;
    icon.hWnd = window;
    icon.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    icon.uCallbackMessage = kIconMessage;
    icon.hIcon = LoadIconA(nullptr, MAKEINTRESOURCEA(32512));  // IDI_APPLICATION
    // lstrcpynA cuts the tip to the buffer's size, counting the ending zero.
    lstrcpynA(icon.szTip, "bare tray", sizeof icon.szTip);
    Shell_NotifyIconA(NIM_ADD, &icon);

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    // The icon is removed only after GetMessageA has returned 0 or failed.
    Shell_NotifyIconA(NIM_DELETE, &icon);
    return 0;
}
