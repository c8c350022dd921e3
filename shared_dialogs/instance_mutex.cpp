/*
 * Holds one owned named mutex per name for the rest of the process, and ends the process with a
 * box when another process has it.
 */
#include "shared_dialogs/instance_mutex.h"

#include <windows.h>

#include <map>
#include <string>

#include "common/seams.h"
#include "common/window_messages.h"

bool HoldInstanceMutex(const char* name, const char* boxText)
{
    // Never closed: the mutex is the process's for its whole life.
    static std::map<std::string, HANDLE> held;
    // Checked before CreateMutexA, which would report ERROR_ALREADY_EXISTS even for this process's
    // own mutex.
    if (held.count(name) != 0) return true;
    HANDLE mutex = ::CreateMutexA(nullptr, TRUE, name);
    if (mutex != nullptr && ::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mutex);
        ShowBox(boxText, kTrayCaption, MB_ICONWARNING, kLanguageJapanese);
        seams::Get().EndProcess(0);
        return false;
    }
    held[name] = mutex;
    return true;
}
