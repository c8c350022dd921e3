// The real platform calls behind the tray program: starting programs by bare name with and
// without waiting (the common seam), waiting for a process, the default printer, the computer
// name and the icon.
#include <gtest/gtest.h>

#include <string>

#include "common/bounded_text.h"
#include "common/child_process.h"
#include "common/seams.h"
#include "tests/support/desktop.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_folder.h"
#include "tray/app/tray_platform.h"

namespace {

// The fake program is copied beside this test as OvelinUI.exe; it ends with the code in
// OvelinUI.exit and records its command line in the file OVELIN_FAKE_RECORD names.
std::string BesideTest(const char* name)
{
    // The module path is cut after its last backslash. With no backslash, find_last_of gives npos
    // and npos + 1 wraps to 0, so only the bare name is returned.
    char self[MAX_PATH] = "";
    ::GetModuleFileNameA(nullptr, self, sizeof self);
    std::string path = self;
    return path.substr(0, path.find_last_of('\\') + 1) + name;
}

// The exit-code file is removed before and after each test, so the fake program's exit code comes
// only from a test that writes one. The environment variables are set in this process for the
// started program to read.
class FakeProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::DeleteFileA(BesideTest("OvelinUI.exit").c_str());
        ::SetEnvironmentVariableA("OVELIN_FAKE_RECORD", record_.c_str());
    }
    void TearDown() override
    {
        ::DeleteFileA(BesideTest("OvelinUI.exit").c_str());
        ::SetEnvironmentVariableA("OVELIN_FAKE_RECORD", nullptr);
        ::SetEnvironmentVariableA("OVELIN_FAKE_DELAY_MS", nullptr);
    }

    TempFolder folder_;
    // Initialised from folder_, which works only because folder_ is declared above this member.
    std::string record_ = folder_.File("calls.txt");
    TrayPlatform platform_;
};

TEST_F(FakeProgramTest, StartsABareNameBesideTheProgramAndWaitsForItsExitCode)
{
    // The fake program takes its exit code 2 from this file; the record then holds the bare
    // command line plus a newline.
    ASSERT_TRUE(WriteFileBytes(BesideTest("OvelinUI.exit"), "2"));
    ProgramRun run = RunProgram("OvelinUI.exe", SW_SHOW, true);
    ASSERT_TRUE(run.started);
    EXPECT_EQ(2, run.exitCode);
    EXPECT_EQ("OvelinUI.exe\n", ReadFileBytes(record_));
}

TEST_F(FakeProgramTest, WithoutWaitingTheExitCodeIsReadAtOnce)
{
    ::SetEnvironmentVariableA("OVELIN_FAKE_DELAY_MS", "1500");
    ProgramRun run = RunProgram("OvelinUI.exe", SW_SHOW, false);
    ASSERT_TRUE(run.started);
    EXPECT_EQ(static_cast<int>(STILL_ACTIVE), run.exitCode);
    EXPECT_TRUE(WaitUntil([this] { return FileExists(record_); }, 10000));
}

TEST_F(FakeProgramTest, AProgramThatDoesNotExistCannotBeStarted)
{
    EXPECT_FALSE(RunProgram("NoSuchProgram.exe", SW_SHOW, true).started);
}

TEST_F(FakeProgramTest, WaitsForTheEndOfAProcessUpToTheTimeOut)
{
    // The current process cannot end within 100 ms, so the wait reports StillRunning. An id that
    // cannot be opened reports NotOpened.
    EXPECT_EQ(ProcessWait::StillRunning,
              platform_.WaitForProcessEnd(::GetCurrentProcessId(), 100));
    EXPECT_EQ(ProcessWait::NotOpened, platform_.WaitForProcessEnd(0xFFFFFFF0, 100));

    ::SetEnvironmentVariableA("OVELIN_FAKE_DELAY_MS", "500");
    Program program;
    ASSERT_TRUE(program.Start(BesideTest("OvelinUI.exe"), folder_.path()));
    // The child ends after about 500 ms. Less than 9000 ms elapsed shows the wait returned on the
    // end rather than at the 10000 ms limit.
    DWORD started = ::GetTickCount();
    EXPECT_EQ(ProcessWait::Ended, platform_.WaitForProcessEnd(program.Id(), 10000));
    EXPECT_LT(::GetTickCount() - started, 9000u);
}

TEST(RealTrayPlatform, ReadsTheDefaultPrinterAndTheComputerName)
{
    TrayPlatform platform;
    char printer[260] = "";
    DWORD error = 0;
    ASSERT_TRUE(platform.DefaultPrinter(printer, sizeof printer, &error));
    char expected[260] = "";
    ::GetEnvironmentVariableA("OVELIN_RAW_PRINTER_A", expected, sizeof expected);
    // The expected printer name comes from an environment variable of the test machine.
    EXPECT_STREQ(expected, printer);  // the CUPS default of the test bed

    char small[2] = "";
    // A two-byte buffer is too small, so the call fails and reports ERROR_INSUFFICIENT_BUFFER.
    EXPECT_FALSE(platform.DefaultPrinter(small, sizeof small, &error));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER), error);

    char computer[256] = {};
    ASSERT_TRUE(seams::Get().ReadComputerName(computer, sizeof computer));
    EXPECT_NE('\0', computer[0]);
}

TEST(RealTrayPlatform, AddsAndRemovesANotificationIcon)
{
    HWND window = ::CreateWindowExA(0, "STATIC", "icon owner", WS_POPUP, 0, 0, 1, 1, nullptr,
                                    nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, window);
    TrayPlatform platform;
    NOTIFYICONDATAA record{};
    record.cbSize = sizeof record;
    record.hWnd = window;
    record.uFlags = NIF_ICON | NIF_TIP;
    record.hIcon = ::LoadIconA(nullptr, MAKEINTRESOURCEA(32512));
    CopyText(record.szTip, "test");
    EXPECT_TRUE(platform.NotifyIcon(NIM_ADD, &record));
    EXPECT_TRUE(platform.NotifyIcon(NIM_MODIFY, &record));
    EXPECT_TRUE(platform.NotifyIcon(NIM_DELETE, &record));
    // After the delete the icon no longer exists, so modifying it fails.
    EXPECT_FALSE(platform.NotifyIcon(NIM_MODIFY, &record));
    ::DestroyWindow(window);
}

}  // namespace
