#include "common/shell_folder.h"

#include <windows.h>
#include <shlobj.h>

#include "common/scoped_handles.h"
#include "common/seams.h"

int GetSpecialFolderPath(int csidl, char* buffer, const char* caption)
{
    ScopedIdList idList;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, csidl, idList.Receive()))) return 1;
    char path[MAX_PATH] = "";
    if (SHGetPathFromIDListA(idList.Get(), path))
        lstrcpynA(buffer, path, MAX_PATH);
    else
        ShowBox("マイドキュメントフォルダーを取得できません。", caption, MB_ICONERROR,
                kLanguageJapanese);
    return 1;
}
