// The few operating-system effects that tests must control: long waits, modal boxes, the
// local clock and the spooler's job list. Program code calls them through seams::Get(); the
// default forwards to the platform, and a test installs its own Platform to run in
// milliseconds, answer boxes and script printer queues.
#pragma once
#include <windows.h>

namespace seams {

class Platform {
public:
    virtual ~Platform() = default;

    virtual void Sleep(DWORD milliseconds);

    // The platform's message box: MessageBoxA when language is 0, else MessageBoxExA.
    virtual int MessageBox(HWND owner, const char* text, const char* caption, UINT type,
                           WORD language);

    // The class library's application box; the caller has chosen caption and owner.
    virtual int AppMessageBox(HWND owner, const char* text, const char* caption, UINT type);

    virtual SYSTEMTIME LocalTime();

    // The spooler's job list (EnumJobsA). Wine's spooler always lists no jobs, so a queue
    // wait can only be tested through this.
    virtual BOOL ListPrintJobs(HANDLE printer, DWORD firstJob, DWORD jobCount, DWORD level,
                               BYTE* jobs, DWORD size, DWORD* needed, DWORD* returned);
};

// The installed platform; the real one unless a test has installed another.
Platform& Get();

// Installs a replacement (nullptr puts the real platform back). Not thread-safe: tests
// install before starting the threads under test.
void Install(Platform* platform);

}  // namespace seams

// Short forms for program code.
inline void SleepFor(DWORD milliseconds) { seams::Get().Sleep(milliseconds); }

inline int ShowBox(const char* text, const char* caption, UINT type, WORD language = 0,
                   HWND owner = nullptr)
{
    return seams::Get().MessageBox(owner, text, caption, type, language);
}

// Language id 17, as the Japanese boxes pass it to MessageBoxExA.
constexpr WORD kLanguageJapanese = LANG_JAPANESE;
