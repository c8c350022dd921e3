/*
 * PrintPdf always returns -1 and WriteAdobeBatch always returns 0, ignoring arguments.
 */
#include "tray/pdf_print.h"

int PrintPdf(int, const char*, const char*, const char*, int, const char*) { return -1; }
int WriteAdobeBatch(const char*, const char*, const char*) { return 0; }
