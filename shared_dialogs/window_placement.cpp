#include "shared_dialogs/window_placement.h"

#include "common/settings_file.h"
#include "common/settings_schema.h"
#include "framework/placement_text.h"

void WritePlacement(const char* iniPath, const char* key, const WINDOWPLACEMENT& placement)
{
    settings::WriteText(iniPath, schema::window::kSection, key,
                        FormatPlacementText(placement).c_str());
}

void RestorePlacement(HWND window, const char* iniPath, const char* key, int showCommand)
{
    char text[schema::window::kPlacementSize] = "";
    settings::ReadText(iniPath, schema::window::kSection, key, "", text, sizeof text);
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (text[0] == '\0' || !ParsePlacementText(text, placement)) return;
    placement.showCmd = static_cast<UINT>(showCommand);
    ::SetWindowPlacement(window, &placement);
}

int StartShowCommand()
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    ::GetStartupInfoA(&startup);
    return (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWDEFAULT;
}
