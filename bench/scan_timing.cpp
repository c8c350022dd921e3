/*
 * Times the engine's folder scan and its parts with a QueryPerformanceCounter stopwatch.
 * TimeEngineScan fills a FolderSettings' fixed buffers and calls ScanFolder once. The other
 * functions time a bare listing or repeat a settings lookup, and the repeated timings return the
 * average per call.
 */
#include "bench/scan_timing.h"

#include <windows.h>

#include "common/bounded_text.h"
#include "common/scoped_handles.h"
#include "common/settings_file.h"
#include "common/settings_schema.h"
#include "common/window_messages.h"
#include "tray/engine/folder_settings.h"
#include "tray/engine/watch_loop.h"
#include "tray/log/daily_log.h"

namespace {

// Starts at construction; Milliseconds can be read any number of times and always measures from
// then.
class Stopwatch {
public:
    Stopwatch() { QueryPerformanceCounter(&start_); }
    double Milliseconds() const
    {
        LARGE_INTEGER now, frequency;
        QueryPerformanceCounter(&now);
        QueryPerformanceFrequency(&frequency);
        return static_cast<double>(now.QuadPart - start_.QuadPart) * 1000.0 /
               static_cast<double>(frequency.QuadPart);
    }

private:
    LARGE_INTEGER start_;
};

std::string SearchPattern(const std::string& folder) { return folder + "\\*.*"; }

}  // namespace

double TimeEngineScan(int folderNumber, const std::string& folder, const std::string& printer)
{
    FolderSettings buffers;
    CopyText(buffers.folderPath, folder.c_str());
    CopyText(buffers.printer, printer.c_str());
    // The same "\*.*" pattern as TimeBareListing, so the two timings cover the same entries.
    const std::string pattern = SearchPattern(folder);
    // Started after the buffers and pattern are built, so only ScanFolder is timed.
    Stopwatch stopwatch;
    if (!ScanFolder(folderNumber, buffers.folderPath, buffers.printer, buffers.pdfProgram,
                    buffers.imageProgram, pattern.c_str()))
        return -1;
    return stopwatch.Milliseconds();
}

double TimeBareListing(const std::string& folder, int* entries)
{
    const std::string pattern = SearchPattern(folder);
    *entries = 0;
    Stopwatch stopwatch;
    WIN32_FIND_DATAA entry;
    // The timing includes FindFirstFileA itself; a folder that cannot be listed returns -1 with
    // entries left at 0.
    ScopedFind listing(FindFirstFileA(pattern.c_str(), &entry));
    if (!listing.IsValid()) return -1;
    do {
        ++*entries;
    } while (FindNextFileA(listing.Get(), &entry));
    return stopwatch.Milliseconds();
}

double TimeSettingsPathLookup(int calls)
{
    char path[schema::kPathSize];
    Stopwatch stopwatch;
    for (int call = 0; call < calls; ++call)
        settings::SettingsFolderFile(schema::kSettingsFileName, path, kTrayCaption);
    // The total over all calls divided by their number, so a slow first call is spread over the
    // rest.
    return stopwatch.Milliseconds() / calls;
}

double TimeDebugFlagRead(int calls)
{
    Stopwatch stopwatch;
    for (int call = 0; call < calls; ++call) ReadDebugFlag();
    return stopwatch.Milliseconds() / calls;
}
