// Which print details the detail button of a settings program opens for the stored PDF program.
#pragma once
#include <string>

enum class PrintDetailChoice {
    BuiltInTool,  // CPrintOpt2
    Sumatra,      // CPrintOpt
    None,         // the program has no details here: a box says so
};

// By the program's base name (no folder, no extension, split at whole characters), compared
// exactly and with case: the built-in marker, which is its own base name, and "KoltPdfPrint"
// choose the built-in tool's details, "SumatraPDF" the SumatraPDF print options.
PrintDetailChoice PrintDetailsFor(const std::string& baseName);
