// PDF files for end-to-end tests: a minimal one to drop into a watched folder, and the text of
// what the CUPS PDF printer wrote last.
#pragma once
#include <windows.h>

#include <string>

// A one-page PDF whose only text is `text`, with a correct cross-reference table.
std::string MinimalPdf(const std::string& text);

// Drops a file into a folder as a copy from elsewhere would: written beside it, then moved in.
// False when either step failed.
bool DropFileInto(const std::string& folder, const std::string& name, const std::string& content);

// The text (pdftotext) of the newest PDF the CUPS PDF printer wrote after `after`; empty when
// there is none.
std::string NewestPrintedPdfText(const FILETIME& after);
