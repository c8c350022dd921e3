// The window layer: message maps and their chaining, a handler that declines its message, command-update handlers, the
// overridable default procedure, the end of a window, the application's life and exit code,
// the application box and worker threads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/sjis_text.h"
#include "framework/win_app.h"
#include "framework/win_thread.h"
#include "framework/wnd.h"
#include "tests/support/fake_platform.h"

namespace {

constexpr UINT kCmdA = 100;
constexpr UINT kCmdB = 101;
constexpr UINT kCmdChecked = 102;
constexpr UINT kEditId = 200;
constexpr UINT kBoundMessage = WM_USER + 5;
constexpr UINT kUnboundMessage = WM_USER + 9;
// 0u - 700u wraps to the UINT whose int value is -700, like the system's own notification codes.
// kControlCode - 1 below is therefore a different code that has no entry.
constexpr UINT kControlCode = 0u - 700u;  // a WM_NOTIFY code, negative as the controls' are

class CBaseTestWnd : public CWnd {
public:
    std::vector<std::string> calls;

    bool Create(const char* title = "framework test")
    {
        // A 10 by 10 popup of a class registered with style 0, with no parent and no menu.
        // Creation fails only if CreateEx returns FALSE.
        return CreateEx(0, AfxRegisterWndClass(0), title, WS_POPUP, 0, 0, 10, 10, nullptr,
                        nullptr) != FALSE;
    }

protected:
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMapEntry kEntries[] = {
            MapCommand(kCmdA, &CBaseTestWnd::OnBaseA),
            MapNotify(kEditId, EN_CHANGE, &CBaseTestWnd::OnEditChange),
            MapMessage(kBoundMessage, &CBaseTestWnd::OnBound),
            MapCommandUI(kCmdB, &CBaseTestWnd::OnUpdateB),
            MapCommandUI(kCmdChecked, &CBaseTestWnd::OnUpdateChecked),
            MapControlNotify(kEditId, kControlCode, &CBaseTestWnd::OnControlNotify),
            MapMessage(WM_SETTEXT, &CBaseTestWnd::OnSetText),
        };
        // The map is chained to CWnd's map, so anything these entries do not bind is looked for
        // further up the chain before it reaches DefWindowProc.
        static const MessageMap kMap(CWnd::GetMessageMap(), kEntries);
        return &kMap;
    }

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Records the messages that reach the default procedure, then forwards every message to
        // CWnd's default, so the window still behaves normally.
        if (message == WM_CREATE) calls.push_back("default create");
        if (message == WM_COMMAND) calls.push_back("default command " + std::to_string(LOWORD(wParam)));
        if (message == kUnboundMessage) calls.push_back("default unbound");
        return CWnd::DefWindowProc(message, wParam, lParam);
    }

    void PostNcDestroy() override
    {
        // Records whether m_hWnd has already been cleared by the time this runs.
        calls.push_back(m_hWnd == nullptr ? "post nc destroy, detached" : "post nc destroy");
    }

    void OnBaseA() { calls.push_back("base A"); }
    void OnEditChange() { calls.push_back("edit change"); }
    LRESULT OnBound(WPARAM wParam, LPARAM lParam)
    {
        calls.push_back("bound " + std::to_string(wParam) + " " + std::to_string(lParam));
        // The value returned from a message handler becomes the result of Send: 77 here.
        return 77;
    }
    void OnControlNotify(NMHDR* header, LRESULT* result)
    {
        calls.push_back("notify from " + std::to_string(header->idFrom));
        *result = 5;
    }
    // Declines: the title is still set, by the default handling.
    LRESULT OnSetText(WPARAM, LPARAM)
    {
        calls.push_back("set text");
        // Default() runs the default handling for the current message and passes its result on, so
        // the title still changes.
        return Default();
    }
    void OnUpdateB(CCmdUI* ui) { ui->Enable(FALSE); }
    void OnUpdateChecked(CCmdUI* ui) { ui->SetCheck(1); }
};

// A derived class binds kCmdA again: its own handler wins, the base's other bindings stay.
class CDerivedTestWnd : public CBaseTestWnd {
protected:
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMapEntry kEntries[] = {
            MapCommand(kCmdA, &CDerivedTestWnd::OnDerivedA),
        };
        // Chained to the base map: a lookup meets this kCmdA entry first, and other ids fall
        // through to the base entries.
        static const MessageMap kMap(CBaseTestWnd::GetMessageMap(), kEntries);
        return &kMap;
    }
    void OnDerivedA() { calls.push_back("derived A"); }
};

// Dispatches every message already waiting and returns without blocking once the queue is empty.
void PumpMessages()
{
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&message);
}

TEST(FrameworkWindow, RoutesCommandsNotificationsAndMessagesThroughTheChainOfMaps)
{
    CDerivedTestWnd wnd;
    ASSERT_TRUE(wnd.Create());
    wnd.calls.clear();

    wnd.Send(WM_COMMAND, MAKEWPARAM(kCmdA, 0), 0);
    wnd.Send(WM_COMMAND, MAKEWPARAM(kEditId, EN_CHANGE), 0);
    // Same id, but EN_KILLFOCUS has no entry, so the command reaches the default procedure. The
    // same happens to id 999.
    wnd.Send(WM_COMMAND, MAKEWPARAM(kEditId, EN_KILLFOCUS), 0);  // other code: unbound
    wnd.Send(WM_COMMAND, MAKEWPARAM(999, 0), 0);
    LRESULT bound = wnd.Send(kBoundMessage, 3, 4);
    wnd.Send(kUnboundMessage);

    EXPECT_EQ(77, bound);
    EXPECT_EQ((std::vector<std::string>{"derived A", "edit change", "default command 200",
                                        "default command 999", "bound 3 4", "default unbound"}),
              wnd.calls);
}

TEST(FrameworkWindow, RoutesControlNotificationsByIdAndCode)
{
    CDerivedTestWnd wnd;
    ASSERT_TRUE(wnd.Create());
    wnd.calls.clear();
    NMHDR bound{nullptr, kEditId, kControlCode};
    NMHDR otherCode{nullptr, kEditId, kControlCode - 1};
    NMHDR otherId{nullptr, kEditId + 1, kControlCode};

    EXPECT_EQ(5, wnd.Send(WM_NOTIFY, kEditId, reinterpret_cast<LPARAM>(&bound)));
    // A notification whose id or code does not match anything is neither handled nor passed to
    // DefWindowProc as WM_COMMAND, so it records nothing and gives 0.
    EXPECT_EQ(0, wnd.Send(WM_NOTIFY, kEditId, reinterpret_cast<LPARAM>(&otherCode)));
    EXPECT_EQ(0, wnd.Send(WM_NOTIFY, kEditId + 1, reinterpret_cast<LPARAM>(&otherId)));
    EXPECT_EQ(std::vector<std::string>{"notify from 200"}, wnd.calls);
}

TEST(FrameworkWindow, AHandlerThatDeclinesGetsTheDefaultHandlingAndItsResult)
{
    CBaseTestWnd wnd;
    ASSERT_TRUE(wnd.Create("before"));
    wnd.calls.clear();

    EXPECT_TRUE(::SetWindowTextA(wnd.m_hWnd, "after"));

    char title[32] = "";
    ::GetWindowTextA(wnd.m_hWnd, title, sizeof title);
    EXPECT_STREQ("after", title);
    EXPECT_EQ(std::vector<std::string>{"set text"}, wnd.calls);
}

TEST(FrameworkWindow, BindsTheObjectBeforeCreationMessagesAndFindsItByHandle)
{
    CBaseTestWnd wnd;
    ASSERT_TRUE(wnd.Create("framework find me"));
    // "default create" can only be recorded if the object was already bound to the window when
    // WM_CREATE arrived during CreateEx.
    EXPECT_EQ(std::vector<std::string>{"default create"}, wnd.calls);
    EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(::FindWindowA(nullptr, "framework find me")));
}

TEST(FrameworkWindow, CommandUpdateHandlersSetTheItemsOfAMenuAboutToOpen)
{
    CBaseTestWnd wnd;
    ASSERT_TRUE(wnd.Create());
    HMENU menu = ::CreatePopupMenu();
    ::AppendMenuA(menu, MF_STRING, kCmdA, "A");
    ::AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuA(menu, MF_STRING, kCmdB, "B");
    ::AppendMenuA(menu, MF_STRING, kCmdChecked, "C");

    // The update handlers run for the menu's items: kCmdB gets greyed and kCmdChecked gets
    // checked.
    wnd.Send(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);

    // An item without an update handler keeps its state.
    EXPECT_EQ(0u, ::GetMenuState(menu, kCmdA, MF_BYCOMMAND) & (MF_GRAYED | MF_CHECKED));
    EXPECT_EQ(static_cast<UINT>(MF_GRAYED), ::GetMenuState(menu, kCmdB, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_EQ(static_cast<UINT>(MF_CHECKED),
              ::GetMenuState(menu, kCmdChecked, MF_BYCOMMAND) & MF_CHECKED);
    ::DestroyMenu(menu);
}

TEST(FrameworkWindow, PostNcDestroyRunsAfterTheWindowIsGoneAndLeavesTheObject)
{
    CBaseTestWnd wnd;
    ASSERT_TRUE(wnd.Create());
    HWND window = wnd.m_hWnd;
    wnd.calls.clear();

    // WM_CLOSE has no entry here, so the default procedure destroys the window.
    wnd.Send(WM_CLOSE);  // the platform's default destroys the window

    EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(nullptr, wnd.m_hWnd);
    // By the time PostNcDestroy runs, the handle is cleared and the object unmapped, but the
    // object itself lives on the stack.
    EXPECT_EQ(std::vector<std::string>{"post nc destroy, detached"}, wnd.calls);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(window));
}

TEST(FrameworkWindow, RegistersOneClassPerSetOfArguments)
{
    const char* plain = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW);
    ASSERT_NE(nullptr, plain);
    // The same style must return the very same name pointer, and a different style a different
    // name.
    EXPECT_EQ(plain, AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW));
    EXPECT_STRNE(plain, AfxRegisterWndClass(CS_HREDRAW));

    WNDCLASSA found{};
    ASSERT_TRUE(::GetClassInfoA(::GetModuleHandleA(nullptr), plain, &found));
    EXPECT_EQ(static_cast<UINT>(CS_HREDRAW | CS_VREDRAW), found.style);
    // The registered class has no cursor, no background brush and no icon.
    EXPECT_EQ(nullptr, found.hCursor);
    EXPECT_EQ(nullptr, found.hbrBackground);
    EXPECT_EQ(nullptr, found.hIcon);
}

// An application whose start-up the test chooses.
class CTestApp : public CWinApp {
public:
    enum class Start { CloseMainWindow, QuitWithCode, Fail };
    explicit CTestApp(Start start) : start_(start) {}

    BOOL InitInstance() override
    {
        // The main window is set before creation, so even a failed start has a main window for
        // AfxWinMain to destroy.
        m_pMainWnd = &window;
        if (!window.Create()) return FALSE;
        switch (start_) {
        // Posting WM_CLOSE destroys the main window once the loop runs, and the loop then ends
        // with exit code 0.
        case Start::CloseMainWindow: window.Post(WM_CLOSE); return TRUE;
        // The loop ends on this quit with code 7 while the main window is still alive, so the test
        // must destroy it itself and pump the messages that follow.
        case Start::QuitWithCode: ::PostQuitMessage(7); return TRUE;
        case Start::Fail: return FALSE;
        }
        // Reached only with a value outside the three listed ones.
        return FALSE;
    }

    CBaseTestWnd window;

private:
    Start start_;
};

TEST(FrameworkApplication, RunsTheMessageLoopUntilTheMainWindowIsDestroyed)
{
    CTestApp app(CTestApp::Start::CloseMainWindow);
    EXPECT_EQ(0, AfxWinMain());
    EXPECT_EQ(nullptr, app.window.m_hWnd);
}

TEST(FrameworkApplication, TheCodeThatEndsTheLoopIsTheExitCode)
{
    CTestApp app(CTestApp::Start::QuitWithCode);
    EXPECT_EQ(7, AfxWinMain());
    app.window.DestroyWindow();
    PumpMessages();
}

TEST(FrameworkApplication, AFailedStartDestroysTheMainWindowWithoutRunningTheLoop)
{
    CTestApp app(CTestApp::Start::Fail);
    // A message the loop would run: it must still be waiting after the failed start.
    ASSERT_TRUE(::PostThreadMessageA(::GetCurrentThreadId(), WM_USER + 50, 0, 0));
    EXPECT_EQ(0, AfxWinMain());
    EXPECT_EQ(nullptr, app.window.m_hWnd);
    // The failed start destroyed the window, and PostNcDestroy was the last handler to record
    // anything.
    EXPECT_EQ("post nc destroy, detached", app.window.calls.back());
    MSG message;
    EXPECT_TRUE(::PeekMessageA(&message, nullptr, WM_USER + 50, WM_USER + 50, PM_REMOVE));
    PumpMessages();  // the quit that the main window's end posted
}

std::string OwnBaseName()
{
    char path[MAX_PATH] = "";
    ::GetModuleFileNameA(nullptr, path, sizeof path);
    // SplitPath's base name of the running executable: the caption every application box must
    // carry.
    return SplitPath(path).baseName;
}

TEST(FrameworkApplication, TheApplicationBoxIsCaptionedWithTheExecutablesBaseName)
{
    FakePlatform platform;
    {
        CTestApp app(CTestApp::Start::Fail);
        EXPECT_STREQ("framework_window", app.AppName());
        ASSERT_TRUE(app.window.Create());
        app.m_pMainWnd = &app.window;
        // The fake platform answers the next box with IDCANCEL, and that answer is returned by
        // AfxMessageBox.
        platform.AnswerNextBox(IDCANCEL);
        EXPECT_EQ(IDCANCEL, AfxMessageBox("text", MB_OKCANCEL));
        AfxMessageBox("plain");
        AfxMessageBox("error", MB_ICONERROR);
        auto boxes = platform.Boxes();
        ASSERT_EQ(3u, boxes.size());
        for (const RecordedBox& box : boxes) {
            EXPECT_TRUE(box.appBox);
            EXPECT_EQ(OwnBaseName(), box.caption);
            EXPECT_EQ(app.window.m_hWnd, box.owner);
        }
        EXPECT_EQ("text", boxes[0].text);
        EXPECT_EQ(static_cast<UINT>(MB_OKCANCEL), boxes[0].type);
        // An OK box that names no icon shows the exclamation icon.
        EXPECT_EQ(static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION), boxes[1].type);
        EXPECT_EQ(static_cast<UINT>(MB_ICONERROR), boxes[2].type);
        app.window.DestroyWindow();
        PumpMessages();
    }
    // Without an application object: the same caption, no owner.
    AfxMessageBox("alone");
    RecordedBox alone = platform.Boxes().back();
    EXPECT_EQ(OwnBaseName(), alone.caption);
    EXPECT_EQ(nullptr, alone.owner);
}

struct ThreadProbe {
    // A manual-reset event that starts unsignalled. ProbeThread signals it once the thread has
    // actually run.
    HANDLE started = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    int priority = 0;
    LPVOID seen = nullptr;
};

UINT ProbeThread(LPVOID parameter)
{
    // Records the parameter it got and its own priority before signalling. It returns 42, which
    // becomes the thread's exit code.
    auto* probe = static_cast<ThreadProbe*>(parameter);
    probe->seen = parameter;
    probe->priority = ::GetThreadPriority(::GetCurrentThread());
    ::SetEvent(probe->started);
    return 42;
}

TEST(FrameworkThread, RunsTheProcedureWithItsParameterPriorityAndExitCode)
{
    ThreadProbe probe;
    auto thread = AfxBeginThread(ProbeThread, &probe, THREAD_PRIORITY_BELOW_NORMAL);
    ASSERT_TRUE(thread);
    // Waits up to 5 seconds for the thread to end before its exit code is read.
    ASSERT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(thread->m_hThread.Get(), 5000));
    DWORD exitCode = 0;
    ::GetExitCodeThread(thread->m_hThread.Get(), &exitCode);
    EXPECT_EQ(42u, exitCode);
    EXPECT_EQ(&probe, probe.seen);
    EXPECT_EQ(THREAD_PRIORITY_BELOW_NORMAL, probe.priority);
    EXPECT_NE(0u, thread->m_nThreadID);
    ::CloseHandle(probe.started);
}

TEST(FrameworkThread, ASuspendedThreadWaitsForResume)
{
    ThreadProbe probe;
    auto thread = AfxBeginThread(ProbeThread, &probe, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_TRUE(thread);
    // Still held once (its suspend count was 1) and never run.
    EXPECT_EQ(1u, ::SuspendThread(thread->m_hThread.Get()));
    EXPECT_EQ(2u, ::ResumeThread(thread->m_hThread.Get()));
    EXPECT_EQ(static_cast<DWORD>(WAIT_TIMEOUT), ::WaitForSingleObject(probe.started, 0));
    ::ResumeThread(thread->m_hThread.Get());
    EXPECT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(probe.started, 5000));
    EXPECT_EQ(THREAD_PRIORITY_NORMAL, probe.priority);
    ::WaitForSingleObject(thread->m_hThread.Get(), 5000);
    ::CloseHandle(probe.started);
}

}  // namespace
