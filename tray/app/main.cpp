// Ovelin.exe: the tray monitor.
#include <windows.h>

#include "tray/app/zentro_app.h"

CZentroApp theApp;

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return AfxWinMain(); }
