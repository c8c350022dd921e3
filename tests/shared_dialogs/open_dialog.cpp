/*
 * Acts on an open dialog's controls the way a user would, through the ANSI dialog-item calls.
 * Texts are read into 1024 bytes and combo entries into 256.
 */
#include "tests/shared_dialogs/open_dialog.h"

std::string TextOf(HWND dialog, int id)
{
    // Text longer than 1023 bytes comes back cut at that length.
    char text[1024] = "";
    ::GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

void Type(HWND dialog, int id, const char* text) { ::SetDlgItemTextA(dialog, id, text); }

void Click(HWND dialog, int id) { ::SendDlgItemMessageA(dialog, id, BM_CLICK, 0, 0); }

bool IsChecked(HWND dialog, int id) { return ::IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

bool IsEnabled(HWND dialog, int id) { return ::IsWindowEnabled(::GetDlgItem(dialog, id)) != FALSE; }

bool IsVisible(HWND dialog, int id)
{
    // Reads the control's own WS_VISIBLE style, so a hidden radio reads false even while the
    // dialog is shown.
    return (::GetWindowLongA(::GetDlgItem(dialog, id), GWL_STYLE) & WS_VISIBLE) != 0;
}

std::vector<std::string> ListOf(HWND dialog, int comboId)
{
    std::vector<std::string> entries;
    const LRESULT count = ::SendDlgItemMessageA(dialog, comboId, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char entry[256] = "";
        ::SendDlgItemMessageA(dialog, comboId, CB_GETLBTEXT, static_cast<WPARAM>(i),
                              reinterpret_cast<LPARAM>(entry));
        entries.push_back(entry);
    }
    return entries;
}
