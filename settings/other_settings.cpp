// The third tab and the companion programs: the start-up notice, the send-mail switch with the
// mail settings it needs, the mail-settings program, the log folder, the version checker and
// the multi-folder settings program.
#include "settings/moraz_dlg.h"

#include <shlobj.h>

#include "common/child_process.h"
#include "common/program_names.h"
#include "common/seams.h"
#include "common/shell_folder.h"
#include "common/sjis_text.h"
#include "common/window_messages.h"
#include "framework/win_app.h"
#include "resources/settings/settings_resource.h"

namespace {

constexpr char kStartupNotice[] =
    "注意：「タスクマネージャー」->「スタートアップ」で有効/無効の設定があればそちらが優先されま"
    "す。";

// The mail settings the send-mail switch needs, in the order they are looked at.
struct RequiredMailKey {
    const char* key;
    const char* missingText;
};
const RequiredMailKey kRequiredMailKeys[] = {
    {schema::mail::kServer, "メール (smtp) サーバーが設定されていません。"},
    {schema::mail::kPort, "SMTP ポート番号が設定されていません。"},
    {schema::mail::kUser, "ユーザアドレス(ユーザーアカウント)が設定されていません。"},
    {schema::mail::kPass, "パスワードが設定されていません。"},
    {schema::mail::kSubject, "メール件名が設定されていません。"},
};

constexpr char kMailSettingsNotStartedText[] = "OvSendMail.exe を実行できません。";
constexpr char kMailSettingsRunningText[] = "OvSendMail.exeは実行中です。";
constexpr char kOvelinFolderNotMadeText[] = "Ovelin フォルダーを作成できません。";
constexpr char kLogFolderNotMadeText[] = "Ovelin\\Log フォルダーを作成できません。";
constexpr char kLogFolderNotOpenedText[] = "ログフォルダーを開くことができません。";
constexpr char kCheckerNotOpenedText[] = "Halvort.exe を開けません。";
constexpr char kMultiFolderNotStartedText[] =
    "複数フォルダーの監視設定プログラムを起動できません。";

// Creates `folder`; false after the box when it neither exists nor can be made.
bool MakeLogFolderPart(const std::string& folder, const char* failureText)
{
    if (::CreateDirectoryA(folder.c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS) {
        return true;
    }
    ShowBox(failureText, kTrayCaption, MB_ICONERROR, kLanguageJapanese);
    return false;
}

std::string CommonAppDataFolder()
{
    char folder[schema::kPathSize] = "";
    GetSpecialFolderPath(CSIDL_COMMON_APPDATA, folder, kSettingsCaption);
    return folder;
}

}  // namespace

void CMorazDlg::OnBnClickedStartup()
{
    MarkUnsaved();
    ShowBox(kStartupNotice, kTrayCaption, MB_OK);
}

// The switch's value is taken from its box at once, and follows it when a missing mail setting
// turns it off: a later showing of the values shows the box as the user left it.
void CMorazDlg::OnBnClickedSendMail()
{
    CButton sendMail = ItemAs<CButton>(IDC_SEND_MAIL_CHECK);
    CControl errorsOnly = Item(IDC_ERRORS_ONLY_CHECK);
    m_bSendMail = sendMail.GetCheck();
    errorsOnly.EnableWindow(m_bSendMail != BST_UNCHECKED);
    for (const RequiredMailKey& required : kRequiredMailKeys) {
        if (!m_szIniPath.ReadText(schema::mail::kSection, required.key).empty()) continue;
        ShowBox(required.missingText, kTrayCaption, MB_OK);
        m_bSendMail = BST_UNCHECKED;
        sendMail.SetCheck(m_bSendMail);
        errorsOnly.EnableWindow(FALSE);
        return;
    }
    MarkUnsaved();
}

void CMorazDlg::OnBnClickedMailSettings()
{
    ProgramRun run = RunProgram(kMailSettingsProgramFile, SW_SHOW, true);
    if (!run.started) {
        ShowBox(kMailSettingsNotStartedText, kTrayCaption, MB_OK);
    } else if (run.exitCode == static_cast<int>(EXIT_ALREADY_RUNNING)) {
        ShowBox(kMailSettingsRunningText, kTrayCaption, MB_OK);
    }
}

void CMorazDlg::OnBnClickedOpenLogFolder()
{
    std::string ovelin = CommonAppDataFolder() + "\\" + schema::kSettingsFolderName;
    std::string log = ovelin + "\\" + schema::kLogFolderName;
    if (!MakeLogFolderPart(ovelin, kOvelinFolderNotMadeText)) return;
    if (!MakeLogFolderPart(log, kLogFolderNotMadeText)) return;
    if (seams::Get().ShellRun(nullptr, "explore", log.c_str(), nullptr, nullptr, SW_SHOWNORMAL) <=
        32) {
        ShowBox(kLogFolderNotOpenedText, kSettingsCaption, MB_ICONERROR, kLanguageJapanese);
    }
}

void CMorazDlg::OnBnClickedUpdateCheck()
{
    if (HWND checker = seams::Get().FindTopWindow(kVersionCheckerWindowTitle)) {
        ::ShowWindow(checker, SW_SHOW);
        return;
    }
    char own[schema::kPathSize] = "";
    if (::GetModuleFileNameA(nullptr, own, sizeof own) == 0) {
        AfxMessageBox(kOwnPathUnknownText);
        return;
    }
    std::string checker = SplitPath(own).folder + kVersionCheckerProgramFile;
    if (seams::Get().ShellRun(nullptr, "open", checker.c_str(), nullptr, nullptr, SW_SHOW) <= 32) {
        ShowBox(kCheckerNotOpenedText, kTrayCaption, MB_OK, kLanguageJapanese);
    }
}

void CMorazDlg::OnBnClickedMultiFolder()
{
    if (seams::Get().FindTopWindow(kMultiFolderWindowTitle) != nullptr) return;
    if (!RunProgram(kMultiFolderProgramFile, seams::kNoShowCommand, false).started) {
        ShowBox(kMultiFolderNotStartedText, kTrayCaption, MB_OK);
    }
}
