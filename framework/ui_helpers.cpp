/*
 * Stand-alone helpers for a dialog program's window, sharing no state.
 */
#include "framework/ui_helpers.h"

#include <commctrl.h>

std::string LoadResourceString(UINT id)
{
    // LoadStringA cuts a longer string at the buffer; the programs' strings are short.
    char text[1024] = "";
    ::LoadStringA(::GetModuleHandleA(nullptr), id, text, sizeof text);
    return text;
}

void AppendSystemMenuItem(HWND window, UINT id, const std::string& text)
{
    HMENU menu = ::GetSystemMenu(window, FALSE);
    if (menu == nullptr || text.empty()) return;
    ::AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuA(menu, MF_STRING, id, text.c_str());
}

POINT CentredIconPosition(const RECT& client)
{
    int width = client.right - client.left;
    int height = client.bottom - client.top;
    // The +1 rounds an odd remainder up: a 100 by 50 client and a 32-pixel icon give (34, 9).
    return {(width - ::GetSystemMetrics(SM_CXICON) + 1) / 2,
            (height - ::GetSystemMetrics(SM_CYICON) + 1) / 2};
}

void PaintMinimisedIcon(HWND window, HICON icon)
{
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(window, &paint);
    ::SendMessageA(window, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    RECT client;
    ::GetClientRect(window, &client);
    POINT at = CentredIconPosition(client);
    ::DrawIcon(dc, at.x, at.y, icon);
    ::EndPaint(window, &paint);
}

// SetCursor returns the cursor it replaces, which the destructor puts back.
CWaitCursor::CWaitCursor() : previous_(::SetCursor(::LoadCursorA(nullptr, IDC_WAIT))) {}

CWaitCursor::~CWaitCursor() { ::SetCursor(previous_); }

bool InitCommonControlClasses()
{
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
    return ::InitCommonControlsEx(&classes) != FALSE;
}
