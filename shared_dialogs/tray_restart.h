// The restart of the tray monitor after a watched folder changed. The tray monitor opens its
// folders once per watch thread, so a new folder takes effect only in a new process: the old
// one is ended, the new folders are written while none runs, and a new one is started, which
// reads them at its start and records its own process id.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

#include "common/settings_file.h"

// When `killCommand` is not empty, starts it minimised without waiting and writes
// [ProcID] "ID" = "0" into `file`; then runs `writeFolders`, sleeps `waitMs` under the wait
// cursor and starts Ovelin.exe minimised without waiting. False after the failure box of a
// start that failed; `writeFolders` has not run when the kill command could not start.
bool RestartTrayProgram(const settings::SettingsFile& file, const std::string& killCommand,
                        const std::function<void()>& writeFolders, DWORD waitMs);
