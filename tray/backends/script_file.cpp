#include "tray/backends/script_file.h"

#include <windows.h>

#include "common/seams.h"
#include "common/system_text.h"
#include "common/window_messages.h"

void ShowScriptFileBox(const char* text)
{
    ShowBox(text, "オヴェリ", MB_ICONERROR, kLanguageJapanese);
}

bool WriteScriptFile(const std::string& path, const std::string& content,
                     const ScriptFileBoxes& boxes)
{
    // Shared as a C runtime open would share it: cmd may still be reading the previous batch.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        DWORD error = GetLastError();
        ShowScriptFileBox(boxes.openFailed);
        ShowBox(SystemErrorText(error).c_str(), kTrayCaption, MB_OK);
        return false;
    }
    DWORD written = 0;
    BOOL wrote = WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written,
                           nullptr);
    bool whole = wrote && written == content.size();
    bool closed = CloseHandle(file) != FALSE;
    if (!whole && boxes.writeFailed) {
        ShowScriptFileBox(boxes.writeFailed);
        return false;
    }
    if (!closed) {
        ShowScriptFileBox(boxes.closeFailed);
        return false;
    }
    return true;
}

std::string BatchLiteral(const std::string& text)
{
    // "%" is a single-byte character and never the second byte of a double-byte one.
    std::string literal;
    for (char ch : text) {
        literal += ch;
        if (ch == '%') literal += '%';
    }
    return literal;
}
