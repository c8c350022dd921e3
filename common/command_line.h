// Pieces of the command lines that the programs hand to CreateProcessA.
#pragma once
#include <string>

// The text between quotation marks, as a printer, a program or a file stands on a command line.
inline std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The text between quotation marks so that the started program reads exactly `text` back as
// one argument (CommandLineToArgvW's rules): an inner quotation mark becomes \" and the
// backslashes before it, or before the closing mark, are doubled. Other backslashes stay.
std::string QuotedArgument(const std::string& text);
