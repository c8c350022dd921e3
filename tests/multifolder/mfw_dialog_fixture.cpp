/*
 * Runs the real dialog modally inside the test. RunDialog makes it the application's main window
 * and calls DoModal. OnInitDialog posts WM_APP, so once the modal loop runs, OnOpened calls the
 * test's whileOpen and then posts WM_APP + 1, whose handler ends the dialog with IDCANCEL. The
 * helpers send the same notifications a user's clicks, choices and drops would. SetUp and TearDown
 * delete the settings file so each test starts without one.
 */
#include "tests/multifolder/mfw_dialog_fixture.h"

#include "common/settings_file.h"
#include "multifolder/ovelin_mfw_app.h"
#include "common/window_messages.h"
#include "tests/support/file_drop.h"

namespace {

// The application object, as in the program: its box and the main window's owner rule.
COvelinMFWApp g_testApp;

}  // namespace

// Walks the indices from 0 to GetCount() - 1, so the entries keep the list's own order.
std::vector<std::string> OpenMultiFolderDialog::Entries(int comboId) const
{
    CComboBox combo(Item(comboId).m_hWnd);
    std::vector<std::string> entries;
    for (int i = 0; i < combo.GetCount(); ++i) entries.push_back(combo.ItemText(i));
    return entries;
}

void OpenMultiFolderDialog::Click(int id)
{
    // The button's handle goes in lParam, as a real button puts it in its notification to the
    // parent.
    Send(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(Item(id).m_hWnd));
}

void OpenMultiFolderDialog::Choose(int comboId, const std::string& entry)
{
    CComboBox combo(Item(comboId).m_hWnd);
    int index = CB_ERR;
    // If several entries match, the last one wins. With no match the index stays CB_ERR, which
    // clears the selection, and CBN_SELCHANGE is still sent.
    for (int i = 0; i < combo.GetCount(); ++i) {
        if (combo.ItemText(i) == entry) index = i;
    }
    combo.SetCurSel(index);
    Send(WM_COMMAND, MAKEWPARAM(comboId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo.m_hWnd));
}

void OpenMultiFolderDialog::DropAt(int y, const std::vector<std::string>& paths)
{
    // The cursor keeps its x and moves only to height y. The drop itself carries no point, so the
    // row follows from the cursor alone.
    POINT cursor{};
    ::GetCursorPos(&cursor);
    ::SetCursorPos(cursor.x, y);
    Send(WM_DROPFILES, reinterpret_cast<WPARAM>(MakeFileDrop(paths)), 0);
}

RECT OpenMultiFolderDialog::ScreenRect(int id) const
{
    RECT rect{};
    ::GetWindowRect(Item(id).m_hWnd, &rect);
    return rect;
}

BOOL OpenMultiFolderDialog::OnInitDialog()
{
    BOOL result = COvelinMFWDlg::OnInitDialog();
    // Posting defers the test until the modal loop dispatches messages, so whileOpen sees a fully
    // initialized window.
    Post(WM_APP);
    return result;
}

const MessageMap* OpenMultiFolderDialog::GetMessageMap() const
{
    static const MessageMapEntry kEntries[] = {
        MapMessage(WM_APP, &OpenMultiFolderDialog::OnOpened),
        MapMessage(WM_APP + 1, &OpenMultiFolderDialog::OnTestDone),
    };
    // Chained to the base map so that all of the dialog's own handlers still run. The static map
    // is built once.
    static const MessageMap kMap(COvelinMFWDlg::GetMessageMap(), kEntries);
    return &kMap;
}

LRESULT OpenMultiFolderDialog::OnOpened(WPARAM, LPARAM)
{
    // whileOpen runs inside the modal loop, so a box or nested dialog it causes runs its own loop
    // there.
    whileOpen(*this);
    // Reached only when the test left the window open.
    Post(WM_APP + 1);
    return 0;
}

LRESULT OpenMultiFolderDialog::OnTestDone(WPARAM, LPARAM)
{
    // Calls EndDialog directly, bypassing the close handling, so no unsaved-settings question
    // appears even when the window is marked.
    EndDialog(IDCANCEL);
    return 0;
}

void MultiFolderDialogTest::SetUp()
{
    char path[schema::kPathSize] = "";
    settings::SettingsFilePath(path, kSettingsCaption);
    ini_ = path;
    // The settings folder must exist before tests write the file.
    settings::EnsureSettingsFolder(kSettingsCaption);
    ::DeleteFileA(ini_.c_str());
}

void MultiFolderDialogTest::TearDown() { ::DeleteFileA(ini_.c_str()); }

INT_PTR MultiFolderDialogTest::RunDialog(
    const std::function<void(OpenMultiFolderDialog&)>& whileOpen, PrinterEnumerator enumerate)
{
    OpenMultiFolderDialog dialog(enumerate);
    dialog.whileOpen = whileOpen;
    // Setting the main window lets the application's box and owner rule apply, and clearing it
    // afterwards keeps a later test from seeing a destroyed dialog.
    g_testApp.m_pMainWnd = &dialog;
    INT_PTR result = dialog.DoModal();
    g_testApp.m_pMainWnd = nullptr;
    return result;
}

void MultiFolderDialogTest::Write(const char* section, const std::string& key,
                                  const std::string& value)
{
    settings::WriteText(ini_.c_str(), section, key.c_str(), value.c_str());
}

std::string MultiFolderDialogTest::Read(const char* section, const std::string& key)
{
    char value[1024] = "";
    // The "<missing>" default lets a test tell an absent key from an empty value.
    settings::ReadText(ini_.c_str(), section, key.c_str(), "<missing>", value, sizeof value);
    return value;
}

namespace {

// Only one press can be pending: a second call overwrites the first.
struct PendingPress {
    std::string title;
    int button = 0;
    std::string* seen = nullptr;
};
PendingPress g_pendingPress;

// Called every 20 ms. It returns and keeps polling until a visible window with the title exists,
// then kills the timer so the button is pressed only once.
void CALLBACK PressWhenOpen(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND window = ::FindWindowA(nullptr, g_pendingPress.title.c_str());
    if (window == nullptr || !::IsWindowVisible(window)) return;
    ::KillTimer(nullptr, timer);
    if (g_pendingPress.seen != nullptr) *g_pendingPress.seen = g_pendingPress.title;
    ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(g_pendingPress.button, BN_CLICKED), 0);
}

}  // namespace

void PressInNextWindow(const char* title, int button, std::string* seen)
{
    // A timer without a window belongs to the thread and fires only while this thread pumps
    // messages, as inside a nested modal loop.
    g_pendingPress = {title, button, seen};
    ::SetTimer(nullptr, 0, 20, PressWhenOpen);
}
