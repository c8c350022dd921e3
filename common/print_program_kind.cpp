/*
 * Maps a print program's path value to a PrintProgramKind by comparing the base name that
 * SplitPath takes from it against fixed names; the PDF and image look-ups keep separate name
 * lists, and a name on neither list yields Other.
 */
#include "common/print_program_kind.h"

#include <string>

#include "common/settings_schema.h"
#include "common/sjis_text.h"

// Only the base name counts, so a value with a folder and ".exe" and a bare name compare alike;
// the name test is shared with callers that have split the path already.
PrintProgramKind PdfProgramKind(const char* programValue)
{
    return PdfProgramKindOfName(SplitPath(programValue).baseName);
}

PrintProgramKind PdfProgramKindOfName(const std::string& name)
{
    if (name == "KoltPdfPrint") return PrintProgramKind::BuiltInPdfTool;
    if (name == "SumatraPDF") return PrintProgramKind::SumatraPdf;
    if (name == "PDFXEdit") return PrintProgramKind::PdfXChangeEditor;
    if (name == "PDFXCview") return PrintProgramKind::PdfXChangeViewer;
    // Two names lead to the same kind.
    if (name == "AcroRd32" || name == "Acrobat") return PrintProgramKind::AcrobatReader;
    if (name == "FoxitReader") return PrintProgramKind::FoxitReader;
    return PrintProgramKind::Other;
}

PrintProgramKind ImageProgramKind(const char* programValue)
{
    const std::string name = SplitPath(programValue).baseName;
    if (name == "mspaint") return PrintProgramKind::Paint;
    // This compares with the built-in marker itself, so a stored marker is recognised as it
    // stands; one name appears in both lists and gives the same kind in each.
    if (name == schema::kBuiltInImageMarker) return PrintProgramKind::BuiltInImage;
    if (name == "KoltImgPrint") return PrintProgramKind::ImageTool;
    if (name == "SumatraPDF") return PrintProgramKind::SumatraPdf;
    return PrintProgramKind::Other;
}
