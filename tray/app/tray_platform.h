// What only the tray program asks of the world: the wait for a previous instance, the spooler's
// default printer, the watch threads, the notification area and the menu. The real one calls
// the platform; tests stand in for it. Program starts, shell runs, windows, the computer name
// and the end of the process go through the common seam (common/seams.h).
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

    // The Windows default printer into `buffer` of `size` bytes; false with `error` set.
    virtual bool DefaultPrinter(char* buffer, DWORD size, DWORD* error);

    // Starts the watch thread of `folderNumber` with `parameter`; null when it cannot start.
    virtual std::unique_ptr<CWinThread> StartWatchThread(int folderNumber, LPVOID parameter);

    // Shell_NotifyIconA; on failure the thread's last error tells why.
    virtual BOOL NotifyIcon(DWORD message, NOTIFYICONDATAA* data);

    // Shows `popup` at x, y for `owner` and returns when it closes; the choice arrives as
    // WM_COMMAND.
    virtual void TrackMenu(HMENU popup, int x, int y, HWND owner);
};
