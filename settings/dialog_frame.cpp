// The settings window's own part of its frame: its values and message map, the tool-tip relay,
// Enter and the hidden OK. Esc and another program's WM_CLOSE end it at once; its close button
// and the system close ask while a change is unsaved and close the companion windows too.
#include "settings/moraz_dlg.h"

#include <commctrl.h>

#include "common/window_by_title.h"
#include "common/window_messages.h"
#include "resources/settings/settings_resource.h"

namespace {

// A help command that no control, menu or key of the window sends.
constexpr UINT kHelpCommand = 32651;

const SettingsWindowFrame kFrame = {
    IDD_SETTINGS_DIALOG,
    IDC_APPLY_SAVE,
    IDC_CLOSE,
    schema::window::kOvelinPos,
    /*everyCloseAsks=*/false,
    {kMultiFolderWindowTitle, kMultiFolder2WindowTitle, kVersionCheckerWindowTitle},
};

}  // namespace

CMorazDlg::CMorazDlg() : CSettingsWindow(kFrame) {}

const MessageMap* CMorazDlg::GetMessageMap() const
{
    static const MessageMapEntry kEntries[] = {
        MapMessage(WM_DROPFILES, &CMorazDlg::OnDropFiles),
        MapControlNotify(IDC_TABS, TCN_SELCHANGE, &CMorazDlg::OnTcnSelchangeTab),
        MapControlNotify(IDC_TABS, TCN_SELCHANGING, &CMorazDlg::OnTcnSelchangingTab),
        MapNotify(IDC_OK_BUTTON, BN_CLICKED, &CMorazDlg::OnBnClickedOkButton),
        MapNotify(IDC_BROWSE_FOLDER, BN_CLICKED, &CMorazDlg::OnBnClickedBrowseFolder),
        MapNotify(IDC_PDF_PROGRAM_BUTTON, BN_CLICKED, &CMorazDlg::OnBnClickedPdfProgram),
        MapNotify(IDC_IMAGE_PROGRAM_BUTTON, BN_CLICKED, &CMorazDlg::OnBnClickedImageProgram),
        MapNotify(IDC_PRINTER_COMBO, CBN_SELCHANGE, &CMorazDlg::OnCbnSelchangePrinter),
        MapCommand(kHelpCommand, &CMorazDlg::OnHelpButton),
        MapNotify(IDC_MULTI_FOLDER, BN_CLICKED, &CMorazDlg::OnBnClickedMultiFolder),
        MapNotify(IDC_OPEN_FOLDER, BN_CLICKED, &CMorazDlg::OnBnClickedOpenFolder),
        MapNotify(IDC_APPLY_SAVE, BN_CLICKED, &CMorazDlg::OnBnClickedApplySave),
        MapNotify(IDC_PRINTED_ACTION_COMBO, CBN_SELCHANGE, &CMorazDlg::OnCbnSelchangePrintedAction),
        MapMessage(WM_FILE_PRINTED, &CMorazDlg::OnFilePrinted),
        MapNotify(IDC_LOG_CHECK, BN_CLICKED, &CMorazDlg::OnSettingChanged),
        MapNotify(IDC_OPEN_LOG_FOLDER, BN_CLICKED, &CMorazDlg::OnBnClickedOpenLogFolder),
        MapNotify(IDC_STARTUP_CHECK, BN_CLICKED, &CMorazDlg::OnBnClickedStartup),
        MapNotify(IDC_SHRINK_WINDOW, BN_CLICKED, &CMorazDlg::OnBnClickedShrinkWindow),
        MapNotify(IDC_PDF_ONLY_CHECK, BN_CLICKED, &CMorazDlg::OnSettingChanged),
        MapNotify(IDC_SEND_MAIL_CHECK, BN_CLICKED, &CMorazDlg::OnBnClickedSendMail),
        MapNotify(IDC_MAIL_SETTINGS, BN_CLICKED, &CMorazDlg::OnBnClickedMailSettings),
        MapNotify(IDC_DETAIL, BN_CLICKED, &CMorazDlg::OnBnClickedDetail),
        MapNotify(IDC_ERRORS_ONLY_CHECK, BN_CLICKED, &CMorazDlg::OnSettingChanged),
        MapNotify(IDC_UPDATE_CHECK, BN_CLICKED, &CMorazDlg::OnBnClickedUpdateCheck),
    };
    static const MessageMap kMap(CSettingsWindow::GetMessageMap(), kEntries);
    return &kMap;
}

void CMorazDlg::DoDataExchange(CDataExchange* exchange)
{
    CSettingsWindow::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_TABS, m_Tab);
    DDX_Control(exchange, IDC_PRINTER_COMBO, m_cbPrinter);
    DDX_Control(exchange, IDC_PRINTED_ACTION_COMBO, m_cbPrintedAction);
    DDX_Text(exchange, IDC_FOLDER_EDIT, m_strFolder);
    DDX_Text(exchange, IDC_PDF_PROGRAM_EDIT, m_strPdfProgram);
    DDX_Text(exchange, IDC_IMAGE_PROGRAM_EDIT, m_strImageProgram);
    DDX_CBString(exchange, IDC_PRINTED_ACTION_COMBO, m_strPrintedAction);
    DDX_Text(exchange, IDC_STATUS_EDIT, m_strStatus);
    DDX_Check(exchange, IDC_LOG_CHECK, m_bLog);
    DDX_Check(exchange, IDC_STARTUP_CHECK, m_bStartup);
    DDX_Check(exchange, IDC_PDF_ONLY_CHECK, m_bPdfOnly);
    DDX_CBString(exchange, IDC_PRINTER_COMBO, m_strPrinter);
    DDX_Check(exchange, IDC_SEND_MAIL_CHECK, m_bSendMail);
}

BOOL CMorazDlg::PreTranslateMessage(MSG* message)
{
    // The tips watch the controls' mouse messages only through this relay.
    if (m_ToolTip.m_hWnd != nullptr) m_ToolTip.RelayEvent(message);
    return CDialog::PreTranslateMessage(message);
}

// Enter saves and keeps the dialog open.
void CMorazDlg::OnOK() { OnBnClickedApplySave(); }

void CMorazDlg::OnBnClickedOkButton()
{
    OnBnClickedApplySave();
    StoreWindowPlacement();
    PostCloseToTitle(kMultiFolderWindowTitle);
    PostCloseToTitle(kMultiFolder2WindowTitle);
    OnOK();
}

void CMorazDlg::OnSettingChanged() { MarkUnsaved(); }
