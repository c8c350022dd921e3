// The multi-folder window run modally in the test's own process with real controls: a test
// says what to do while it is open (type, click, choose, drop, read back), boxes and pickers go
// through the fake platform, and the settings file is the real Ovelin.ini of the test prefix,
// removed before and after each test.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "multifolder/ovelin_mfw_dlg.h"
#include "resources/multifolder/multifolder_resource.h"
#include "tests/support/box_check.h"
#include "tests/support/fake_platform.h"

class OpenMultiFolderDialog : public COvelinMFWDlg {
public:
    using COvelinMFWDlg::COvelinMFWDlg;

    std::function<void(OpenMultiFolderDialog&)> whileOpen;

    std::string Text(int id) const { return Item(id).Text(); }
    bool Marked() const { return Text(IDC_APPLY_SAVE) == "設定を適用し保存(&S)*"; }
    // The entries of a combo box's list, in its order.
    std::vector<std::string> Entries(int comboId) const;
    int Selected(int comboId) const { return CComboBox(Item(comboId).m_hWnd).GetCurSel(); }

    // As a user does: a click, typing, a choice from a combo box's list.
    void Click(int id);
    void Type(int id, const std::string& text) { Item(id).SetText(text.c_str()); }
    void Choose(int comboId, const std::string& entry);
    // Drops these files with the cursor at screen height `y`.
    void DropAt(int y, const std::vector<std::string>& paths);
    // The screen rectangle of a control.
    RECT ScreenRect(int id) const;

protected:
    BOOL OnInitDialog() override;
    const MessageMap* GetMessageMap() const override;

private:
    LRESULT OnOpened(WPARAM, LPARAM);
    LRESULT OnTestDone(WPARAM, LPARAM);
};

class MultiFolderDialogTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the window, runs `whileOpen` and ends it (IDCANCEL without the question) unless it
    // ended itself. Returns the dialog's result.
    INT_PTR RunDialog(const std::function<void(OpenMultiFolderDialog&)>& whileOpen,
                      PrinterEnumerator enumerate = ::EnumPrintersA);

    void Write(const char* section, const std::string& key, const std::string& value);
    // The value, or "<missing>".
    std::string Read(const char* section, const std::string& key);

    std::vector<RecordedBox> Boxes() const { return platform_.Boxes(); }

    FakePlatform platform_;
    std::string ini_;
};

// Presses `button` in the next window titled `title` that opens in this thread (a nested
// modal dialog); its title is recorded in `seen`.
void PressInNextWindow(const char* title, int button, std::string* seen);

