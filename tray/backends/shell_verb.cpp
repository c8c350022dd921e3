/*
 * Runs a shell verb on a file through the seam's ShellRunEx, turning a missing association into a
 * quiet ERROR_NO_ASSOCIATION and any other failure into a box with the system text.
 */
#include "tray/backends/shell_verb.h"

#include <shellapi.h>

#include "common/seams.h"
#include "common/system_text.h"

DWORD RunShellVerb(HWND owner, const char* verb, const char* path)
{
    SHELLEXECUTEINFOA execute{};
    execute.cbSize = sizeof execute;
    execute.fMask = SEE_MASK_FLAG_NO_UI;
    execute.hwnd = owner;
    execute.lpVerb = verb;
    execute.lpFile = path;
    execute.nShow = SW_HIDE;
    if (seams::Get().ShellRunEx(&execute)) return 0;
    // Read at once, before the box or any other call can overwrite it.
    DWORD error = GetLastError();
    // Wine reports a missing association as SE_ERR_NOASSOC with ERROR_BAD_EXE_FORMAT.
    if (error == ERROR_NO_ASSOCIATION ||
        reinterpret_cast<INT_PTR>(execute.hInstApp) == SE_ERR_NOASSOC)
        return ERROR_NO_ASSOCIATION;
    ShowBox(SystemErrorText(error).c_str(), "オヴェリン - ShellExecute", MB_OK);
    return error;
}
