// Starting and waiting for the print programs. Each is started from a whole command line with no
// application name, so a bare program name finds the copy beside the running program first.
#pragma once
#include <windows.h>

#include <string>

// A started program; closes the handles that are still open when it goes.
class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // CreateProcessA without inheritance or creation flags, window shown as `show`. False
    // when the program cannot be started, an empty command line included.
    bool Start(const std::string& commandLine, WORD show);
    // Start with the window hidden.
    bool StartHidden(const std::string& commandLine) { return Start(commandLine, SW_HIDE); }

    // WaitForInputIdle without a time-out; a console program passes at once.
    void WaitForInputIdle();

    // Waits for the end without a time-out; false when the wait itself failed (GetLastError
    // tells why).
    bool WaitForExit();

    // The exit code as the signed value a program returns (-1001 stays -1001).
    int ExitCode() const;

    bool CloseThread();
    bool CloseProcess();

private:
    PROCESS_INFORMATION info_{};
};

// Boxes "ERROR_PATH_NOT_FOUND", "SE_ERR_ACCESSDENIED", "ERROR_BAD_FORMAT",
// "SE_ERR_ASSOCINCOMPLETE", "SE_ERR_DDETIMEOUT", "SE_ERR_DDEFAIL" or "SE_ERR_DDEBUSY" for the
// exit codes 3, 5, 11, 27, 28, 29 and 30, captioned "オヴェリン". False for every other code,
// which shows nothing.
bool ShowExitCodeBox(int exitCode);

// Runs a print program to its end the way the image and user-command back-ends do: started
// hidden, WaitForInputIdle, then the wait. Returns 0 (printed) or -1 (not printed): a program
// that cannot be started shows `startFailedText`, the exit code 2 shows "実行中です。", and the
// exit codes of ShowExitCodeBox show their name but count as printed.
int RunPrintProgram(const std::string& commandLine, const char* startFailedText);
