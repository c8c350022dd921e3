// A command line split into arguments as a started program reads it back (CommandLineToArgvW,
// the standard Windows rules), in Shift-JIS.
#pragma once
#include <string>
#include <vector>

std::vector<std::string> SplitArguments(const std::string& commandLine);
