/*
 * Drives real windows and processes for end-to-end tests. Top-level windows are enumerated and
 * matched on the dialog class "#32770" and an exact title. A found box is read through its text
 * control and answered by posting a button command. Program owns the handles of one started
 * process until Stop or destruction.
 */
#include "tests/support/desktop.h"

#include <tlhelp32.h>

#include <cstring>

#include "common/scoped_handles.h"
#include "common/sjis_text.h"

namespace {
struct BoxSearch {
    const char* caption;
    HWND except;
    HWND found;
};

BOOL CALLBACK MatchBox(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<BoxSearch*>(parameter);
    char className[32] = "";
    char title[256] = "";
    GetClassNameA(window, className, sizeof className);
    GetWindowTextA(window, title, sizeof title);
    // Class and title are read into fixed buffers, so a caption longer than 255 characters is cut
    // and never matches; returning FALSE stops the enumeration at the first match.
    if (std::strcmp(className, "#32770") == 0 && std::strcmp(title, search->caption) == 0 &&
        IsWindowVisible(window) && window != search->except) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}
}  // namespace

HWND FindBox(const char* caption, HWND except)
{
    BoxSearch search{caption, except, nullptr};
    EnumWindows(MatchBox, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForBox(const char* caption, DWORD timeoutMs, HWND except)
{
    HWND box = nullptr;
    // box keeps the last search's result, so it is null unless a search found one before the
    // timeout.
    WaitUntil([&] { return (box = FindBox(caption, except)) != nullptr; }, timeoutMs);
    return box;
}

static BOOL CALLBACK DescribeBox(HWND window, LPARAM parameter)
{
    char className[32] = "";
    GetClassNameA(window, className, sizeof className);
    if (std::strcmp(className, "#32770") == 0 && IsWindowVisible(window)) {
        char title[256] = "";
        GetWindowTextA(window, title, sizeof title);
        *reinterpret_cast<std::string*>(parameter) +=
            std::string("[") + title + "] " + BoxText(window) + "\n";
    }
    return TRUE;
}

std::string DescribeVisibleBoxes()
{
    std::string boxes;
    EnumWindows(DescribeBox, reinterpret_cast<LPARAM>(&boxes));
    return boxes;
}

std::string BoxText(HWND box)
{
    char text[2048] = "";
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);  // the message box's text control
    return text;
}

void PressButton(HWND box, int buttonId)
{
    // The message is posted rather than sent, so the test thread does not block while the box's
    // owner handles the click; lParam carries the button's window, as a real click does.
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, buttonId)));
}

Program::~Program() { Stop(); }

void Program::Stop()
{
    if (Running()) {
        // The process is ended with exit code 1 and waited on for up to 5000 ms before the handles
        // are closed.
        TerminateProcess(info_.hProcess, 1);
        WaitForHandle(info_.hProcess, 5000);
    }
    if (info_.hProcess) CloseHandle(info_.hProcess);
    if (info_.hThread) CloseHandle(info_.hThread);
    // Resetting info_ makes Running false and makes a second Stop, such as the destructor's, do
    // nothing.
    info_ = PROCESS_INFORMATION{};
}

bool Program::Start(const std::string& commandLine, const std::string& folder)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    // CreateProcessA may write into the command line buffer, so it gets a copy; an empty folder
    // starts the program in the current directory.
    std::string line = commandLine;
    return CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr,
                          folder.empty() ? nullptr : folder.c_str(), &startup, &info_) != FALSE;
}

bool Program::WaitForExit(DWORD timeoutMs)
{
    return WaitForHandle(info_.hProcess, timeoutMs);
}

bool Program::Running() const
{
    return info_.hProcess && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

DWORD Program::ExitCode() const
{
    // STILL_ACTIVE stays as the answer while the process runs or if GetExitCodeProcess fails.
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(info_.hProcess, &code);
    return code;
}

bool ProcessRuns(DWORD id)
{
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, id);
    if (process == nullptr) return false;
    bool runs = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return runs;
}

bool ProgramNamedRuns(const std::set<std::string>& names)
{
    ScopedHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot.IsValid()) return false;
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot.Get(), &entry); more;
         more = Process32Next(snapshot.Get(), &entry))
        if (names.count(LowerAsciiLetters(entry.szExeFile))) return true;
    return false;
}

DWORD RunUnixShell(const std::string& command)
{
    Program shell;
    std::string escaped;
    for (char c : command) {
        // Backslashes and quotation marks are escaped so the command survives inside the quoted
        // argument: echo "a" becomes /bin/sh -c "echo \"a\"".
        if (c == '"' || c == '\\') escaped += '\\';
        escaped += c;
    }
    // 255 marks a failed start. If the shell is still running after the 60000 ms wait, ExitCode
    // gives STILL_ACTIVE and the destructor ends the shell.
    if (!shell.Start("/bin/sh -c \"" + escaped + "\"", "")) return 255;
    shell.WaitForExit(60000);
    return shell.ExitCode();
}
