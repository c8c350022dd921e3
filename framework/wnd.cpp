/*
 * Binds window objects to their handles and routes each window's messages to its object. CreateEx
 * leaves the object in a per-thread slot, and StandardProc, the procedure of every class from
 * AfxRegisterWndClass, stores it in the window's user data at the first message. From then on each
 * message goes to WindowProc, which tries the message map through OnWndMsg and falls back to
 * DefWindowProc. While a handler runs, handling_ points to its message so that Default can replay
 * it. At WM_NCDESTROY the binding is cleared, the quit is posted for the main window, and
 * PostNcDestroy runs.
 */
#include "framework/wnd.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

#include "framework/win_app.h"

namespace {

// The object whose window CreateEx is making on this thread: bound to the handle at the
// window's first message, which arrives before CreateWindowExA returns.
thread_local CWnd* t_windowInCreation = nullptr;

}  // namespace

CWnd::~CWnd()
{
    // After WM_NCDESTROY m_hWnd is null, so a window that is already gone is not destroyed a
    // second time.
    if (m_hWnd != nullptr) DestroyWindow();
}

CWnd* CWnd::FromHandlePermanent(HWND window)
{
    // Null before StandardProc binds the window and again after WM_NCDESTROY clears the user data.
    return reinterpret_cast<CWnd*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
}

BOOL CWnd::CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                    int x, int y, int width, int height, HWND parent, HMENU menu, LPVOID param)
{
    // Set before the call because the window's first messages arrive inside CreateWindowExA, and
    // StandardProc takes the object from here.
    t_windowInCreation = this;
    HWND window = ::CreateWindowExA(exStyle, className, windowName, style, x, y, width, height,
                                    parent, menu, ::GetModuleHandleA(nullptr), param);
    // Cleared again in case creation failed before any message, so the next window made on this
    // thread is not bound to this object.
    t_windowInCreation = nullptr;
    return window != nullptr;
}

BOOL CWnd::DestroyWindow() { return ::DestroyWindow(m_hWnd); }

BOOL CWnd::ShowWindow(int showCommand) { return ::ShowWindow(m_hWnd, showCommand); }

BOOL CWnd::SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }

LRESULT CWnd::Send(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::Post(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

const MessageMap* CWnd::GetMessageMap() const
{
    static const MessageMap kMap(CCmdTarget::GetMessageMap());
    return &kMap;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (OnWndMsg(message, wParam, lParam, &result)) return result;
    return DefWindowProc(message, wParam, lParam);
}

bool CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    *result = 0;
    // Handlers may send messages to this window again: each level keeps its own record.
    HandledMessage current{message, wParam, lParam, false};
    // The outer record is restored afterwards, so a nested Send from a handler leaves handling_
    // pointing at the still-running outer message and not at a finished stack record.
    HandledMessage* outer = handling_;
    handling_ = &current;
    bool handled = DispatchToMap(message, wParam, lParam, result);
    handling_ = outer;
    // Even when a bound entry ran, a record marked declined sends WindowProc on to DefWindowProc.
    return handled && !current.declined;
}

bool CWnd::DispatchToMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // Commands and notifications return only when something took them; otherwise they still reach
    // the bound message entries below.
    if (message == WM_COMMAND && OnCommand(wParam, lParam)) return true;
    if (message == WM_NOTIFY && OnNotifyMsg(reinterpret_cast<NMHDR*>(lParam), result)) return true;
    // The update handlers adjust the items; the menu then opens as usual.
    if (message == WM_INITMENUPOPUP) UpdateMenuItems(reinterpret_cast<HMENU>(wParam));
    // WM_INITMENUPOPUP also comes here after the update handlers, so an entry bound to it, or else
    // DefWindowProc, still runs.
    if (const MessageMapEntry* entry = FindMessageEntry(message)) {
        *result = (this->*entry->onMessage)(wParam, lParam);
        return true;
    }
    return false;
}

LRESULT CWnd::Default()
{
    // Outside any handler there is no message to replay, so the result is 0.
    if (handling_ == nullptr) return 0;
    return DefWindowProc(handling_->message, handling_->wParam, handling_->lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    (void)lParam;
    // LOWORD holds the menu or control id and HIWORD the notification code, which is 0 for menu
    // items.
    return OnCmdMsg(LOWORD(wParam), HIWORD(wParam), nullptr);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

void CWnd::PostNcDestroy() {}

void CWnd::UpdateMenuItems(HMENU menu)
{
    int count = ::GetMenuItemCount(menu);
    for (int index = 0; index < count; ++index) {
        UINT id = ::GetMenuItemID(menu, index);
        // Separators (0) and sub-menus (-1) have no command.
        if (id == 0 || id == static_cast<UINT>(-1)) continue;
        CCmdUI ui(menu, static_cast<UINT>(index), id);
        OnCmdMsg(id, 0, &ui);
    }
}

LRESULT CALLBACK CWnd::StandardProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = FromHandlePermanent(window);
    // An unbound window while an object waits in the slot: this is the first message of the window
    // being created.
    if (wnd == nullptr && t_windowInCreation != nullptr) {
        wnd = t_windowInCreation;
        t_windowInCreation = nullptr;
        wnd->m_hWnd = window;
        ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(wnd));
    }
    // Windows of no object get the platform's default handling.
    if (wnd == nullptr) return ::DefWindowProcA(window, message, wParam, lParam);
    if (message != WM_NCDESTROY) return wnd->WindowProc(message, wParam, lParam);

    // The object sees WM_NCDESTROY before it is unbound, since this is the window's last message.
    LRESULT result = wnd->WindowProc(message, wParam, lParam);
    ::SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    wnd->m_hWnd = nullptr;
    // The application lives as long as its main window.
    CWinApp* app = AfxGetApp();
    if (app != nullptr && app->m_pMainWnd == wnd) ::PostQuitMessage(0);
    // Runs last, once the handle is detached; nothing here touches wnd after it.
    wnd->PostNcDestroy();
    return result;
}

const char* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon)
{
    static std::mutex mutex;
    static std::set<std::string> names;

    char name[96];
    // The name encodes all four arguments, so each distinct set maps to exactly one class name.
    std::snprintf(name, sizeof name, "OvelinWnd:%x:%p:%p:%p", classStyle,
                  static_cast<void*>(cursor), static_cast<void*>(background),
                  static_cast<void*>(icon));
    // The lookup and the registration happen under one lock, so two threads cannot register the
    // same name twice.
    std::lock_guard<std::mutex> lock(mutex);
    auto found = names.find(name);
    // Nodes of a std::set do not move, so the returned c_str stays valid.
    if (found != names.end()) return found->c_str();

    WNDCLASSA windowClass{};
    windowClass.style = classStyle;
    windowClass.lpfnWndProc = CWnd::StandardProc;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.hCursor = cursor;
    windowClass.hbrBackground = background;
    windowClass.hIcon = icon;
    windowClass.lpszClassName = name;
    // A failed registration is not remembered, so a later call tries again.
    if (::RegisterClassA(&windowClass) == 0) return nullptr;
    return names.insert(name).first->c_str();
}
