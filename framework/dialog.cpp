/*
 * Runs a modal dialog on a message loop of its own and routes the dialog manager's messages to the
 * object's virtual handlers. DoModal disables the owner, creates the dialog with this object as
 * creation parameter, and loops until EndDialog sets ending_ or the window is gone. DialogProc
 * finds the object through DWLP_USER, stored at WM_INITDIALOG and cleared at WM_NCDESTROY; results
 * go back through DWLP_MSGRESULT or the return value, as the message requires.
 */
#include "framework/dialog.h"

#include "framework/win_app.h"

CDialog::CDialog(UINT templateId, HWND parent) : templateId_(templateId), parent_(parent) {}

INT_PTR CDialog::DoModal()
{
    ending_ = false;
    result_ = IDCANCEL;
    HWND owner = ChooseOwner();
    // Only an owner that was enabled is disabled, and so only it is enabled again; an owner
    // already disabled stays disabled.
    bool ownerDisabled = owner != nullptr && ::IsWindowEnabled(owner);
    if (ownerDisabled) ::EnableWindow(owner, FALSE);

    HWND window = ::CreateDialogParamA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId_),
                                       owner, DialogProc, reinterpret_cast<LPARAM>(this));
    if (window == nullptr) {
        if (ownerDisabled) ::EnableWindow(owner, TRUE);
        return -1;
    }
    // A dialog ended from OnInitDialog is never shown, and one its template already made visible
    // is not shown twice.
    if (!ending_ && !::IsWindowVisible(window)) ::ShowWindow(window, SW_SHOWNORMAL);
    RunModalLoop();

    // The owner is enabled again before the dialog goes, so that it takes the activation.
    if (m_hWnd != nullptr) {
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (ownerDisabled) ::EnableWindow(owner, TRUE);
    // The activation is handed back only when the closing dialog still holds it.
    if (owner != nullptr && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(owner);
    if (m_hWnd != nullptr) ::DestroyWindow(m_hWnd);
    return result_;
}

HWND CDialog::ChooseOwner() const
{
    HWND owner = parent_;
    CWinApp* app = AfxGetApp();
    // A dialog that is itself the main window does not become its own owner.
    if (owner == nullptr && app != nullptr && app->m_pMainWnd != nullptr &&
        app->m_pMainWnd != this) {
        owner = app->m_pMainWnd->m_hWnd;
    }
    if (owner == nullptr) return nullptr;
    return ::GetLastActivePopup(::GetAncestor(owner, GA_ROOT));
}

void CDialog::RunModalLoop()
{
    MSG message;
    while (!ending_ && m_hWnd != nullptr) {
        BOOL got = ::GetMessageA(&message, nullptr, 0, 0);
        // A GetMessage error leaves the loop with whatever result_ holds: IDCANCEL unless
        // EndDialog set another.
        if (got == -1) break;
        if (got == 0) {
            ::PostQuitMessage(static_cast<int>(message.wParam));
            result_ = IDCANCEL;
            break;
        }
        if (!PreTranslateMessage(&message)) {
            ::TranslateMessage(&message);
            ::DispatchMessageA(&message);
        }
    }
}

BOOL CDialog::PreTranslateMessage(MSG* message)
{
    return ::IsDialogMessageA(m_hWnd, message);
}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange exchange(m_hWnd, saveAndValidate != FALSE);
    DoDataExchange(&exchange);
    return exchange.Failed() ? FALSE : TRUE;
}

void CDialog::EndDialog(int result)
{
    result_ = result;
    ending_ = true;
    // Wakes the loop if it waits for a message.
    if (m_hWnd != nullptr) ::PostMessageA(m_hWnd, WM_NULL, 0, 0);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK()
{
    if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

bool CDialog::OnButtonClicked(int) { return false; }

bool CDialog::OnSelectionChanged(int) { return false; }

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CWnd::OnCommand(wParam, lParam)) return TRUE;
    const int id = LOWORD(wParam);
    switch (HIWORD(wParam)) {
    case BN_CLICKED:
        // A derived handler that takes IDOK or IDCANCEL replaces the default OK or Cancel.
        if (OnButtonClicked(id)) return TRUE;
        if (id == IDOK) {
            OnOK();
            return TRUE;
        }
        if (id == IDCANCEL) {
            OnCancel();
            return TRUE;
        }
        return FALSE;
    case CBN_SELCHANGE:  // LBN_SELCHANGE has the same code
        return OnSelectionChanged(id) ? TRUE : FALSE;
    default:
        return FALSE;
    }
}

LRESULT CDialog::Default()
{
    if (handling_ != nullptr) handling_->declined = true;
    return 0;
}

namespace {

// Messages whose result a dialog procedure returns itself instead of through DWLP_MSGRESULT.
bool ReturnsResultDirectly(UINT message)
{
    return (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) ||
           message == WM_COMPAREITEM || message == WM_VKEYTOITEM ||
           message == WM_CHARTOITEM || message == WM_QUERYDRAGICON;
}

}  // namespace

INT_PTR CDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) {
        // The dialog manager would only post IDCANCEL: cancel at once, never destroy.
        if (message != WM_CLOSE) return FALSE;
        OnCancel();
        return TRUE;
    }
    // For these the dialog manager reads the return value itself, e.g. the brush handle of
    // WM_CTLCOLORSTATIC.
    if (ReturnsResultDirectly(message)) return static_cast<INT_PTR>(result);
    ::SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, result);
    return TRUE;
}

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        auto* dialog = reinterpret_cast<CDialog*>(lParam);
        ::SetWindowLongPtrA(window, DWLP_USER, lParam);
        // m_hWnd is set before OnInitDialog so that its data exchange and item lookups reach the
        // dialog.
        dialog->m_hWnd = window;
        return dialog->OnInitDialog();
    }
    auto* dialog = reinterpret_cast<CDialog*>(::GetWindowLongPtrA(window, DWLP_USER));
    // Messages that arrive before WM_INITDIALOG, such as WM_SETFONT, find no object and get the
    // default handling.
    if (dialog == nullptr) return FALSE;
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrA(window, DWLP_USER, 0);
        // A null m_hWnd tells DoModal's loop and clean-up that the window is already gone, so it
        // is not destroyed twice.
        dialog->m_hWnd = nullptr;
        dialog->PostNcDestroy();
        return FALSE;
    }
    return dialog->HandleMessage(message, wParam, lParam);
}
