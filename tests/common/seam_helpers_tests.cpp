// Program starts and windows found by title go through the seam; the stand-in platform
// scripts them, and the real platform starts a program for real.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "common/child_process.h"
#include "common/scoped_handles.h"
#include "common/seams.h"
#include "common/window_by_title.h"
#include "tests/support/fake_platform.h"

namespace {

// Each FakePlatform puts itself in place on construction and restores the previous platform on
// destruction, so nested fakes unwind in order.
TEST(SeamNesting, AnInnerFakePutsBackTheOuterOneAndTheOuterOneWhatLayBelow)
{
    seams::Platform* below = &seams::Get();
    {
        FakePlatform outer;
        {
            FakePlatform inner;
            ShowBox("inner", "c", MB_OK);
            EXPECT_EQ(&seams::Get(), &inner);
        }
        EXPECT_EQ(&seams::Get(), &outer);
        ShowBox("outer", "c", MB_OK);
        ASSERT_EQ(outer.Boxes().size(), 1u);
        EXPECT_EQ(outer.Boxes()[0].text, "outer");
    }
    EXPECT_EQ(&seams::Get(), below);
}

TEST(SeamNesting, ABoxThatReachesThePlatformBelowTheFakesFailsTheTestAtOnce)
{
    // Below every fake, the real platform fails the test without stopping it and answers IDCANCEL.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(ShowBox("本文", "オヴェリン", MB_OKCANCEL), IDCANCEL),
                            "A message box reached the real platform");
    EXPECT_NONFATAL_FAILURE(seams::Get().AppBox(nullptr, "x", "OvelinUI", MB_OK),
                            "An application box reached the real platform");
}

// ScriptProgram keys on the program name: started flag, exit code and an action run when it
// starts.
TEST(RunProgram, WaitsForAScriptedProgramAndReadsItsExitCode)
{
    FakePlatform platform;
    bool ran = false;
    platform.ScriptProgram("OvSendMail.exe", {true, -1001, [&ran] { ran = true; }});
    platform.ScriptProgram("taskkill", {false, 0, nullptr});

    ProgramRun mail = RunProgram("OvSendMail.exe -send \"C:\\a b\"", SW_HIDE, true);
    EXPECT_TRUE(mail.started);
    EXPECT_EQ(mail.exitCode, -1001);
    EXPECT_TRUE(ran);

    // A program scripted as not started still appears in the started list, which therefore holds
    // three entries.
    EXPECT_FALSE(RunProgram("taskkill /f /im Ovelin.exe", SW_HIDE, true).started);
    // An unscripted program is reported as started with exit code 0.
    ProgramRun other = RunProgram("\"C:\\tools\\Other.exe\" x", seams::kNoShowCommand, false);
    EXPECT_TRUE(other.started);
    EXPECT_EQ(other.exitCode, 0);

    auto started = platform.Started();
    ASSERT_EQ(started.size(), 3u);
    EXPECT_EQ(started[0].commandLine, "OvSendMail.exe -send \"C:\\a b\"");
    EXPECT_EQ(started[0].show, SW_HIDE);
    EXPECT_EQ(started[2].show, seams::kNoShowCommand);
}

TEST(RunProgram, StartsARealProgramWithoutShowCommand)
{
    // cmd's exit code is the one it is told; an empty command line never starts.
    ProgramRun run = RunProgram("cmd.exe /c exit 7", seams::kNoShowCommand, true);
    EXPECT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 7);
    EXPECT_FALSE(RunProgram("", SW_HIDE, true).started);
    EXPECT_FALSE(RunProgram("NoSuchProgram1234.exe", SW_HIDE, true).started);
}

// SetWindow maps a title to a real window, so the message lands on it.
TEST(WindowByTitle, PostsAndSendsOnlyToAWindowThatExists)
{
    FakePlatform platform;
    HWND window = CreateWindowExA(0, "STATIC", "probe", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    platform.SetWindow("設定の窓", window);

    EXPECT_TRUE(SendToTitle("設定の窓", WM_SETTEXT, 0, reinterpret_cast<LPARAM>("new")));
    char text[16] = "";
    GetWindowTextA(window, text, sizeof text);
    EXPECT_STREQ(text, "new");

    EXPECT_TRUE(PostCloseToTitle("設定の窓"));
    MSG message{};
    // PeekMessage checks that WM_CLOSE was posted and removes it before the window is destroyed.
    ASSERT_TRUE(PeekMessageA(&message, window, WM_CLOSE, WM_CLOSE, PM_REMOVE));
    EXPECT_FALSE(PostCloseToTitle("どこにもない窓 8d1f"));
    // Three lookups: send, post and the title that is not found.
    EXPECT_EQ(platform.TitlesSearched().size(), 3u);
    DestroyWindow(window);
}

TEST(FakePlatform, AnswersThePickersAndRecordsTheRest)
{
    FakePlatform platform;
    // Folder-browser answers are queued and used in order; std::nullopt makes the browser report
    // no choice.
    platform.AnswerFolderBrowser(std::string("C:\\watch"));
    platform.AnswerFolderBrowser(std::nullopt);
    char path[MAX_PATH] = "";
    EXPECT_TRUE(seams::Get().BrowseForFolder(nullptr, "フォルダー", BIF_RETURNONLYFSDIRS, path));
    EXPECT_STREQ(path, "C:\\watch");
    EXPECT_FALSE(seams::Get().BrowseForFolder(nullptr, "フォルダー", 0, path));
    EXPECT_EQ(platform.FolderBrowsers().size(), 2u);

    char computer[16] = "";
    EXPECT_TRUE(seams::Get().ReadComputerName(computer, sizeof computer));
    // The fake computer name is "PC-A" until SetComputerName changes it; std::nullopt makes the
    // read fail.
    EXPECT_STREQ(computer, "PC-A");
    platform.SetComputerName(std::nullopt);
    EXPECT_FALSE(seams::Get().ReadComputerName(computer, sizeof computer));

    // EndProcess is recorded with its code, not carried out.
    seams::Get().EndProcess(3);
    EXPECT_EQ(platform.EndedWith(), std::vector<UINT>{3});
}

TEST(ScopedHandles, CloseWhatTheyOwn)
{
    HANDLE raw = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE copy = nullptr;
    // The test owns a duplicate so that raw stays open to show only the owned handle was closed.
    DuplicateHandle(GetCurrentProcess(), raw, GetCurrentProcess(), &copy, 0, FALSE,
                    DUPLICATE_SAME_ACCESS);
    {
        ScopedHandle owner(copy);
        EXPECT_TRUE(owner.IsValid());
        ScopedHandle moved(std::move(owner));
        // The moved-from owner no longer holds the handle, so only moved closes it.
        EXPECT_FALSE(owner.IsValid());
        EXPECT_EQ(moved.Get(), copy);
    }
    DWORD flags = 0;
    // GetHandleInformation fails on the duplicate closed at scope end.
    EXPECT_FALSE(GetHandleInformation(copy, &flags));
    EXPECT_TRUE(GetHandleInformation(raw, &flags));
    CloseHandle(raw);
    // INVALID_HANDLE_VALUE counts as no handle.
    EXPECT_FALSE(ScopedHandle(INVALID_HANDLE_VALUE).IsValid());
}

}  // namespace
