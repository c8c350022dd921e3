// The choices of the first two tabs: folder browser, program questions and the open-file
// dialog, printer and action lists, the open-folder button and command 32651.
#include <windows.h>
#include <commdlg.h>
#include <shlobj.h>

#include <optional>

#include "tests/settings/settings_dialog_fixture.h"
#include "tests/support/test_machine.h"

namespace {

// Base set-up runs first, then four settings are written, which the dialog loads when RunDialog
// opens it. So the loaded folder is C:\監視, and the loaded PDF program is the path that the
// ProgramButtons same-file case picks again.
class Choices : public SettingsDialogTest {
protected:
    void SetUp() override
    {
        SettingsDialogTest::SetUp();
        Write("プリンター", "DefaultPrinter", DefaultPrinterName());
        Write("監視フォルダー", "path", "C:\\監視");
        Write("プリンター", "name", PdfPrinter());
        Write("PDF印刷Prog", "path", "C:\\Tools\\SumatraPDF.exe");
    }
};

// Each case gives the browser's answer and the answer to the UNC question, plus the folder
// expected in m_strFolder and, when shows is set, in the field. Yes to the UNC question keeps
// C:\監視; no takes the UNC path and marks the change. Picking the loaded folder again is not a
// change.
TEST_F(Choices, FolderBrowser)
{
    const char* kUncQuestion =
        "ネットワークパス(UNC)で先頭文字列が \"\\\\\" はパフォーマンスの低下を招く可能性があり"
        "ます。パスに「ネットワークドライブ」を割り当てることを推奨します。";
    const struct {
        const char* name;
        std::optional<std::string> chosen;
        int answer;  // to the UNC question
        const char* shown;
        bool marked;
        bool asked;
        bool shows;  // the values are shown again, replacing what was typed
    } cases[] = {
        {"cancelled", std::nullopt, IDOK, "C:\\監視", false, false, false},
        {"the same folder", std::string("C:\\監視"), IDOK, "C:\\監視", false, false, true},
        {"another folder", std::string("D:\\新しい"), IDOK, "D:\\新しい", true, false, true},
        {"UNC, yes", std::string("\\\\server\\share"), IDYES, "C:\\監視", false, true, false},
        {"UNC, no", std::string("\\\\server\\share"), IDNO, "\\\\server\\share", true, true,
         true},
    };
    for (const auto& c : cases) {
        // A new FakePlatform for each case carries that case's own answers and records, so the
        // counts below see only that case.
        FakePlatform platform;
        platform.AnswerFolderBrowser(c.chosen);
        platform.AnswerNextBox(c.answer);
        RunDialog([&](OpenSettingsDialog& d) {
            // The browse button never applies typed text. When shows is false the field still
            // holds the typed text, while m_strFolder keeps the loaded folder.
            d.Type(IDC_FOLDER_EDIT, "typed, not taken");
            d.Click(IDC_BROWSE_FOLDER);
            EXPECT_EQ(c.shows ? c.shown : "typed, not taken", d.Text(IDC_FOLDER_EDIT)) << c.name;
            EXPECT_EQ(c.shown, d.m_strFolder) << c.name;
            EXPECT_EQ(c.marked, d.Marked()) << c.name;
            std::vector<RecordedFolderBrowser> browsers = platform.FolderBrowsers();
            // Exactly one browser opens, even when the UNC question then rejects the choice.
            ASSERT_EQ(1u, browsers.size()) << c.name;
            EXPECT_EQ(d.m_hWnd, browsers[0].owner);
            EXPECT_EQ("監視フォルダーを選択します。", browsers[0].title);
            EXPECT_EQ(static_cast<UINT>(BIF_RETURNONLYFSDIRS), browsers[0].flags);
        });
        // Boxes are read after the dialog closes. Only the two UNC cases see the question, and it
        // has no owner window, unlike the program question.
        std::vector<RecordedBox> boxes = platform.Boxes();
        ASSERT_EQ(c.asked ? 1u : 0u, boxes.size()) << c.name;
        if (c.asked) {
            ExpectBox(boxes[0], kUncQuestion, "オヴェリン", MB_YESNO, 0, c.name);
            EXPECT_EQ(nullptr, boxes[0].owner);
        }
    }
}

// IDNO puts the built-in marker for that kind in the field and marks the change. IDYES opens the
// file dialog: cancelling it keeps the typed text unmarked, and a chosen file marks only when it
// differs from the loaded path.
TEST_F(Choices, ProgramButtons)
{
    const struct {
        const char* name;
        int button;
        int edit;
        int answer;
        std::optional<std::string> chosen;
        const char* shown;
        bool marked;
    } cases[] = {
        {"PDF: built-in", IDC_PDF_PROGRAM_BUTTON, IDC_PDF_PROGRAM_EDIT, IDNO, std::nullopt,
         "内蔵PDF印刷機能", true},
        {"PDF: cancelled", IDC_PDF_PROGRAM_BUTTON, IDC_PDF_PROGRAM_EDIT, IDYES, std::nullopt,
         "typed", false},
        {"PDF: the same file", IDC_PDF_PROGRAM_BUTTON, IDC_PDF_PROGRAM_EDIT, IDYES,
         std::string("C:\\Tools\\SumatraPDF.exe"), "C:\\Tools\\SumatraPDF.exe", false},
        {"PDF: another file", IDC_PDF_PROGRAM_BUTTON, IDC_PDF_PROGRAM_EDIT, IDYES,
         std::string("C:\\Other\\AcroRd32.exe"), "C:\\Other\\AcroRd32.exe", true},
        {"image: built-in again", IDC_IMAGE_PROGRAM_BUTTON, IDC_IMAGE_PROGRAM_EDIT, IDNO, std::nullopt,
         "内蔵画像印刷機能", true},
        {"image: another file", IDC_IMAGE_PROGRAM_BUTTON, IDC_IMAGE_PROGRAM_EDIT, IDYES,
         std::string("C:\\Windows\\mspaint.exe"), "C:\\Windows\\mspaint.exe", true},
    };
    for (const auto& c : cases) {
        FakePlatform platform;
        platform.AnswerNextBox(c.answer);
        platform.AnswerOpenFile(c.chosen);
        RunDialog([&](OpenSettingsDialog& d) {
            d.Type(c.edit, "typed");
            d.Click(c.button);
            EXPECT_EQ(c.shown, d.Text(c.edit)) << c.name;
            EXPECT_EQ(c.marked, d.Marked()) << c.name;
            std::vector<RecordedBox> boxes = platform.Boxes();
            ASSERT_EQ(1u, boxes.size()) << c.name;
            // The yes/no question is owned by the dialog here, unlike the UNC question.
            EXPECT_EQ(d.m_hWnd, boxes[0].owner) << c.name;
            std::vector<RecordedOpenFile> dialogs = platform.OpenFileDialogs();
            // The open-file dialog appears only after yes. On no, returning from the lambda skips
            // the checks of its owner, filter, initial folder and flags.
            ASSERT_EQ(c.answer == IDYES ? 1u : 0u, dialogs.size()) << c.name;
            if (dialogs.empty()) return;
            EXPECT_EQ(d.m_hWnd, dialogs[0].owner);
            EXPECT_EQ("EXE Files (*.exe)|*.exe|", dialogs[0].filter);
            EXPECT_EQ("C:\\", dialogs[0].initialFolder);
            EXPECT_EQ(static_cast<DWORD>(OFN_HIDEREADONLY | OFN_EXPLORER), dialogs[0].flags);
        });
        std::vector<RecordedBox> boxes = platform.Boxes();
        bool pdf = c.button == IDC_PDF_PROGRAM_BUTTON;
        // This is checked after the dialog closes: each kind has its own text and caption, and the
        // box uses these type flags with LANG_ENGLISH.
        ExpectBox(boxes[0],
                  pdf ? "PDF印刷プログラムを変更しますか。\n\n外部のPDF印刷プログラムを使用する場合"
                        "は「はい」を\n内蔵のPDF印刷機能を使用する場合は「いいえ」をクリックします。"
                      : "画像印刷プログラムを変更しますか。\n外部の画像印刷プログラムを使用する場合は"
                        "「はい」を\n内蔵の画像印刷機能を使用する場合は「いいえ」をクリックします。",
                  pdf ? "内蔵PDF印刷機能 or 外部PDF印刷プログラムの選択"
                      : "内蔵画像印刷機能 or 外部画像印刷プログラムの選択",
                  MB_YESNO | MB_ICONQUESTION | MB_TOPMOST | MB_TASKMODAL, LANG_ENGLISH, c.name);
    }
}

// The stored path is already the built-in marker, yet no still marks. This answer marks without
// comparing, unlike picking the loaded file again.
TEST_F(Choices, BuiltInAnswerMarksEvenWhenTheMarkerIsShown)
{
    Write("PDF印刷Prog", "path", "内蔵PDF印刷機能");
    // Uses the fixture's platform_ rather than a local FakePlatform.
    platform_.AnswerNextBox(IDNO);
    RunDialog([&](OpenSettingsDialog& d) {
        d.Click(IDC_PDF_PROGRAM_BUTTON);
        EXPECT_TRUE(d.Marked());
    });
}

// Choosing the loaded printer leaves the mark off, while the action list marks because its stored
// value was empty. The second RunDialog opens the dialog again from the same settings file.
TEST_F(Choices, PrinterAndActionListsMarkOnlyAChange)
{
    RunDialog([&](OpenSettingsDialog& d) {
        d.Choose(IDC_PRINTER_COMBO, PdfPrinter());
        EXPECT_FALSE(d.Marked());
        d.Choose(IDC_PRINTED_ACTION_COMBO, "フォルダーに移動");
        EXPECT_TRUE(d.Marked());  // the stored action was empty
        EXPECT_EQ("フォルダーに移動", d.m_strPrintedAction);
    });
    RunDialog([&](OpenSettingsDialog& d) {
        d.Choose(IDC_PRINTER_COMBO, RawPrinterB());
        EXPECT_TRUE(d.Marked());
        EXPECT_EQ(RawPrinterB(), d.m_strPrinter);
    });
}

// Each case types a folder and clicks the open button. A shell result of 42 is above 32, the
// shell's success range, so the folder opens with no box; 2 is at or below 32 and gives the error
// box.
TEST_F(Choices, OpenFolderTakesTheFieldFirst)
{
    const struct {
        const char* name;
        const char* typed;
        INT_PTR shellResult;
        const char* box;
    } cases[] = {
        {"typed folder", "C:\\手で入力", 42, nullptr},
        {"prompt", "監視フォルダーのパスを入力",  42,
         "監視フォルダーが選択されていません。\n左側の［ ,,, ］をクリックしパスを選択してください。"},
        {"emptied", "", 42,
         "監視フォルダーが選択されていません。\n左側の［ ,,, ］をクリックしパスを選択してください。"},
        {"explorer fails", "C:\\手で入力", 2, "監視フォルダーを開くことができません。"},
    };
    for (const auto& c : cases) {
        FakePlatform platform;
        platform.SetShellRunResult(c.shellResult);
        RunDialog([&](OpenSettingsDialog& d) {
            d.Type(IDC_FOLDER_EDIT, c.typed);
            d.Click(IDC_OPEN_FOLDER);
        });
        std::vector<RecordedShellRun> runs = platform.ShellRuns();
        std::vector<RecordedBox> boxes = platform.Boxes();
        // The folder is opened unless the field is empty or still holds the prompt text. Typed
        // text counts here even though it was never applied.
        bool opened = c.typed[0] != '\0' && std::string(c.typed) != "監視フォルダーのパスを入力";
        ASSERT_EQ(opened ? 1u : 0u, runs.size()) << c.name;
        if (opened) {
            EXPECT_EQ("explore", runs[0].verb);
            EXPECT_EQ(c.typed, runs[0].file);
            // The explore run has no owner window and uses SW_SHOWNORMAL.
            EXPECT_EQ(nullptr, runs[0].owner);
            EXPECT_EQ(SW_SHOWNORMAL, runs[0].show);
        }
        ASSERT_EQ(c.box ? 1u : 0u, boxes.size()) << c.name;
        // These boxes use the dialog's caption and LANG_JAPANESE, unlike the yes/no questions.
        if (c.box) ExpectBox(boxes[0], c.box, "オヴェリンの設定", MB_ICONERROR, LANG_JAPANESE, c.name);
    }
}

TEST_F(Choices, HelpCommandShowsItsBox)
{
    // Command 32651 arrives as a raw WM_COMMAND with the id in wParam, not through a control.
    RunDialog([&](OpenSettingsDialog& d) { d.Send(WM_COMMAND, 32651, 0); });
    std::vector<RecordedBox> boxes = Boxes();
    ASSERT_EQ(1u, boxes.size());
    ExpectBox(boxes[0], "ヘルプボタンが押されました。", "オヴェリンの設定", MB_OK, 0);
}

}  // namespace
