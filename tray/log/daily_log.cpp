// The log keeps nothing between lines: each call reads the switch, makes sure the folders
// exist, opens the day's file for appending, writes the whole line with one write and closes
// it. One write to a file opened with append-only access lands whole at the end, so lines of
// the twelve watch threads never interleave inside a line. Under Wine two such writes at once
// can land at the same offset, one line over the other, so the threads take turns to write.
#include "tray/log/daily_log.h"

#include <windows.h>
#include <shlobj.h>

#include <lmcons.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

#include "common/bounded_text.h"
#include "common/result_codes.h"
#include "common/scoped_handles.h"
#include "common/seams.h"
#include "common/settings_file.h"
#include "common/settings_schema.h"
#include "common/sjis_text.h"
#include "common/system_text.h"
#include "common/window_messages.h"

namespace {

// The format attribute lets the compiler check each call's arguments against its format string, as
// it does for printf.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Measures the text with a first vsnprintf into no buffer, then formats again into a string of
// exactly that length. For example, Format("%02d", 7) measures 2 and yields "07".
std::string Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int needed = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    // An empty result or a formatting error (negative count) gives an empty string.
    if (needed <= 0) return std::string();
    std::string text(static_cast<size_t>(needed), '\0');
    // The first pass used up the argument list, so it is started again for the second pass.
    va_start(args, format);
    // Size plus one lets vsnprintf write its terminator into the null slot that std::string keeps
    // after its last character.
    std::vsnprintf(&text[0], text.size() + 1, format, args);
    va_end(args);
    return text;
}

bool SettingsPath(char* path)
{
    return settings::SettingsFilePath(path, kTrayCaption);
}

// Creates `folder` unless it exists; a failure shows `failureText`.
bool MakeLogFolder(const char* folder, const char* failureText)
{
    // GetLastError is read only when the create fails; an existing folder counts as success, so
    // every line after the first reuses it.
    if (CreateDirectoryA(folder, nullptr) || GetLastError() == ERROR_ALREADY_EXISTS) return true;
    ShowBox(failureText, kTrayCaption, MB_ICONERROR, kLanguageJapanese);
    return false;
}

// "<common application data>\Ovelin\Log", made when missing; false after a box.
bool PrepareLogFolder(char* folder)
{
    // Emptied first so the appends below start from a terminated string even if the folder lookup
    // writes nothing.
    folder[0] = '\0';
    SHGetSpecialFolderPathA(nullptr, folder, CSIDL_COMMON_APPDATA, FALSE);
    // The chain stops at the first failure: an append that would pass kPathSize, or a folder that
    // cannot be made (after its box). The parent is made before Log because CreateDirectoryA makes
    // only the last level of a path.
    if (!AppendText(folder, schema::kPathSize, "\\") ||
        !AppendText(folder, schema::kPathSize, schema::kSettingsFolderName) ||
        !MakeLogFolder(folder, "Ovelin フォルダーを作成できません。"))
        return false;
    return AppendText(folder, schema::kPathSize, "\\") &&
           AppendText(folder, schema::kPathSize, schema::kLogFolderName) &&
           MakeLogFolder(folder, "Ovelin\\Log フォルダーを作成できません。");
}

// Printed, not-printed and information codes read "OK"; not-printable and download-in-progress
// read "警告"; any other positive code reads "NG!", and zero or a negative code not named above
// reads "警告".
const char* StatusWord(int code)
{
    if (code == result_code::kPrinted || code == result_code::kNotPrinted ||
        code == result_code::kInformation)
        return "OK";
    if (code == result_code::kNotPrintable || code == result_code::kDownloadInProgress)
        return "警告";
    return code > 0 ? "NG!" : "警告";
}

std::string PathField(const char* folderPath, const char* fileName, const char* settingsFile,
                      const SYSTEMTIME& now)
{
    // The folder alone when there is no file name, otherwise folder, backslash and name.
    std::string field = folderPath;
    if (fileName[0] != '\0') field = field + "\\" + fileName;
    char todo[schema::printed::kTodoLogSize];
    // A missing key reads as "", so no rename suffix is added.
    settings::ReadText(settingsFile, schema::printed::kSection, schema::printed::kTodo, "", todo,
                       sizeof todo);
    // Under rename-by-time the column shows the new name as well: "C:\In\a.pdf" becomes
    // "C:\In\a.pdf->" followed by the fourteen digits of the local time and the extension that
    // SplitPath gives.
    if (std::string(todo) == schema::action::kRenameByTime) {
        std::string extension = SplitPath(field.c_str()).extension;
        field += Format("->%4d%02d%02d%02d%02d%02d", now.wYear, now.wMonth, now.wDay, now.wHour,
                        now.wMinute, now.wSecond);
        field += extension;
    }
    return field;
}

std::string ComposeLine(const std::string& timestamp, const char* printer, const char* message,
                        const std::string& path, bool hasFileName, long long size, int code)
{
    const char* status = StatusWord(code);
    const std::string sizeText = std::to_string(size);  // the whole 64-bit size
    // Codes 0 and 1, and -1 with a file name, give the size column; -1 without a file name gives
    // neither size nor code; any other code adds "error = <code>", after the size when there is a
    // file name and after two spaces otherwise.
    if (code == 0 || code == 1 || (code == -1 && hasFileName))
        return Format("%s \"%s\", \"%s\", %s, \"%s\", %s Bytes\n", timestamp.c_str(), status,
                      printer, message, path.c_str(), sizeText.c_str());
    if (code == -1)
        return Format("%s \"%s\", \"%s\", %s, \"%s\"\n", timestamp.c_str(), status, printer,
                      message, path.c_str());
    std::string codeText = std::to_string(code);
    if (hasFileName)
        return Format("%s \"%s\", \"%s\", %s, \"%s\", %s Bytes, error = %s\n", timestamp.c_str(),
                      status, printer, message, path.c_str(), sizeText.c_str(), codeText.c_str());
    return Format("%s \"%s\", \"%s\", %s, \"%s\",  error = %s\n", timestamp.c_str(), status,
                  printer, message, path.c_str(), codeText.c_str());
}

// Opens for reading and appending, sharing read and write; `error` gets the failure's code.
HANDLE OpenForAppend(const std::string& path, DWORD* error)
{
    // OPEN_ALWAYS creates the day's file for its first line and opens it for every later one; with
    // FILE_APPEND_DATA and no FILE_WRITE_DATA each write goes to the end, and write sharing lets
    // other threads keep the same file open.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | FILE_APPEND_DATA,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    *error = file == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
    return file;
}

void ShowFileError(DWORD error, const char* what, const std::string& path)
{
    // Joins the system's message text for `error` with `what` and the log file's path in one box.
    std::string text = SystemErrorTextWithBreak(error) + what + path;
    ShowBox(text.c_str(), kTrayCaption, MB_OK);
}

// One lock for the whole process; composing a line and opening the file happen outside it, so
// threads wait on each other only for the write.
std::mutex g_writeTurn;

// Appends `line` to the open file in this thread's turn; ERROR_SUCCESS, or the failure's code.
DWORD AppendLine(HANDLE file, const std::string& line)
{
    std::lock_guard<std::mutex> turn(g_writeTurn);
    DWORD written = 0;
    if (WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr))
        return ERROR_SUCCESS;
    return GetLastError();
}

}  // namespace

int WriteLog(const char* folderPath, const char* fileName, const char* printer,
             const char* message, long long size, int code)
{
    // The time is read once, so the file name, the timestamp and the rename suffix agree even when
    // a line is written across midnight.
    const SYSTEMTIME now = seams::Get().LocalTime();

    char settingsFile[schema::kPathSize];
    SettingsPath(settingsFile);
    // With Log off or absent (default 0) nothing is written and the call still returns 1.
    if (settings::ReadInt(settingsFile, schema::printed::kSection, schema::printed::kLog, 0) == 0)
        return 1;

    char folder[schema::kPathSize];
    // The only return of 0, after PrepareLogFolder's box.
    if (!PrepareLogFolder(folder)) return 0;

    std::string logFile =
        Format("%s\\%4d%02d%02d.log", folder, now.wYear, now.wMonth, now.wDay);
    std::string timestamp = Format("%4d/%02d/%02d %02d:%02d:%02d", now.wYear, now.wMonth,
                                   now.wDay, now.wHour, now.wMinute, now.wSecond);
    bool hasFileName = fileName[0] != '\0';
    std::string path = PathField(folderPath, fileName, settingsFile, now);
    std::string line = ComposeLine(timestamp, printer, message, path, hasFileName, size, code);

    DWORD error = ERROR_SUCCESS;
    ScopedHandle file(OpenForAppend(logFile, &error));
    // Access denied on the day's file falls back to a per-user file named with the date and the
    // user name; any other open failure goes straight to the box below.
    if (error == ERROR_ACCESS_DENIED) {
        char user[UNLEN + 1];
        // sizeof equals the character count that GetUserNameA expects because the buffer holds
        // char.
        DWORD userSize = sizeof user;
        // Returns -1 without any box.
        if (!GetUserNameA(user, &userSize)) return -1;
        logFile = Format("%s\\%4d%02d%02d_%s.log", folder, now.wYear, now.wMonth, now.wDay, user);
        file.Reset(OpenForAppend(logFile, &error));
    }
    // An open failure shows a box yet still returns 1, as a write failure does below; only the
    // folder and user-name failures change the result.
    if (!file.IsValid()) {
        ShowFileError(error, "ログファイルオープンエラー : ", logFile);
        return 1;
    }
    // The handle is closed by ScopedHandle on return, after the write.
    const DWORD writeError = AppendLine(file.Get(), line);
    if (writeError != ERROR_SUCCESS)
        ShowFileError(writeError, "ログファイル書き込みエラー : ", logFile);
    return 1;
}

void WriteDebugLine(int debugOn, const char* folderPath, const char* fileName,
                    const char* printer, const char* message, long long size, int code)
{
    if (debugOn == 0) return;
    // WriteLog's -1 (user name unreadable) shows nothing here.
    if (WriteLog(folderPath, fileName, printer, message, size, code) == 0)
        ShowBox("Debug メッセージをログできません。", kTrayCaption, MB_OK);
}

// Read from the settings file at each call, so a change to Debug takes effect without a restart;
// an absent key gives 0.
int ReadDebugFlag()
{
    char settingsFile[schema::kPathSize];
    SettingsPath(settingsFile);
    return settings::ReadInt(settingsFile, schema::printed::kSection, schema::printed::kDebug, 0);
}
