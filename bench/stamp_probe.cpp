// Stands in for a print program in the benchmark: notes the moment it starts and ends at once.
// Command line: stamp_probe "<record file>" "<file to print>". It appends one line
// "<QueryPerformanceCounter value> <file to print>\n" to the record file, in one write.
// The counter is read first, so the figure is the program's start; under Wine it is the
// machine's monotonic clock, the same in every process. A window program, so its start costs
// no console host.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "common/scoped_handles.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    LARGE_INTEGER started;
    QueryPerformanceCounter(&started);
    if (__argc != 3) return 1;

    ScopedHandle record(CreateFileA(__argv[1], FILE_APPEND_DATA,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!record.IsValid()) return 1;
    const std::string line = std::to_string(started.QuadPart) + " " + __argv[2] + "\n";
    DWORD written = 0;
    if (!WriteFile(record.Get(), line.data(), static_cast<DWORD>(line.size()), &written,
                   nullptr) ||
        written != line.size())
        return 1;
    return 0;
}
