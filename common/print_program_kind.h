// The print program chosen by a [PDF印刷Prog] or [Image印刷Prog] "path" value: decided by the
// value's file name without folder and extension, compared exactly and with case.
#pragma once
#include <string>

enum class PrintProgramKind {
    BuiltInPdfTool,    // "KoltPdfPrint"
    SumatraPdf,        // "SumatraPDF"
    PdfXChangeEditor,  // "PDFXEdit"
    PdfXChangeViewer,  // "PDFXCview"
    AcrobatReader,     // "AcroRd32" or "Acrobat"
    FoxitReader,       // "FoxitReader"
    Paint,             // "mspaint"
    BuiltInImage,      // the marker "内蔵画像印刷機能" itself
    ImageTool,         // "KoltImgPrint"
    Other,
};

// Kind of a PDF program value (the built-in marker already turned into the tool's path).
PrintProgramKind PdfProgramKind(const char* programValue);
// The same for the value's base name (no folder, no extension), already split off.
PrintProgramKind PdfProgramKindOfName(const std::string& baseName);

// Kind of an image program value.
PrintProgramKind ImageProgramKind(const char* programValue);
