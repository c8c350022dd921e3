/*
 * Runs a print program hidden through the seam and waits first for input idle, then for exit. It
 * then turns the exit code into a result code and shows the matching box.
 */
#include "tray/backends/process_runner.h"

#include "common/result_codes.h"
#include "common/seams.h"
#include "common/window_messages.h"
#include "tray/backends/print_steps.h"

bool ShowExitCodeBox(int exitCode)
{
    const char* name = nullptr;
    switch (exitCode) {
    case 3: name = "ERROR_PATH_NOT_FOUND"; break;
    case 5: name = "SE_ERR_ACCESSDENIED"; break;
    case 11: name = "ERROR_BAD_FORMAT"; break;
    case 27: name = "SE_ERR_ASSOCINCOMPLETE"; break;
    case 28: name = "SE_ERR_DDETIMEOUT"; break;
    case 29: name = "SE_ERR_DDEFAIL"; break;
    case 30: name = "SE_ERR_DDEBUSY"; break;
    // Any other exit code shows no box and returns false.
    default: return false;
    }
    ShowBox(name, kTrayCaption, MB_OK);
    return true;
}

int RunPrintProgram(const std::string& commandLine, const char* startFailedText)
{
    std::unique_ptr<seams::Process> program = seams::Get().StartProcess(commandLine, SW_HIDE);
    if (!program) {
        ShowBox(startFailedText, kTrayCaption, MB_OK);
        return result_code::kNotStarted;
    }
    program->WaitForInputIdle();
    program->WaitForExit();
    const int exitCode = program->ExitCode();
    // The already-running code returns not printed before the thread and process handles are
    // closed.
    if (exitCode == static_cast<int>(EXIT_ALREADY_RUNNING)) {
        ShowAlreadyRunningBox();
        return result_code::kNotStarted;
    }
    program->CloseThread();
    program->CloseProcess();
    // A named error code only shows its box; the run still returns printed.
    ShowExitCodeBox(exitCode);
    return result_code::kPrinted;
}
