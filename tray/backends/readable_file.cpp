#include "tray/backends/readable_file.h"

#include <windows.h>

#include "common/scoped_handles.h"
#include "common/system_text.h"
#include "tray/log/daily_log.h"

long long GetReadableFileSize(const char* path)
{
    ScopedHandle file(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsValid()) return 0;
    // The whole 64-bit size: a file of 2 GiB and more must neither read negative nor, at a
    // multiple of 4 GiB, empty.
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file.Get(), &size)) {
        DWORD error = GetLastError();
        if (ReadDebugFlag() != 0)
            WriteLog(path, "", SystemErrorText(error).c_str(),
                     ":ファイルサイズを取得できません。", 0, static_cast<int>(error));
        return -1;
    }
    return size.QuadPart;
}
