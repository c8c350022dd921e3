#include "tray/backends/readable_file.h"

#include <windows.h>

#include "common/scoped_handles.h"
#include "common/system_text.h"
#include "tray/engine/daily_log.h"

int GetReadableFileSize(const char* path)
{
    ScopedHandle file(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsValid()) return 0;
    DWORD size = GetFileSize(file.Get(), nullptr);
    if (size == INVALID_FILE_SIZE) {
        DWORD error = GetLastError();
        if (ReadDebugFlag() != 0)
            WriteLog(path, "", SystemErrorText(error).c_str(),
                     ":ファイルサイズを取得できません。", 0, static_cast<int>(error));
    }
    return static_cast<int>(size);
}
