// A main dialog for the tests, built like the settings programs' windows: tabs, tool tips, an
// up-down, combo boxes, system commands, painting while minimised, dropped files and a message
// from another program. The test chooses what happens once the dialog is open (whileOpen runs
// from a message the dialog posts to itself; `then` from kThen, after what whileOpen posted)
// and reads back what the handlers saw, in order, in `calls`.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/dialog.h"

constexpr UINT kThen = WM_APP + 1;
constexpr UINT kFilePrinted = WM_USER + 120;
constexpr UINT kAboutCommand = 0x10;

class CFrameDialog : public CDialog {
public:
    explicit CFrameDialog(HWND parent = nullptr);

    std::function<void(CFrameDialog&)> whileOpen;
    std::function<void(CFrameDialog&)> then;
    std::vector<std::string> calls;
    bool refuseTabChange = false;
    HICON icon;
    HBRUSH background;

    // Values exchanged with the controls.
    std::string text;
    int number = 0;
    int check = BST_UNCHECKED;
    std::string editComboValue;
    std::string listComboValue;

    // Controls bound by id when the values are first shown.
    CTabCtrl tab;
    CButton button;
    CEdit edit;
    CSpinButtonCtrl spin;
    CComboBox editCombo;
    CComboBox listCombo;
    CToolTipCtrl toolTip;  // made by a test

    BOOL PreTranslateMessage(MSG* message) override;

protected:
    const MessageMap* GetMessageMap() const override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    void OnCancel() override;

private:
    LRESULT OnOpened(WPARAM, LPARAM);
    LRESULT OnThen(WPARAM, LPARAM);
    LRESULT OnSysCommand(WPARAM command, LPARAM);
    LRESULT OnPaint(WPARAM, LPARAM);
    LRESULT OnIconEraseBackground(WPARAM, LPARAM);
    LRESULT OnQueryDragIcon(WPARAM, LPARAM);
    LRESULT OnCtlColorDialog(WPARAM, LPARAM);
    LRESULT OnDropFiles(WPARAM drop, LPARAM);
    LRESULT OnFilePrinted(WPARAM folder, LPARAM);
    void OnTabChanging(NMHDR* header, LRESULT* result);
    void OnTabChange(NMHDR* header, LRESULT* result);
};

// The entries both combo boxes list, in this order.
extern const char* const kComboEntries[4];

// Opens a frame dialog, runs `test` in it and closes it.
void WithOpenFrame(const std::function<void(CFrameDialog&)>& test);
