// Paths of the settings folder and its files, the per-folder key rule, and the three access
// operations over the platform's private-profile functions. Nothing is cached: every value
// is read or written by one call when it is needed.
#pragma once
#include <windows.h>

#include <string>

#include "common/settings_schema.h"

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

// What an opening does when the settings folder is missing.
enum class MissingFolder { Create, Leave };

// The settings file as one opening of a dialog reaches it: the path is resolved once, when the
// dialog opens, and every value is read or written by one call when it is needed.
class SettingsFile {
public:
    // A file named by its path, in the folder the path names (none until an opening).
    explicit SettingsFile(const std::string& path = std::string());

    // Resolves "<roaming application data>\Ovelin\Ovelin.ini", asking the shell once (its box
    // when the folder has no path is captioned `caption`; the path then begins "\Ovelin").
    // With Create a missing folder is made; when that fails the box "AppData\Ovelin
    // フォルダーを作成できません。" is shown, the path names the folder alone (so that every read
    // gives its default and no write lands) and false comes back.
    bool Open(const char* caption, MissingFolder missing);

    const char* Path() const { return path_.c_str(); }
    // "<settings folder>\<fileName>", within 260 bytes, from the same resolution.
    std::string FolderFile(const char* fileName) const;

    // The value kept in a buffer of `size` bytes (at most size-1 of it), `fallback` when missing.
    std::string ReadText(const char* section, const std::string& key,
                         size_t size = schema::kPathSize, const char* fallback = "") const;
    // Missing or empty gives `fallback`, a text that is not a number 0.
    int ReadInt(const char* section, const std::string& key, int fallback) const;
    bool WriteText(const char* section, const std::string& key, const std::string& value) const;
    // A flag is written "1" when on, else "0".
    bool WriteFlag(const char* section, const std::string& key, bool on) const;

private:
    std::string folder_;
    std::string path_;
};

}  // namespace settings
