/*
 * Implements TrayPlatform with direct calls to the process, spooler, thread, shell and menu
 * functions.
 */
#include "tray/app/tray_platform.h"

#include <winspool.h>

#include "common/scoped_handles.h"
#include "tray/engine/watch_thread.h"

ProcessWait TrayPlatform::WaitForProcessEnd(DWORD processId, DWORD timeout)
{
    ScopedHandle process(::OpenProcess(SYNCHRONIZE, FALSE, processId));
    if (!process.IsValid()) return ProcessWait::NotOpened;
    // Any wait result other than WAIT_TIMEOUT, including a failed wait, counts as Ended.
    if (::WaitForSingleObject(process.Get(), timeout) == WAIT_TIMEOUT) {
        return ProcessWait::StillRunning;
    }
    return ProcessWait::Ended;
}

bool TrayPlatform::DefaultPrinter(char* buffer, DWORD size, DWORD* error)
{
    // size is a copy, so the length the spooler reports back never reaches the caller.
    if (::GetDefaultPrinterA(buffer, &size)) return true;
    *error = ::GetLastError();
    return false;
}

std::unique_ptr<CWinThread> TrayPlatform::StartWatchThread(int folderNumber, LPVOID parameter)
{
    // folderNumber indexes the thread procedure table unchecked, so it must lie below the number
    // of watched folders.
    return AfxBeginThread(kWatchThreadProcs[folderNumber], parameter, THREAD_PRIORITY_NORMAL, 0,
                          0, nullptr);
}

BOOL TrayPlatform::NotifyIcon(DWORD message, NOTIFYICONDATAA* data)
{
    return ::Shell_NotifyIconA(message, data);
}

void TrayPlatform::TrackMenu(HMENU popup, int x, int y, HWND owner)
{
    ::TrackPopupMenu(popup, 0, x, y, 0, owner, nullptr);
}
