/*
 * Turns a Windows error code into the system's message text, kept whole or with every trailing CR
 * and LF trimmed.
 */
#include "common/system_text.h"

std::string SystemErrorTextWithBreak(DWORD error)
{
    char* text = nullptr;
    DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
        reinterpret_cast<char*>(&text), 0, nullptr);
    std::string result = length != 0 && text ? std::string(text, length) : std::string();
    // FormatMessageA allocated the text itself, so it is released with LocalFree once it has been
    // copied.
    if (text) LocalFree(text);
    return result;
}

std::string SystemErrorText(DWORD error)
{
    std::string result = SystemErrorTextWithBreak(error);
    while (!result.empty() && (result.back() == '\n' || result.back() == '\r'))
        result.pop_back();
    return result;
}
