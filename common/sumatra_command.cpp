/*
 * Builds SumatraPDF print command lines. PrintTo makes the shared start from the quoted program
 * and printer, and each command adds the optional settings argument and then the quoted file.
 */
#include "common/sumatra_command.h"

#include "common/command_line.h"

namespace sumatra {

namespace {

std::string PrintTo(const std::string& program, const std::string& printer)
{
    return Quoted(program) + " -silent -print-to " + Quoted(printer);
}

}  // namespace

std::string TrayPrintCommand(const std::string& program, const std::string& printer,
                             const char* settings, const std::string& file)
{
    std::string command = PrintTo(program, printer);
    // The literal's trailing blank plus the added " " give two blanks before the settings, where
    // TestPageCommand's single literal gives one.
    if (settings) command += std::string(" -print-settings ") + " " + QuotedArgument(settings);
    return command + " " + Quoted(file);
}

std::string TestPageCommand(const std::string& program, const std::string& printer,
                            const char* settings, const std::string& testPage)
{
    std::string command = PrintTo(program, printer);
    if (settings) command += " -print-settings " + QuotedArgument(settings);
    return command + " " + Quoted(testPage);
}

}  // namespace sumatra
