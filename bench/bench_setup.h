// The folders and settings of one benchmark run, in the benchmark's own Wine prefix: twelve
// watched folders for the tray monitor, a folder for the bare watch loop, one for the scan, and
// the stamp probe as the user command for ".txt", so that a dropped text file starts it with no
// wait.
#pragma once
#include <string>

#include "common/settings_schema.h"

constexpr const char kProbeExtension[] = ".txt";

struct BenchFolders {
    std::string watched[schema::kWatchedFolderCount];
    std::string bare;
    std::string scan;         // not watched: the engine's scan is timed on it
    std::string trayStamps;   // the probe's record when the tray monitor starts it
    std::string bareStamps;   // the same for the bare loop
    std::string startStamps;  // the same when this program starts it
};

// Makes the folders under `root`; false when one cannot be made.
bool MakeBenchFolders(const std::string& root, BenchFolders* folders);

// "\"<probe>\" \"<record>\"": the stamp probe beside this program, writing to `record`.
std::string ProbeCommand(const std::string& record);

// Replaces Ovelin.ini and Command.ini: the twelve folders on `printer`, no start-up window,
// the shortest start-up delay, the built-in print programs with no wait, moved files, the daily
// log on and debug lines off; ".txt" printed by the probe writing to the tray's record.
bool WriteTraySettings(const BenchFolders& folders, const std::string& printer);

// Creates `count` empty files that the watch loop never prints: every other one a temporary
// file ("scan00000.tmp"), the rest Office lock files ("~$memo00001.docx").
bool FillWithExcludedEntries(const std::string& folder, int count);

// True when every watched folder holds the ComputerName.ini that its watch thread writes as it
// starts.
bool AllWatchThreadsStarted(const BenchFolders& folders);
