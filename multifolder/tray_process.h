// Whether a process id names a running tray monitor. [ProcID] "ID" keeps the id of the last
// tray monitor that started, also after it ended (a crash, a restart of Windows), and the id
// may since have gone to another program, which must not be ended in its place.
#pragma once
#include <windows.h>

// True when process `id` runs and its image is Ovelin.exe (in any folder, letter case aside).
bool IsTrayMonitorProcess(DWORD id);
