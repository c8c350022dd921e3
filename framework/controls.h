// Thin wrappers over the controls of a dialog. A wrapper names a control window it does not own
// (the dialog destroys its controls; a tool tip goes with its owner), so copying one is fine.
// Positions are the parent's client pixels.
#pragma once
#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

class CControl {
public:
    CControl() = default;
    explicit CControl(HWND window) : m_hWnd(window) {}

    void Attach(HWND window) { m_hWnd = window; }
    // Moves the control, repainting it by default.
    BOOL MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    BOOL MoveWindow(const RECT& rect, BOOL repaint = TRUE);
    BOOL ShowWindow(int showCommand);
    BOOL EnableWindow(BOOL enable = TRUE);
    // The control's window rectangle in its parent's client coordinates.
    RECT RectInParent() const;
    std::string Text() const;
    void SetText(const char* text);
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    HWND m_hWnd = nullptr;
};

// Push button, check box or radio button; the caption is its text.
class CButton : public CControl {
public:
    using CControl::CControl;
    int GetCheck() const;  // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE
    void SetCheck(int check);
};

// The radio buttons of one group of a dialog, by id, in the order of the choices they stand
// for. Checking one clears the others of the group and touches no other button.
class CRadioGroup {
public:
    CRadioGroup(HWND dialog, std::initializer_list<int> ids) : dialog_(dialog), ids_(ids) {}

    // The position of the first checked button; -1 when none is checked.
    int Checked() const;
    // Checks the button at `position` and clears the others.
    void Check(int position);
    // Checks button `id` alone when it belongs to the group; false when it does not.
    bool Select(int id);

private:
    HWND dialog_;
    std::vector<int> ids_;
};

class CEdit : public CControl {
public:
    using CControl::CControl;
    // Selects characters `start` to `end` (0, -1 selects all).
    void SetSel(int start, int end);
};

class CComboBox : public CControl {
public:
    using CControl::CControl;
    // The new entry's index, CB_ERR or CB_ERRSPACE on failure.
    int AddString(const char* text);
    void ResetContent();
    int GetCount() const;
    // The first entry after `after` (-1: from the top) that begins with `prefix`, letter case
    // aside; CB_ERR when none does. The platform's own search: under Wine it finds nothing
    // for an empty prefix.
    int FindPrefix(const char* prefix, int after = -1) const;
    int GetCurSel() const;
    int SetCurSel(int index);
    // The text of entry `index`; empty for an index out of range.
    std::string ItemText(int index) const;
    // The selected entry's text; empty when none is selected.
    std::string SelectedText() const { return ItemText(GetCurSel()); }
    // An editable combo box (simple or drop-down) takes typed text; a drop-down list does not.
    bool IsEditable() const;
};

class CTabCtrl : public CControl {
public:
    using CControl::CControl;
    // The new tab's index, -1 on failure.
    int InsertItem(int index, const char* text);
    int GetCurSel() const;
    int SetCurSel(int index);
};

// Tips for control windows of one dialog. The controls are not subclassed: the dialog's
// message loop passes the mouse messages on with RelayEvent.
class CToolTipCtrl : public CControl {
public:
    // Makes the tip window owned by `owner`, with the default style (tips show while the
    // owner is active).
    BOOL Create(HWND owner);
    int SetMaxTipWidth(int width);
    // Adds `control` (a child of the owner) as one tool that shows `text`.
    BOOL AddTool(HWND control, const char* text);
    void RelayEvent(MSG* message);
    int GetToolCount() const;
};

class CSpinButtonCtrl : public CControl {
public:
    using CControl::CControl;
    void SetRange(int lower, int upper);
};
