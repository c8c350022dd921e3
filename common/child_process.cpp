/*
 * Starts a program through the seam and, when asked, waits for its input to be idle and then for
 * its end before reading the exit code.
 */
#include "common/child_process.h"

#include "common/seams.h"

ProgramRun RunProgram(const std::string& commandLine, int show, bool wait)
{
    ProgramRun run;
    std::unique_ptr<seams::Process> program = seams::Get().StartProcess(commandLine, show);
    if (!program) return run;
    run.started = true;
    if (wait) {
        program->WaitForInputIdle();
        program->WaitForExit();
    }
    run.exitCode = program->ExitCode();
    return run;
}
