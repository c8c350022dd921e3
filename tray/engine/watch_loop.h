#pragma once
#include <windows.h>

// Serialises the processing of files across all watch threads: one file at a time.
constexpr const char kProcessingMutexName[] = "Ovelin_Exclusive.exe";

// Scans the folder and then every change of it, processing one file at a time under the
// processing mutex. `parameter` is the application object (or null): its main window, as it
// is when the watch starts, owns the shell calls of the files' processing. Returns 0 only
// when the folder's handle cannot be opened.
int WatchFolder(void* parameter, int folderNumber, char* folderPath, char* printer,
                char* pdfProgram, char* imageProgram);

// The main window of the application object `parameter`; null without one.
HWND MainWindowOf(void* parameter);

// One full scan of `searchPattern`: every entry that passes the filters is processed under
// the mutex, its shell calls owned by `owner`, and announced to the settings window of the
// folder. False when the listing cannot be started (after its log line).
bool ScanFolder(int folderNumber, char* folderPath, char* printer, char* pdfProgram,
                char* imageProgram, const char* searchPattern, HWND owner = nullptr);

// The two lines of a failed wait for changes.
void LogWaitFailure(int folderNumber, const char* folderPath, const char* printer, DWORD error);

// Walks the change records of one wait for their debug lines; `size` is the byte count that
// the wait returned.
void WalkChangeRecords(const void* records, DWORD size, const char* folderPath,
                       const char* printer);

// The growing pause after a failed listing or wait: 30, 90, 150, 210, 270, then 300 s, never
// reset for the life of the loop.
class BackOff {
public:
    DWORD NextPauseMilliseconds();
    void Pause();

private:
    int step_ = 1;
};
