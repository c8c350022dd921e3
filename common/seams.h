// The operating-system effects that tests must control: long waits, modal boxes, the local
// clock, the spooler's job list, process starts, shell execution, window finding, the
// computer name, the end of the process, the shell's folders and pickers. Program code calls
// them through seams::Get(); the default forwards to the platform, and a test installs its own
// Platform to run in milliseconds, answer boxes and script programs and windows.
// No member is named like a Windows macro (MessageBox, ShellExecute, FindWindow...), so the
// headers cannot rewrite one into its A or W form behind our back.
#pragma once
#include <windows.h>

#include <memory>
#include <string>

// OPENFILENAMEA and SHELLEXECUTEINFOA by their tags: <commdlg.h> would turn names such as
// FindText into macros in every file that includes this one.
struct tagOFNA;
struct _SHELLEXECUTEINFOA;

namespace seams {

constexpr int kNoShowCommand = -1;  // start-up information sets no show flag

// How the path of a shell folder was read.
enum class ShellFolderRead {
    Found,
    NoItemList,  // the shell has no such folder here
    NoPath,      // the folder exists but has no file-system path
};

// A started program. The real one owns the process and thread handles and closes what is
// still open when it goes.
class Process {
public:
    virtual ~Process() = default;
    // Without a time-out; a console program passes at once.
    virtual void WaitForInputIdle() = 0;
    // Without a time-out; false when the wait failed (the last error tells why).
    virtual bool WaitForExit() = 0;
    // The signed value the program returned (-1001 stays -1001); STILL_ACTIVE while it runs.
    virtual int ExitCode() const = 0;
    virtual DWORD Id() const = 0;
    virtual bool CloseThread() = 0;
    virtual bool CloseProcess() = 0;
};

class Platform {
public:
    virtual ~Platform() = default;

    virtual void Sleep(DWORD milliseconds);

    // MessageBoxA when language is 0, else MessageBoxExA.
    virtual int PlatformBox(HWND owner, const char* text, const char* caption, UINT type,
                            WORD language);

    // The application box; the caller (the framework) has chosen caption and owner.
    virtual int AppBox(HWND owner, const char* text, const char* caption, UINT type);

    virtual SYSTEMTIME LocalTime();

    // The spooler's job list (EnumJobsA). Wine's spooler always lists no jobs, so a queue
    // wait can only be tested through this.
    virtual BOOL ListPrintJobs(HANDLE printer, DWORD firstJob, DWORD jobCount, DWORD level,
                               BYTE* jobs, DWORD size, DWORD* needed, DWORD* returned);

    // CreateProcessA with the whole command line, no application name, no inherited handles,
    // no creation flags, no environment or folder of its own, so a bare program name finds
    // the copy beside the running program first. `show` is the window state
    // (STARTF_USESHOWWINDOW) or kNoShowCommand. Null when it cannot be started, an empty
    // command line included (the last error tells why).
    virtual std::unique_ptr<Process> StartProcess(const std::string& commandLine, int show);

    // ShellExecuteA; 32 or less is a failure.
    virtual INT_PTR ShellRun(HWND owner, const char* verb, const char* file,
                             const char* parameters, const char* folder, int show);

    // ShellExecuteExA; the last error is kept for the caller.
    virtual BOOL ShellRunEx(_SHELLEXECUTEINFOA* info);

    // FindWindowA(nullptr, title): a top-level window of exactly this title, or null.
    virtual HWND FindTopWindow(const char* title);

    // GetComputerNameA into `buffer` of `size` bytes.
    virtual bool ReadComputerName(char* buffer, DWORD size);

    // ExitProcess.
    virtual void EndProcess(UINT exitCode);

    // The shell's folder browser rooted at the desktop, without callback, and the path of
    // the chosen item into `path260`. False when cancelled or when the item has no
    // file-system path. The caller has initialised COM.
    virtual bool BrowseForFolder(HWND owner, const char* title, UINT flags, char* path260);

    // GetOpenFileNameA.
    virtual BOOL ChooseOpenFile(tagOFNA* dialog);

    // The path of shell folder `csidl` (SHGetSpecialFolderLocation without owner, then
    // SHGetPathFromIDListA) into `path260`, which is left as it was unless it is Found.
    virtual ShellFolderRead ReadShellFolder(int csidl, char* path260);
};

// The installed platform; the real one unless a test has installed another.
Platform& Get();

// Installs a replacement and hands back the one it replaced, so that a replacement can put
// its predecessor back when it goes and replacements nest; nullptr installs the real platform.
// Not thread-safe: tests install before starting the threads under test.
Platform* Install(Platform* platform);

}  // namespace seams

// Short forms for program code.
inline void SleepFor(DWORD milliseconds) { seams::Get().Sleep(milliseconds); }

inline int ShowBox(const char* text, const char* caption, UINT type, WORD language = 0,
                   HWND owner = nullptr)
{
    return seams::Get().PlatformBox(owner, text, caption, type, language);
}

// Language ids as the boxes pass them to MessageBoxExA.
constexpr WORD kLanguageJapanese = LANG_JAPANESE;  // 17
constexpr WORD kLanguageEnglish = LANG_ENGLISH;    // 9
