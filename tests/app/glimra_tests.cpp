// The start-up window stand-in, started as the tray program starts it: by its full command line,
// asked for a minimised window, and waited for.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/support/desktop.h"
#include "common/child_process.h"

namespace {

// A visible, not minimised window titled with the product name, or null.
HWND ShownStartupWindow()
{
    HWND window = ::FindWindowA(nullptr, "オヴェリン");
    return window != nullptr && ::IsWindowVisible(window) && !::IsIconic(window) ? window
                                                                                  : nullptr;
}

TEST(StartupWindow, ShowsTheProductNameForAboutTwoSecondsThenEnds)
{
    std::string program = std::string("\"") + OVELIN_BIN_DIR + "\\Glimra.exe\"";
    std::atomic<bool> ended{false};
    bool started = false;
    int exitCode = 99;
    DWORD elapsed = 0;
    std::thread starter([&] {
        DWORD begin = ::GetTickCount();
        ProgramRun run = RunProgram(program, SW_SHOWMINIMIZED, true);
        started = run.started;
        exitCode = run.exitCode;
        elapsed = ::GetTickCount() - begin;
        ended = true;
    });

    bool shown = WaitUntil([&] { return ShownStartupWindow() != nullptr || ended; }, 5000) &&
                 ShownStartupWindow() != nullptr;
    starter.join();

    EXPECT_TRUE(shown);
    ASSERT_TRUE(started);
    EXPECT_EQ(0, exitCode);
    EXPECT_GE(elapsed, 1800u);
    EXPECT_LE(elapsed, 6000u);
    EXPECT_EQ(nullptr, ::FindWindowA(nullptr, "オヴェリン"));
}

}  // namespace
