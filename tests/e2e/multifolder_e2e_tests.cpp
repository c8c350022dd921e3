// The multi-folder program for real: a folder typed into row 3 with a printer chosen and saved
// with the restart answered YES ends the running tray monitor by its recorded id and starts a
// new one that prints from the new folder; a recorded id that names another program leaves
// that program running; a second start is refused.

#include "common/window_messages.h"
#include "tests/e2e/settings_e2e_fixture.h"
#include "tests/support/sample_pdf.h"
#include "tests/support/test_machine.h"

namespace {

constexpr int kRow3Folder = 1010;
constexpr int kRow3Printer = 1012;
constexpr int kSaveButton = 1033;
constexpr char kRestartQuestion[] =
    "監視フォルダーが変更されました。\n変更を反映させるためにタスクトレイプログラムを再起動します。";

std::string FakeFolder() { return OVELIN_E2E_FAKE_DIR; }

class MultiFolderEndToEnd : public SettingsEndToEnd {
protected:
    HWND StartMultiFolder(Program& program)
    {
        HWND window = nullptr;
        EXPECT_TRUE(program.Start("\"" + BinFolder() + "\\OvelinMFW.exe\"", BinFolder()));
        EXPECT_TRUE(WaitUntil(
            [&] { return (window = ::FindWindowA(nullptr, kMultiFolderWindowTitle)) != nullptr; },
            kWindowTimeout))
            << DescribeVisibleBoxes();
        // The window carries its title while it loads; drops are accepted once it has loaded.
        EXPECT_TRUE(WaitUntil(
            [&] { return (::GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0; },
            kWindowTimeout));
        return window;
    }

    // As a user does in a newly started window: a new folder typed into row 3, the printer
    // chosen from its list, then the save pressed and the restart question answered YES.
    void SaveNewRow3Folder(Program& program, HWND* window, std::string* folder)
    {
        *window = StartMultiFolder(program);
        ASSERT_NE(nullptr, *window);
        *folder = root_.path() + "\\C";
        ::CreateDirectoryA(folder->c_str(), nullptr);
        SaveRow3WithRestart(*window, *folder);
    }

    void SaveRow3WithRestart(HWND window, const std::string& folder)
    {
        ::SendMessageA(::GetDlgItem(window, kRow3Folder), WM_SETTEXT, 0,
                       reinterpret_cast<LPARAM>(folder.c_str()));
        HWND printers = ::GetDlgItem(window, kRow3Printer);
        ASSERT_NE(CB_ERR, ::SendMessageA(printers, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                                         reinterpret_cast<LPARAM>(PdfPrinter().c_str())));
        ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(kRow3Printer, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(printers));
        ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(kSaveButton, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(window, kSaveButton)));
        HWND question = WaitForBox("オヴェリンの設定", kWindowTimeout);
        ASSERT_NE(nullptr, question) << DescribeVisibleBoxes();
        EXPECT_EQ(kRestartQuestion, BoxText(question));
        PressButton(question, IDYES);
    }

    static std::string SaveCaption(HWND window)
    {
        char caption[64] = "";
        ::GetWindowTextA(::GetDlgItem(window, kSaveButton), caption, sizeof caption);
        return caption;
    }
};

TEST_F(MultiFolderEndToEnd, RowThreeFolderRestartsTheTrayByItsIdAndPrints)
{
    StartTray();
    const DWORD oldTray = tray_.Id();
    Program mfw;
    HWND window = nullptr;
    std::string folder3;
    SaveNewRow3Folder(mfw, &window, &folder3);
    if (HasFatalFailure()) return;

    ASSERT_TRUE(tray_.WaitForExit(kWindowTimeout)) << "the old tray monitor still runs";
    const DWORD newTray = WaitForNewTray(oldTray);
    ASSERT_NE(0u, newTray) << Get("ProcID", "ID") << DescribeVisibleBoxes();
    EXPECT_EQ(folder3, Get("監視フォルダー", "path3"));
    EXPECT_EQ(PdfPrinter(), Get("プリンター", "name3"));
    EXPECT_TRUE(WaitUntil([&] { return SaveCaption(window) == "設定を適用し保存(&S)"; },
                          kWindowTimeout));

    const std::string name = OwnDocumentName("row3", ".pdf");
    ASSERT_TRUE(DropFileInto(folder3, name, MinimalPdf("Ovelin row three 3303")));
    ASSERT_TRUE(WaitUntil([&] { return FileExists(folder3 + "\\印刷済み\\" + name); },
                          kPrintTimeout))
        << DescribeVisibleBoxes();
    const std::string text = PrintedPdfText(name, kPrintTimeout);
    EXPECT_NE(std::string::npos, text.find("Ovelin row three 3303")) << text;

    ::PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(mfw.WaitForExit(kWindowTimeout)) << DescribeVisibleBoxes();
}

TEST_F(MultiFolderEndToEnd, StaleIdOfAnotherProgramLeavesThatProgramRunning)
{
    Program unrelated;
    ::SetEnvironmentVariableA("OVELIN_FAKE_DELAY_MS", "120000");
    ASSERT_TRUE(unrelated.Start("\"" + FakeFolder() + "\\Unrelated.exe\"", FakeFolder()));
    ::SetEnvironmentVariableA("OVELIN_FAKE_DELAY_MS", nullptr);
    Set("ProcID", "ID", std::to_string(unrelated.Id()));

    Program mfw;
    HWND window = nullptr;
    std::string folder3;
    SaveNewRow3Folder(mfw, &window, &folder3);
    if (HasFatalFailure()) return;

    // The new tray monitor starts two seconds after the folders are written.
    const DWORD newTray = WaitForNewTray(unrelated.Id());
    ASSERT_NE(0u, newTray) << Get("ProcID", "ID") << DescribeVisibleBoxes();
    EXPECT_EQ(folder3, Get("監視フォルダー", "path3"));
    // A kill would have been started before the folders were written, two seconds before the
    // new tray monitor; once no taskkill runs, it would have ended the program by now.
    EXPECT_TRUE(WaitUntil([] { return !ProgramNamedRuns({"taskkill.exe"}); }, kWindowTimeout));
    EXPECT_TRUE(unrelated.Running());
    EXPECT_TRUE(ProcessRuns(newTray));

    ::PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(mfw.WaitForExit(kWindowTimeout)) << DescribeVisibleBoxes();
}

TEST_F(MultiFolderEndToEnd, SecondStartIsRefusedAndEndsWithZero)
{
    Program first;
    HWND window = StartMultiFolder(first);
    ASSERT_NE(nullptr, window);

    Program second;
    ASSERT_TRUE(second.Start("\"" + BinFolder() + "\\OvelinMFW.exe\"", BinFolder()));
    HWND box = WaitForBox("オヴェリン", kWindowTimeout);
    ASSERT_NE(nullptr, box) << DescribeVisibleBoxes();
    EXPECT_EQ("複数フォルダー監視の設定ウインドウはすでに起動されています。", BoxText(box));
    PressButton(box, IDOK);
    ASSERT_TRUE(second.WaitForExit(kWindowTimeout));
    EXPECT_EQ(0u, second.ExitCode());
    EXPECT_TRUE(first.Running());

    ::PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(first.WaitForExit(kWindowTimeout));
}

}  // namespace
