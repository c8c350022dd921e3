/*
 * Implements the dialog that the framework tests drive while it is open. The constructor loads a
 * stock icon and the white brush. OnInitDialog fills the tab control and both combo boxes, then
 * posts WM_APP so that whileOpen runs inside the modal loop. DoDataExchange binds the wrapper
 * members to their controls and moves the values both ways. Most message handlers append a line to
 * calls so tests can check which handlers ran and in what order, and WithOpenFrame wraps a test
 * callback between opening and ending the dialog.
 */
#include "tests/framework/frame_dialog.h"

#include <commctrl.h>
#include <shellapi.h>

#include "framework/ui_helpers.h"
#include "tests/framework/dialog_test_resource.h"

namespace {
// The frame's tab control and up-down exist only once their classes are registered.
const bool kControlClasses = InitCommonControlClasses();
}  // namespace

// Tests refer to these entries by index, so their order matters.
const char* const kComboEntries[4] = {"Alpha Printer", "beta", "Bravo", "日本語プリンター"};

CFrameDialog::CFrameDialog(HWND parent)
    : CDialog(IDD_FRAME_DIALOG, parent),
      icon(::LoadIconA(nullptr, IDI_APPLICATION)),
      background(static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)))
{
}

const MessageMap* CFrameDialog::GetMessageMap() const
{
    static const MessageMapEntry kEntries[] = {
        MapMessage(WM_SYSCOMMAND, &CFrameDialog::OnSysCommand),
        MapMessage(WM_PAINT, &CFrameDialog::OnPaint),
        MapMessage(WM_ICONERASEBKGND, &CFrameDialog::OnIconEraseBackground),
        MapMessage(WM_QUERYDRAGICON, &CFrameDialog::OnQueryDragIcon),
        MapMessage(WM_CTLCOLORDLG, &CFrameDialog::OnCtlColorDialog),
        MapMessage(WM_DROPFILES, &CFrameDialog::OnDropFiles),
        MapControlNotify(IDC_FRAME_TAB, TCN_SELCHANGING, &CFrameDialog::OnTabChanging),
        MapControlNotify(IDC_FRAME_TAB, TCN_SELCHANGE, &CFrameDialog::OnTabChange),
        MapMessage(kFilePrinted, &CFrameDialog::OnFilePrinted),
        MapMessage(WM_APP, &CFrameDialog::OnOpened),
        MapMessage(kThen, &CFrameDialog::OnThen),
    };
    // The map chains to CDialog's map, so messages not listed here still reach the base handlers.
    static const MessageMap kMap(CDialog::GetMessageMap(), kEntries);
    return &kMap;
}

BOOL CFrameDialog::PreTranslateMessage(MSG* message)
{
    // The message is recorded before the base class gets it, which lets a test see that the
    // message passed through here.
    if (message->message == kFilePrinted) calls.push_back("pre-translate file printed");
    if (toolTip.m_hWnd != nullptr) toolTip.RelayEvent(message);
    return CDialog::PreTranslateMessage(message);
}

BOOL CFrameDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    tab.InsertItem(0, " 一 ");
    tab.InsertItem(1, " 二 ");
    tab.InsertItem(2, "三");
    for (const char* entry : kComboEntries) {
        editCombo.AddString(entry);
        listCombo.AddString(entry);
    }
    // The message is posted rather than sent, so whileOpen runs only after OnInitDialog returns
    // and the modal loop is pumping.
    Post(WM_APP);
    return TRUE;
}

void CFrameDialog::DoDataExchange(CDataExchange* exchange)
{
    // This runs on every exchange, so a second DoModal binds the members again to the newly
    // created controls.
    DDX_Control(exchange, IDC_FRAME_TAB, tab);
    DDX_Control(exchange, IDC_FRAME_BUTTON, button);
    DDX_Control(exchange, IDC_FRAME_EDIT, edit);
    DDX_Control(exchange, IDC_FRAME_SPIN, spin);
    DDX_Control(exchange, IDC_FRAME_EDIT_COMBO, editCombo);
    DDX_Control(exchange, IDC_FRAME_LIST_COMBO, listCombo);
    DDX_Text(exchange, IDC_FRAME_EDIT, text);
    DDX_Text(exchange, IDC_FRAME_NUMBER, number);
    DDX_Check(exchange, IDC_FRAME_CHECK, check);
    DDX_CBString(exchange, IDC_FRAME_EDIT_COMBO, editComboValue);
    DDX_CBString(exchange, IDC_FRAME_LIST_COMBO, listComboValue);
}

void CFrameDialog::OnCancel()
{
    calls.push_back("cancel");
    CDialog::OnCancel();
}

LRESULT CFrameDialog::OnOpened(WPARAM, LPARAM)
{
    if (whileOpen) whileOpen(*this);
    return 0;
}

LRESULT CFrameDialog::OnThen(WPARAM, LPARAM)
{
    if (then) then(*this);
    return 0;
}

LRESULT CFrameDialog::OnSysCommand(WPARAM command, LPARAM)
{
    calls.push_back("system command " + std::to_string(command));
    // The system uses the low four bits of the command, so they are masked off before comparing
    // with kAboutCommand.
    if ((command & 0xFFF0) != kAboutCommand) return Default();
    calls.push_back("about");
    return 0;
}

LRESULT CFrameDialog::OnPaint(WPARAM, LPARAM)
{
    // Only a minimised window is painted here; every other paint goes to the default handling.
    if (!::IsIconic(m_hWnd)) return Default();
    calls.push_back("paint minimised");
    PaintMinimisedIcon(m_hWnd, icon);
    return 0;
}

LRESULT CFrameDialog::OnIconEraseBackground(WPARAM, LPARAM)
{
    calls.push_back("erase icon background");
    return Default();
}

LRESULT CFrameDialog::OnQueryDragIcon(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(icon); }

LRESULT CFrameDialog::OnCtlColorDialog(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(background);
}

LRESULT CFrameDialog::OnDropFiles(WPARAM wParam, LPARAM)
{
    auto drop = reinterpret_cast<HDROP>(wParam);
    std::string names;
    // Passing the index 0xFFFFFFFF makes DragQueryFileA return the number of dropped files.
    UINT count = ::DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        char name[MAX_PATH] = "";
        ::DragQueryFileA(drop, i, name, sizeof name);
        // Names are joined with "|" in drop order, for example "a.txt|b.txt".
        names += (i > 0 ? "|" : "") + std::string(name);
    }
    ::DragFinish(drop);
    calls.push_back("drop " + names);
    return Default();
}

LRESULT CFrameDialog::OnFilePrinted(WPARAM folder, LPARAM)
{
    calls.push_back("file printed " + std::to_string(folder));
    return 0;
}

// During the changing notification the tab control still reports the tab being left.
void CFrameDialog::OnTabChanging(NMHDR*, LRESULT* result)
{
    // Returning TRUE to TCN_SELCHANGING stops the switch, so refuseTabChange keeps the current
    // tab.
    calls.push_back("tab changing from " + std::to_string(tab.GetCurSel()));
    *result = refuseTabChange ? TRUE : FALSE;
}

void CFrameDialog::OnTabChange(NMHDR*, LRESULT* result)
{
    calls.push_back("tab changed to " + std::to_string(tab.GetCurSel()));
    *result = 0;
}

// The test callback runs inside the modal loop, and EndDialog afterwards makes DoModal return, so
// the dialog is closed before this function returns.
void WithOpenFrame(const std::function<void(CFrameDialog&)>& test)
{
    CFrameDialog dialog;
    dialog.whileOpen = [&test](CFrameDialog& d) {
        test(d);
        d.EndDialog(IDOK);
    };
    dialog.DoModal();
}
