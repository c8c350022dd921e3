/*
 * Maps a program's base name to the detail dialog it gets. The built-in marker is tested first,
 * then the name's program kind; any other kind gives None.
 */
#include "shared_dialogs/print_detail_choice.h"

#include "common/print_program_kind.h"
#include "common/settings_schema.h"

PrintDetailChoice PrintDetailsFor(const std::string& baseName)
{
    if (baseName == schema::kBuiltInPdfMarker) return PrintDetailChoice::BuiltInTool;
    switch (PdfProgramKindOfName(baseName)) {
    case PrintProgramKind::BuiltInPdfTool: return PrintDetailChoice::BuiltInTool;
    case PrintProgramKind::SumatraPdf: return PrintDetailChoice::Sumatra;
    default: return PrintDetailChoice::None;
    }
}
