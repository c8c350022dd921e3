#pragma once

// Prints one file and disposes of it; the buffers (260 bytes each) are the watch thread's and
// are refilled from the settings file here.
int ProcessFile(int folderNumber, char* folderPath, const char* fileName, char* printer,
                char* pdfProgram, char* imageProgram);

// Size of a file opened for reading while sharing only reading; 0 when it cannot be opened,
// -1 when its size cannot be read.
int GetReadableFileSize(const char* path);

// The log message for a file whose full path is beyond the platform's 259 bytes; such a file
// is left where it is.
constexpr const char kPathTooLongMessage[] = "パスが長すぎるため処理できません。";
