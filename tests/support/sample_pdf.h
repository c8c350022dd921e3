// PDF files for end-to-end tests: a minimal one to drop into a watched folder, and the text of
// what the CUPS PDF printer made of a printed document.
#pragma once
#include <windows.h>

#include <string>

// A one-page PDF whose only text is `text`, with a correct cross-reference table.
std::string MinimalPdf(const std::string& text);

// Drops a file into a folder as a copy from elsewhere would: written beside it, then moved in.
// False when either step failed.
bool DropFileInto(const std::string& folder, const std::string& name, const std::string& content);

// A file name of this run's own, "<stem>-<milliseconds>-<process id><extension>". The CUPS PDF
// printer names its output after the document, in one folder for every run on the machine,
// so a test finds its own output by such a name.
std::string OwnDocumentName(const std::string& stem, const std::string& extension);

// The text (pdftotext) of the PDF that the CUPS PDF printer made of the document
// `documentName` (its output's name begins with the document's); empty when no whole output
// came within `timeoutMs`.
std::string PrintedPdfText(const std::string& documentName, DWORD timeoutMs);
