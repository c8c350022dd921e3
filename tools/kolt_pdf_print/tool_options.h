// The command line of the PDF tool. Callers put the printer and the file between quotation
// marks and never escape anything; the device-mode path comes without marks.
#pragma once
#include <string>
#include <vector>

struct ToolOptions {
    std::string printer;      // -printer
    std::string file;         // the last argument that is not an option or its value
    std::string loadDevMode;  // -loaddevmode
    std::string saveDevMode;  // -savedevmode
    bool restorePrinter = false;  // -restoreprinter
};

// Splits a whole command line at blanks outside quotation marks and drops the marks. Shift-JIS
// aware; a backslash is an ordinary character. The program name is the first word.
std::vector<std::string> SplitCommandLine(const char* commandLine);

// Reads the options after the program name. Options that need a renderer (pages, paper,
// scaling, orientation, margins, fonts) are taken with their values and have no effect; an
// unknown option is skipped. False when an option lacks its value.
bool ParseToolOptions(const std::vector<std::string>& words, ToolOptions* options);
