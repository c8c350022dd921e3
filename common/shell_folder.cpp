/*
 * Reads a shell folder path through the seam and shows an error box when the folder has none; the
 * result is always 1.
 */
#include "common/shell_folder.h"

#include <windows.h>

#include "common/seams.h"

int GetSpecialFolderPath(int csidl, char* buffer, const char* caption)
{
    if (seams::Get().ReadShellFolder(csidl, buffer) == seams::ShellFolderRead::NoPath) {
        ShowBox("マイドキュメントフォルダーを取得できません。", caption, MB_ICONERROR,
                kLanguageJapanese);
    }
    return 1;
}
