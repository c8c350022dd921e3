// The ends of the multi-folder window (close button, Esc, system close, a WM_CLOSE from another
// program, the hidden default button), the placement they store, the about box and the button
// that starts the second multi-folder program.
#include "tests/multifolder/mfw_dialog_fixture.h"

#include <algorithm>

#include "common/window_messages.h"

namespace {

// The fixture is used as it is, with nothing added.
class Frame : public MultiFolderDialogTest {};

// Compared character for character with the question box, including the space after the line
// break.
constexpr char kUnsavedQuestion[] =
    "変更した設定が保存されていません。\n "
    "「キャンセル」ボタンをクリックし「設定を適用し保存(S)*」をクリックすると保存されます。";

// A key pressed in row 1's folder field, as the dialog's loop sees it.
void PressKey(OpenMultiFolderDialog& d, WPARAM key)
{
    // The message carries row 1's folder field as its target and goes through PreTranslateMessage,
    // the path Esc and Enter take, instead of a WM_COMMAND.
    MSG message{};
    message.hwnd = d.Item(RowControls(1).path).m_hWnd;
    message.message = WM_KEYDOWN;
    message.wParam = key;
    d.PreTranslateMessage(&message);
}

}  // namespace

// For each of the four ways and each scripted answer, the settings file is deleted first, so
// "<missing>" proves nothing was stored. With Cancel the window stays open and marked, and
// RunDialog then ends it without asking again, which is why exactly one box is added. With OK the
// window ends and stores its placement but not row 2.
TEST_F(Frame, EveryCloseAsksWhileTheMarkerIsOn)
{
    enum class How { CloseButton, Escape, SystemClose, CloseMessage };
    const struct {
        How how;
        const char* name;
    } ways[] = {
        {How::CloseButton, "close button"},
        {How::Escape, "Esc"},
        {How::SystemClose, "system close"},
        {How::CloseMessage, "WM_CLOSE"},
    };
    auto close = [](OpenMultiFolderDialog& d, How how) {
        switch (how) {
        case How::CloseButton: d.Click(IDCANCEL); break;
        case How::Escape: PressKey(d, VK_ESCAPE); break;
        case How::SystemClose: d.Send(WM_SYSCOMMAND, SC_CLOSE, 0); break;
        case How::CloseMessage: d.Send(WM_CLOSE); break;
        }
    };
    for (const auto& way : ways) {
        for (int answer : {IDCANCEL, IDOK}) {
            ::DeleteFileA(ini_.c_str());
            size_t boxesBefore = Boxes().size();
            platform_.AnswerNextBox(answer);
            bool stillOpen = false;
            INT_PTR result = RunDialog([&](OpenMultiFolderDialog& d) {
                // The clear button on row 2 turns the marker on.
                d.Click(RowControls(2).clear);  // sets the marker
                close(d, way.how);
                // Visibility is read right after the close request, while whileOpen is still
                // running.
                stillOpen = ::IsWindowVisible(d.m_hWnd) != FALSE;
                if (answer == IDCANCEL) {
                    EXPECT_TRUE(d.Marked()) << way.name;
                }
            });
            auto boxes = Boxes();
            ASSERT_EQ(boxesBefore + 1, boxes.size()) << way.name;
            ExpectBox(boxes.back(), kUnsavedQuestion, "オヴェリン", MB_OKCANCEL, 0, way.name);
            EXPECT_EQ(nullptr, boxes.back().owner) << way.name;
            // The result is IDCANCEL for both answers.
            EXPECT_EQ(IDCANCEL, result) << way.name;
            if (answer == IDCANCEL) {
                EXPECT_TRUE(stillOpen) << way.name;
                EXPECT_EQ("<missing>", Read("Settings", "OvelinMFW")) << way.name;
            } else {
                EXPECT_NE("<missing>", Read("Settings", "OvelinMFW")) << way.name;
                EXPECT_EQ("<missing>", Read("監視フォルダー", "path2")) << way.name;  // not saved
            }
        }
    }
}

TEST_F(Frame, WithoutTheMarkerCloseEndsAtOnceAndStoresThePlacement)
{
    EXPECT_EQ(IDCANCEL, RunDialog([](OpenMultiFolderDialog& d) { d.Send(WM_CLOSE); }));
    EXPECT_TRUE(Boxes().empty());
    std::string placement = Read("Settings", "OvelinMFW");
    // Nine colons mean ten numbers, the form that loading accepts.
    EXPECT_EQ(9, std::count(placement.begin(), placement.end(), ':')) << placement;
}

TEST_F(Frame, EnterSavesAndEndsEvenWhenTheSaveStopped)
{
    // Row 3 has a folder and no printer: the save stops at its check.
    INT_PTR result = RunDialog([](OpenMultiFolderDialog& d) {
        d.Type(RowControls(3).path, "C:\\three");
        PressKey(d, VK_RETURN);
    });
    // Enter ends the dialog with IDOK even though the save stopped at row 3's check. Row 1's
    // printer is therefore not stored, but the placement is.
    EXPECT_EQ(IDOK, result);
    auto boxes = Boxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("監視フォルダー3のプリンターが指定されていません。", boxes[0].text);
    EXPECT_EQ("<missing>", Read("プリンター", "name1"));
    EXPECT_NE("<missing>", Read("Settings", "OvelinMFW"));
}

TEST_F(Frame, AboutBoxFromTheSystemMenu)
{
    std::string seen;
    // Armed before the dialog opens, because the about box runs a nested modal loop in this thread
    // and the timer fires inside it.
    PressInNextWindow("バージョン情報 OvelinMFW", IDOK, &seen);
    RunDialog([](OpenMultiFolderDialog& d) { d.Send(WM_SYSCOMMAND, IDM_ABOUTBOX, 0); });
    EXPECT_EQ("バージョン情報 OvelinMFW", seen);
}

// Each click starts a new process, shown with no show command and not waited for. When the start
// is scripted to fail, a single box with no owner follows.
TEST_F(Frame, SecondProgramStartsAtEveryClick)
{
    RunDialog([](OpenMultiFolderDialog& d) {
        d.Click(IDC_MULTI_FOLDER);
        d.Click(IDC_MULTI_FOLDER);
    });
    auto started = platform_.Started();
    ASSERT_EQ(2u, started.size());
    for (const auto& start : started) {
        EXPECT_EQ("OvelinMFW2.exe", start.commandLine);
        EXPECT_EQ(seams::kNoShowCommand, start.show);
        EXPECT_FALSE(start.waited);
    }
    EXPECT_TRUE(Boxes().empty());

    ProgramScript fails;
    fails.starts = false;
    platform_.ScriptProgram("OvelinMFW2.exe", fails);
    RunDialog([](OpenMultiFolderDialog& d) { d.Click(IDC_MULTI_FOLDER); });
    auto boxes = Boxes();
    ASSERT_EQ(1u, boxes.size());
    ExpectBox(boxes[0], "複数の監視フォルダー(12~23)の設定プログラムを起動できません。", "オヴェリン",
              MB_OK, 0);
    EXPECT_EQ(nullptr, boxes[0].owner);
}
