// What a user does on the desktop during an end-to-end test or a benchmark: look for windows
// and message boxes by their titles, read a box's text and press its buttons; start and stop
// programs. Every wait handles the waiting thread's messages (message_wait.h).
#pragma once
#include <windows.h>

#include <set>
#include <string>

#include "tests/support/message_wait.h"

// A visible top-level message box (dialog class) of any process with this caption, or null;
// `except` is a dialog window of the same caption that is not the box looked for.
HWND FindBox(const char* caption, HWND except = nullptr);
// Waits for such a box.
HWND WaitForBox(const char* caption, DWORD timeoutMs, HWND except = nullptr);
// Caption and text of every visible message box, for a failing test's message.
std::string DescribeVisibleBoxes();
// The box's message text (Shift-JIS).
std::string BoxText(HWND box);
// Presses the box's button with this id (IDOK, IDCANCEL, IDYES, IDNO) as a click would.
void PressButton(HWND box, int buttonId);

// A running program started by a test; ended at destruction if still running.
class Program {
public:
    Program() = default;
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool Start(const std::string& commandLine, const std::string& folder);
    bool WaitForExit(DWORD timeoutMs);
    // Ends the program if it still runs (with any box it shows) and forgets it.
    void Stop();
    bool Running() const;
    DWORD ExitCode() const;
    DWORD Id() const { return info_.dwProcessId; }

private:
    PROCESS_INFORMATION info_{};
};

// True while the process with this id runs.
bool ProcessRuns(DWORD id);
// True while a process runs whose program file has one of these names, given in lower case
// ("taskkill.exe"); the names of running programs are compared in lower case.
bool ProgramNamedRuns(const std::set<std::string>& names);

// Runs a Unix command line through /bin/sh and waits for it; its exit code.
DWORD RunUnixShell(const std::string& command);
