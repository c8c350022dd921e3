/*
 * Opens the detail dialog that fits a PDF program's base name, modally, for one folder. The marker
 * or the built-in kind opens CPrintOpt2, and the SumatraPDF kind opens CPrintOpt. The return value
 * tells whether the name has details at all.
 */
#include "shared_dialogs/print_details.h"

#include "common/print_program_kind.h"
#include "common/settings_schema.h"
#include "shared_dialogs/print_opt.h"
#include "shared_dialogs/print_opt2.h"

bool OpenPrintDetails(const std::string& baseName, const PrintDetailVariants& variants,
                      int folder, const std::function<bool()>& beforeBuiltInTool)
{
    const PrintProgramKind kind = baseName == schema::kBuiltInPdfMarker
                                      ? PrintProgramKind::BuiltInPdfTool
                                      : PdfProgramKindOfName(baseName);
    switch (kind) {
    case PrintProgramKind::BuiltInPdfTool: {
        // A callback that declines still returns true, so the caller does not show its "no
        // details" box.
        if (beforeBuiltInTool && !beforeBuiltInTool()) return true;
        CPrintOpt2 dialog(variants.builtInTool, folder);
        dialog.DoModal();
        return true;
    }
    case PrintProgramKind::SumatraPdf: {
        CPrintOpt dialog(variants.sumatra, folder);
        dialog.DoModal();
        return true;
    }
    default:
        return false;
    }
}
