/*
 * Implements the frame shared by the settings programs' main windows. Construction loads the
 * program icon and copies the frame description, and the message map adds system-menu, paint and
 * drag-icon handling on top of the base dialog's. The close button, the system close and, when the
 * frame asks for it, Esc all go through OnBnClickedClose. That method checks the unsaved flag,
 * writes the placement through m_szIniPath, posts closes to the listed windows and ends the
 * dialog.
 */
#include "shared_dialogs/settings_window.h"

#include "common/seams.h"
#include "common/window_by_title.h"
#include "common/window_messages.h"
#include "framework/ui_helpers.h"
#include "shared_dialogs/about_dlg.h"
#include "shared_dialogs/settings_window_texts.h"
#include "shared_dialogs/window_placement.h"

CSettingsWindow::CSettingsWindow(const SettingsWindowFrame& frame)
    : CDialog(frame.templateId),
      m_hIcon(::LoadIconA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kProgramIconId))),
      frame_(frame)
{
}

const MessageMap* CSettingsWindow::GetMessageMap() const
{
    // As static locals, the table and map are built once, on the first call, and every window of
    // this class shares them.
    static const MessageMapEntry kEntries[] = {
        MapMessage(WM_SYSCOMMAND, &CSettingsWindow::OnSysCommand),
        MapMessage(WM_PAINT, &CSettingsWindow::OnPaint),
        MapMessage(WM_QUERYDRAGICON, &CSettingsWindow::OnQueryDragIcon),
    };
    // The map is chained to the base map, so messages not listed here still reach CDialog's
    // handlers.
    static const MessageMap kMap(CDialog::GetMessageMap(), kEntries);
    return &kMap;
}

BOOL CSettingsWindow::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The flag is cleared again here, so a dialog shown a second time starts without the unsaved
    // state.
    unsaved_ = false;
    AppendSystemMenuItem(m_hWnd, kAboutItemCommand, LoadResourceString(kAboutItemTextId));
    Send(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    Send(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    return TRUE;
}

void CSettingsWindow::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, frame_.saveButton, m_btnApplySave);
}

bool CSettingsWindow::OnButtonClicked(int id)
{
    if (id != frame_.closeButton) return false;
    OnBnClickedClose();
    return true;
}

void CSettingsWindow::OnCancel()
{
    if (frame_.everyCloseAsks) {
        OnBnClickedClose();
        return;
    }
    CDialog::OnCancel();
}

LRESULT CSettingsWindow::OnSysCommand(WPARAM id, LPARAM)
{
    // The system uses the low four bits of a system command, so they are masked off before the
    // comparison; kAboutItemCommand only matches when its own low four bits are clear.
    switch (id & 0xFFF0) {
    case kAboutItemCommand: {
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

LRESULT CSettingsWindow::OnPaint(WPARAM, LPARAM)
{
    // The icon is painted here only while the window is minimised; a normal window paints as the
    // dialog does.
    if (!::IsIconic(m_hWnd)) return Default();
    PaintMinimisedIcon(m_hWnd, m_hIcon);
    return 0;
}

LRESULT CSettingsWindow::OnQueryDragIcon(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(m_hIcon);
}

void CSettingsWindow::OnBnClickedClose()
{
    // Cancel in the question returns before anything is stored, so the window and the other
    // programs stay open.
    if (unsaved_ && ShowBox(kUnsavedCloseQuestion, kTrayCaption, MB_OKCANCEL) == IDCANCEL) {
        return;
    }
    StoreWindowPlacement();
    // Each listed title gets a posted WM_CLOSE, so this window does not wait for those windows to
    // end.
    for (const char* title : frame_.closedWithIt) PostCloseToTitle(title);
    // This calls the base OnCancel directly rather than this class's override, so the question is
    // not asked a second time when every close asks.
    CDialog::OnCancel();
}

bool CSettingsWindow::OpenSettingsFile()
{
    return m_szIniPath.Open(kSettingsCaption, settings::MissingFolder::Create);
}

void CSettingsWindow::RestoreWindowPlacement()
{
    RestorePlacement(m_hWnd, m_szIniPath, frame_.placementKey, StartShowCommand());
}

void CSettingsWindow::SaveWindowPlacement(const WINDOWPLACEMENT* placement)
{
    WritePlacement(m_szIniPath, frame_.placementKey, *placement);
}

// A placement that cannot be read is not stored.
void CSettingsWindow::StoreWindowPlacement()
{
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (::GetWindowPlacement(m_hWnd, &placement)) SaveWindowPlacement(&placement);
}

void CSettingsWindow::MarkUnsaved() { ShowUnsaved(true); }

void CSettingsWindow::MarkSaved() { ShowUnsaved(false); }

void CSettingsWindow::ShowUnsaved(bool unsaved)
{
    unsaved_ = unsaved;
    // The flag and the caption change together, so the button always matches what the close
    // question tests.
    m_btnApplySave.SetText(unsaved ? kSaveCaptionUnsaved : kSaveCaption);
}
