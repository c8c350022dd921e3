/*
 * Moves values between a dialog's controls and its variables: each DDX_ function looks the control
 * up by id in the exchange's dialog, then reads it when the exchange takes (m_bSaveAndValidate) or
 * writes it when it shows. A failed taking does not stop the others; it only marks the exchange,
 * which the caller checks afterwards.
 */
#include "framework/data_exchange.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "common/bounded_text.h"

namespace {

// The wrapper of kind Control for dialog item controlId; an id the dialog lacks gives a wrapper of
// a null window.
template <class Control = CControl> Control Item(CDataExchange* exchange, int controlId)
{
    return Control(::GetDlgItem(exchange->m_hWnd, controlId));
}

// A whole decimal integer within int's range, blanks around it allowed.
bool ParseInteger(const std::string& text, int& value)
{
    const char* start = text.c_str();
    char* end = nullptr;
    errno = 0;
    // strtol skips leading white space; end == start means no digits, so an empty or blank text
    // fails, and "3000000000" sets ERANGE and fails too.
    long parsed = std::strtol(start, &end, 10);
    if (end == start || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) return false;
    while (*end == ' ' || *end == '\t') ++end;
    // Only blanks and tabs may follow the number: "12 " passes, "12abc" fails and leaves the value
    // as it was.
    if (*end != '\0') return false;
    value = static_cast<int>(parsed);
    return true;
}

}  // namespace

void DDX_Text(CDataExchange* exchange, int controlId, std::string& value)
{
    CControl control = Item(exchange, controlId);
    if (exchange->m_bSaveAndValidate) {
        value = control.Text();
    } else {
        control.SetText(value.c_str());
    }
}

void DDX_Text(CDataExchange* exchange, int controlId, char* buffer, size_t size)
{
    CControl control = Item(exchange, controlId);
    if (exchange->m_bSaveAndValidate) {
        CopyText(buffer, size, control.Text().c_str());
    } else {
        control.SetText(buffer);
    }
}

void DDX_Text(CDataExchange* exchange, int controlId, int& value)
{
    CControl control = Item(exchange, controlId);
    if (exchange->m_bSaveAndValidate) {
        if (!ParseInteger(control.Text(), value)) exchange->Fail();
        return;
    }
    // 16 bytes hold the longest int, "-2147483648", and its terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    control.SetText(text);
}

void DDX_Check(CDataExchange* exchange, int controlId, int& value)
{
    CButton button = Item<CButton>(exchange, controlId);
    if (exchange->m_bSaveAndValidate) {
        value = button.GetCheck();
        return;
    }
    // A flag such as 5 is written back as BST_UNCHECKED, so the value matches what the box shows.
    if (value < BST_UNCHECKED || value > BST_INDETERMINATE) value = BST_UNCHECKED;
    button.SetCheck(value);
}

void DDX_CBString(CDataExchange* exchange, int controlId, std::string& value)
{
    CComboBox combo = Item<CComboBox>(exchange, controlId);
    if (exchange->m_bSaveAndValidate) {
        value = combo.Text();
        return;
    }
    int index = combo.FindPrefix(value.c_str());
    if (index != CB_ERR) {
        combo.SetCurSel(index);
    } else if (combo.IsEditable()) {
        combo.SetText(value.c_str());
    }
}

void DDX_Control(CDataExchange* exchange, int controlId, CControl& control)
{
    // Every exchange binds again: a dialog object run a second time has new controls.
    control.Attach(::GetDlgItem(exchange->m_hWnd, controlId));
}
