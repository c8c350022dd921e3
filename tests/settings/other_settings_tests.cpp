// The third tab and the companion programs: the start-up shortcut read back through the shell
// link object, the start-up notice, the mail switches, the mail-settings program, the log
// folder, the version checker and the multi-folder program.
#include <objbase.h>
#include <shlobj.h>

#include <optional>

#include "common/scoped_handles.h"
#include "tests/settings/settings_dialog_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_machine.h"

namespace {

// Adds the current default printer and a monitored folder to every test's ini, so the load asks no
// default-printer question.
class OtherSettings : public SettingsDialogTest {
protected:
    void SetUp() override
    {
        SettingsDialogTest::SetUp();
        Write("プリンター", "DefaultPrinter", DefaultPrinterName());
        Write("監視フォルダー", "path", "C:\\監視");
    }
};

// The fields read back from a shortcut file.
struct LinkContent {
    std::string target;
    std::string workingFolder;
    int showCommand = 0;
};

// Loads a shortcut through the shell link COM object. It returns nullopt when the object cannot be
// created or the file does not load, for example the "stale" bytes written below.
std::optional<LinkContent> ReadLink(const std::string& path)
{
    // COM stays initialized only for the span of this function.
    ScopedCoInit com;
    IShellLinkA* link = nullptr;
    if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                  reinterpret_cast<void**>(&link)))) {
        return std::nullopt;
    }
    IPersistFile* file = nullptr;
    link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
    wchar_t wide[MAX_PATH];
    ::MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH);
    std::optional<LinkContent> content;
    if (SUCCEEDED(file->Load(wide, STGM_READ))) {
        char text[MAX_PATH] = "";
        LinkContent read;
        link->GetPath(text, MAX_PATH, nullptr, 0);
        read.target = text;
        link->GetWorkingDirectory(text, MAX_PATH);
        read.workingFolder = text;
        link->GetShowCmd(&read.showCommand);
        // Set only after Load succeeds, so a file that is not a link yields nullopt.
        content = read;
    }
    file->Release();
    link->Release();
    return content;
}

// Returns the running executable's folder with its trailing backslash; for example, "C:\\a\\t.exe"
// gives "C:\\a\\".
std::string OwnFolder()
{
    char own[MAX_PATH] = "";
    ::GetModuleFileNameA(nullptr, own, MAX_PATH);
    std::string path = own;
    return path.substr(0, path.find_last_of('\\') + 1);
}

TEST_F(OtherSettings, SaveWritesOrDeletesTheStartupShortcut)
{
    // Clicking the start-up switch shows a notice, and this answer closes it.
    platform_.AnswerNextBox(IDOK);  // the start-up notice
    RunDialog([&](OpenSettingsDialog& d) {
        d.Click(IDC_STARTUP_CHECK);
        d.Click(IDC_APPLY_SAVE);
    });
    EXPECT_EQ("1", Read("その他の設定", "Startup"));
    std::optional<LinkContent> link = ReadLink(StartupShortcut());
    ASSERT_TRUE(link.has_value()) << StartupShortcut();
    EXPECT_EQ(OwnFolder() + "Ovelin.exe", link->target);
    char windows[MAX_PATH] = "";
    ::GetWindowsDirectoryA(windows, MAX_PATH);
    // The shortcut's working folder is the Windows directory, not the program's folder.
    EXPECT_EQ(windows, link->workingFolder);
    EXPECT_EQ(SW_SHOWNORMAL, link->showCommand);

    // Still on: replaced at the next save; then off: deleted, also when already gone.
    ASSERT_TRUE(WriteFileBytes(StartupShortcut(), "stale"));
    RunDialog([&](OpenSettingsDialog& d) {
        EXPECT_TRUE(d.Checked(IDC_STARTUP_CHECK));
        d.Click(IDC_APPLY_SAVE);
        // The save replaced the "stale" bytes with a real link.
        EXPECT_TRUE(ReadLink(StartupShortcut()).has_value());
        d.Click(IDC_STARTUP_CHECK);
        d.Click(IDC_APPLY_SAVE);
        EXPECT_FALSE(FileExists(StartupShortcut()));
        // A save with the switch off still succeeds when the shortcut is already gone.
        d.Click(IDC_APPLY_SAVE);
    });
    EXPECT_EQ("0", Read("その他の設定", "Startup"));
}

TEST_F(OtherSettings, StartupSwitchShowsItsNoticeAtEveryClick)
{
    RunDialog([&](OpenSettingsDialog& d) {
        d.Click(IDC_STARTUP_CHECK);
        d.Click(IDC_STARTUP_CHECK);
        // Two clicks bring the switch back to its first value but leave the marker set.
        EXPECT_TRUE(d.Marked());
    });
    std::vector<RecordedBox> boxes = Boxes();
    ASSERT_EQ(2u, boxes.size());
    for (const RecordedBox& box : boxes) {
        ExpectBox(box,
                  "注意：「タスクマネージャー」->「スタートアップ」で有効/無効の設定があればそちら"
                  "が優先されます。",
                  "オヴェリン", MB_OK, 0);
    }
    EXPECT_EQ("0", Read("その他の設定", "Startup"));  // nothing written before the save
}

TEST_F(OtherSettings, SendMailSwitchNeedsTheFiveMailSettings)
{
    const char* keys[] = {"Server", "Port", "User", "Pass", "Subject"};
    const struct {
        const char* name;
        const char* missing;  // nullptr: all five set
        bool sendMailBefore;
        const char* box;
    } cases[] = {
        {"on, Server missing", "Server", false, "メール (smtp) サーバーが設定されていません。"},
        {"on, Port missing", "Port", false, "SMTP ポート番号が設定されていません。"},
        {"on, User missing", "User", false,
         "ユーザアドレス(ユーザーアカウント)が設定されていません。"},
        {"on, Pass missing", "Pass", false, "パスワードが設定されていません。"},
        {"on, only Subject missing", "Subject", false, "メール件名が設定されていません。"},
        {"on, all set", nullptr, false, nullptr},
        {"off, all set", nullptr, true, nullptr},
        {"off, Port missing", "Port", true, "SMTP ポート番号が設定されていません。"},
    };
    for (const auto& c : cases) {
        FakePlatform platform;
        for (const char* key : keys) {
            // Only the row's named key is left empty; every other key holds "x".
            Write("メール", key, c.missing && std::string(key) == c.missing ? "" : "x");
        }
        // An empty ToAddress still lets the "all set" rows pass, so it is not one of the required
        // keys.
        Write("メール", "ToAddress", "");
        Write("メール", "SendMail", c.sendMailBefore ? "1" : "0");
        RunDialog([&](OpenSettingsDialog& d) {
            d.Click(IDC_SEND_MAIL_CHECK);
            bool accepted = c.box == nullptr;
            // An accepted click flips the switch and sets the marker. A refused click leaves the
            // switch off and the marker unset, even when the switch was on before, as in the last
            // row.
            EXPECT_EQ(accepted && !c.sendMailBefore, d.Checked(IDC_SEND_MAIL_CHECK)) << c.name;
            EXPECT_EQ(accepted && !c.sendMailBefore, d.Enabled(IDC_ERRORS_ONLY_CHECK)) << c.name;
            EXPECT_EQ(accepted, d.Marked()) << c.name;
        });
        std::vector<RecordedBox> boxes = platform.Boxes();
        ASSERT_EQ(c.box ? 1u : 0u, boxes.size()) << c.name;
        if (c.box) ExpectBox(boxes[0], c.box, "オヴェリン", MB_OK, 0, c.name);
    }
}

// The send-mail switch is taken from its box at every click: a showing of the values (the
// folder browser choosing the folder already shown) leaves the box as the click left it, while
// the log switch, taken only by the save, shows its stored value again. The save writes the box.
TEST_F(OtherSettings, SendMailSwitchKeepsItsClickAcrossAShowingAndIsSavedAsShown)
{
    const char* keys[] = {"Server", "Port", "User", "Pass", "Subject"};
    const struct {
        const char* name;
        bool before;
        const char* missing;  // nullptr: all five set
        bool after;
    } cases[] = {
        {"turned on", false, nullptr, true},
        {"turned off", true, nullptr, false},
        {"refused", false, "Pass", false},
    };
    for (const auto& c : cases) {
        FakePlatform platform;
        for (const char* key : keys) {
            Write("メール", key, c.missing && std::string(key) == c.missing ? "" : "x");
        }
        Write("メール", "SendMail", c.before ? "1" : "0");
        Write("印刷済みファイル", "Log", "0");
        // The folder browser returns the folder already stored, which causes the showing of the
        // values that the comment above describes.
        platform.AnswerFolderBrowser("C:\\監視");
        RunDialog([&](OpenSettingsDialog& d) {
            d.Click(IDC_SEND_MAIL_CHECK);
            d.Click(IDC_LOG_CHECK);
            d.Click(IDC_BROWSE_FOLDER);
            EXPECT_EQ(c.after, d.Checked(IDC_SEND_MAIL_CHECK)) << c.name;
            EXPECT_EQ(c.after, d.Enabled(IDC_ERRORS_ONLY_CHECK)) << c.name;
            // The showing undoes the log click, because the log switch is taken only at the save.
            EXPECT_FALSE(d.Checked(IDC_LOG_CHECK)) << c.name;
            d.Click(IDC_APPLY_SAVE);
            EXPECT_EQ(c.after, d.Checked(IDC_SEND_MAIL_CHECK)) << c.name;
        });
        EXPECT_EQ(c.after ? "1" : "0", Read("メール", "SendMail")) << c.name;
        EXPECT_EQ("0", Read("印刷済みファイル", "Log")) << c.name;
    }
}

TEST_F(OtherSettings, MailSettingsProgramIsShownAndWaitedFor)
{
    const struct {
        const char* name;
        bool starts;
        int exitCode;
        const char* box;
    } cases[] = {
        {"ends", true, 0, nullptr},
        {"already running", true, 2, "OvSendMail.exeは実行中です。"},
        {"cannot start", false, 0, "OvSendMail.exe を実行できません。"},
    };
    for (const auto& c : cases) {
        FakePlatform platform;
        bool ran = false;
        // Scripts whether the program starts, its exit code, and a callback that runs when it is
        // started.
        platform.ScriptProgram("OvSendMail.exe", {c.starts, c.exitCode, [&] { ran = true; }});
        RunDialog([&](OpenSettingsDialog& d) { d.Click(IDC_MAIL_SETTINGS); });
        std::vector<StartedCommand> started = platform.Started();
        ASSERT_EQ(1u, started.size()) << c.name;
        EXPECT_EQ("OvSendMail.exe", started[0].commandLine);
        // The exit code 2 leads to the "already running" box; a program that cannot start gives a
        // different box.
        EXPECT_EQ(SW_SHOW, started[0].show);
        EXPECT_EQ(c.starts, ran) << c.name;
        std::vector<RecordedBox> boxes = platform.Boxes();
        ASSERT_EQ(c.box ? 1u : 0u, boxes.size()) << c.name;
        if (c.box) ExpectBox(boxes[0], c.box, "オヴェリン", MB_OK, 0, c.name);
    }
}

TEST_F(OtherSettings, LogFolderIsMadeAndExplored)
{
    char common[MAX_PATH] = "";
    ::SHGetSpecialFolderPathA(nullptr, common, CSIDL_COMMON_APPDATA, FALSE);
    std::string log = std::string(common) + "\\Ovelin\\Log";
    // Removing the tree first shows that the click creates the log folder.
    RemoveTree(std::string(common) + "\\Ovelin");
    RunDialog([&](OpenSettingsDialog& d) { d.Click(IDC_OPEN_LOG_FOLDER); });
    EXPECT_TRUE(FolderExists(log));
    std::vector<RecordedShellRun> runs = platform_.ShellRuns();
    ASSERT_EQ(1u, runs.size());
    EXPECT_EQ("explore", runs[0].verb);
    EXPECT_EQ(log, runs[0].file);
    EXPECT_EQ(SW_SHOWNORMAL, runs[0].show);
    EXPECT_TRUE(Boxes().empty());

    // A shell result of 0 makes the explore fail, which shows the error box.
    platform_.SetShellRunResult(0);
    RunDialog([&](OpenSettingsDialog& d) { d.Click(IDC_OPEN_LOG_FOLDER); });
    ASSERT_EQ(1u, Boxes().size());
    ExpectBox(Boxes()[0], "ログフォルダーを開くことができません。", "オヴェリンの設定",
              MB_ICONERROR, LANG_JAPANESE);
}

TEST_F(OtherSettings, VersionCheckerIsOpenedByFullPathUnlessItsWindowExists)
{
    TitledWindow checker("更新 ?");
    ::ShowWindow(checker.Handle(), SW_HIDE);
    RunDialog([&](OpenSettingsDialog& d) { d.Click(IDC_UPDATE_CHECK); });
    EXPECT_TRUE(::IsWindowVisible(checker.Handle()));
    EXPECT_TRUE(platform_.ShellRuns().empty());

    // With no window found under this title, the click opens the checker by its full path.
    platform_.SetWindow("更新 ?", nullptr);
    // A result of 32 is treated as a failure, which brings the box checked below.
    platform_.SetShellRunResult(32);
    RunDialog([&](OpenSettingsDialog& d) { d.Click(IDC_UPDATE_CHECK); });
    std::vector<RecordedShellRun> runs = platform_.ShellRuns();
    ASSERT_EQ(1u, runs.size());
    EXPECT_EQ("open", runs[0].verb);
    EXPECT_EQ(OwnFolder() + "Halvort.exe", runs[0].file);
    EXPECT_EQ(SW_SHOW, runs[0].show);
    ASSERT_EQ(1u, Boxes().size());
    ExpectBox(Boxes()[0], "Halvort.exe を開けません。", "オヴェリン", MB_OK, LANG_JAPANESE);
}

TEST_F(OtherSettings, MultiFolderProgramStartsUnlessItsWindowExists)
{
    {
        TitledWindow open("複数の監視フォルダーの設定");
        RunDialog([&](OpenSettingsDialog& d) { d.Click(IDC_MULTI_FOLDER); });
        EXPECT_TRUE(platform_.Started().empty());
    }
    platform_.SetWindow("複数の監視フォルダーの設定", nullptr);
    RunDialog([&](OpenSettingsDialog& d) { d.Click(IDC_MULTI_FOLDER); });
    // Scripted only after the second run, so the third click's start fails; Started records both
    // attempts.
    platform_.ScriptProgram("OvelinMFW.exe", {false, 0, nullptr});
    RunDialog([&](OpenSettingsDialog& d) { d.Click(IDC_MULTI_FOLDER); });
    std::vector<StartedCommand> started = platform_.Started();
    ASSERT_EQ(2u, started.size());
    EXPECT_EQ("OvelinMFW.exe", started[0].commandLine);
    // The program is started with a show value of -1.
    EXPECT_EQ(-1, started[0].show);
    ASSERT_EQ(1u, Boxes().size());
    ExpectBox(Boxes()[0], "複数フォルダーの監視設定プログラムを起動できません。", "オヴェリン",
              MB_OK, 0);
}

}  // namespace
