// What happens to a processed file: a printed one leaves the watched folder as the stored
// action says, one that was not printed goes into "Error", and the file's final log line is
// written. A locked file is tried again every 15 s, at most 21 tries.
#pragma once
#include <windows.h>

#include <cstddef>

struct DispositionRequest {
    int result;              // the file's result code
    const char* fullPath;    // the file as listed
    const char* folderPath;  // the watched folder as last read
    const char* mailName;    // base name and lowered extension
    const char* printer;
    const char* actionText;  // [印刷済みファイル] "todo"
    long long size;          // measured by the pipeline
    int sendMail;            // [メール] "SendMail"
    HWND owner = nullptr;    // owns the give-up mail's shell call
};

struct DispositionOutcome {
    int pipelineResult;  // 1, or 0 when the day's folder cannot be made
    bool fileGone;       // the file is no longer in the watched folder
};

DispositionOutcome DisposeOfFile(const DispositionRequest& request);

// Moves `path` to the recycle bin; true when the shell reports success.
bool MoveToRecycleBin(const char* path);

// Today's date folder name, YYYYMMDD from the local clock; returns 1.
int FormatDateFolderName(char* buffer, size_t size);
