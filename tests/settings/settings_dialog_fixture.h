// The settings window run modally in the test's own process with real controls: a test says
// what to do while it is open (type, click, choose, drop, read back), boxes and pickers go
// through the fake platform, and the settings file is the real Ovelin.ini of the test prefix,
// removed before and after each test.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/settings_schema.h"
#include "resources/settings/settings_resource.h"
#include "settings/moraz_dlg.h"
#include "tests/support/box_check.h"
#include "tests/support/fake_platform.h"

class OpenSettingsDialog : public CMorazDlg {
public:
    std::function<void(OpenSettingsDialog&)> whileOpen;
    // The test left the window open: it did not end itself.
    bool leftOpen = false;

    std::string Text(int id) const { return Item(id).Text(); }
    RECT Place(int id) const { return Item(id).RectInParent(); }
    // The control's own visibility flag (the window itself may be hidden or small).
    bool Shown(int id) const;
    bool Enabled(int id) const { return ::IsWindowEnabled(Item(id).m_hWnd) != FALSE; }
    bool Checked(int id) const;
    bool Marked() const { return Text(IDC_APPLY_SAVE) == "設定を適用し保存(&S)*"; }

    // As a user does: a click (a check box changes its state first), typing, a choice from a
    // combo box's list, a tab.
    void Click(int id);
    void Type(int id, const std::string& text);
    void Choose(int comboId, const std::string& entry);
    void SelectTab(int index);
    // Runs a command or a key's command as the dialog manager sends it.
    void Command(int id);
    // Drops these files as the shell would.
    void Drop(const std::vector<std::string>& paths);

protected:
    BOOL OnInitDialog() override;
    const MessageMap* GetMessageMap() const override;

private:
    LRESULT OnOpened(WPARAM, LPARAM);
    LRESULT OnTestDone(WPARAM, LPARAM);
};

// A top-level window of another program, found by its exact title, that records the messages
// it receives.
class TitledWindow {
public:
    explicit TitledWindow(const char* title);
    ~TitledWindow();
    TitledWindow(const TitledWindow&) = delete;
    TitledWindow& operator=(const TitledWindow&) = delete;

    HWND Handle() const { return window_; }
    // How many `message`s with this wParam it got; posted ones are dispatched first.
    int Received(UINT message, WPARAM wParam = 0) const;

private:
    HWND window_;
};

class SettingsDialogTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the window, runs `whileOpen` and ends it (IDCANCEL, as Esc) unless it ended itself;
    // leftOpen_ tells which. Returns the dialog's result.
    INT_PTR RunDialog(const std::function<void(OpenSettingsDialog&)>& whileOpen);

    void Write(const char* section, const char* key, const std::string& value);
    // The value, or "<missing>".
    std::string Read(const char* section, const char* key);
    // Every "[section] key=value" line of the settings file, in its order.
    std::vector<std::string> AllKeys();

    std::vector<RecordedBox> Boxes() const { return platform_.Boxes(); }

    static std::string StartupShortcut();

    FakePlatform platform_;
    std::string ini_;
    bool leftOpen_ = false;
};

