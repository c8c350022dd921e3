// The detail button of a settings program: the print details of the stored PDF program, in
// the dialog that fits it, for one watched folder.
#pragma once
#include <functional>
#include <string>

#include "shared_dialogs/option_dialog_variants.h"

// A program's descriptions of its two print-option dialogs.
struct PrintDetailVariants {
    const BuiltInToolDetailVariant& builtInTool;
    const SumatraDetailVariant& sumatra;
};

// Opens modally, for folder `folder`, the print details of the PDF program whose base name (no
// folder, no extension, split at whole characters) is `baseName`, compared exactly and with
// case: the built-in marker, which is its own base name, and "KoltPdfPrint" open the built-in
// tool's dialog once `beforeBuiltInTool` (when given) lets them; "SumatraPDF" opens the
// SumatraPDF print options. False, with nothing opened, for any other program: it has no
// details here, and the caller says so.
bool OpenPrintDetails(const std::string& baseName, const PrintDetailVariants& variants,
                      int folder, const std::function<bool()>& beforeBuiltInTool = {});
