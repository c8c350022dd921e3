// A stand-in for what the tray program asks of the world: it records every call in order and
// answers as the test scripted it.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tray/tray_platform.h"

struct StartedProgram {
    std::string commandLine;
    WORD show = 0;
    bool wait = false;
};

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
    // Every call, in order: "wait 4242", "start Glimra.exe", "notify 0" (NIM_ADD), "thread 3"...
    std::vector<std::string> events;

    // WaitForProcessEnd
    ProcessWait waitResult = ProcessWait::Ended;
    std::vector<std::pair<DWORD, DWORD>> waits;  // process id, time-out

    // StartProgram: by command line, whether it starts and the exit code it gives; unknown
    // programs start and give 0. `whileRunning` runs as the program "runs".
    struct ProgramScript {
        bool starts = true;
        DWORD exitCode = 0;
        std::function<void()> whileRunning;
    };
    std::map<std::string, ProgramScript> programs;
    std::vector<StartedProgram> started;

    // DefaultPrinter
    bool printerKnown = true;
    std::string defaultPrinter = "FakeDefault";
    DWORD printerError = 0;

    // StartWatchThread: fails for this folder number (-1: none).
    int failingThread = -1;
    std::vector<std::pair<int, LPVOID>> threads;
    std::function<void(int)> onThreadStart;

    std::vector<UINT> endedWith;

    bool computerNameKnown = true;
    std::string computerName = "PC-A";

    // NotifyIcon: scripted results in order (true or the error to fail with); success when
    // the script is empty.
    std::deque<std::pair<bool, DWORD>> notifyResults;
    std::vector<NotifyCall> notifyCalls;

    // TrackMenu: the items of the tracked pop-up, after the update pass the platform would
    // run (WM_INITMENUPOPUP to the owner).
    std::vector<std::vector<MenuItem>> trackedMenus;
    std::vector<HWND> menuOwners;

    INT_PTR shellOpenResult = 42;
    std::vector<std::string> shellOpened;

    ProcessWait WaitForProcessEnd(DWORD processId, DWORD timeout) override;
    bool StartProgram(const char* commandLine, WORD show, bool wait, DWORD* exitCode) override;
    bool DefaultPrinter(char* buffer, DWORD size, DWORD* error) override;
    std::unique_ptr<CWinThread> StartWatchThread(int folderNumber, LPVOID parameter) override;
    void EndProcess(UINT exitCode) override;
    bool ComputerName(char* buffer, DWORD size) override;
    BOOL NotifyIcon(DWORD message, NOTIFYICONDATAA* data) override;
    void TrackMenu(HMENU popup, int x, int y, HWND owner) override;
    INT_PTR ShellOpen(const char* path) override;

    // The NotifyIcon calls with this message.
    std::vector<NotifyCall> NotifyCallsOf(DWORD message) const;
};
