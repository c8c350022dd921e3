// The five operations of a row: choose its folder (refusing one that a folder of this or the
// main program already has), empty it, open it in Explorer, choose its printer, and open the
// print options that fit the stored PDF program.
#include "multifolder/ovelin_mfw_dlg.h"

#include "common/seams.h"
#include "common/settings_file.h"
#include "common/window_messages.h"
#include "framework/win_app.h"
#include "multifolder/current_row.h"
#include "multifolder/print_detail_variants.h"
#include "shared_dialogs/folder_browser.h"
#include "shared_dialogs/option_dialog_texts.h"
#include "shared_dialogs/print_details.h"
#include "shared_dialogs/settings_window_texts.h"

namespace {

constexpr char kSecondProgramFolderMiddle[] = "\" は既に\nフォルダー #";
constexpr char kSecondProgramFolderEnd[] = " に選択されています。\n重複して設定できません。";
constexpr char kRowPrinterMissingText[] = "プリンターが設定されていません。";

// The folders of the second multi-folder program, which this one only reads.
constexpr int kFirstSecondProgramFolder = 12;

void ShowFolderInUse(const std::string& text)
{
    ShowBox(text.c_str(), kSettingsCaption, MB_OK | MB_ICONERROR, kLanguageJapanese);
}

}  // namespace

void COvelinMFWDlg::OnBnClickedBrowseFolder(int row)
{
    char path[schema::kPathSize] = "";
    if (!BrowseForWatchedFolder(m_hWnd, path)) return;
    // The row's own folder is among those checked, so an accepted one always differs.
    if (CheckDuplicateFolder(path) == 1) {
        MarkUnsaved();
        Folder(row) = path;
    }
    UpdateData(FALSE);
}

// Byte for byte: the main folder, the rows as held (not as typed), then the second program's.
int COvelinMFWDlg::CheckDuplicateFolder(const char* path)
{
    std::string mainFolder = m_szIniPath.ReadText(schema::watch::kSection, schema::watch::kPath);
    if (mainFolder == path) {
        ShowFolderInUse(kDuplicateFolderStart + mainFolder + kDuplicateFolderEnd);
        return 0;
    }
    for (const std::string& folder : m_strFolder) {
        if (folder == path) {
            ShowFolderInUse(kDuplicateFolderStart + folder + kDuplicateFolderEnd);
            return 0;
        }
    }
    for (int number = kFirstSecondProgramFolder; number <= schema::kLastFolderNumber; ++number) {
        std::string folder = m_szIniPath.ReadText(
            schema::watch::kSection, settings::FolderKey(schema::watch::kPath, number));
        if (!folder.empty() && folder == path) {
            ShowFolderInUse(kDuplicateFolderStart + folder + kSecondProgramFolderMiddle +
                            std::to_string(number) + kSecondProgramFolderEnd);
            return 0;
        }
    }
    return 1;
}

void COvelinMFWDlg::OnBnClickedClearFolder(int row)
{
    Folder(row).clear();
    MarkUnsaved();
    UpdateData(FALSE);
}

// The folder as held: a path typed and not yet taken opens nothing.
void COvelinMFWDlg::OnBnClickedOpenFolder(int row)
{
    if (Folder(row).empty()) return;
    if (seams::Get().ShellRun(nullptr, "explore", Folder(row).c_str(), nullptr, nullptr,
                              SW_SHOWNORMAL) <= 32) {
        ShowBox(kFolderNotOpenedText, kTrayCaption, MB_OK | MB_ICONERROR, kLanguageJapanese);
    }
}

void COvelinMFWDlg::OnCbnSelchangePrinter(int row)
{
    std::string chosen = PrinterList(row).SelectedText();
    if (chosen == Printer(row)) return;
    MarkUnsaved();
    Printer(row) = chosen;
}

// Only row 1 takes the fields first; the PDF program is the one read at opening. The dialog
// is opened for the row as g_nCurrentRow holds it. The built-in tool's dialog needs the row's
// printer, which is stored first, also when it is empty.
void COvelinMFWDlg::OnBnClickedDetail(int row)
{
    if (row == 1) UpdateData(TRUE);
    g_nCurrentRow = row;
    const std::string baseName = m_szPdfProgramBaseName;
    auto storePrinter = [this, row] {
        m_szIniPath.WriteText(schema::printer::kSection,
                              settings::FolderKey(schema::printer::kName, row), Printer(row));
        if (!Printer(row).empty()) return true;
        ShowBox(kRowPrinterMissingText, kTrayCaption, MB_OK | MB_ICONWARNING, kLanguageJapanese);
        return false;
    };
    if (!OpenPrintDetails(baseName, kMultiFolderPrintDetails, g_nCurrentRow, storePrinter)) {
        AfxMessageBox(NoDetailsText(baseName).c_str(), MB_OK);
    }
}
