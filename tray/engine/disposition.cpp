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
#include "tray/engine/daily_log.h"
#include "tray/backends/readable_file.h"
#include "tray/backends/result_mail.h"

namespace {

constexpr DWORD kRetryPauseMilliseconds = 15 * 1000;
constexpr DWORD kFinalPauseMilliseconds = 5 * 1000;
constexpr int kMaxRetries = 20;

enum class GiveUpReport { None, MailThenLine, LineThenMail, Line };

// One action's file operation, its retry rule and its codes.
class FileOperation {
public:
    virtual ~FileOperation() = default;
    // One try; 0 on success, else the Windows error code.
    virtual DWORD Try() = 0;
    virtual bool Retries(DWORD error) const = 0;
    virtual int SuccessCode() const = 0;
    virtual int GaveUpCode(DWORD error) const = 0;
    virtual GiveUpReport Report() const { return GiveUpReport::None; }
    // Made once per try before it; false when the try cannot be made at all.
    virtual bool Prepare() const { return true; }
};

DWORD MoveFile(const char* source, const char* target, DWORD flags)
{
    return MoveFileExA(source, target, flags) ? ERROR_SUCCESS : GetLastError();
}

// A move to one fixed target, replacing a file of that name.
class ReplacingMove : public FileOperation {
public:
    ReplacingMove(const char* source, std::string target, bool sharingOnly, int successCode,
                  bool errorCodeOnGiveUp, GiveUpReport report)
        : source_(source), target_(std::move(target)), sharingOnly_(sharingOnly),
          successCode_(successCode), errorCodeOnGiveUp_(errorCodeOnGiveUp), report_(report)
    {
    }
    DWORD Try() override
    {
        if (target_.empty()) return ERROR_FILENAME_EXCED_RANGE;
        return MoveFile(source_, target_.c_str(), MOVEFILE_REPLACE_EXISTING);
    }
    bool Retries(DWORD error) const override
    {
        return !sharingOnly_ || error == ERROR_SHARING_VIOLATION;
    }
    int SuccessCode() const override { return successCode_; }
    int GaveUpCode(DWORD error) const override
    {
        return errorCodeOnGiveUp_ ? static_cast<int>(error) : 0;
    }
    GiveUpReport Report() const override { return report_; }

protected:
    const char* source_;
    std::string target_;

private:
    bool sharingOnly_;
    int successCode_;
    bool errorCodeOnGiveUp_;
    GiveUpReport report_;
};

// Into the day's folder, made when it is missing.
class DateFolderMove : public ReplacingMove {
public:
    DateFolderMove(const char* source, std::string dateFolder, std::string target)
        : ReplacingMove(source, std::move(target), false, 1, true, GiveUpReport::LineThenMail),
          dateFolder_(std::move(dateFolder))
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
    bool Retries(DWORD error) const override
    {
        return numbered_ || error == ERROR_SHARING_VIOLATION;
    }
    int SuccessCode() const override { return numbered_ ? 0 : 1; }
    int GaveUpCode(DWORD) const override { return 0; }

private:
    DWORD MoveTo(const std::string& name)
    {
        char target[schema::kPathSize];
        if (!FormatText(target, sizeof target, "%s\\%s", printedFolder_.c_str(), name.c_str()))
            return ERROR_FILENAME_EXCED_RANGE;
        return MoveFile(source_, target, MOVEFILE_COPY_ALLOWED);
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
    bool Retries(DWORD) const override { return true; }
    int SuccessCode() const override { return 0; }
    int GaveUpCode(DWORD) const override { return 0; }

private:
    const char* source_;
};

class DeleteOperation : public FileOperation {
public:
    explicit DeleteOperation(const char* source) : source_(source) {}
    DWORD Try() override { return DeleteFileA(source_) ? ERROR_SUCCESS : GetLastError(); }
    bool Retries(DWORD) const override { return true; }
    int SuccessCode() const override { return 0; }
    int GaveUpCode(DWORD) const override { return 0; }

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

// The dispositions that end in a file operation; null for an action text none of the six.
std::unique_ptr<FileOperation> ChooseOperation(const DispositionRequest& request,
                                               const PathParts& parts)
{
    const char* source = request.fullPath;
    const std::string name = parts.baseName + parts.extension;
    char errorFolder[schema::kPathSize], printedFolder[schema::kPathSize];
    bool errorFits = ErrorFolderPath(request.folderPath, errorFolder);
    bool printedFits = PrintedFolderPath(request.folderPath, printedFolder);

    if (request.result != 0)
        return std::make_unique<ReplacingMove>(
            source, errorFits ? JoinTarget(errorFolder, name) : std::string(), false, 1, true,
            GiveUpReport::Line);
    if (!printedFits) printedFolder[0] = '\0';
    const std::string action = request.actionText;
    if (action == schema::action::kMoveToFolder)
        return std::make_unique<ReplacingMove>(
            source, printedFits ? JoinTarget(printedFolder, name) : std::string(), true, 1, true,
            GiveUpReport::MailThenLine);
    if (action == schema::action::kDateFolder) {
        char day[16];
        FormatDateFolderName(day, sizeof day);
        std::string dateFolder = printedFits ? JoinTarget(printedFolder, day) : std::string();
        std::string target =
            dateFolder.empty() ? std::string() : JoinTarget(dateFolder.c_str(), name);
        return std::make_unique<DateFolderMove>(source, dateFolder, target);
    }
    if (action == schema::action::kRenameByTime)
        return std::make_unique<ReplacingMove>(
            source, printedFits ? JoinTarget(printedFolder, TimeName(parts)) : std::string(),
            false, 1, false, GiveUpReport::None);
    if (action == schema::action::kRenameNumbered)
        return std::make_unique<NumberedRename>(source, printedFolder, parts);
    if (action == schema::action::kRecycleBin) return std::make_unique<RecycleOperation>(source);
    if (action == schema::action::kDelete) return std::make_unique<DeleteOperation>(source);
    return nullptr;
}

void SendGiveUpMail(const DispositionRequest& request, const std::string& baseName)
{
    if (request.sendMail == 0) return;
    char settingsFile[schema::kPathSize];
    settings::SettingsFilePath(settingsFile, kTrayCaption);
    SendResultMail(result_code::kMoveGaveUp, settingsFile, request.folderPath, baseName.c_str(),
                   request.printer, request.actionText);
}

void ReportGiveUp(const DispositionRequest& request, GiveUpReport report,
                  const std::string& baseName, int size, DWORD error)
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

}  // namespace

DispositionOutcome DisposeOfFile(const DispositionRequest& request)
{
    const int debugOn = ReadDebugFlag();
    const PathParts parts = SplitPath(request.fullPath);
    std::unique_ptr<FileOperation> operation = ChooseOperation(request, parts);

    int size = request.size;
    int finalCode = 0;
    bool fileGone = false;
    if (!operation) {
        ShowBox("印刷済みファイルの処置が不明", kTrayCaption, MB_OK);
    } else {
        for (int counter = 0;; ++counter) {
            if (!operation->Prepare()) {
                ShowBox("日付別フォルダーを作成できません。", kTrayCaption, MB_ICONERROR);
                return {0, false};
            }
            size = GetReadableFileSize(request.fullPath);
            DWORD error = operation->Try();
            if (error == ERROR_SUCCESS) {
                finalCode = operation->SuccessCode();
                fileGone = true;
                break;
            }
            // A path beyond the platform's limit never fits however often it is tried.
            bool retry = operation->Retries(error) && error != ERROR_FILENAME_EXCED_RANGE;
            if (retry) {
                WriteDebugLine(debugOn, request.fullPath, "", request.printer,
                               "*Debug* ファイルが印刷スプール中で移動できないので15秒待機しリトライ("
                               "Max.20)します・・",
                               0, result_code::kInformation);
                SleepFor(kRetryPauseMilliseconds);
            }
            if (!retry || counter >= kMaxRetries) {
                finalCode = operation->GaveUpCode(error);
                ReportGiveUp(request, operation->Report(), parts.baseName, size, error);
                break;
            }
        }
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
