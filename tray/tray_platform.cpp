/*
 * Implements TrayPlatform's virtual calls as thin wrappers over the Windows, spooler, shell and
 * MFC thread functions, so a test can replace each one by overriding it. Handles opened here are
 * owned by ScopedHandle or ChildProcess and closed before the method returns.
 */
#include "tray/tray_platform.h"

#include <winspool.h>


#include "common/scoped_handles.h"
#include "tray/process_runner.h"
#include "tray/watch_thread.h"

ProcessWait TrayPlatform::WaitForProcessEnd(DWORD processId, DWORD timeout)
{
    ScopedHandle process(::OpenProcess(SYNCHRONIZE, FALSE, processId));
    if (!process.IsValid()) return ProcessWait::NotOpened;
    // WAIT_FAILED counts as Ended as well; only a time-out reports StillRunning.
    if (::WaitForSingleObject(process.Get(), timeout) == WAIT_TIMEOUT) {
        return ProcessWait::StillRunning;
    }
    return ProcessWait::Ended;
}

bool TrayPlatform::StartProgram(const char* commandLine, WORD show, bool wait, DWORD* exitCode)
{
    ChildProcess program;
    if (!program.Start(commandLine, show)) return false;
    if (wait) {
        program.WaitForInputIdle();
        program.WaitForExit();
    }
    // Without `wait` the code is read at once, so a running program gives STILL_ACTIVE; its
    // handles close on return while the program keeps running.
    if (exitCode != nullptr) *exitCode = static_cast<DWORD>(program.ExitCode());
    return true;
}

bool TrayPlatform::DefaultPrinter(char* buffer, DWORD size, DWORD* error)
{
    if (::GetDefaultPrinterA(buffer, &size)) return true;
    *error = ::GetLastError();
    return false;
}

std::unique_ptr<CWinThread> TrayPlatform::StartWatchThread(int folderNumber, LPVOID parameter)
{
    // The table is indexed without a check, so `folderNumber` must be below
    // schema::kWatchedFolderCount.
    return AfxBeginThread(kWatchThreadProcs[folderNumber], parameter, THREAD_PRIORITY_NORMAL, 0,
                          0, nullptr);
}

void TrayPlatform::EndProcess(UINT exitCode) { ::ExitProcess(exitCode); }

bool TrayPlatform::ComputerName(char* buffer, DWORD size)
{
    return ::GetComputerNameA(buffer, &size) != 0;
}

BOOL TrayPlatform::NotifyIcon(DWORD message, NOTIFYICONDATAA* data)
{
    return ::Shell_NotifyIconA(message, data);
}

void TrayPlatform::TrackMenu(HMENU popup, int x, int y, HWND owner)
{
    ::TrackPopupMenu(popup, 0, x, y, 0, owner, nullptr);
}

INT_PTR TrayPlatform::ShellOpen(const char* path)
{
    return reinterpret_cast<INT_PTR>(
        ::ShellExecuteA(nullptr, "open", path, nullptr, nullptr, SW_SHOWNORMAL));
}
