// A text put on a command line between quotation marks comes back whole as one argument.
#include <gtest/gtest.h>
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "common/command_line.h"

namespace {

// What the started program reads as its first argument after the program name.
std::string FirstArgument(const std::string& commandLine)
{
    int wideLength = MultiByteToWideChar(932, 0, commandLine.c_str(), -1, nullptr, 0);
    std::wstring wide(wideLength, L'\0');
    MultiByteToWideChar(932, 0, commandLine.c_str(), -1, &wide[0], wideLength);
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(wide.c_str(), &count);
    std::string result = "<none>";
    if (arguments != nullptr && count >= 2) {
        int length = WideCharToMultiByte(932, 0, arguments[1], -1, nullptr, 0, nullptr, nullptr);
        result.assign(length, '\0');
        WideCharToMultiByte(932, 0, arguments[1], -1, &result[0], length, nullptr, nullptr);
        result.resize(length - 1);
    }
    LocalFree(arguments);
    return result;
}

TEST(QuotedArgument, EscapesQuotesAndTheBackslashesBeforeThem)
{
    struct Case {
        const char* text;
        const char* quoted;
    } cases[] = {
        {"", "\"\""},
        {"plain", "\"plain\""},
        {"a b", "\"a b\""},
        {"C:\\in\\a b.pdf", "\"C:\\in\\a b.pdf\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"a\\\"b", "\"a\\\\\\\"b\""},
        {"ends\\", "\"ends\\\\\""},
        {"C:\\dir\\\\", "\"C:\\dir\\\\\\\\\""},
        {"-print-settings \"1-3\" x", "\"-print-settings \\\"1-3\\\" x\""},
        // A double-byte character whose second byte is 0x5C is no backslash.
        {"表\"", "\"表\\\"\""},
        {"表", "\"表\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuotedArgument(c.text), c.quoted) << c.text;
        EXPECT_EQ(FirstArgument("prog.exe " + QuotedArgument(c.text)), c.text) << c.text;
    }
}

TEST(Quoted, PutsTheTextBetweenQuotesAsItIs)
{
    EXPECT_EQ(Quoted("C:\\a b\\"), "\"C:\\a b\\\"");
}

}  // namespace
