/*
 * Keeps the one application object in a global that its constructor sets and its destructor
 * clears, and runs its life: AfxWinMain calls InitInstance, then, when it succeeds, Run's message
 * loop, whose WM_QUIT code ExitInstance returns. Message boxes go through the application object
 * when there is one, with the executable's base name as caption.
 */
#include "framework/win_app.h"

#include "common/seams.h"
#include "common/sjis_text.h"
#include "framework/wnd.h"

namespace {

CWinApp* g_app = nullptr;

std::string ExecutableBaseName()
{
    char path[MAX_PATH] = "";
    ::GetModuleFileNameA(nullptr, path, sizeof path);
    return SplitPath(path).baseName;
}

}  // namespace

CWinApp::CWinApp() : appName_(ExecutableBaseName()) { g_app = this; }

CWinApp::~CWinApp()
{
    // Cleared only while it still points here, so a later object that took the place stays in
    // force.
    if (g_app == this) g_app = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::Run()
{
    MSG message;
    BOOL got;
    while ((got = ::GetMessageA(&message, nullptr, 0, 0)) != 0) {
        // A GetMessage error ends the loop but leaves the exit code as it was.
        if (got == -1) break;
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
    if (got == 0) exitCode_ = static_cast<int>(message.wParam);
    return ExitInstance();
}

int CWinApp::ExitInstance() { return exitCode_; }

int CWinApp::DoMessageBox(const char* text, UINT type)
{
    // MB_OK gains MB_ICONEXCLAMATION; MB_YESNO, or MB_OK with an icon, is left alone.
    if ((type & MB_ICONMASK) == 0 && (type & MB_TYPEMASK) == MB_OK) type |= MB_ICONEXCLAMATION;
    HWND owner = nullptr;
    if (m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != nullptr) {
        owner = ::GetLastActivePopup(m_pMainWnd->m_hWnd);
    }
    return seams::Get().AppBox(owner, text, appName_.c_str(), type);
}

CWinApp* AfxGetApp() { return g_app; }

int AfxMessageBox(const char* text, UINT type)
{
    if (g_app != nullptr) return g_app->DoMessageBox(text, type);
    // Only a program without an application object gets here: same caption, no owner.
    std::string caption = ExecutableBaseName();
    return seams::Get().AppBox(nullptr, text, caption.c_str(), type);
}

int AfxWinMain()
{
    CWinApp* app = AfxGetApp();
    // With no application object there is nothing to run, and the exit code is -1.
    if (app == nullptr) return -1;
    if (!app->InitInstance()) {
        if (app->m_pMainWnd != nullptr && app->m_pMainWnd->m_hWnd != nullptr) {
            app->m_pMainWnd->DestroyWindow();
        }
        return app->ExitInstance();
    }
    return app->Run();
}
