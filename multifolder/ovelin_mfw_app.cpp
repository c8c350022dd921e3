/*
 * Runs the multi-folder window modally as the main window and clears that pointer once the window
 * ends.
 */
#include "multifolder/ovelin_mfw_app.h"

#include "framework/ui_helpers.h"
#include "multifolder/ovelin_mfw_dlg.h"

BOOL COvelinMFWApp::InitInstance()
{
    InitCommonControlClasses();
    CWinApp::InitInstance();
    COvelinMFWDlg dialog;
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
}
