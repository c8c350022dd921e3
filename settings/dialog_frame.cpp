// The frame of the settings window: its values and message map, the system menu's about box,
// the minimised icon, the tool-tip relay, the unsaved marker and the ways the dialog ends.
#include "settings/moraz_dlg.h"

#include <commctrl.h>

#include <vector>

#include "common/seams.h"
#include "common/settings_file.h"
#include "common/window_by_title.h"
#include "common/window_messages.h"
#include "framework/ui_helpers.h"
#include "resources/settings/settings_resource.h"
#include "settings/settings_texts.h"
#include "shared_dialogs/about_dlg.h"
#include "shared_dialogs/window_placement.h"

namespace {

// A help command that no control, menu or key of the window sends.
constexpr UINT kHelpCommand = 32651;

}  // namespace

CMorazDlg::CMorazDlg()
    : CDialog(IDD_SETTINGS_DIALOG),
      m_hIcon(::LoadIconA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME)))
{
}

const MessageMap* CMorazDlg::GetMessageMap() const
{
    static const MessageMapEntry kEntries[] = {
        MapMessage(WM_SYSCOMMAND, &CMorazDlg::OnSysCommand),
        MapMessage(WM_PAINT, &CMorazDlg::OnPaint),
        MapMessage(WM_QUERYDRAGICON, &CMorazDlg::OnQueryDragIcon),
        MapMessage(WM_DROPFILES, &CMorazDlg::OnDropFiles),
        MapControlNotify(IDC_TABS, TCN_SELCHANGE, &CMorazDlg::OnTcnSelchangeTab),
        MapControlNotify(IDC_TABS, TCN_SELCHANGING, &CMorazDlg::OnTcnSelchangingTab),
        MapNotify(IDC_OK_BUTTON, BN_CLICKED, &CMorazDlg::OnBnClickedOkButton),
        MapNotify(IDC_CLOSE, BN_CLICKED, &CMorazDlg::OnBnClickedClose),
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
    static const MessageMap kMap(CDialog::GetMessageMap(), kEntries);
    return &kMap;
}

void CMorazDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_TABS, m_Tab);
    DDX_Control(exchange, IDC_PRINTER_COMBO, m_cbPrinter);
    DDX_Control(exchange, IDC_PRINTED_ACTION_COMBO, m_cbPrintedAction);
    DDX_Control(exchange, IDC_APPLY_SAVE, m_btnApplySave);
    DDX_Text(exchange, IDC_FOLDER_EDIT, m_strFolder);
    DDX_Text(exchange, IDC_PDF_PROGRAM_EDIT, m_strPdfProgram);
    DDX_Text(exchange, IDC_IMAGE_PROGRAM_EDIT, m_strImageProgram);
    DDX_CBString(exchange, IDC_PRINTED_ACTION_COMBO, m_strPrintedAction);
    DDX_Text(exchange, IDC_STATUS_EDIT, m_strStatus);
    DDX_Check(exchange, IDC_LOG_CHECK, m_bLog);
    DDX_Check(exchange, IDC_STARTUP_CHECK, m_bStartup);
    DDX_Check(exchange, IDC_PDF_ONLY_CHECK, m_bPdfOnly);
    DDX_CBString(exchange, IDC_PRINTER_COMBO, m_strPrinter);
}

BOOL CMorazDlg::PreTranslateMessage(MSG* message)
{
    // The tips watch the controls' mouse messages only through this relay.
    if (m_ToolTip.m_hWnd != nullptr) m_ToolTip.RelayEvent(message);
    return CDialog::PreTranslateMessage(message);
}

LRESULT CMorazDlg::OnSysCommand(WPARAM id, LPARAM)
{
    switch (id & 0xFFF0) {
    case IDM_ABOUTBOX: {
        CAboutDlg about;
        about.DoModal();
        return 0;
    }
    case SC_CLOSE:
        OnBnClickedClose();
        return 0;
    default:
        return Default();
    }
}

LRESULT CMorazDlg::OnPaint(WPARAM, LPARAM)
{
    if (!::IsIconic(m_hWnd)) return Default();
    PaintMinimisedIcon(m_hWnd, m_hIcon);
    return 0;
}

LRESULT CMorazDlg::OnQueryDragIcon(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(m_hIcon); }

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

void CMorazDlg::OnBnClickedClose()
{
    if (m_btnApplySave.Text() == kSaveCaptionUnsaved &&
        ShowBox(kUnsavedCloseQuestion, kTrayCaption, MB_OKCANCEL) == IDCANCEL) {
        return;
    }
    StoreWindowPlacement();
    PostCloseToTitle(kMultiFolderWindowTitle);
    PostCloseToTitle(kMultiFolder2WindowTitle);
    PostCloseToTitle(kVersionCheckerWindowTitle);
    OnCancel();
}

void CMorazDlg::OnSettingChanged() { MarkUnsaved(); }

void CMorazDlg::SaveWindowPlacement(const WINDOWPLACEMENT* placement)
{
    WritePlacement(m_szIniPath, schema::window::kOvelinPos, *placement);
}

// A placement that cannot be read is not stored.
void CMorazDlg::StoreWindowPlacement()
{
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (::GetWindowPlacement(m_hWnd, &placement)) SaveWindowPlacement(&placement);
}

void CMorazDlg::MarkUnsaved() { m_btnApplySave.SetText(kSaveCaptionUnsaved); }

std::string CMorazDlg::ReadSetting(const char* section, const char* key, size_t size)
{
    std::vector<char> value(size, '\0');
    settings::ReadText(m_szIniPath, section, key, "", value.data(), static_cast<DWORD>(size));
    return value.data();
}

int CMorazDlg::ReadSettingInt(const char* section, const char* key, int fallback)
{
    return settings::ReadInt(m_szIniPath, section, key, fallback);
}

void CMorazDlg::WriteSetting(const char* section, const char* key, const std::string& value)
{
    settings::WriteText(m_szIniPath, section, key, value.c_str());
}

void CMorazDlg::WriteFlag(const char* section, const char* key, int flag)
{
    WriteSetting(section, key, flag != 0 ? "1" : "0");
}
