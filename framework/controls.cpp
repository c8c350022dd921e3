/*
 * Thin wrappers that drive standard Windows controls by sending messages to the wrapped handle.
 * CRadioGroup treats a list of dialog button ids as one choice by position, CComboBox and CTabCtrl
 * pass on the controls' index-based messages, and CToolTipCtrl creates a tooltip window and
 * registers control windows as its tools.
 */
#include "framework/controls.h"

#include <commctrl.h>

#include <vector>

BOOL CControl::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    return ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

BOOL CControl::MoveWindow(const RECT& rect, BOOL repaint)
{
    // Right and bottom become width and height: {10,20,110,70} moves the control to 10,20 at 100
    // by 50.
    return MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, repaint);
}

BOOL CControl::ShowWindow(int showCommand) { return ::ShowWindow(m_hWnd, showCommand); }

BOOL CControl::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }

RECT CControl::RectInParent() const
{
    // The screen rectangle's two corners are mapped into the parent's client coordinates, the
    // position MoveWindow expects for a child.
    RECT rect{};
    ::GetWindowRect(m_hWnd, &rect);
    ::MapWindowPoints(HWND_DESKTOP, ::GetParent(m_hWnd), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::string CControl::Text() const
{
    // One byte more than the reported length leaves room for the terminator; the vector starts
    // zeroed, so a failed read returns empty text.
    std::vector<char> text(static_cast<size_t>(::GetWindowTextLengthA(m_hWnd)) + 1, '\0');
    ::GetWindowTextA(m_hWnd, text.data(), static_cast<int>(text.size()));
    return text.data();
}

void CControl::SetText(const char* text) { ::SetWindowTextA(m_hWnd, text); }

LRESULT CControl::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

int CButton::GetCheck() const { return static_cast<int>(Send(BM_GETCHECK)); }

void CButton::SetCheck(int check) { Send(BM_SETCHECK, static_cast<WPARAM>(check)); }

int CRadioGroup::Checked() const
{
    // Positions follow the order of ids_, not the ids' values; with no button checked the result
    // is -1.
    for (size_t i = 0; i < ids_.size(); ++i) {
        if (CButton(::GetDlgItem(dialog_, ids_[i])).GetCheck() == BST_CHECKED) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void CRadioGroup::Check(int position)
{
    for (size_t i = 0; i < ids_.size(); ++i) {
        // Every button is set, so any other button that was checked becomes unchecked; a position
        // outside the list unchecks them all.
        CButton(::GetDlgItem(dialog_, ids_[i]))
            .SetCheck(static_cast<int>(i) == position ? BST_CHECKED : BST_UNCHECKED);
    }
}

bool CRadioGroup::Select(int id)
{
    for (size_t i = 0; i < ids_.size(); ++i) {
        if (ids_[i] == id) {
            Check(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

void CEdit::SetSel(int start, int end)
{
    Send(EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
}

int CComboBox::AddString(const char* text)
{
    return static_cast<int>(Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

void CComboBox::ResetContent() { Send(CB_RESETCONTENT); }

int CComboBox::GetCount() const { return static_cast<int>(Send(CB_GETCOUNT)); }

int CComboBox::FindPrefix(const char* prefix, int after) const
{
    // CB_FINDSTRING matches items that begin with the prefix, searching after item `after` (-1
    // searches from the start), and gives CB_ERR when none matches.
    return static_cast<int>(
        Send(CB_FINDSTRING, static_cast<WPARAM>(after), reinterpret_cast<LPARAM>(prefix)));
}

int CComboBox::GetCurSel() const { return static_cast<int>(Send(CB_GETCURSEL)); }

int CComboBox::SetCurSel(int index)
{
    return static_cast<int>(Send(CB_SETCURSEL, static_cast<WPARAM>(index)));
}

std::string CComboBox::ItemText(int index) const
{
    LRESULT length = Send(CB_GETLBTEXTLEN, static_cast<WPARAM>(index));
    // An index out of range gives empty text before any buffer is sized.
    if (length == CB_ERR) return std::string();
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    Send(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    return text.data();
}

bool CComboBox::IsEditable() const
{
    // The low two style bits hold the combo type; only CBS_DROPDOWNLIST (3) has no edit field, so
    // simple and drop-down boxes count as editable.
    return (::GetWindowLongA(m_hWnd, GWL_STYLE) & 3) != CBS_DROPDOWNLIST;
}

int CTabCtrl::InsertItem(int index, const char* text)
{
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(text);  // read only
    return static_cast<int>(
        Send(TCM_INSERTITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)));
}

int CTabCtrl::GetCurSel() const { return static_cast<int>(Send(TCM_GETCURSEL)); }

int CTabCtrl::SetCurSel(int index)
{
    return static_cast<int>(Send(TCM_SETCURSEL, static_cast<WPARAM>(index)));
}

BOOL CToolTipCtrl::Create(HWND owner)
{
    m_hWnd = ::CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                               ::GetModuleHandleA(nullptr), nullptr);
    return m_hWnd != nullptr;
}

int CToolTipCtrl::SetMaxTipWidth(int width)
{
    return static_cast<int>(Send(TTM_SETMAXTIPWIDTH, 0, width));
}

namespace {

// The tool of a control window. The programs run the classic controls (no manifest names a
// newer version), which refuse the longer records of newer headers.
TTTOOLINFOA ControlTool(HWND control)
{
    TTTOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.uFlags = TTF_IDISHWND;
    // With TTF_IDISHWND the tool's id is the control handle and hwnd is its parent, so the tip
    // belongs to the control window itself.
    tool.hwnd = ::GetParent(control);
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    return tool;
}

}  // namespace

BOOL CToolTipCtrl::AddTool(HWND control, const char* text)
{
    TTTOOLINFOA tool = ControlTool(control);
    tool.lpszText = const_cast<char*>(text);  // copied by the control
    return static_cast<BOOL>(Send(TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool)));
}

void CToolTipCtrl::RelayEvent(MSG* message)
{
    // Without TTF_SUBCLASS the tooltip sees mouse movement only through relayed messages, so
    // callers pass them here.
    Send(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(message));
}

int CToolTipCtrl::GetToolCount() const { return static_cast<int>(Send(TTM_GETTOOLCOUNT)); }

void CSpinButtonCtrl::SetRange(int lower, int upper)
{
    // UDM_SETRANGE32 takes full int limits, where UDM_SETRANGE packs 16-bit ones; a lower limit
    // above the upper one reverses the arrows.
    Send(UDM_SETRANGE32, static_cast<WPARAM>(lower), static_cast<LPARAM>(upper));
}
