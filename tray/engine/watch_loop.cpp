// The endless loop of one watch thread. Each cycle lists the whole folder (never its
// subfolders), processes every file that passes the filters while holding the processing
// mutex, and then blocks in ReadDirectoryChangesW until anything in the folder changes. The
// change records only decide a few debug lines: whatever they say, the next cycle lists the
// folder again, so a file that was locked or skipped is looked at after every change.
// ReadDirectoryChangesW runs on a handle that stays open for the life of the loop; when the
// folder goes away, the wait fails, and the loop pauses with a growing step before it tries
// again.
#include "tray/engine/watch_loop.h"

#include <cstddef>
#include <cstring>
#include <string>

#include "common/bounded_text.h"
#include "common/print_program_kind.h"
#include "common/result_codes.h"
#include "common/scoped_handles.h"
#include "common/seams.h"
#include "common/separated_marks.h"
#include "common/settings_file.h"
#include "common/settings_schema.h"
#include "common/sjis_text.h"
#include "common/system_text.h"
#include "common/window_by_title.h"
#include "common/window_messages.h"
#include "framework/win_app.h"
#include "framework/wnd.h"
#include "tray/backends/readable_file.h"
#include "tray/engine/entry_filter.h"
#include "tray/engine/file_pipeline.h"
#include "tray/log/daily_log.h"

namespace {

constexpr DWORD kChangeBufferBytes = 10000;
constexpr DWORD kWatchedChanges = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_ATTRIBUTES |
                                  FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE;
constexpr const char kRecoveryText[] = "  Waiting for recovery ...";
constexpr const char kAcrobatWindowTitle[] = "Adobe Acrobat Reader DC";
// wcstombs_s reports these for a character it cannot convert and for a cut name.
constexpr int kConversionIllegalSequence = 42;
constexpr int kConversionTruncated = 80;

void SettingsPath(char* path)
{
    settings::SettingsFilePath(path, kTrayCaption);
}

int ReadPdfOnly()
{
    char settingsFile[schema::kPathSize];
    SettingsPath(settingsFile);
    return settings::ReadInt(settingsFile, schema::pdf::kSection, schema::pdf::kPdfOnly, 0);
}

HWND FindNotifyWindow(int folderNumber)
{
    return seams::Get().FindTopWindow(folderNumber == 0 ? kSettingsWindowTitle
                                                        : kMultiFolderWindowTitle);
}

// Holds the processing mutex for one file; the destructor gives it back.
class ProcessingLock {
public:
    ProcessingLock(const char* fullPath, const char* printer, int debugOn)
        : mutex_(CreateMutexA(nullptr, TRUE, kProcessingMutexName))
    {
        if (!mutex_.IsValid()) {
            ShowBox("CreateMutex failed", kTrayCaption, MB_ICONWARNING);
            return;
        }
        if (GetLastError() == ERROR_ALREADY_EXISTS) {
            WriteDebugLine(debugOn, fullPath, "", printer,
                           "*Debug* 読み取り不可なので待機する ・・", 0, 0);
            WaitForSingleObject(mutex_.Get(), INFINITE);
            WriteDebugLine(debugOn, fullPath, "", printer,
                           "*Debug* 他のファイル印刷の待機終了 **", 0, 0);
        }
    }
    ~ProcessingLock()
    {
        if (mutex_.IsValid()) ReleaseMutex(mutex_.Get());
    }
    ProcessingLock(const ProcessingLock&) = delete;
    ProcessingLock& operator=(const ProcessingLock&) = delete;

private:
    ScopedHandle mutex_;
};

// The watch thread's buffers, refreshed by every file's settings re-read.
struct WatchBuffers {
    int folderNumber;
    char* folderPath;
    char* printer;
    char* pdfProgram;
    char* imageProgram;
    HWND owner;
};

void LogVanishedFile(const WatchBuffers& watch, const std::string& baseName)
{
    char settingsFile[schema::kPathSize];
    SettingsPath(settingsFile);
    char todo[schema::printed::kTodoSize];
    settings::ReadText(settingsFile, schema::printed::kSection, schema::printed::kTodo, "", todo,
                       sizeof todo);
    WriteLog(watch.folderPath, baseName.c_str(), watch.printer, todo, 0, result_code::kVanished);
}

void ProcessUnderMutex(const WatchBuffers& watch, const char* fileName, const char* fullPath,
                       int debugOn, HWND notifyWindow)
{
    WriteDebugLine(debugOn, fullPath, "", watch.printer,
                   "*Debug* ファイルを検知しました。 ** Mutex = ON", 0, result_code::kInformation);
    ProcessingLock lock(fullPath, watch.printer, debugOn);
    ProcessFile(watch.folderNumber, watch.folderPath, fileName, watch.printer, watch.pdfProgram,
                watch.imageProgram, watch.owner);
    WriteDebugLine(debugOn, fullPath, "", watch.printer,
                   "*Debug* ファイルの処理を終了 ** Mutex = OFF", 0, result_code::kInformation);
    if (notifyWindow) PostMessageA(notifyWindow, WM_FILE_PRINTED, watch.folderNumber, 0);
}

void HandleEntry(const WatchBuffers& watch, const WIN32_FIND_DATAA& entry, HWND notifyWindow)
{
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return;
    const int debugOn = ReadDebugFlag();
    const char* name = entry.cFileName;
    PathParts parts = SplitPath(name);

    std::string warning = SeparatedMarkWarning(parts.baseName, name);
    if (!warning.empty()) {
        ShowBox(warning.c_str(), kTrayCaption, MB_ICONWARNING, kLanguageJapanese);
        return;
    }
    if (IsExcludedExtension(parts.extension)) {
        WriteDebugLine(debugOn, watch.folderPath, name, watch.printer,
                       "*Debug* 除外拡張子 **", 0, 0);
        return;
    }
    if (IsExcludedName(name)) {
        WriteDebugLine(debugOn, watch.folderPath, name, watch.printer,
                       "*Debug* 除外ファイル名 **", 0, 0);
        return;
    }
    if (IsExcludedByPdfOnly(ReadPdfOnly(), parts.extension)) return;

    char fullPath[schema::kPathSize];
    if (!FormatText(fullPath, sizeof fullPath, "%s\\%s", watch.folderPath, name)) {
        // Beyond the platform's path limit: nothing could open or move it.
        WriteLog(watch.folderPath, name, watch.printer,
                 kPathTooLongMessage, 0, ERROR_FILENAME_EXCED_RANGE);
        return;
    }
    if (GetFileAttributesA(fullPath) == INVALID_FILE_ATTRIBUTES) {
        LogVanishedFile(watch, parts.baseName);
        return;
    }
    ProcessUnderMutex(watch, name, fullPath, debugOn, notifyWindow);
}

// The wait for a change is armed before each scan and waited for after it. A change made
// while the folder is being scanned (a file copied in while another one prints) then ends the
// wait at once and leads to another scan; a wait issued only after the scan would not see it
// before the handle's first wait, and the file would sit unprinted until the next change.
class ChangeWatch {
public:
    explicit ChangeWatch(HANDLE directory)
        : directory_(directory), event_(CreateEventA(nullptr, TRUE, FALSE, nullptr))
    {
    }

    // Starts a wait unless one is pending; false with the error when it cannot start.
    bool Arm(DWORD* error)
    {
        if (pending_) return true;
        overlapped_ = OVERLAPPED{};
        overlapped_.hEvent = event_.Get();
        if (!ReadDirectoryChangesW(directory_, records_, kChangeBufferBytes, FALSE,
                                   kWatchedChanges, nullptr, &overlapped_, nullptr)) {
            *error = GetLastError();
            return false;
        }
        pending_ = true;
        return true;
    }

    // Blocks until the pending wait ends; false with the error when it failed.
    bool Wait(DWORD* returned, DWORD* error)
    {
        pending_ = false;
        if (GetOverlappedResult(directory_, &overlapped_, returned, TRUE)) return true;
        *error = GetLastError();
        return false;
    }

    const DWORD* records() const { return records_; }

private:
    HANDLE directory_;
    ScopedHandle event_;
    OVERLAPPED overlapped_{};
    bool pending_ = false;
    DWORD records_[kChangeBufferBytes / sizeof(DWORD)];
};

void CloseAcrobatReader(const char* pdfProgram)
{
    if (PdfProgramKind(pdfProgram) != PrintProgramKind::AcrobatReader) return;
    SendToTitle(kAcrobatWindowTitle, WM_CLOSE, 0, 0);
}

// The record's name in Shift-JIS, cut to 259 bytes at a whole character. `code` is 0, or the
// error number of a failed conversion; `count` the bytes that the conversion reports.
std::string ConvertRecordName(const FILE_NOTIFY_INFORMATION& record, DWORD available, int* code,
                              int* count)
{
    wchar_t wide[schema::kPathSize];
    DWORD units = record.FileNameLength / sizeof(wchar_t);
    DWORD fitting = (available - offsetof(FILE_NOTIFY_INFORMATION, FileName)) / sizeof(wchar_t);
    if (units > fitting) units = fitting;
    if (units > schema::kPathSize - 1) units = schema::kPathSize - 1;
    std::memcpy(wide, record.FileName, units * sizeof(wchar_t));
    wide[units] = L'\0';

    *code = 0;
    BOOL unmappable = FALSE;
    int needed = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide, -1, nullptr, 0, nullptr,
                                     &unmappable);
    std::string whole(needed > 0 ? needed : 1, '\0');
    WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide, -1, &whole[0], needed, nullptr,
                        &unmappable);
    if (needed <= 0 || unmappable) {
        *code = kConversionIllegalSequence;
        *count = 0;
        return std::string();
    }
    char name[schema::kPathSize];
    if (!CopyText(name, whole.c_str())) *code = kConversionTruncated;
    *count = static_cast<int>(std::strlen(name)) + 1;
    return name;
}

}  // namespace

void LogWaitFailure(int folderNumber, const char* folderPath, const char* printer, DWORD error)
{
    char text[512];
    FormatText(text, sizeof text, "フォルダー# %d の監視に失敗しました。: %s", folderNumber,
               SystemErrorText(error).c_str());
    WriteLog(folderPath, text, printer, "フォルダーの監視に失敗しました。", 0,
             result_code::kFolderNotWatchable);
    WriteLog(folderPath, kRecoveryText, "", text, 0, result_code::kWaitingForRecovery);
}

DWORD BackOff::NextPauseMilliseconds()
{
    DWORD pause = static_cast<DWORD>(step_) * 30 * 1000;
    step_ += 2;
    if (step_ > 10) step_ = 10;
    return pause;
}

void BackOff::Pause() { SleepFor(NextPauseMilliseconds()); }

void WalkChangeRecords(const void* records, DWORD size, const char* folderPath,
                       const char* printer)
{
    const DWORD header = offsetof(FILE_NOTIFY_INFORMATION, FileName);
    if (size < header) return;
    const int debugOn = ReadDebugFlag();
    const BYTE* start = static_cast<const BYTE*>(records);
    DWORD offset = 0;
    for (;;) {
        const auto& record = *reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(start + offset);
        bool last = record.NextEntryOffset == 0 || record.NextEntryOffset > size - offset - header;
        if (record.Action != FILE_ACTION_REMOVED) {
            int code = 0, count = 0;
            std::string name = ConvertRecordName(record, size - offset, &code, &count);
            if (code != 0) WriteLog(folderPath, name.c_str(), printer, "E001", count, code);
            const int action = static_cast<int>(record.Action);
            if (!(BeginsWith(name.c_str(), "~$") && !last)) {
                if (IsExcludedExtension(SplitPath(name.c_str()).extension)) {
                    WriteDebugLine(debugOn, folderPath, name.c_str(), printer,
                                   "*Debug* 除外拡張子 **", 0, action);
                    return;
                }
                if (BeginsWith(name.c_str(), ".")) return;
                if (BeginsWith(name.c_str(), "temp")) {
                    WriteDebugLine(debugOn, folderPath, name.c_str(), printer,
                                   "*Debug* 除外ファイル名 **", 0, action);
                    return;
                }
            }
        }
        if (last) return;
        offset += record.NextEntryOffset;
    }
}

bool ScanFolder(int folderNumber, char* folderPath, char* printer, char* pdfProgram,
                char* imageProgram, const char* searchPattern, HWND owner)
{
    HWND notifyWindow = FindNotifyWindow(folderNumber);
    WIN32_FIND_DATAA entry;
    ScopedFind listing(FindFirstFileA(searchPattern, &entry));
    if (!listing.IsValid()) {
        std::string message = SystemErrorText(GetLastError()) + " " + searchPattern;
        WriteLog(folderPath, kRecoveryText, "", message.c_str(), 0, result_code::kWaitingForRecovery);
        return false;
    }
    const WatchBuffers watch{folderNumber, folderPath, printer, pdfProgram, imageProgram, owner};
    do {
        HandleEntry(watch, entry, notifyWindow);
    } while (FindNextFileA(listing.Get(), &entry));
    return true;
}

HWND MainWindowOf(void* parameter)
{
    const CWinApp* application = static_cast<CWinApp*>(parameter);
    if (application == nullptr || application->m_pMainWnd == nullptr) return nullptr;
    return application->m_pMainWnd->m_hWnd;
}

int WatchFolder(void* parameter, int folderNumber, char* folderPath, char* printer,
                char* pdfProgram, char* imageProgram)
{
    const HWND owner = MainWindowOf(parameter);
    ScopedHandle directory(CreateFileA(
        folderPath, FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr));
    if (!directory.IsValid()) {
        ShowBox("監視フォルダーのハンドルを取得できません。", kTrayCaption, MB_OK);
        return 0;
    }
    const std::string searchPattern = std::string(folderPath) + "\\*.*";
    BackOff backOff;
    ChangeWatch watch(directory.Get());
    for (;;) {
        DWORD error = ERROR_SUCCESS;
        const bool armed = watch.Arm(&error);
        if (!ScanFolder(folderNumber, folderPath, printer, pdfProgram, imageProgram,
                        searchPattern.c_str(), owner)) {
            backOff.Pause();
            continue;
        }
        CloseAcrobatReader(pdfProgram);
        DWORD returned = 0;
        if (!armed || !watch.Wait(&returned, &error)) {
            LogWaitFailure(folderNumber, folderPath, printer, error);
            backOff.Pause();
            continue;
        }
        WalkChangeRecords(watch.records(), returned, folderPath, printer);
    }
}
