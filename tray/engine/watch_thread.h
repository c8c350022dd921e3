// The twelve watch threads, one per folder number 0 to 11.
#pragma once
#include <windows.h>

#include "common/settings_schema.h"

using WatchThreadProcedure = UINT (*)(LPVOID parameter);

// The thread procedure of each folder number; the parameter is the application object.
extern const WatchThreadProcedure kWatchThreadProcs[schema::kWatchedFolderCount];

// Sets up folder `folderNumber` and watches it until the process ends.
void WatchWorker(LPVOID parameter, int folderNumber);
