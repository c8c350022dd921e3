// Loading the multi-folder window: the about item and icons, the single instance, the settings
// file, the stored PDF program's name, the eleven folders, the printer lists with each row's
// stored printer, drop acceptance and the stored placement.
#include "multifolder/ovelin_mfw_dlg.h"

#include <shellapi.h>

#include "common/bounded_text.h"
#include "common/settings_file.h"
#include "common/sjis_text.h"
#include "shared_dialogs/instance_mutex.h"

namespace {

constexpr char kInstanceMutexName[] = "OvelinMFW.exe";
constexpr char kAlreadyOpenText[] =
    "複数フォルダー監視の設定ウインドウはすでに起動されています。";
// The caption of the printer-list failure box.
constexpr char kPrinterListCaption[] = "Quorvane";

}  // namespace

BOOL COvelinMFWDlg::OnInitDialog()
{
    CSettingsWindow::OnInitDialog();
    HoldInstanceMutex(kInstanceMutexName, kAlreadyOpenText);
    if (!OpenSettingsFile()) return FALSE;
    ReadPdfProgramBaseName();
    LoadFolders();
    FillPrinterLists();
    LoadChosenPrinters();
    UpdateData(FALSE);
    ::DragAcceptFiles(m_hWnd, TRUE);
    for (int& dropped : m_nDropped) dropped = 0;
    RestoreWindowPlacement();
    return TRUE;
}

// The built-in marker has no folder and no extension, so it stays whole.
void COvelinMFWDlg::ReadPdfProgramBaseName()
{
    std::string program = m_szIniPath.ReadText(schema::pdf::kSection, schema::pdf::kPath);
    CopyText(m_szPdfProgramBaseName, sizeof m_szPdfProgramBaseName,
             SplitPath(program.c_str()).baseName.c_str());
}

void COvelinMFWDlg::LoadFolders()
{
    for (int row = 1; row <= kRowCount; ++row) {
        const std::string key = settings::FolderKey(schema::watch::kPath, row);
        const std::string folder = m_szIniPath.ReadText(schema::watch::kSection, key);
        if (!folder.empty()) Folder(row) = folder;
    }
}

void COvelinMFWDlg::FillPrinterLists()
{
    std::vector<std::string> printers = ListPrinters(m_hWnd, kPrinterListCaption,
                                                     enumeratePrinters_);
    for (const std::string& printer : printers) {
        for (int row = 1; row <= kRowCount; ++row) {
            PrinterList(row).AddString(printer.c_str());
        }
    }
}

// A row with a stored printer gets an empty entry, so the user can take its printer away.
void COvelinMFWDlg::LoadChosenPrinters()
{
    for (int row = 1; row <= kRowCount; ++row) {
        const std::string printer =
            m_szIniPath.ReadText(schema::printer::kSection,
                                 settings::FolderKey(schema::printer::kName, row),
                                 schema::kDialogPrinterSize);
        if (printer.empty()) continue;
        CComboBox combo = PrinterList(row);
        combo.AddString("");
        combo.SetCurSel(combo.FindPrefix(printer.c_str()));
        Printer(row) = printer;
    }
}
