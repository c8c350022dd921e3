// The start-up shortcut "オヴェリン.lnk" in the user's start-up folder, which starts the tray
// monitor with Windows.
#pragma once
#include <string>

// The shortcut's path. When the shell gives the folder's item list but no path for it, shows
// "Get STARTUP-PATH failed." in an application box; false whenever the path is unknown.
bool StartupShortcutPath(std::string* path);

// On: creates or replaces the shortcut (target Ovelin.exe beside the running program, working
// folder the Windows folder, shown normally). Off: deletes it. Failures are reported in boxes.
void RegisterStartup(bool on);
