/*
 * Quotes an argument by walking it one character at a time with CharWidth, so a trail byte of a
 * double-byte character is never taken for a backslash or a quotation mark.
 */
#include "common/command_line.h"

#include "common/sjis_text.h"

std::string QuotedArgument(const std::string& text)
{
    std::string quoted = "\"";
    size_t backslashes = 0;  // directly before the current character
    for (const char* p = text.c_str(); *p != '\0';) {
        const size_t width = CharWidth(p);
        if (width == 1 && *p == '\\') {
            ++backslashes;
        } else if (width == 1 && *p == '"') {
            quoted.append(backslashes + 1, '\\');
            backslashes = 0;
        } else {
            backslashes = 0;
        }
        quoted.append(p, width);
        p += width;
    }
    quoted.append(backslashes, '\\');
    return quoted + "\"";
}
