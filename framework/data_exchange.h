// The exchange between a dialog's values and its controls. DoDataExchange lists the pairs once;
// each DDX_ function then works in the direction of the exchange: showing puts the value into
// the control, taking reads the control into the value.
#pragma once
#include <windows.h>

#include <cstddef>
#include <string>

#include "framework/controls.h"

class CDataExchange {
public:
    CDataExchange(HWND dialog, bool saveAndValidate)
        : m_hWnd(dialog), m_bSaveAndValidate(saveAndValidate)
    {
    }

    // Marks a taking that found a control it could not read into its value.
    void Fail() { failed_ = true; }
    bool Failed() const { return failed_; }

    const HWND m_hWnd;
    const bool m_bSaveAndValidate;  // true: controls into values

private:
    bool failed_ = false;
};

// A text control and a growable text.
void DDX_Text(CDataExchange* exchange, int controlId, std::string& value);
// A text control and a fixed buffer of `size` bytes; a longer text is cut at a whole
// Shift-JIS character.
void DDX_Text(CDataExchange* exchange, int controlId, char* buffer, size_t size);
template <size_t N> void DDX_Text(CDataExchange* exchange, int controlId, char (&buffer)[N])
{
    DDX_Text(exchange, controlId, buffer, N);
}
// A text control and a decimal integer. A text that is not a whole integer leaves the value
// as it is and fails the exchange.
void DDX_Text(CDataExchange* exchange, int controlId, int& value);
// A check box and an integer flag (BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE); a value
// outside them is shown (and kept) as unchecked.
void DDX_Check(CDataExchange* exchange, int controlId, int& value);
// A combo box and a text. Showing selects the first entry that begins with the value, letter
// case aside; when none does, an editable box shows the value as its text and a list-only box
// stays as it is. Taking reads the text the box shows.
void DDX_CBString(CDataExchange* exchange, int controlId, std::string& value);
// Binds a wrapper to the dialog's control `controlId`, in both directions.
void DDX_Control(CDataExchange* exchange, int controlId, CControl& control);
