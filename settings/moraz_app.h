// The application object of OvelinUI.exe: it runs the settings window modally and ends.
#pragma once
#include "framework/win_app.h"

class CMorazApp : public CWinApp {
public:
    // A second start brings the open settings window forward and ends; otherwise the dialog
    // runs. Always FALSE: the program has no message loop of its own.
    BOOL InitInstance() override;
};
