// Start-up of the tray program (CZentroApp::InitInstance) driven with a stand-in platform: the
// wait for a previous process, the single instance, the start-up window, the delay, the main
// window, the recorded id and default printer, the file-sorting program and the watch threads.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/system_text.h"
#include "common/scoped_handles.h"
#include "tests/app/fake_tray_platform.h"
#include "tests/app/settings_fixture.h"
#include "tray/app/zentro_app.h"

namespace {

constexpr char kMainWindowTitle[] = "見えないメインウィンドウ";

void PumpMessages()
{
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&message);
}

// tray_ is built on the fixture's platform_, so started programs, boxes and sleeps recorded during
// start-up are read from platform_. Events record the order of tray calls.
class TrayStartupTest : public SettingsFileTest {
protected:
    void TearDown() override
    {
        PumpMessages();
        SettingsFileTest::TearDown();
    }

    // Returns events.size() for an event that never happened, which puts a missing event after
    // every recorded one in the order checks.
    size_t IndexOf(const std::string& event) const
    {
        auto found = std::find(tray_.events.begin(), tray_.events.end(), event);
        return static_cast<size_t>(found - tray_.events.begin());
    }
    bool Happened(const std::string& event) const { return IndexOf(event) < tray_.events.size(); }

    FakeTrayPlatform tray_{platform_};
};

// Rows show the rules. The option is matched in any case but needs a leading "-" or "/" and the
// exact name. Leading digits of the next argument are read ("77abc" gives 77), and non-digits give
// 0. The last option wins, and an option word in the id place gives 0.
TEST(WaitTerminateOption, TakesTheIdAfterTheOptionInAnyCase)
{
    struct Case {
        std::vector<std::string> arguments;
        DWORD expected;
    } cases[] = {
        {{"/WaitTerminate", "4242"}, 4242},
        {{"-waitterminate", "4242"}, 4242},
        {{"-WAITTERMINATE", "77abc"}, 77},
        {{"waitterminate", "4242"}, 0},          // no "-" or "/"
        {{"-waitterminate"}, 0},                 // no id after it
        {{"-waitterminatex", "5"}, 0},
        {{"-waitterminate", "12", "/waitterminate", "34"}, 34},  // the last one counts
        {{"-waitterminate", "-waitterminate", "5"}, 0},  // the id is not read as an option
        {{"-waitterminate", "abc"}, 0},
        {{}, 0},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& argument : c.arguments) shown += argument + " ";
        EXPECT_EQ(c.expected, WaitTerminateProcessId(c.arguments)) << shown;
    }
}

TEST_F(TrayStartupTest, AFirstStartWritesItsStateStartsTheStartupWindowAndTheTwelveThreads)
{
    WriteUsableSettings();
    // Runs as each thread is started. For folder 0 it proves the process id and the default
    // printer are already written.
    tray_.onThreadStart = [this](int folder) {
        if (folder == 0) {
            // The threads start only after "ID" and "DefaultPrinter" are written.
            EXPECT_EQ(std::to_string(::GetCurrentProcessId()),
                      Read(schema::proc::kSection, schema::proc::kId));
            EXPECT_EQ("FakeDefault",
                      Read(schema::printer::kSection, schema::printer::kDefaultPrinter));
        }
    };
    CZentroApp app(tray_, {});

    EXPECT_EQ(TRUE, app.InitInstance());

    // A missing DisableSplash is written back as "0", and a missing StartupDelay as "1". The delay
    // of 1 second shows up as a single 1000 ms sleep.
    EXPECT_EQ("0", Read(schema::other::kSection, schema::other::kDisableSplash));
    EXPECT_EQ("1", Read(schema::other::kSection, schema::other::kStartupDelay));
    auto started = platform_.Started();
    ASSERT_EQ(1u, started.size());
    EXPECT_EQ("Glimra.exe", started[0].commandLine);
    EXPECT_EQ(SW_SHOWMINIMIZED, started[0].show);
    EXPECT_TRUE(started[0].waited);
    EXPECT_EQ(std::vector<DWORD>{1000}, platform_.Sleeps());
    EXPECT_TRUE(platform_.Boxes().empty());

    ASSERT_NE(nullptr, app.m_pMainWnd);
    HWND window = ::FindWindowA(nullptr, kMainWindowTitle);
    EXPECT_EQ(app.m_pMainWnd->m_hWnd, window);
    EXPECT_FALSE(::IsWindowVisible(window));

    // Twelve threads, one per folder index 0 to 11, each given the application object.
    ASSERT_EQ(12u, tray_.threads.size());
    for (int folder = 0; folder < 12; ++folder) {
        EXPECT_EQ(folder, tray_.threads[folder].first);
        EXPECT_EQ(&app, tray_.threads[folder].second);
    }
    // Start-up window, then the icon, then the default printer, then the threads.
    EXPECT_LT(IndexOf("start Glimra.exe"), IndexOf("notify 0"));
    EXPECT_LT(IndexOf("notify 0"), IndexOf("printer"));
    EXPECT_LT(IndexOf("printer"), IndexOf("thread 0"));
    // Without a stored file-sort start-up value, the file-sorting program is not started.
    EXPECT_FALSE(Happened("start Darnevo.exe"));
}

TEST_F(TrayStartupTest, APreviousProcessStillRunningAfterTenSecondsEndsTheStart)
{
    // The previous process is waited for up to 10000 ms. Still running then ends the start with
    // FALSE before anything else.
    tray_.waitResult = ProcessWait::StillRunning;
    CZentroApp app(tray_, {"/waitterminate", "4242"});

    EXPECT_EQ(FALSE, app.InitInstance());

    ASSERT_EQ(1u, tray_.waits.size());
    EXPECT_EQ(4242u, tray_.waits[0].first);
    EXPECT_EQ(10000u, tray_.waits[0].second);
    ASSERT_EQ(1u, platform_.Boxes().size());
    EXPECT_EQ("前のプロセスが終了しないため再起動できません。", platform_.Boxes()[0].text);
    EXPECT_EQ("オヴェリン", platform_.Boxes()[0].caption);
    EXPECT_EQ(static_cast<UINT>(MB_OK), platform_.Boxes()[0].type);
    // Ended before the mutex: nothing taken, nothing written.
    ScopedHandle mutex(::CreateMutexA(nullptr, FALSE, "Global\\Ovelin.exe"));
    EXPECT_NE(static_cast<DWORD>(ERROR_ALREADY_EXISTS), ::GetLastError());
    EXPECT_FALSE(IniExists());
}

TEST_F(TrayStartupTest, APreviousProcessThatEndedOrCannotBeOpenedLetsTheStartGoOn)
{
    // Both a process that ended and one that cannot be opened let start-up go on. The wait is the
    // first recorded event, and all twelve threads start.
    for (ProcessWait result : {ProcessWait::Ended, ProcessWait::NotOpened}) {
        FakeTrayPlatform tray;
        tray.waitResult = result;
        WriteUsableSettings();
        CZentroApp app(tray, {"-waitterminate", "99"});
        EXPECT_EQ(TRUE, app.InitInstance());
        EXPECT_LT(0u, tray.events.size());
        EXPECT_EQ("wait 99", tray.events[0]);
        EXPECT_EQ(12u, tray.threads.size());
    }
    EXPECT_TRUE(platform_.Boxes().empty());
}

// Another handle already owns the mutex, so start-up shows the running box and returns FALSE
// before any tray call, main window or settings write.
TEST_F(TrayStartupTest, ASecondInstanceShowsTheRunningBoxAndEnds)
{
    ScopedHandle first(::CreateMutexA(nullptr, TRUE, "Global\\Ovelin.exe"));
    ASSERT_TRUE(first.IsValid());
    CZentroApp app(tray_, {});

    EXPECT_EQ(FALSE, app.InitInstance());

    ASSERT_EQ(1u, platform_.Boxes().size());
    RecordedBox box = platform_.Boxes()[0];
    EXPECT_EQ("既に起動しています。\n右下のタスクトレイにアイコンがあります。", box.text);
    EXPECT_EQ("オヴェリン", box.caption);
    EXPECT_EQ(static_cast<UINT>(MB_ICONWARNING), box.type);
    EXPECT_EQ(17, box.language);
    EXPECT_EQ(nullptr, app.m_pMainWnd);
    EXPECT_TRUE(tray_.events.empty());
    EXPECT_FALSE(IniExists());
}

TEST_F(TrayStartupTest, DisableSplashIsRewrittenAndDecidesTheStartupWindow)
{
    struct Case {
        const char* stored;  // nullptr: missing
        const char* rewritten;
        bool started;
    } cases[] = {{nullptr, "0", true}, {"0", "0", true}, {"2", "1", false}, {"1", "1", false}};
    for (const Case& c : cases) {
        ::DeleteFileA(IniPath().c_str());
        WriteUsableSettings();
        if (c.stored) Write(schema::other::kSection, schema::other::kDisableSplash, c.stored);
        FakePlatform platform;
        FakeTrayPlatform tray;
        CZentroApp app(tray, {});
        EXPECT_EQ(TRUE, app.InitInstance());
        EXPECT_EQ(c.rewritten, Read(schema::other::kSection, schema::other::kDisableSplash));
        auto runs = platform.Started();
        // With DisableSplash set, the fresh platform may record no runs at all, so emptiness is
        // checked before the first entry.
        bool started = !runs.empty() && runs[0].commandLine == "Glimra.exe";
        EXPECT_EQ(c.started, started) << (c.stored ? c.stored : "missing");
    }
}

// A start-up window that fails to start gives one MB_OK box, and start-up still reaches all twelve
// threads.
TEST_F(TrayStartupTest, AStartupWindowThatCannotStartIsReportedAndTheStartGoesOn)
{
    WriteUsableSettings();
    platform_.ScriptProgram("Glimra.exe", {false, 0, nullptr});
    CZentroApp app(tray_, {});

    EXPECT_EQ(TRUE, app.InitInstance());

    ASSERT_EQ(1u, platform_.Boxes().size());
    EXPECT_EQ("スプラッシュウインドウを起動できません。\n「設定」->「その他の設定」->"
              "「スタートアップに登録する」のチェックを入れなおしてください。\n\n"
              "回復しない場合は再インストール（上書き可）してください。",
              platform_.Boxes()[0].text);
    EXPECT_EQ(static_cast<UINT>(MB_OK), platform_.Boxes()[0].type);
    EXPECT_EQ(12u, tray_.threads.size());
}

TEST_F(TrayStartupTest, TheStartupDelayIsWaitedWithinItsRange)
{
    struct Case {
        const char* stored;
        const char* after;
        DWORD sleep;
    } cases[] = {{nullptr, "1", 1000}, {"0", "1", 1000}, {"1", "1", 1000}, {"300", "300", 300000}};
    for (const Case& c : cases) {
        ::DeleteFileA(IniPath().c_str());
        WriteUsableSettings();
        Write(schema::other::kSection, schema::other::kDisableSplash, "1");
        if (c.stored) Write(schema::other::kSection, schema::other::kStartupDelay, c.stored);
        FakePlatform platform;
        FakeTrayPlatform tray;
        CZentroApp app(tray, {});
        EXPECT_EQ(TRUE, app.InitInstance());
        EXPECT_EQ(c.after, Read(schema::other::kSection, schema::other::kStartupDelay));
        EXPECT_EQ(std::vector<DWORD>{c.sleep}, platform.Sleeps());
    }
}

TEST_F(TrayStartupTest, AStartupDelayOutsideItsRangeEndsTheProcessWithCodeZero)
{
    // "0" is rewritten as 1 in the previous test, but these values end the start. Each gives an
    // error box and an end with code 0, with no sleep, no icon and the stored value left
    // unchanged.
    for (const char* stored : {"301", "-1", "1000"}) {
        ::DeleteFileA(IniPath().c_str());
        WriteUsableSettings();
        Write(schema::other::kSection, schema::other::kStartupDelay, stored);
        FakePlatform platform;
        FakeTrayPlatform tray;
        {
            CZentroApp app(tray, {});
            EXPECT_EQ(FALSE, app.InitInstance());
            EXPECT_EQ(nullptr, app.m_pMainWnd);
        }
        ASSERT_EQ(1u, platform.Boxes().size()) << stored;
        EXPECT_EQ("StartupDelay は １ ～ 300 (秒) に設定する必要があります。",
                  platform.Boxes()[0].text);
        EXPECT_EQ(static_cast<UINT>(MB_ICONERROR), platform.Boxes()[0].type);
        EXPECT_EQ(std::vector<UINT>{0}, platform.EndedWith());
        EXPECT_TRUE(platform.Sleeps().empty());
        EXPECT_EQ(stored, Read(schema::other::kSection, schema::other::kStartupDelay));
        EXPECT_TRUE(tray.notifyCalls.empty());
    }
}

TEST_F(TrayStartupTest, TheFileSortingProgramStartsAfterTheIconWhenAsked)
{
    struct Case {
        const char* startup;
        const char* minimize;
        bool started;
        // File sorting starts only when its start-up value is "1". A minimize value of "1" starts
        // it minimized; "0" or missing starts it normal. It is never waited for.
        int show;
    } cases[] = {{"1", "1", true, SW_SHOWMINIMIZED},
                 {"1", "0", true, SW_SHOWNORMAL},
                 {"1", nullptr, true, SW_SHOWNORMAL},
                 {"0", "1", false, 0},
                 {nullptr, "1", false, 0}};
    for (const Case& c : cases) {
        ::DeleteFileA(IniPath().c_str());
        WriteUsableSettings();
        Write(schema::other::kSection, schema::other::kDisableSplash, "1");
        if (c.startup) Write(schema::filesort::kSection, schema::filesort::kStartup, c.startup);
        if (c.minimize) Write(schema::filesort::kSection, schema::filesort::kMinimize, c.minimize);
        FakePlatform platform;
        // This tray is built on the local platform, so its events and the started programs come
        // from the same fake.
        FakeTrayPlatform tray(platform);
        CZentroApp app(tray, {});
        EXPECT_EQ(TRUE, app.InitInstance());
        auto started = platform.Started();
        ASSERT_EQ(c.started ? 1u : 0u, started.size());
        if (!c.started) continue;
        EXPECT_EQ("Darnevo.exe", started[0].commandLine);
        EXPECT_EQ(c.show, started[0].show);
        EXPECT_FALSE(started[0].waited);
        // Gives the event count for a missing event, as IndexOf does in the fixture.
        auto at = [&tray](const std::string& event) {
            return std::find(tray.events.begin(), tray.events.end(), event) - tray.events.begin();
        };
        EXPECT_LT(at("notify 0"), at("start Darnevo.exe"));
    }
}

// A file-sorting program that cannot start gives one box, and start-up still reaches all twelve
// threads.
TEST_F(TrayStartupTest, AFileSortingProgramThatCannotStartIsReported)
{
    WriteUsableSettings();
    Write(schema::other::kSection, schema::other::kDisableSplash, "1");
    Write(schema::filesort::kSection, schema::filesort::kStartup, "1");
    platform_.ScriptProgram("Darnevo.exe", {false, 0, nullptr});
    CZentroApp app(tray_, {});

    EXPECT_EQ(TRUE, app.InitInstance());

    ASSERT_EQ(1u, platform_.Boxes().size());
    EXPECT_EQ("「ダルネヴォ」を起動できません。", platform_.Boxes()[0].text);
    EXPECT_EQ("オヴェリン", platform_.Boxes()[0].caption);
    EXPECT_EQ(12u, tray_.threads.size());
}

TEST_F(TrayStartupTest, WithoutADefaultPrinterTheProgramRunsWithItsIconButNoThreads)
{
    WriteUsableSettings();
    Write(schema::other::kSection, schema::other::kDisableSplash, "1");
    Write(schema::printer::kSection, schema::printer::kDefaultPrinter, "OldPrinter");
    // The printer lookup fails with this error. The box shows the system text for it, and no
    // thread starts, while the icon is already added and the process id written.
    tray_.printerKnown = false;
    tray_.printerError = ERROR_INVALID_PRINTER_NAME;
    CZentroApp app(tray_, {});

    // The error code is the result, which the framework takes as success.
    EXPECT_EQ(static_cast<BOOL>(ERROR_INVALID_PRINTER_NAME), app.InitInstance());

    ASSERT_EQ(1u, platform_.Boxes().size());
    EXPECT_EQ(SystemErrorText(ERROR_INVALID_PRINTER_NAME), platform_.Boxes()[0].text);
    EXPECT_FALSE(platform_.Boxes()[0].text.empty());
    EXPECT_EQ("オヴェリン - E003", platform_.Boxes()[0].caption);
    EXPECT_EQ(static_cast<UINT>(MB_OK), platform_.Boxes()[0].type);
    EXPECT_TRUE(tray_.threads.empty());
    EXPECT_EQ(1u, tray_.NotifyCallsOf(NIM_ADD).size());
    // The failed lookup leaves the previously stored default printer in place.
    EXPECT_EQ("OldPrinter", Read(schema::printer::kSection, schema::printer::kDefaultPrinter));
    EXPECT_EQ(std::to_string(::GetCurrentProcessId()),
              Read(schema::proc::kSection, schema::proc::kId));
}

TEST_F(TrayStartupTest, AWatchThreadThatCannotStartStopsTheLaterOnesAndEndsTheStart)
{
    WriteUsableSettings();
    Write(schema::other::kSection, schema::other::kDisableSplash, "1");
    // Threads 0 to 5 are attempted in order, and thread 5 fails. No later thread is tried, no box
    // is shown, and start-up returns FALSE.
    tray_.failingThread = 5;
    CZentroApp app(tray_, {});

    EXPECT_EQ(FALSE, app.InitInstance());

    ASSERT_EQ(6u, tray_.threads.size());
    EXPECT_EQ(5, tray_.threads.back().first);
    EXPECT_TRUE(platform_.Boxes().empty());
}

}  // namespace
