// Drop-to-print: files dropped as a real drop handle are copied into the folder the field shows,
// names with the separate voiced marks and over-long targets refused with their boxes, failed
// copies reported; the status texts and the printed count in both forms; the size button.
#include "common/window_messages.h"
#include "tests/settings/settings_dialog_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_machine.h"

namespace {

// Each test gets a watched folder inside its temporary source folder. It is stored as the
// monitored path before RunDialog loads the settings.
class Drop : public SettingsDialogTest {
protected:
    void SetUp() override
    {
        SettingsDialogTest::SetUp();
        Write("プリンター", "DefaultPrinter", DefaultPrinterName());
        watched_ = source_.path() + "\\watched";
        ::CreateDirectoryA(watched_.c_str(), nullptr);
        Write("監視フォルダー", "path", watched_);
    }
    // Writes content into a new file in the temporary folder and returns its full path for
    // dropping.
    std::string Source(const std::string& name, const std::string& content = "data")
    {
        std::string path = source_.File(name);
        WriteFileBytes(path, content);
        return path;
    }

    TempFolder source_{"drop"};
    std::string watched_;
};

TEST_F(Drop, FilesAreCopiedAndTheVoicedMarksRefused)
{
    // a.pdf meets an existing file and replaces it. The names with the separate voiced and
    // semi-voiced marks are refused. note.t゛xt has the mark only in its extension and is copied.
    std::vector<std::string> files = {Source("a.pdf", "new"), Source("か゛.pdf"),
                                      Source("note.t゛xt"), Source("ハ゜ン.png")};
    ASSERT_TRUE(WriteFileBytes(watched_ + "\\a.pdf", "old"));
    RunDialog([&](OpenSettingsDialog& d) {
        d.Drop(files);
        // All four files count as dropped, including the two that were refused.
        EXPECT_EQ("4 Files dropped.", d.Text(IDC_STATUS_EDIT));
        EXPECT_EQ(4, d.m_nDropped);
    });
    EXPECT_EQ("new", ReadFileBytes(watched_ + "\\a.pdf"));  // replaced
    EXPECT_FALSE(FileExists(watched_ + "\\か゛.pdf"));
    EXPECT_TRUE(FileExists(watched_ + "\\note.t゛xt"));     // the mark in the extension only
    EXPECT_FALSE(FileExists(watched_ + "\\ハ゜ン.png"));
    std::vector<RecordedBox> boxes = Boxes();
    // One warning per refused file, in drop order.
    ASSERT_EQ(2u, boxes.size());
    ExpectBox(boxes[0],
              "ファイル名: か゛.pdf に分離濁点 \"゛\" がある場合は印刷できません。\n\nファイル名の"
              "濁音を漢字1文字で表現してください。",
              "オヴェリン", MB_OK | MB_ICONWARNING, LANG_JAPANESE);
    ExpectBox(boxes[1],
              "ファイル名: ハ゜ン.png に分離半濁点 \"゜\" がある場合は印刷できません。\n\nファイル"
              "名の半濁音を漢字1文字で表現してください。",
              "オヴェリン", MB_OK | MB_ICONWARNING, LANG_JAPANESE);
}

// The field is typed but not applied, and the drop still goes to it. The second drop targets a
// folder that does not exist.
TEST_F(Drop, TheFieldAsTypedIsTheTargetAndFailuresAreReported)
{
    std::string typed = source_.path() + "\\typed";
    ::CreateDirectoryA(typed.c_str(), nullptr);
    std::vector<std::string> files = {Source("one.txt")};
    RunDialog([&](OpenSettingsDialog& d) {
        d.Type(IDC_FOLDER_EDIT, typed);
        d.Drop(files);
        EXPECT_EQ("1 File dropped.", d.Text(IDC_STATUS_EDIT));
        d.Type(IDC_FOLDER_EDIT, source_.path() + "\\missing");
        d.Drop(files);
    });
    EXPECT_TRUE(FileExists(typed + "\\one.txt"));
    std::vector<RecordedBox> boxes = Boxes();
    ASSERT_EQ(1u, boxes.size());
    // The expected text is the system's own message for ERROR_PATH_NOT_FOUND.
    char expected[512] = "";
    ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                     ERROR_PATH_NOT_FOUND, 0, expected, sizeof expected, nullptr);
    std::string text = expected;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    ExpectBox(boxes[0], text, "オヴェリン", MB_OK, 0);
}

TEST_F(Drop, TargetOverThePathLimitIsRefusedNotCut)
{
    std::string longName = std::string(250 - source_.path().size(), 'n') + ".pdf";
    std::vector<std::string> files = {Source(longName)};
    RunDialog([&](OpenSettingsDialog& d) {
        d.Type(IDC_FOLDER_EDIT, source_.path() + "\\watched");
        d.Drop(files);
    });
    std::vector<RecordedBox> boxes = Boxes();
    ASSERT_EQ(1u, boxes.size());
    // The warning starts with the file name, so find must return 0.
    EXPECT_EQ(0u, boxes[0].text.find("ファイル名: " + longName + " は"));
    EXPECT_EQ("オヴェリン", boxes[0].caption);
    EXPECT_EQ(static_cast<UINT>(MB_OK | MB_ICONWARNING), boxes[0].type);
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((watched_ + "\\*.pdf").c_str(), &found);
    EXPECT_EQ(INVALID_HANDLE_VALUE, search);  // nothing copied under a cut name
    if (search != INVALID_HANDLE_VALUE) ::FindClose(search);
}

// Before any drop, WM_FILE_PRINTED returns 0 and leaves the hint. After two drops, each message
// returns 1 until the count reaches 2; the next returns 0 and 2/2 stays. The plural appears only
// at 2/2.
TEST_F(Drop, PrintedMessagesAreCountedAgainstTheLastDrop)
{
    std::vector<std::string> two = {Source("1.pdf"), Source("2.pdf")};
    RunDialog([&](OpenSettingsDialog& d) {
        EXPECT_EQ(0, d.Send(WM_FILE_PRINTED, 0, 0));  // before any drop
        EXPECT_EQ("このウインドウにファイルをドロップしても印刷できます。", d.Text(IDC_STATUS_EDIT));
        d.Drop(two);
        EXPECT_EQ("2 Files dropped.", d.Text(IDC_STATUS_EDIT));
        // Typed text that the next printed message replaces with the held folder.
        d.Type(IDC_FOLDER_EDIT, "typed and not taken");
        EXPECT_EQ(1, d.Send(WM_FILE_PRINTED, 0, 0));
        EXPECT_EQ("1/2 file Printed.", d.Text(IDC_STATUS_EDIT));
        EXPECT_EQ(watched_, d.Text(IDC_FOLDER_EDIT));  // the held values are shown again
        EXPECT_EQ(1, d.Send(WM_FILE_PRINTED, 0, 0));
        EXPECT_EQ("2/2 files Printed.", d.Text(IDC_STATUS_EDIT));
        EXPECT_EQ(0, d.Send(WM_FILE_PRINTED, 0, 0));
        EXPECT_EQ("2/2 files Printed.", d.Text(IDC_STATUS_EDIT));
    });
}

TEST_F(Drop, SmallWindowHasItsOwnTextsAndLayout)
{
    // Stored full size that the second press of the size button restores.
    Write("Settings", "LargeWidth", "560");
    Write("Settings", "LargeHeight", "330");
    std::vector<std::string> one = {Source("1.pdf")};
    RunDialog([&](OpenSettingsDialog& d) {
        d.Click(IDC_SHRINK_WINDOW);
        RECT window;
        ::GetWindowRect(d.m_hWnd, &window);
        // Shrinking sets the window to 368 by 117 and stores 1 under WinSmall. It also clears the
        // status and hides the tabs and the folder label.
        EXPECT_EQ(368, window.right - window.left);
        EXPECT_EQ(117, window.bottom - window.top);
        EXPECT_EQ("1", Read("Drop Print", "WinSmall"));
        EXPECT_EQ("", d.Text(IDC_STATUS_EDIT));
        EXPECT_EQ("拡大", d.Text(IDC_SHRINK_WINDOW));
        EXPECT_FALSE(d.Shown(IDC_TABS));
        EXPECT_FALSE(d.Shown(IDC_FOLDER_LABEL));
        const struct {
            int id;
            int x, y, width;
        } small[] = {{IDC_SHRINK_WINDOW, 290, 10, 40}, {IDC_FOLDER_EDIT, 10, 10, 270},
                     {IDC_PRINTER_COMBO, 10, 40, 250}, {IDC_STATUS_EDIT, 268, 42, 70}};
        for (const auto& p : small) {
            RECT r = d.Place(p.id);
            EXPECT_EQ(p.x, r.left) << p.id;
            EXPECT_EQ(p.y, r.top) << p.id;
            EXPECT_EQ(p.width, r.right - r.left) << p.id;
        }
        d.Drop(one);
        // In the small window the drop and printed texts are shortened to the bare counts.
        EXPECT_EQ("1 dropped.", d.Text(IDC_STATUS_EDIT));
        d.Send(WM_FILE_PRINTED, 0, 0);
        EXPECT_EQ("1/1 Printed.", d.Text(IDC_STATUS_EDIT));

        d.Click(IDC_SHRINK_WINDOW);
        ::GetWindowRect(d.m_hWnd, &window);
        // The second press restores 560 by 330 from the stored size, stores 0 and moves the
        // controls back to their full places.
        EXPECT_EQ(560, window.right - window.left);
        EXPECT_EQ(330, window.bottom - window.top);
        EXPECT_EQ("0", Read("Drop Print", "WinSmall"));
        EXPECT_EQ("縮小", d.Text(IDC_SHRINK_WINDOW));
        EXPECT_EQ("1/1 Printed.", d.Text(IDC_STATUS_EDIT));  // enlarging keeps the status
        EXPECT_TRUE(d.Shown(IDC_TABS));
        const struct {
            int id;
            int x, y, width;
        } full[] = {{IDC_SHRINK_WINDOW, 460, 10, 40}, {IDC_FOLDER_EDIT, 100, 65, 340},
                    {IDC_PRINTER_COMBO, 100, 105, 371}, {IDC_STATUS_EDIT, 35, 222, 105}};
        for (const auto& p : full) {
            RECT r = d.Place(p.id);
            EXPECT_EQ(p.x, r.left) << p.id;
            EXPECT_EQ(p.y, r.top) << p.id;
            EXPECT_EQ(p.width, r.right - r.left) << p.id;
        }
    });
}

TEST_F(Drop, SizeButtonFollowsTheStoredStateAndItsDefaults)
{
    RunDialog([&](OpenSettingsDialog& d) {
        // The file says small although the window is full: the press enlarges.
        Write("Drop Print", "WinSmall", "2");
        // With both stored sizes emptied, enlarging gives 100 by 50.
        Write("Settings", "LargeWidth", "");
        Write("Settings", "LargeHeight", "");
        d.Click(IDC_SHRINK_WINDOW);
        RECT window;
        ::GetWindowRect(d.m_hWnd, &window);
        EXPECT_EQ(100, window.right - window.left);
        EXPECT_EQ(50, window.bottom - window.top);
        EXPECT_EQ("0", Read("Drop Print", "WinSmall"));
        EXPECT_EQ(0, d.m_bSmall);
        d.Click(IDC_SHRINK_WINDOW);
        ::GetWindowRect(d.m_hWnd, &window);
        // The next press shrinks again, this time to 131 by 35 rather than the 368 by 117 of the
        // previous test.
        EXPECT_EQ(131, window.right - window.left);
        EXPECT_EQ(35, window.bottom - window.top);
        EXPECT_EQ(1, d.m_bSmall);
    });
}

}  // namespace
