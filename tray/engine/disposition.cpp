// Every try measures the file again and makes one file operation. Which failures are worth
// another try depends on the action: a move into "印刷済み" waits only for a file that is still
// shared (the spooler holding it), the other actions try again whatever the failure. One
// counter covers all tries of a file, so a file costs at most 21 tries and 21 pauses.
#include "tray/engine/disposition.h"

#include <windows.h>
#include <shellapi.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/bounded_text.h"
#include "common/result_codes.h"
#include "common/seams.h"
#include "common/settings_file.h"
#include "common/settings_schema.h"
#include "common/sjis_text.h"
#include "common/watched_folder.h"
#include "common/window_messages.h"
#include "tray/backends/readable_file.h"
#include "tray/backends/result_mail.h"
#include "tray/log/daily_log.h"

namespace {

constexpr DWORD kRetryPauseMilliseconds = 15 * 1000;
constexpr DWORD kFinalPauseMilliseconds = 5 * 1000;
constexpr int kMaxRetries = 20;

enum class GiveUpReport { None, MailThenLine, LineThenMail, Line };
enum class RetryRule { EveryError, SharingViolationOnly };

// What an action's file operation does on failure and success.
struct ActionRules {
    RetryRule retry;
    int successCode;         // of the final line
    bool errorCodeOnGiveUp;  // the give-up's final line carries the error, else 0
    GiveUpReport report;
};

// One try of an action's file operation.
class FileOperation {
public:
    virtual ~FileOperation() = default;
    // 0 on success, else the Windows error code.
    virtual DWORD Try() = 0;
    // Made once per try before it; false when the try cannot be made at all.
    virtual bool Prepare() const { return true; }
    // A numbered rename, once it numbers, retries every error and succeeds with 0.
    virtual bool Numbering() const { return false; }
};

DWORD MoveWithFlags(const char* source, const char* target, DWORD flags)
{
    return MoveFileExA(source, target, flags) ? ERROR_SUCCESS : GetLastError();
}

// A move to one fixed target, replacing a file of that name; an empty target did not fit.
class ReplacingMove : public FileOperation {
public:
    ReplacingMove(const char* source, std::string target)
        : source_(source), target_(std::move(target))
    {
    }
    DWORD Try() override
    {
        if (target_.empty()) return ERROR_FILENAME_EXCED_RANGE;
        return MoveWithFlags(source_, target_.c_str(), MOVEFILE_REPLACE_EXISTING);
    }

private:
    const char* source_;
    std::string target_;
};

// Into the day's folder, made when it is missing.
class DateFolderMove : public ReplacingMove {
public:
    DateFolderMove(const char* source, std::string dateFolder, std::string target)
        : ReplacingMove(source, std::move(target)), dateFolder_(std::move(dateFolder))
    {
    }
    // False when the folder is missing and cannot be made.
    bool Prepare() const override
    {
        if (GetFileAttributesA(dateFolder_.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
        return CreateDirectoryA(dateFolder_.c_str(), nullptr) != FALSE;
    }

private:
    std::string dateFolder_;
};

// Into "印刷済み" under the plain name, or "name(1).ext", "name(2).ext" ... when it is taken.
class NumberedRename : public FileOperation {
public:
    NumberedRename(const char* source, std::string printedFolder, PathParts parts)
        : source_(source), printedFolder_(std::move(printedFolder)), parts_(std::move(parts))
    {
    }
    DWORD Try() override
    {
        if (printedFolder_.empty()) return ERROR_FILENAME_EXCED_RANGE;
        if (!numbered_) {
            DWORD error = MoveTo(parts_.baseName + parts_.extension);
            if (error != ERROR_ALREADY_EXISTS) return error;
            numbered_ = true;
        }
        for (;; ++number_) {
            DWORD error =
                MoveTo(parts_.baseName + "(" + std::to_string(number_) + ")" + parts_.extension);
            if (error != ERROR_ALREADY_EXISTS) return error;
        }
    }
    bool Numbering() const override { return numbered_; }

private:
    DWORD MoveTo(const std::string& name)
    {
        char target[schema::kPathSize];
        if (!FormatText(target, sizeof target, "%s\\%s", printedFolder_.c_str(), name.c_str()))
            return ERROR_FILENAME_EXCED_RANGE;
        return MoveWithFlags(source_, target, MOVEFILE_COPY_ALLOWED);
    }

    const char* source_;
    std::string printedFolder_;
    PathParts parts_;
    bool numbered_ = false;
    int number_ = 1;
};

class RecycleOperation : public FileOperation {
public:
    explicit RecycleOperation(const char* source) : source_(source) {}
    DWORD Try() override { return MoveToRecycleBin(source_) ? ERROR_SUCCESS : ERROR_GEN_FAILURE; }

private:
    const char* source_;
};

class DeleteOperation : public FileOperation {
public:
    explicit DeleteOperation(const char* source) : source_(source) {}
    DWORD Try() override { return DeleteFileA(source_) ? ERROR_SUCCESS : GetLastError(); }

private:
    const char* source_;
};

// `folder` + "\" + `name`, or empty when it does not fit in 259 bytes.
std::string JoinTarget(const char* folder, const std::string& name)
{
    char target[schema::kPathSize];
    if (!FormatText(target, sizeof target, "%s\\%s", folder, name.c_str())) return std::string();
    return target;
}

std::string TimeName(const PathParts& parts)
{
    SYSTEMTIME now = seams::Get().LocalTime();
    char name[64];
    FormatText(name, sizeof name, "%d%02d%02d%02d%02d%02d", now.wYear, now.wMonth, now.wDay,
               now.wHour, now.wMinute, now.wSecond);
    return name + parts.extension;
}

// The places an operation works with; a folder that does not fit is empty.
struct DispositionPlaces {
    const char* source;
    PathParts parts;
    std::string printedFolder;
};

std::string InPrinted(const DispositionPlaces& places, const std::string& name)
{
    if (places.printedFolder.empty()) return std::string();
    return JoinTarget(places.printedFolder.c_str(), name);
}

std::unique_ptr<FileOperation> MakeMoveToPrinted(const DispositionPlaces& places)
{
    return std::make_unique<ReplacingMove>(
        places.source, InPrinted(places, places.parts.baseName + places.parts.extension));
}

std::unique_ptr<FileOperation> MakeDateFolderMove(const DispositionPlaces& places)
{
    char day[16];
    FormatDateFolderName(day, sizeof day);
    std::string dateFolder = InPrinted(places, day);
    std::string target = dateFolder.empty() ? std::string()
                                            : JoinTarget(dateFolder.c_str(),
                                                         places.parts.baseName +
                                                             places.parts.extension);
    return std::make_unique<DateFolderMove>(places.source, dateFolder, target);
}

std::unique_ptr<FileOperation> MakeTimeRename(const DispositionPlaces& places)
{
    return std::make_unique<ReplacingMove>(places.source,
                                           InPrinted(places, TimeName(places.parts)));
}

std::unique_ptr<FileOperation> MakeNumberedRename(const DispositionPlaces& places)
{
    return std::make_unique<NumberedRename>(places.source, places.printedFolder, places.parts);
}

std::unique_ptr<FileOperation> MakeRecycle(const DispositionPlaces& places)
{
    return std::make_unique<RecycleOperation>(places.source);
}

std::unique_ptr<FileOperation> MakeDelete(const DispositionPlaces& places)
{
    return std::make_unique<DeleteOperation>(places.source);
}

struct ActionRow {
    const char* action;
    ActionRules rules;
    std::unique_ptr<FileOperation> (*make)(const DispositionPlaces&);
};

// The six actions for a printed file, as "todo" names them.
const ActionRow kPrintedFileActions[] = {
    {schema::action::kMoveToFolder,
     {RetryRule::SharingViolationOnly, 1, true, GiveUpReport::MailThenLine}, MakeMoveToPrinted},
    {schema::action::kDateFolder,
     {RetryRule::EveryError, 1, true, GiveUpReport::LineThenMail}, MakeDateFolderMove},
    {schema::action::kRenameByTime,
     {RetryRule::EveryError, 1, false, GiveUpReport::None}, MakeTimeRename},
    {schema::action::kRenameNumbered,
     {RetryRule::SharingViolationOnly, 1, false, GiveUpReport::None}, MakeNumberedRename},
    {schema::action::kRecycleBin,
     {RetryRule::EveryError, 0, false, GiveUpReport::None}, MakeRecycle},
    {schema::action::kDelete, {RetryRule::EveryError, 0, false, GiveUpReport::None}, MakeDelete},
};

// A file that was not printed goes to "Error" whatever the action.
constexpr ActionRules kFailedFileRules{RetryRule::EveryError, 1, true, GiveUpReport::Line};

struct ChosenOperation {
    std::unique_ptr<FileOperation> operation;  // null for an action text none of the six
    ActionRules rules;
};

ChosenOperation ChooseOperation(const DispositionRequest& request, const PathParts& parts)
{
    char folder[schema::kPathSize];
    if (request.result != 0) {
        const std::string target =
            ErrorFolderPath(request.folderPath, folder)
                ? JoinTarget(folder, parts.baseName + parts.extension)
                : std::string();
        return {std::make_unique<ReplacingMove>(request.fullPath, target), kFailedFileRules};
    }
    DispositionPlaces places{request.fullPath, parts,
                             PrintedFolderPath(request.folderPath, folder) ? folder : ""};
    for (const ActionRow& row : kPrintedFileActions)
        if (std::strcmp(request.actionText, row.action) == 0)
            return {row.make(places), row.rules};
    return {nullptr, {}};
}

bool Retries(const ActionRules& rules, const FileOperation& operation, DWORD error)
{
    // A path beyond the platform's limit never fits however often it is tried.
    if (error == ERROR_FILENAME_EXCED_RANGE) return false;
    return rules.retry == RetryRule::EveryError || operation.Numbering() ||
           error == ERROR_SHARING_VIOLATION;
}

void SendGiveUpMail(const DispositionRequest& request, const std::string& baseName)
{
    if (request.sendMail == 0) return;
    char settingsFile[schema::kPathSize];
    settings::SettingsFilePath(settingsFile, kTrayCaption);
    SendResultMail(result_code::kMoveGaveUp, settingsFile, request.folderPath, baseName.c_str(),
                   request.printer, request.actionText, request.owner);
}

void ReportGiveUp(const DispositionRequest& request, GiveUpReport report,
                  const std::string& baseName, long long size, DWORD error)
{
    auto line = [&] {
        WriteLog(request.folderPath, baseName.c_str(), request.printer, request.actionText, size,
                 static_cast<int>(error));
    };
    switch (report) {
    case GiveUpReport::MailThenLine:
        SendGiveUpMail(request, baseName);
        line();
        break;
    case GiveUpReport::LineThenMail:
        line();
        SendGiveUpMail(request, baseName);
        break;
    case GiveUpReport::Line:
        line();
        break;
    case GiveUpReport::None:
        break;
    }
}

void DeleteMailScript()
{
    char script[schema::kPathSize];
    if (settings::SettingsFolderFile(schema::kMailScriptName, script, kTrayCaption))
        DeleteFileA(script);
}

// Tries the operation until it succeeds or its rules give up, 15 s apart and at most 21
// times. False when the operation cannot be made at all (after its box).
bool MoveOperation(const DispositionRequest& request, const PathParts& parts,
                   ChosenOperation& chosen, int debugOn, long long* size, int* finalCode,
                   bool* fileGone)
{
    FileOperation& operation = *chosen.operation;
    for (int counter = 0;; ++counter) {
        if (!operation.Prepare()) {
            ShowBox("日付別フォルダーを作成できません。", kTrayCaption, MB_ICONERROR);
            return false;
        }
        *size = GetReadableFileSize(request.fullPath);
        DWORD error = operation.Try();
        if (error == ERROR_SUCCESS) {
            *finalCode = operation.Numbering() ? 0 : chosen.rules.successCode;
            *fileGone = true;
            return true;
        }
        const bool retry = Retries(chosen.rules, operation, error);
        if (retry) {
            WriteDebugLine(debugOn, request.fullPath, "", request.printer,
                           "*Debug* ファイルが印刷スプール中で移動できないので15秒待機しリトライ("
                           "Max.20)します・・",
                           0, result_code::kInformation);
            SleepFor(kRetryPauseMilliseconds);
        }
        if (!retry || counter >= kMaxRetries) {
            *finalCode = chosen.rules.errorCodeOnGiveUp ? static_cast<int>(error) : 0;
            ReportGiveUp(request, chosen.rules.report, parts.baseName, *size, error);
            return true;
        }
    }
}

}  // namespace

DispositionOutcome DisposeOfFile(const DispositionRequest& request)
{
    const int debugOn = ReadDebugFlag();
    const PathParts parts = SplitPath(request.fullPath);
    ChosenOperation chosen = ChooseOperation(request, parts);

    long long size = request.size;
    int finalCode = 0;
    bool fileGone = false;
    if (!chosen.operation) {
        ShowBox("印刷済みファイルの処置が不明", kTrayCaption, MB_OK);
    } else if (!MoveOperation(request, parts, chosen, debugOn, &size, &finalCode, &fileGone)) {
        return {0, false};
    }

    if (request.result != result_code::kNotPrintable) SleepFor(kFinalPauseMilliseconds);
    DeleteMailScript();
    WriteLog(request.folderPath, request.mailName, request.printer, request.actionText, size,
             size == 0 ? result_code::kEmptyFile : finalCode);
    return {1, fileGone};
}

bool MoveToRecycleBin(const char* path)
{
    if (path == nullptr || path[0] == '\0') return false;
    size_t length = std::strlen(path);
    std::vector<char> list(length + 10, '\0');  // the shell's list form: two zero bytes at the end
    std::memcpy(list.data(), path, length);
    SHFILEOPSTRUCTA operation = {};
    operation.hwnd = nullptr;
    operation.wFunc = FO_DELETE;
    operation.pFrom = list.data();
    operation.pTo = nullptr;
    operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
    return SHFileOperationA(&operation) == 0;
}

int FormatDateFolderName(char* buffer, size_t size)
{
    SYSTEMTIME now = seams::Get().LocalTime();
    FormatText(buffer, size, "%0d%02d%02d", now.wYear, now.wMonth, now.wDay);
    return 1;
}
