// The hidden main window: setting up the icon (computer name, normalised keys, first run,
// printer and folder checks, the add and its retries), the icon's menu, a new taskbar, and the
// three commands with the icon's removal.
#include <gtest/gtest.h>

#include <map>

#include "common/sjis_text.h"
#include "common/watched_folder.h"
#include "framework/win_app.h"
#include "tests/app/fake_tray_platform.h"
#include "tests/app/settings_fixture.h"
#include "tests/support/temp_folder.h"
#include "tray/app/main_wnd.h"

namespace {

// Command ids that Command() puts in the low word of WM_COMMAND's wParam, and that the icon's menu
// test expects as menu item ids, so both uses must stay equal to the window's own ids.
constexpr UINT ID_EXIT = 32783;
constexpr UINT ID_SETTINGS = 32789;
constexpr UINT ID_FILE_SORT = 32796;

// Compared with EXPECT_EQ against the recorded box text, so any change to the window's first-run
// text must be mirrored here character for character.
constexpr char kFirstRunQuestion[] =
    "初期設定で \"監視フォルダー\" の設定が必要です。\n次に表示されるウインドウでパスを設定し、"
    "「設定を適用し保存(S)*」をクリックします。\n\n既存のフォルダーを使用しない場合は"
    "「キャンセル」をクリックし新規にフォルダーを作成してください。";
// Asked both by the exit command and when no watched folder can be read after the settings
// program; several tests expect this exact text.
constexpr char kExitQuestion[] = "オヴェリンを終了します。";

// Drains every message already queued for this thread and returns as soon as the queue is empty,
// without waiting. Tests call it before checking IsWindow, so that queued work has run first.
void PumpMessages()
{
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&message);
}

// A window of another program, found by its title; counts the WM_CLOSE it receives and stays.
class TitledWindow {
public:
    // Registers the window class once per process and then makes a hidden 10 by 10 popup with the
    // given title, so that code under test that looks for that title finds this window.
    explicit TitledWindow(const char* title)
    {
        // The function-local static runs the lambda only on the first construction; later
        // instances reuse the class instead of registering it again.
        static ATOM atom = [] {
            WNDCLASSA windowClass{};
            windowClass.lpfnWndProc = Proc;
            windowClass.hInstance = ::GetModuleHandleA(nullptr);
            windowClass.lpszClassName = "OvelinTestTitled";
            return ::RegisterClassA(&windowClass);
        }();
        (void)atom;
        window_ = ::CreateWindowExA(0, "OvelinTestTitled", title, WS_POPUP, 0, 0, 10, 10,
                                    nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    }
    // Destroying the window at the end of the fixture keeps one window per title alive at a time
    // across tests.
    ~TitledWindow() { ::DestroyWindow(window_); }
    // operator[] inserts a zero count for a window that never got WM_CLOSE, so an untouched window
    // reads as 0.
    int Closes() const { return closes()[window_]; }

private:
    // Proc is static and gets no instance pointer, so counts for all instances live in one
    // process-wide map keyed by window handle.
    static std::map<HWND, int>& closes()
    {
        static std::map<HWND, int> counts;
        return counts;
    }
    // Returning 0 on WM_CLOSE without calling DefWindowProcA keeps the window alive. The same
    // window can then be counted once per close and still exist when the exit tests check it.
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_CLOSE) {
            ++closes()[window];
            return 0;
        }
        return ::DefWindowProcA(window, message, wParam, lParam);
    }
    HWND window_;
};

// Builds the tray window on top of a fresh settings file. The fake tray platform records icon
// calls and menus, and the base fixture's FakePlatform records boxes, started programs and sleeps.
class MainWndTest : public SettingsFileTest {
protected:
    // The window is destroyed and the queue pumped while the fakes still exist. Only after that
    // does the base class remove the settings file.
    void TearDown() override
    {
        wnd_.reset();
        PumpMessages();
        SettingsFileTest::TearDown();
    }

    // Makes the window as start-up does: the application's main window, created hidden.
    void CreateMainWindow()
    {
        // The window is registered as the application's main window before it is created.
        // ASSERT_NE in this void helper only leaves the helper, so the calling test goes on after
        // a failed creation.
        wnd_ = std::make_unique<CMainWnd>(tray_);
        app_.m_pMainWnd = wnd_.get();
        ASSERT_NE(0, wnd_->CreateHidden());
        // The raw handle is kept so tests can check the window with IsWindow after it has ended.
        // It is null when the window was already gone by the time CreateHidden returned.
        window_ = wnd_->m_hWnd;
    }
    // Every test checks results right after this call, so the tests rely on the command being
    // handled within the call.
    void Command(UINT id) { wnd_->Send(WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    // Box texts in the order they were shown, so that a whole sequence of boxes can be compared in
    // one expectation.
    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const RecordedBox& box : platform_.Boxes()) texts.push_back(box.text);
        return texts;
    }

    // A live CWinApp whose m_pMainWnd points at the window under test, as it does at start-up.
    CWinApp app_;
    FakeTrayPlatform tray_;
    std::unique_ptr<CMainWnd> wnd_;
    HWND window_ = nullptr;
};

// Covers the hidden window's title, style, position, size and class style, the single add with its
// record, and what setup writes back to the settings file.
TEST_F(MainWndTest, TheHiddenWindowAddsTheIconWithItsTooltip)
{
    WriteUsableSettings();
    CreateMainWindow();

    // Finding the window by title shows its title is set even though it is never shown.
    EXPECT_EQ(window_, ::FindWindowA(nullptr, "見えないメインウィンドウ"));
    EXPECT_FALSE(::IsWindowVisible(window_));
    // The platform adds WS_CLIPSIBLINGS to every top-level window.
    EXPECT_EQ(static_cast<LONG_PTR>(WS_POPUP),
              ::GetWindowLongPtrA(window_, GWL_STYLE) & ~WS_CLIPSIBLINGS);
    RECT rect;
    ::GetWindowRect(window_, &rect);
    EXPECT_EQ(10, rect.left);
    EXPECT_EQ(10, rect.top);
    EXPECT_EQ(10, rect.right - rect.left);
    EXPECT_EQ(10, rect.bottom - rect.top);
    // GCL_STYLE reads the class style, which is separate from the window style checked above.
    EXPECT_EQ(static_cast<ULONG_PTR>(CS_HREDRAW | CS_VREDRAW), ::GetClassLongPtrA(window_, GCL_STYLE));

    // Exactly one NIM_ADD: with usable settings and no failing result, setup neither retries nor
    // modifies.
    auto adds = tray_.NotifyCallsOf(NIM_ADD);
    ASSERT_EQ(1u, adds.size());
    const NOTIFYICONDATAA& record = adds[0].record;
    EXPECT_EQ(528u, record.cbSize);
    EXPECT_EQ(window_, record.hWnd);
    EXPECT_EQ(0u, record.uID);
    EXPECT_EQ(static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP), record.uFlags);
    EXPECT_EQ(1025u, record.uCallbackMessage);
    EXPECT_EQ(::LoadIconA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(128)), record.hIcon);
    EXPECT_NE(nullptr, record.hIcon);
    // The tooltip ends in a newline, and the same version text is written to the settings file
    // below.
    EXPECT_STREQ("オヴェリン Ver. 7.96\n", record.szTip);

    EXPECT_EQ("Ver. 7.96", Read(schema::proc::kSection, schema::proc::kVersion));
    // No name was set on the fake here, so "PC-A" is the fake platform's own computer name, stored
    // as read.
    EXPECT_EQ("PC-A", Read(schema::proc::kSection, schema::proc::kComputer));
    // With both a watched folder and a printer stored, the first-run question is never asked and
    // no program is started.
    EXPECT_TRUE(platform_.Boxes().empty());
    EXPECT_TRUE(platform_.Started().empty());
}

// For each row the setup rewrites the key. Examples: Debug "2" and "abc" both become "0" while "1"
// stays; an empty Wait becomes "0"; a Retry of "0" or a missing Retry becomes "20" while "7"
// stays.
TEST_F(MainWndTest, SettingUpTheIconNormalisesDebugWaitAndRetry)
{
    struct Case {
        const char* section;
        const char* key;
        const char* stored;  // nullptr: missing
        const char* after;
    } cases[] = {
        {schema::printed::kSection, schema::printed::kDebug, nullptr, "0"},
        {schema::printed::kSection, schema::printed::kDebug, "1", "1"},
        {schema::printed::kSection, schema::printed::kDebug, "2", "0"},
        {schema::printed::kSection, schema::printed::kDebug, "abc", "0"},
        {schema::pdf::kSection, schema::pdf::kWait, nullptr, "0"},
        {schema::pdf::kSection, schema::pdf::kWait, "", "0"},
        {schema::pdf::kSection, schema::pdf::kWait, "5", "5"},
        {schema::pdf::kSection, schema::pdf::kRetry, nullptr, "20"},
        {schema::pdf::kSection, schema::pdf::kRetry, "0", "20"},
        {schema::pdf::kSection, schema::pdf::kRetry, "7", "7"},
    };
    // Each row starts from a deleted file, so a value left by the previous row cannot affect the
    // next one.
    for (const Case& c : cases) {
        ::DeleteFileA(IniPath().c_str());
        WriteUsableSettings();
        if (c.stored) Write(c.section, c.key, c.stored);
        CreateMainWindow();
        // The failure message names the key and the stored value, with "-" standing for a missing
        // key.
        EXPECT_EQ(c.after, Read(c.section, c.key)) << c.key << "=" << (c.stored ? c.stored : "-");
        // Destroying the window and pumping before the next row keeps only one window with the
        // shared title alive at a time.
        wnd_.reset();
        PumpMessages();
    }
}

// The version is still written while the computer key stays absent. This shows the version is
// stored before the name is read and that a failed read ends setup before the icon. The window
// itself lives on.
TEST_F(MainWndTest, AnUnreadableComputerNameLeavesTheProgramWithoutIcon)
{
    WriteUsableSettings();
    platform_.SetComputerName(std::nullopt);
    CreateMainWindow();

    EXPECT_EQ(std::vector<std::string>{"コンピューター名を取得できません。"}, BoxTexts());
    EXPECT_EQ(static_cast<UINT>(MB_ICONERROR), platform_.Boxes()[0].type);
    EXPECT_EQ("オヴェリン", platform_.Boxes()[0].caption);
    EXPECT_TRUE(tray_.notifyCalls.empty());
    EXPECT_EQ("Ver. 7.96", Read(schema::proc::kSection, schema::proc::kVersion));
    EXPECT_EQ("<missing>", Read(schema::proc::kSection, schema::proc::kComputer));
    EXPECT_TRUE(::IsWindow(window_));
}

// A double-byte name gives one warning box, and setup still stores the name and adds the icon.
TEST_F(MainWndTest, ADoubleByteComputerNameIsWarnedOnceAndTheIconIsAdded)
{
    WriteUsableSettings();
    platform_.SetComputerName(std::string("ＰＣ１"));
    CreateMainWindow();

    ASSERT_EQ(1u, platform_.Boxes().size());
    EXPECT_EQ("コンピュータ名「 ＰＣ１ 」に全角文字が含まれており正常動作しない可能性があります。"
              "\n許可されている半角英数文字に変更してください。",
              platform_.Boxes()[0].text);
    EXPECT_EQ(static_cast<UINT>(MB_ICONWARNING), platform_.Boxes()[0].type);
    EXPECT_EQ("ＰＣ１", Read(schema::proc::kSection, schema::proc::kComputer));
    EXPECT_EQ(1u, tray_.NotifyCallsOf(NIM_ADD).size());
}

// The stored printer but no watched folder is what triggers the first-run question. Cancel ends
// setup before any program is started or icon added, and the window still exists.
TEST_F(MainWndTest, FirstRunCancelledLeavesTheProgramWithoutIcon)
{
    Write(schema::printer::kSection, schema::printer::kName, "TestPrinter");
    // Answers are queued; each recorded box consumes the next one in order.
    platform_.AnswerNextBox(IDCANCEL);
    CreateMainWindow();

    ASSERT_EQ(1u, platform_.Boxes().size());
    RecordedBox box = platform_.Boxes()[0];
    EXPECT_EQ(kFirstRunQuestion, box.text);
    EXPECT_EQ("オヴェリン", box.caption);
    EXPECT_EQ(static_cast<UINT>(MB_ICONWARNING | MB_OKCANCEL), box.type);
    EXPECT_EQ(17, box.language);
    EXPECT_TRUE(platform_.Started().empty());
    EXPECT_TRUE(tray_.notifyCalls.empty());
    EXPECT_TRUE(::IsWindow(window_));
}

// The scripted run starts, exits with 0 and runs the lambda. The lambda writes a folder, so setup,
// which waits for the program, finds the folder afterwards and adds the icon.
TEST_F(MainWndTest, FirstRunRunsTheSettingsProgramAndWaitsForIt)
{
    Write(schema::printer::kSection, schema::printer::kName, "TestPrinter");
    // The user sets a folder in the settings program and saves.
    platform_.ScriptProgram("OvelinUI.exe", {true, 0, [this] {
                                  Write(schema::watch::kSection, schema::watch::kPath,
                                        "C:\\chosen");
                              }});
    CreateMainWindow();

    auto started = platform_.Started();
    ASSERT_EQ(1u, started.size());
    EXPECT_EQ("OvelinUI.exe", started[0].commandLine);
    EXPECT_EQ(SW_SHOW, started[0].show);
    EXPECT_TRUE(started[0].waited);
    EXPECT_EQ(std::vector<std::string>{kFirstRunQuestion}, BoxTexts());
    EXPECT_EQ(1u, tray_.NotifyCallsOf(NIM_ADD).size());
}

// Each row gets its own FakePlatform and FakeTrayPlatform. The boxes land in the local platform,
// so the code under test reports to the latest one built. Box 0 is the first-run question and box
// 1 is the failure.
TEST_F(MainWndTest, FirstRunStopsWhenTheSettingsProgramCannotRunOrRunsAlready)
{
    struct Case {
        bool starts;
        int exitCode;
        const char* box;
    } cases[] = {{false, 0, "オヴェリンの設定プログラムを起動できません。"},
                 {true, 2, "設定ウインドウは実行中です。"}};
    for (const Case& c : cases) {
        FakePlatform platform;
        FakeTrayPlatform tray;
        platform.ScriptProgram("OvelinUI.exe", {c.starts, c.exitCode, [this] {
                                                   Write(schema::watch::kSection,
                                                         schema::watch::kPath, "C:\\chosen");
                                               }});
        ::DeleteFileA(IniPath().c_str());
        Write(schema::printer::kSection, schema::printer::kName, "TestPrinter");
        // A stack window for this row only, destroyed at the end of the iteration.
        CMainWnd wnd(tray);
        app_.m_pMainWnd = &wnd;
        ASSERT_NE(0, wnd.CreateHidden());
        ASSERT_EQ(2u, platform.Boxes().size());
        EXPECT_EQ(c.box, platform.Boxes()[1].text);
        EXPECT_EQ("オヴェリン", platform.Boxes()[1].caption);
        EXPECT_EQ(static_cast<UINT>(MB_OK), platform.Boxes()[1].type);
        EXPECT_TRUE(tray.notifyCalls.empty());
        // Clearing the pointer keeps app_ from referring to the window that is about to be
        // destroyed.
        app_.m_pMainWnd = nullptr;
    }
}

// The default scripted run leaves no folder, so after the first-run OK comes the folder error and
// then the end question. Cancel keeps the program running without an icon.
TEST_F(MainWndTest, WithoutAFolderAfterTheSettingsProgramTheEndQuestionIsAsked)
{
    Write(schema::printer::kSection, schema::printer::kName, "TestPrinter");
    platform_.AnswerNextBox(IDOK);      // first-run question
    platform_.AnswerNextBox(IDOK);      // "監視フォルダー名を取得できません。"
    platform_.AnswerNextBox(IDCANCEL);  // the end question
    CreateMainWindow();
    PumpMessages();

    EXPECT_EQ((std::vector<std::string>{kFirstRunQuestion, "監視フォルダー名を取得できません。",
                                        kExitQuestion}),
              BoxTexts());
    EXPECT_TRUE(tray_.notifyCalls.empty());
    EXPECT_TRUE(::IsWindow(window_));  // Cancel: the program goes on without icon

    // OK ends the program.
    platform_.AnswerNextBox(IDOK);
    platform_.AnswerNextBox(IDOK);
    platform_.AnswerNextBox(IDOK);
    // InitTray can be called again directly, repeating the whole setup. With OK on the end
    // question the window ends, which the check sees after the queue is pumped.
    wnd_->InitTray();
    PumpMessages();
    EXPECT_FALSE(::IsWindow(window_));
}

// With a folder but no printer there is no first-run question, only the printer box, and no icon
// call at all.
TEST_F(MainWndTest, WithoutAPrinterNoIconIsAdded)
{
    Write(schema::watch::kSection, schema::watch::kPath, "C:\\watched");
    CreateMainWindow();

    EXPECT_EQ(std::vector<std::string>{"プリンター名を取得できません。"}, BoxTexts());
    EXPECT_EQ(static_cast<UINT>(MB_OK), platform_.Boxes()[0].type);
    EXPECT_TRUE(tray_.notifyCalls.empty());
}

// Results are consumed one per notify call. A failed add is tried again as a modify; when both
// fail, setup sleeps 4000 ms, adds again and modifies again. Here the last modify succeeds, so no
// box is shown and the window stays.
TEST_F(MainWndTest, AFailedAddIsTriedAgainAsModifyAndAfterFourSeconds)
{
    WriteUsableSettings();
    tray_.notifyResults = {{false, ERROR_ACCESS_DENIED},  // add
                           {false, ERROR_ACCESS_DENIED},  // modify
                           {false, ERROR_ACCESS_DENIED},  // add after 4 s
                           {true, 0}};                    // modify
    CreateMainWindow();

    std::vector<DWORD> messages;
    for (const NotifyCall& call : tray_.notifyCalls) messages.push_back(call.message);
    EXPECT_EQ((std::vector<DWORD>{NIM_ADD, NIM_MODIFY, NIM_ADD, NIM_MODIFY}), messages);
    EXPECT_EQ(std::vector<DWORD>{4000}, platform_.Sleeps());
    EXPECT_TRUE(platform_.Boxes().empty());
    EXPECT_TRUE(::IsWindow(window_));
}

// ERROR_TIMEOUT on the first add stops at once, with no modify and no sleep. The application box
// is shown and the window is destroyed during creation, so window_ stays null.
TEST_F(MainWndTest, AnAddThatTimesOutEndsTheProgramWithTheApplicationBox)
{
    WriteUsableSettings();
    tray_.notifyResults = {{false, ERROR_TIMEOUT}};
    CreateMainWindow();

    ASSERT_EQ(1u, platform_.Boxes().size());
    RecordedBox box = platform_.Boxes()[0];
    EXPECT_TRUE(box.appBox);
    EXPECT_EQ("通知領域にアイコンを登録できませんでした。", box.text);
    EXPECT_EQ("app_main_wnd", box.caption);
    EXPECT_EQ(static_cast<UINT>(MB_ICONWARNING), box.type);
    // The window is gone already, and its end removed the icon with the kept handle.
    EXPECT_EQ(nullptr, window_);
    auto adds = tray_.NotifyCallsOf(NIM_ADD);
    auto deletes = tray_.NotifyCallsOf(NIM_DELETE);
    ASSERT_EQ(1u, adds.size());
    ASSERT_EQ(1u, deletes.size());
    EXPECT_FALSE(::IsWindow(adds[0].record.hWnd));
    EXPECT_EQ(adds[0].record.hWnd, deletes[0].record.hWnd);
}

// The mouse message arrives in lParam of WM_TRAY_NOTIFY. Only the left and right button presses
// open a menu; moves, releases and double-clicks do nothing. That gives exactly two tracked menus.
TEST_F(MainWndTest, APressOnTheIconOpensMenu130AtTheCursor)
{
    WriteUsableSettings();
    CreateMainWindow();

    for (LPARAM press : {WM_LBUTTONDOWN, WM_RBUTTONDOWN}) {
        wnd_->Send(WM_TRAY_NOTIFY, 0, press);
    }
    for (LPARAM other : {WM_MOUSEMOVE, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONUP}) {
        wnd_->Send(WM_TRAY_NOTIFY, 0, other);
    }

    ASSERT_EQ(2u, tray_.trackedMenus.size());
    for (size_t i = 0; i < 2; ++i) {
        const std::vector<MenuItem>& items = tray_.trackedMenus[i];
        ASSERT_EQ(4u, items.size());
        EXPECT_EQ(ID_FILE_SORT, items[0].id);
        EXPECT_EQ("ダルネヴォ(&F)...", items[0].text);
        EXPECT_TRUE(items[0].enabled);
        EXPECT_EQ(ID_SETTINGS, items[1].id);
        EXPECT_EQ("設定(&S)...", items[1].text);
        // Id 0 at index 2 is the separator between the settings entry and the exit entry.
        EXPECT_EQ(0u, items[2].id);
        EXPECT_EQ(ID_EXIT, items[3].id);
        EXPECT_EQ("オヴェリンの終了(&X)", items[3].text);
        EXPECT_EQ(window_, tray_.menuOwners[i]);
    }
}

// The stored values are overwritten and the fake's name changed after creation. This shows that
// the TaskbarCreated message reruns the whole setup, with a second add and freshly written values.
TEST_F(MainWndTest, ANewTaskbarSetsTheIconUpAgain)
{
    WriteUsableSettings();
    CreateMainWindow();
    Write(schema::proc::kSection, schema::proc::kVersion, "old");
    Write(schema::proc::kSection, schema::proc::kComputer, "old");
    platform_.SetComputerName(std::string("PC-B"));

    wnd_->Send(::RegisterWindowMessageA("TaskbarCreated"));

    EXPECT_EQ(2u, tray_.NotifyCallsOf(NIM_ADD).size());
    EXPECT_EQ("Ver. 7.96", Read(schema::proc::kSection, schema::proc::kVersion));
    EXPECT_EQ("PC-B", Read(schema::proc::kSection, schema::proc::kComputer));
}

// Two watched folders, folder 0 under the plain path key and folder 1 under "path1", each with a
// management folder and a computer-name file. A mail.bat sits in the settings folder. The titled
// windows are members, so they exist before SetUp creates the tray window.
class MainWndExitTest : public MainWndTest {
protected:
    void SetUp() override
    {
        MainWndTest::SetUp();
        ASSERT_TRUE(ComputerNameFilePath(folder0_.path().c_str(), computerFile0_));
        ASSERT_TRUE(ComputerNameFilePath(folder1_.path().c_str(), computerFile1_));
        for (const TempFolder* folder : {&folder0_, &folder1_}) {
            char management[MAX_PATH];
            ASSERT_TRUE(ManagementFolderPath(folder->path().c_str(), management));
            // CreateDirectoryA fails on an existing folder, so this relies on each TempFolder
            // being fresh.
            ASSERT_TRUE(::CreateDirectoryA(management, nullptr));
        }
        // Only the existence of these files is checked later, so their contents do not matter.
        ASSERT_TRUE(WriteFileBytes(computerFile0_, "[x]\r\n"));
        ASSERT_TRUE(WriteFileBytes(computerFile1_, "[x]\r\n"));
        char mail[MAX_PATH];
        ASSERT_TRUE(settings::SettingsFolderFile("mail.bat", mail, "test"));
        mailBat_ = mail;
        ASSERT_TRUE(WriteFileBytes(mailBat_, "@echo off\r\n"));
        Write(schema::watch::kSection, schema::watch::kPath, folder0_.path().c_str());
        Write(schema::watch::kSection, "path1", folder1_.path().c_str());
        Write(schema::printer::kSection, schema::printer::kName, "TestPrinter");
        CreateMainWindow();
    }
    // The exit command deletes mail.bat only on OK, so the Cancel test needs this cleanup.
    void TearDown() override
    {
        ::DeleteFileA(mailBat_.c_str());
        MainWndTest::TearDown();
    }

    TempFolder folder0_;
    TempFolder folder1_;
    char computerFile0_[MAX_PATH] = "";
    char computerFile1_[MAX_PATH] = "";
    std::string mailBat_;
    // The window under test finds these windows by their exact titles, so a title change in the
    // code under test must be mirrored here.
    TitledWindow settings_{"オヴェリンの設定"};
    TitledWindow multiFolder_{"複数の監視フォルダーの設定"};
    TitledWindow versionChecker_{"更新 ?"};
    TitledWindow mailSettings_{"メール送信の設定"};
    TitledWindow fileSort_{"ダルネヴォ"};
};

// Cancel still sends WM_CLOSE to the settings, multi-folder and update-check windows, but not to
// the mail-settings or file-sort windows. Files, window and icon all stay.
TEST_F(MainWndExitTest, CancelClosesOnlyTheSettingsWindowsAndKeepsRunning)
{
    platform_.AnswerNextBox(IDCANCEL);
    Command(ID_EXIT);
    PumpMessages();

    ASSERT_EQ(1u, platform_.Boxes().size());
    RecordedBox box = platform_.Boxes()[0];
    EXPECT_EQ(kExitQuestion, box.text);
    EXPECT_EQ("オヴェリン", box.caption);
    EXPECT_EQ(static_cast<UINT>(MB_OKCANCEL), box.type);
    EXPECT_EQ(1, settings_.Closes());
    EXPECT_EQ(1, multiFolder_.Closes());
    EXPECT_EQ(1, versionChecker_.Closes());
    EXPECT_EQ(0, mailSettings_.Closes());
    EXPECT_EQ(0, fileSort_.Closes());
    EXPECT_TRUE(FileExists(mailBat_));
    EXPECT_TRUE(FileExists(computerFile0_));
    EXPECT_TRUE(::IsWindow(window_));
    EXPECT_TRUE(tray_.NotifyCallsOf(NIM_DELETE).empty());
}

// OK closes all five windows and deletes mail.bat and only folder 0's computer-name file. It
// removes the icon with the same cbSize, window and id as the add, then ends the window.
TEST_F(MainWndExitTest, OkClosesEverythingDeletesTheFilesOfFolderZeroAndEnds)
{
    Command(ID_EXIT);
    PumpMessages();

    EXPECT_EQ(std::vector<std::string>{kExitQuestion}, BoxTexts());
    for (const TitledWindow* other :
         {&settings_, &multiFolder_, &versionChecker_, &mailSettings_, &fileSort_}) {
        EXPECT_EQ(1, other->Closes());
    }
    EXPECT_FALSE(FileExists(mailBat_));
    EXPECT_FALSE(FileExists(computerFile0_));
    EXPECT_TRUE(FileExists(computerFile1_));
    EXPECT_FALSE(::IsWindow(window_));
    auto deletes = tray_.NotifyCallsOf(NIM_DELETE);
    ASSERT_EQ(1u, deletes.size());
    EXPECT_EQ(528u, deletes[0].record.cbSize);
    // window_ still holds the old handle value, which is compared with the handle used for the
    // delete.
    EXPECT_EQ(window_, deletes[0].record.hWnd);
    EXPECT_EQ(0u, deletes[0].record.uID);
}

// The queued Cancel answers the first-run question. Box 1 is the command's own warning, and no
// program is started.
TEST_F(MainWndTest, TheSettingsCommandWithoutAFolderOnlyWarns)
{
    Write(schema::printer::kSection, schema::printer::kName, "TestPrinter");
    platform_.AnswerNextBox(IDCANCEL);  // no first run for this test
    CreateMainWindow();
    Command(ID_SETTINGS);

    ASSERT_EQ(2u, platform_.Boxes().size());
    RecordedBox box = platform_.Boxes()[1];
    EXPECT_EQ("\"監視フォルダー\"が設定されていません。\n印刷プログラムの設定タブで\"監視フォルダー\""
              "のパスを設定して、「設定を適用し保存(S)*」をクリックしてください。",
              box.text);
    EXPECT_EQ(static_cast<UINT>(MB_ICONWARNING), box.type);
    EXPECT_EQ(17, box.language);
    EXPECT_TRUE(platform_.Started().empty());
}

// A STILL_ACTIVE exit code means the settings program is still running. The command does not wait
// for it, and refreshes the icon with a single modify carrying the same tooltip.
TEST_F(MainWndTest, TheSettingsCommandStartsTheSettingsProgramAndRefreshesTheIcon)
{
    WriteUsableSettings();
    CreateMainWindow();
    platform_.ScriptProgram("OvelinUI.exe", {true, STILL_ACTIVE, nullptr});
    Command(ID_SETTINGS);

    auto started = platform_.Started();
    ASSERT_EQ(1u, started.size());
    EXPECT_EQ("OvelinUI.exe", started[0].commandLine);
    EXPECT_EQ(SW_SHOW, started[0].show);
    EXPECT_FALSE(started[0].waited);
    auto modifies = tray_.NotifyCallsOf(NIM_MODIFY);
    ASSERT_EQ(1u, modifies.size());
    EXPECT_STREQ("オヴェリン Ver. 7.96\n", modifies[0].record.szTip);
    EXPECT_EQ(window_, modifies[0].record.hWnd);
    EXPECT_TRUE(platform_.Boxes().empty());
}

// One window serves every row. Each row builds a new FakePlatform, so the boxes are read from it,
// and clears the tray's calls so that only this row's calls are seen. The empty printer value in
// the last row produces the printer box.
TEST_F(MainWndTest, TheSettingsCommandStopsOnAFailedStartARunningProgramOrNoPrinter)
{
    struct Case {
        bool starts;
        int exitCode;
        bool printer;
        const char* box;
    } cases[] = {{false, 0, true, "オヴェリンの設定プログラムを起動できません。"},
                 {true, 2, true, "設定ウインドウは実行中です。"},
                 {true, STILL_ACTIVE, false, "プリンター名を取得できません。"}};
    WriteUsableSettings();
    CreateMainWindow();
    for (const Case& c : cases) {
        FakePlatform platform;
        tray_.notifyCalls.clear();
        platform.ScriptProgram("OvelinUI.exe", {c.starts, c.exitCode, nullptr});
        Write(schema::printer::kSection, schema::printer::kName, c.printer ? "TestPrinter" : "");
        Command(ID_SETTINGS);
        ASSERT_EQ(1u, platform.Boxes().size());
        EXPECT_EQ(c.box, platform.Boxes()[0].text);
        EXPECT_EQ(static_cast<UINT>(MB_OK), platform.Boxes()[0].type);
        EXPECT_TRUE(tray_.notifyCalls.empty());
    }
}

// The refresh retries only with modify: modify, modify again, a 4000 ms sleep and a third modify.
// The timeout on the third one removes the icon, shows the application box and ends the window.
TEST_F(MainWndTest, TheSettingsCommandsIconRefreshRetriesAndEndsOnATimeout)
{
    WriteUsableSettings();
    CreateMainWindow();
    tray_.notifyCalls.clear();
    tray_.notifyResults = {{false, ERROR_ACCESS_DENIED},  // modify
                           {false, ERROR_ACCESS_DENIED},  // modify again
                           {false, ERROR_TIMEOUT}};       // modify after 4 s
    Command(ID_SETTINGS);

    std::vector<DWORD> messages;
    for (const NotifyCall& call : tray_.notifyCalls) messages.push_back(call.message);
    EXPECT_EQ((std::vector<DWORD>{NIM_MODIFY, NIM_MODIFY, NIM_MODIFY, NIM_DELETE}), messages);
    EXPECT_EQ(std::vector<DWORD>{4000}, platform_.Sleeps());
    ASSERT_EQ(1u, platform_.Boxes().size());
    EXPECT_TRUE(platform_.Boxes()[0].appBox);
    EXPECT_EQ("通知領域にアイコンを登録できませんでした。", platform_.Boxes()[0].text);
    EXPECT_FALSE(::IsWindow(window_));
}

// The first run succeeds with the fake's default result. The second returns the set result and
// produces the only box. The program is looked for in the folder of this executable, with no owner
// window and no parameters.
TEST_F(MainWndTest, TheFileSortCommandOpensDarnevoBesideTheProgram)
{
    WriteUsableSettings();
    CreateMainWindow();
    char self[MAX_PATH];
    ::GetModuleFileNameA(nullptr, self, sizeof self);

    Command(ID_FILE_SORT);
    platform_.SetShellRunResult(2);  // ERROR_FILE_NOT_FOUND
    Command(ID_FILE_SORT);

    auto runs = platform_.ShellRuns();
    ASSERT_EQ(2u, runs.size());
    EXPECT_EQ(SplitPath(self).folder + "Darnevo.exe", runs[0].file);
    EXPECT_EQ("open", runs[0].verb);
    EXPECT_EQ(nullptr, runs[0].owner);
    EXPECT_EQ("", runs[0].parameters);
    EXPECT_EQ(SW_SHOWNORMAL, runs[0].show);
    EXPECT_EQ(std::vector<std::string>{"「ダルネヴォ」を起動できません。"}, BoxTexts());
    EXPECT_EQ("オヴェリン", platform_.Boxes()[0].caption);
}

}  // namespace
