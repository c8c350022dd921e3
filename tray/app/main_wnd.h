// The tray monitor's one window: hidden, never shown. It owns the notification-area icon and
// its menu, carries out the menu's commands, and puts the icon back when the taskbar is
// created again. Closing it ends the program. As the application's main window it owns the
// shell calls of the print back-ends, whose watch threads find it through the application.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include "framework/wnd.h"
#include "tray/app/tray_platform.h"

class CMainWnd : public CWnd {
public:
    explicit CMainWnd(TrayPlatform& platform);
    ~CMainWnd() override;

    // Creates the hidden window and sets up the icon; 0 when the window could not be made.
    int CreateHidden();
    // Sets up the notification icon and what goes with it; again for every new taskbar.
    void InitTray();

protected:
    const MessageMap* GetMessageMap() const override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

    void OnExit();
    void OnSettings();
    void OnFileSort();
    void OnUpdateFileSort(CCmdUI* ui);

private:
    bool RunSettingsProgram(bool waitForIt);
    void FillIconRecord(NOTIFYICONDATAA* record);
    // NIM_ADD or NIM_MODIFY with the given record until it succeeds, every 4 s; a time-out
    // ends the program instead.
    void RegisterIcon(DWORD firstMessage, NOTIFYICONDATAA* record);
    // Loads the menu and tracks its pop-up at the cursor; returns the menu to destroy.
    HMENU TrackTrayMenu();

    TrayPlatform& platform_;
    HICON icon_;
    HWND iconWindow_ = nullptr;  // the handle the icon was added with, for its removal
};
