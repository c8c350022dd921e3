// Command lines of SumatraPDF. The program, the printer and the file stand between quotation
// marks; so does the print-settings text, its inner quotation marks escaped, so that
// SumatraPDF reads it back unchanged as one argument (a paper name with a blank stands
// between quotation marks inside it).
#pragma once
#include <string>

namespace sumatra {

// The tray monitor's print of a PDF or an image. `settings` is the folder's print-settings
// text, or null when none is passed; it stands after two blanks.
std::string TrayPrintCommand(const std::string& program, const std::string& printer,
                             const char* settings, const std::string& file);

// The settings programs' test page. `settings` is the dialog's settings text, or null when its
// options are all off; it stands after one blank.
std::string TestPageCommand(const std::string& program, const std::string& printer,
                            const char* settings, const std::string& testPage);

}  // namespace sumatra
