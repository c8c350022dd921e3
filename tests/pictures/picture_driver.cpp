// Drives a window of a running program for the README's pictures, one step per run:
//   picture_driver rect "<title>"            prints "x y width height" of the window
//   picture_driver tab "<title>" <index>     clicks the tab row, goes to the first tab with Left
//                                            and then <index> tabs on with Right
//   picture_driver press "<title>" <id>      clicks the window's button <id>
//   picture_driver close "<title>"           posts WM_CLOSE
// It acts as a user would, with the mouse and the keyboard where the program must see input.
// Exit code 0 when done, 1 when the window (or control) is not there within ten seconds.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tests/support/desktop.h"

namespace {

constexpr DWORD kFindTimeoutMs = 10000;
constexpr int kTabControlId = 1000;
constexpr DWORD kSettleMs = 300;
constexpr int kTabCount = 3;

HWND WaitForWindow(const char* title)
{
    HWND window = nullptr;
    WaitUntil([&] { return (window = FindWindowA(nullptr, title)) && IsWindowVisible(window); },
              kFindTimeoutMs);
    return window;
}

void SendKey(WORD key)
{
    INPUT inputs[2]{};
    inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = inputs[1].ki.wVk = key;
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof(INPUT));
    Sleep(kSettleMs);
}

void ClickAt(int x, int y)
{
    SetCursorPos(x, y);
    INPUT inputs[2]{};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, inputs, sizeof(INPUT));
    Sleep(kSettleMs);
}

int PrintRect(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    std::printf("%ld %ld %ld %ld\n", rect.left, rect.top, rect.right - rect.left,
                rect.bottom - rect.top);
    return 0;
}

int SelectTab(HWND window, int index)
{
    HWND tab = GetDlgItem(window, kTabControlId);
    if (!tab) return 1;
    SetForegroundWindow(window);
    RECT rect;
    GetWindowRect(tab, &rect);
    ClickAt(rect.left + 20, rect.top + 8);
    for (int step = 1; step < kTabCount; ++step) SendKey(VK_LEFT);
    for (int step = 0; step < index; ++step) SendKey(VK_RIGHT);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) return 1;
    HWND window = WaitForWindow(argv[2]);
    if (!window) return 1;
    if (std::strcmp(argv[1], "rect") == 0) return PrintRect(window);
    if (std::strcmp(argv[1], "tab") == 0 && argc == 4) return SelectTab(window, std::atoi(argv[3]));
    if (std::strcmp(argv[1], "press") == 0 && argc == 4) {
        if (!GetDlgItem(window, std::atoi(argv[3]))) return 1;
        PressButton(window, std::atoi(argv[3]));
        Sleep(kSettleMs);
        return 0;
    }
    if (std::strcmp(argv[1], "close") == 0) return PostMessageA(window, WM_CLOSE, 0, 0) ? 0 : 1;
    return 1;
}
