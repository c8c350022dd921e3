/*
 * Bounded copy, append and format all rest on one rule in CopyText: the whole text is copied when
 * it fits, and otherwise CopyCut keeps the longest prefix that ends on a character boundary.
 * AppendText and FormatText reduce to CopyText.
 */
#include "common/bounded_text.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/sjis_text.h"

// Copies what fits of `source`; a cut never leaves half a double-byte character at the end.
static void CopyCut(char* dest, size_t destSize, const char* source)
{
    size_t kept = CharBoundaryBefore(source, destSize - 1);
    std::memmove(dest, source, kept);
    dest[kept] = '\0';
}

bool CopyText(char* dest, size_t destSize, const char* source)
{
    if (destSize == 0) return false;
    size_t length = std::strlen(source);
    // With destSize 8, a 7-byte text plus its terminator fits; an 8-byte text goes to CopyCut.
    if (length < destSize) {
        // memmove, so the source may overlap the destination.
        std::memmove(dest, source, length + 1);
        return true;
    }
    CopyCut(dest, destSize, source);
    return false;
}

bool AppendText(char* dest, size_t destSize, const char* source)
{
    // A destination with no terminator within destSize is reported as cut and left unchanged.
    size_t used = strnlen(dest, destSize);
    if (used >= destSize) return false;
    return CopyText(dest + used, destSize - used, source);
}

bool FormatText(char* dest, size_t destSize, const char* format, ...)
{
    if (destSize == 0) return false;
    va_list args;
    va_start(args, format);
    int needed = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    // An encoding error leaves the destination empty.
    if (needed < 0) {
        dest[0] = '\0';
        return false;
    }
    // The second pass formats the whole text into a string, so any cut is made by CopyText at a
    // character boundary rather than where vsnprintf would stop.
    std::string whole(static_cast<size_t>(needed), '\0');
    va_start(args, format);
    std::vsnprintf(&whole[0], whole.size() + 1, format, args);
    va_end(args);
    return CopyText(dest, destSize, whole.c_str());
}
