#include "common/shell_folder.h"

#include <windows.h>
#include <shlobj.h>

#include "common/seams.h"

int GetSpecialFolderPath(int csidl, char* buffer, const char* caption)
{
    IMalloc* allocator = nullptr;
    if (FAILED(SHGetMalloc(&allocator))) return 1;

    LPITEMIDLIST idList = nullptr;
    if (SUCCEEDED(SHGetSpecialFolderLocation(nullptr, csidl, &idList))) {
        char path[MAX_PATH] = "";
        if (SHGetPathFromIDListA(idList, path))
            lstrcpynA(buffer, path, MAX_PATH);
        else
            ShowBox("マイドキュメントフォルダーを取得できません。", caption, MB_ICONERROR,
                    kLanguageJapanese);
        allocator->Free(idList);
    }
    allocator->Release();
    return 1;
}
