// The save: its stops (prompt, over-long folder, duplicate, network path), what it writes and
// when, the restart question and the tray restart with its failures, the marker and the
// file-sorting program's notice.
#include <optional>

#include "tests/settings/settings_dialog_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_machine.h"

namespace {

// Expected box when the field still holds the placeholder text: the save stops with nothing
// written, and the field keeps what was typed.
const char kPromptText[] = "監視フォルダーのパスを選択してください。";
const char kTooLongText[] =
    "監視フォルダーのパスが長すぎます。\n259 バイト以内のパスを選択してください。";
// Expected UNC warning: YES stops the save with nothing written, NO goes on to the restart
// question.
const char kUncText[] =
    "ネットワークパス(UNC)で先頭文字列が \"\\\\\" の場合はパフォーマンスの低下を招きます。\n"
    "監視フォルダーのパスに「ネットワークドライブ」を割り当てることを推奨します。";
// Expected restart question for a changed folder: NO writes the other keys but keeps the old path,
// YES stores the new path and restarts the tray program.
const char kRestartText[] =
    "監視フォルダーが変更されました。\n変更を反映させるためにタスクトレイのオヴェリンを再起動しま"
    "す。";
// Shown when the taskkill launch fails; the save stops before its last keys, and the old path is
// kept.
const char kKillFailedText[] = "Ovelin.exe を終了できません。";
// Shown when the tray program cannot be started again; by then the new path and the cleared
// process id are already stored.
const char kStartFailedText[] = "Ovelin.exe を実行できません。";

// Both duplicate rows expect this text, the emptied one with an empty folder, and each leaves the
// field empty afterwards.
std::string DuplicateText(const std::string& folder)
{
    return "監視フォルダーとして \"" + folder +
           "\" は既に選択されています。\n重複して設定できません。";
}

// What the save got to: nothing, the keys before the restart question, or everything.
enum class Reached { Nothing, BeforeRestart, Everything };

// One save scenario: the folder typed, box answers handed out in order, box texts expected in
// order, and how far the save got with what the file, the field and the launches show afterwards.
struct SaveCase {
    const char* name;
    std::string typed;
    std::vector<int> answers;
    std::vector<std::string> boxes;
    Reached reached;
    std::string storedFolder;  // "path" afterwards
    std::string fieldAfter;    // edit 1001 afterwards
    bool killed;               // the kill command and the new tray monitor started
    bool killStarts = true;
    bool trayStarts = true;
};

class Save : public SettingsDialogTest {
protected:
    // Rebuilds the file for each case: the old folder is C:\old, rows path3 and path6 are taken,
    // and the process id is 812, which is reset to "0" only when taskkill ran.
    void Prepare()
    {
        ::DeleteFileA(ini_.c_str());
        Write("プリンター", "DefaultPrinter", DefaultPrinterName());
        Write("監視フォルダー", "path", "C:\\old");
        Write("監視フォルダー", "path3", "C:\\taken3");
        Write("監視フォルダー", "path6", "C:\\row6");
        Write("ProcID", "ID", "812");
        // Quoted: read back as the bare name, so an unchanged printer is not rewritten.
        Write("プリンター", "name", "\"" + PdfPrinter() + "\"");
    }
    // True once the quoted name has gone from the raw bytes, that is, once a save wrote the
    // printer key back; every case expects false.
    bool PrinterRewritten()
    {
        return ReadFileBytes(ini_).find("\"" + PdfPrinter() + "\"") == std::string::npos;
    }
};

TEST_F(Save, StepsAndStops)
{
    const std::string longFolder = "C:\\" + std::string(257, 'f');  // 260 bytes
    const SaveCase cases[] = {
        {"prompt", "監視フォルダーのパスを入力", {}, {kPromptText}, Reached::Nothing, "C:\\old",
         "監視フォルダーのパスを入力", false},
        {"too long", longFolder, {}, {kTooLongText}, Reached::Nothing, "C:\\old", longFolder,
         false},
        {"duplicate of path3", "C:\\taken3", {}, {DuplicateText("C:\\taken3")}, Reached::Nothing,
         "C:\\old", "", false},
        {"emptied, path1 missing", "", {}, {DuplicateText("")}, Reached::Nothing, "C:\\old", "",
         false},
        {"path6 accepted, NO", "C:\\row6", {IDNO}, {kRestartText}, Reached::Everything, "C:\\old",
         "C:\\row6", false},
        {"UNC, YES", "\\\\srv\\share", {IDYES}, {kUncText}, Reached::Nothing, "C:\\old",
         "\\\\srv\\share", false},
        {"UNC, NO, restart NO", "\\\\srv\\share", {IDNO, IDNO}, {kUncText, kRestartText},
         Reached::Everything, "C:\\old", "\\\\srv\\share", false},
        {"unchanged", "C:\\old", {}, {}, Reached::Everything, "C:\\old", "C:\\old", false},
        {"changed, NO", "C:\\new", {IDNO}, {kRestartText}, Reached::Everything, "C:\\old",
         "C:\\new", false},
        {"changed, YES", "C:\\new", {IDYES}, {kRestartText}, Reached::Everything, "C:\\new",
         "C:\\new", true},
        {"changed, YES, kill fails", "C:\\new", {IDYES}, {kRestartText, kKillFailedText},
         Reached::BeforeRestart, "C:\\old", "C:\\new", false, false, true},
        {"changed, YES, start fails", "C:\\new", {IDYES}, {kRestartText, kStartFailedText},
         Reached::BeforeRestart, "C:\\new", "C:\\new", true, true, false},
    };
    // Each case starts from a fresh file and its own FakePlatform, which scripts both programs and
    // hands out the answers in the order the boxes ask.
    for (const SaveCase& c : cases) {
        Prepare();
        FakePlatform platform;
        platform.ScriptProgram("taskkill", {c.killStarts, 0, nullptr});
        platform.ScriptProgram("Ovelin.exe", {c.trayStarts, 0, nullptr});
        for (int answer : c.answers) platform.AnswerNextBox(answer);
        // Stands in for the file-sorting program's window; a full save sends it WM_USER + 120 with
        // wParam 1 once, and a stopped save sends nothing.
        TitledWindow fileSort("ダルネヴォ");
        bool markedAfter = false;
        std::string fieldAfter;
        RunDialog([&](OpenSettingsDialog& d) {
            d.Click(IDC_PDF_ONLY_CHECK);  // a change to save
            d.Type(IDC_FOLDER_EDIT, c.typed);
            d.Click(IDC_APPLY_SAVE);
            // Read while the dialog is still open, because its controls are gone once RunDialog
            // returns.
            markedAfter = d.Marked();
            fieldAfter = d.Text(IDC_FOLDER_EDIT);
        });
        std::vector<std::string> texts;
        for (const RecordedBox& box : platform.Boxes()) texts.push_back(box.text);
        EXPECT_EQ(c.boxes, texts) << c.name;
        bool before = c.reached != Reached::Nothing;
        bool everything = c.reached == Reached::Everything;
        EXPECT_EQ(before ? "フォルダーに移動" : "<missing>", Read("印刷済みファイル", "todo")) << c.name;
        EXPECT_EQ(everything ? "1" : "<missing>", Read("PDF印刷Prog", "PDFOnly")) << c.name;
        EXPECT_EQ(everything ? "0" : "<missing>", Read("メール", "SendMail")) << c.name;
        EXPECT_EQ(everything ? "0" : "<missing>", Read("メール", "ErrOnly")) << c.name;
        EXPECT_FALSE(PrinterRewritten()) << c.name;
        // The mark on the save button's text stays unless the save ran to its end, and that
        // includes a failed restart.
        EXPECT_EQ(!everything, markedAfter) << c.name;
        EXPECT_EQ(everything ? 1 : 0, fileSort.Received(WM_USER + 120, 1)) << c.name;
        EXPECT_EQ(c.storedFolder, Read("監視フォルダー", "path")) << c.name;
        EXPECT_EQ(c.fieldAfter, fieldAfter) << c.name;
        EXPECT_EQ(c.killed ? "0" : "812", Read("ProcID", "ID")) << c.name;
        std::vector<StartedCommand> started = platform.Started();
        // A restart launches taskkill and then the tray program, both minimized, with one 3000 ms
        // sleep recorded; a start that fails still counts as a launch.
        if (c.killed) {
            ASSERT_EQ(2u, started.size()) << c.name;
            EXPECT_EQ("taskkill /f /im Ovelin.exe", started[0].commandLine);
            EXPECT_EQ(SW_SHOWMINIMIZED, started[0].show);
            EXPECT_EQ("Ovelin.exe", started[1].commandLine);
            EXPECT_EQ(SW_SHOWMINIMIZED, started[1].show);
            EXPECT_EQ(std::vector<DWORD>{3000}, platform.Sleeps());
        } else if (!c.killStarts) {
            ASSERT_EQ(1u, started.size()) << c.name;
        } else {
            EXPECT_TRUE(started.empty()) << c.name;
        }
    }
}

// Three saves in one session give the prompt, the duplicate of path2, the UNC warning and the
// restart question; only the UNC box has the shorter caption and a warning icon, and none has an
// owner.
TEST_F(Save, BoxesOfTheSave)
{
    Prepare();
    Write("監視フォルダー", "path2", "C:\\taken2");
    platform_.AnswerNextBox(IDNO);   // UNC warning: go on
    platform_.AnswerNextBox(IDNO);   // restart: no
    RunDialog([&](OpenSettingsDialog& d) {
        d.Type(IDC_FOLDER_EDIT, "監視フォルダーのパスを入力");
        d.Click(IDC_APPLY_SAVE);
        d.Type(IDC_FOLDER_EDIT, "C:\\taken2");
        d.Click(IDC_APPLY_SAVE);
        d.Type(IDC_FOLDER_EDIT, "\\\\srv\\share");
        d.Click(IDC_APPLY_SAVE);
    });
    std::vector<RecordedBox> boxes = Boxes();
    ASSERT_EQ(4u, boxes.size());
    ExpectBox(boxes[0], kPromptText, "オヴェリンの設定", MB_OK, LANG_JAPANESE);
    ExpectBox(boxes[1], DuplicateText("C:\\taken2"), "オヴェリンの設定", MB_OK | MB_ICONERROR,
              LANG_JAPANESE);
    ExpectBox(boxes[2], kUncText, "オヴェリン", MB_YESNO | MB_ICONWARNING, LANG_JAPANESE);
    ExpectBox(boxes[3], kRestartText, "オヴェリンの設定", MB_YESNO, LANG_JAPANESE);
    for (const RecordedBox& box : boxes) EXPECT_EQ(nullptr, box.owner);
}

// After NO the stored path stays C:\old, so the second save still sees a changed folder and asks
// again.
TEST_F(Save, ChangedValuesAreWrittenAndTheNextSaveAsksAgain)
{
    Prepare();
    Write("PDF印刷Prog", "path", "内蔵PDF印刷機能");
    platform_.AnswerNextBox(IDNO);
    platform_.AnswerNextBox(IDNO);
    RunDialog([&](OpenSettingsDialog& d) {
        d.Choose(IDC_PRINTER_COMBO, RawPrinterB());
        d.Type(IDC_PDF_PROGRAM_EDIT, "C:\\Tools\\SumatraPDF.exe");
        d.Type(IDC_IMAGE_PROGRAM_EDIT, "mspaint");
        d.Choose(IDC_PRINTED_ACTION_COMBO, "削除する");
        d.Click(IDC_LOG_CHECK);
        d.Type(IDC_FOLDER_EDIT, "C:\\new");
        d.Click(IDC_APPLY_SAVE);
        d.Click(IDC_APPLY_SAVE);  // the folder still differs: asked again
    });
    // One restart question per save; none of the other changed fields raises a box.
    EXPECT_EQ(2u, Boxes().size());
    EXPECT_EQ(RawPrinterB(), Read("プリンター", "name"));
    EXPECT_EQ("C:\\Tools\\SumatraPDF.exe", Read("PDF印刷Prog", "path"));
    EXPECT_EQ("mspaint", Read("Image印刷Prog", "path"));
    EXPECT_EQ("削除する", Read("印刷済みファイル", "todo"));
    EXPECT_EQ("0", Read("印刷済みファイル", "Log"));
    EXPECT_EQ("C:\\old", Read("監視フォルダー", "path"));
}

}  // namespace
