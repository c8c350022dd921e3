// Command lines of the built-in PDF tool. Callers start them with CreateProcessA and no
// application name, so the bare "KoltPdfPrint.exe" finds the copy beside the running program
// first. The printer and the file always stand between quotation marks; the device-mode path
// never does.
#pragma once
#include <string>

#include "common/page_range.h"

namespace kolt {

// The device-mode path is the folder's device-mode file when it exists, else empty.

// Prints a PDF; `paperFromPdf` is the folder's "PdfSize" flag.
std::string PdfPrintCommand(const std::string& devModePath, const std::string& printer,
                            bool paperFromPdf, const PageRange& pages, const std::string& file);

// Prints an image (the built-in image printing).
std::string ImagePrintCommand(const std::string& devModePath, const std::string& printer,
                              const PageRange& pages, const std::string& file);

// " -firstpage A -lastpage B", or empty for all pages.
std::string PagePart(const PageRange& pages);

// Loads an existing device-mode file into the printer before the properties are captured;
// the multi-folder program leaves out "-restoreprinter".
std::string LoadDevModeCommand(const std::string& devModePath, const std::string& printer,
                               bool restorePrinter);

// Lets the user set the printer's properties and writes them to the device-mode file.
std::string SaveDevModeCommand(const std::string& devModePath, const std::string& printer);

}  // namespace kolt
