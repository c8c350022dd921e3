/*
 * Builds the built-in PDF tool's command lines as single strings. PdfPrintCommand and
 * ImagePrintCommand share PrintHead and PagePart and differ in their flags. The other two build
 * the device-mode load and save commands. The device-mode path goes in as it stands, while the
 * printer and the file go through Quoted.
 */
#include "common/kolt_pdf_command.h"

#include "common/command_line.h"
#include "common/settings_schema.h"

namespace kolt {

namespace {

// The tool restores the captured printer settings first when the folder has them.
std::string PrintHead(const std::string& devModePath)
{
    // Without a device-mode file the head is only the tool name and a space; with one it ends at
    // the path, and the caller supplies the next space.
    if (devModePath.empty()) return std::string(schema::kBuiltInPdfToolFile) + " ";
    return std::string(schema::kBuiltInPdfToolFile) + " -restoreprinter -loaddevmode " +
           devModePath;
}

}  // namespace

std::string PagePart(const PageRange& pages)
{
    if (pages.allPages) return "";
    return " -firstpage " + std::to_string(pages.firstPage) + " -lastpage " +
           std::to_string(pages.lastPage);
}

std::string PdfPrintCommand(const std::string& devModePath, const std::string& printer,
                            bool paperFromPdf, const PageRange& pages, const std::string& file)
{
    std::string command = PrintHead(devModePath);
    // With a device-mode file the scaling, orientation and margin flags are left out and only a
    // space is added; without one, for example, the line becomes the tool name, then "-scalex -1
    // -scaley -1 -pdforient 4 -printermargins -useembedfont -printer", then the quoted printer.
    command += devModePath.empty() ? " -scalex -1 -scaley -1 -pdforient 4 -printermargins" : " ";
    command += " -useembedfont -printer " + Quoted(printer);
    // The paper name pdf is quoted like the printer, giving -paper "pdf".
    if (paperFromPdf) command += " -paper " + Quoted("pdf");
    command += PagePart(pages);
    command += " " + Quoted(file);
    return command;
}

std::string ImagePrintCommand(const std::string& devModePath, const std::string& printer,
                              const PageRange& pages, const std::string& file)
{
    std::string command = PrintHead(devModePath);
    // Image printing sets scaling and margins even when a device-mode file is restored, unlike PDF
    // printing.
    command += " -scalex -1 -scaley -1 -printermargins";
    command += " -printer " + Quoted(printer);
    command += PagePart(pages);
    command += " " + Quoted(file);
    return command;
}

std::string LoadDevModeCommand(const std::string& devModePath, const std::string& printer,
                               bool restorePrinter)
{
    std::string command = schema::kBuiltInPdfToolFile;
    // With restorePrinter the flag comes before -loaddevmode, in the same order as in PrintHead.
    command += restorePrinter ? " -restoreprinter -loaddevmode " : " -loaddevmode ";
    return command + devModePath + " -printer " + Quoted(printer);
}

std::string SaveDevModeCommand(const std::string& devModePath, const std::string& printer)
{
    return std::string(schema::kBuiltInPdfToolFile) + " -savedevmode " + devModePath +
           " -printer " + Quoted(printer);
}

}  // namespace kolt
