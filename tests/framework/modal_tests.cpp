// The modal loop of the dialog layer with real windows: messages pass the dialog's
// PreTranslateMessage before they are dispatched (the tool-tip relay), the ways a dialog ends,
// the owner of a dialog opened from a dialog, WM_NOTIFY from a real tab control, a declined
// system command, results returned directly, dropped files and the minimised icon.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "framework/win_app.h"
#include "tests/framework/dialog_test_resource.h"
#include "tests/framework/frame_dialog.h"
#include "tests/support/fake_platform.h"

namespace {

// What reached a tool-tip window as TTM_RELAYEVENT: the relayed message and the id of its
// window.
struct Relayed {
    UINT message;
    int controlId;
};
// Filled by RecordRelays. The test clears it just before subclassing the tool tip, so it holds
// only the relays of messages posted after that point.
std::vector<Relayed> g_relayed;
// The tool tip's previous window procedure, as returned by SetWindowLongPtrA. RecordRelays passes
// every message on to it, so the tool tip works as it did before.
WNDPROC g_toolTipProc = nullptr;

LRESULT CALLBACK RecordRelays(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == TTM_RELAYEVENT) {
        // The lParam of TTM_RELAYEVENT points to the MSG being relayed. GetDlgCtrlID turns its
        // window into a control id.
        const MSG* relayed = reinterpret_cast<const MSG*>(lParam);
        g_relayed.push_back({relayed->message, ::GetDlgCtrlID(relayed->hwnd)});
    }
    return ::CallWindowProcA(g_toolTipProc, window, message, wParam, lParam);
}

std::string ToolText(const CToolTipCtrl& toolTip, HWND control)
{
    char text[80] = "";
    // The tool is named by the control's parent window and by the control's handle as its id, and
    // its text is copied into the 80-byte buffer.
    TTTOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.hwnd = ::GetParent(control);
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text;
    toolTip.Send(TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
    return text;
}

TEST(FrameworkModalLoop, MessagesPassPreTranslateMessageBeforeDispatchAndReachTheToolTip)
{
    CFrameDialog dialog;
    int toolCount = 0;
    int maxWidth = 0;
    std::string tip;
    dialog.whileOpen = [&](CFrameDialog& d) {
        ASSERT_TRUE(d.toolTip.Create(d.m_hWnd));
        d.toolTip.SetMaxTipWidth(255);
        ASSERT_TRUE(d.toolTip.AddTool(d.button.m_hWnd, "ボタンの説明"));
        toolCount = d.toolTip.GetToolCount();
        maxWidth = static_cast<int>(d.toolTip.Send(TTM_GETMAXTIPWIDTH));
        tip = ToolText(d.toolTip, d.button.m_hWnd);
        g_relayed.clear();
        // Subclassing comes after the tool has been set up and read, so only the messages posted
        // below can show up as relays.
        g_toolTipProc = reinterpret_cast<WNDPROC>(::SetWindowLongPtrA(
            d.toolTip.m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordRelays)));
        // As the tray program does: another program's message to the settings window.
        ::PostMessageA(d.m_hWnd, kFilePrinted, 3, 0);
        ::PostMessageA(d.button.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
        // kThen is posted last, so `then` ends the dialog only after the loop has taken the
        // printed message and the mouse move from the queue.
        d.Post(kThen);
    };
    dialog.then = [](CFrameDialog& d) { d.EndDialog(IDOK); };

    EXPECT_EQ(IDOK, dialog.DoModal());

    EXPECT_EQ(1, toolCount);
    EXPECT_EQ(255, maxWidth);
    EXPECT_EQ("ボタンの説明", tip);
    // The printed message is recorded by PreTranslateMessage before its handler runs, and the
    // handler gets wParam 3.
    EXPECT_EQ((std::vector<std::string>{"pre-translate file printed", "file printed 3"}),
              dialog.calls);
    bool mouseMoveRelayed = false;
    for (const Relayed& relayed : g_relayed) {
        mouseMoveRelayed |=
            relayed.message == WM_MOUSEMOVE && relayed.controlId == IDC_FRAME_BUTTON;
    }
    EXPECT_TRUE(mouseMoveRelayed);
}

TEST(FrameworkModalLoop, CloseAndEscEndTheDialogWithCancelAndNeverDestroyItUnderTheLoop)
{
    struct Case {
        const char* name;
        void (*end)(CFrameDialog&);
    };
    const Case cases[] = {
        {"WM_CLOSE from another program",
         [](CFrameDialog& d) { ::SendMessageA(d.m_hWnd, WM_CLOSE, 0, 0); }},
        {"Esc in an edit", [](CFrameDialog& d) {
             ::PostMessageA(d.edit.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFrameDialog dialog;
        HWND window = nullptr;
        bool aliveAfterEnd = false;
        // The case's function is captured by value, because the lambda is called from inside
        // DoModal after this loop iteration has set it up.
        dialog.whileOpen = [&, end = c.end](CFrameDialog& d) {
            window = d.m_hWnd;
            end(d);
            // End the dialog first, then record whether the window is still alive at that moment.
            // The window must only be destroyed after the modal loop returns, which is what the
            // two checks below compare.
            aliveAfterEnd = ::IsWindow(window) != FALSE;
        };

        EXPECT_EQ(IDCANCEL, dialog.DoModal());

        EXPECT_EQ(std::vector<std::string>{"cancel"}, dialog.calls);
        EXPECT_TRUE(aliveAfterEnd);
        EXPECT_FALSE(::IsWindow(window));
        EXPECT_EQ(nullptr, dialog.m_hWnd);
    }
}

TEST(FrameworkModalLoop, AQuitEndsTheDialogWithCancelAndStaysForTheOuterLoop)
{
    CFrameDialog dialog;
    // The modal loop ends with IDCANCEL and must put WM_QUIT back, with its exit code, for the
    // outer loop. The peek below finds it and its code 9.
    dialog.whileOpen = [](CFrameDialog&) { ::PostQuitMessage(9); };
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    MSG quit;
    ASSERT_TRUE(::PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(9u, quit.wParam);
}

// The small dialog opened from the frame, as an about box is.
class CSubDialog : public CDialog {
public:
    CSubDialog() : CDialog(IDD_TEST_DIALOG) {}
    std::function<void(CSubDialog&)> whileOpen;

protected:
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMapEntry kEntries[] = {MapMessage(WM_APP, &CSubDialog::OnOpened)};
        static const MessageMap kMap(CDialog::GetMessageMap(), kEntries);
        return &kMap;
    }
    BOOL OnInitDialog() override
    {
        // Posting to itself queues WM_APP, so whileOpen runs from the modal loop once
        // initialisation has returned and the dialog is running.
        Post(WM_APP);
        return CDialog::OnInitDialog();
    }

private:
    LRESULT OnOpened(WPARAM, LPARAM)
    {
        whileOpen(*this);
        return 0;
    }
};

TEST(FrameworkModalLoop, ADialogOpenedFromTheMainDialogRunsOverItAndDisablesIt)
{
    // FakePlatform records each application message box, with its owner and type, for the checks
    // at the end.
    FakePlatform platform;
    CWinApp app;
    CFrameDialog mainDialog;
    app.m_pMainWnd = &mainDialog;
    // These start at values the real results must change: owner 1, enabled true and an extended
    // style of -1, with every bit set. A check only passes if the lambda really wrote the value.
    HWND mainOwner = reinterpret_cast<HWND>(1);
    HWND subWindow = nullptr;
    HWND subOwner = nullptr;
    bool mainEnabledWhileSubOpen = true;
    bool mainEnabledAfter = false;
    LONG_PTR subExStyle = -1;
    INT_PTR subResult = 0;
    HWND mainWindow = nullptr;
    mainDialog.whileOpen = [&](CFrameDialog& d) {
        mainWindow = d.m_hWnd;
        mainOwner = ::GetWindow(d.m_hWnd, GW_OWNER);
        AfxMessageBox("over the main dialog");
        CSubDialog sub;
        sub.whileOpen = [&](CSubDialog& s) {
            subWindow = s.m_hWnd;
            subOwner = ::GetWindow(s.m_hWnd, GW_OWNER);
            subExStyle = ::GetWindowLongPtrA(s.m_hWnd, GWL_EXSTYLE);
            mainEnabledWhileSubOpen = ::IsWindowEnabled(d.m_hWnd) != FALSE;
            AfxMessageBox("over the sub-dialog");
            s.EndDialog(IDOK);
        };
        subResult = sub.DoModal();
        mainEnabledAfter = ::IsWindowEnabled(d.m_hWnd) != FALSE;
        d.EndDialog(IDOK);
    };

    EXPECT_EQ(IDOK, mainDialog.DoModal());

    // The first dialog of a program has no owner, so it has its own taskbar button.
    EXPECT_EQ(nullptr, mainOwner);
    EXPECT_EQ(IDOK, subResult);
    EXPECT_EQ(mainWindow, subOwner);
    // A dialog with an owner has no WS_EX_APPWINDOW, so it gets no taskbar button of its own.
    EXPECT_EQ(0, subExStyle & WS_EX_APPWINDOW);
    EXPECT_FALSE(mainEnabledWhileSubOpen);
    EXPECT_TRUE(mainEnabledAfter);
    // The application box sits over the dialog that is open.
    auto boxes = platform.Boxes();
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ(mainWindow, boxes[0].owner);
    EXPECT_EQ(subWindow, boxes[1].owner);
    // A box that names no icon is recorded as MB_OK with the exclamation icon.
    EXPECT_EQ(static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION), boxes[1].type);
}

TEST(FrameworkModalLoop, AGivenParentIsOwnerThroughItsTopLevelWindow)
{
    HWND mainWindow = nullptr;
    HWND subOwner = nullptr;
    WithOpenFrame([&](CFrameDialog& d) {
        mainWindow = d.m_hWnd;
        // The parent given is a control. The owner the sub-dialog gets is that control's top-level
        // window, the main dialog.
        CFrameDialog sub(d.button.m_hWnd);  // a control of the main dialog
        sub.whileOpen = [&](CFrameDialog& s) {
            subOwner = ::GetWindow(s.m_hWnd, GW_OWNER);
            s.EndDialog(IDOK);
        };
        EXPECT_EQ(IDOK, sub.DoModal());
    });
    EXPECT_EQ(mainWindow, subOwner);
}

TEST(FrameworkModalLoop, ATabChangeByTheUserReachesItsHandlersWhichMayRefuseIt)
{
    struct Case {
        bool refuse;
        int selectedAfter;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {false, 1, {"tab changing from 0", "tab changed to 1"}},
        {true, 0, {"tab changing from 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refuse ? "refused" : "allowed");
        CFrameDialog dialog;
        dialog.refuseTabChange = c.refuse;
        int selected = -1;
        dialog.whileOpen = [](CFrameDialog& d) {
            RECT item{};
            // Ask for tab 1's rectangle and click at its centre, as the mouse would. The tab
            // control then sends TCN_SELCHANGING, and TCN_SELCHANGE only if the change is not
            // refused.
            d.tab.Send(TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
            LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
            ::PostMessageA(d.tab.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, at);
            ::PostMessageA(d.tab.m_hWnd, WM_LBUTTONUP, 0, at);
            d.Post(kThen);
        };
        dialog.then = [&](CFrameDialog& d) {
            selected = d.tab.GetCurSel();
            d.EndDialog(IDOK);
        };
        EXPECT_EQ(IDOK, dialog.DoModal());
        EXPECT_EQ(c.selectedAfter, selected);
        EXPECT_EQ(c.calls, dialog.calls);
    }
}

TEST(FrameworkModalLoop, ADeclinedSystemCommandGetsTheDefaultHandling)
{
    CFrameDialog dialog;
    dialog.whileOpen = [](CFrameDialog& d) {
        // 16 is kAboutCommand and 61536 is SC_CLOSE in decimal, which are the numbers the handler
        // records. The about command is taken; SC_CLOSE is declined, so the default close cancels
        // the dialog.
        d.Post(WM_SYSCOMMAND, kAboutCommand);
        // Declined: the default close sends WM_CLOSE, which cancels.
        d.Post(WM_SYSCOMMAND, SC_CLOSE);
    };
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ((std::vector<std::string>{"system command 16", "about", "system command 61536",
                                        "cancel"}),
              dialog.calls);
}

TEST(FrameworkModalLoop, ResultsThatADialogProcedureReturnsItselfComeBackWhole)
{
    WithOpenFrame([](CFrameDialog& d) {
        // For WM_QUERYDRAGICON and WM_CTLCOLORDLG, a dialog procedure's return value is the
        // message's result itself. So the handle must come back from Send whole, not reduced to
        // TRUE.
        EXPECT_EQ(d.icon, reinterpret_cast<HICON>(d.Send(WM_QUERYDRAGICON)));
        EXPECT_EQ(d.background, reinterpret_cast<HBRUSH>(d.Send(
                                    WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(::GetDC(d.m_hWnd)),
                                    reinterpret_cast<LPARAM>(d.m_hWnd))));
        // A declined message other than these keeps the dialog manager's result.
        EXPECT_EQ(0, d.Send(WM_SYSCOMMAND, SC_RESTORE));
    });
}

// A drop handle as the shell makes one: DROPFILES, then the ANSI names, each ended by a NUL,
// and one NUL more.
HDROP MakeDrop(const std::vector<std::string>& names)
{
    std::string list;
    // Each name ends with its own NUL, then one more ends the list. For the names "a" and "b" the
    // list is "a\0b\0\0", 5 bytes.
    for (const std::string& name : names) list += name + '\0';
    list += '\0';
    // GHND gives zeroed movable memory, so the drop point and the non-client flag in DROPFILES
    // stay 0. pFiles gives the offset of the names from the start of the block, and fWide FALSE
    // marks them as ANSI.
    HGLOBAL memory = ::GlobalAlloc(GHND, sizeof(DROPFILES) + list.size());
    auto* files = static_cast<DROPFILES*>(::GlobalLock(memory));
    files->pFiles = sizeof(DROPFILES);
    files->fWide = FALSE;
    memcpy(reinterpret_cast<char*>(files) + sizeof(DROPFILES), list.data(), list.size());
    ::GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}

TEST(FrameworkModalLoop, DroppedFilesReachTheirHandler)
{
    CFrameDialog dialog;
    dialog.whileOpen = [](CFrameDialog& d) {
        HDROP drop = MakeDrop({"C:\\work\\a.pdf", "C:\\印刷\\表.txt"});
        ::PostMessageA(d.m_hWnd, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
        d.Post(kThen);
    };
    dialog.then = [](CFrameDialog& d) { d.EndDialog(IDOK); };
    EXPECT_EQ(IDOK, dialog.DoModal());
    // The handler joins the dropped names with '|' into one record, in the order they were
    // dropped.
    EXPECT_EQ(std::vector<std::string>{"drop C:\\work\\a.pdf|C:\\印刷\\表.txt"}, dialog.calls);
}

TEST(FrameworkModalLoop, AMinimisedDialogErasesTheIconBackgroundThenPaintsItsIcon)
{
    bool iconic = false;
    WithOpenFrame([&](CFrameDialog& d) {
        d.ShowWindow(SW_MINIMIZE);
        iconic = ::IsIconic(d.m_hWnd) != FALSE;
        d.calls.clear();
        ::InvalidateRect(d.m_hWnd, nullptr, TRUE);
        d.Send(WM_PAINT);
        // Painting while minimised is recorded first; erasing the icon background follows.
        EXPECT_EQ((std::vector<std::string>{"paint minimised", "erase icon background"}),
                  d.calls);
    });
    EXPECT_TRUE(iconic);
}

}  // namespace
