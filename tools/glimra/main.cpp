// Glimra.exe, a minimal stand-in for the start-up window program: a small window with the
// product name that closes itself after about two seconds. The tray monitor waits for it.
#include <windows.h>

#include "common/scoped_handles.h"
#include "common/settings_schema.h"
#include "common/window_messages.h"
#include "framework/win_app.h"
#include "framework/wnd.h"

namespace {

constexpr UINT_PTR kCloseTimer = 1;
constexpr UINT kShownMs = 2000;
constexpr int kWidth = 360;
constexpr int kHeight = 160;

class CStartupWnd : public CWnd {
public:
    bool Create()
    {
        const char* windowClass = AfxRegisterWndClass(
            0, ::LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)),
            static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        int x = (::GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2;
        int y = (::GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2;
        if (!CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, windowClass, kTrayCaption,
                      WS_POPUP | WS_BORDER, x, y, kWidth, kHeight, nullptr, nullptr))
            return false;
        // Shown as it is whatever the starter asked for: a minimised start-up window would
        // show nothing.
        ::SetWindowPos(m_hWnd, HWND_TOPMOST, x, y, kWidth, kHeight,
                       SWP_SHOWWINDOW | SWP_NOACTIVATE);
        return ::SetTimer(m_hWnd, kCloseTimer, kShownMs, nullptr) != 0;
    }

protected:
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMapEntry kEntries[] = {
            MapMessage(WM_PAINT, &CStartupWnd::OnPaint),
            MapMessage(WM_TIMER, &CStartupWnd::OnTimer),
        };
        static const MessageMap kMap(CWnd::GetMessageMap(), kEntries);
        return &kMap;
    }

    LRESULT OnPaint(WPARAM, LPARAM)
    {
        PAINTSTRUCT paint;
        HDC dc = ::BeginPaint(m_hWnd, &paint);
        RECT area;
        ::GetClientRect(m_hWnd, &area);
        ::SetBkMode(dc, TRANSPARENT);
        DrawLine(dc, area, kTrayCaption, 40, -16);
        DrawLine(dc, area, schema::proc::kVersionText, 16, 32);
        ::EndPaint(m_hWnd, &paint);
        return 0;
    }

    LRESULT OnTimer(WPARAM, LPARAM)
    {
        ::KillTimer(m_hWnd, kCloseTimer);
        DestroyWindow();
        return 0;
    }

private:
    // One centred line, moved down by `shift` pixels from the middle.
    static void DrawLine(HDC dc, RECT area, const char* text, int height, int shift)
    {
        ScopedGdiObject font(::CreateFontA(-height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE,
                                           SHIFTJIS_CHARSET, 0, 0, ANTIALIASED_QUALITY, 0,
                                           "MS UI Gothic"));
        ScopedSelectObject selected(dc, font.Get());
        ::OffsetRect(&area, 0, shift);
        ::DrawTextA(dc, text, -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
};

class CGlimraApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        m_pMainWnd = &window_;
        return window_.Create();
    }

private:
    CStartupWnd window_;
};

CGlimraApp theApp;

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return AfxWinMain(); }
