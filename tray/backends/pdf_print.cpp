// The PDF back-end: refuses the two virtual printers, waits the configured delay and until the
// file can be read, runs the folder's PDF program hidden and turns its exit code into the
// file's result. Acrobat Reader is driven through adobe.bat, written here for every print.
#include "tray/backends/pdf_print.h"

#include <windows.h>

#include <cstring>
#include <string>

#include "common/bounded_text.h"
#include "common/command_line.h"
#include "common/kolt_pdf_command.h"
#include "common/print_program_kind.h"
#include "common/result_codes.h"
#include "common/seams.h"
#include "common/settings_file.h"
#include "common/settings_schema.h"
#include "common/sumatra_command.h"
#include "common/system_text.h"
#include "common/window_messages.h"
#include "tray/backends/print_steps.h"
#include "tray/backends/process_runner.h"
#include "tray/backends/readable_file.h"
#include "tray/backends/script_file.h"
#include "tray/log/daily_log.h"

namespace {

// Both stand for the same 10 s pause: the first is slept, the second is shown in the note.
constexpr DWORD kReadableRetryMs = 10 * 1000;
constexpr int kReadableRetrySeconds = 10;
// The built-in tool's refusal code is handled like exit code 1.
constexpr int kToolRefusedExitCode = -1001;  // read as 1, "not printed"
// The pause in NotPrinted before it reports the file.
constexpr DWORD kNotPrintedPauseMs = 8 * 1000;

// Windows' two virtual printers write files of their own instead of paper.
bool RefuseVirtualPrinter(const char* printer)
{
    const char* text = nullptr;
    // Exact, case-sensitive matches; any other printer name passes.
    if (std::strcmp(printer, "Microsoft Print to PDF") == 0)
        text = "PDFファイルの印刷に Microsoft Print to PDF を指定できません。";
    else if (std::strcmp(printer, "Microsoft XPS Document Writer") == 0)
        text = "PDFファイルの印刷に Microsoft XPS Document Writer を指定できません。";
    if (!text) return false;
    ShowBox(text, kTrayCaption, MB_TOPMOST | MB_TASKMODAL | MB_ICONERROR, kLanguageJapanese);
    return true;
}

// One path is used to write, run and delete the batch file.
std::string AdobeBatchPath() { return TraySettingsFolderFile(schema::kAdobeBatchName); }

std::string BuiltInToolCommand(int folderNumber, const char* printer, const char* path)
{
    // A per-folder key; a nonzero value tells the tool to take the paper size from the PDF.
    int paperFromPdf = settings::ReadInt(TraySettingsFile().c_str(), schema::printer::kSection,
                                         settings::FolderKey(schema::printer::kPdfSize,
                                                             folderNumber).c_str(),
                                         0);
    return kolt::PdfPrintCommand(ExistingDevModePath(folderNumber), printer, paperFromPdf != 0,
                                 FolderPageRange(folderNumber), path);
}

// The command line of each kind; for Acrobat Reader the batch file that it names is written
// first (its failure is shown there, and the batch file is run all the same).
std::string PdfCommandLine(PrintProgramKind kind, int folderNumber, const char* printer,
                           const char* pdfProgram, const char* printSettings,
                           int optionsDisabled, const char* path)
{
    // A program of unknown kind gets only its quoted path and the file.
    switch (kind) {
    case PrintProgramKind::BuiltInPdfTool:
        return BuiltInToolCommand(folderNumber, printer, path);
    case PrintProgramKind::SumatraPdf:
        return sumatra::TrayPrintCommand(pdfProgram, printer,
                                         optionsDisabled ? nullptr : printSettings, path);
    case PrintProgramKind::PdfXChangeEditor:
        return Quoted(pdfProgram) + " -print:printer=" + Quoted(printer) + " " + Quoted(path);
    case PrintProgramKind::PdfXChangeViewer:
        return Quoted(pdfProgram) + " -printto " + Quoted(printer) + " " + Quoted(path);
    case PrintProgramKind::AcrobatReader:
        // The batch file is written while the command is built, before any wait, and its result is
        // not checked here.
        WriteAdobeBatch(pdfProgram, path, printer);
        return AdobeBatchPath();
    case PrintProgramKind::FoxitReader:
        return Quoted(pdfProgram) + " /t " + Quoted(path) + " " + Quoted(printer);
    default:
        return Quoted(pdfProgram) + " " + Quoted(path);
    }
}

// "Retry", used even when out of range.
int ReadRetry()
{
    // A missing key gives the default. An out-of-range value is warned about but returned as it
    // is, so a negative one skips the readability test.
    int retry = settings::ReadInt(TraySettingsFile().c_str(), schema::pdf::kSection,
                                  schema::pdf::kRetry, schema::pdf::kRetryDefault);
    if (retry < 0 || retry > schema::pdf::kRetryMax)
        ShowBox("警告：リトライ回数は 1 ～ 50 の値を設定してください。", kTrayCaption, MB_OK);
    return retry;
}

// Tests the file up to `retry` times, 10 s apart, and gives up after the last pause; false
// when it never became readable. Retry 0 tests once and prints all the same after the pause;
// a negative one tests not at all.
bool WaitUntilReadable(int retry, const char* path, const char* printer)
{
    // Retry 2: test, 10 s pause, left 1; test, pause, left 0, then the time-out note and false,
    // which makes two tests and 20 s. Retry 0: one test, a pause, left -1, then the loop ends with
    // true.
    for (int left = retry; left >= 0;) {
        if (GetReadableFileSize(path) > 0) return true;
        char note[160];
        FormatText(note, sizeof note, "読み取り不可：リトライまで %d 秒間待機、あと %d 回 ・・・",
                   kReadableRetrySeconds, left);
        // Result -1 marks a progress note.
        WriteFileNote(path, printer, note, 0, -1);
        SleepFor(kReadableRetryMs);
        --left;
        if (left == 0) {
            WriteFileNote(path, printer, "待機時間タイムアウト", 0, result_code::kReadableTimeOut);
            return false;
        }
    }
    return true;
}

void WaitForPdfProgram(seams::Process& program)
{
    // If waiting fails, two boxes are shown and printing goes on, so the exit code is still read.
    if (program.WaitForExit()) return;
    DWORD error = GetLastError();
    ShowBox(SystemErrorText(error).c_str(), kTrayCaption, MB_OK);
    ShowBox("待機に失敗しました。", "WaitForSingleObject", MB_OK);
}

void CloseProgramHandles(seams::Process& program)
{
    // Each handle is closed on its own; a failure only shows a box.
    if (!program.CloseThread())
        ShowBox("CloseHandle(pinfo.hThread) に失敗しました。", kTrayCaption, MB_OK);
    if (!program.CloseProcess())
        ShowBox(" CloseHandle(pinfo.hProcess) に失敗しました。", kTrayCaption, MB_OK);
}

// Exit code 1 of the built-in tool or SumatraPDF: the file was not printed.
int NotPrinted(int retry, const char* path, const char* printer)
{
    WriteDebugLine(ReadDebugFlag(), path, "", printer, "** PDFファイル印刷待機...", 0, 1);
    SleepFor(kNotPrintedPauseMs);
    // The time-out note is written only when retry is below 1; otherwise only 1 is returned.
    if (retry < 1) WriteFileNote(path, printer, "* PDFファイル印刷がタイムアウトしました。", 0, 1);
    return 1;
}

int ResultOfExitCode(PrintProgramKind kind, int exitCode, int retry, const char* path,
                     const char* printer)
{
    // -1001 becomes 1.
    if (exitCode == kToolRefusedExitCode) exitCode = 1;
    if (exitCode == 0) return 0;
    if (exitCode == 1) {
        // For other kinds, exit code 1 counts as printed.
        bool reportsFailure = kind == PrintProgramKind::BuiltInPdfTool ||
                              kind == PrintProgramKind::SumatraPdf;
        return reportsFailure ? NotPrinted(retry, path, printer) : 0;
    }
    // A code that got a box is returned. Otherwise 32 and above count as printed: 40 gives 0,
    // while 5 gives 5.
    if (ShowExitCodeBox(exitCode)) return exitCode;
    if (exitCode >= 32) return 0;
    return exitCode;
}

}  // namespace

int PrintPdf(int folderNumber, const char* printer, const char* pdfProgram,
             const char* printSettings, int optionsDisabled, const char* path)
{
    // Refused before the command is built or any wait.
    if (RefuseVirtualPrinter(printer)) return result_code::kNotStarted;
    const PrintProgramKind kind = PdfProgramKind(pdfProgram);
    const std::string command = PdfCommandLine(kind, folderNumber, printer, pdfProgram,
                                               printSettings, optionsDisabled, path);
    // Read, and warned about if out of range, before the configured wait.
    const int retry = ReadRetry();
    WaitBeforePrint(schema::pdf::kSection, schema::pdf::kWait, path, printer);
    if (!WaitUntilReadable(retry, path, printer)) return result_code::kNotPrinted;

    // Read again once the file is readable, for the note and the failure note below.
    const long long size = GetReadableFileSize(path);
    WriteFileNote(path, printer, "印刷を開始 ・・・", size, 0);
    std::unique_ptr<seams::Process> program = seams::Get().StartProcess(command, SW_HIDE);
    if (!program) {
        ShowBox("PDF印刷アプリケーションを起動できません。", kTrayCaption, MB_OK);
        return result_code::kNotStarted;
    }
    // 1 s before waiting, 2 s in all for Acrobat Reader and Foxit Reader.
    SleepFor(1000);
    if (kind == PrintProgramKind::AcrobatReader || kind == PrintProgramKind::FoxitReader)
        SleepFor(1000);
    WaitForPdfProgram(*program);

    const int exitCode = program->ExitCode();
    // A PDF program that is already running gets a box, and the file counts as printed.
    if (exitCode == static_cast<int>(EXIT_ALREADY_RUNNING)) {
        ShowAlreadyRunningBox();
        return 0;
    }
    if (kind == PrintProgramKind::BuiltInPdfTool && exitCode != 0)
        WriteFileNote(path, printer, "印刷できないファイルです。", size,
                      static_cast<int>(0u - static_cast<unsigned>(exitCode)));
    CloseProgramHandles(*program);
    // The batch file is deleted only after the handles are closed and a further 1 s.
    if (kind == PrintProgramKind::AcrobatReader) {
        SleepFor(1000);
        DeleteFileA(AdobeBatchPath().c_str());
    }
    return ResultOfExitCode(kind, exitCode, retry, path, printer);
}

int WriteAdobeBatch(const char* acrobatPath, const char* path, const char* printer)
{
    // The program, the file and the printer each pass through BatchLiteral and are then quoted.
    const std::string acrobat = Quoted(BatchLiteral(acrobatPath));
    // The first line starts the reader minimized in the background, the second waits 2 s, and the
    // third gives the print line.
    const std::string content = "start \"\" /B /MIN " + acrobat + "\r\n" +
                                "timeout /t 2\r\n" +
                                acrobat + " /n /t " + Quoted(BatchLiteral(path)) + " " +
                                Quoted(BatchLiteral(printer));
    const ScriptFileBoxes boxes{"$APPDATA$\\Ovelin\\adobe.bat ファイルをオープンできません。",
                                "adobe.bat ファイルの書き込みに失敗しました。",
                                "adobe.bat ファイルをクローズできません。"};
    // Returns 1 when written and 0 otherwise; each failing step shows its own box.
    return WriteScriptFile(AdobeBatchPath(), content, boxes) ? 1 : 0;
}
