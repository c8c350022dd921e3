/*
 * Measures a window program's start-up by starting it through BenchProgram and polling FindWindowA
 * every 2 ms. Polling stops once the titled window is visible and the caller's check holds, or the
 * program ends, or the time runs out. Whichever of these happens, memory is then read and the
 * program is closed.
 */
#include "bench/window_start.h"

#include "bench/bench_program.h"

namespace {

constexpr DWORD kPollMs = 2;
constexpr DWORD kCloseTimeoutMs = 2000;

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
    // The clock starts before Start, so the cost of CreateProcess is part of toReadyMs.
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    BenchProgram program;
    if (!program.Start(commandLine, folder)) return figures;
    HWND window = nullptr;
    for (;;) {
        // FindWindowA matches any top-level window with this title, not only one of the started
        // program.
        window = FindWindowA(nullptr, title);
        if (window && IsWindowVisible(window) && ready(window)) {
            figures.toReadyMs = MillisecondsSince(start);
            break;
        }
        if (program.Ended()) {
            figures.endedEarly = true;
            break;
        }
        // A time-out leaves toReadyMs at -1 and endedEarly false.
        if (MillisecondsSince(start) > timeoutMs) break;
        Sleep(kPollMs);
    }
    // Memory is read on every outcome, and a failed read leaves the figures at zero.
    ReadMemory(program.Process(), &figures.memory);
    // WM_CLOSE is posted only when a window was found, even one that never became ready.
    if (window) PostMessageA(window, WM_CLOSE, 0, 0);
    program.End(kCloseTimeoutMs);
    return figures;
}

bool MeasureSettledMemory(const std::string& commandLine, const std::string& folder,
                          DWORD settleMs, MemoryFigures* memory)
{
    BenchProgram program;
    if (!program.Start(commandLine, folder)) return false;
    Sleep(settleMs);
    return ReadMemory(program.Process(), memory);
}
