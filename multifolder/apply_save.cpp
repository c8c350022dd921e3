// The save of the eleven rows: no folder twice, no folder without a printer, every row's
// printer written, and, when a folder changed and the user agrees, the restart of the tray
// monitor with the new folders written while none runs.
#include "multifolder/ovelin_mfw_dlg.h"

#include "common/seams.h"
#include "common/settings_file.h"
#include "common/window_messages.h"
#include "multifolder/tray_process.h"
#include "shared_dialogs/settings_window_texts.h"
#include "shared_dialogs/tray_restart.h"

namespace {

constexpr char kDuplicateRowsText[] = "監視フォルダーが重複しています。";
constexpr char kRestartQuestion[] =
    "監視フォルダーが変更されました。\n変更を反映させるためにタスクトレイプログラムを再起動しま"
    "す。";
// Row by row as users know them: rows 1, 10 and 11 begin with a full-width "１".
constexpr const char* kNoPrinterTexts[kRowCount] = {
    "監視フォルダー１のプリンターが指定されていません。",
    "監視フォルダー2のプリンターが指定されていません。",
    "監視フォルダー3のプリンターが指定されていません。",
    "監視フォルダー4のプリンターが指定されていません。",
    "監視フォルダー5のプリンターが指定されていません。",
    "監視フォルダー6のプリンターが指定されていません。",
    "監視フォルダー7のプリンターが指定されていません。",
    "監視フォルダー8のプリンターが指定されていません。",
    "監視フォルダー9のプリンターが指定されていません。",
    "監視フォルダー１0のプリンターが指定されていません。",
    "監視フォルダー１1のプリンターが指定されていません。",
};
constexpr char kKillByIdCommand[] = "taskkill /f /pid ";
constexpr DWORD kRestartWaitMs = 2000;

void ShowSaveError(const char* text)
{
    ShowBox(text, kSettingsCaption, MB_OK | MB_ICONERROR, kLanguageJapanese);
}

}  // namespace

void COvelinMFWDlg::OnBnClickedApplySave()
{
    UpdateData(TRUE);
    if (RowsHoldDuplicate()) {
        ShowSaveError(kDuplicateRowsText);
        return;
    }
    for (const std::string& folder : m_strFolder) {
        if (folder.size() >= schema::kPathSize) {
            ShowSaveError(kFolderTooLongText);
            return;
        }
    }
    const bool foldersChanged = FoldersChanged();
    if (RowLacksPrinter()) return;
    WritePrinters();
    if (foldersChanged &&
        ShowBox(kRestartQuestion, kSettingsCaption, MB_YESNO, kLanguageJapanese) == IDYES &&
        !RestartTrayMonitor()) {
        return;
    }
    MarkSaved();
}

// Pairs (1,2), (1,3) ... (10,11); empty rows never count.
bool COvelinMFWDlg::RowsHoldDuplicate() const
{
    for (int i = 0; i < kRowCount; ++i) {
        for (int j = i + 1; j < kRowCount; ++j) {
            if (!m_strFolder[i].empty() && m_strFolder[i] == m_strFolder[j]) return true;
        }
    }
    return false;
}

bool COvelinMFWDlg::FoldersChanged() const
{
    bool changed = false;
    for (int row = 1; row <= kRowCount; ++row) {
        const std::string key = settings::FolderKey(schema::watch::kPath, row);
        const std::string stored = m_szIniPath.ReadText(schema::watch::kSection, key);
        if (stored != m_strFolder[row - 1]) changed = true;
    }
    return changed;
}

// The first row with a folder and no printer shows its text.
bool COvelinMFWDlg::RowLacksPrinter() const
{
    for (int i = 0; i < kRowCount; ++i) {
        if (!m_strFolder[i].empty() && m_strPrinter[i].empty()) {
            ShowSaveError(kNoPrinterTexts[i]);
            return true;
        }
    }
    return false;
}

void COvelinMFWDlg::WritePrinters() const
{
    for (int row = 1; row <= kRowCount; ++row) {
        m_szIniPath.WriteText(schema::printer::kSection,
                              settings::FolderKey(schema::printer::kName, row),
                              m_strPrinter[row - 1]);
    }
}

void COvelinMFWDlg::WriteFolders() const
{
    for (int row = 1; row <= kRowCount; ++row) {
        m_szIniPath.WriteText(schema::watch::kSection,
                              settings::FolderKey(schema::watch::kPath, row),
                              m_strFolder[row - 1]);
    }
}

// The tray monitor is ended by the id it recorded, and only while that id still names a tray
// monitor: a stale id is treated as none.
bool COvelinMFWDlg::RestartTrayMonitor()
{
    const int id = m_szIniPath.ReadInt(schema::proc::kSection, schema::proc::kId, 0);
    std::string killCommand;
    if (id != 0 && IsTrayMonitorProcess(static_cast<DWORD>(id))) {
        killCommand = kKillByIdCommand + std::to_string(id);
    }
    return RestartTrayProgram(m_szIniPath, killCommand, [this] { WriteFolders(); },
                              kRestartWaitMs);
}
