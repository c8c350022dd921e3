// The multi-folder window's own part of its frame: its values and message map, the rows'
// controls found by id, the hidden OK, and the button that starts the second multi-folder
// program.
#include "multifolder/ovelin_mfw_dlg.h"

#include "common/child_process.h"
#include "common/program_names.h"
#include "common/seams.h"
#include "common/window_messages.h"
#include "resources/multifolder/multifolder_resource.h"

namespace {

const SettingsWindowFrame kFrame = {
    IDD_MULTIFOLDER_DIALOG,
    IDC_APPLY_SAVE,
    IDCANCEL,
    schema::window::kOvelinMfw,
    /*everyCloseAsks=*/true,
    {},  // no other window closes with this one
};

// The row operation of each kind of row control.
using RowHandler = void (COvelinMFWDlg::*)(int);
struct RowControlHandler {
    int FolderRowControls::*control;
    RowHandler handler;
};

// The row (1 to 11) whose `control` has id `id`; 0 when none has.
int RowOf(int id, int FolderRowControls::*control)
{
    for (int row = 1; row <= kRowCount; ++row) {
        if (RowControls(row).*control == id) return row;
    }
    return 0;
}

}  // namespace

COvelinMFWDlg::COvelinMFWDlg(PrinterEnumerator enumeratePrinters)
    : CSettingsWindow(kFrame), enumeratePrinters_(enumeratePrinters)
{
}

const MessageMap* COvelinMFWDlg::GetMessageMap() const
{
    static const MessageMapEntry kEntries[] = {
        MapMessage(WM_DROPFILES, &COvelinMFWDlg::OnDropFiles),
        MapNotify(IDC_OK_BUTTON, BN_CLICKED, &COvelinMFWDlg::OnBnClickedOkButton),
        MapNotify(IDC_APPLY_SAVE, BN_CLICKED, &COvelinMFWDlg::OnBnClickedApplySave),
        MapMessage(WM_FILE_PRINTED, &COvelinMFWDlg::OnFilePrinted),
        MapNotify(IDC_MULTI_FOLDER, BN_CLICKED, &COvelinMFWDlg::OnBnClickedMultiFolder),
    };
    static const MessageMap kMap(CSettingsWindow::GetMessageMap(), kEntries);
    return &kMap;
}

bool COvelinMFWDlg::OnButtonClicked(int id)
{
    if (CSettingsWindow::OnButtonClicked(id)) return true;
    static const RowControlHandler kRowButtons[] = {
        {&FolderRowControls::browse, &COvelinMFWDlg::OnBnClickedBrowseFolder},
        {&FolderRowControls::clear, &COvelinMFWDlg::OnBnClickedClearFolder},
        {&FolderRowControls::open, &COvelinMFWDlg::OnBnClickedOpenFolder},
        {&FolderRowControls::detail, &COvelinMFWDlg::OnBnClickedDetail},
    };
    for (const RowControlHandler& button : kRowButtons) {
        if (const int row = RowOf(id, button.control)) {
            (this->*button.handler)(row);
            return true;
        }
    }
    return false;
}

bool COvelinMFWDlg::OnSelectionChanged(int id)
{
    const int row = RowOf(id, &FolderRowControls::printer);
    if (row == 0) return false;
    OnCbnSelchangePrinter(row);
    return true;
}

void COvelinMFWDlg::DoDataExchange(CDataExchange* exchange)
{
    for (int row = 1; row <= kRowCount; ++row) {
        DDX_CBString(exchange, RowControls(row).printer, Printer(row));
    }
    for (int row = 1; row <= kRowCount; ++row) {
        DDX_Text(exchange, RowControls(row).path, Folder(row));
    }
    CSettingsWindow::DoDataExchange(exchange);
}

// Enter: the save, then the window ends even when the save stopped.
void COvelinMFWDlg::OnBnClickedOkButton()
{
    OnBnClickedApplySave();
    StoreWindowPlacement();
    CDialog::OnOK();
}

// Every click starts the second program again; it shows itself as it likes.
void COvelinMFWDlg::OnBnClickedMultiFolder()
{
    if (!RunProgram(kMultiFolder2ProgramFile, seams::kNoShowCommand, false).started) {
        ShowBox(kMultiFolder2StartFailedText, kTrayCaption, MB_OK);
    }
}
