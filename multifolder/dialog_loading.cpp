// Loading the multi-folder window: the about item and icons, the single instance, the settings
// file, the stored PDF program's name, the eleven folders, the printer lists with each row's
// stored printer, drop acceptance and the stored placement.
#include "multifolder/ovelin_mfw_dlg.h"

#include <shellapi.h>

#include "common/bounded_text.h"
#include "common/seams.h"
#include "common/settings_file.h"
#include "common/sjis_text.h"
#include "common/window_messages.h"
#include "framework/ui_helpers.h"
#include "resources/multifolder/multifolder_resource.h"
#include "shared_dialogs/instance_mutex.h"
#include "shared_dialogs/window_placement.h"

namespace {

constexpr char kInstanceMutexName[] = "OvelinMFW.exe";
constexpr char kAlreadyOpenText[] =
    "複数フォルダー監視の設定ウインドウはすでに起動されています。";
// The caption of the printer-list failure box.
constexpr char kPrinterListCaption[] = "Quorvane";

}  // namespace

BOOL COvelinMFWDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    AppendSystemMenuItem(m_hWnd, IDM_ABOUTBOX, LoadResourceString(IDS_ABOUTBOX));
    Send(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    Send(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    HoldInstanceMutex(kInstanceMutexName, kAlreadyOpenText);
    if (!OpenSettingsFile()) return FALSE;
    ReadPdfProgramBaseName();
    LoadFolders();
    FillPrinterLists();
    LoadChosenPrinters();
    UpdateData(FALSE);
    ::DragAcceptFiles(m_hWnd, TRUE);
    for (int& dropped : m_nDropped) dropped = 0;
    RestorePlacement(m_hWnd, m_szIniPath, schema::window::kOvelinMfw, StartShowCommand());
    return TRUE;
}

// The settings folder is made when missing; without it the window opens empty.
bool COvelinMFWDlg::OpenSettingsFile()
{
    settings::SettingsFolderPath(m_szIniPath, kSettingsCaption);
    if (::GetFileAttributesA(m_szIniPath) == INVALID_FILE_ATTRIBUTES &&
        !::CreateDirectoryA(m_szIniPath, nullptr)) {
        ShowBox(settings::kFolderNotMadeText, kSettingsCaption, MB_ICONERROR);
        return false;
    }
    AppendText(m_szIniPath, sizeof m_szIniPath, "\\");
    AppendText(m_szIniPath, sizeof m_szIniPath, schema::kSettingsFileName);
    return true;
}

// The built-in marker has no folder and no extension, so it stays whole.
void COvelinMFWDlg::ReadPdfProgramBaseName()
{
    std::string program = ReadSetting(schema::pdf::kSection, schema::pdf::kPath);
    CopyText(m_szPdfProgramBaseName, sizeof m_szPdfProgramBaseName,
             SplitPath(program.c_str()).baseName.c_str());
}

void COvelinMFWDlg::LoadFolders()
{
    for (int row = 1; row <= kRowCount; ++row) {
        std::string folder =
            ReadSetting(schema::watch::kSection, settings::FolderKey(schema::watch::kPath, row));
        if (!folder.empty()) Folder(row) = folder;
    }
}

void COvelinMFWDlg::FillPrinterLists()
{
    std::vector<std::string> printers = ListPrinters(m_hWnd, kPrinterListCaption,
                                                     enumeratePrinters_);
    for (const std::string& printer : printers) {
        for (int row = 1; row <= kRowCount; ++row) {
            CComboBox(::GetDlgItem(m_hWnd, RowControls(row).printer)).AddString(printer.c_str());
        }
    }
}

// A row with a stored printer gets an empty entry, so the user can take its printer away.
void COvelinMFWDlg::LoadChosenPrinters()
{
    for (int row = 1; row <= kRowCount; ++row) {
        char printer[schema::kDialogPrinterSize] = "";
        settings::ReadText(m_szIniPath, schema::printer::kSection,
                           settings::FolderKey(schema::printer::kName, row).c_str(), "", printer,
                           sizeof printer);
        if (printer[0] == '\0') continue;
        CComboBox combo(::GetDlgItem(m_hWnd, RowControls(row).printer));
        combo.AddString("");
        combo.SetCurSel(combo.FindPrefix(printer));
        Printer(row) = printer;
    }
}
