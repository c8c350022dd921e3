#include "tests/backends/backend_fixture.h"

#include <windows.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "common/scoped_handles.h"
#include "common/settings_file.h"
#include "common/settings_schema.h"
#include "common/sjis_text.h"
#include "tests/support/desktop.h"
#include "tests/support/test_machine.h"
#include "common/window_messages.h"

namespace {

const char kTimestamp[] = "2026/12/13 09:05:07";  // FakePlatform's clock
constexpr DWORD kLeftoverTimeoutMs = 20000;

// The fake clock's day.
std::string LogFilePath() { return DailyLogPath("20261213"); }

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// The names of the fake's copies beside the test (every program there but the test itself),
// and cmd.exe, which runs the batch files that start them.
std::set<std::string> OutsideProgramNames()
{
    char self[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::set<std::string> names{"cmd.exe"};
    WIN32_FIND_DATAA found;
    ScopedFind listing(FindFirstFileA((TestProgramFolder() + "*.exe").c_str(), &found));
    if (!listing.IsValid()) return names;
    do {
        names.insert(LowerAsciiLetters(found.cFileName));
    } while (FindNextFileA(listing.Get(), &found));
    names.erase(LowerAsciiLetters(FileNamePart(self)));
    return names;
}

// Whether one of them runs. A program started asynchronously (a shell verb's program, or the
// reader that adobe.bat starts with "start") may still record after the back-end returned;
// once none runs, the record is complete.
bool AnOutsideProgramRuns()
{
    static const std::set<std::string> names = OutsideProgramNames();
    return ProgramNamedRuns(names);
}

}  // namespace

std::string SettingsFolder()
{
    char folder[schema::kPathSize];
    settings::SettingsFolderPath(folder, kTrayCaption);
    return std::string(folder) + "\\";
}

void BackendTest::SetUp()
{
    // The back-ends start the fake outside programs for real.
    platform_.StartRealProcesses(true);
    ASSERT_TRUE(settings::EnsureSettingsFolder(kTrayCaption));
    // A launcher that an earlier test opened may still be read by its cmd for a moment on a
    // loaded machine; each test starts without the files all the same.
    for (const char* name : {"Ovelin.ini", "Command.ini", "adobe.bat", "mail.ps1", "mail.bat",
                             "devmode.dat", "devmode3.dat"}) {
        const std::string path = SettingsFolder() + name;
        ASSERT_TRUE(WaitUntil([&] { return DeleteFileA(path.c_str()) || !FileExists(path); },
                              kLeftoverTimeoutMs))
            << path;
    }
    DeleteFileA(LogFilePath().c_str());
    Set(schema::printed::kSection, schema::printed::kLog, "1");

    recordPath_ = temp_.File("calls.txt");
    SetEnvironmentVariableA("OVELIN_FAKE_RECORD", recordPath_.c_str());
    SetEnvironmentVariableA("OVELIN_FAKE_EXIT", nullptr);
    SetEnvironmentVariableA("OVELIN_FAKE_DELAY_MS", nullptr);
}

void BackendTest::TearDown()
{
    SetEnvironmentVariableA("OVELIN_FAKE_RECORD", nullptr);
    SetEnvironmentVariableA("OVELIN_FAKE_EXIT", nullptr);
}

void BackendTest::Set(const char* section, const char* key, const char* value)
{
    settings::WriteText((SettingsFolder() + schema::kSettingsFileName).c_str(), section, key,
                        value);
}

void BackendTest::SetCommand(const char* key, const char* value)
{
    settings::WriteText((SettingsFolder() + schema::kCommandFileName).c_str(),
                        schema::command::kSection, key, value);
}

std::string BackendTest::MakeFile(const std::string& name, const std::string& content)
{
    std::string path = temp_.File(name);
    WriteFileBytes(path, content);
    return path;
}

std::vector<std::string> BackendTest::Calls() const
{
    return SplitLines(ReadFileBytes(recordPath_));
}

std::vector<std::string> BackendTest::WaitForCalls(size_t count, DWORD milliseconds) const
{
    WaitUntil([&] { return Calls().size() >= count && !AnOutsideProgramRuns(); }, milliseconds);
    return Calls();
}

void BackendTest::SetExitCode(int code)
{
    SetEnvironmentVariableA("OVELIN_FAKE_EXIT", std::to_string(code).c_str());
}

std::vector<std::string> BackendTest::BoxTexts() const
{
    std::vector<std::string> texts;
    for (const RecordedBox& box : platform_.Boxes()) texts.push_back(box.text);
    return texts;
}

std::vector<std::string> BackendTest::BoxTextsSince(size_t count) const
{
    std::vector<std::string> texts = BoxTexts();
    return std::vector<std::string>(texts.begin() + std::min(count, texts.size()), texts.end());
}

std::vector<std::string> BackendTest::OneBoxOrNone(const char* text)
{
    return text ? std::vector<std::string>{text} : std::vector<std::string>{};
}

std::vector<std::string> BackendTest::LogLines() const
{
    return SplitLines(ReadFileBytes(LogFilePath()));
}

std::string BackendTest::InfoLine(const std::string& printer, const std::string& message,
                                  const std::string& path)
{
    return std::string(kTimestamp) + " \"OK\", \"" + printer + "\", " + message + ", \"" + path +
           "\"";
}

std::string BackendTest::SizeLine(const std::string& printer, const std::string& message,
                                  const std::string& path, int size)
{
    return InfoLine(printer, message, path) + ", " + std::to_string(size) + " Bytes";
}

std::string BackendTest::ErrorLine(const char* status, const std::string& printer,
                                   const std::string& message, const std::string& path, int code)
{
    return std::string(kTimestamp) + " \"" + status + "\", \"" + printer + "\", " + message +
           ", \"" + path + "\",  error = " + std::to_string(code);
}
