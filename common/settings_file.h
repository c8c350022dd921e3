// Paths of the settings folder and its files, the per-folder key rule, and the three access
// operations over the platform's private-profile functions. Nothing is cached: every value
// is read or written by one call when it is needed.
#pragma once
#include <windows.h>

#include <string>

namespace settings {

// What every program shows when the settings folder is missing and cannot be made.
constexpr const char kFolderNotMadeText[] = "AppData\\Ovelin フォルダーを作成できません。";

// "<roaming application data>\Ovelin" into `buffer` (260 bytes); `caption` is the program's
// box caption for the shell-folder failure. False when the path does not fit.
bool SettingsFolderPath(char* buffer, const char* caption);

// "<settings folder>\<fileName>" (Ovelin.ini, Command.ini, mail.bat ...) into `buffer`
// (260 bytes). False when the path does not fit.
bool SettingsFolderFile(const char* fileName, char* buffer, const char* caption);

// "<settings folder>\Ovelin.ini" into `buffer` (260 bytes). False when the path does not fit.
bool SettingsFilePath(char* buffer, const char* caption);

// Creates the settings folder when it is missing (its parent is not created). False when it
// is missing and cannot be created.
bool EnsureSettingsFolder(const char* caption);

// Reads a text value into `buffer` of `size` bytes (at most size-1 kept); returns the length.
DWORD ReadText(const char* file, const char* section, const char* key, const char* fallback,
               char* buffer, DWORD size);

// Reads an integer value; missing or empty gives `fallback`, a non-number 0.
int ReadInt(const char* file, const char* section, const char* key, int fallback);

// Writes a text value, creating file, section and key as needed.
bool WriteText(const char* file, const char* section, const char* key, const char* value);
bool WriteInt(const char* file, const char* section, const char* key, int value);

// "path" for folder 0, "path3" for folder 3.
std::string FolderKey(const char* baseKey, int folderNumber);

// "devmode.dat" for folder 0, "devmode3.dat" for folder 3.
std::string DevModeFileName(int folderNumber);

}  // namespace settings
