// One file, from the settings re-read to its disposition, on a watch thread that holds the
// processing mutex. The Windows default printer is swapped only around back-ends that print
// on the default printer, and only one file at a time changes it, because the mutex covers
// the whole pipeline.
#include "tray/engine/file_pipeline.h"

#include <windows.h>
#include <winspool.h>

#include <cstring>
#include <string>

#include "common/bounded_text.h"
#include "common/print_program_kind.h"
#include "common/result_codes.h"
#include "common/seams.h"
#include "common/settings_file.h"
#include "common/settings_schema.h"
#include "common/sjis_text.h"
#include "common/system_text.h"
#include "common/window_messages.h"
#include "tray/backends/image_print.h"
#include "tray/backends/pdf_print.h"
#include "tray/backends/readable_file.h"
#include "tray/backends/result_mail.h"
#include "tray/backends/shell_print.h"
#include "tray/backends/user_command.h"
#include "tray/engine/disposition.h"
#include "tray/engine/entry_filter.h"
#include "tray/engine/folder_settings.h"
#include "tray/engine/printed_memory.h"
#include "tray/log/daily_log.h"

namespace {

bool IsOneOf(const std::string& extension, std::initializer_list<const char*> list)
{
    for (const char* item : list)
        if (extension == item) return true;
    return false;
}

// Extensions that PDF-only mode leaves in the folder untouched, compared over their length.
bool BeginsWithOfficeOrImage(const std::string& extension)
{
    static const char* const kUntouched[] = {".doc", ".docx", ".xls",  ".xlsx", ".ppt",
                                             ".pptx", ".txt", ".jpg",  ".jpeg", ".png",
                                             ".bmp", ".tif",  ".tiff", ".emf",  ".gif"};
    for (const char* item : kUntouched)
        if (BeginsWith(extension.c_str(), item)) return true;
    return false;
}

// The values of one run that the steps share.
struct Run {
    int folderNumber;
    char* folderPath;
    char* printer;
    char* pdfProgram;
    char* imageProgram;
    HWND owner;
    char settingsFile[schema::kPathSize];
    char fullPath[schema::kPathSize];
    PathParts parts;
    std::string extension;  // lowered
    char printSettings[schema::kPathSize] = "";
    int optionsDisabled = 0;
};

// Leaves the Windows default printer alone for a PDF, in PDF-only mode, and for an image that
// the built-in image printing or the image tool prints on a named printer.
bool KeepsDefaultPrinter(const Run& run, int pdfOnly)
{
    if (pdfOnly != 0 || run.extension == ".pdf") return true;
    if (!IsOneOf(run.extension, {".jpg", ".png", ".tif", ".bmp", ".jpeg", ".gif"})) return false;
    const PrintProgramKind kind = ImageProgramKind(run.imageProgram);
    return kind == PrintProgramKind::BuiltInImage || kind == PrintProgramKind::ImageTool;
}

// Makes `printer` the Windows default; 0, or the error code after the box.
DWORD SetDefaultPrinterOrBox(const char* printer, const char* caption)
{
    if (SetDefaultPrinterA(printer)) return ERROR_SUCCESS;
    DWORD error = GetLastError();
    ShowBox(SystemErrorText(error).c_str(), caption, MB_OK);
    return error == ERROR_SUCCESS ? ERROR_INVALID_PRINTER_NAME : error;
}

// The back-end choice; `untouched` is set when PDF-only mode leaves the file alone.
int PrintWithBackEnd(Run& run, int pdfOnly, long long size, bool* untouched)
{
    int result = size == 0 ? result_code::kEmptyFile : 0;
    char commandTemplate[schema::kPathSize] = "";
    if (GetUserCommand(run.fullPath, commandTemplate) > 0)
        return PrintWithCommand(run.printer, commandTemplate, run.fullPath);
    if (run.extension == ".pdf") {
        if (run.pdfProgram[0] == '\0') return result;
        return PrintPdf(run.folderNumber, run.printer, run.pdfProgram, run.printSettings,
                        run.optionsDisabled, run.fullPath);
    }
    if (pdfOnly != 0) {
        if (BeginsWithOfficeOrImage(run.extension)) *untouched = true;
        return result_code::kNotPrintable;
    }
    if (IsOneOf(run.extension, {".jpg", ".jpeg", ".png", ".bmp", ".tif", ".emf", ".gif"})) {
        if (run.imageProgram[0] == '\0')
            return PrintWithShell(run.printer, run.fullPath, run.owner);
        return PrintImage(run.folderNumber, run.printer, run.imageProgram, run.printSettings,
                          run.optionsDisabled, run.fullPath);
    }
    if (IsOneOf(run.extension, {".db", ".ini", ".lnk"})) return result_code::kDatabaseFile;
    if (run.extension == ".tmp") return result_code::kTemporaryFile;
    if (IsOneOf(run.extension, {".partial", ".pdf~lock"})) return result_code::kNotPrintable;
    if (run.extension == ".crdownload") return result_code::kDownloadInProgress;
    if (size != 0) return PrintWithShell(run.printer, run.fullPath, run.owner);
    return result;
}

void ReadActionText(const Run& run, char* actionText)
{
    settings::ReadText(run.settingsFile, schema::printed::kSection, schema::printed::kTodo,
                       schema::action::kMoveToFolder, actionText, schema::printed::kTodoSize);
}

int ReadMailSwitch(const Run& run, const char* key)
{
    return settings::ReadInt(run.settingsFile, schema::mail::kSection, key, 0);
}

std::string MailName(const Run& run) { return run.parts.baseName + run.extension; }

DispositionOutcome Dispose(const Run& run, int result, long long size, const char* actionText)
{
    std::string mailName = MailName(run);
    DispositionRequest request{result,     run.fullPath, run.folderPath,
                               mailName.c_str(), run.printer, actionText,
                               size,       ReadMailSwitch(run, schema::mail::kSendMail),
                               run.owner};
    return DisposeOfFile(request);
}

void ReadRecordedDefault(const Run& run, char* recordedDefault)
{
    settings::ReadText(run.settingsFile, schema::printer::kSection,
                       schema::printer::kDefaultPrinter, "", recordedDefault, schema::kPathSize);
}

// Puts the recorded default printer back; 0, or the error code after the E006 box.
DWORD RestoreDefaultPrinter(const char* recordedDefault)
{
    return SetDefaultPrinterOrBox(recordedDefault, "オヴェリン - E006");
}

// A file printed by an earlier scan that is still here unchanged is never printed twice: a
// default printer that could not be put back after its print is put back now, and then, unless
// the PDF-only switch now leaves the file out, only its disposition is tried again.
int FinishPrintedFile(const Run& run, const FileIdentity& identity, bool defaultToRestore,
                      int pdfOnly)
{
    if (defaultToRestore) {
        char recordedDefault[schema::kPathSize];
        ReadRecordedDefault(run, recordedDefault);
        DWORD error = RestoreDefaultPrinter(recordedDefault);
        if (error != ERROR_SUCCESS) return static_cast<int>(error);
        RememberPrintedFile(run.folderNumber, run.fullPath, identity);
    }
    if (IsExcludedByPdfOnly(pdfOnly, run.parts.extension)) return 1;

    long long size = GetReadableFileSize(run.fullPath);
    char actionText[schema::printed::kTodoSize];
    ReadActionText(run, actionText);
    DispositionOutcome outcome = Dispose(run, 0, size, actionText);
    if (outcome.fileGone)
        ForgetPrintedFile(run.folderNumber, run.fullPath);
    else
        RememberPrintedFile(run.folderNumber, run.fullPath, identity);
    return outcome.pipelineResult;
}

}  // namespace

int ProcessFile(int folderNumber, char* folderPath, const char* fileName, char* printer,
                char* pdfProgram, char* imageProgram, HWND owner)
{
    Run run{folderNumber, folderPath, printer, pdfProgram, imageProgram, owner, "", "", {}, {}};
    settings::SettingsFilePath(run.settingsFile, kTrayCaption);
    if (!FormatText(run.fullPath, sizeof run.fullPath, "%s\\%s", folderPath, fileName)) {
        WriteLog(folderPath, fileName, printer, kPathTooLongMessage, 0,
                 ERROR_FILENAME_EXCED_RANGE);
        return 0;
    }
    run.parts = SplitPath(run.fullPath);
    run.extension = LowerAsciiLetters(run.parts.extension);

    if (LoadFolderSettings(folderNumber, folderPath, printer, pdfProgram, run.printSettings,
                           &run.optionsDisabled, imageProgram) == 0)
        return 0;

    const int pdfOnly =
        settings::ReadInt(run.settingsFile, schema::pdf::kSection, schema::pdf::kPdfOnly, 0);
    const FileIdentity before = IdentifyFile(run.fullPath);
    bool defaultToRestore = false;
    if (IsPrintedAndUnchanged(folderNumber, run.fullPath, before, &defaultToRestore))
        return FinishPrintedFile(run, before, defaultToRestore, pdfOnly);

    const bool keepDefault = KeepsDefaultPrinter(run, pdfOnly);
    char recordedDefault[schema::kPathSize] = "";
    bool defaultChanged = false;
    if (!keepDefault) {
        ReadRecordedDefault(run, recordedDefault);
        if (std::strcmp(printer, recordedDefault) != 0) {
            DWORD error = SetDefaultPrinterOrBox(printer, "オヴェリン - E004");
            if (error != ERROR_SUCCESS) return static_cast<int>(error);
            defaultChanged = true;
        }
    }

    const long long size = GetReadableFileSize(run.fullPath);
    bool untouched = false;
    const int result = PrintWithBackEnd(run, pdfOnly, size, &untouched);
    if (untouched) return 1;
    const FileIdentity printed = IdentifyFile(run.fullPath);

    char actionText[schema::printed::kTodoSize];
    ReadActionText(run, actionText);
    if (ReadMailSwitch(run, schema::mail::kSendMail) != 0 && result != result_code::kNotPrintable &&
        (ReadMailSwitch(run, schema::mail::kErrOnly) == 0 || result != 0)) {
        std::string mailName = MailName(run);
        SendResultMail(result, run.settingsFile, folderPath, mailName.c_str(), printer,
                       actionText, owner);
    }

    // Put back also when a user command's printer happens to be the recorded one: the
    // default was changed to the folder's printer above.
    if (!keepDefault && (defaultChanged || std::strcmp(printer, recordedDefault) != 0)) {
        DWORD error = RestoreDefaultPrinter(recordedDefault);
        if (error != ERROR_SUCCESS) {
            if (result == 0) RememberPrintedFile(folderNumber, run.fullPath, printed, true);
            return static_cast<int>(error);
        }
    }

    DispositionOutcome outcome = Dispose(run, result, size, actionText);
    if (result == 0 && !outcome.fileGone)
        RememberPrintedFile(folderNumber, run.fullPath, printed);
    else
        ForgetPrintedFile(folderNumber, run.fullPath);
    return outcome.pipelineResult;
}
