// A stand-in for every outside program that the system starts (print programs, the image tool,
// powershell and the like). Copied under each program's name; it records how it was started and
// ends with an exit code chosen by the test.
//
// Protocol:
// - Record: appends its whole command line (GetCommandLineA, bytes unchanged) and a line feed
//   to the file named by the environment variable OVELIN_FAKE_RECORD, or, when that is not
//   set, to "fake_calls.txt" beside its own .exe. One write per run, made while holding the
//   mutex "OvelinFakeRecordAppend", so copies running at once each leave their whole line.
// - Exit code: the decimal number (may be negative) in the file beside the .exe named like it
//   with ".exit" in place of ".exe" (AcroRd32.exit for AcroRd32.exe); else the environment
//   variable OVELIN_FAKE_EXIT; else 0.
// - Delay: when OVELIN_FAKE_DELAY_MS is set, it sleeps that many milliseconds after recording
//   and before it ends.
// Environment variables reach it from the test through every process in between.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "common/scoped_handles.h"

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

static std::string FolderOf(const std::string& path)
{
    size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Under Wine an append (FILE_APPEND_DATA) is not one step: two processes appending at once can
// write at the same offset, and one line is lost or mixed into the other. The copies therefore
// take turns, each holding this mutex for its one append.
class RecordTurn {
public:
    RecordTurn() : mutex_(CreateMutexA(nullptr, FALSE, "OvelinFakeRecordAppend"))
    {
        if (mutex_.IsValid()) WaitForSingleObject(mutex_.Get(), INFINITE);
    }
    ~RecordTurn()
    {
        if (mutex_.IsValid()) ReleaseMutex(mutex_.Get());
    }
    RecordTurn(const RecordTurn&) = delete;
    RecordTurn& operator=(const RecordTurn&) = delete;

private:
    ScopedHandle mutex_;
};

static void AppendRecord(const std::string& recordPath, const std::string& line)
{
    RecordTurn turn;
    // A reader (the test) may hold the file for a moment; a record whose folder has gone (a
    // copy that outlived its test) is given up at once.
    for (int attempt = 0; attempt < 2000; ++attempt) {
        ScopedHandle file(CreateFileA(recordPath.c_str(), FILE_APPEND_DATA,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file.IsValid()) {
            DWORD written = 0;
            WriteFile(file.Get(), line.data(), static_cast<DWORD>(line.size()), &written,
                      nullptr);
            return;
        }
        if (GetLastError() != ERROR_SHARING_VIOLATION) return;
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
    if (recordPath.empty()) recordPath = FolderOf(ownPath) + "fake_calls.txt";
    AppendRecord(recordPath, std::string(GetCommandLineA()) + "\n");

    std::string delay = Environment("OVELIN_FAKE_DELAY_MS");
    if (!delay.empty()) Sleep(static_cast<DWORD>(std::atoi(delay.c_str())));
    return ChosenExitCode(ownPath);
}
