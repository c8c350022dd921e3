// Files that were printed but are still in the watched folder (their disposition gave up or
// could not run). A later scan must not print them again while they are unchanged; it only
// tries again what was left undone: putting the default printer back, and the disposition.
// Kept in memory per watch thread, that is per folder number.
#pragma once
#include <windows.h>

// Name, size and last-write time of a file; `exists` false when it cannot be read.
struct FileIdentity {
    bool exists = false;
    ULONGLONG size = 0;
    FILETIME lastWrite{};
};

FileIdentity IdentifyFile(const char* path);

// True when `path` was remembered for `folderNumber` with exactly this size and time;
// `defaultToRestore` then tells whether the Windows default printer still has to be put back.
bool IsPrintedAndUnchanged(int folderNumber, const char* path, const FileIdentity& identity,
                           bool* defaultToRestore);

// Remembers a printed file that stayed in the folder; replaces an older entry of that path.
// `defaultToRestore`: the default printer could not be put back after its print.
void RememberPrintedFile(int folderNumber, const char* path, const FileIdentity& identity,
                         bool defaultToRestore = false);

// Forgets `path` (it left the folder, or was processed again).
void ForgetPrintedFile(int folderNumber, const char* path);

// Forgets every file of every folder.
void ForgetAllPrintedFiles();
