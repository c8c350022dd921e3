// A settings window's placement kept in [Settings] of the settings file as `PlacementText`,
// so the window opens where it was closed.
#pragma once
#include <windows.h>

#include "common/settings_file.h"

// Writes `placement` as `PlacementText` to [Settings] `key`.
void WritePlacement(const settings::SettingsFile& file, const char* key,
                    const WINDOWPLACEMENT& placement);

// Applies [Settings] `key` to the window with `showCommand` in place of the stored show
// command; a missing or unreadable value leaves the window where it is.
void RestorePlacement(HWND window, const settings::SettingsFile& file, const char* key,
                      int showCommand);

// The show command the program was started with (SW_SHOWDEFAULT when its starter named none).
int StartShowCommand();
