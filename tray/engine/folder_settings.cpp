// Reads one watched folder's settings and prepares the folder: its subfolders, the hidden
// management folder and the ComputerName.ini that tells which computer watches it. Runs when
// the watch thread starts and again before every file, so every change of the printer or the
// print programs applies from the next file on.
#include "tray/engine/folder_settings.h"

#include <windows.h>

#include <string>

#include "common/bounded_text.h"
#include "common/print_program_kind.h"
#include "common/result_codes.h"
#include "common/seams.h"
#include "common/settings_file.h"
#include "common/sjis_text.h"
#include "common/watched_folder.h"
#include "common/window_messages.h"
#include "tray/log/daily_log.h"

namespace {

int FailWithBox(const char* text)
{
    ShowBox(text, kTrayCaption, MB_ICONERROR);
    return 0;
}

// Reads a per-folder key of [section] into a 260-byte buffer; true when not empty.
bool ReadFolderValue(const char* settingsFile, const char* section, const char* baseKey,
                     int folderNumber, char* buffer)
{
    std::string key = settings::FolderKey(baseKey, folderNumber);
    return settings::ReadText(settingsFile, section, key.c_str(), "", buffer,
                              schema::kPathSize) != 0;
}

// The folder is gone: log it, tell the user, and end the whole program (0 where a test's
// platform lets it go on).
int EndForMissingFolder(int folderNumber, const char* folderPath)
{
    char notFound[schema::kPathSize + 64];
    FormatText(notFound, sizeof notFound, "監視フォルダー #%d ;  \"%s\" が見つかりません。",
               folderNumber, folderPath);
    WriteLog(folderPath, notFound, "", "フォルダーの監視に失敗しました。", 0,
             result_code::kFolderNotWatchable);
    std::string text = std::string(notFound) +
                       "\n\n監視フォルダ―の設定を変更する場合は\n「スタートメニュー」 -> "
                       "「オヴェリン」 ｰ> 「設定 ...」 で変更してください。"
                       "\n\n オヴェリンを終了します。";
    ShowBox(text.c_str(), kTrayCaption, MB_OK);
    seams::Get().EndProcess(0);
    return 0;
}

// Creates `folder` when GetFileAttributesA reports it missing; a name that exists as a file
// counts as present.
bool MakeSubfolder(const char* folder)
{
    if (GetFileAttributesA(folder) != INVALID_FILE_ATTRIBUTES) return true;
    return CreateDirectoryA(folder, nullptr) != FALSE;
}

int MakeSubfolders(const char* folderPath)
{
    char printed[schema::kPathSize], error[schema::kPathSize], management[schema::kPathSize];
    if (!PrintedFolderPath(folderPath, printed) || !MakeSubfolder(printed))
        return FailWithBox("印刷済み フォルダーを作成できません。");
    if (!ErrorFolderPath(folderPath, error) || !MakeSubfolder(error))
        return FailWithBox("Error フォルダーを作成できません。");
    if (!ManagementFolderPath(folderPath, management) || !MakeSubfolder(management))
        return FailWithBox("管理フォルダーを作成できません。");
    SetFileAttributesA(management, FILE_ATTRIBUTE_HIDDEN);
    return 1;
}

// Warns when ComputerName.ini names another computer, then records this one.
int RecordComputer(const char* folderPath)
{
    char computer[schema::kComputerNameSize] = {};
    if (!seams::Get().ReadComputerName(computer, sizeof computer))
        return FailWithBox("コンピューター名を取得できません。");

    char iniPath[schema::kPathSize];
    if (!ComputerNameFilePath(folderPath, iniPath))
        return FailWithBox("コンピューター名を保存できません。");
    char stored[schema::kPathSize];
    settings::ReadText(iniPath, schema::computer::kSection, schema::computer::kName, "", stored,
                       sizeof stored);
    if (stored[0] != '\0' && std::string(stored) != computer) {
        std::string text = std::string("監視フォルダー \"") + folderPath +
                           "\" を共有フォルダーを介して\n他のPC \"" + stored +
                           "\" のオヴェラン(Pro)から監視している可能性があります。\n\n"
                           "その場合は監視が競合しないようにどちらかのフォルダーの設定を変更して"
                           "ください。";
        ShowBox(text.c_str(), kTrayCaption, MB_ICONWARNING, kLanguageJapanese);
    }
    if (!settings::WriteText(iniPath, schema::computer::kSection, schema::computer::kName,
                             computer))
        return FailWithBox("コンピューター名を保存できません。");
    SetFileAttributesA(iniPath, FILE_ATTRIBUTE_HIDDEN);
    return 1;
}

// "<folder of the running program>\KoltPdfPrint.exe".
void BuiltInPdfToolPath(char* pdfProgram)
{
    char module[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, module, sizeof module);
    PathParts parts = SplitPath(module);
    CopyText(pdfProgram, schema::kPathSize, parts.folder.c_str());
    AppendText(pdfProgram, schema::kPathSize, schema::kBuiltInPdfToolFile);
}

void ReadPdfProgram(const char* settingsFile, char* pdfProgram)
{
    char value[schema::kPathSize];
    if (settings::ReadText(settingsFile, schema::pdf::kSection, schema::pdf::kPath, "", value,
                           sizeof value) == 0) {
        // The next read finds the marker; this one knows no PDF program.
        settings::WriteText(settingsFile, schema::pdf::kSection, schema::pdf::kPath,
                            schema::kBuiltInPdfMarker);
        return;
    }
    if (std::string(value) == schema::kBuiltInPdfMarker)
        BuiltInPdfToolPath(pdfProgram);
    else
        CopyText(pdfProgram, schema::kPathSize, value);
}

void ReadPrintSettings(const char* settingsFile, int folderNumber, const char* pdfProgram,
                       char* printSettings)
{
    const PrintProgramKind kind = PdfProgramKind(pdfProgram);
    if (kind == PrintProgramKind::SumatraPdf)
        ReadFolderValue(settingsFile, schema::printer::kSection, schema::printer::kPrintOpt,
                        folderNumber, printSettings);
    else if (kind == PrintProgramKind::BuiltInPdfTool)
        CopyText(printSettings, schema::kPathSize, settings::DevModeFileName(folderNumber).c_str());
}

}  // namespace

int LoadFolderSettings(int folderNumber, char* folderPath, char* printer, char* pdfProgram,
                       char* printSettings, int* optionsDisabled, char* imageProgram)
{
    char settingsFile[schema::kPathSize];
    settings::SettingsFilePath(settingsFile, kTrayCaption);

    if (!ReadFolderValue(settingsFile, schema::watch::kSection, schema::watch::kPath,
                         folderNumber, folderPath))
        return 0;

    DWORD attributes = GetFileAttributesA(folderPath);
    if (attributes == INVALID_FILE_ATTRIBUTES) return EndForMissingFolder(folderNumber, folderPath);
    if (attributes & FILE_ATTRIBUTE_OFFLINE) {
        WriteLog(folderPath, " フォルダーがオフラインです", "", "このフォルダーの監視はできません。", 0,
                 result_code::kFolderNotWatchable);
        return 1;
    }

    if (!MakeSubfolders(folderPath) || !RecordComputer(folderPath)) return 0;

    if (!ReadFolderValue(settingsFile, schema::printer::kSection, schema::printer::kName,
                         folderNumber, printer))
        return FailWithBox("プリンタ名を取得できません。");

    ReadPdfProgram(settingsFile, pdfProgram);
    ReadPrintSettings(settingsFile, folderNumber, pdfProgram, printSettings);

    char disabled[schema::kPathSize];
    ReadFolderValue(settingsFile, schema::printer::kSection, schema::printer::kPrintOptDisable,
                    folderNumber, disabled);
    *optionsDisabled = std::string(disabled) == schema::printer::kPrintOptDisabledText ? 1 : 0;

    if (settings::ReadText(settingsFile, schema::image::kSection, schema::image::kPath, "",
                           imageProgram, schema::kPathSize) == 0)
        return FailWithBox("画像印刷のプログラムパスを取得できません。");
    return 1;
}
