/*
 * These are thin queries of the machine. The printer names fall back to fixed names when their
 * variables are unset. The log paths are built from the common application-data folder plus a day
 * stamp.
 */
#include "tests/support/test_machine.h"

#include <windows.h>
#include <shlobj.h>
#include <winspool.h>

std::string EnvironmentValue(const char* name, const char* fallback)
{
    char value[MAX_PATH] = "";
    DWORD length = GetEnvironmentVariableA(name, value, MAX_PATH);
    // When the buffer is too small, the length returned is the size needed, not the characters
    // copied, so such a value counts as unset too.
    if (length == 0 || length >= MAX_PATH) return fallback;
    return std::string(value, length);
}

std::string TestProgramFolder()
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string program = path;
    // The result keeps the trailing backslash. With no backslash, npos + 1 wraps to 0 and the
    // result is empty.
    return program.substr(0, program.find_last_of('\\') + 1);
}

std::string PdfPrinter() { return EnvironmentValue("OVELIN_PDF_PRINTER", "TestPDF"); }
std::string RawPrinterA() { return EnvironmentValue("OVELIN_RAW_PRINTER_A", "TestRawA"); }
std::string RawPrinterB() { return EnvironmentValue("OVELIN_RAW_PRINTER_B", "TestRawB"); }

std::string DefaultPrinterName()
{
    char printer[MAX_PATH] = "";
    DWORD size = sizeof printer;
    // GetDefaultPrinterA fails when there is no default printer, or when the name does not fit in
    // the buffer.
    if (!GetDefaultPrinterA(printer, &size)) return std::string();
    return printer;
}

std::string DailyLogPath(const std::string& day)
{
    char common[MAX_PATH] = "";
    SHGetSpecialFolderPathA(nullptr, common, CSIDL_COMMON_APPDATA, FALSE);
    return std::string(common) + "\\Ovelin\\Log\\" + day + ".log";
}

std::string TodaysLogPath()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    char day[16];
    // The stamp is a four-digit year followed by a two-digit month and a two-digit day,
    // zero-padded, with no separators.
    wsprintfA(day, "%04d%02d%02d", now.wYear, now.wMonth, now.wDay);
    return DailyLogPath(day);
}
