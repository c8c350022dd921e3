// The tray monitor's benchmark, run by scripts/bench.sh (never by ctest). One run of the real
// Ovelin.exe watching twelve folders gives:
// 1. latency from a file's arrival to its print program's start (the stamp probe as the user
//    command, so no wait and no rendering), beside a bare ReadDirectoryChangesW + CreateProcess
//    loop measured in turn with it, and beside the start of the probe alone;
// 2. the monitor's CPU time while idle;
// 3. its peak memory;
// and, with the monitor stopped, the engine's scan over a folder of 10,000 entries that it
// never prints, with the costs it is made of. Then the two settings programs, each from its
// start to its loaded window (printers listed, values shown), in turn with a bare dialog
// program, and the peak memory of every program beside its bare counterpart.
// Options: --files N (arrivals per watcher, 10), --idle-seconds N (60), --entries N (10000),
// --starts N (starts of each window program, 5).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_files.h"
#include "bench/bench_program.h"
#include "bench/bench_setup.h"
#include "bench/latency.h"
#include "bench/process_usage.h"
#include "bench/scan_timing.h"
#include "bench/window_start.h"
#include "common/command_line.h"
#include "common/sjis_text.h"

namespace {

constexpr DWORD kStartTimeoutMs = 30000;
constexpr DWORD kQuietMs = 1000;
constexpr DWORD kIdleTimeoutMs = 60000;
constexpr int kCostCalls = 200;
constexpr double kLatencyGoalMs = 50;
constexpr double kBareFactorGoal = 2;
constexpr double kScanGoalMs = 2000;
constexpr double kWindowFactorGoal = 1.5;
constexpr DWORD kWindowTimeoutMs = 30000;
constexpr DWORD kBareTraySettleMs = 2000;
constexpr char kSettingsTitle[] = "オヴェリンの設定";
constexpr char kMultiFolderTitle[] = "複数の監視フォルダーの設定";
constexpr char kBareDialogTitle[] = "ベンチマーク用ダイアログ";
constexpr int kSettingsPrinterCombo = 1012;
constexpr int kSettingsFolderEdit = 1001;
constexpr int kFirstRowPrinterCombo = 1005;

struct Options {
    int files = 10;
    DWORD idleSeconds = 60;
    int entries = 10000;
    int starts = 5;
};

// Starts of one window program, beside the bare dialog's starts of the same run.
struct WindowFigures {
    std::vector<double> program, bare;
    MemoryFigures programMemory, bareMemory;
};

struct Summary {
    double median = 0, p90 = 0, min = 0, max = 0;
};

struct Figures {
    std::vector<double> trayLatency, bareLatency, programStart, trayBusy;
    ULONGLONG idleCpu = 0, idleProcessTimes = 0;
    int idleThreads = 0, vanishedThreads = 0;
    MemoryFigures memory;
    double scanMs = 0, listingMs = 0, pathLookupMs = 0, debugReadMs = 0;
    int listed = 0;
    WindowFigures settings, multiFolder;
    MemoryFigures bareTrayMemory;
};

bool ParseOptions(int argc, char** argv, Options* options)
{
    for (int index = 1; index + 1 < argc; index += 2) {
        const int value = std::atoi(argv[index + 1]);
        if (value <= 0) return false;
        if (std::strcmp(argv[index], "--files") == 0)
            options->files = value;
        else if (std::strcmp(argv[index], "--idle-seconds") == 0)
            options->idleSeconds = static_cast<DWORD>(value);
        else if (std::strcmp(argv[index], "--entries") == 0)
            options->entries = value;
        else if (std::strcmp(argv[index], "--starts") == 0)
            options->starts = value;
        else
            return false;
    }
    return argc % 2 == 1;
}

int Fail(const char* what)
{
    std::fprintf(stderr, "benchmark failed: %s\n", what);
    return 1;
}

// Nearest-rank percentiles of a non-empty sample.
Summary Summarise(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    auto rank = [&](double share) {
        size_t index = static_cast<size_t>(share * static_cast<double>(values.size()) + 0.999999);
        return values[std::min(values.size(), std::max<size_t>(index, 1)) - 1];
    };
    return {rank(0.5), rank(0.9), values.front(), values.back()};
}

// A program of the system, in the build's bin folder.
std::string BinProgram(const char* name) { return std::string(OVELIN_BIN_DIR) + "\\" + name; }
std::string TrayProgram() { return BinProgram("Ovelin.exe"); }

// A helper program of the benchmark, beside it.
std::string BareProgram(const char* name)
{
    char self[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    return SplitPath(self).folder + name;
}

// The Windows default printer, which the tray monitor's folders print on; empty when none.
std::string DefaultPrinterName()
{
    char printer[MAX_PATH] = "";
    DWORD size = sizeof printer;
    return GetDefaultPrinterA(printer, &size) ? printer : "";
}

// "[caption] text" of every visible message box, for the reason of a failed start.
std::string VisibleBoxes()
{
    std::string boxes;
    EnumWindows(
        [](HWND window, LPARAM found) -> BOOL {
            char className[8] = "", caption[256] = "", text[1024] = "";
            GetClassNameA(window, className, sizeof className);
            if (!IsWindowVisible(window) || std::strcmp(className, "#32770") != 0) return TRUE;
            GetWindowTextA(window, caption, sizeof caption);
            GetDlgItemTextA(window, 0xFFFF, text, sizeof text);  // a message box's text
            std::string& boxes = *reinterpret_cast<std::string*>(found);
            boxes += "[" + std::string(caption) + "] " + text + "\n";
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&boxes));
    return boxes;
}

bool ComboHasEntries(HWND window, int comboId)
{
    return SendDlgItemMessageA(window, comboId, CB_GETCOUNT, 0, 0) > 0;
}

std::string WineVersion()
{
    using Version = const char*(CDECL*)();
    auto version = reinterpret_cast<Version>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version")));
    return version ? version() : "not Wine";
}

// The three measures in turn, each file meeting an idle watcher: the tray monitor's next file
// waits until it has let go of the previous one (the pause after each disposition included).
bool MeasureLatencies(const BenchFolders& folders, int files, Figures* figures)
{
    BareWatchLoop bare;
    if (!bare.Start(folders.bare, ProbeCommand(folders.bareStamps))) return false;
    StampRecord trayRecord(folders.trayStamps), bareRecord(folders.bareStamps),
        startRecord(folders.startStamps);
    const std::string startCommand = ProbeCommand(folders.startStamps);
    for (int index = 0; index < files; ++index) {
        const std::string name = "arrival" + std::to_string(index) + kProbeExtension;
        const ArrivalTimes tray =
            MeasureArrival(folders.watched[0], name, &trayRecord, TrayProcessingDone);
        const ArrivalTimes direct =
            MeasureArrival(folders.bare, name, &bareRecord, [] { return true; });
        const double start = MeasureProgramStart(startCommand, name, &startRecord);
        if (tray.toStart < 0 || direct.toStart < 0 || start < 0) return false;
        figures->trayLatency.push_back(tray.toStart);
        figures->trayBusy.push_back(tray.toDone);
        figures->bareLatency.push_back(direct.toStart);
        figures->programStart.push_back(start);
    }
    return true;
}

void MeasureIdle(HANDLE tray, DWORD trayId, DWORD seconds, Figures* figures)
{
    const CpuSample before = SampleCpu(tray, trayId);
    Sleep(seconds * 1000);
    const CpuSample after = SampleCpu(tray, trayId);
    figures->idleCpu = CpuBetween(before, after, &figures->vanishedThreads);
    figures->idleProcessTimes = after.processTimes - before.processTimes;
    figures->idleThreads = static_cast<int>(after.threads.size());
}

// Starts Ovelin.exe, waits for its twelve watch threads and their first scans, measures it
// and stops it.
int MeasureTray(const BenchFolders& folders, const Options& options, Figures* figures)
{
    BenchProgram tray;
    if (!tray.Start(Quoted(TrayProgram()), OVELIN_BIN_DIR)) return Fail("Ovelin.exe");
    if (!PollUntil([&] { return AllWatchThreadsStarted(folders); }, kStartTimeoutMs))
        return Fail("the twelve watch threads did not start");
    if (WaitUntilIdle(tray.Process(), tray.Id(), kQuietMs, kIdleTimeoutMs) < 0)
        return Fail("Ovelin.exe never became idle");

    if (!MeasureLatencies(folders, options.files, figures))
        return Fail("a file was not printed in time");
    if (WaitUntilIdle(tray.Process(), tray.Id(), kQuietMs, kIdleTimeoutMs) < 0)
        return Fail("Ovelin.exe did not settle after printing");
    MeasureIdle(tray.Process(), tray.Id(), options.idleSeconds, figures);
    if (!ReadMemory(tray.Process(), &figures->memory)) return Fail("GetProcessMemoryInfo");
    tray.End(0);
    return 0;
}

int MeasureScan(const BenchFolders& folders, const std::string& printer, Figures* figures)
{
    figures->scanMs = TimeEngineScan(0, folders.scan, printer);
    if (figures->scanMs < 0) return Fail("the scan could not list the folder");
    figures->listingMs = TimeBareListing(folders.scan, &figures->listed);
    figures->pathLookupMs = TimeSettingsPathLookup(kCostCalls);
    figures->debugReadMs = TimeDebugFlagRead(kCostCalls);
    return 0;
}

// The settings window is loaded when its printers are listed and its folder is shown. The
// edit is another process's: its text is asked of it (GetWindowText reads only the title that
// the control was created with).
bool SettingsWindowLoaded(HWND window)
{
    return ComboHasEntries(window, kSettingsPrinterCombo) &&
           SendDlgItemMessageA(window, kSettingsFolderEdit, WM_GETTEXTLENGTH, 0, 0) > 0;
}

bool MultiFolderWindowLoaded(HWND window) { return ComboHasEntries(window, kFirstRowPrinterCombo); }

// `starts` starts of a program, each followed by one of the bare dialog.
int MeasureWindowProgram(const char* program, const char* title,
                         const std::function<bool(HWND)>& loaded, int starts,
                         WindowFigures* figures)
{
    for (int round = 0; round < starts; ++round) {
        const WindowStart own =
            MeasureWindowStart(Quoted(BinProgram(program)), OVELIN_BIN_DIR, title, loaded, kWindowTimeoutMs);
        const WindowStart bare =
            MeasureWindowStart(Quoted(BareProgram("bare_dialog.exe")), "", kBareDialogTitle,
                               [](HWND) { return true; }, kWindowTimeoutMs);
        if (own.toReadyMs < 0) {
            const std::string why = std::string(program) +
                                    (own.endedEarly ? " ended before its window was loaded"
                                                    : " did not load its window in time") +
                                    "; boxes: " + VisibleBoxes();
            return Fail(why.c_str());
        }
        if (bare.toReadyMs < 0) return Fail("bare_dialog.exe");
        figures->program.push_back(own.toReadyMs);
        figures->bare.push_back(bare.toReadyMs);
        figures->programMemory = own.memory;
        figures->bareMemory = bare.memory;
    }
    return 0;
}

int MeasureWindowPrograms(const Options& options, Figures* figures)
{
    if (int failed = MeasureWindowProgram("OvelinUI.exe", kSettingsTitle, SettingsWindowLoaded,
                                          options.starts, &figures->settings))
        return failed;
    if (int failed = MeasureWindowProgram("OvelinMFW.exe", kMultiFolderTitle,
                                          MultiFolderWindowLoaded, options.starts,
                                          &figures->multiFolder))
        return failed;
    if (!MeasureSettledMemory(Quoted(BareProgram("bare_tray.exe")), "", kBareTraySettleMs,
                              &figures->bareTrayMemory))
        return Fail("bare_tray.exe");
    return 0;
}

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

double Milliseconds(ULONGLONG units) { return static_cast<double>(units) / 10000.0; }

double Mebibytes(SIZE_T bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

void PrintSummary(const char* who, const Summary& summary)
{
    std::printf("  %-26s median %7.1f ms  p90 %7.1f ms  min %7.1f ms  max %7.1f ms\n", who,
                summary.median, summary.p90, summary.min, summary.max);
}

void ReportMemory(const char* who, const MemoryFigures& own, const char* bareWho,
                  const MemoryFigures& bare)
{
    const double factor = static_cast<double>(own.peakWorkingSet) /
                          static_cast<double>(bare.peakWorkingSet);
    std::printf("   %-14s working set %5.1f MiB, private %5.1f MiB; %-12s %5.1f MiB, %5.1f MiB;"
                " %.2fx, goal within %.1fx: %s\n",
                who, Mebibytes(own.peakWorkingSet), Mebibytes(own.peakPrivate), bareWho,
                Mebibytes(bare.peakWorkingSet), Mebibytes(bare.peakPrivate), factor,
                kWindowFactorGoal, Verdict(factor <= kWindowFactorGoal));
}

void ReportWindowStart(const char* who, const WindowFigures& figures)
{
    const Summary own = Summarise(figures.program);
    const Summary bare = Summarise(figures.bare);
    const double factor = own.median / bare.median;
    PrintSummary(who, own);
    PrintSummary("bare dialog", bare);
    std::printf("   goal within %.1fx of the bare dialog (%.2fx): %s\n", kWindowFactorGoal, factor,
                Verdict(factor <= kWindowFactorGoal));
}

void Report(const Options& options, const Figures& figures)
{
    const Summary tray = Summarise(figures.trayLatency);
    const Summary bare = Summarise(figures.bareLatency);
    const double factor = tray.median / bare.median;

    std::printf("Ovelin benchmark (Wine %s)\n", WineVersion().c_str());
    std::printf("1. Arrival to print program start, Wait 0, %d files each:\n", options.files);
    PrintSummary("Ovelin.exe", tray);
    PrintSummary("bare loop", bare);
    PrintSummary("program start alone", Summarise(figures.programStart));
    PrintSummary("Ovelin.exe arrival to done", Summarise(figures.trayBusy));
    std::printf("   goal median < %.0f ms: %s; goal within %.0fx of the bare loop (%.2fx): %s\n",
                kLatencyGoalMs, Verdict(tray.median < kLatencyGoalMs), kBareFactorGoal, factor,
                Verdict(factor <= kBareFactorGoal));
    std::printf("2. Idle CPU, 12 folders watched, %lu s: %.0f ms over %d threads "
                "(%d ended; GetProcessTimes says %.0f ms); goal 0: %s\n",
                static_cast<unsigned long>(options.idleSeconds), Milliseconds(figures.idleCpu),
                figures.idleThreads, figures.vanishedThreads,
                Milliseconds(figures.idleProcessTimes), Verdict(figures.idleCpu == 0));
    std::printf("3. Scan of %d excluded entries: %.0f ms; goal < %.0f ms: %s\n", options.entries,
                figures.scanMs, kScanGoalMs, Verdict(figures.scanMs < kScanGoalMs));
    std::printf("   bare listing of its %d entries %.0f ms; per entry: Debug flag read %.2f ms, "
                "of it the settings path %.2f ms\n",
                figures.listed, figures.listingMs, figures.debugReadMs, figures.pathLookupMs);
    std::printf("4. Start to loaded window, %d starts each:\n", options.starts);
    ReportWindowStart("OvelinUI.exe", figures.settings);
    ReportWindowStart("OvelinMFW.exe", figures.multiFolder);
    std::printf("5. Peak memory beside the bare counterpart:\n");
    ReportMemory("Ovelin.exe", figures.memory, "bare tray", figures.bareTrayMemory);
    ReportMemory("OvelinUI.exe", figures.settings.programMemory, "bare dialog",
                 figures.settings.bareMemory);
    ReportMemory("OvelinMFW.exe", figures.multiFolder.programMemory, "bare dialog",
                 figures.multiFolder.bareMemory);
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, &options))
        return Fail("usage: ovelin_bench [--files N] [--idle-seconds N] [--entries N] "
                    "[--starts N]");

    BenchRoot root;
    BenchFolders folders;
    if (!MakeBenchFolders(root.path(), &folders)) return Fail("cannot make the folders");
    const std::string printer = DefaultPrinterName();
    if (printer.empty()) return Fail("no default printer");
    if (!FillWithExcludedEntries(folders.scan, options.entries))
        return Fail("cannot make the excluded entries");
    if (!WriteTraySettings(folders, printer)) return Fail("cannot write the settings");

    Figures figures;
    if (int failed = MeasureTray(folders, options, &figures)) return failed;
    if (int failed = MeasureScan(folders, printer, &figures)) return failed;
    if (int failed = MeasureWindowPrograms(options, &figures)) return failed;
    Report(options, figures);
    return 0;
}
