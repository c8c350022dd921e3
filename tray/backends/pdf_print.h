#pragma once

// Prints a PDF with the folder's PDF program; returns the file's result code.
int PrintPdf(int folderNumber, const char* printer, const char* pdfProgram,
             const char* printSettings, int optionsDisabled, const char* path);

// Writes adobe.bat for Acrobat Reader; 1 when written, 0 after a failure box.
int WriteAdobeBatch(const char* acrobatPath, const char* path, const char* printer);
