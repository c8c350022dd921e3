/*
 * Checks LoadFolderSettings for one numbered folder. It covers what the call reads into the
 * FolderSettings fields, the subfolders and the hidden 管理 folder with ComputerName.ini that it
 * prepares, and the boxes, log lines and return values it gives for empty keys, overlong paths, an
 * offline folder and a missing folder. Load passes record_'s own buffers, so a field the call does
 * not write keeps whatever the test put there beforehand. A return of 1 means the folder is
 * watched; the failure cases expect 0.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "common/bounded_text.h"
#include "common/settings_schema.h"
#include "common/sjis_text.h"
#include "tests/engine/engine_fixture.h"
#include "tray/engine/folder_settings.h"

namespace {

class FolderSettingsTest : public EngineTest {
protected:
    int Load(int folderNumber) { return Load(folderNumber, &record_); }
    int Load(int folderNumber, FolderSettings* record)
    {
        return LoadFolderSettings(folderNumber, record->folderPath, record->printer,
                                  record->pdfProgram, record->printSettings,
                                  &record->optionsDisabled, record->imageProgram);
    }
    static std::string ComputerName()
    {
        char name[256] = "";
        seams::Get().ReadComputerName(name, sizeof name);
        return name;
    }
    static std::string ProgramFolder()
    {
        char module[MAX_PATH] = "";
        GetModuleFileNameA(nullptr, module, MAX_PATH);
        // KoltPdfPrint.exe is expected in the folder of the running test program.
        return SplitPath(module).folder;
    }
    std::string ComputerNameFile() const { return File("管理\\ComputerName.ini"); }

    FolderSettings record_;
};

bool IsHidden(const std::string& path)
{
    DWORD attributes = GetFileAttributesA(path.c_str());
    // A path that does not exist counts as not hidden.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN);
}

}  // namespace

TEST_F(FolderSettingsTest, AnEmptyFolderKeyEndsQuietlyAndTheNextFolderIsWatched)
{
    // An empty path1 ends folder 1 with 0, with no box and no log line.
    settings_.Set("監視フォルダー", "path1", "");
    ConfigureFolder(2, folder_.path());
    EXPECT_EQ(0, Load(1));
    EXPECT_EQ(1, Load(2));
    EXPECT_EQ(folder_.path(), record_.folderPath);
    EXPECT_TRUE(platform_.Boxes().empty());
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(FolderSettingsTest, PreparesTheFolderAndReadsEveryField)
{
    ConfigureFolder(0, folder_.path());
    ASSERT_EQ(1, Load(0));
    EXPECT_EQ(folder_.path(), record_.folderPath);
    EXPECT_EQ(Printer(), record_.printer);
    EXPECT_EQ(ProgramFolder() + "KoltPdfPrint.exe", record_.pdfProgram);
    EXPECT_STREQ("devmode.dat", record_.printSettings);
    EXPECT_EQ(0, record_.optionsDisabled);
    EXPECT_STREQ("内蔵画像印刷機能", record_.imageProgram);

    EXPECT_TRUE(FolderExists(File("印刷済み")));
    EXPECT_TRUE(FolderExists(File("Error")));
    EXPECT_TRUE(FolderExists(File("管理")));
    EXPECT_TRUE(IsHidden(File("管理")));
    EXPECT_TRUE(IsHidden(ComputerNameFile()));
    char stored[256];
    GetPrivateProfileStringA("コンピューター", "name", "", stored, sizeof stored,
                             ComputerNameFile().c_str());
    EXPECT_EQ(ComputerName(), stored);
    EXPECT_TRUE(platform_.Boxes().empty());
}

TEST_F(FolderSettingsTest, AFreshPdfKeyGetsTheMarkerAndTheNextReadTheBuiltInTool)
{
    ConfigureFolder(3, folder_.path());
    // With the PDF key deleted, the first load writes the built-in marker, leaves pdfProgram empty
    // and leaves printSettings untouched. The second load resolves the marker to the tool beside
    // the program and to devmode3.dat.
    settings_.Set("PDF印刷Prog", "path", nullptr);
    CopyText(record_.printSettings, "kept");
    ASSERT_EQ(1, Load(3));
    EXPECT_EQ("内蔵PDF印刷機能", settings_.Get("PDF印刷Prog", "path"));
    EXPECT_STREQ("", record_.pdfProgram);
    EXPECT_STREQ("kept", record_.printSettings);

    ASSERT_EQ(1, Load(3));
    EXPECT_EQ(ProgramFolder() + "KoltPdfPrint.exe", record_.pdfProgram);
    EXPECT_STREQ("devmode3.dat", record_.printSettings);
}

TEST_F(FolderSettingsTest, PrintSettingsFollowThePdfProgramAndTheDisableFlagIsExactlyOne)
{
    ConfigureFolder(3, folder_.path());
    settings_.Set("プリンター", "PrintOpt3", "paper=A4,2x");
    settings_.Set("PDF印刷Prog", "path", "D:\\Tools\\SumatraPDF.exe");
    ASSERT_EQ(1, Load(3));
    // With this outside PDF program, PrintOpt3 is read into printSettings.
    EXPECT_STREQ("paper=A4,2x", record_.printSettings);

    settings_.Set("PDF印刷Prog", "path", "D:\\Tools\\FoxitReader.exe");
    CopyText(record_.printSettings, "kept");
    ASSERT_EQ(1, Load(3));
    EXPECT_STREQ("D:\\Tools\\FoxitReader.exe", record_.pdfProgram);
    // With the other outside program, printSettings keeps what was in it before.
    EXPECT_STREQ("kept", record_.printSettings);

    struct Case {
        const char* value;
        int expected;
    } cases[] = {{"1", 1}, {" 1 ", 1}, {"\"1\"", 1}, {"01", 0}, {"11", 0},
                 {"10", 0}, {"yes", 0}, {"", 0},     {nullptr, 0}};
    for (const auto& c : cases) {
        settings_.Set("プリンター", "PrintOptDisable3", c.value);
        // Setting 7 first shows that every load writes the flag, 0 included.
        record_.optionsDisabled = 7;
        ASSERT_EQ(1, Load(3));
        EXPECT_EQ(c.expected, record_.optionsDisabled) << (c.value ? c.value : "missing");
    }
}

TEST_F(FolderSettingsTest, AnotherComputersNameIsWarnedAboutThenReplaced)
{
    ConfigureFolder(0, folder_.path());
    CreateDirectoryA(File("管理").c_str(), nullptr);
    // A name other than this computer's is already stored in ComputerName.ini.
    WritePrivateProfileStringA("コンピューター", "name", "PC-B", ComputerNameFile().c_str());
    ASSERT_EQ(1, Load(0));

    auto boxes = platform_.Boxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("監視フォルダー \"" + folder_.path() +
                  "\" を共有フォルダーを介して\n他のPC \"PC-B\" のオヴェラン(Pro)から監視している"
                  "可能性があります。\n\nその場合は監視が競合しないようにどちらかのフォルダーの設"
                  "定を変更してください。",
              boxes[0].text);
    EXPECT_EQ("オヴェリン", boxes[0].caption);
    EXPECT_EQ(static_cast<UINT>(MB_ICONWARNING), boxes[0].type);
    EXPECT_EQ(17, boxes[0].language);
    char stored[256];
    GetPrivateProfileStringA("コンピューター", "name", "", stored, sizeof stored,
                             ComputerNameFile().c_str());
    EXPECT_EQ(ComputerName(), stored);
    EXPECT_TRUE(IsHidden(ComputerNameFile()));

    // The stored name has been replaced, so a second load shows no new warning.
    ASSERT_EQ(1, Load(0));
    EXPECT_EQ(1u, platform_.Boxes().size());
}

TEST_F(FolderSettingsTest, AFileInPlaceOfASubfolderCountsAsPresent)
{
    ConfigureFolder(0, folder_.path());
    // A file named 印刷済み passes the check and is neither replaced nor reported.
    ASSERT_TRUE(WriteFileBytes(File("印刷済み"), "x"));
    EXPECT_EQ(1, Load(0));
    EXPECT_TRUE(FileExists(File("印刷済み")));
    EXPECT_TRUE(platform_.Boxes().empty());
}

TEST_F(FolderSettingsTest, SetupFailuresShowTheirBoxAndReturnZero)
{
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"プリンター", "name5", "プリンタ名を取得できません。"},
        {"Image印刷Prog", "path", "画像印刷のプログラムパスを取得できません。"},
    };
    for (const auto& c : cases) {
        ConfigureFolder(5, folder_.path());
        // An empty key makes the load fail with its own error box; boxes build up across rows, so
        // only the count added by this row is checked.
        settings_.Set(c.section, c.key, "");
        size_t before = platform_.Boxes().size();
        EXPECT_EQ(0, Load(5)) << c.expected;
        auto boxes = platform_.Boxes();
        ASSERT_EQ(before + 1, boxes.size());
        EXPECT_EQ(c.expected, boxes.back().text);
        EXPECT_EQ("オヴェリン", boxes.back().caption);
        EXPECT_EQ(static_cast<UINT>(MB_ICONERROR), boxes.back().type);
        EXPECT_EQ(0, boxes.back().language);
    }
}

TEST_F(FolderSettingsTest, PathsBeyondTheLimitAreRefusedWithTheBox)
{
    // The folder fits in 259 bytes; what the setup forms inside it does not.
    struct Case {
        size_t length;
        const char* expected;
    } cases[] = {
        {245, "コンピューター名を保存できません。"},  // <folder>\管理\ComputerName.ini
        {252, "印刷済み フォルダーを作成できません。"},  // <folder>\印刷済み
    };
    for (const auto& c : cases) {
        std::string folder = folder_.path();
        // Segments of up to 40 'd' characters, each after a backslash, are appended until the path
        // is exactly length bytes; each step adds 1 plus min(40, remaining minus 1).
        while (folder.size() < c.length)
            folder += "\\" + std::string(std::min<size_t>(40, c.length - folder.size() - 1), 'd');
        // Each folder between the temp folder and the deepest one is created in turn, since
        // CreateDirectoryA makes only one level at a time.
        for (size_t at = folder.find('\\', folder_.path().size() + 1); at != std::string::npos;
             at = folder.find('\\', at + 1))
            CreateDirectoryA(folder.substr(0, at).c_str(), nullptr);
        CreateDirectoryA(folder.c_str(), nullptr);
        ASSERT_TRUE(FolderExists(folder)) << folder.size();
        ConfigureFolder(0, folder);
        size_t before = platform_.Boxes().size();
        EXPECT_EQ(0, Load(0));
        auto boxes = platform_.Boxes();
        ASSERT_EQ(before + 1, boxes.size());
        EXPECT_EQ(c.expected, boxes.back().text);
    }
}

TEST_F(FolderSettingsTest, AnOfflineFolderIsLoggedAndWatchedWithoutReadingFurther)
{
    ConfigureFolder(4, folder_.path());
    if (!SetFileAttributesA(folder_.path().c_str(), FILE_ATTRIBUTE_OFFLINE) ||
        !(GetFileAttributesA(folder_.path().c_str()) & FILE_ATTRIBUTE_OFFLINE))
        GTEST_SKIP() << "this file system keeps no offline attribute";
    CopyText(record_.printer, "held");
    EXPECT_EQ(1, Load(4));
    // The attribute is cleared right after the load, before any assertion can end the test with it
    // still set.
    SetFileAttributesA(folder_.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    // The offline folder stops the read before the printer, so record_.printer keeps "held" and no
    // subfolder is made.
    EXPECT_STREQ("held", record_.printer);
    EXPECT_FALSE(FolderExists(File("印刷済み")));
    auto lines = LogLines();
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(std::string(kStamp) + " \"NG!\", \"\", このフォルダーの監視はできません。, \"" +
                  folder_.path() + "\\ フォルダーがオフラインです\", 0 Bytes, error = 1014\n",
              lines[0]);
}

TEST_F(FolderSettingsTest, AMissingFolderIsLoggedAndEndsTheProgram)
{
    std::string missing = folder_.path() + "\\ovelin_missing_folder";
    ConfigureFolder(2, missing);
    EXPECT_EQ(0, Load(2));
    // Exactly one request to end the program was recorded, with code 0.
    EXPECT_EQ(std::vector<UINT>{0}, platform_.EndedWith());

    std::string notFound = "監視フォルダー #2 ;  \"" + missing + "\" が見つかりません。";
    auto boxes = platform_.Boxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("オヴェリン", boxes[0].caption);
    EXPECT_EQ(static_cast<UINT>(MB_OK), boxes[0].type);
    EXPECT_EQ(notFound +
                  "\n\n監視フォルダ―の設定を変更する場合は\n「スタートメニュー」 -> 「オヴェリン」 "
                  "ｰ> 「設定 ...」 で変更してください。\n\n オヴェリンを終了します。",
              boxes[0].text);
    auto lines = LogLines();
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(std::string(kStamp) + " \"NG!\", \"\", フォルダーの監視に失敗しました。, \"" + missing +
                  "\\" + notFound + "\", 0 Bytes, error = 1014\n",
              lines[0]);
}
