/*
 * Times how long a file takes from its arrival in a watched folder to the start of the program
 * that handles it. MeasureArrival moves a staged file in, then reads the counter stamp the probe
 * writes as it starts. It reads it through StampRecord, which walks a log line by line and
 * remembers how far it has read. It then waits for the file to leave and for `finished` to hold.
 * BareWatchLoop is the plain comparison: a thread on ReadDirectoryChangesW that runs the probe on
 * each new name. MeasureProgramStart times the probe's own start with no watcher at all.
 */
#include "bench/latency.h"

#include <cstdlib>
#include <vector>

#include "bench/bench_files.h"
#include "bench/bench_program.h"
#include "common/command_line.h"
#include "common/seams.h"
#include "tray/engine/watch_loop.h"

namespace {

constexpr DWORD kStampTimeoutMs = 10000;
constexpr DWORD kLeaveTimeoutMs = 10000;
constexpr DWORD kFinishTimeoutMs = 20000;
// After a file has left, the watcher rescans for the change that its own move made; the next
// file waits for that, so each one meets an idle watcher.
constexpr DWORD kSettleMs = 150;
// Change kinds the bare loop asks for. Only added and renamed-to names are acted on; the rest only
// wake the loop.
constexpr DWORD kWatchedChanges = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_ATTRIBUTES |
                                  FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE;
// Stop writes this file into the folder so that the blocked ReadDirectoryChangesW call returns and
// the thread sees `stopping_`.
constexpr const char kStopFile[] = "stop";

// Converts a counter difference to milliseconds. For example, 30,000 ticks at 10,000,000 per
// second give 3 ms.
double CounterMilliseconds(LONGLONG ticks)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(ticks) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

LONGLONG Now()
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

// Starts a program hidden, as the tray monitor starts a print program, and waits for its end.
bool RunHidden(const std::string& commandLine)
{
    // Returns false when the program cannot be started or its wait fails.
    std::unique_ptr<seams::Process> program = seams::Get().StartProcess(commandLine, SW_HIDE);
    return program && program->WaitForExit();
}

}  // namespace

bool StampRecord::Next(const std::string& file, LONGLONG* counter)
{
    // The whole log is read again on each call. `consumed_` keeps the offset of the first unread
    // line, so each stamp is matched only once.
    const std::string content = ReadWholeFile(path_);
    for (;;) {
        const size_t end = content.find('\n', consumed_);
        // A line still missing its newline stays unread, so a half-written stamp is picked up on a
        // later call.
        if (end == std::string::npos) return false;
        const std::string line = content.substr(consumed_, end - consumed_);
        consumed_ = end + 1;
        const size_t blank = line.find(' ');
        // A stamp line is the counter, a blank, then the file. Lines naming other files are
        // skipped and stay consumed.
        if (blank != std::string::npos && line.compare(blank + 1, std::string::npos, file) == 0) {
            *counter = std::strtoll(line.c_str(), nullptr, 10);
            return true;
        }
    }
}

ArrivalTimes MeasureArrival(const std::string& folder, const std::string& name,
                            StampRecord* record, const std::function<bool()>& finished)
{
    // The file is written outside the folder and then moved in, so it appears whole in one rename
    // instead of as a growing file.
    const std::string staging = folder + "\\..\\" + name + ".staging";
    const std::string arrived = folder + "\\" + name;
    ArrivalTimes times;
    if (!WriteWholeFile(staging, "benchmark page\r\n")) return times;

    // The arrival is stamped just before the move, so the move itself counts toward the latency.
    const LONGLONG arrival = Now();
    if (!MoveFileExA(staging.c_str(), arrived.c_str(), MOVEFILE_REPLACE_EXISTING)) return times;

    LONGLONG started = 0;
    // The stamp, the file's leaving and `finished` must each happen within their own timeout. A
    // miss returns `times` unfilled.
    if (!PollUntil([&] { return record->Next(arrived, &started); }, kStampTimeoutMs) ||
        !PollUntil([&] { return !PathExists(arrived); }, kLeaveTimeoutMs) ||
        !PollUntil(finished, kFinishTimeoutMs))
        return times;
    times.toDone = CounterMilliseconds(Now() - arrival);
    times.toStart = CounterMilliseconds(started - arrival);
    Sleep(kSettleMs);
    return times;
}

bool TrayProcessingDone()
{
    HANDLE mutex = OpenMutexA(SYNCHRONIZE, FALSE, kProcessingMutexName);
    // No mutex of that name is open, so nothing is being processed.
    if (!mutex) return true;
    CloseHandle(mutex);
    return false;
}

double MeasureProgramStart(const std::string& probeCommand, const std::string& label,
                           StampRecord* record)
{
    const LONGLONG start = Now();
    // The label is the probe's argument, so the probe's line ends in it and Next can find it.
    if (!RunHidden(probeCommand + " " + Quoted(label))) return -1;
    LONGLONG started = 0;
    if (!record->Next(label, &started)) return -1;
    return CounterMilliseconds(started - start);
}

bool BareWatchLoop::Start(const std::string& folder, const std::string& probeCommand)
{
    folder_ = folder;
    probeCommand_ = probeCommand;
    // FILE_FLAG_BACKUP_SEMANTICS lets CreateFileA open a folder. The sharing flags let files in it
    // be created, moved and deleted while it is watched.
    directory_.Reset(CreateFileA(folder.c_str(), FILE_LIST_DIRECTORY,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!directory_.IsValid()) return false;
    // The thread starts last because it uses `folder_`, `probeCommand_` and `directory_` at once.
    thread_.Reset(CreateThread(nullptr, 0, Run, this, 0, nullptr));
    return thread_.IsValid();
}

void BareWatchLoop::Stop()
{
    if (!thread_.IsValid()) return;
    // The flag is set before the stop file is written, so the change that wakes the loop finds it
    // set.
    InterlockedExchange(&stopping_, 1);
    WriteWholeFile(folder_ + "\\" + kStopFile, "");
    WaitForSingleObject(thread_.Get(), INFINITE);
    thread_.Reset();
    // The stop file is deleted only after the thread has ended.
    DeleteFileA((folder_ + "\\" + kStopFile).c_str());
}

DWORD WINAPI BareWatchLoop::Run(void* self)
{
    static_cast<BareWatchLoop*>(self)->Loop();
    return 0;
}

void BareWatchLoop::Loop()
{
    // A 16 KiB buffer held as DWORDs is DWORD-aligned, as FILE_NOTIFY_INFORMATION records need.
    std::vector<DWORD> records(16384 / sizeof(DWORD));
    const DWORD bytes = static_cast<DWORD>(records.size() * sizeof(DWORD));
    for (;;) {
        DWORD returned = 0;
        if (!ReadDirectoryChangesW(directory_.Get(), records.data(), bytes, FALSE,
                                   kWatchedChanges, &returned, nullptr, nullptr))
            return;
        if (stopping_) return;
        const BYTE* at = reinterpret_cast<const BYTE*>(records.data());
        // Records are chained by NextEntryOffset, and 0 marks the last one. A returned count of 0
        // gives no records at all.
        for (DWORD offset = 0; returned != 0;) {
            const auto& record = *reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(at + offset);
            if (record.Action == FILE_ACTION_ADDED ||
                record.Action == FILE_ACTION_RENAMED_NEW_NAME) {
                char name[MAX_PATH] = "";
                // FileName has no ending zero; its byte length gives the character count, and one
                // byte of `name` is kept for the zero.
                WideCharToMultiByte(CP_ACP, 0, record.FileName,
                                    static_cast<int>(record.FileNameLength / sizeof(WCHAR)),
                                    name, sizeof name - 1, nullptr, nullptr);
                PrintFile(folder_ + "\\" + name);
            }
            if (record.NextEntryOffset == 0) break;
            offset += record.NextEntryOffset;
        }
    }
}

void BareWatchLoop::PrintFile(const std::string& path)
{
    // A name already gone is skipped. The delete comes after the probe ends, so the file's leaving
    // tells MeasureArrival the probe is done.
    if (!PathExists(path)) return;
    RunHidden(probeCommand_ + " " + Quoted(path));
    DeleteFileA(path.c_str());
}
