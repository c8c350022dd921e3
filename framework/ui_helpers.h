// Small pieces of a dialog program's window: string resources, the system menu, the icon of a
// minimised window, the wait cursor and the common control classes.
#pragma once
#include <windows.h>

#include <string>

// String resource `id` of the program; empty when there is none.
std::string LoadResourceString(UINT id);

// Appends a separator and the item `text` with command `id` to the window's system menu;
// nothing when the text is empty or the window has no system menu. `id` stays below 0xF000.
void AppendSystemMenuItem(HWND window, UINT id, const std::string& text);

// Where an icon of the system's icon size goes to sit centred in a client area.
POINT CentredIconPosition(const RECT& client);
// The painting of a minimised window: the icon background erased (WM_ICONERASEBKGND), then
// `icon` drawn centred. Runs the window's whole WM_PAINT.
void PaintMinimisedIcon(HWND window, HICON icon);

// The hourglass while the object lives; the previous cursor comes back at its end.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    HCURSOR previous_;
};

// Registers the common control classes the dialogs use (tabs, up-down, tool tips...).
bool InitCommonControlClasses();
