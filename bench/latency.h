// Latency from a file's arrival in a watched folder to the start of its print program, read from
// the stamps that the probe records, and the bare watch loop that sets the floor: one
// ReadDirectoryChangesW after another and a CreateProcess for every new file.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <utility>

#include "common/scoped_handles.h"

// The probe's record file, read line by line as the probe appends to it.
class StampRecord {
public:
    explicit StampRecord(std::string path) : path_(std::move(path)) {}

    // The counter of the next recorded start when that start was for `file`; false while no
    // new whole line is there (a start for another file is passed over).
    bool Next(const std::string& file, LONGLONG* counter);

private:
    std::string path_;
    size_t consumed_ = 0;
};

// Milliseconds from a file's arrival to its print program's start, and to the moment its
// watcher was done with it; both negative on a time-out.
struct ArrivalTimes {
    double toStart = -1;
    double toDone = -1;
};

// Moves a file into `folder` as a finished copy arrives (written beside it, then renamed in)
// and waits until the probe has recorded its start, the file has left the folder and
// `finished` holds.
ArrivalTimes MeasureArrival(const std::string& folder, const std::string& name,
                            StampRecord* record, const std::function<bool()>& finished);

// True while no file is being processed: the tray monitor's processing mutex does not exist.
// It is held from the settings re-read to the final log line, the pause after the
// disposition included, and no other file is looked at meanwhile.
bool TrayProcessingDone();

// Starts `probeCommand` with `label` as the file to print, as the watchers do, and returns the
// milliseconds from CreateProcess to the probe's start (negative on failure): the cost of
// starting a program, which every watcher pays.
double MeasureProgramStart(const std::string& probeCommand, const std::string& label,
                           StampRecord* record);

// The smallest watcher that does the same job: a thread that waits synchronously for changes
// of one folder and, for every file added or renamed into it, starts the probe, waits for its
// end and deletes the file.
class BareWatchLoop {
public:
    BareWatchLoop() = default;
    ~BareWatchLoop() { Stop(); }
    BareWatchLoop(const BareWatchLoop&) = delete;
    BareWatchLoop& operator=(const BareWatchLoop&) = delete;

    bool Start(const std::string& folder, const std::string& probeCommand);
    // Wakes the thread with a last change and waits for its end.
    void Stop();

private:
    static DWORD WINAPI Run(void* self);
    void Loop();
    void PrintFile(const std::string& path);

    std::string folder_;
    std::string probeCommand_;
    ScopedHandle directory_;
    ScopedHandle thread_;
    volatile LONG stopping_ = 0;
};
