#include "shared_dialogs/folder_browser.h"

#include <shlobj.h>

#include "common/scoped_handles.h"
#include "common/seams.h"

bool BrowseForWatchedFolder(HWND owner, char* path260)
{
    // The browser is a COM object; the thread may not have COM yet at any click.
    ScopedCoInit com;
    return seams::Get().BrowseForFolder(owner, kWatchedFolderBrowserTitle, BIF_RETURNONLYFSDIRS,
                                        path260);
}
