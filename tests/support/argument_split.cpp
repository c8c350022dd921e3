/*
 * Splits a Shift-JIS command line by the standard Windows rules. The text is widened from code
 * page 932, split by CommandLineToArgvW, and each argument is narrowed back to 932.
 */
#include "tests/support/argument_split.h"

#include <windows.h>
#include <shellapi.h>

namespace {

std::wstring Wide(const std::string& text)
{
    // The measuring call counts the terminating null, which the resize below drops; a failed
    // conversion leaves an empty string.
    int length = MultiByteToWideChar(932, 0, text.c_str(), -1, nullptr, 0);
    std::wstring wide(length > 0 ? length : 1, L'\0');
    MultiByteToWideChar(932, 0, text.c_str(), -1, &wide[0], length);
    wide.resize(wide.size() - 1);
    return wide;
}

std::string Narrow(const wchar_t* text)
{
    int length = WideCharToMultiByte(932, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string narrow(length > 0 ? length : 1, '\0');
    WideCharToMultiByte(932, 0, text, -1, &narrow[0], length, nullptr, nullptr);
    narrow.resize(narrow.size() - 1);
    return narrow;
}

}  // namespace

std::vector<std::string> SplitArguments(const std::string& commandLine)
{
    std::vector<std::string> arguments;
    int count = 0;
    LPWSTR* split = CommandLineToArgvW(Wide(commandLine).c_str(), &count);
    if (!split) return arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(Narrow(split[i]));
    // The whole array from CommandLineToArgvW is released by this one LocalFree.
    LocalFree(split);
    return arguments;
}
