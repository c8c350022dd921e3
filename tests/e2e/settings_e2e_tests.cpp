// The settings program for real: a new watched folder saved with the restart answered YES ends
// the running tray monitor and starts a new one that prints from the new folder; a second start
// brings the first window forward.
#include "common/window_messages.h"
#include "tests/e2e/settings_e2e_fixture.h"
#include "tests/support/sample_pdf.h"
#include "tests/support/test_machine.h"

namespace {

// Dialog control ids of the settings window's folder edit and save button, passed to GetDlgItem.
constexpr int kFolderEdit = 1001;
constexpr int kSaveButton = 1023;

TEST_F(SettingsEndToEnd, NewFolderRestartsTheTrayMonitorWhichPrintsFromIt)
{
    // The tray must be running and recorded first, so its id can be told apart from the restarted
    // one.
    StartTray();
    const DWORD oldTray = tray_.Id();
    Program ui;
    HWND window = StartSettings(ui);
    ASSERT_NE(nullptr, window);

    std::string folderB = root_.path() + "\\B";
    ::CreateDirectoryA(folderB.c_str(), nullptr);
    ::SendMessageA(::GetDlgItem(window, kFolderEdit), WM_SETTEXT, 0,
                   reinterpret_cast<LPARAM>(folderB.c_str()));
    ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(kSaveButton, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(window, kSaveButton)));

    // The click was posted rather than sent because it opens a modal box; a SendMessage wouldn't
    // return until that box closed, leaving the test unable to answer it.
    HWND question = WaitForBox("オヴェリンの設定", kWindowTimeout, window);
    ASSERT_NE(nullptr, question) << DescribeVisibleBoxes();
    EXPECT_EQ("監視フォルダーが変更されました。\n変更を反映させるためにタスクトレイのオヴェリンを再"
              "起動します。",
              BoxText(question));
    PressButton(question, IDYES);

    // taskkill ends the old one; three seconds later the new one records itself.
    ASSERT_TRUE(tray_.WaitForExit(kWindowTimeout));
    // Any recorded live id other than oldTray counts as the restarted tray.
    ASSERT_NE(0u, WaitForNewTray(oldTray)) << Get("ProcID", "ID") << DescribeVisibleBoxes();
    EXPECT_EQ(folderB, Get("監視フォルダー", "path"));
    // The save completed: the marker is gone.
    char caption[64] = "";
    ::GetWindowTextA(::GetDlgItem(window, kSaveButton), caption, sizeof caption);
    EXPECT_STREQ("設定を適用し保存(&S)", caption);

    const std::string name = OwnDocumentName("restart", ".pdf");
    ASSERT_TRUE(DropFileInto(folderB, name, MinimalPdf("Ovelin restart 5150")));
    // Printed files are moved into the 印刷済み subfolder of the watched folder, so their arrival
    // there marks the print as done.
    ASSERT_TRUE(WaitUntil([&] { return FileExists(folderB + "\\印刷済み\\" + name); },
                          kPrintTimeout))
        << DescribeVisibleBoxes();
    const std::string text = PrintedPdfText(name, kPrintTimeout);
    // The printed output must contain the text placed in the dropped PDF.
    EXPECT_NE(std::string::npos, text.find("Ovelin restart 5150")) << text;

    ::PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(ui.WaitForExit(kWindowTimeout));
}

// Counts top-level windows whose title matches exactly; titles longer than 127 bytes are cut
// before the comparison.
int WindowsTitled(const char* title)
{
    struct Count {
        const char* title;
        int found;
    } count{title, 0};
    ::EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto* c = reinterpret_cast<Count*>(parameter);
            char text[128] = "";
            ::GetWindowTextA(window, text, sizeof text);
            if (std::string(text) == c->title) ++c->found;
            // Returning TRUE keeps the enumeration going over every window.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count.found;
}

TEST_F(SettingsEndToEnd, SecondStartBringsTheFirstWindowForwardAndEnds)
{
    Program first;
    HWND window = StartSettings(first);
    ASSERT_NE(nullptr, window);
    ::ShowWindow(window, SW_HIDE);
    // The window is hidden first, so seeing it visible again proves the second start brought it
    // forward.
    ASSERT_TRUE(WaitUntil([&] { return !::IsWindowVisible(window); }, kWindowTimeout));

    Program second;
    ASSERT_TRUE(second.Start("\"" + BinFolder() + "\\OvelinUI.exe\"", BinFolder()));
    // The second start has to end by itself, with no box left for the test to answer.
    ASSERT_TRUE(second.WaitForExit(kWindowTimeout)) << DescribeVisibleBoxes();
    EXPECT_EQ(0u, second.ExitCode());
    EXPECT_TRUE(::IsWindowVisible(window));
    // Exactly one such window shows that the second start made none of its own.
    EXPECT_EQ(1, WindowsTitled(kSettingsWindowTitle));
    EXPECT_TRUE(first.Running());

    ::PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(first.WaitForExit(kWindowTimeout));
}

}  // namespace

namespace {

TEST_F(SettingsEndToEnd, StartWhileTheInstanceMutexIsHeldEndsAfterItsBox)
{
    // Another start that has not made its window yet holds the mutex.
    HANDLE other = ::CreateMutexA(nullptr, TRUE, "OvelinUI.exe");
    // The mutex is created owned by the test thread, so the late start finds the name already
    // taken.
    ASSERT_NE(nullptr, other);
    Program late;
    ASSERT_TRUE(late.Start("\"" + BinFolder() + "\\OvelinUI.exe\"", BinFolder()));
    HWND box = WaitForBox("オヴェリン", kWindowTimeout);
    ASSERT_NE(nullptr, box) << DescribeVisibleBoxes();
    EXPECT_EQ("設定ウインドウはすでに起動されています。", BoxText(box));
    PressButton(box, IDOK);
    ASSERT_TRUE(late.WaitForExit(kWindowTimeout));
    // A refused start still exits with code 0; closing the handle afterwards releases the mutex.
    EXPECT_EQ(0u, late.ExitCode());
    ::CloseHandle(other);
}

}  // namespace
