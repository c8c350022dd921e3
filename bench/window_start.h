// Start-up of a window program as a user sees it: from CreateProcess to the moment its window
// with a given title is visible and ready (a check of the caller's), and the program's peak
// memory at that moment. The program is then asked to close, as another program would.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

#include "bench/process_usage.h"

struct WindowStart {
    double toReadyMs = -1;  // negative when the window never became ready
    bool endedEarly = false;  // the program ended before its window was ready
    MemoryFigures memory;
};

// Starts `commandLine` in `folder` and waits up to `timeoutMs` for a visible top-level
// window titled `title` for which `ready` holds; then reads the memory and posts WM_CLOSE,
// ending the program by force if it is still there after two seconds.
WindowStart MeasureWindowStart(const std::string& commandLine, const std::string& folder,
                               const char* title, const std::function<bool(HWND)>& ready,
                               DWORD timeoutMs);

// Starts `commandLine`, waits `settleMs`, and reads the peak memory; then ends it by force.
// For programs without a window to wait for (the tray monitor's bare counterpart).
bool MeasureSettledMemory(const std::string& commandLine, const std::string& folder,
                          DWORD settleMs, MemoryFigures* memory);
