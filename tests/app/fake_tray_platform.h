// A stand-in for what only the tray program asks of the world: it records every call in order
// and answers as the test scripted it. Program starts, shell runs, the computer name and the
// end of the process are the common FakePlatform's; given one, their calls join `events`.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/fake_platform.h"
#include "tray/app/tray_platform.h"

struct MenuItem {
    UINT id = 0;  // 0 for a separator
    std::string text;
    bool enabled = true;
};

struct NotifyCall {
    DWORD message = 0;
    NOTIFYICONDATAA record{};
};

class FakeTrayPlatform : public TrayPlatform {
public:
    FakeTrayPlatform() = default;
    explicit FakeTrayPlatform(FakePlatform& platform);

    // Every call, in order: "wait 4242", "start Glimra.exe", "notify 0" (NIM_ADD), "thread 3"...
    std::vector<std::string> events;

    // WaitForProcessEnd
    ProcessWait waitResult = ProcessWait::Ended;
    std::vector<std::pair<DWORD, DWORD>> waits;  // process id, time-out

    // DefaultPrinter
    bool printerKnown = true;
    std::string defaultPrinter = "FakeDefault";
    DWORD printerError = 0;

    // StartWatchThread: fails for this folder number (-1: none).
    int failingThread = -1;
    std::vector<std::pair<int, LPVOID>> threads;
    std::function<void(int)> onThreadStart;

    // NotifyIcon: scripted results in order (true or the error to fail with); success when
    // the script is empty.
    std::deque<std::pair<bool, DWORD>> notifyResults;
    std::vector<NotifyCall> notifyCalls;

    // TrackMenu: the items of the tracked pop-up, after the update pass the platform would
    // run (WM_INITMENUPOPUP to the owner).
    std::vector<std::vector<MenuItem>> trackedMenus;
    std::vector<HWND> menuOwners;

    ProcessWait WaitForProcessEnd(DWORD processId, DWORD timeout) override;
    bool DefaultPrinter(char* buffer, DWORD size, DWORD* error) override;
    std::unique_ptr<CWinThread> StartWatchThread(int folderNumber, LPVOID parameter) override;
    BOOL NotifyIcon(DWORD message, NOTIFYICONDATAA* data) override;
    void TrackMenu(HMENU popup, int x, int y, HWND owner) override;

    // The NotifyIcon calls with this message.
    std::vector<NotifyCall> NotifyCallsOf(DWORD message) const;
};
