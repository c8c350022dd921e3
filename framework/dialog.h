// Modal dialogs from resource templates. A dialog keeps its values apart from its controls and
// exchanges them only when asked: UpdateData(TRUE) takes the controls into the values,
// UpdateData(FALSE) shows the values in the controls; DoDataExchange lists the pairs once for
// both directions. Control notifications reach handlers through the message map (MapNotify).
#pragma once
#include <windows.h>

#include <cstddef>

#include "framework/wnd.h"

// One exchange between a dialog's controls and its values.
class CDataExchange {
public:
    CDataExchange(HWND dialog, bool saveAndValidate)
        : m_hWnd(dialog), m_bSaveAndValidate(saveAndValidate)
    {
    }

    const HWND m_hWnd;
    const bool m_bSaveAndValidate;  // true: controls into values
};

// A text control and a fixed buffer of `size` bytes; a longer text is cut at a whole
// Shift-JIS character.
void DDX_Text(CDataExchange* exchange, int controlId, char* buffer, size_t size);
template <size_t N> void DDX_Text(CDataExchange* exchange, int controlId, char (&buffer)[N])
{
    DDX_Text(exchange, controlId, buffer, N);
}
// A check box and an integer flag (BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE).
void DDX_Check(CDataExchange* exchange, int controlId, int& value);

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, HWND parent = nullptr);

    // Runs the dialog until it ends; its result (IDOK, IDCANCEL, or EndDialog's), -1 when the
    // dialog could not be made.
    virtual INT_PTR DoModal();
    // Takes (TRUE) or shows (FALSE) every value of DoDataExchange.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    void EndDialog(int result);

protected:
    // Shows the values; TRUE lets the dialog manager set the focus.
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* exchange);
    // OK takes the values and ends with IDOK; Cancel ends with IDCANCEL and takes nothing.
    virtual void OnOK();
    virtual void OnCancel();

    // The message map first, then OK and Cancel.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    UINT templateId_;
    HWND parent_;
};
