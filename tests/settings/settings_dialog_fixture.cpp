/*
 * Runs the real settings dialog from inside its own modal loop: OnInitDialog posts WM_APP, whose
 * handler runs whileOpen and then posts WM_APP + 1, which ends a still-running dialog with
 * IDCANCEL and sets leftOpen. The action helpers set a control's state and then send the
 * notification a user's action would, so the dialog's own handlers do the work. TitledWindow is a
 * hidden popup that logs WM_CLOSE and WM_USER-range messages into one map shared by all instances.
 * The fixture deletes the settings file and the startup shortcut around each test.
 */
#include "tests/settings/settings_dialog_fixture.h"

#include <commctrl.h>

#include <map>
#include <utility>

#include "common/settings_file.h"
#include "settings/startup_shortcut.h"
#include "tests/support/file_drop.h"
#include "tests/support/temp_folder.h"

bool OpenSettingsDialog::Shown(int id) const
{
    // Only the control's own WS_VISIBLE bit is tested, so a control reads as shown even when its
    // parent is hidden.
    return (::GetWindowLongA(Item(id).m_hWnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

bool OpenSettingsDialog::Checked(int id) const
{
    return CButton(Item(id).m_hWnd).GetCheck() == BST_CHECKED;
}

void OpenSettingsDialog::Click(int id)
{
    HWND control = Item(id).m_hWnd;
    // BN_CLICKED alone does not flip an auto check box, so its state is toggled first and the
    // handler sees the new state; every other style gets only the click.
    LONG style = ::GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK;
    if (style == BS_AUTOCHECKBOX) {
        CButton(control).SetCheck(Checked(id) ? BST_UNCHECKED : BST_CHECKED);
    }
    Send(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
}

void OpenSettingsDialog::Type(int id, const std::string& text) { Item(id).SetText(text.c_str()); }

void OpenSettingsDialog::Choose(int comboId, const std::string& entry)
{
    CComboBox combo(Item(comboId).m_hWnd);
    // Selecting by index sends no CBN_SELCHANGE, so it is sent next, as a user's choice would send
    // it.
    combo.SetCurSel(combo.FindPrefix(entry.c_str()));
    Send(WM_COMMAND, MAKEWPARAM(comboId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo.m_hWnd));
}

void OpenSettingsDialog::SelectTab(int index)
{
    CTabCtrl tabs(Item(IDC_TABS).m_hWnd);
    tabs.SetCurSel(index);
    // Setting the tab index sends no TCN_SELCHANGE either; the header lives on the stack, so it is
    // only valid during this send.
    NMHDR header{tabs.m_hWnd, IDC_TABS, static_cast<UINT>(TCN_SELCHANGE)};
    Send(WM_NOTIFY, IDC_TABS, reinterpret_cast<LPARAM>(&header));
}

void OpenSettingsDialog::Command(int id) { Send(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

void OpenSettingsDialog::Drop(const std::vector<std::string>& paths)
{
    Send(WM_DROPFILES, reinterpret_cast<WPARAM>(MakeFileDrop(paths)), 0);
}

BOOL OpenSettingsDialog::OnInitDialog()
{
    BOOL result = CMorazDlg::OnInitDialog();
    // Posted rather than called, so whileOpen runs only once the modal loop is pumping messages
    // for the initialized dialog.
    Post(WM_APP);
    return result;
}

const MessageMap* OpenSettingsDialog::GetMessageMap() const
{
    static const MessageMapEntry kEntries[] = {
        MapMessage(WM_APP, &OpenSettingsDialog::OnOpened),
        MapMessage(WM_APP + 1, &OpenSettingsDialog::OnTestDone),
    };
    // Chained to the base dialog's map, so its handlers still run.
    static const MessageMap kMap(CMorazDlg::GetMessageMap(), kEntries);
    return &kMap;
}

LRESULT OpenSettingsDialog::OnOpened(WPARAM, LPARAM)
{
    if (whileOpen) whileOpen(*this);
    // Reached only when the test left the window open.
    Post(WM_APP + 1);
    return 0;
}

LRESULT OpenSettingsDialog::OnTestDone(WPARAM, LPARAM)
{
    // Only the dialog's own loop handles this message, so leftOpen stays false when whileOpen
    // ended the dialog first.
    leftOpen = true;
    EndDialog(IDCANCEL);
    return 0;
}

namespace {

std::map<HWND, std::vector<std::pair<UINT, WPARAM>>>& ReceivedMessages()
{
    static std::map<HWND, std::vector<std::pair<UINT, WPARAM>>> received;
    return received;
}

LRESULT CALLBACK RecordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Returning 0 for WM_CLOSE keeps the window alive, so a close request is only counted.
    if (message == WM_CLOSE || message >= WM_USER) {
        ReceivedMessages()[window].emplace_back(message, wParam);
        return 0;
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

TitledWindow::TitledWindow(const char* title)
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = RecordingProcedure;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "OvelinTestTitledWindow";
    ::RegisterClassA(&windowClass);
    // Has no WS_VISIBLE, so it is never shown, yet it is a top-level window that can be found by
    // its title.
    window_ = ::CreateWindowExA(0, windowClass.lpszClassName, title, WS_POPUP, 0, 0, 10, 10,
                                nullptr, nullptr, windowClass.hInstance, nullptr);
}

TitledWindow::~TitledWindow()
{
    ::DestroyWindow(window_);
    ReceivedMessages().erase(window_);
}

int TitledWindow::Received(UINT message, WPARAM wParam) const
{
    MSG posted;
    while (::PeekMessageA(&posted, window_, 0, 0, PM_REMOVE)) ::DispatchMessageA(&posted);
    int count = 0;
    for (const auto& got : ReceivedMessages()[window_]) {
        if (got.first == message && got.second == wParam) ++count;
    }
    return count;
}

void SettingsDialogTest::SetUp()
{
    char path[schema::kPathSize] = "";
    ASSERT_TRUE(settings::EnsureSettingsFolder("test"));
    ASSERT_TRUE(settings::SettingsFilePath(path, "test"));
    ini_ = path;
    ::DeleteFileA(ini_.c_str());
    ::DeleteFileA(StartupShortcut().c_str());
}

void SettingsDialogTest::TearDown()
{
    ::DeleteFileA(ini_.c_str());
    ::DeleteFileA(StartupShortcut().c_str());
}

INT_PTR SettingsDialogTest::RunDialog(const std::function<void(OpenSettingsDialog&)>& whileOpen)
{
    OpenSettingsDialog dialog;
    dialog.whileOpen = whileOpen;
    const INT_PTR result = dialog.DoModal();
    leftOpen_ = dialog.leftOpen;
    return result;
}

void SettingsDialogTest::Write(const char* section, const char* key, const std::string& value)
{
    ASSERT_TRUE(settings::WriteText(ini_.c_str(), section, key, value.c_str()));
}

std::string SettingsDialogTest::Read(const char* section, const char* key)
{
    char value[1024] = "";
    // The "<missing>" default tells an absent key apart from an empty value.
    settings::ReadText(ini_.c_str(), section, key, "<missing>", value, sizeof value);
    return value;
}

// Each non-empty line either becomes the current section, brackets included, or adds that section,
// a space and the text before its first '='; "[A]\r\nk=v" gives "[A] k".
std::vector<std::string> SettingsDialogTest::AllKeys()
{
    std::vector<std::string> lines;
    std::string section;
    std::string text = ReadFileBytes(ini_);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        start = end + 1;
        if (line.empty()) continue;
        if (line[0] == '[') {
            section = line;
        } else {
            lines.push_back(section + " " + line.substr(0, line.find('=')));
        }
    }
    return lines;
}

std::string SettingsDialogTest::StartupShortcut()
{
    std::string path;
    StartupShortcutPath(&path);
    return path;
}
