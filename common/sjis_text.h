// Shift-JIS (code page 932) aware text walking. A double-byte character's second byte may be
// any byte from 0x40 up, the backslash included ("内蔵PDF印刷機能" ends in one), so nothing
// may look for '\\' or '.' byte by byte: every search here steps over whole characters.
#pragma once
#include <cstddef>
#include <string>

// True for a byte that starts a double-byte character in code page 932.
bool IsSjisLeadByte(unsigned char byte);

// Width of the character at `p`: 2 for a lead byte followed by another byte, else 1.
size_t CharWidth(const char* p);

// True when the text holds at least one double-byte character.
bool ContainsDoubleByte(const char* text);

// Offset of the last character that starts before `limit` ends whole at or before it: the
// largest offset <= limit that does not split a double-byte character of `text`.
size_t CharBoundaryBefore(const char* text, size_t limit);

// Pointer to the first / last whole character equal to `ch` (a single-byte character), or
// nullptr.
const char* FindFirstChar(const char* text, char ch);
const char* FindLastChar(const char* text, char ch);

// A path split at whole characters: folder with its final separator ("C:\\a\\"), the base
// name, and the extension with its dot (".pdf", empty when none). The extension is taken
// from the last dot of the file name.
struct PathParts {
    std::string folder;
    std::string baseName;
    std::string extension;
};
PathParts SplitPath(const char* path);

// The file name part of a path (after the last '\\' or '/').
const char* FileNamePart(const char* path);

// True when `text` begins with `prefix`, byte for byte. Both begin at a character, so a prefix
// of whole characters only ever matches whole characters.
bool BeginsWith(const char* text, const char* prefix);

// Pointer to the first place where `what` begins at a whole character of `text`, or nullptr;
// a double-byte character is never matched by its second byte.
const char* FindText(const char* text, const char* what);

// The text with the letters A to Z lowered; a double-byte character stays as it is, also when
// its second byte is that of a capital letter ("ア" is 0x83 0x41).
std::string LowerAsciiLetters(const std::string& text);
