// The save of the rows: the duplicate scan over the 55 pairs, the printer check with its row
// texts, the printers always written, the restart question, and the restart that ends the tray
// monitor by its recorded id only while that id names a running Ovelin.exe.
#include "tests/multifolder/mfw_dialog_fixture.h"

#include "common/sjis_text.h"
#include "tests/support/desktop.h"
#include "tests/support/test_machine.h"

namespace {

// Save tests fill rows through the real controls, press save and read the result back from the ini
// file; they can also start real helper programs for the restart cases.
class Save : public MultiFolderDialogTest {
protected:
    // Fills the rows (folder, printer) and presses the save button.
    // With `marked`, a change first sets the unsaved marker (row 11 emptied).
    void SaveRows(const std::vector<std::pair<int, std::pair<std::string, std::string>>>& rows,
                  bool marked = false)
    {
        // Both fields of each listed row are typed, which is not taken until save, and the marker
        // is read after the save into marked_.
        RunDialog([&](OpenMultiFolderDialog& d) {
            // Clearing row 11 is a change that sets the unsaved marker before any typing, so a
            // failed save can be seen to leave it set.
            if (marked) d.Click(RowControls(11).clear);
            for (const auto& row : rows) {
                d.Type(RowControls(row.first).path, row.second.first);
                d.Type(RowControls(row.first).printer, row.second.second);
            }
            d.Click(IDC_APPLY_SAVE);
            marked_ = d.Marked();
        });
    }

    // A real program started from this test's folder under `name`, living long enough.
    void StartReal(Program& program, const char* name)
    {
        // Helper programs are looked for in the folder of this test's own executable.
        char self[MAX_PATH] = "";
        ::GetModuleFileNameA(nullptr, self, sizeof self);
        std::string folder = SplitPath(self).folder;
        ::SetEnvironmentVariableA("OVELIN_FAKE_DELAY_MS", "60000");
        // The delay variable is set only around this start, so the child's environment carries it
        // and later starts do not.
        ASSERT_TRUE(program.Start("\"" + folder + name + "\"", folder));
        ::SetEnvironmentVariableA("OVELIN_FAKE_DELAY_MS", nullptr);
    }

    // Gives the command line of every start the fake platform recorded, in order.
    std::vector<std::string> StartedLines() const
    {
        std::vector<std::string> lines;
        for (const auto& start : platform_.Started()) lines.push_back(start.commandLine);
        return lines;
    }

    // Holds the marker as read just after the last SaveRows press.
    bool marked_ = false;
};

// The question asked when the folders changed; answering yes restarts the tray program.
constexpr char kRestartQuestion[] =
    "監視フォルダーが変更されました。\n変更を反映させるためにタスクトレイプログラムを再起動します。";

}  // namespace

// Any two rows holding one folder stop the save with one error box and nothing written; the pairs
// include rows 1 and 11 and rows next to each other.
TEST_F(Save, TwoRowsWithOneFolderStopTheSave)
{
    const std::pair<int, int> pairs[] = {{1, 2}, {2, 6}, {1, 11}, {10, 11}, {5, 9}};
    for (const auto& pair : pairs) {
        ::DeleteFileA(ini_.c_str());
        size_t boxesBefore = Boxes().size();
        SaveRows({{pair.first, {"C:\\Same", PdfPrinter()}},
                  {pair.second, {"C:\\Same", PdfPrinter()}}});
        auto boxes = Boxes();
        ASSERT_EQ(boxesBefore + 1, boxes.size()) << pair.first << "," << pair.second;
        ExpectBox(boxes.back(), "監視フォルダーが重複しています。", "オヴェリンの設定",
                  MB_OK | MB_ICONERROR, 17);
        EXPECT_EQ("<missing>", Read("プリンター", "name1"));
        EXPECT_EQ("<missing>", Read("監視フォルダー", "path" + std::to_string(pair.first)));
    }
    // The main folder is not compared by the save.
    Write("監視フォルダー", "path", "C:\\Main");
    platform_.AnswerNextBox(IDNO);
    size_t boxesBefore = Boxes().size();
    SaveRows({{4, {"C:\\Main", PdfPrinter()}}});
    ASSERT_EQ(boxesBefore + 1, Boxes().size());
    EXPECT_EQ(kRestartQuestion, Boxes().back().text);
}

// Each row with a folder and an empty printer stops the save with that row's own text, and no
// printer is written.
TEST_F(Save, ARowWithAFolderAndNoPrinterStopsWithItsOwnText)
{
    // The table holds each row's exact text, including the exact form of its digits.
    const char* texts[kRowCount] = {
        "監視フォルダー１のプリンターが指定されていません。",
        "監視フォルダー2のプリンターが指定されていません。",
        "監視フォルダー3のプリンターが指定されていません。",
        "監視フォルダー4のプリンターが指定されていません。",
        "監視フォルダー5のプリンターが指定されていません。",
        "監視フォルダー6のプリンターが指定されていません。",
        "監視フォルダー7のプリンターが指定されていません。",
        "監視フォルダー8のプリンターが指定されていません。",
        "監視フォルダー9のプリンターが指定されていません。",
        "監視フォルダー１0のプリンターが指定されていません。",
        "監視フォルダー１1のプリンターが指定されていません。",
    };
    for (int row = 1; row <= kRowCount; ++row) {
        size_t boxesBefore = Boxes().size();
        SaveRows({{row, {"C:\\Row", ""}}});
        auto boxes = Boxes();
        ASSERT_EQ(boxesBefore + 1, boxes.size()) << row;
        ExpectBox(boxes.back(), texts[row - 1], "オヴェリンの設定", MB_OK | MB_ICONERROR, 17);
        EXPECT_EQ("<missing>", Read("プリンター", "name1")) << row;
    }
    // Only the first such row speaks.
    size_t boxesBefore = Boxes().size();
    // Rows 3 and 5 both lack a printer, but only row 3's text appears: the check stops at the
    // first such row.
    SaveRows({{3, {"C:\\Three", ""}}, {5, {"C:\\Five", ""}}});
    ASSERT_EQ(boxesBefore + 1, Boxes().size());
    EXPECT_EQ(texts[2], Boxes().back().text);
}

// Row 2 has a printer but no folder and passes. All eleven printer names are written, empties as
// "", the folders are unchanged, so there is no question, no start, and the marker is cleared.
TEST_F(Save, PrintersAreAlwaysWrittenAndUnchangedFoldersAskNothing)
{
    // A printer without a folder passes; every name is written, empty ones included.
    SaveRows({{2, {"", RawPrinterA()}}});
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(marked_);
    EXPECT_EQ(RawPrinterA(), Read("プリンター", "name2"));
    for (int row : {1, 3, 11}) EXPECT_EQ("", Read("プリンター", "name" + std::to_string(row)));
    EXPECT_EQ("<missing>", Read("監視フォルダー", "path2"));
    EXPECT_TRUE(platform_.Started().empty());
}

// Answering no still writes the printers and clears the marker, but no folder is written and
// nothing starts; the question box is unowned and uses MB_YESNO.
TEST_F(Save, NoToTheRestartWritesPrintersButNotFolders)
{
    platform_.AnswerNextBox(IDNO);
    SaveRows({{3, {"C:\\Three", PdfPrinter()}}});
    auto boxes = Boxes();
    ASSERT_EQ(1u, boxes.size());
    ExpectBox(boxes[0], kRestartQuestion, "オヴェリンの設定", MB_YESNO, 17);
    EXPECT_EQ(nullptr, boxes[0].owner);
    EXPECT_EQ(PdfPrinter(), Read("プリンター", "name3"));
    EXPECT_EQ("<missing>", Read("監視フォルダー", "path3"));
    EXPECT_FALSE(marked_);
    EXPECT_TRUE(platform_.Started().empty());
}

// The stored process id is killed only when it names a running process with the tray program's
// file name; a missing id, 0, another program or an ended process all skip the kill, and the tray
// program is then started in every case.
TEST_F(Save, RestartEndsOnlyARunningTrayMonitorByItsId)
{
    Program tray;
    StartReal(tray, "Ovelin.exe");
    Program unrelated;
    StartReal(unrelated, "Unrelated.exe");
    // This process is started and stopped only to get the id of a process that no longer runs.
    Program ended;
    StartReal(ended, "Ovelin.exe");
    const DWORD endedId = ended.Id();
    ended.Stop();

    const struct {
        const char* name;
        std::string storedId;  // empty: missing
        bool killed;
    } cases[] = {
        {"missing", "", false},
        {"zero", "0", false},
        {"running Ovelin.exe", std::to_string(tray.Id()), true},
        {"another program", std::to_string(unrelated.Id()), false},
        {"an ended Ovelin.exe", std::to_string(endedId), false},
    };
    for (const auto& c : cases) {
        ::DeleteFileA(ini_.c_str());
        FakePlatform platform;  // a fresh record of starts and sleeps
        if (!c.storedId.empty()) Write("ProcID", "ID", c.storedId);
        platform.AnswerNextBox(IDYES);
        std::vector<std::string> order;
        // Each event takes a snapshot of path1 and the stored id, so the test sees what the ini
        // file held at the moment of each start.
        platform.onEvent = [&](const std::string& event) {
            order.push_back(event + " path1=" + Read("監視フォルダー", "path1") +
                            " ID=" + Read("ProcID", "ID"));
        };
        RunDialog([&](OpenMultiFolderDialog& d) {
            d.Type(RowControls(1).path, "C:\\One");
            d.Type(RowControls(1).printer, PdfPrinter());
            d.Click(IDC_APPLY_SAVE);
            EXPECT_FALSE(d.Marked()) << c.name;
        });
        std::vector<std::string> expected;
        // The kill comes before the folders are written (path1 still missing) and while the old id
        // is still stored.
        if (c.killed) {
            expected.push_back("start taskkill /f /pid " + c.storedId + " path1=<missing> ID=" +
                               c.storedId);
        }
        // The tray program starts after the folders are written; the id reads 0 after a kill and
        // is left unchanged otherwise.
        expected.push_back("start Ovelin.exe path1=C:\\One ID=" +
                           (c.killed ? std::string("0") : c.storedId.empty() ? "<missing>" : c.storedId));
        EXPECT_EQ(expected, order) << c.name;
        for (const auto& start : platform.Started()) {
            EXPECT_EQ(SW_SHOWMINIMIZED, start.show) << c.name;
            EXPECT_FALSE(start.waited) << c.name;
        }
        // One 2000 ms sleep is expected in every case, the no-kill cases included.
        EXPECT_EQ(std::vector<DWORD>{2000}, platform.Sleeps()) << c.name;
        EXPECT_EQ("", Read("監視フォルダー", "path2")) << c.name;  // all eleven written
    }
    EXPECT_TRUE(tray.Running());  // the kill went to the fake platform
    EXPECT_TRUE(unrelated.Running());
}

// A failed taskkill stops the save before the folders are written and keeps the id. A failed start
// of the tray program comes after the folders are written and the id is set to 0. In both cases
// the printers are written and the marker stays set.
TEST_F(Save, RestartFailuresStopTheSaveWithTheirBoxes)
{
    Program tray;
    StartReal(tray, "Ovelin.exe");
    const std::string id = std::to_string(tray.Id());
    const struct {
        const char* program;
        const char* text;
        const char* idAfter;
        const char* path1After;
    } cases[] = {
        {"taskkill", "Ovelin.exe を終了できません。", nullptr, "<missing>"},
        {"Ovelin.exe", "Ovelin.exe を実行できません。", "0", "C:\\One"},
    };
    for (const auto& c : cases) {
        ::DeleteFileA(ini_.c_str());
        FakePlatform platform;
        ProgramScript fails;
        fails.starts = false;
        platform.ScriptProgram(c.program, fails);
        Write("ProcID", "ID", id);
        platform.AnswerNextBox(IDYES);
        SaveRows({{1, {"C:\\One", PdfPrinter()}}}, true);
        auto boxes = platform.Boxes();
        // The first box is the restart question answered yes; the second is the failure box.
        ASSERT_EQ(2u, boxes.size()) << c.program;
        ExpectBox(boxes[1], c.text, "オヴェリン", MB_OK, 0, c.program);
        EXPECT_TRUE(marked_) << c.program;
        EXPECT_EQ(PdfPrinter(), Read("プリンター", "name1")) << c.program;
        EXPECT_EQ(c.idAfter ? c.idAfter : id, Read("ProcID", "ID")) << c.program;
        EXPECT_EQ(c.path1After, Read("監視フォルダー", "path1")) << c.program;
    }
}

TEST_F(Save, AFolderOverTheLimitIsRefused)
{
    // "C:\\" is 3 bytes, so 3 + 257 = 260 bytes, one over the 259-byte limit; the save is refused
    // before any printer is written.
    SaveRows({{6, {"C:\\" + std::string(257, 'a'), PdfPrinter()}}});
    auto boxes = Boxes();
    ASSERT_EQ(1u, boxes.size());
    ExpectBox(boxes[0], "監視フォルダーのパスが長すぎます。\n259 バイト以内のパスを選択してください。",
              "オヴェリンの設定", MB_OK | MB_ICONERROR, 17);
    EXPECT_EQ("<missing>", Read("プリンター", "name6"));
}
