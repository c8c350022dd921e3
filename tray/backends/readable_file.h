// What the back-ends and the pipeline ask of a file before they print it.
#pragma once

// Size in bytes of a file opened for reading while sharing only reading; 0 when it cannot be
// opened, -1 when its size cannot be read.
long long GetReadableFileSize(const char* path);

// The log message for a file whose full path is beyond the platform's 259 bytes; such a file
// is left where it is.
constexpr const char kPathTooLongMessage[] = "パスが長すぎるため処理できません。";
