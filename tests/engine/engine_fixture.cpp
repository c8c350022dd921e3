/*
 * Sets up the engine test fixture. SettingsFileScope owns the settings file in the settings
 * folder: it removes any leftover file when built and again when destroyed, and reads and writes
 * keys through the private-profile calls. EngineTest resets the day's log, the printed-file memory
 * and the watched folder before each case, then lets a derived fixture add its own settings.
 */
#include "tests/engine/engine_fixture.h"

#include <windows.h>

#include <sstream>

#include "common/settings_file.h"
#include "common/settings_schema.h"
#include "common/window_messages.h"
#include "tray/engine/printed_memory.h"

SettingsFileScope::SettingsFileScope()
{
    settings::EnsureSettingsFolder(kTrayCaption);
    char path[schema::kPathSize];
    settings::SettingsFolderFile(schema::kSettingsFileName, path, kTrayCaption);
    path_ = path;
    // A read-only leftover would make DeleteFileA fail, so its attributes are reset first.
    SetFileAttributesA(path_.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(path_.c_str());
}

SettingsFileScope::~SettingsFileScope() { DeleteFileA(path_.c_str()); }

void SettingsFileScope::Set(const char* section, const char* key, const char* value) const
{
    WritePrivateProfileStringA(section, key, value, path_.c_str());
}

std::string SettingsFileScope::Get(const char* section, const char* key) const
{
    char value[1024];
    // "<missing>" is returned for an absent key, so a test can tell a deleted key from one holding
    // an empty value.
    GetPrivateProfileStringA(section, key, "<missing>", value, sizeof value, path_.c_str());
    return value;
}

std::vector<std::string> ReadLogLines(const char* date)
{
    std::vector<std::string> lines;
    std::string content = ReadFileBytes(DailyLogPath(date));
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        // A last line with no line feed ends at the final character and is kept whole; for
        // example, "a\nb" gives "a\n" and "b".
        if (end == std::string::npos) end = content.size() - 1;
        lines.push_back(content.substr(start, end - start + 1));
        start = end + 1;
    }
    return lines;
}

void EngineTest::SetUp()
{
    // The back-ends start the fake outside programs for real.
    platform_.StartRealProcesses(true);
    NextCase();
}

void EngineTest::NextCase()
{
    SetFileAttributesA(DailyLogPath(kDate).c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(DailyLogPath(kDate).c_str());
    ForgetAllPrintedFiles();
    // Logging is switched on again for every case because a case may have changed it, and the
    // tests read the log.
    settings_.Set(schema::printed::kSection, schema::printed::kLog, "1");
    // The watched folder is removed with its contents and made again empty, so files from the last
    // case cannot be processed.
    RemoveTree(folder_.path());
    CreateDirectoryA(folder_.path().c_str(), nullptr);
    PrepareCase();
}

void EngineTest::TearDown()
{
    SetFileAttributesA(DailyLogPath(kDate).c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(DailyLogPath(kDate).c_str());
    ForgetAllPrintedFiles();
}

std::string EngineTest::Printer() { return RawPrinterA(); }

void EngineTest::ConfigureFolder(int folderNumber, const std::string& folder)
{
    settings_.Set(schema::watch::kSection,
                  settings::FolderKey(schema::watch::kPath, folderNumber).c_str(), folder.c_str());
    settings_.Set(schema::printer::kSection,
                  settings::FolderKey(schema::printer::kName, folderNumber).c_str(),
                  Printer().c_str());
    // Both program keys get the built-in markers, so no outside PDF or image program is named.
    settings_.Set(schema::pdf::kSection, schema::pdf::kPath, schema::kBuiltInPdfMarker);
    settings_.Set(schema::image::kSection, schema::image::kPath, schema::kBuiltInImageMarker);
}
