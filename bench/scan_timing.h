// Time of one scan of a watched folder: the engine's own scan, as a watch thread runs it after
// every change, and what it is made of: the bare listing, and the settings read that every
// listed entry takes before its filters.
#pragma once
#include <string>

// Milliseconds of ScanFolder over `folder` as watched folder `folderNumber` with `printer`.
double TimeEngineScan(int folderNumber, const std::string& folder, const std::string& printer);

// Milliseconds of a FindFirstFileA/FindNextFileA walk over the same pattern; `entries` gets the
// number of entries listed.
double TimeBareListing(const std::string& folder, int* entries);

// Milliseconds per call, over `calls` calls, of the settings file's path (the roaming
// application-data folder asked of the shell) and of the Debug flag's read (that path and one
// profile read), which the scan makes for every entry.
double TimeSettingsPathLookup(int calls);
double TimeDebugFlagRead(int calls);
