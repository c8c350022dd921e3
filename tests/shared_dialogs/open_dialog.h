// Runs a real dialog modally in the test's own process and acts on it, as a user would, once
// it is open: `whileOpen` runs from a message the dialog posts to itself at the end of its
// opening, so the dialog's own steps have all run.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/dialog.h"

template <class Dialog> class OpenDialog : public Dialog {
public:
    template <class... Arguments>
    explicit OpenDialog(const Arguments&... arguments) : Dialog(arguments...)
    {
    }

    std::function<void(HWND)> whileOpen;

protected:
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMapEntry kEntries[] = {MapMessage(WM_APP, &OpenDialog::OnOpened)};
        static const MessageMap kMap(Dialog::GetMessageMap(), kEntries);
        return &kMap;
    }
    BOOL OnInitDialog() override
    {
        const BOOL result = Dialog::OnInitDialog();
        this->Post(WM_APP);
        return result;
    }

private:
    LRESULT OnOpened(WPARAM, LPARAM)
    {
        if (whileOpen) whileOpen(this->m_hWnd);
        return 0;
    }
};

// What a user sees and does.
std::string TextOf(HWND dialog, int id);
void Type(HWND dialog, int id, const char* text);
// A click as the button gets it from the mouse (BM_CLICK), the auto radios and check boxes
// included.
void Click(HWND dialog, int id);
bool IsChecked(HWND dialog, int id);
bool IsEnabled(HWND dialog, int id);
bool IsVisible(HWND dialog, int id);
// The entries of a combo box's list.
std::vector<std::string> ListOf(HWND dialog, int comboId);
