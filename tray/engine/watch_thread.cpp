// One thread per watched folder. Each owns its folder's settings record on its own stack for
// its whole life; the record's buffers are handed to the watch loop, whose per-file re-read
// refreshes them.
#include "tray/engine/watch_thread.h"

#include "tray/engine/folder_settings.h"
#include "tray/engine/watch_loop.h"

void WatchWorker(LPVOID parameter, int folderNumber)
{
    FolderSettings record;
    if (LoadFolderSettings(folderNumber, record.folderPath, record.printer, record.pdfProgram,
                           record.printSettings, &record.optionsDisabled,
                           record.imageProgram) != 1 ||
        record.folderPath[0] == '\0')
        return;
    WatchFolder(parameter, folderNumber, record.folderPath, record.printer, record.pdfProgram,
                record.imageProgram);
}

namespace {

template <int FolderNumber> UINT WatchThreadProc(LPVOID parameter)
{
    if (parameter) WatchWorker(parameter, FolderNumber);
    return 0;
}

}  // namespace

const WatchThreadProcedure kWatchThreadProcs[schema::kWatchedFolderCount] = {
    WatchThreadProc<0>, WatchThreadProc<1>, WatchThreadProc<2>,  WatchThreadProc<3>,
    WatchThreadProc<4>, WatchThreadProc<5>, WatchThreadProc<6>,  WatchThreadProc<7>,
    WatchThreadProc<8>, WatchThreadProc<9>, WatchThreadProc<10>, WatchThreadProc<11>,
};
