#include "common/seams.h"

#include <winspool.h>

namespace seams {

void Platform::Sleep(DWORD milliseconds) { ::Sleep(milliseconds); }

int Platform::MessageBox(HWND owner, const char* text, const char* caption, UINT type,
                         WORD language)
{
    if (language == 0) return ::MessageBoxA(owner, text, caption, type);
    return ::MessageBoxExA(owner, text, caption, type, language);
}

int Platform::AppMessageBox(HWND owner, const char* text, const char* caption, UINT type)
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

namespace {
Platform g_realPlatform;
Platform* g_installed = &g_realPlatform;
}  // namespace

Platform& Get() { return *g_installed; }

void Install(Platform* platform) { g_installed = platform ? platform : &g_realPlatform; }

}  // namespace seams
