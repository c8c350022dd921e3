// The detail dialog of the built-in PDF tool, for each folder the program's test names: the
// stored values shown at opening, the save with its exact keys, the help boxes, the capture of
// the printer's properties through the tool (the fake program as KoltPdfPrint.exe) and the
// reset of the captured file.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/settings_schema.h"
#include "shared_dialogs/print_opt2.h"
#include "tests/shared_dialogs/open_dialog.h"
#include "tests/shared_dialogs/option_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace schema::printer;

// Every test reads the profile's built-in tool variant through V(), so builtInTool must be set;
// Ids() gives that variant's control ids.
class BuiltInToolDetailTest : public OptionDialogTest {
protected:
    const BuiltInToolDetailVariant& V() const { return *Profile().builtInTool; }
    const BuiltInToolDetailIds& Ids() const { return V().ids; }

    // Opens the folder's dialog, runs `whileOpen` in it and closes it with Cancel unless
    // `whileOpen` closed it.
    // The dialog's result: IDOK when it was saved, IDCANCEL when it stayed open.
    INT_PTR RunDialog(int folder, const std::function<void(HWND)>& whileOpen)
    {
        // When whileOpen already ended the dialog with OK, the posted IDCANCEL is not handled, and
        // DoModal returns the IDOK that ended it.
        OpenDialog<CPrintOpt2> dialog(V(), folder);
        dialog.whileOpen = [&](HWND window) {
            whileOpen(window);
            ::PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
        };
        return dialog.DoModal();
    }
    // Most tests store a printer first; without one the dialog shows a box and leaves its fields
    // unfilled.
    void WritePrinter(int folder, const char* printer = "TestPrinter")
    {
        Write(kSection, KeyOf(kName, folder), printer);
    }
};

TEST_F(BuiltInToolDetailTest, OpeningShowsTheFoldersStoredValues)
{
    // Each row writes the two keys, where nullptr means the key is not written, plus the captured
    // file. A non-zero size such as "7" shows as checked and "0" as unchecked. The reset button is
    // enabled only when the captured file exists.
    struct Case {
        const char* pages;    // nullptr: missing
        const char* pdfSize;  // nullptr: missing
        bool devModeFile;
        std::string shownPages;
        bool shownPdfSize;
    };
    const Case cases[] = {
        {nullptr, nullptr, false, "すべて", Profile().missingPdfSizeChecked},
        {"", "0", true, Profile().emptyPageRangeShows, false},
        {"2-5", "7", false, "2-5", true},
        {"すべて", "1", true, "すべて", true},
    };
    for (int folder : Profile().folders) {
        for (const Case& c : cases) {
            SCOPED_TRACE("folder " + std::to_string(folder) + " pages " +
                         (c.pages ? c.pages : "<missing>"));
            ::DeleteFileA(IniPath().c_str());
            WritePrinter(folder);
            if (c.pages) Write(kSection, KeyOf(kPrintOptPageNumber, folder), c.pages);
            if (c.pdfSize) Write(kSection, KeyOf(kPdfSize, folder), c.pdfSize);
            ::DeleteFileA(DevModePath(folder).c_str());
            if (c.devModeFile) {
                ASSERT_TRUE(WriteFileBytes(DevModePath(folder), "devmode"));
            }

            RunDialog(folder, [&](HWND d) {
                EXPECT_EQ(c.shownPages, TextOf(d, Ids().pageRangeEdit));
                EXPECT_EQ(c.shownPdfSize, IsChecked(d, Ids().pdfSizeCheck));
                EXPECT_EQ(c.devModeFile, IsEnabled(d, Ids().resetButton));
            });
            EXPECT_TRUE(platform_.Boxes().empty());
        }
    }
}

// Without a printer the stored "3" and "1" are not loaded: the range stays empty, the switch
// unchecked and the reset enabled, and one box comes from the app.
TEST_F(BuiltInToolDetailTest, WithoutAPrinterTheDialogSaysSoAndStaysInItsTemplatesState)
{
    const int folder = Profile().folders.front();
    Write(kSection, KeyOf(kPrintOptPageNumber, folder), "3");
    Write(kSection, KeyOf(kPdfSize, folder), "1");
    RunDialog(folder, [&](HWND d) {
        EXPECT_EQ("", TextOf(d, Ids().pageRangeEdit));
        EXPECT_FALSE(IsChecked(d, Ids().pdfSizeCheck));
        EXPECT_TRUE(IsEnabled(d, Ids().resetButton));
    });
    const auto boxes = platform_.Boxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_TRUE(boxes[0].appBox);
    EXPECT_EQ("プリンターの名前が設定されていません.", boxes[0].text);
}

// Each folder in turn: only its own keys are written, those of every other folder stay.
TEST_F(BuiltInToolDetailTest, SaveWritesTheFoldersPageRangeAndPaperSwitchOnly)
{
    // Seeds folders 0 to 11 with values no save writes, so a stray write to another folder's key
    // shows up in ValuesBesides.
    for (int other = 0; other <= 11; ++other) {
        Write(kSection, KeyOf(kPrintOptPageNumber, other), "9");
        Write(kSection, KeyOf(kPdfSize, other), "5");
    }
    struct Case {
        const char* typed;
        bool pdfSize;
        const char* storedPdfSize;
    };
    // The typed text is stored as typed, "1,3-5 abc" included, and the switch is stored as "1" or
    // "0".
    const Case cases[] = {{"1-3", true, "1"}, {"", false, "0"}, {"1,3-5 abc", true, "1"}};
    for (int folder : Profile().folders) {
        WritePrinter(folder);
        // The page scale key is left out of the comparison along with the two keys under test, so
        // a save may write it.
        const std::vector<std::string> own = {KeyOf(kPrintOptPageNumber, folder),
                                              KeyOf(kPdfSize, folder),
                                              KeyOf(kPrintOptPageScale, folder)};
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string("folder ") + std::to_string(folder) + " typed " + c.typed);
            const auto before = ValuesBesides(own);
            EXPECT_EQ(IDOK, RunDialog(folder, [&](HWND d) {
                          Type(d, Ids().pageRangeEdit, c.typed);
                          // Click toggles the switch, so it is clicked only when the current state
                          // differs from the wanted one.
                          if (IsChecked(d, Ids().pdfSizeCheck) != c.pdfSize) {
                              Click(d, Ids().pdfSizeCheck);
                          }
                          Click(d, IDOK);
                      }));
            EXPECT_EQ(c.typed, Read(kSection, KeyOf(kPrintOptPageNumber, folder)));
            EXPECT_EQ(c.storedPdfSize, Read(kSection, KeyOf(kPdfSize, folder)));
            EXPECT_EQ(before, ValuesBesides(own));
        }
    }
}

TEST_F(BuiltInToolDetailTest, CancelWritesNothing)
{
    const int folder = Profile().folders.front();
    WritePrinter(folder);
    // Compared byte for byte, so even rewriting the same values would count as a write.
    const std::string before = ReadFileBytes(IniPath());
    RunDialog(folder, [&](HWND d) {
        Type(d, Ids().pageRangeEdit, "4-8");
        Click(d, Ids().pdfSizeCheck);
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(before, ReadFileBytes(IniPath()));
}

TEST_F(BuiltInToolDetailTest, HelpButtonsShowTheirJapaneseBoxes)
{
    const int folder = Profile().folders.front();
    WritePrinter(folder);
    RunDialog(folder, [&](HWND d) {
        // The help buttons are clicked in the profile's order, and the boxes are matched to them
        // by index.
        for (const HelpBox& help : Profile().builtInToolHelps) Click(d, help.button);
    });
    const auto boxes = platform_.Boxes();
    ASSERT_EQ(Profile().builtInToolHelps.size(), boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_FALSE(boxes[i].appBox);
        EXPECT_EQ(nullptr, boxes[i].owner);
        EXPECT_EQ(Profile().builtInToolHelps[i].caption, boxes[i].caption);
        EXPECT_EQ(Profile().builtInToolHelps[i].text, boxes[i].text);
        EXPECT_EQ(static_cast<UINT>(MB_OK), boxes[i].type);
        EXPECT_EQ(17, boxes[i].language);
    }
}

// The tool's runs are hidden and waited for; only the file's existence counts afterwards.
TEST_F(BuiltInToolDetailTest, CaptureRunsTheToolOnceWithoutTheFileAndTwiceWithIt)
{
    // Runs are forgotten only once per folder, so the expected list starts with the first dialog's
    // save run. With the file present, the second dialog runs the tool to load the file and then
    // to save it again.
    for (int folder : Profile().folders) {
        SCOPED_TRACE("folder " + std::to_string(folder));
        WritePrinter(folder, "Test Printer");
        const std::string devMode = DevModePath(folder);
        const std::string save =
            "KoltPdfPrint.exe -savedevmode " + devMode + " -printer \"Test Printer\"";

        ::DeleteFileA(devMode.c_str());
        ForgetRecordedRuns();
        bool resetAfter = true;
        RunDialog(folder, [&](HWND d) {
            Click(d, Ids().propertiesButton);
            // The fake tool makes no file here, so the reset stays disabled.
            resetAfter = IsEnabled(d, Ids().resetButton);
        });
        EXPECT_EQ(std::vector<std::string>{save}, RecordedRuns());
        EXPECT_FALSE(resetAfter);

        ASSERT_TRUE(WriteFileBytes(devMode, "devmode"));
        RunDialog(folder, [&](HWND d) {
            Click(d, Ids().propertiesButton);
            resetAfter = IsEnabled(d, Ids().resetButton);
        });
        const std::vector<std::string> expected = {
            save, Profile().loadRunHead + devMode + " -printer \"Test Printer\"", save};
        EXPECT_EQ(expected, RecordedRuns());
        EXPECT_TRUE(resetAfter);
        ::DeleteFileA(devMode.c_str());
    }
    // Every launch, over all folders and both dialogs, ran hidden.
    for (const StartedCommand& started : platform_.Started()) {
        EXPECT_EQ(SW_HIDE, started.show) << started.commandLine;
    }
    EXPECT_TRUE(platform_.Boxes().empty());
}

TEST_F(BuiltInToolDetailTest, ACaptureThatMakesTheFileEnablesTheReset)
{
    const int folder = Profile().folders.back();
    WritePrinter(folder);
    // The scripted run writes the file while the dialog waits, and the reset is enabled right
    // after the click, so the dialog checks for the file after the run.
    platform_.ScriptProgram("KoltPdfPrint.exe",
                            {true, 0, [&] { WriteFileBytes(DevModePath(folder), "devmode"); }});
    bool resetBefore = true;
    bool resetAfter = false;
    RunDialog(folder, [&](HWND d) {
        resetBefore = IsEnabled(d, Ids().resetButton);
        Click(d, Ids().propertiesButton);
        resetAfter = IsEnabled(d, Ids().resetButton);
    });
    EXPECT_FALSE(resetBefore);
    EXPECT_TRUE(resetAfter);
    const auto started = platform_.Started();
    ASSERT_EQ(1u, started.size());
    EXPECT_EQ(SW_HIDE, started[0].show);
    EXPECT_TRUE(started[0].waited);
}

TEST_F(BuiltInToolDetailTest, AToolThatCannotStartStopsTheCapture)
{
    const int folder = Profile().folders.front();
    WritePrinter(folder);
    ASSERT_TRUE(WriteFileBytes(DevModePath(folder), "devmode"));
    // With the file present the load run comes first; it fails to start, so only that attempt is
    // recorded and one box follows.
    platform_.ScriptProgram("KoltPdfPrint.exe", {false, 0, nullptr});
    RunDialog(folder, [&](HWND d) { Click(d, Ids().propertiesButton); });
    EXPECT_EQ(1u, platform_.Started().size());  // the second run is not made
    const auto boxes = platform_.Boxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("PDF印刷プログラムを起動できません。", boxes[0].text);
    EXPECT_EQ("オヴェリン", boxes[0].caption);
    EXPECT_EQ(static_cast<UINT>(MB_OK), boxes[0].type);
    EXPECT_EQ(0, boxes[0].language);
    EXPECT_FALSE(boxes[0].appBox);
}

TEST_F(BuiltInToolDetailTest, ResetAsksAndDeletesTheFileOnlyOnOk)
{
    struct Case {
        int answer;
        bool fileKept;
        bool resetEnabled;
    };
    // OK deletes the folder's file and disables the reset, while Cancel keeps both. Another
    // folder's file is written each time and must survive either answer.
    for (const Case& c : {Case{IDOK, false, false}, Case{IDCANCEL, true, true}}) {
        for (int folder : Profile().folders) {
            SCOPED_TRACE("folder " + std::to_string(folder) + " answer " + std::to_string(c.answer));
            WritePrinter(folder);
            ASSERT_TRUE(WriteFileBytes(DevModePath(folder), "devmode"));
            // Folder 1 is used when the folder under test is 0, so the two files always differ.
            const int other = folder == 0 ? 1 : 0;
            ASSERT_TRUE(WriteFileBytes(DevModePath(other), "other"));
            // Queued before opening, so the reset's confirmation box takes this answer.
            platform_.AnswerNextBox(c.answer);
            // Starts opposite to the expected value, so a callback that never ran fails the check.
            bool enabled = !c.resetEnabled;
            // The platform keeps every box across the loop, so only the one new box is checked.
            const size_t boxesBefore = platform_.Boxes().size();
            RunDialog(folder, [&](HWND d) {
                Click(d, Ids().resetButton);
                enabled = IsEnabled(d, Ids().resetButton);
            });
            EXPECT_EQ(c.fileKept, FileExists(DevModePath(folder)));
            EXPECT_TRUE(FileExists(DevModePath(other)));
            EXPECT_EQ(c.resetEnabled, enabled);
            const auto boxes = platform_.Boxes();
            ASSERT_EQ(boxesBefore + 1, boxes.size());
            EXPECT_EQ("プリンターのプロパティーの設定を解除しPC共通の設定にします。",
                      boxes.back().text);
            EXPECT_EQ("オヴェリン", boxes.back().caption);
            EXPECT_EQ(static_cast<UINT>(MB_OKCANCEL), boxes.back().type);
            EXPECT_EQ(0, boxes.back().language);
        }
    }
}

}  // namespace
