/*
 * Builds the shared fixture. SetUp locates the settings file in the settings folder. It deletes
 * that file, every watched folder's device-mode file and the record file, then names the record
 * file in the environment and lets the test platform start real programs. TearDown deletes the
 * same files and clears the variable. Write and Read go through the settings helpers on that one
 * file. AllValues parses the raw file into "section/key=value" lines, and ValuesBesides builds on
 * it.
 */
#include "tests/shared_dialogs/option_fixture.h"

#include <sstream>

#include "common/settings_file.h"
#include "common/settings_schema.h"
#include "common/sjis_text.h"
#include "common/window_messages.h"
#include "tests/support/temp_folder.h"

// These boxes carry button 0; OnButton copies one onto the button a program's template uses.
const HelpBox kPdfSizeHelpExpected = {
    0, "ページ番号の指定方法",
    "チェックが入ってると例えば PDFファイルが \nB5 サイズで作成されている場合、B5 "
    "サイズの用紙で印刷されます。"};
const HelpBox kDisableAllHelpExpected = {
    0, "設定をすべて無効にする",
    "チェックを入れるとここでの設定が無効になり\nプリンター側の設定が有効になります。"};
const HelpBox kTestPageHelpExpected = {
    0, "テストページの印刷",
    "テスト印刷される PDF 元ファイル (TestPrint.pdf) は \nA4 サイズで作成された カラーの 2 "
    "ページです。"};

HelpBox OnButton(const HelpBox& box, int button) { return {button, box.caption, box.text}; }

void OptionDialogTest::SetUp()
{
    // The folder must exist before the file path inside it is asked for; a failure here stops the
    // test.
    ASSERT_TRUE(settings::EnsureSettingsFolder(kSettingsCaption));
    char path[schema::kPathSize] = "";
    ASSERT_TRUE(settings::SettingsFilePath(path, kSettingsCaption));
    iniPath_ = path;
    ::DeleteFileA(iniPath_.c_str());
    // Every folder's device-mode file is removed, so a file left by an earlier test cannot be
    // loaded by this one.
    for (int folder = 0; folder < schema::kWatchedFolderCount; ++folder) {
        ::DeleteFileA(DevModePath(folder).c_str());
    }
    char temp[MAX_PATH] = "";
    ::GetTempPathA(sizeof temp, temp);
    recordPath_ = std::string(temp) + "option_dialog_runs.txt";
    ::DeleteFileA(recordPath_.c_str());
    ::SetEnvironmentVariableA("OVELIN_FAKE_RECORD", recordPath_.c_str());
    platform_.StartRealProcesses(true);
}

void OptionDialogTest::TearDown()
{
    ::DeleteFileA(iniPath_.c_str());
    for (int folder = 0; folder < schema::kWatchedFolderCount; ++folder) {
        ::DeleteFileA(DevModePath(folder).c_str());
    }
    ::DeleteFileA(recordPath_.c_str());
    ::SetEnvironmentVariableA("OVELIN_FAKE_RECORD", nullptr);
}

void OptionDialogTest::Write(const char* section, const std::string& key,
                             const std::string& value)
{
    ASSERT_TRUE(settings::WriteText(iniPath_.c_str(), section, key.c_str(), value.c_str()));
}

std::string OptionDialogTest::Read(const char* section, const std::string& key) const
{
    char value[1024] = "";
    // A missing key reads as "<missing>", which Read documents.
    settings::ReadText(iniPath_.c_str(), section, key.c_str(), "<missing>", value, sizeof value);
    return value;
}

std::string OptionDialogTest::KeyOf(const char* baseKey, int folder)
{
    return settings::FolderKey(baseKey, folder);
}

std::vector<std::string> OptionDialogTest::AllValues() const
{
    std::vector<std::string> values;
    std::istringstream lines(ReadFileBytes(iniPath_));
    std::string section;
    for (std::string line; std::getline(lines, line);) {
        // Lines ending in CR LF lose the CR, so neither section names nor values end in it.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line.front() == '[') {
            // "[abc]" becomes "abc"; this assumes the closing bracket is the line's last
            // character.
            section = line.substr(1, line.size() - 2);
        } else {
            // A key before any section is listed with an empty section, as "/key=value".
            values.push_back(section + "/" + line);
        }
    }
    return values;
}

std::map<std::string, std::string> OptionDialogTest::ValuesBesides(
    const std::vector<std::string>& own) const
{
    std::map<std::string, std::string> values;
    for (const std::string& line : AllValues()) {
        // A line without '=' gives npos. The name is then the whole line, and npos + 1 wraps to 0,
        // so the value is the whole line too.
        const size_t equals = line.find('=');
        const std::string name = line.substr(0, equals);
        bool isOwn = false;
        // Only keys of the printer section are left out; the same key in another section is kept.
        for (const std::string& key : own) isOwn |= name == std::string(schema::printer::kSection) + "/" + key;
        if (!isOwn) values[name] = line.substr(equals + 1);
    }
    return values;
}

std::string OptionDialogTest::DevModePath(int folder) const
{
    char path[schema::kPathSize] = "";
    settings::SettingsFolderFile(settings::DevModeFileName(folder).c_str(), path,
                                 kSettingsCaption);
    return path;
}

std::vector<std::string> OptionDialogTest::RecordedRuns() const
{
    std::vector<std::string> runs;
    std::istringstream lines(ReadFileBytes(recordPath_));
    for (std::string line; std::getline(lines, line);) runs.push_back(line);
    return runs;
}

void OptionDialogTest::ForgetRecordedRuns() const { ::DeleteFileA(recordPath_.c_str()); }

std::string OptionDialogTest::ProgramFolder()
{
    char path[MAX_PATH] = "";
    ::GetModuleFileNameA(nullptr, path, sizeof path);
    // SplitPath's folder ends with the separator, as ProgramFolder promises.
    return SplitPath(path).folder;
}
