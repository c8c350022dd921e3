// The frame that the main windows of both settings programs share: the program's icon on the
// window and in its minimised form, the about item of the system menu, the settings file as
// the window's opening resolved it, the unsaved marker on the save button, the placement kept
// in [Settings], and the close that asks while a change is unsaved. What differs between the
// programs is told by a SettingsWindowFrame.
#pragma once
#include <windows.h>

#include <vector>

#include "common/settings_file.h"
#include "framework/dialog.h"

// The program icon both settings programs' resources give the window.
constexpr UINT kProgramIconId = 128;

struct SettingsWindowFrame {
    UINT templateId;
    int saveButton;            // the save button, whose caption carries the unsaved marker
    int closeButton;           // the close button (OnBnClickedClose)
    const char* placementKey;  // the [Settings] key of the stored placement
    // Esc and a WM_CLOSE from another program close as the close button does (question and
    // placement); otherwise they end the window at once.
    bool everyCloseAsks;
    // Other programs' windows, by title, that are told to close (WM_CLOSE posted) when this
    // one closes with its close button or the system close.
    std::vector<const char*> closedWithIt;
};

class CSettingsWindow : public CDialog {
public:
    explicit CSettingsWindow(const SettingsWindowFrame& frame);

    HICON m_hIcon;
    // The save button (the frame's id), bound when the values are first shown.
    CButton m_btnApplySave;

    // Writes `placement` as PlacementText to [Settings] under the frame's key.
    void SaveWindowPlacement(const WINDOWPLACEMENT* placement);

protected:
    const MessageMap* GetMessageMap() const override;
    // The plain dialog's showing, then the about item and the icons; nothing is unsaved yet.
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    // The close button runs OnBnClickedClose; other ids are declined.
    bool OnButtonClicked(int id) override;
    // Esc and another program's WM_CLOSE: OnBnClickedClose when every close asks, else the end
    // at once (IDCANCEL).
    void OnCancel() override;

    // The about item opens the about box, the system close closes as the close button does,
    // every other command has its default.
    LRESULT OnSysCommand(WPARAM id, LPARAM);
    // The icon drawn centred while the window is minimised.
    LRESULT OnPaint(WPARAM, LPARAM);
    LRESULT OnQueryDragIcon(WPARAM, LPARAM);
    // While a change is unsaved asks first (Cancel keeps the window open); then stores the
    // placement, tells the frame's other windows to close and ends with IDCANCEL.
    void OnBnClickedClose();

    // The settings file of this opening (a missing folder is made, a failure shown); false when
    // the folder is missing and cannot be made.
    bool OpenSettingsFile();
    // Applies the stored placement with the show command the program was started with.
    void RestoreWindowPlacement();
    // Stores the window's placement when it can be read.
    void StoreWindowPlacement();

    // The unsaved marker, held as a flag and shown by the save button's caption: with its
    // asterisk while a change waits to be saved.
    void MarkUnsaved();
    void MarkSaved();

    // The full path of Ovelin.ini as this opening resolved it; every read and write of the
    // settings file by the window goes to it.
    settings::SettingsFile m_szIniPath;

private:
    void ShowUnsaved(bool unsaved);

    SettingsWindowFrame frame_;
    bool unsaved_ = false;
};
