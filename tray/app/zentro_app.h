// The tray monitor's application object: its start-up takes the single-instance mutex, shows
// the start-up window, waits the configured delay, makes the hidden main window with its icon,
// records the process id and the default printer, and starts the twelve watch threads.
#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "common/settings_schema.h"
#include "common/scoped_handles.h"
#include "framework/win_app.h"
#include "framework/win_thread.h"
#include "tray/app/main_wnd.h"
#include "tray/app/tray_platform.h"

// The id after "-waitterminate" or "/waitterminate" (any case) among `arguments` (those after
// the program name); the last one given counts, 0 when none.
DWORD WaitTerminateProcessId(const std::vector<std::string>& arguments);

class CZentroApp : public CWinApp {
public:
    // The program itself: the real platform and the process's own arguments.
    CZentroApp();
    // For tests: another platform and the arguments after the program name.
    CZentroApp(TrayPlatform& platform, std::vector<std::string> arguments);
    ~CZentroApp() override;

    BOOL InitInstance() override;

private:
    bool WaitForPreviousProcess();
    bool TakeInstanceMutex();
    void ShowStartupWindow();
    bool WaitStartupDelay();
    void StartFileSortProgram();
    bool RecordDefaultPrinter(DWORD* error);
    bool StartWatchThreads();

    TrayPlatform& platform_;
    std::vector<std::string> arguments_;
    bool ownArguments_;
    char settingsFile_[schema::kPathSize] = "";
    ScopedHandle instanceMutex_;
    std::unique_ptr<CMainWnd> mainWnd_;
    std::unique_ptr<CWinThread> watchThreads_[schema::kWatchedFolderCount];
};
