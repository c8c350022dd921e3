/*
 * Tests the settings helpers. The free functions read and write INI values by path, build
 * per-folder key and device-mode file names, place the settings folder under the roaming
 * application-data folder and look up special folders. The SettingsFile class fixes its path once
 * and then reads every value from disk again on each call. IniFixture writes raw bytes into a
 * private temp file and reads them back through ReadText and ReadInt under section "S".
 * OpenedSettingsFile points the shell's roaming folder at a temp folder through FakePlatform, so
 * error boxes are recorded in Boxes() rather than shown. The free-function folder tests use the
 * real roaming folder.
 */
#include <gtest/gtest.h>

#include <shlobj.h>

#include <optional>
#include <string>
#include <vector>

#include "common/seams.h"
#include "common/settings_file.h"
#include "common/settings_schema.h"
#include "common/shell_folder.h"
#include "common/window_messages.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_folder.h"

namespace {

// An INI file with the given raw (Shift-JIS) lines, CR LF as the platform writes them.
class IniFixture : public ::testing::Test {
protected:
    // Each test gets its own file in a fresh temp folder, so no values carry over between tests.
    void SetUp() override { path_ = folder_.File("test.ini"); }
    void WriteLines(const std::string& lines) { ASSERT_TRUE(WriteFileBytes(path_, lines)); }
    // The "<default>" fallback tells a missing key apart from an empty value. The size goes to
    // ReadText separately from the array, so a test can ask for a smaller limit.
    std::string Read(const char* key, const char* fallback = "<default>", DWORD size = 260)
    {
        // 300 bytes is larger than the default 260, so the size argument, not the array, sets
        // where ReadText cuts.
        char buffer[300];
        // The section is always "S". The case-and-blanks test writes "[ s ]" and still finds it.
        settings::ReadText(path_.c_str(), "S", key, fallback, buffer, size);
        return buffer;
    }
    // -7 can't come from the file's contents, so it marks a value that is missing or empty rather
    // than one read as 0.
    int ReadNumber(const char* key, int fallback = -7)
    {
        return settings::ReadInt(path_.c_str(), "S", key, fallback);
    }

    TempFolder folder_;
    std::string path_;
};

}  // namespace

TEST_F(IniFixture, KeysAndSectionsMatchWithoutCaseOrBlanks)
{
    // Blanks inside the brackets and around the key and "=" are ignored, and the key is matched in
    // any case.
    WriteLines("[ s ]\r\n Path = C:\\w\r\n");
    EXPECT_EQ("C:\\w", Read("path"));
    EXPECT_EQ("C:\\w", Read("PATH"));
    EXPECT_EQ("C:\\w", Read("Path"));
}

TEST_F(IniFixture, TextReadsDropBlanksAndOnePairOfQuotes)
{
    WriteLines("[S]\r\n"
               "empty=\r\n"
               "blank=   1   \r\n"
               "double=\"\"C:\\p\\x.exe\" \"%file\"\"\r\n"
               "single='a b'\r\n"
               "mixed=\"a'\r\n"
               "name=監視\r\n");
    // Cases, in order: an absent key gives the fallback, but an empty value gives ""; outer blanks
    // are trimmed; only the outermost matching quote pair is removed, so inner quotes survive;
    // mismatched quotes stay; Shift-JIS bytes pass through unchanged.
    struct Case {
        const char* key;
        const char* expected;
    } cases[] = {
        {"missing", "<default>"},
        {"empty", ""},
        {"blank", "1"},
        {"double", "\"C:\\p\\x.exe\" \"%file\""},
        {"single", "a b"},
        {"mixed", "\"a'"},
        {"name", "監視"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, Read(c.key)) << c.key;
}

TEST_F(IniFixture, TextReadKeepsBufferSizeMinusOne)
{
    std::string printer(200, 'p');
    WriteLines("[S]\r\nname=" + printer + "\r\n");
    // With the 200-character value, the dialog printer size gives 127 characters, so that size
    // holds 127 characters plus the terminator. kPathSize returns all 200.
    EXPECT_EQ(printer.substr(0, 127), Read("name", "", schema::kDialogPrinterSize));
    EXPECT_EQ(printer, Read("name", "", schema::kPathSize));
}

TEST_F(IniFixture, IntegerReadsTakeTheLeadingNumber)
{
    // "12abc" stops at the first non-digit and gives 12. "abc" is present but has no digits, so it
    // gives 0 rather than the fallback. Quotes and blanks are stripped before parsing, giving 123
    // and 7.
    WriteLines("[S]\r\nmixed=12abc\r\nword=abc\r\nempty=\r\nquoted=\"123\"\r\nspaced=  7 \r\n");
    struct Case {
        const char* key;
        int expected;
    } cases[] = {
        {"mixed", 12}, {"word", 0}, {"empty", -7}, {"missing", -7}, {"quoted", 123}, {"spaced", 7},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, ReadNumber(c.key)) << c.key;
}

TEST_F(IniFixture, WriteCreatesFileSectionAndKeyAndReplacesValue)
{
    // The file doesn't exist yet, so the first WriteText must create it.
    ASSERT_FALSE(FileExists(path_));
    ASSERT_TRUE(settings::WriteText(path_.c_str(), "監視フォルダー", "path", "C:\\a"));
    // "Path" differs only in case, so it replaces the value but keeps the first spelling "path",
    // as the expected bytes show.
    ASSERT_TRUE(settings::WriteText(path_.c_str(), "監視フォルダー", "Path", "C:\\b"));
    ASSERT_TRUE(settings::WriteInt(path_.c_str(), "ProcID", "ID", 4242));
    // Sections come in order of first write, lines end in CR LF, there are no blank lines and no
    // spaces around "=".
    EXPECT_EQ("[監視フォルダー]\r\npath=C:\\b\r\n[ProcID]\r\nID=4242\r\n", ReadFileBytes(path_));
}

TEST(SettingsFile, PerFolderKeysAndDeviceModeFiles)
{
    struct Case {
        int folder;
        const char* path;
        const char* pdfSize;
        const char* devMode;
    } cases[] = {
        {0, "path", "PdfSize", "devmode.dat"},
        {3, "path3", "PdfSize3", "devmode3.dat"},
        {10, "path10", "PdfSize10", "devmode10.dat"},
        {22, "path22", "PdfSize22", "devmode22.dat"},
    };
    for (const auto& c : cases) {
        // Folder 0 uses the bare key. Any other index, including two-digit ones such as 10 and 22,
        // is appended in decimal.
        EXPECT_EQ(c.path, settings::FolderKey(schema::watch::kPath, c.folder));
        EXPECT_EQ(c.pdfSize, settings::FolderKey(schema::printer::kPdfSize, c.folder));
        // The index goes between "devmode" and ".dat", and is left out for folder 0.
        EXPECT_EQ(c.devMode, settings::DevModeFileName(c.folder));
    }
}

TEST(SettingsFile, FilesLiveInTheOvelinFolderOfRoamingAppData)
{
    char appData[MAX_PATH];
    // The expected roaming folder comes straight from the shell and is compared with what the
    // settings module builds.
    ASSERT_TRUE(SUCCEEDED(SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, appData)));
    char path[schema::kPathSize];
    ASSERT_TRUE(settings::SettingsFilePath(path, kTrayCaption));
    EXPECT_EQ(std::string(appData) + "\\Ovelin\\Ovelin.ini", path);
    // Other files named through SettingsFolderFile land in the same folder as the INI file.
    ASSERT_TRUE(settings::SettingsFolderFile(schema::kCommandFileName, path, kTrayCaption));
    EXPECT_EQ(std::string(appData) + "\\Ovelin\\Command.ini", path);
}

TEST(SettingsFile, SettingsFolderIsMadeWhenMissing)
{
    char folder[schema::kPathSize];
    ASSERT_TRUE(settings::SettingsFolderPath(folder, kTrayCaption));
    std::string saved = std::string(folder) + ".saved";
    // The real settings folder is renamed aside so EnsureSettingsFolder has to create it. The
    // following checks are EXPECTs, so the restore at the end always runs.
    MoveFileA(folder, saved.c_str());

    EXPECT_TRUE(settings::EnsureSettingsFolder(kTrayCaption));
    EXPECT_TRUE(FolderExists(folder));
    // A second call on an existing folder must still report success.
    EXPECT_TRUE(settings::EnsureSettingsFolder(kTrayCaption));  // present: nothing to do

    // The folder made by the test is removed before the saved one is moved back into its place.
    RemoveTree(folder);
    MoveFileA(saved.c_str(), folder);
}

TEST(SpecialFolder, ReadsTheFolderOrShowsTheBoxAndKeepsTheBuffer)
{
    FakePlatform platform;
    char buffer[schema::kPathSize] = "unchanged";
    // Both calls return 1; only the buffer contents and the recorded boxes tell success from
    // failure.
    EXPECT_EQ(1, GetSpecialFolderPath(CSIDL_APPDATA, buffer, kTrayCaption));
    char appData[MAX_PATH];
    SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, appData);
    EXPECT_STREQ(appData, buffer);
    EXPECT_TRUE(platform.Boxes().empty());

    // A virtual folder has no file-system path.
    CopyMemory(buffer, "unchanged", 10);
    // On failure the buffer keeps its old text, and one error box appears with the caption passed
    // in.
    EXPECT_EQ(1, GetSpecialFolderPath(CSIDL_DRIVES, buffer, kSettingsCaption));
    EXPECT_STREQ("unchanged", buffer);
    auto boxes = platform.Boxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("マイドキュメントフォルダーを取得できません。", boxes[0].text);
    EXPECT_EQ("オヴェリンの設定", boxes[0].caption);
    EXPECT_EQ(UINT(MB_ICONERROR), boxes[0].type);
    EXPECT_EQ(17, boxes[0].language);
}

// ---- the settings file of one opening ----

namespace {

// The roaming application-data folder as the shell gives it to the test: a folder of its own.
class OpenedSettingsFile : public ::testing::Test {
protected:
    // Every Open in these tests resolves the roaming folder to this private temp folder instead of
    // the user's.
    void SetUp() override { platform_.SetShellFolder(CSIDL_APPDATA, roaming_.path()); }

    std::string Settings() const { return roaming_.File("Ovelin"); }

    FakePlatform platform_;
    TempFolder roaming_{"roaming"};
};

}  // namespace

TEST_F(OpenedSettingsFile, AnOpeningNamesTheFileAndItsFolderOnceAndReadsEveryValueAfresh)
{
    settings::SettingsFile file;
    ASSERT_TRUE(file.Open(kSettingsCaption, settings::MissingFolder::Create));
    EXPECT_TRUE(FolderExists(Settings()));
    EXPECT_EQ(Settings() + "\\Ovelin.ini", file.Path());
    // FolderFile joins a bare name onto the folder that holds the INI file.
    EXPECT_EQ(Settings() + "\\devmode3.dat", file.FolderFile("devmode3.dat"));

    const std::string printer(200, 'p');
    ASSERT_TRUE(file.WriteText("プリンター", "name", printer));
    // SettingsFile applies the same size-minus-one limit as the free ReadText.
    EXPECT_EQ(printer.substr(0, 127), file.ReadText("プリンター", "name", schema::kDialogPrinterSize));
    EXPECT_EQ(printer, file.ReadText("プリンター", "name"));
    // Without a fallback argument, a missing key reads as "".
    EXPECT_EQ("", file.ReadText("プリンター", "missing"));
    EXPECT_EQ("paper=A4,1x", file.ReadText("プリンター", "PrintOpt", schema::kPathSize,
                                           "paper=A4,1x"));
    // Flags are stored as 1 and 0, as the file bytes checked further down show.
    ASSERT_TRUE(file.WriteFlag("メール", "SendMail", true));
    ASSERT_TRUE(file.WriteFlag("メール", "ErrOnly", false));
    EXPECT_EQ(1, file.ReadInt("メール", "SendMail", -1));
    EXPECT_EQ(-1, file.ReadInt("メール", "Missing", -1));

    // Another program's write is read at once: no value is kept.
    ASSERT_TRUE(settings::WriteText(file.Path(), "プリンター", "name", "Other"));
    EXPECT_EQ("Other", file.ReadText("プリンター", "name"));
    EXPECT_EQ("[プリンター]\r\nname=Other\r\n[メール]\r\nSendMail=1\r\nErrOnly=0\r\n",
              ReadFileBytes(file.Path()));
    EXPECT_TRUE(platform_.Boxes().empty());
}

TEST_F(OpenedSettingsFile, AMissingFolderIsMadeOrLeftAndAFailureNamesTheFolder)
{
    struct Case {
        const char* name;
        bool roamingExists;
        settings::MissingFolder missing;
        bool opened;
        bool folderMade;
        bool box;
    };
    const Case cases[] = {
        {"made", true, settings::MissingFolder::Create, true, true, false},
        {"left", true, settings::MissingFolder::Leave, true, false, false},
        {"cannot be made", false, settings::MissingFolder::Create, false, false, true},
        {"left where it cannot be", false, settings::MissingFolder::Leave, true, false, false},
    };
    for (const Case& c : cases) {
        // Each case's own FakePlatform sets the roaming folder for that case and collects only
        // that case's boxes.
        FakePlatform platform;
        const std::string roaming = c.roamingExists ? roaming_.path() : roaming_.File("none");
        platform.SetShellFolder(CSIDL_APPDATA, roaming);
        // This clears the folder left by an earlier case, so "made" and "left" both start without
        // it.
        RemoveTree(Settings());

        settings::SettingsFile file;
        EXPECT_EQ(c.opened, file.Open(kSettingsCaption, c.missing)) << c.name;
        // When the roaming folder itself is absent, Create fails and no folder appears. Leave
        // succeeds without making anything.
        EXPECT_EQ(c.folderMade, FolderExists(roaming + "\\Ovelin")) << c.name;
        // A folder that cannot be made leaves a path that names it, so no value lands.
        const std::string path = roaming + (c.opened ? "\\Ovelin\\Ovelin.ini" : "\\Ovelin");
        EXPECT_EQ(path, file.Path()) << c.name;
        const std::vector<RecordedBox> boxes = platform.Boxes();
        ASSERT_EQ(c.box ? 1u : 0u, boxes.size()) << c.name;
        if (c.box) {
            EXPECT_EQ("AppData\\Ovelin フォルダーを作成できません。", boxes[0].text);
            EXPECT_EQ("オヴェリンの設定", boxes[0].caption);
            EXPECT_EQ(static_cast<UINT>(MB_ICONERROR), boxes[0].type);
            EXPECT_EQ(0, boxes[0].language);
            // After a failed open, a read gives the fallback because the path names a folder, not
            // a file.
            EXPECT_EQ("<none>", file.ReadText("S", "k", schema::kPathSize, "<none>"));
        }
    }
}

// Without a path for the roaming folder the shell's box shows once, and the file lies under
// "\Ovelin" of the current drive.
TEST_F(OpenedSettingsFile, ARoamingFolderWithoutAPathIsToldOnce)
{
    // nullopt makes the shell return no path for the roaming folder.
    platform_.SetShellFolder(CSIDL_APPDATA, std::nullopt);
    settings::SettingsFile file;
    EXPECT_TRUE(file.Open(kSettingsCaption, settings::MissingFolder::Leave));
    // With no roaming path, the settings file is placed under "\Ovelin" at the root of the current
    // drive.
    EXPECT_STREQ("\\Ovelin\\Ovelin.ini", file.Path());
    EXPECT_EQ("\\Ovelin\\mail.ps1", file.FolderFile("mail.ps1"));
    const std::vector<RecordedBox> boxes = platform_.Boxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("マイドキュメントフォルダーを取得できません。", boxes[0].text);
    EXPECT_EQ("オヴェリンの設定", boxes[0].caption);
    EXPECT_EQ(static_cast<UINT>(MB_ICONERROR), boxes[0].type);
    EXPECT_EQ(17, boxes[0].language);
}

TEST(SettingsFile, AFileNamedByItsPathKeepsItsFilesBesideIt)
{
    // A file built from a path needs no Open or platform; the folder is found by splitting at the
    // last separator, even with double-byte names in the path.
    const settings::SettingsFile file("C:\\a\\監視\\Ovelin.ini");
    EXPECT_STREQ("C:\\a\\監視\\Ovelin.ini", file.Path());
    EXPECT_EQ("C:\\a\\監視\\devmode.dat", file.FolderFile("devmode.dat"));
}
