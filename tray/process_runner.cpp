/*
 * Wraps CreateProcessA in an owner of the child's process and thread handles and runs print
 * programs to their end. RunPrintProgram starts one hidden, waits for idle input and then for
 * exit, and turns the exit code into 0 or -1 with a box where needed. The Close methods clear each
 * handle before closing it, so the destructor never closes one twice.
 */
#include "tray/process_runner.h"

#include <vector>

#include "common/seams.h"
#include "common/window_messages.h"
#include "tray/print_steps.h"

ChildProcess::~ChildProcess()
{
    // Each close returns at once for a handle already cleared, so handles closed earlier are not
    // closed again.
    CloseThread();
    CloseProcess();
}

bool ChildProcess::Start(const std::string& commandLine, WORD show)
{
    if (commandLine.empty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    // CreateProcessA may write into the command line while it parses it.
    std::vector<char> writable(commandLine.begin(), commandLine.end());
    // The vector copies only the characters, so the terminator is added by hand.
    writable.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = show;
    // On success info_ holds both handles, which the Close methods or the destructor release.
    return CreateProcessA(nullptr, writable.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &info_) != FALSE;
}

void ChildProcess::WaitForInputIdle() { ::WaitForInputIdle(info_.hProcess, INFINITE); }

bool ChildProcess::WaitForExit()
{
    return WaitForSingleObject(info_.hProcess, INFINITE) != WAIT_FAILED;
}

int ChildProcess::ExitCode() const
{
    DWORD code = 0;
    // If GetExitCodeProcess fails, the code stays 0. The cast to int restores negative codes:
    // 0xFFFFFC17 reads as -1001.
    GetExitCodeProcess(info_.hProcess, &code);
    return static_cast<int>(code);
}

bool ChildProcess::CloseThread()
{
    if (!info_.hThread) return true;
    // Cleared before CloseHandle so that even a failed close is not repeated by the destructor.
    HANDLE thread = info_.hThread;
    info_.hThread = nullptr;
    return CloseHandle(thread) != FALSE;
}

bool ChildProcess::CloseProcess()
{
    if (!info_.hProcess) return true;
    HANDLE process = info_.hProcess;
    info_.hProcess = nullptr;
    return CloseHandle(process) != FALSE;
}

bool ShowExitCodeBox(int exitCode)
{
    const char* name = nullptr;
    switch (exitCode) {
    case 3: name = "ERROR_PATH_NOT_FOUND"; break;
    case 5: name = "SE_ERR_ACCESSDENIED"; break;
    case 11: name = "ERROR_BAD_FORMAT"; break;
    case 27: name = "SE_ERR_ASSOCINCOMPLETE"; break;
    case 28: name = "SE_ERR_DDETIMEOUT"; break;
    case 29: name = "SE_ERR_DDEFAIL"; break;
    case 30: name = "SE_ERR_DDEBUSY"; break;
    default: return false;
    }
    ShowBox(name, kTrayCaption, MB_OK);
    return true;
}

int RunPrintProgram(const std::string& commandLine, const char* startFailedText)
{
    ChildProcess program;
    if (!program.StartHidden(commandLine)) {
        ShowBox(startFailedText, kTrayCaption, MB_OK);
        return -1;
    }
    program.WaitForInputIdle();
    program.WaitForExit();
    const int exitCode = program.ExitCode();
    // On this path the handles are left to the destructor.
    if (exitCode == static_cast<int>(EXIT_ALREADY_RUNNING)) {
        ShowAlreadyRunningBox();
        return -1;
    }
    program.CloseThread();
    program.CloseProcess();
    // Shown after both handles are closed; the result stays 0 whether or not a name was shown.
    ShowExitCodeBox(exitCode);
    return 0;
}
