// The application object of OvelinMFW.exe: it runs the multi-folder window modally and ends
// the program when the window ends.
#pragma once
#include "framework/win_app.h"

class COvelinMFWApp : public CWinApp {
public:
    BOOL InitInstance() override;
};
