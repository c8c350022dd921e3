// The option dialogs when the shell gives the roaming application-data folder no path: its box
// shows once per opening, and everything the dialog reads, writes and names afterwards (the
// settings file, the device-mode file) lies under the "\Ovelin" that this one resolution gave,
// at the root of the current drive.
#include <gtest/gtest.h>

#include <shlobj.h>

#include <algorithm>

#include "common/settings_file.h"
#include "common/settings_schema.h"
#include "shared_dialogs/print_opt.h"
#include "shared_dialogs/print_opt2.h"
#include "tests/shared_dialogs/open_dialog.h"
#include "tests/shared_dialogs/option_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

// The shell reports no path for the roaming folder, so the dialogs fall back to "\Ovelin" under
// the current drive. That folder is created fresh here and removed at the end.
class RoamingFolderWithoutPath : public OptionDialogTest {
protected:
    void SetUp() override
    {
        OptionDialogTest::SetUp();
        // A folder of the prefix's drive is current, so "\Ovelin" is that drive's, never the
        // root of the machine running the tests.
        char current[MAX_PATH] = "";
        ::GetCurrentDirectoryA(sizeof current, current);
        previousFolder_ = current;
        // The test's own temp folder becomes current; the previous folder is put back in TearDown.
        ASSERT_TRUE(::SetCurrentDirectoryA(working_.path().c_str()));
        char root[MAX_PATH] = "";
        ::GetFullPathNameA("\\Ovelin", sizeof root, root, nullptr);
        rootSettings_ = root;
        // Anything left from an earlier run is removed before the folder is created empty.
        RemoveTree(rootSettings_);
        ASSERT_TRUE(::CreateDirectoryA(rootSettings_.c_str(), nullptr));
        // From here on the roaming folder has no path; boxes and starts are read from this
        // platform, not the fixture's.
        noRoamingPath_.SetShellFolder(CSIDL_APPDATA, std::nullopt);
    }
    void TearDown() override
    {
        RemoveTree(rootSettings_);
        ::SetCurrentDirectoryA(previousFolder_.c_str());
        OptionDialogTest::TearDown();
    }

    std::string RootFile(const std::string& name) const { return rootSettings_ + "\\" + name; }
    std::string ReadRoot(const std::string& key) const
    {
        char value[256] = "";
        settings::ReadText(RootFile("Ovelin.ini").c_str(), schema::printer::kSection, key.c_str(),
                           "<missing>", value, sizeof value);
        return value;
    }
    size_t MissingFolderBoxes() const
    {
        const std::vector<RecordedBox> boxes = noRoamingPath_.Boxes();
        auto missingFolder = [](const RecordedBox& box) {
            return box.text == "マイドキュメントフォルダーを取得できません。" &&
                   box.caption == "オヴェリンの設定" && box.type == MB_ICONERROR &&
                   box.language == 17;
        };
        // This returns a count, not a flag, so each opening can be checked to add exactly one box.
        return static_cast<size_t>(std::count_if(boxes.begin(), boxes.end(), missingFolder));
    }

    TempFolder working_{"working"};
    std::string previousFolder_;
    std::string rootSettings_;
    FakePlatform noRoamingPath_;  // over the fixture's platform
};

TEST_F(RoamingFolderWithoutPath, TheBuiltInToolsDialogToldOnceNamesItsFilesUnderTheRoot)
{
    for (int folder : Profile().folders) {
        SCOPED_TRACE("folder " + std::to_string(folder));
        // Boxes are counted before each opening, so every folder of the loop must add its own
        // single box.
        const size_t before = MissingFolderBoxes();
        // The printer name is written straight into the root file; the dialog finds it only if it
        // reads from there.
        ASSERT_TRUE(settings::WriteText(RootFile("Ovelin.ini").c_str(), schema::printer::kSection,
                                        KeyOf(schema::printer::kName, folder).c_str(), "TestPDF"));
        const size_t startsBefore = noRoamingPath_.Started().size();
        OpenDialog<CPrintOpt2> dialog(*Profile().builtInTool, folder);
        dialog.whileOpen = [&](HWND d) {
            Click(d, Profile().builtInTool->ids.propertiesButton);
            Click(d, IDOK);
        };
        EXPECT_EQ(IDOK, dialog.DoModal());
        EXPECT_EQ(before + 1, MissingFolderBoxes());
        const std::vector<StartedCommand> started = noRoamingPath_.Started();
        ASSERT_EQ(startsBefore + 1, started.size());
        // The device-mode path in the started command is the root-relative "\Ovelin\" one that the
        // single resolution gave.
        EXPECT_EQ("KoltPdfPrint.exe -savedevmode \\Ovelin\\" + settings::DevModeFileName(folder) +
                      " -printer \"TestPDF\"",
                  started.back().commandLine);
        // Pressing OK wrote the PDF-size key into the root file, not under a roaming folder.
        EXPECT_NE("<missing>", ReadRoot(KeyOf(schema::printer::kPdfSize, folder)));
    }
}

TEST_F(RoamingFolderWithoutPath, TheSumatraDialogToldOnceKeepsItsOptionsUnderTheRoot)
{
    for (int folder : Profile().folders) {
        SCOPED_TRACE("folder " + std::to_string(folder));
        const size_t before = MissingFolderBoxes();
        const std::string stored = "paper=A5,2x,odd,duplexlong,fit,monochrome";
        const std::string file = RootFile("Ovelin.ini");
        ASSERT_TRUE(settings::WriteText(file.c_str(), schema::pdf::kSection, schema::pdf::kPath,
                                        "C:\\x\\SumatraPDF.exe"));
        ASSERT_TRUE(settings::WriteText(file.c_str(), schema::printer::kSection,
                                        KeyOf(schema::printer::kPrintOpt, folder).c_str(),
                                        stored.c_str()));
        OpenDialog<CPrintOpt> dialog(*Profile().sumatra, folder);
        dialog.whileOpen = [&](HWND d) {
            // The switch and back: the settings program reads its info line again.
            Click(d, Profile().sumatra->ids.disableAllCheck);
            Click(d, Profile().sumatra->ids.disableAllCheck);
            Click(d, IDOK);
        };
        EXPECT_EQ(IDOK, dialog.DoModal());
        EXPECT_EQ(before + 1, MissingFolderBoxes());
        // The stored line comes back unchanged after saving into the root file.
        EXPECT_EQ(stored, ReadRoot(KeyOf(schema::printer::kPrintOpt, folder)));
    }
}

}  // namespace
