// The image back-end: runs the folder's image program hidden and waits for it. Unlike PDF
// printing it refuses no printer, has no readability wait and knows no retry; only a program
// that cannot be started and the exit code 2 count as not printed.
#include "tray/backends/image_print.h"

#include <string>

#include "common/command_line.h"
#include "common/kolt_pdf_command.h"
#include "common/print_program_kind.h"
#include "common/settings_file.h"
#include "common/settings_schema.h"
#include "common/sumatra_command.h"
#include "tray/backends/readable_file.h"
#include "tray/backends/print_steps.h"
#include "tray/backends/process_runner.h"

namespace {

// The kind of the PDF program now set ([PDF印刷Prog] "path"). The folder's record holds its
// device-mode file name only for the built-in tool and its print-settings text only for
// SumatraPDF, so the image command lines use them only then.
PrintProgramKind CurrentPdfProgramKind()
{
    char value[schema::kPathSize];
    settings::ReadText(TraySettingsFile().c_str(), schema::pdf::kSection, schema::pdf::kPath, "",
                       value, sizeof value);
    if (std::string(value) == schema::kBuiltInPdfMarker) return PrintProgramKind::BuiltInPdfTool;
    return PdfProgramKind(value);
}

std::string BuiltInImageCommand(int folderNumber, const char* printer, const char* path)
{
    std::string devModePath;
    if (CurrentPdfProgramKind() == PrintProgramKind::BuiltInPdfTool)
        devModePath = ExistingDevModePath(folderNumber);
    return kolt::ImagePrintCommand(devModePath, printer, FolderPageRange(folderNumber), path);
}

std::string SumatraImageCommand(const char* imageProgram, const char* printer,
                                const char* printSettings, int optionsDisabled,
                                const char* path)
{
    bool passSettings =
        !optionsDisabled && CurrentPdfProgramKind() == PrintProgramKind::SumatraPdf;
    return sumatra::TrayPrintCommand(imageProgram, printer,
                                     passSettings ? printSettings : nullptr, path);
}

// Empty for a program of no known kind, which then cannot be started.
std::string ImageCommandLine(int folderNumber, const char* printer, const char* imageProgram,
                             const char* printSettings, int optionsDisabled, const char* path)
{
    switch (ImageProgramKind(imageProgram)) {
    case PrintProgramKind::Paint:
        // Paint prints on the Windows default printer, which the pipeline has set.
        return std::string(imageProgram) + " /p " + Quoted(path);
    case PrintProgramKind::BuiltInImage:
        return BuiltInImageCommand(folderNumber, printer, path);
    case PrintProgramKind::ImageTool:
        // The bare name: the copy beside the tray monitor is found first.
        return "KoltImgPrint " + Quoted(path) + " " + Quoted(printer);
    case PrintProgramKind::SumatraPdf:
        return SumatraImageCommand(imageProgram, printer, printSettings, optionsDisabled, path);
    default:
        return "";
    }
}

}  // namespace

int PrintImage(int folderNumber, const char* printer, const char* imageProgram,
               const char* printSettings, int optionsDisabled, const char* path)
{
    const std::string command = ImageCommandLine(folderNumber, printer, imageProgram,
                                                 printSettings, optionsDisabled, path);
    WaitBeforePrint(schema::image::kSection, schema::image::kWait, path, printer);
    WriteFileNote(path, printer, "印刷を開始 ・・・", GetReadableFileSize(path), 0);

    return RunPrintProgram(command,
                           "画像印刷プログラムアプリケーションを起動できません。\n\"インストールパスを確認してください。");
}
