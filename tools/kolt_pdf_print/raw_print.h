// Hands a file unchanged to a printer's spooler as a RAW job; the queue behind the printer
// renders it (a CUPS queue turns a PDF or an image into the printed pages).
#pragma once
#include <string>

#include "tools/kolt_pdf_print/device_mode.h"

// Prints `file` on `printer` with `devMode` (empty: the printer's defaults). False when the
// file is empty or unreadable, or the spooler refused the job.
bool PrintFileRaw(const std::string& printer, const std::string& file, DevModeBytes& devMode);
