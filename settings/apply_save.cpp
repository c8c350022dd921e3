// The save of the settings window: the watched folder refused while unset, too long or taken
// by the multi-folder program; the network-path warning; the writes, the tray restart for a new
// folder, the start-up shortcut, the marker and the file-sorting program's notice. A stop keeps
// the unsaved marker, which is the only trace the caller sees.
#include "settings/moraz_dlg.h"

#include "common/seams.h"
#include "common/settings_file.h"
#include "common/window_by_title.h"
#include "common/window_messages.h"
#include "resources/settings/settings_resource.h"
#include "settings/settings_texts.h"
#include "settings/startup_shortcut.h"
#include "shared_dialogs/tray_restart.h"

namespace {

constexpr char kChooseFolderText[] = "監視フォルダーのパスを選択してください。";
constexpr char kUncSaveQuestion[] =
    "ネットワークパス(UNC)で先頭文字列が \"\\\\\" の場合はパフォーマンスの低下を招きます。\n"
    "監視フォルダーのパスに「ネットワークドライブ」を割り当てることを推奨します。";
constexpr char kRestartQuestion[] =
    "監視フォルダーが変更されました。\n変更を反映させるためにタスクトレイのオヴェリンを再起動しま"
    "す。";

constexpr char kKillTrayCommand[] = "taskkill /f /im Ovelin.exe";
constexpr DWORD kRestartWaitMs = 3000;
// The multi-folder program's first rows, whose folders this one may not take.
constexpr int kCheckedRows = 5;


}  // namespace

// Checks run first, and each one stops the save before anything is written: the prompt still in
// the field, a folder that is too long, or a folder held by one of the first rows. Only after them
// are values compared with the file and written.
void CMorazDlg::OnBnClickedApplySave()
{
    UpdateData(TRUE);
    if (m_strFolder == kFolderPrompt) {
        ShowBox(kChooseFolderText, kSettingsCaption, MB_OK, kLanguageJapanese);
        return;
    }
    // A folder of kPathSize bytes or more is refused, so the stored text and its terminating byte
    // fit a kPathSize buffer.
    if (m_strFolder.size() >= schema::kPathSize) {
        ShowBox(kFolderTooLongText, kSettingsCaption, MB_OK | MB_ICONERROR, kLanguageJapanese);
        return;
    }
    // On a duplicate the field is emptied and shown empty, and the stored folder stays as it was.
    if (CheckDuplicateFolder(m_strFolder.c_str()) == 0) {
        m_strFolder.clear();
        UpdateData(FALSE);
        return;
    }
    // Read before any write, so folderChanged compares the field with what the file held when the
    // save began.
    std::string storedFolder =
        m_szIniPath.ReadText(schema::watch::kSection, schema::watch::kPath);
    // Answering Yes to the network-path question ends the save with nothing written; No goes on.
    if (m_strFolder.rfind(kNetworkPathStart, 0) == 0 &&
        ShowBox(kUncSaveQuestion, kTrayCaption, MB_YESNO | MB_ICONWARNING, kLanguageJapanese) ==
            IDYES) {
        return;
    }
    bool folderChanged = m_strFolder != storedFolder;
    // Each of these three is written only when it differs from the file, while the printed action
    // below is written every time. The folder is not written here; it goes to the restart as a
    // callback.
    const struct {
        const char* section;
        const char* key;
        const std::string& value;
    } kWrittenWhenChanged[] = {
        {schema::printer::kSection, schema::printer::kName, m_strPrinter},
        {schema::pdf::kSection, schema::pdf::kPath, m_strPdfProgram},
        {schema::image::kSection, schema::image::kPath, m_strImageProgram},
    };
    for (const auto& setting : kWrittenWhenChanged) {
        if (m_szIniPath.ReadText(setting.section, setting.key) != setting.value) {
            m_szIniPath.WriteText(setting.section, setting.key, setting.value);
        }
    }
    m_szIniPath.WriteText(schema::printed::kSection, schema::printed::kTodo, m_strPrintedAction);
    if (folderChanged &&
        ShowBox(kRestartQuestion, kSettingsCaption, MB_YESNO, kLanguageJapanese) == IDYES) {
        auto writeFolder = [this] {
            m_szIniPath.WriteText(schema::watch::kSection, schema::watch::kPath, m_strFolder);
        };
        // When the restart reports failure, the switches below are not written and MarkSaved is
        // not reached.
        if (!RestartTrayProgram(m_szIniPath, kKillTrayCommand, writeFolder, kRestartWaitMs)) {
            return;
        }
    }
    m_szIniPath.WriteFlag(schema::printed::kSection, schema::printed::kLog, m_bLog != 0);
    RegisterStartup(m_bStartup != 0);
    m_szIniPath.WriteFlag(schema::other::kSection, schema::other::kStartup, m_bStartup != 0);
    m_szIniPath.WriteFlag(schema::pdf::kSection, schema::pdf::kPdfOnly, m_bPdfOnly != 0);
    m_szIniPath.WriteFlag(schema::mail::kSection, schema::mail::kSendMail, m_bSendMail != 0);
    // The errors-only box has no data exchange, so its state is read from the control itself.
    m_szIniPath.WriteFlag(schema::mail::kSection, schema::mail::kErrOnly,
                          ItemAs<CButton>(IDC_ERRORS_ONLY_CHECK).GetCheck() != BST_UNCHECKED);
    MarkSaved();
    // Sent with wParam 1 to the window found by the file-sorting program's title.
    SendToTitle(kFileSortWindowTitle, WM_SETTINGS_SAVED, 1, 0);
}

// Compares the folder with the watch paths of rows 1 to 5 as exact byte strings. It returns 0
// after showing the error for the first match, otherwise 1.
int CMorazDlg::CheckDuplicateFolder(const char* folder)
{
    for (int row = 1; row <= kCheckedRows; ++row) {
        std::string taken = m_szIniPath.ReadText(schema::watch::kSection,
                                                 settings::FolderKey(schema::watch::kPath, row));
        if (taken == folder) {
            std::string text = kDuplicateFolderStart + taken + kDuplicateFolderEnd;
            ShowBox(text.c_str(), kSettingsCaption, MB_OK | MB_ICONERROR, kLanguageJapanese);
            return 0;
        }
    }
    return 1;
}
