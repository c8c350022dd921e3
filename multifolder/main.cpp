// OvelinMFW.exe: the settings of watched folders 1 to 11.
#include <windows.h>

#include "multifolder/ovelin_mfw_app.h"

COvelinMFWApp theApp;

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return AfxWinMain(); }
