#include "bench/window_start.h"

namespace {

constexpr DWORD kPollMs = 2;
constexpr DWORD kCloseTimeoutMs = 2000;

bool StartProgram(const std::string& commandLine, const std::string& folder,
                  PROCESS_INFORMATION* info)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    std::string line = commandLine;
    return CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr,
                          folder.empty() ? nullptr : folder.c_str(), &startup, info) != FALSE;
}

void EndProgram(PROCESS_INFORMATION* info)
{
    if (WaitForSingleObject(info->hProcess, kCloseTimeoutMs) != WAIT_OBJECT_0) {
        TerminateProcess(info->hProcess, 1);
        WaitForSingleObject(info->hProcess, kCloseTimeoutMs);
    }
    CloseHandle(info->hThread);
    CloseHandle(info->hProcess);
}

double MillisecondsSince(const LARGE_INTEGER& start)
{
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart - start.QuadPart) * 1000.0 /
           static_cast<double>(frequency.QuadPart);
}

}  // namespace

WindowStart MeasureWindowStart(const std::string& commandLine, const std::string& folder,
                               const char* title, const std::function<bool(HWND)>& ready,
                               DWORD timeoutMs)
{
    WindowStart figures;
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    PROCESS_INFORMATION info{};
    if (!StartProgram(commandLine, folder, &info)) return figures;
    HWND window = nullptr;
    for (;;) {
        window = FindWindowA(nullptr, title);
        if (window && IsWindowVisible(window) && ready(window)) {
            figures.toReadyMs = MillisecondsSince(start);
            break;
        }
        if (WaitForSingleObject(info.hProcess, 0) == WAIT_OBJECT_0) {
            figures.endedEarly = true;
            break;
        }
        if (MillisecondsSince(start) > timeoutMs) break;
        Sleep(kPollMs);
    }
    ReadMemory(info.hProcess, &figures.memory);
    if (window) PostMessageA(window, WM_CLOSE, 0, 0);
    EndProgram(&info);
    return figures;
}

bool MeasureSettledMemory(const std::string& commandLine, const std::string& folder,
                          DWORD settleMs, MemoryFigures* memory)
{
    PROCESS_INFORMATION info{};
    if (!StartProgram(commandLine, folder, &info)) return false;
    Sleep(settleMs);
    bool read = ReadMemory(info.hProcess, memory);
    TerminateProcess(info.hProcess, 0);
    EndProgram(&info);
    return read;
}
