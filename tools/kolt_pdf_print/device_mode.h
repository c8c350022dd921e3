// Printer device modes: the file that keeps one (its bytes exactly as the spooler gives them),
// the printer's own properties dialog, and the user's default device mode of a printer.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

// A device mode held in its full size (public part and driver part).
using DevModeBytes = std::vector<BYTE>;

inline DEVMODEA* AsDevMode(DevModeBytes& bytes)
{
    return bytes.empty() ? nullptr : reinterpret_cast<DEVMODEA*>(bytes.data());
}

// Reads a device-mode file; false when it is missing or not a whole device mode.
bool LoadDevModeFile(const std::string& path, DevModeBytes* devMode);
bool SaveDevModeFile(const std::string& path, const DevModeBytes& devMode);

// Shows the printer's properties dialog, starting from `start` (or the printer's own settings
// when it is empty); the chosen device mode when the user confirms, false otherwise.
bool PromptPrinterProperties(const std::string& printer, const DevModeBytes& start,
                             DevModeBytes* chosen);

// The current user's default device mode of the printer; false when it has none.
bool UserDefaultDevMode(const std::string& printer, DevModeBytes* devMode);
bool SetUserDefaultDevMode(const std::string& printer, DevModeBytes& devMode);
