/*
 * Builds the paths of the settings folder and file under the roaming application-data folder, and
 * reads and writes that file's keys through the private-profile calls. The free functions take an
 * explicit file path. SettingsFile holds a folder and a file path, set from a path given to its
 * constructor or composed again by Open, and its members pass Path() to the free functions.
 * Per-folder keys and device-mode file names carry the folder number, and folder 0 keeps the bare
 * name.
 */
#include "common/settings_file.h"

#include <shlobj.h>

#include <mutex>
#include <string>
#include <vector>

#include "common/bounded_text.h"
#include "common/seams.h"
#include "common/settings_schema.h"
#include "common/shell_folder.h"
#include "common/sjis_text.h"

namespace settings {

// The roaming application-data folder cannot change while a program runs, and the shell's
// look-up is slow (about 2 ms under Wine) for a path composed before every settings read: it
// is asked once, and again only while it could not be read.
static void RoamingAppDataPath(char* buffer, const char* caption)
{
    // Several threads may ask; the shell look-up runs outside the lock, so two first callers may
    // both look up, and both store the same text.
    static std::mutex mutex;
    static std::string known;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!known.empty()) {
            CopyText(buffer, schema::kPathSize, known.c_str());
            return;
        }
    }
    // Cleared first, so a failed look-up leaves an empty buffer and `known` stays empty, and the
    // next call asks the shell again.
    buffer[0] = '\0';
    GetSpecialFolderPath(CSIDL_APPDATA, buffer, caption);
    std::lock_guard<std::mutex> lock(mutex);
    if (buffer[0] != '\0') known = buffer;
}

bool SettingsFolderPath(char* buffer, const char* caption)
{
    RoamingAppDataPath(buffer, caption);
    // The chain stops at the first append that returns false, and that false is the result.
    return AppendText(buffer, schema::kPathSize, "\\") &&
           AppendText(buffer, schema::kPathSize, schema::kSettingsFolderName);
}

bool SettingsFolderFile(const char* fileName, char* buffer, const char* caption)
{
    return SettingsFolderPath(buffer, caption) &&
           AppendText(buffer, schema::kPathSize, "\\") &&
           AppendText(buffer, schema::kPathSize, fileName);
}

bool SettingsFilePath(char* buffer, const char* caption)
{
    return SettingsFolderFile(schema::kSettingsFileName, buffer, caption);
}

bool EnsureSettingsFolder(const char* caption)
{
    char folder[schema::kPathSize];
    if (!SettingsFolderPath(folder, caption)) return false;
    // Any existing path counts; only a missing one is created, and one level only, because
    // CreateDirectoryA makes no missing parents.
    if (GetFileAttributesA(folder) != INVALID_FILE_ATTRIBUTES) return true;
    return CreateDirectoryA(folder, nullptr) != FALSE;
}

DWORD ReadText(const char* file, const char* section, const char* key, const char* fallback,
               char* buffer, DWORD size)
{
    // Returns the count of characters copied, without the terminator; `fallback` is copied when
    // the key is missing.
    return GetPrivateProfileStringA(section, key, fallback, buffer, size, file);
}

int ReadInt(const char* file, const char* section, const char* key, int fallback)
{
    return static_cast<int>(GetPrivateProfileIntA(section, key, fallback, file));
}

bool WriteText(const char* file, const char* section, const char* key, const char* value)
{
    return WritePrivateProfileStringA(section, key, value, file) != FALSE;
}

bool WriteInt(const char* file, const char* section, const char* key, int value)
{
    // 16 bytes hold every int: "-2147483648" is 11 characters plus the terminator.
    char text[16];
    FormatText(text, sizeof text, "%d", value);
    return WriteText(file, section, key, text);
}

std::string FolderKey(const char* baseKey, int folderNumber)
{
    std::string key = baseKey;
    // Folder 0 keeps the bare key; folder 3 turns "Path" into "Path3".
    if (folderNumber != 0) key += std::to_string(folderNumber);
    return key;
}

std::string DevModeFileName(int folderNumber)
{
    // Numbered like FolderKey: folder 12 gives "devmode12.dat".
    if (folderNumber == 0) return "devmode.dat";
    return "devmode" + std::to_string(folderNumber) + ".dat";
}

namespace {

// "<folder>\<name>", cut within a path's 260 bytes as the fixed buffers cut it.
std::string InFolder(const std::string& folder, const char* name)
{
    char path[schema::kPathSize] = "";
    CopyText(path, folder.c_str());
    AppendText(path, "\\");
    AppendText(path, name);
    return path;
}

// The folder of a file's path, without its final separator.
std::string FolderOf(const std::string& path)
{
    std::string folder = SplitPath(path.c_str()).folder;
    // Drops the separator that SplitPath leaves at the end of the folder.
    if (!folder.empty()) folder.pop_back();
    return folder;
}

}  // namespace

// Takes the file path as given, without checking it; folder_ only serves FolderFile until Open
// composes both again.
SettingsFile::SettingsFile(const std::string& path) : folder_(FolderOf(path)), path_(path) {}

bool SettingsFile::Open(const char* caption, MissingFolder missing)
{
    char roaming[schema::kPathSize] = "";
    // Unlike SettingsFolderPath, Open asks the shell on every call instead of using the cached
    // path.
    GetSpecialFolderPath(CSIDL_APPDATA, roaming, caption);
    folder_ = InFolder(roaming, schema::kSettingsFolderName);
    // Until the folder is known to exist, path_ names the folder itself, and a false return leaves
    // it so.
    path_ = folder_;
    // The folder is created only when the caller asks for it and it is absent; with any other
    // choice Open succeeds whether or not it exists.
    if (missing == MissingFolder::Create &&
        ::GetFileAttributesA(folder_.c_str()) == INVALID_FILE_ATTRIBUTES &&
        !::CreateDirectoryA(folder_.c_str(), nullptr)) {
        ShowBox(kFolderNotMadeText, caption, MB_ICONERROR);
        return false;
    }
    path_ = InFolder(folder_, schema::kSettingsFileName);
    return true;
}

std::string SettingsFile::FolderFile(const char* fileName) const
{
    return InFolder(folder_, fileName);
}

std::string SettingsFile::ReadText(const char* section, const std::string& key, size_t size,
                                   const char* fallback) const
{
    // The result is the text up to the first terminator; the profile call cuts a longer value to
    // size - 1 bytes.
    std::vector<char> value(size, '\0');
    settings::ReadText(Path(), section, key.c_str(), fallback, value.data(),
                       static_cast<DWORD>(size));
    return value.data();
}

int SettingsFile::ReadInt(const char* section, const std::string& key, int fallback) const
{
    return settings::ReadInt(Path(), section, key.c_str(), fallback);
}

bool SettingsFile::WriteText(const char* section, const std::string& key,
                             const std::string& value) const
{
    return settings::WriteText(Path(), section, key.c_str(), value.c_str());
}

bool SettingsFile::WriteFlag(const char* section, const std::string& key, bool on) const
{
    // Flags are stored as the texts "1" and "0", so ReadInt reads them back as 1 and 0.
    return WriteText(section, key, on ? "1" : "0");
}

}  // namespace settings
