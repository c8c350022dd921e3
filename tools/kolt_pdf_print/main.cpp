// KoltPdfPrint.exe, a minimal stand-in for the built-in PDF tool: it prints a PDF or an image
// by handing the file unchanged to the printer's spooler, and it captures and restores printer
// device modes. Exit codes: 0 printed (or done), 1 not printed (or not done), 2 another copy
// is running.
#include <windows.h>

#include "common/scoped_handles.h"
#include "tools/kolt_pdf_print/device_mode.h"
#include "tools/kolt_pdf_print/raw_print.h"
#include "tools/kolt_pdf_print/tool_options.h"

namespace {

constexpr int kDone = 0;
constexpr int kNotDone = 1;
constexpr int kAlreadyRunning = 2;
constexpr char kInstanceMutexName[] = "KoltPdfPrint.exe";

// -savedevmode FILE -printer P: the printer's dialog, from the loaded device mode or else the
// user's default of the printer, and the confirmed choice into FILE.
int CaptureDevMode(const ToolOptions& options, const DevModeBytes& loaded)
{
    DevModeBytes start = loaded;
    if (start.empty()) UserDefaultDevMode(options.printer, &start);
    DevModeBytes chosen;
    if (!PromptPrinterProperties(options.printer, start, &chosen)) return kNotDone;
    return SaveDevModeFile(options.saveDevMode, chosen) ? kDone : kNotDone;
}

int Run(const ToolOptions& options)
{
    if (options.printer.empty()) return kNotDone;
    DevModeBytes devMode;
    if (!options.loadDevMode.empty() && !LoadDevModeFile(options.loadDevMode, &devMode)) {
        return kNotDone;
    }
    if (!options.saveDevMode.empty()) return CaptureDevMode(options, devMode);
    if (options.file.empty()) {
        // -restoreprinter -loaddevmode FILE: the file becomes the user's default of the
        // printer, where the next capture starts.
        if (!options.restorePrinter || devMode.empty()) return kNotDone;
        return SetUserDefaultDevMode(options.printer, devMode) ? kDone : kNotDone;
    }
    return PrintFileRaw(options.printer, options.file, devMode) ? kDone : kNotDone;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    ScopedHandle instance(::CreateMutexA(nullptr, TRUE, kInstanceMutexName));
    if (!instance.IsValid() || ::GetLastError() == ERROR_ALREADY_EXISTS) return kAlreadyRunning;
    ToolOptions options;
    if (!ParseToolOptions(SplitCommandLine(::GetCommandLineA()), &options)) return kNotDone;
    return Run(options);
}
