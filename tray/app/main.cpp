// Ovelin.exe: the tray monitor.
#include <windows.h>

#include "common/seams.h"
#include "tray/app/zentro_app.h"

CZentroApp theApp;

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    const int exitCode = AfxWinMain();
    // The watch threads never end of themselves, and a thread busy with a file uses objects of
    // static life (the printed-file memory, the cached settings folder). Ending the process
    // here stops the threads first; returning would destroy those objects under them.
    seams::Get().EndProcess(static_cast<UINT>(exitCode));
    return exitCode;
}
