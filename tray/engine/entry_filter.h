// Which names in a watched folder are never printed.
#pragma once
#include <string>

// Extensions of temporary and system files, compared exactly, with case.
bool IsExcludedExtension(const std::string& extension);

// Hidden files (".x"), names beginning "temp" (with case) and Office lock files ("~$").
bool IsExcludedName(const char* name);

// PDF-only mode ([PDF印刷Prog] "PDFOnly" not 0) passes only the extensions ".pdf" and ".PDF".
bool IsExcludedByPdfOnly(int pdfOnly, const std::string& extension);
