// The fallback back-end: hands the file to the program that Windows associates with its type,
// through the shell verb "print" ("open" for scripts and audio and video files). The shell
// gives no process to wait for, so the end of a "print" is judged from the printer's queue:
// the wait goes on while a job of the current user is still being spooled.
#include "tray/backends/shell_print.h"

#include <windows.h>
#include <winspool.h>

#include <string>
#include <vector>

#include "common/result_codes.h"
#include "common/scoped_handles.h"
#include "common/seams.h"
#include "common/settings_file.h"
#include "common/settings_schema.h"
#include "common/sjis_text.h"
#include "common/window_messages.h"
#include "tray/backends/print_steps.h"
#include "tray/backends/shell_verb.h"

namespace {

constexpr DWORD kAfterPrintVerbMs = 2 * 1000;
constexpr DWORD kQueuePassMs = 3 * 1000;
constexpr DWORD kListedJobsMax = 24;

// Scripts and audio and video files are opened; everything else is printed.
bool OpensWithShell(const std::string& extension)
{
    static const char* const kWhole[] = {".bat", ".ps1", ".flac", ".wave", ".mpg", ".flv"};
    static const char* const kFirstFour[] = {".mp3", ".aac", ".m4a", ".wma",
                                             ".mp4", ".avi", ".mov", ".wmv"};
    for (const char* whole : kWhole)
        if (extension == whole) return true;
    for (const char* start : kFirstFour)
        if (BeginsWith(extension.c_str(), start)) return true;
    return false;
}

// "Macro": seconds waited after an "open"; 0 becomes 15 in the settings file. Out of range
// warns and is used all the same.
int ReadMacroWait()
{
    const std::string settingsFile = TraySettingsFile();
    int seconds = settings::ReadInt(settingsFile.c_str(), schema::office::kSection,
                                    schema::office::kMacro, 0);
    if (seconds == 0) {
        settings::WriteInt(settingsFile.c_str(), schema::office::kSection,
                           schema::office::kMacro, schema::office::kMacroDefault);
        seconds = schema::office::kMacroDefault;
    }
    if (seconds < schema::office::kMacroMin || seconds > schema::office::kMacroMax)
        ShowBox("Office の Macro の実行待機時間の設定は 5～120秒にしてください。", kTrayCaption,
                MB_OK | MB_ICONWARNING);
    return seconds;
}

void ShowSpoolerBox(const char* text, const char* caption)
{
    ShowBox(text, caption, MB_TOPMOST | MB_TASKMODAL | MB_ICONERROR, kLanguageJapanese);
}

std::string CurrentUserName()
{
    char name[256 + 1] = "";
    DWORD size = sizeof name;
    if (!GetUserNameA(name, &size)) return "";
    return name;
}

// A job of the current user that is being spooled and nothing else, with no status text.
bool IsOwnSpoolingJob(const JOB_INFO_1A& job, const std::string& userName)
{
    bool ownJob = job.pUserName && userName == job.pUserName;
    bool noStatusText = !job.pStatus || job.pStatus[0] == '\0';
    return ownJob && noStatusText && job.Status == JOB_STATUS_SPOOLING;
}

enum class QueuePass { JobSpooling, Done, Failed };

// One look at the first jobs of the queue.
QueuePass LookAtQueue(HANDLE printer, const std::string& userName)
{
    DWORD needed = 0;
    DWORD returned = 0;
    if (seams::Get().ListPrintJobs(printer, 0, kListedJobsMax, 1, nullptr, 0, &needed,
                                   &returned) ||
        needed == 0)
        return QueuePass::Done;
    std::vector<BYTE> buffer(needed);
    if (!seams::Get().ListPrintJobs(printer, 0, kListedJobsMax, 1, buffer.data(), needed,
                                    &needed, &returned)) {
        ShowSpoolerBox("EnumJobs failed.", kTrayCaption);
        return QueuePass::Failed;
    }
    const auto* jobs = reinterpret_cast<const JOB_INFO_1A*>(buffer.data());
    for (DWORD i = 0; i < returned; ++i)
        if (IsOwnSpoolingJob(jobs[i], userName)) return QueuePass::JobSpooling;
    return QueuePass::Done;
}

}  // namespace

int PrintWithShell(const char* printer, const char* path, HWND owner)
{
    const std::string extension = LowerAsciiLetters(SplitPath(path).extension);
    WaitBeforePrint(schema::other::kSection, schema::other::kShellWait, path, printer);
    const bool open = OpensWithShell(extension);

    const DWORD error = RunShellVerb(owner, open ? "open" : "print", path);
    if (error == ERROR_NO_ASSOCIATION) return result_code::kNotPrintable;
    if (error != 0) return static_cast<int>(error);

    if (!open) SleepFor(kAfterPrintVerbMs);
    const int macroSeconds = ReadMacroWait();
    if (open) {
        // A negative "Macro" would be a wait of some 49 days; it waits not at all.
        if (macroSeconds > 0) SleepFor(static_cast<DWORD>(macroSeconds) * 1000);
    } else {
        WaitForSpooledJobs(printer);
        SleepFor(kAfterPrintVerbMs);
    }
    return 0;
}

int WaitForSpooledJobs(const char* printer)
{
    ScopedPrinter handle;
    PRINTER_DEFAULTSA access{nullptr, nullptr, PRINTER_ACCESS_USE};
    if (!handle.Open(printer, &access)) {
        ShowSpoolerBox("OpenPrinter failed.", printer);
        return 0;
    }
    const std::string userName = CurrentUserName();
    QueuePass pass;
    do {
        pass = LookAtQueue(handle.Get(), userName);
        if (pass == QueuePass::Failed) return 0;
        SleepFor(kQueuePassMs);
    } while (pass == QueuePass::JobSpooling);
    if (!handle.Close()) ShowSpoolerBox("ClosePrinter failed.", kTrayCaption);
    return 1;
}
