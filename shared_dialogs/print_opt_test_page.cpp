// The PDF test page of CPrintOpt: TestPrint.pdf, shipped beside the settings program, printed
// with SumatraPDF on the folder's printer with the options as the dialog shows them, saved or
// not. Nothing is written; the dialog stays open and does not respond until SumatraPDF ends.
#include <memory>

#include "common/program_names.h"
#include "common/seams.h"
#include "common/sjis_text.h"
#include "common/sumatra_command.h"
#include "common/window_messages.h"
#include "framework/win_app.h"
#include "shared_dialogs/option_dialog_texts.h"
#include "shared_dialogs/print_opt.h"

namespace {

constexpr DWORD kSettleMs = 2000;  // SumatraPDF starts minimised before it is waited for

// True, after the box, for a printer that cannot print a PDF.
bool RefusedForPdf(const std::string& printer)
{
    for (const RefusedPrinter& refused : kRefusedPrinters) {
        if (printer == refused.name) {
            ShowBox(refused.text, kTrayCaption, MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_TOPMOST,
                    kLanguageJapanese);
            return true;
        }
    }
    return false;
}

// The drive and folder of the running program, with the final separator; false when its path
// cannot be had.
bool RunningProgramFolder(std::string& folder)
{
    char path[schema::kPathSize] = "";
    const DWORD length = ::GetModuleFileNameA(nullptr, path, sizeof path);
    if (length == 0 || length >= sizeof path) return false;
    folder = SplitPath(path).folder;
    return true;
}

}  // namespace

void CPrintOpt::OnBnClickedTestPrint()
{
    std::string program;
    if (variant_.program.checksProgramItself) {
        program = settingsFile_.ReadText(schema::pdf::kSection, schema::pdf::kPath);
        if (program.empty()) {
            AfxMessageBox(kNoPdfProgramText);
            return;
        }
        if (!StoredProgramIsSumatra()) {
            ShowBox(kSumatraNotChosenText, kTrayCaption, MB_OK);
            return;
        }
    }

    const std::string printer =
        settingsFile_.ReadText(schema::printer::kSection, Key(schema::printer::kName));
    if (printer.empty()) {
        AfxMessageBox(kNoPrinterText);
        return;
    }
    if (RefusedForPdf(printer)) return;

    const bool allOff = DisableAllChecked();
    const std::string options = BuildPrintOptions();
    if (!allOff && !WithinLimit(options, variant_.limits.testPageText, kOptionsTooLongFormat)) return;

    std::string folder;
    if (!RunningProgramFolder(folder)) {
        AfxMessageBox(kOwnPathUnknownText);
        return;
    }
    if (!variant_.program.checksProgramItself) {
        program = settingsFile_.ReadText(schema::pdf::kSection, schema::pdf::kPath);
        if (program.empty()) {
            AfxMessageBox(kNoPdfProgramText);
            return;
        }
    }

    const std::string command = sumatra::TestPageCommand(
        program, printer, allOff ? nullptr : options.c_str(), folder + schema::kTestPageName);
    if (!WithinLimit(command, variant_.limits.testPageCommand, kTestPageCommandTooLongFormat)) return;
    if (variant_.showsTestPageCommand) ShowBox(command.c_str(), kTrayCaption, MB_OK);

    std::unique_ptr<seams::Process> sumatra =
        seams::Get().StartProcess(command, SW_SHOWMINIMIZED);
    if (!sumatra) {
        ShowBox(variant_.testPageStartFailedText, kTrayCaption, MB_OK);
        return;
    }
    SleepFor(kSettleMs);
    sumatra->WaitForInputIdle();
    sumatra->WaitForExit();
    const int exitCode = sumatra->ExitCode();
    if (exitCode == static_cast<int>(EXIT_ALREADY_RUNNING)) {
        ShowBox(kAlreadyRunningText, kTrayCaption, MB_OK);
    }
    sumatra->CloseThread();
    sumatra->CloseProcess();

    const std::string result =
        kPrinterTextHead + printer + (exitCode == 1 ? kPrintFailedTail : kPrintedTail);
    ShowBox(result.c_str(), kTrayCaption, MB_OK);
}
