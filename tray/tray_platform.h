// What the tray program's start-up and main window ask of the world outside the settings file:
// other processes, the spooler's default printer, the computer name, the notification area and
// the menu. The real one calls the platform; tests stand in for it.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include <memory>

#include "framework/win_thread.h"

enum class ProcessWait { NotOpened, Ended, StillRunning };

class TrayPlatform {
public:
    virtual ~TrayPlatform() = default;

    // Opens process `processId` for waiting and waits up to `timeout` ms for its end.
    virtual ProcessWait WaitForProcessEnd(DWORD processId, DWORD timeout);

    // Starts `commandLine` (bare program name first, no application name, no inherited
    // handles, no creation flags) with its window shown as `show`. With `wait` it waits for the
    // program's input to be idle and then for its end, without limit; without, it reads the exit
    // code at once (STILL_ACTIVE while the program runs). False when it could not be started.
    virtual bool StartProgram(const char* commandLine, WORD show, bool wait, DWORD* exitCode);

    // The Windows default printer into `buffer` of `size` bytes; false with `error` set.
    virtual bool DefaultPrinter(char* buffer, DWORD size, DWORD* error);

    // Starts the watch thread of `folderNumber` with `parameter`; null when it cannot start.
    virtual std::unique_ptr<CWinThread> StartWatchThread(int folderNumber, LPVOID parameter);

    // Ends the process at once.
    virtual void EndProcess(UINT exitCode);

    // GetComputerNameA into `buffer` of `size` bytes.
    virtual bool ComputerName(char* buffer, DWORD size);

    // Shell_NotifyIconA; on failure the thread's last error tells why.
    virtual BOOL NotifyIcon(DWORD message, NOTIFYICONDATAA* data);

    // Shows `popup` at x, y for `owner` and returns when it closes; the choice arrives as
    // WM_COMMAND.
    virtual void TrackMenu(HMENU popup, int x, int y, HWND owner);

    // ShellExecuteA "open" of `path` without owner, parameters or folder, SW_SHOWNORMAL.
    virtual INT_PTR ShellOpen(const char* path);
};
