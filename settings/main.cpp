// OvelinUI.exe: the settings program.
#include <windows.h>

#include "settings/moraz_app.h"

CMorazApp theApp;

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return AfxWinMain(); }
