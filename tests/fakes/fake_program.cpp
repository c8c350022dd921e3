// A stand-in for every outside program that the system starts (print programs, the image tool,
// powershell and the like). Copied under each program's name; it records how it was started and
// ends with an exit code chosen by the test.
//
// Protocol:
// - Record: appends its whole command line (GetCommandLineA, bytes unchanged) and a line feed
//   to the file named by the environment variable OVELIN_FAKE_RECORD, or, when that is not
//   set, to "fake_calls.txt" beside its own .exe. One write per run, so runs of several copies
//   at once never mix within a line.
// - Exit code: the decimal number (may be negative) in the file beside the .exe named like it
//   with ".exit" in place of ".exe" (AcroRd32.exit for AcroRd32.exe); else the environment
//   variable OVELIN_FAKE_EXIT; else 0.
// - Delay: when OVELIN_FAKE_DELAY_MS is set, it sleeps that many milliseconds after recording
//   and before it ends.
// Environment variables reach it from the test through every process in between.
#include <windows.h>

#include <cstdlib>
#include <string>

static std::string OwnPath()
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return path;
}

static std::string Environment(const char* name)
{
    char value[MAX_PATH] = "";
    DWORD length = GetEnvironmentVariableA(name, value, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::string(value, length) : std::string();
}

// The path without its last extension.
static std::string WithoutExtension(const std::string& path)
{
    size_t dot = path.find_last_of('.');
    size_t slash = path.find_last_of("\\/");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

static std::string Folder(const std::string& path)
{
    size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

static void AppendRecord(const std::string& recordPath, const std::string& line)
{
    // Another copy may hold the file for a moment; retry briefly.
    for (int attempt = 0; attempt < 200; ++attempt) {
        HANDLE file = CreateFileA(recordPath.c_str(), FILE_APPEND_DATA,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            DWORD written = 0;
            WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
            CloseHandle(file);
            return;
        }
        Sleep(10);
    }
}

static int ChosenExitCode(const std::string& ownPath)
{
    std::string exitFile = WithoutExtension(ownPath) + ".exit";
    HANDLE file = CreateFileA(exitFile.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        char text[32] = "";
        DWORD read = 0;
        ReadFile(file, text, sizeof text - 1, &read, nullptr);
        CloseHandle(file);
        text[read] = '\0';
        return std::atoi(text);
    }
    std::string fromEnvironment = Environment("OVELIN_FAKE_EXIT");
    return fromEnvironment.empty() ? 0 : std::atoi(fromEnvironment.c_str());
}

int main()
{
    const std::string ownPath = OwnPath();
    std::string recordPath = Environment("OVELIN_FAKE_RECORD");
    if (recordPath.empty()) recordPath = Folder(ownPath) + "fake_calls.txt";
    AppendRecord(recordPath, std::string(GetCommandLineA()) + "\n");

    std::string delay = Environment("OVELIN_FAKE_DELAY_MS");
    if (!delay.empty()) Sleep(static_cast<DWORD>(std::atoi(delay.c_str())));
    return ChosenExitCode(ownPath);
}
