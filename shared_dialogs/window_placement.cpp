/*
 * Stores and restores a window's placement as text in the settings file's window section, and
 * reads the show command this process was started with. A restore keeps the stored rectangle but
 * replaces its show command, so a program started minimised opens minimised at its last position.
 */
#include "shared_dialogs/window_placement.h"

#include "common/settings_schema.h"
#include "framework/placement_text.h"

void WritePlacement(const settings::SettingsFile& file, const char* key,
                    const WINDOWPLACEMENT& placement)
{
    file.WriteText(schema::window::kSection, key, FormatPlacementText(placement));
}

void RestorePlacement(HWND window, const settings::SettingsFile& file, const char* key,
                      int showCommand)
{
    const std::string text =
        file.ReadText(schema::window::kSection, key, schema::window::kPlacementSize);
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (text.empty() || !ParsePlacementText(text.c_str(), placement)) return;
    // Replaces the stored show command; for example, a window stored as maximised reopens with
    // whatever StartShowCommand returned.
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
