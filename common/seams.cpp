/*
 * Forwards each Platform member to its Windows call, and wraps a started program's handles in
 * RealProcess, whose ScopedHandle fields close whatever is still open when it is destroyed. A
 * single global pointer chooses the Platform that seams::Get returns: it starts at a static real
 * instance, and Install swaps it and hands back the previous one so the caller can restore it.
 * Program code reaches these calls only through Get, so a test's replacement takes effect for
 * every call made after it is installed.
 */
#include "common/seams.h"

#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>
#include <winspool.h>

#include <vector>

#include "common/scoped_handles.h"

namespace seams {

namespace {

// The handles of a program started with CreateProcessA.
class RealProcess : public Process {
public:
    // Takes ownership of both handles in the PROCESS_INFORMATION; the caller must not close them
    // as well.
    explicit RealProcess(const PROCESS_INFORMATION& info)
        : process_(info.hProcess), thread_(info.hThread), id_(info.dwProcessId)
    {
    }

    void WaitForInputIdle() override { ::WaitForInputIdle(process_.Get(), INFINITE); }

    bool WaitForExit() override
    {
        return ::WaitForSingleObject(process_.Get(), INFINITE) != WAIT_FAILED;
    }

    int ExitCode() const override
    {
        // Starts at 0, so a failed GetExitCodeProcess reads as 0.
        DWORD code = 0;
        ::GetExitCodeProcess(process_.Get(), &code);
        // The DWORD is reinterpreted as signed: a program that returned -1001 leaves 0xFFFFFC17,
        // which comes back as -1001.
        return static_cast<int>(code);
    }

    DWORD Id() const override { return id_; }
    bool CloseThread() override { return CloseOwned(thread_); }
    bool CloseProcess() override { return CloseOwned(process_); }

private:
    static bool CloseOwned(ScopedHandle& handle)
    {
        // An owner already emptied counts as closed, so a second call returns true.
        if (!handle.IsValid()) return true;
        // Release empties the owner before CloseHandle, so neither a second call nor the
        // destructor closes the handle again; false means CloseHandle itself refused.
        return ::CloseHandle(handle.Release()) != FALSE;
    }

    ScopedHandle process_;
    ScopedHandle thread_;
    DWORD id_;
};

}  // namespace

void Platform::Sleep(DWORD milliseconds) { ::Sleep(milliseconds); }

int Platform::PlatformBox(HWND owner, const char* text, const char* caption, UINT type,
                          WORD language)
{
    // Language 0 means the caller named none, so the plain box with the system's own language is
    // used.
    if (language == 0) return ::MessageBoxA(owner, text, caption, type);
    return ::MessageBoxExA(owner, text, caption, type, language);
}

int Platform::AppBox(HWND owner, const char* text, const char* caption, UINT type)
{
    return ::MessageBoxA(owner, text, caption, type);
}

SYSTEMTIME Platform::LocalTime()
{
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    return now;
}

BOOL Platform::ListPrintJobs(HANDLE printer, DWORD firstJob, DWORD jobCount, DWORD level,
                             BYTE* jobs, DWORD size, DWORD* needed, DWORD* returned)
{
    return ::EnumJobsA(printer, firstJob, jobCount, level, jobs, size, needed, returned);
}

std::unique_ptr<Process> Platform::StartProcess(const std::string& commandLine, int show)
{
    // Fails early with ERROR_INVALID_PARAMETER so callers read the last error just as after a
    // failed CreateProcessA.
    if (commandLine.empty()) {
        ::SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // CreateProcessA may write into the command line while it parses it.
    std::vector<char> writable(commandLine.begin(), commandLine.end());
    writable.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    // Without STARTF_USESHOWWINDOW the program picks its own first show state; with it, a value
    // such as SW_HIDE applies to its first window.
    if (show != kNoShowCommand) {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = static_cast<WORD>(show);
    }
    PROCESS_INFORMATION info{};
    if (!::CreateProcessA(nullptr, writable.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &info))
        return nullptr;
    return std::make_unique<RealProcess>(info);
}

INT_PTR Platform::ShellRun(HWND owner, const char* verb, const char* file,
                           const char* parameters, const char* folder, int show)
{
    return reinterpret_cast<INT_PTR>(::ShellExecuteA(owner, verb, file, parameters, folder, show));
}

BOOL Platform::ShellRunEx(SHELLEXECUTEINFOA* info) { return ::ShellExecuteExA(info); }

HWND Platform::FindTopWindow(const char* title) { return ::FindWindowA(nullptr, title); }

bool Platform::ReadComputerName(char* buffer, DWORD size)
{
    return ::GetComputerNameA(buffer, &size) != FALSE;
}

void Platform::EndProcess(UINT exitCode) { ::ExitProcess(exitCode); }

bool Platform::BrowseForFolder(HWND owner, const char* title, UINT flags, char* path260)
{
    BROWSEINFOA browse{};
    browse.hwndOwner = owner;
    browse.pszDisplayName = path260;
    browse.lpszTitle = title;
    browse.ulFlags = flags;
    // The item list the browser returns is freed with CoTaskMemFree when `chosen` goes; a
    // cancelled browser returns null.
    ScopedCoMem<ITEMIDLIST> chosen(::SHBrowseForFolderA(&browse));
    if (!chosen.Get()) return false;
    // Overwrites the display name the browser wrote into path260 with the full path; false for an
    // item with no file-system path.
    return ::SHGetPathFromIDListA(chosen.Get(), path260) != FALSE;
}

BOOL Platform::ChooseOpenFile(OPENFILENAMEA* dialog) { return ::GetOpenFileNameA(dialog); }

ShellFolderRead Platform::ReadShellFolder(int csidl, char* path260)
{
    ScopedIdList idList;
    if (FAILED(::SHGetSpecialFolderLocation(nullptr, csidl, idList.Receive()))) {
        return ShellFolderRead::NoItemList;
    }
    // Read into a local buffer so that path260 is changed only when the result is Found.
    char path[MAX_PATH] = "";
    if (!::SHGetPathFromIDListA(idList.Get(), path)) return ShellFolderRead::NoPath;
    ::lstrcpynA(path260, path, MAX_PATH);
    return ShellFolderRead::Found;
}

namespace {
Platform g_realPlatform;
// Never null: Install puts the real instance back in place of a null replacement.
Platform* g_installed = &g_realPlatform;
}  // namespace

Platform& Get() { return *g_installed; }

Platform* Install(Platform* platform)
{
    Platform* replaced = g_installed;
    // A null argument restores the real platform, while the caller still receives the one that was
    // replaced.
    g_installed = platform ? platform : &g_realPlatform;
    return replaced;
}

}  // namespace seams
