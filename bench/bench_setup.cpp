/*
 * Builds one run's folder layout under the benchmark root and rewrites the tray monitor's settings
 * and command files. Every watched folder prints on one printer, and ".txt" files start the stamp
 * probe. It also fills the scan folder with entries to be excluded, and detects started watch
 * threads by the file each one writes. MakeBenchFolders must run first: WriteTraySettings and
 * AllWatchThreadsStarted read the paths it fills in. ProbeCommand gives the probe line used both
 * in the settings and by the latency measures.
 */
#include "bench/bench_setup.h"

#include <windows.h>

#include "bench/bench_files.h"
#include "common/bounded_text.h"
#include "common/command_line.h"
#include "common/scoped_handles.h"
#include "common/settings_file.h"
#include "common/sjis_text.h"
#include "common/watched_folder.h"
#include "common/window_messages.h"

namespace {

constexpr const char kProbeFile[] = "stamp_probe.exe";

// Gives the path of a named file in the settings folder for kTrayCaption, or empty when none can
// be formed. WriteTraySettings treats empty as failure.
std::string SettingsFolderFile(const char* name)
{
    char path[schema::kPathSize];
    if (!settings::SettingsFolderFile(name, path, kTrayCaption)) return std::string();
    return path;
}

// ProbeCommand appends the probe's file name to this folder with no separator of its own.
std::string OwnFolder()
{
    char module[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, module, sizeof module);
    return SplitPath(module).folder;
}

bool MakeFolder(const std::string& path)
{
    // A folder that is already there counts as made, so a second call over the same root still
    // succeeds.
    return CreateDirectoryA(path.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

bool CreateEmptyFile(const std::string& path)
{
    // CREATE_ALWAYS truncates a file already there. The handle closes when `file` leaves scope,
    // leaving an empty file.
    ScopedHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    return file.IsValid();
}

}  // namespace

bool MakeBenchFolders(const std::string& root, BenchFolders* folders)
{
    for (int number = 0; number < schema::kWatchedFolderCount; ++number) {
        char name[16];
        // Names run folder00, folder01 and so on; %02d keeps two digits.
        FormatText(name, sizeof name, "folder%02d", number);
        folders->watched[number] = root + "\\" + name;
        if (!MakeFolder(folders->watched[number])) return false;
    }
    folders->bare = root + "\\bare";
    folders->scan = root + "\\scan";
    folders->trayStamps = root + "\\stamps-tray.log";
    folders->bareStamps = root + "\\stamps-bare.log";
    folders->startStamps = root + "\\stamps-start.log";
    // The stamp logs are only paths here; no file is made for them.
    return MakeFolder(folders->bare) && MakeFolder(folders->scan);
}

std::string ProbeCommand(const std::string& record)
{
    return Quoted(OwnFolder() + kProbeFile) + " " + Quoted(record);
}

bool WriteTraySettings(const BenchFolders& folders, const std::string& printer)
{
    const std::string settingsFile = SettingsFolderFile(schema::kSettingsFileName);
    const std::string commandFile = SettingsFolderFile(schema::kCommandFileName);
    if (settingsFile.empty() || commandFile.empty()) return false;
    if (!settings::EnsureSettingsFolder(kTrayCaption)) return false;
    // Both files are deleted so the run starts from the values written below alone, with no keys
    // left over.
    DeleteFileA(settingsFile.c_str());
    DeleteFileA(commandFile.c_str());

    // Each entry is one section, key and value, written in order. A single failed write makes the
    // whole setup fail.
    struct Value {
        const char* section;
        const char* key;
        std::string text;
    } values[] = {
        {schema::other::kSection, schema::other::kDisableSplash, "1"},
        {schema::other::kSection, schema::other::kStartupDelay, "1"},
        {schema::pdf::kSection, schema::pdf::kPath, schema::kBuiltInPdfMarker},
        {schema::pdf::kSection, schema::pdf::kWait, "0"},
        {schema::image::kSection, schema::image::kPath, schema::kBuiltInImageMarker},
        {schema::image::kSection, schema::image::kWait, "0"},
        {schema::printed::kSection, schema::printed::kTodo, schema::action::kMoveToFolder},
        {schema::printed::kSection, schema::printed::kLog, "1"},
        {schema::printed::kSection, schema::printed::kDebug, "0"},
    };
    for (const auto& value : values)
        if (!settings::WriteText(settingsFile.c_str(), value.section, value.key,
                                 value.text.c_str()))
            return false;
    // Each watched folder gets a numbered path key and a printer key with the same number, all
    // naming the same printer.
    for (int number = 0; number < schema::kWatchedFolderCount; ++number) {
        const std::string pathKey = settings::FolderKey(schema::watch::kPath, number);
        const std::string printerKey = settings::FolderKey(schema::printer::kName, number);
        if (!settings::WriteText(settingsFile.c_str(), schema::watch::kSection, pathKey.c_str(),
                                 folders.watched[number].c_str()) ||
            !settings::WriteText(settingsFile.c_str(), schema::printer::kSection,
                                 printerKey.c_str(), printer.c_str()))
            return false;
    }
    // The user command for ".txt" is the probe writing to the tray's stamp log, followed by the
    // file placeholder.
    const std::string probe =
        ProbeCommand(folders.trayStamps) + " " + schema::command::kFilePlaceholder;
    return settings::WriteText(commandFile.c_str(), schema::command::kSection, kProbeExtension,
                               probe.c_str());
}

bool FillWithExcludedEntries(const std::string& folder, int count)
{
    for (int index = 0; index < count; ++index) {
        char name[32];
        // Even indexes make ".tmp" names and odd ones "~$memo" names. For example, index 3 gives
        // "~$memo00003.docx", and a count of 10,000 gives 5,000 of each.
        FormatText(name, sizeof name, index % 2 ? "~$memo%05d.docx" : "scan%05d.tmp", index);
        if (!CreateEmptyFile(folder + "\\" + name)) return false;
    }
    return true;
}

bool AllWatchThreadsStarted(const BenchFolders& folders)
{
    // Returns false at the first folder whose file path cannot be formed or whose file is not
    // there yet. PollUntil repeats the whole check.
    for (const auto& folder : folders.watched) {
        char computerName[schema::kPathSize];
        if (!ComputerNameFilePath(folder.c_str(), computerName) || !PathExists(computerName))
            return false;
    }
    return true;
}
