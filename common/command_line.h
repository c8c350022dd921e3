// Pieces of the command lines that the programs hand to CreateProcessA.
#pragma once
#include <string>

// The text between quotation marks, as a printer, a program or a file stands on a command line.
inline std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
