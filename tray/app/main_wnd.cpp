/*
 * Runs the hidden tray window. Creating it writes the version and the computer name to the
 * settings file and fills in missing defaults. It then makes sure a watched folder and a printer
 * are set, and only after that adds the notification icon. A click on the icon arrives as
 * WM_TRAY_NOTIFY and opens the tray menu, whose commands reach OnExit, OnSettings and OnFileSort
 * through the message map. A new taskbar, announced by the registered "TaskbarCreated" message,
 * runs InitTray again so the icon comes back, and PostNcDestroy removes the icon with the window
 * handle kept when it was added.
 */
#include "tray/app/main_wnd.h"

#include <string>

#include "common/bounded_text.h"
#include "common/child_process.h"
#include "common/program_names.h"
#include "common/seams.h"
#include "common/settings_file.h"
#include "common/settings_schema.h"
#include "common/sjis_text.h"
#include "common/watched_folder.h"
#include "common/window_by_title.h"
#include "common/window_messages.h"
#include "framework/win_app.h"
#include "resources/tray_resource.h"

namespace {

constexpr char kWindowName[] = "見えないメインウィンドウ";
// The pause between tries in RegisterIcon: 4000 ms, the 4 s named in the header.
constexpr DWORD kIconRetryMs = 4000;

// Shown by both InitTray and OnSettings when the printer name setting is empty.
constexpr char kNoPrinter[] = "プリンター名を取得できません。";

// The registered "TaskbarCreated" message, kept for the life of the program.
UINT g_taskbarCreated = 0;

// The tray settings file path; the buffer starts empty, so if nothing is written into it the
// result is an empty string.
std::string SettingsFile()
{
    char path[schema::kPathSize] = "";
    settings::SettingsFilePath(path, kTrayCaption);
    return path;
}

// Reads with an empty default, so a missing key and an empty value both come back as an empty
// string, which the callers test with empty().
std::string ReadSetting(const std::string& file, const char* section, const char* key)
{
    char value[schema::kPathSize] = "";
    settings::ReadText(file.c_str(), section, key, "", value, sizeof value);
    return value;
}

}  // namespace

// The icon is loaded once from the program's own resources and reused in every icon record.
CMainWnd::CMainWnd(TrayPlatform& platform)
    : platform_(platform),
      icon_(::LoadIconA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME)))
{
}

CMainWnd::~CMainWnd() = default;

const MessageMap* CMainWnd::GetMessageMap() const
{
    // Menu commands go to their handlers, and the file-sort item's update handler leaves that item
    // enabled.
    static const MessageMapEntry kEntries[] = {
        MapCommand(ID_TRAY_EXIT, &CMainWnd::OnExit),
        MapCommand(ID_TRAY_SETTINGS, &CMainWnd::OnSettings),
        MapCommand(ID_TRAY_FILE_SORT, &CMainWnd::OnFileSort),
        MapCommandUI(ID_TRAY_FILE_SORT, &CMainWnd::OnUpdateFileSort),
    };
    // Messages not in this table fall back to the base window's map.
    static const MessageMap kMap(CWnd::GetMessageMap(), kEntries);
    return &kMap;
}

int CMainWnd::CreateHidden()
{
    const char* windowClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW);
    // If class registration or window creation fails, the method returns 0 and InitTray never
    // runs.
    if (windowClass == nullptr) return 0;
    // A 10 by 10 pop-up, hidden at once, that exists only to own the icon and receive its
    // messages.
    BOOL created = CreateEx(0, windowClass, kWindowName, WS_POPUP, 10, 10, 10, 10, nullptr,
                            nullptr, nullptr);
    if (!created) return 0;
    ShowWindow(SW_HIDE);
    InitTray();
    // The result does not reflect InitTray, so a window whose icon set-up stopped at a box still
    // counts as created.
    return created;
}

void CMainWnd::InitTray()
{
    std::string file = SettingsFile();
    // The version is written on every call, including the calls made for a new taskbar.
    settings::WriteText(file.c_str(), schema::proc::kSection, schema::proc::kVersion,
                        schema::proc::kVersionText);

    char computer[schema::kComputerNameSize] = {};
    // Without the computer name nothing more is set up, so no icon is added.
    if (!seams::Get().ReadComputerName(computer, sizeof computer)) {
        ShowBox("コンピューター名を取得できません。", kTrayCaption, MB_ICONERROR);
        return;
    }
    if (!settings::WriteText(file.c_str(), schema::proc::kSection, schema::proc::kComputer,
                             computer)) {
        ShowBox("コンピューター名を保存できません。", kTrayCaption, MB_ICONERROR);
        return;
    }
    // Only a warning: set-up goes on after the box.
    if (ContainsDoubleByte(computer)) {
        char warning[512];
        FormatText(warning, sizeof warning,
                   "コンピュータ名「 %s 」に全角文字が含まれており正常動作しない可能性があります。"
                   "\n許可されている半角英数文字に変更してください。",
                   computer);
        ShowBox(warning, kTrayCaption, MB_ICONWARNING);
    }

    // Any debug value other than 1 is rewritten as 0, so afterwards the key holds 0 or 1.
    if (settings::ReadInt(file.c_str(), schema::printed::kSection, schema::printed::kDebug, 0) !=
        1)
        settings::WriteText(file.c_str(), schema::printed::kSection, schema::printed::kDebug, "0");
    // A missing Wait key reads as 0 and is written as "0", so the key exists afterwards.
    if (settings::ReadInt(file.c_str(), schema::pdf::kSection, schema::pdf::kWait, 0) == 0)
        settings::WriteText(file.c_str(), schema::pdf::kSection, schema::pdf::kWait, "0");
    // A missing or zero Retry is replaced by the default retry count.
    if (settings::ReadInt(file.c_str(), schema::pdf::kSection, schema::pdf::kRetry, 0) == 0)
        settings::WriteInt(file.c_str(), schema::pdf::kSection, schema::pdf::kRetry,
                           schema::pdf::kRetryDefault);

    // First run with no watched folder: after the prompt, Cancel leaves the program running
    // without an icon.
    if (ReadSetting(file, schema::watch::kSection, schema::watch::kPath).empty()) {
        int answer = ShowBox(
            "初期設定で \"監視フォルダー\" の設定が必要です。\n次に表示されるウインドウでパスを設定し、"
            "「設定を適用し保存(S)*」をクリックします。\n\n既存のフォルダーを使用しない場合は"
            "「キャンセル」をクリックし新規にフォルダーを作成してください。",
            kTrayCaption, MB_ICONWARNING | MB_OKCANCEL, kLanguageJapanese);
        if (answer == IDCANCEL) return;
        // Called with waiting, so the checks below read what the settings program saved before it
        // closed.
        if (!RunSettingsProgram(true)) return;
    }
    if (ReadSetting(file, schema::printer::kSection, schema::printer::kName).empty()) {
        ShowBox(kNoPrinter, kTrayCaption, MB_OK);
        return;
    }
    // If the folder is still unset after the settings program, OnExit runs, and that asks for
    // confirmation before closing.
    if (ReadSetting(file, schema::watch::kSection, schema::watch::kPath).empty()) {
        ShowBox("監視フォルダー名を取得できません。", kTrayCaption, MB_OK);
        OnExit();
        return;
    }

    NOTIFYICONDATAA record;
    FillIconRecord(&record);
    // Kept before the add so PostNcDestroy removes the icon with the same window handle.
    iconWindow_ = m_hWnd;
    RegisterIcon(NIM_ADD, &record);
}

void CMainWnd::FillIconRecord(NOTIFYICONDATAA* record)
{
    static_assert(sizeof(NOTIFYICONDATAA) == 528, "the icon record the shell expects");
    *record = NOTIFYICONDATAA{};
    record->cbSize = sizeof(NOTIFYICONDATAA);
    record->hWnd = m_hWnd;
    // Id 0 is the one id used here for add, modify and delete.
    record->uID = 0;
    record->uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    record->uCallbackMessage = WM_TRAY_NOTIFY;
    record->hIcon = icon_;
    // The tooltip is the caption and the version.
    FormatText(record->szTip, sizeof record->szTip, "%s %s\n", kTrayCaption,
               schema::proc::kVersionText);
}

void CMainWnd::RegisterIcon(DWORD firstMessage, NOTIFYICONDATAA* record)
{
    // Most registrations succeed here; the loop below runs only after a failure.
    if (platform_.NotifyIcon(firstMessage, record)) return;
    for (;;) {
        // A time-out ends the tries: the box is shown, then WM_CLOSE is sent, and closing this
        // window ends the program.
        if (::GetLastError() == ERROR_TIMEOUT) {
            AfxMessageBox("通知領域にアイコンを登録できませんでした。", MB_ICONWARNING);
            Send(WM_CLOSE);
            return;
        }
        // Any other failure may mean the icon is already there, so a modify is tried before the 4
        // s pause and the next try of the first message.
        if (platform_.NotifyIcon(NIM_MODIFY, record)) return;
        SleepFor(kIconRetryMs);
        if (platform_.NotifyIcon(firstMessage, record)) return;
    }
}

LRESULT CMainWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    HMENU menu = nullptr;
    if (message == WM_CREATE) {
        // Registered at creation so that later broadcasts of it can be matched below.
        g_taskbarCreated = ::RegisterWindowMessageA("TaskbarCreated");
    } else if (message == WM_TRAY_NOTIFY) {
        // lParam carries the mouse message, so a press of either button opens the menu.
        if (lParam == WM_LBUTTONDOWN || lParam == WM_RBUTTONDOWN) menu = TrackTrayMenu();
    } else if (message == g_taskbarCreated && g_taskbarCreated != 0) {
        InitTray();
    }
    // The menu is destroyed only after the base handling. Tracking has already returned by this
    // point, and the chosen command comes separately as WM_COMMAND.
    LRESULT result = CWnd::DefWindowProc(message, wParam, lParam);
    if (menu != nullptr) ::DestroyMenu(menu);
    return result;
}

HMENU CMainWnd::TrackTrayMenu()
{
    // The window is brought to the foreground before the pop-up is tracked.
    SetForegroundWindow();
    POINT cursor{};
    ::GetCursorPos(&cursor);
    HMENU menu = ::LoadMenuA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_TRAY_MENU));
    // If no menu could be loaded, nothing is tracked and the caller has nothing to destroy.
    if (menu == nullptr) return nullptr;
    platform_.TrackMenu(::GetSubMenu(menu, 0), cursor.x, cursor.y, m_hWnd);
    return menu;
}

void CMainWnd::OnExit()
{
    // These three windows are closed before the question, so they stay closed even when the user
    // cancels.
    PostCloseToTitle(kSettingsWindowTitle);
    PostCloseToTitle(kMultiFolderWindowTitle);
    PostCloseToTitle(kVersionCheckerWindowTitle);
    if (ShowBox("オヴェリンを終了します。", kTrayCaption, MB_OKCANCEL) == IDCANCEL) return;
    PostCloseToTitle(kMailSettingsWindowTitle);

    char mailLauncher[schema::kPathSize] = "";
    // The mail launcher file in the settings folder is deleted on exit.
    if (settings::SettingsFolderFile(schema::kMailLauncherName, mailLauncher, kTrayCaption)) {
        ::DeleteFileA(mailLauncher);
    }
    std::string folder = ReadSetting(SettingsFile(), schema::watch::kSection, "Path");
    char computerFile[schema::kPathSize] = "";
    // The computer-name file in the watched folder is deleted only when a folder is set and its
    // path could be formed.
    if (!folder.empty() && ComputerNameFilePath(folder.c_str(), computerFile)) {
        ::DeleteFileA(computerFile);
    }
    PostCloseToTitle(kFileSortWindowTitle);
    // Posted rather than sent, so OnExit returns before the window is destroyed.
    Post(WM_CLOSE);
}

// Starts the settings program, waiting for it on the first run only. False after the box for
// a program that cannot be started or that ended at once as already running.
bool CMainWnd::RunSettingsProgram(bool waitForIt)
{
    const ProgramRun run = RunProgram(kSettingsProgramFile, SW_SHOW, waitForIt);
    if (!run.started) {
        ShowBox(kSettingsStartFailedText, kTrayCaption, MB_OK);
        return false;
    }
    // A settings program that is already running ends at once with this code, so a box tells the
    // user why nothing opened.
    if (run.exitCode == static_cast<int>(EXIT_ALREADY_RUNNING)) {
        ShowBox(kSettingsRunningText, kTrayCaption, MB_OK);
        return false;
    }
    return true;
}

void CMainWnd::OnSettings()
{
    std::string file = SettingsFile();
    // The watched folder is checked before the settings program is started.
    if (ReadSetting(file, schema::watch::kSection, schema::watch::kPath).empty()) {
        ShowBox("\"監視フォルダー\"が設定されていません。\n印刷プログラムの設定タブで\"監視フォルダー\""
                "のパスを設定して、「設定を適用し保存(S)*」をクリックしてください。",
                kTrayCaption, MB_ICONWARNING, kLanguageJapanese);
        return;
    }
    // Not waited for, so the printer check below reads what is saved at this moment.
    if (!RunSettingsProgram(false)) return;
    if (ReadSetting(file, schema::printer::kSection, schema::printer::kName).empty()) {
        ShowBox(kNoPrinter, kTrayCaption, MB_OK);
        return;
    }
    NOTIFYICONDATAA record;
    FillIconRecord(&record);
    // A modify refreshes the existing icon and its tooltip instead of adding a second one.
    RegisterIcon(NIM_MODIFY, &record);
}

void CMainWnd::OnFileSort()
{
    char self[MAX_PATH] = "";
    ::GetModuleFileNameA(nullptr, self, sizeof self);
    // The file-sort program is looked for in the tray program's own folder.
    std::string program = SplitPath(self).folder + kFileSortProgramFile;
    // A result of 32 or less counts as a failed start.
    if (seams::Get().ShellRun(nullptr, "open", program.c_str(), nullptr, nullptr,
                              SW_SHOWNORMAL) <= 32)
        ShowBox(kFileSortStartFailedText, kTrayCaption, MB_OK);
}

// Nothing to decide: the item stays enabled.
void CMainWnd::OnUpdateFileSort(CCmdUI*) {}

void CMainWnd::PostNcDestroy()
{
    // Only the size, window and id are needed to delete the icon; iconWindow_ is still null if the
    // icon was never added.
    NOTIFYICONDATAA record{};
    record.cbSize = sizeof(NOTIFYICONDATAA);
    record.hWnd = iconWindow_;
    record.uID = 0;
    platform_.NotifyIcon(NIM_DELETE, &record);
    CWnd::PostNcDestroy();
}
