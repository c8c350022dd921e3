/*
 * WatchWorker does nothing, and all twelve table entries point at one procedure returning 0.
 */
#include "tray/watch_thread.h"

void WatchWorker(LPVOID, int) {}
static UINT Proc(LPVOID) { return 0; }
const WatchThreadProcedure kWatchThreadProcs[schema::kWatchedFolderCount] = {Proc, Proc, Proc, Proc, Proc, Proc, Proc, Proc, Proc, Proc, Proc, Proc};
