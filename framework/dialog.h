// Modal dialogs from resource templates, run by a message loop of our own: the dialog is made
// from its template, its owner disabled, and every message passes the dialog's
// PreTranslateMessage (which a dialog overrides to relay tool-tip events, then calls the base:
// the dialog manager's keys) before it is dispatched, until EndDialog.
//
// The owner: the window given, or else the application's main window; in both cases the popup
// last active over it, so a dialog opened from a dialog runs over that one. An owned dialog
// has no taskbar button; the first dialog of a program (no main window yet) has no owner.
//
// A dialog keeps its values apart from its controls and exchanges them only when asked:
// UpdateData(TRUE) takes the controls into the values, UpdateData(FALSE) shows the values.
//
// Controls met in tables (a row of buttons per folder, a group of radios, ids that a
// description gives) need no map entry each: a click or a list's selection change that the map
// does not take reaches OnButtonClicked or OnSelectionChanged with the control's id, and a
// handler that does not know the id declines.
#pragma once
#include <windows.h>

#include <cstddef>

#include "framework/controls.h"
#include "framework/data_exchange.h"
#include "framework/wnd.h"

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, HWND parent = nullptr);

    // Runs the dialog until it ends; its result (IDOK, IDCANCEL, or EndDialog's), -1 when the
    // dialog could not be made. A WM_QUIT ends it with IDCANCEL and is posted again.
    virtual INT_PTR DoModal();
    // Takes (TRUE) or shows (FALSE) every value of DoDataExchange; FALSE when a taking failed.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    // Ends the modal loop with `result` once the current message is done.
    void EndDialog(int result);

    // The dialog's control `controlId`, as a plain control or as the wrapper of its kind.
    CControl Item(int controlId) const { return ItemAs<CControl>(controlId); }
    template <class Control> Control ItemAs(int controlId) const
    {
        return Control(::GetDlgItem(m_hWnd, controlId));
    }
    // The radio buttons `ids` of this dialog as one group.
    CRadioGroup Radios(std::initializer_list<int> ids) const { return CRadioGroup(m_hWnd, ids); }

    // The dialog manager's keys (Tab, Enter, Esc...) for messages to the dialog or its controls.
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    // Shows the values; TRUE lets the dialog manager set the focus.
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* exchange);
    // OK takes the values and ends with IDOK (a failed taking keeps the dialog open); Cancel
    // ends with IDCANCEL and takes nothing. WM_CLOSE that the map does not take is a Cancel.
    virtual void OnOK();
    virtual void OnCancel();

    // A click of button `id` that the message map did not take; false declines (OK and
    // Cancel then get their default). The plain dialog declines every id.
    virtual bool OnButtonClicked(int id);
    // A selection change of list or combo box `id` that the message map did not take; false
    // declines. The plain dialog declines every id.
    virtual bool OnSelectionChanged(int id);

    // The message map first, then the two handlers above, then OK and Cancel.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // A declined message goes back to the dialog manager when its handler returns.
    LRESULT Default() override;

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    HWND ChooseOwner() const;
    void RunModalLoop();

    UINT templateId_;
    HWND parent_;
    bool ending_ = false;
    int result_ = IDCANCEL;
};

// One row of a dialog's table of buttons: the button's id and the handler of its click. An id of
// 0 stands for a button the template lacks and is never matched.
template <class Dialog> struct ButtonHandler {
    int id;
    void (Dialog::*handler)();
};

// Runs the handler that `table` gives button `id`; false when it gives none. For
// OnButtonClicked.
template <class Dialog, size_t N>
bool RunButtonHandler(Dialog& dialog, const ButtonHandler<Dialog> (&table)[N], int id)
{
    for (const ButtonHandler<Dialog>& row : table) {
        if (row.id != 0 && row.id == id) {
            (dialog.*row.handler)();
            return true;
        }
    }
    return false;
}
