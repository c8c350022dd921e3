/*
 * Walks code page 932 text one whole character at a time, so searches for separators, dots and
 * substrings never stop on the second byte of a double-byte character. CharWidth is the single
 * step every loop uses, and the boundary, path, search and lowering helpers all build on it.
 */
#include "common/sjis_text.h"

#include <cstring>

bool IsSjisLeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

size_t CharWidth(const char* p)
{
    // A lead byte just before the terminator counts as width 1, so no loop steps past the NUL.
    return IsSjisLeadByte(static_cast<unsigned char>(p[0])) && p[1] != '\0' ? 2 : 1;
}

bool ContainsDoubleByte(const char* text)
{
    for (const char* p = text; *p; p += CharWidth(p))
        if (CharWidth(p) == 2) return true;
    return false;
}

size_t CharBoundaryBefore(const char* text, size_t limit)
{
    size_t offset = 0;
    while (offset < limit && text[offset] != '\0') {
        size_t width = CharWidth(text + offset);
        // A double-byte character that crosses the limit is left out: for "aア" (0x61 0x83 0x41)
        // with limit 2 the walk reaches 1, then 1+2 exceeds 2, so the result is 1.
        if (offset + width > limit) break;
        offset += width;
    }
    return offset;
}

const char* FindFirstChar(const char* text, char ch)
{
    for (const char* p = text; *p; p += CharWidth(p))
        if (*p == ch) return p;
    return nullptr;
}

const char* FindLastChar(const char* text, char ch)
{
    const char* found = nullptr;
    for (const char* p = text; *p; p += CharWidth(p))
        if (*p == ch) found = p;
    return found;
}

const char* FileNamePart(const char* path)
{
    const char* name = path;
    for (const char* p = path; *p; p += CharWidth(p))
        if (*p == '\\' || *p == '/') name = p + 1;
    return name;
}

PathParts SplitPath(const char* path)
{
    PathParts parts;
    const char* name = FileNamePart(path);
    parts.folder.assign(path, name);
    // The dot is sought in the name only, so a dot in a folder name never makes an extension:
    // "a.b\c" gives folder "a.b\", base "c" and no extension.
    const char* dot = FindLastChar(name, '.');
    if (dot) {
        parts.baseName.assign(name, dot);
        parts.extension = dot;
    } else {
        parts.baseName = name;
    }
    return parts;
}

bool BeginsWith(const char* text, const char* prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

const char* FindText(const char* text, const char* what)
{
    size_t length = std::strlen(what);
    for (const char* p = text; *p; p += CharWidth(p))
        if (std::strncmp(p, what, length) == 0) return p;
    return nullptr;
}

std::string LowerAsciiLetters(const std::string& text)
{
    std::string lowered;
    for (const char* p = text.c_str(); *p; p += CharWidth(p)) {
        if (CharWidth(p) == 2) {
            lowered.append(p, 2);
            continue;
        }
        lowered += (*p >= 'A' && *p <= 'Z') ? static_cast<char>(*p - 'A' + 'a') : *p;
    }
    return lowered;
}
