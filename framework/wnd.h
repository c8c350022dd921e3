// A window object bound to one window handle. Messages reach the object's WindowProc: its
// message map first (commands, control notifications, command-update requests, bound
// messages), then the overridable DefWindowProc. A bound handler may decline its message with
// Default(), which gives it the handling it would have had without the map. After the last
// message (WM_NCDESTROY) the object is detached and PostNcDestroy runs; the object itself
// stays, its owner deletes it.
#pragma once
#include <windows.h>

#include "framework/cmd_target.h"

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // Creates the window on a class from AfxRegisterWndClass and binds it to this object
    // before its first message. False when the window could not be made.
    BOOL CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                  int x, int y, int width, int height, HWND parent, HMENU menu,
                  LPVOID param = nullptr);
    BOOL DestroyWindow();
    BOOL ShowWindow(int showCommand);
    BOOL SetForegroundWindow();
    // Plain names: the platform's headers rewrite SendMessage and PostMessage.
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // A message loop's look at `message` before it is dispatched; TRUE when it was taken here
    // and must not be dispatched. The plain window takes nothing.
    virtual BOOL PreTranslateMessage(MSG* message);

    // The object bound to `window`, or null for a window of no object.
    static CWnd* FromHandlePermanent(HWND window);

    HWND m_hWnd = nullptr;

protected:
    const MessageMap* GetMessageMap() const override;

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The message map's part of WindowProc: false when nothing took the message or its handler
    // declined it.
    bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Called by a handler: the handling its message would have had without the map. A plain
    // window runs DefWindowProc now and returns its result.
    virtual LRESULT Default();
    // WM_COMMAND through the message map; false when nothing is bound.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // What the window does with a message its map does not take: the platform's default.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Called after the window is gone and the object detached from it.
    virtual void PostNcDestroy();

    // The message whose handler runs now (null outside handlers).
    struct HandledMessage {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        bool declined;
    };
    HandledMessage* handling_ = nullptr;

private:
    bool DispatchToMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Runs the command-update handlers of the items of a menu about to open.
    void UpdateMenuItems(HMENU menu);

    static LRESULT CALLBACK StandardProc(HWND window, UINT message, WPARAM wParam,
                                         LPARAM lParam);
    friend const char* AfxRegisterWndClass(UINT, HCURSOR, HBRUSH, HICON);
};

// Registers (once per distinct set of arguments) a window class whose windows are run by
// their CWnd objects, and returns its name, valid for the life of the process.
const char* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr,
                                HBRUSH background = nullptr, HICON icon = nullptr);
