// Copying, appending and formatting into fixed-size buffers. They never write past the end,
// always terminate, and return false when the text had to be cut.
#pragma once
#include <cstddef>

bool CopyText(char* dest, size_t destSize, const char* source);
bool AppendText(char* dest, size_t destSize, const char* source);
bool FormatText(char* dest, size_t destSize, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

template <size_t N> bool CopyText(char (&dest)[N], const char* source)
{
    return CopyText(dest, N, source);
}
template <size_t N> bool AppendText(char (&dest)[N], const char* source)
{
    return AppendText(dest, N, source);
}
