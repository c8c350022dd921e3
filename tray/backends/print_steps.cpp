/*
 * Shared helpers for the print back-ends: they build tray settings paths, write per-file notes to
 * the log, apply a back-end's configured pre-print wait, find a folder's device-mode file and read
 * its page range. Each settings read calls TraySettingsFile again rather than caching the path. A
 * path that cannot be built comes back as an empty string.
 */
#include "tray/backends/print_steps.h"

#include <windows.h>

#include "common/bounded_text.h"
#include "common/program_names.h"
#include "common/seams.h"
#include "common/settings_file.h"
#include "common/settings_schema.h"
#include "common/window_messages.h"
#include "tray/log/daily_log.h"

// Every back-end's "Wait" key has the same name and range.
static_assert(schema::pdf::kWaitMax == schema::image::kWaitMax &&
                  schema::pdf::kWaitMax == schema::other::kShellWaitMax,
              "one wait range for every back-end");

std::string TraySettingsFolderFile(const char* fileName)
{
    char path[schema::kPathSize];
    // A path that does not fit gives an empty string, so callers must check for it before use.
    if (!settings::SettingsFolderFile(fileName, path, kTrayCaption)) return std::string();
    return path;
}

std::string TraySettingsFile()
{
    char path[schema::kPathSize];
    if (!settings::SettingsFilePath(path, kTrayCaption)) return std::string();
    return path;
}

int WriteFileNote(const char* path, const char* printer, const char* message,
                  long long size, int code)
{
    // The full path goes in the folder field and the file-name field stays empty.
    return WriteLog(path, "", printer, message, size, code);
}

void WaitBeforePrint(const char* section, const char* key, const char* path,
                     const char* printer)
{
    int seconds = settings::ReadInt(TraySettingsFile().c_str(), section, key, 0);
    // Out of range, it warns and returns without waiting, so printing starts at once.
    if (seconds < 0 || seconds > schema::pdf::kWaitMax) {
        ShowBox("警告：ファイル検知後、印刷開始までの待機時間は 0 ～ 600(秒) の値を設定してください。",
                kTrayCaption, MB_OK);
        return;
    }
    // Zero returns silently, with no note written.
    if (seconds == 0) return;
    char note[128];
    FormatText(note, sizeof note, "印刷まで %d 秒間待機 ・・・", seconds);
    WriteFileNote(path, printer, note, 0, -1);
    // The seconds are at most 600, so the product stays within a DWORD; for example, 30 becomes
    // 30000 ms.
    SleepFor(static_cast<DWORD>(seconds) * 1000);
}

void ShowAlreadyRunningBox() { ShowBox(kAlreadyRunningText, kTrayCaption, MB_OK); }

std::string ExistingDevModePath(int folderNumber)
{
    std::string path = TraySettingsFolderFile(settings::DevModeFileName(folderNumber).c_str());
    // A missing file and a path that could not be built both give an empty string.
    if (path.empty() || GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) return "";
    return path;
}

PageRange FolderPageRange(int folderNumber)
{
    char pages[schema::printer::kTrayPageNumberSize];
    settings::ReadText(TraySettingsFile().c_str(), schema::printer::kSection,
                       settings::FolderKey(schema::printer::kPrintOptPageNumber, folderNumber).c_str(),
                       "", pages, sizeof pages);
    // A missing key is read as the default "" before parsing.
    return ParsePageRange(pages);
}
