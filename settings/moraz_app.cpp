#include "settings/moraz_app.h"

#include "common/seams.h"
#include "common/window_by_title.h"
#include "common/window_messages.h"
#include "framework/ui_helpers.h"
#include "settings/moraz_dlg.h"

BOOL CMorazApp::InitInstance()
{
    InitCommonControlClasses();
    CWinApp::InitInstance();
    // The window carries its title from the moment it exists, loading included.
    if (HWND open = seams::Get().FindTopWindow(kSettingsWindowTitle)) {
        BringForward(open);
        return FALSE;
    }
    CMorazDlg dialog;
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
}
