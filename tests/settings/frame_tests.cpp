// The ends of the settings window (close button, system close, Esc, another program's
// WM_CLOSE, Enter, the hidden OK) with the unsaved question, the placement and the companion
// windows closed; and which handlers set the unsaved marker.
#include "tests/settings/settings_dialog_fixture.h"
#include "tests/support/test_machine.h"

namespace {

using Frame = SettingsDialogTest;

enum class Trigger { CloseButton, SystemClose, Escape, OtherProgramsClose, Enter, HiddenOk };

struct EndCase {
    const char* name;
    Trigger trigger;
    // When true, the loop clicks the log switch before the trigger, which sets the unsaved marker.
    bool marked;
    int answer;  // to the unsaved question
    // Whether the first recorded box is the unsaved question.
    bool asks;
    // Whether the "OvelinPos" key exists after the run.
    bool placementStored;
    int companionsClosed;  // of the three windows, in title order: bits 0, 1, 2
    // Whether the dialog is no longer open once RunDialog returns.
    bool ends;
};

TEST_F(Frame, EachEndOfTheDialogDoesWhatItsRowSays)
{
    // Only the close button and the system close ask, and only when marked. Cancel keeps the
    // window open, stores no placement and closes no companion. Esc and WM_CLOSE end at once
    // without asking, storing or closing anything. The hidden OK stores the placement and closes
    // the first two companions (mask 3) but not the checker, and like Enter it leaves the window
    // open.
    const EndCase cases[] = {
        {"close, marked, OK", Trigger::CloseButton, true, IDOK, true, true, 7, true},
        {"close, marked, Cancel", Trigger::CloseButton, true, IDCANCEL, true, false, 0, false},
        {"close, plain", Trigger::CloseButton, false, IDOK, false, true, 7, true},
        {"system close, marked, OK", Trigger::SystemClose, true, IDOK, true, true, 7, true},
        {"system close, marked, Cancel", Trigger::SystemClose, true, IDCANCEL, true, false, 0,
         false},
        {"Esc, marked", Trigger::Escape, true, IDOK, false, false, 0, true},
        {"WM_CLOSE, marked", Trigger::OtherProgramsClose, true, IDOK, false, false, 0, true},
        {"Enter", Trigger::Enter, true, IDOK, false, false, 0, false},
        {"hidden OK", Trigger::HiddenOk, true, IDOK, false, true, 3, false},
    };
    for (const EndCase& c : cases) {
        // A fresh fake platform for each row, so queued answers and recorded boxes don't carry
        // over from the previous row.
        FakePlatform platform;
        ::DeleteFileA(ini_.c_str());
        // With the current default printer recorded, the load shows no default-printer question
        // that could take the queued answer.
        Write("プリンター", "DefaultPrinter", DefaultPrinterName());
        // These windows carry the companion titles, and each records whether it got WM_CLOSE for
        // the mask below.
        TitledWindow multiFolder("複数の監視フォルダーの設定");
        TitledWindow multiFolder2("複数の監視フォルダー(12~22)の設定");
        TitledWindow checker("更新 ?");
        RunDialog([&](OpenSettingsDialog& d) {
            if (c.marked) d.Click(IDC_LOG_CHECK);  // sets the marker
            // Queued before the trigger so that the unsaved question, if shown, gets this row's
            // answer; rows that don't ask leave it unused.
            platform.AnswerNextBox(c.answer);
            switch (c.trigger) {
            case Trigger::CloseButton: d.Click(IDC_CLOSE); break;
            case Trigger::SystemClose: d.Send(WM_SYSCOMMAND, SC_CLOSE, 0); break;
            case Trigger::Escape: d.Command(IDCANCEL); break;
            case Trigger::OtherProgramsClose: d.Send(WM_CLOSE); break;
            case Trigger::Enter: d.Command(IDOK); break;
            case Trigger::HiddenOk: d.Click(IDC_OK_BUTTON); break;
            }
        });
        const bool stillOpen = leftOpen_;
        std::vector<RecordedBox> boxes = platform.Boxes();
        // Only a box whose text begins with the unsaved sentence counts as the question; find() ==
        // 0 tests that prefix.
        bool asked = !boxes.empty() && boxes[0].text.find("変更した設定が保存されていません。") == 0;
        EXPECT_EQ(c.asks, asked) << c.name;
        if (asked) {
            ExpectBox(boxes[0],
                      "変更した設定が保存されていません。\n "
                      "「キャンセル」ボタンをクリックし「設定を適用し保存(S)*」をクリックすると"
                      "保存されます。",
                      "オヴェリン", MB_OKCANCEL, 0, c.name);
        }
        // The comparison with "<missing>" tests whether the placement key was written at all.
        EXPECT_EQ(c.placementStored, Read("Settings", "OvelinPos") != "<missing>") << c.name;
        // Example: if the first folder window and the checker are closed, the mask is 1 | 4 = 5;
        // if all three are closed, it is 7.
        int closed = (multiFolder.Received(WM_CLOSE) ? 1 : 0) |
                     (multiFolder2.Received(WM_CLOSE) ? 2 : 0) | (checker.Received(WM_CLOSE) ? 4 : 0);
        EXPECT_EQ(c.companionsClosed, closed) << c.name;
        EXPECT_EQ(c.ends, !stillOpen) << c.name;
    }
}

// Both Enter (IDOK) and the hidden OK save and clear the marker. The second click flips PDFOnly
// back, so the stored "0" shows that the second save took effect.
TEST_F(Frame, EnterAndTheHiddenOkSave)
{
    Write("プリンター", "DefaultPrinter", DefaultPrinterName());
    Write("監視フォルダー", "path", "C:\\監視");
    RunDialog([&](OpenSettingsDialog& d) {
        d.Click(IDC_PDF_ONLY_CHECK);
        EXPECT_TRUE(d.Marked());
        d.Command(IDOK);
        EXPECT_FALSE(d.Marked());
        EXPECT_EQ("1", Read("PDF印刷Prog", "PDFOnly"));
        d.Click(IDC_PDF_ONLY_CHECK);
        d.Click(IDC_OK_BUTTON);
        EXPECT_FALSE(d.Marked());
        EXPECT_EQ("0", Read("PDF印刷Prog", "PDFOnly"));
    });
}

TEST_F(Frame, OtherSystemCommandsKeepTheirDefaultAndTheIconIsTheProgramsOwn)
{
    Write("プリンター", "DefaultPrinter", DefaultPrinterName());
    RunDialog([&](OpenSettingsDialog& d) {
        // System commands other than SC_CLOSE keep their default handling: minimize makes the
        // window iconic and restore undoes it.
        d.Send(WM_SYSCOMMAND, SC_MINIMIZE, 0);
        EXPECT_TRUE(::IsIconic(d.m_hWnd));
        d.Send(WM_SYSCOMMAND, SC_RESTORE, 0);
        EXPECT_FALSE(::IsIconic(d.m_hWnd));
        EXPECT_EQ(reinterpret_cast<LRESULT>(d.m_hIcon), d.Send(WM_QUERYDRAGICON));
        EXPECT_EQ(reinterpret_cast<LRESULT>(d.m_hIcon), d.Send(WM_GETICON, ICON_BIG));
        EXPECT_NE(nullptr, d.m_hIcon);
    });
    // None of these commands shows a box.
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(Frame, MarkerIsSetByTheSwitchesAndNotByTyping)
{
    Write("プリンター", "DefaultPrinter", DefaultPrinterName());
    // With mail on, the errors-only switch is enabled (it stays disabled while mail is off), so it
    // can be clicked.
    Write("メール", "SendMail", "1");
    const int switches[] = {IDC_LOG_CHECK, IDC_PDF_ONLY_CHECK, IDC_ERRORS_ONLY_CHECK, IDC_STARTUP_CHECK};
    for (int id : switches) {
        RunDialog([&](OpenSettingsDialog& d) {
            // Typing into the folder, PDF program and printer fields must leave the marker unset
            // before the switch is clicked.
            d.Type(IDC_FOLDER_EDIT, "C:\\typed");
            d.Type(IDC_PDF_PROGRAM_EDIT, "C:\\typed.exe");
            d.Type(IDC_PRINTER_COMBO, "typed printer");
            EXPECT_FALSE(d.Marked()) << id;
            d.Click(id);
            EXPECT_TRUE(d.Marked()) << id;
            // While the marker is set, the apply-and-save button's text gains a trailing asterisk.
            EXPECT_EQ("設定を適用し保存(&S)*", d.Text(IDC_APPLY_SAVE));
        });
    }
}

}  // namespace
