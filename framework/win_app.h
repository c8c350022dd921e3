// The application object: one per program, constructed as a global before WinMain runs.
// AfxWinMain runs its InitInstance; FALSE destroys the main window (if any) and ends the
// program, TRUE runs the message loop until the main window is destroyed.
#pragma once
#include <windows.h>

#include <string>

#include "framework/cmd_target.h"

class CWnd;

class CWinApp : public CCmdTarget {
public:
    // The application name is the executable's base name ("Ovelin" for Ovelin.exe).
    CWinApp();
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance();
    // The message loop; returns ExitInstance's result.
    virtual int Run();
    // The program's exit code: the code that ended the message loop, 0 when none ran.
    virtual int ExitInstance();

    // The application box: caption the application name, owner the main window (or the popup
    // last active over it); an OK box that names no icon gets the exclamation icon.
    virtual int DoMessageBox(const char* text, UINT type);

    const char* AppName() const { return appName_.c_str(); }

    CWnd* m_pMainWnd = nullptr;

private:
    std::string appName_;
    int exitCode_ = 0;
};

// The one application object, or null before it exists.
CWinApp* AfxGetApp();

// The application box of the running program (see CWinApp::DoMessageBox).
int AfxMessageBox(const char* text, UINT type = MB_OK);

// Runs the application object's life; WinMain returns its result.
int AfxWinMain();
