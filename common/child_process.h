// Running another program from its whole command line, through the seam.
#pragma once
#include <string>

struct ProgramRun {
    bool started = false;
    int exitCode = 0;  // read at once without `wait`: STILL_ACTIVE while the program runs
};

// Starts `commandLine` with its window shown as `show` (or seams::kNoShowCommand). With `wait`
// it waits for the program's input to be idle and then for its end, without limit.
ProgramRun RunProgram(const std::string& commandLine, int show, bool wait);
