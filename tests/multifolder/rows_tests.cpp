// The row operations: the folder browser with the duplicate check, emptying a row, opening its
// folder, choosing its printer, and the detail button's choice of dialog.
#include "tests/multifolder/mfw_dialog_fixture.h"

#include <shlobj.h>

#include "multifolder/current_row.h"
#include "tests/support/test_machine.h"

namespace {

// Every row test runs under this fixture, which adds nothing to MultiFolderDialogTest, so the row
// tests are grouped under one name.
class Rows : public MultiFolderDialogTest {};

// Builds the refusal text shown when the chosen folder is already the main folder or the browsed
// row's own folder; a clash with another numbered row uses a longer text that names that row, as
// the C:\Fifteen case shows.
std::string InUse(const std::string& path)
{
    return "監視フォルダーとして \"" + path + "\" は既に選択されています。\n重複して設定できません。";
}

}  // namespace

// Row 4 is browsed in every case, with the main folder and rows 4, 12 and 15 set; the match is
// exact, so a change of letter case or a trailing backslash is accepted.
TEST_F(Rows, BrowseRefusesAFolderThatAnotherFolderHas)
{
    Write("監視フォルダー", "path", "C:\\Main");
    Write("監視フォルダー", "path4", "C:\\Four");
    // An empty row 12 sits among the compared rows and must not clash with anything.
    Write("監視フォルダー", "path12", "");
    Write("監視フォルダー", "path15", "C:\\Fifteen");
    const struct {
        std::string chosen;
        std::string box;  // empty: accepted
    } cases[] = {
        {"C:\\Main", InUse("C:\\Main")},
        {"C:\\Four", InUse("C:\\Four")},  // row 4 itself
        {"C:\\Fifteen", "監視フォルダーとして \"C:\\Fifteen\" は既に\nフォルダー #15 に選択されています。"
                        "\n重複して設定できません。"},
        {"c:\\main", ""},    // letter case differs
        {"C:\\Main\\", ""},  // trailing backslash
    };
    // Each case opens a fresh dialog, and the box count is taken first so that only the box this
    // case adds is checked.
    for (const auto& c : cases) {
        size_t boxesBefore = Boxes().size();
        // The fake folder browser returns this path to the next browse.
        platform_.AnswerFolderBrowser(c.chosen);
        std::string row4;
        // This starts as true so that the refused cases pass only if the dialog really reports the
        // marker as clear.
        bool marked = true;
        RunDialog([&](OpenMultiFolderDialog& d) {
            d.Click(RowControls(4).browse);
            row4 = d.Text(RowControls(4).path);
            marked = d.Marked();
        });
        auto boxes = Boxes();
        // On a refusal there is one unowned error box, row 4 keeps its old folder, and the unsaved
        // marker stays clear.
        if (!c.box.empty()) {
            ASSERT_EQ(boxesBefore + 1, boxes.size()) << c.chosen;
            ExpectBox(boxes.back(), c.box, "オヴェリンの設定", MB_OK | MB_ICONERROR, 17, c.chosen);
            EXPECT_EQ(nullptr, boxes.back().owner);
            EXPECT_EQ("C:\\Four", row4) << c.chosen;
            EXPECT_FALSE(marked) << c.chosen;
        } else {
            EXPECT_EQ(boxesBefore, boxes.size()) << c.chosen;
            EXPECT_EQ(c.chosen, row4);
            EXPECT_TRUE(marked) << c.chosen;
        }
    }
    // Each case opens the browser once, which makes five browsers; the title and flags are checked
    // on the first.
    auto browsers = platform_.FolderBrowsers();
    ASSERT_EQ(5u, browsers.size());
    EXPECT_EQ("監視フォルダーを選択します。", browsers[0].title);
    EXPECT_EQ(static_cast<UINT>(BIF_RETURNONLYFSDIRS), browsers[0].flags);
}

// Typed text that was never taken into the held folders is not seen by the duplicate check; after
// the browse every row is shown again from the held values, so row 2 goes back to empty.
TEST_F(Rows, BrowseChecksHeldFoldersAndShowsTheHeldTextsAgain)
{
    platform_.AnswerFolderBrowser(std::string("C:\\typed"));
    std::string row2After;
    std::string row5After;
    RunDialog([&](OpenMultiFolderDialog& d) {
        // Typed into row 2 and not taken: not seen by the check, replaced by the showing.
        d.Type(RowControls(2).path, "C:\\typed");
        d.Click(RowControls(5).browse);
        row2After = d.Text(RowControls(2).path);
        row5After = d.Text(RowControls(5).path);
    });
    // No box appears because the held folders do not contain C:\typed, even though row 2 shows it.
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ("", row2After);
    EXPECT_EQ("C:\\typed", row5After);
}

// No answer is queued, so the browse is cancelled; held folder index 0 (row 1) keeps C:\One and
// the marker stays clear.
TEST_F(Rows, CancelledBrowserChangesNothing)
{
    Write("監視フォルダー", "path1", "C:\\One");
    RunDialog([&](OpenMultiFolderDialog& d) {
        d.Click(RowControls(1).browse);  // no answer: cancelled
        EXPECT_EQ("C:\\One", d.m_strFolder[0]);
        EXPECT_FALSE(d.Marked());
    });
    EXPECT_TRUE(Boxes().empty());
}

// Clearing a row sets the marker even when the row is already empty; clearing row 7 empties its
// shown and held folder (index 6) but keeps its printer.
TEST_F(Rows, ClearEmptiesTheRowAndAlwaysMarks)
{
    Write("監視フォルダー", "path7", "C:\\Seven");
    Write("プリンター", "name7", PdfPrinter());
    RunDialog([&](OpenMultiFolderDialog& d) {
        d.Click(RowControls(8).clear);  // an empty row
        EXPECT_TRUE(d.Marked());
        d.Click(RowControls(7).clear);
        EXPECT_EQ("", d.Text(RowControls(7).path));
        EXPECT_EQ("", d.m_strFolder[6]);
        EXPECT_EQ(PdfPrinter(), d.m_strPrinter[6]);
    });
}

// Open works from the held folder only, so row 3's typed text opens nothing and row 2 explores
// C:\Two with no box.
TEST_F(Rows, OpenExploresTheHeldFolder)
{
    Write("監視フォルダー", "path2", "C:\\Two");
    RunDialog([&](OpenMultiFolderDialog& d) {
        d.Type(RowControls(3).path, "C:\\typed");  // never taken: nothing to open
        d.Click(RowControls(3).open);
        d.Click(RowControls(2).open);
    });
    auto runs = platform_.ShellRuns();
    ASSERT_EQ(1u, runs.size());
    EXPECT_EQ("explore", runs[0].verb);
    EXPECT_EQ("C:\\Two", runs[0].file);
    EXPECT_EQ(SW_SHOWNORMAL, runs[0].show);
    EXPECT_EQ(nullptr, runs[0].owner);
    EXPECT_TRUE(Boxes().empty());

    // A shell result of 2 is treated as a failure: one error box and no window opened.
    platform_.SetShellRunResult(2);
    RunDialog([&](OpenMultiFolderDialog& d) { d.Click(RowControls(2).open); });
    auto boxes = Boxes();
    ASSERT_EQ(1u, boxes.size());
    ExpectBox(boxes[0], "監視フォルダーを開くことができません。", "オヴェリン", MB_OK | MB_ICONERROR, 17);
}

// Choosing the printer row 5 already holds leaves the marker clear, while choosing the empty name
// marks; held printer index 4 is row 5 and index 5 is row 6.
TEST_F(Rows, PrinterChoiceMarksOnlyAChange)
{
    Write("プリンター", "name5", PdfPrinter());
    RunDialog([&](OpenMultiFolderDialog& d) {
        d.Choose(RowControls(5).printer, PdfPrinter());
        EXPECT_FALSE(d.Marked());
        d.Choose(RowControls(5).printer, "");
        EXPECT_TRUE(d.Marked());
        EXPECT_EQ("", d.m_strPrinter[4]);
        d.Choose(RowControls(6).printer, RawPrinterB());
        EXPECT_EQ(RawPrinterB(), d.m_strPrinter[5]);
    });
}

// Both settings, the built-in name and a path ending in KoltPdfPrint.exe, take the built-in route:
// the row's printer is written first and the current row is set, then an empty printer gives a
// warning and a set one opens the 詳細 dialog.
TEST_F(Rows, DetailWithTheBuiltInToolWritesThePrinterFirst)
{
    for (const char* program : {"内蔵PDF印刷機能", "C:\\x\\KoltPdfPrint.exe"}) {
        ::DeleteFileA(ini_.c_str());
        Write("PDF印刷Prog", "path", program);
        size_t boxesBefore = Boxes().size();
        // Row 7 without a printer: the empty name is written, then the warning.
        RunDialog([&](OpenMultiFolderDialog& d) { d.Click(RowControls(7).detail); });
        EXPECT_EQ("", Read("プリンター", "name7")) << program;
        EXPECT_EQ(7, g_nCurrentRow);
        auto boxes = Boxes();
        ASSERT_EQ(boxesBefore + 1, boxes.size()) << program;
        ExpectBox(boxes.back(), "プリンターが設定されていません。", "オヴェリン",
                  MB_OK | MB_ICONWARNING, 17, program);

        // With a printer the dialog of the built-in tool opens for folder 7.
        std::string seen;
        // This is arranged before the dialog runs: the next window titled 詳細 is recorded in seen
        // and closed with IDCANCEL.
        PressInNextWindow("詳細", IDCANCEL, &seen);
        RunDialog([&](OpenMultiFolderDialog& d) {
            d.Choose(RowControls(7).printer, RawPrinterA());
            d.Click(RowControls(7).detail);
        });
        EXPECT_EQ(RawPrinterA(), Read("プリンター", "name7")) << program;
        EXPECT_EQ("詳細", seen) << program;
    }
}

// Only row 1 takes the typed printer text into its field before the write; row 2 writes the held
// name and drops the typed one.
TEST_F(Rows, OnlyRowOneTakesTheFieldsBeforeItsDetail)
{
    Write("PDF印刷Prog", "path", "内蔵PDF印刷機能");
    Write("プリンター", "name2", RawPrinterA());
    for (int row : {1, 2}) {
        std::string seen;
        RunDialog([&](OpenMultiFolderDialog& d) {
            d.Type(RowControls(row).printer, "Typed");
            PressInNextWindow("詳細", IDCANCEL, &seen);
            d.Click(RowControls(row).detail);
        });
        EXPECT_EQ("詳細", seen) << row;
    }
    EXPECT_EQ("Typed", Read("プリンター", "name1"));
    EXPECT_EQ(RawPrinterA(), Read("プリンター", "name2"));
}

// This program path opens its own settings dialog: row 9 becomes the current row, but nothing is
// written to name9.
TEST_F(Rows, DetailWithSumatraOpensItsDialogWithoutWriting)
{
    Write("PDF印刷Prog", "path", "C:\\Program Files\\SumatraPDF\\SumatraPDF.exe");
    std::string seen;
    PressInNextWindow("印刷の詳細設定", IDCANCEL, &seen);
    RunDialog([&](OpenMultiFolderDialog& d) { d.Click(RowControls(9).detail); });
    EXPECT_EQ("印刷の詳細設定", seen);
    EXPECT_EQ(9, g_nCurrentRow);
    EXPECT_EQ("<missing>", Read("プリンター", "name9"));
}

// A missing setting or any other program gets an application box owned by the dialog window,
// naming the file without folder or extension (C:\Acrobat\AcroRd32.exe gives AcroRd32, a missing
// setting gives an empty name), and nothing is written.
TEST_F(Rows, DetailWithAnotherProgramExplainsInTheApplicationBox)
{
    const struct {
        const char* stored;  // nullptr: missing
        const char* name;
    } cases[] = {
        {nullptr, ""},
        {"C:\\Acrobat\\AcroRd32.exe", "AcroRd32"},
        {"C:\\x\\sumatrapdf.exe", "sumatrapdf"},  // the names are compared with case
    };
    for (const auto& c : cases) {
        ::DeleteFileA(ini_.c_str());
        if (c.stored != nullptr) Write("PDF印刷Prog", "path", c.stored);
        size_t boxesBefore = Boxes().size();
        HWND window = nullptr;
        RunDialog([&](OpenMultiFolderDialog& d) {
            window = d.m_hWnd;
            d.Click(RowControls(3).detail);
        });
        auto boxes = Boxes();
        ASSERT_EQ(boxesBefore + 1, boxes.size()) << c.name;
        EXPECT_TRUE(boxes.back().appBox);
        EXPECT_EQ(window, boxes.back().owner);
        EXPECT_EQ("PDFの印刷プログラムが " + std::string(c.name) +
                      " の場合はここでの詳細設定はできません。\nアプリケーションを起動し設定してください。",
                  boxes.back().text);
        EXPECT_EQ(static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION), boxes.back().type);
        EXPECT_EQ("<missing>", Read("プリンター", "name3"));
    }
}
