// What tests and the benchmark ask of the machine they run on: the test printers named by the
// test bed, the Windows default printer, and the daily log's files.
#pragma once
#include <string>

// The value of an environment variable, or `fallback` when it is not set or empty.
std::string EnvironmentValue(const char* name, const char* fallback = "");

// The folder of the running test program, where the build puts the fake program's copies,
// with a final backslash.
std::string TestProgramFolder();

// The test bed's printers (the variables OVELIN_PDF_PRINTER, OVELIN_RAW_PRINTER_A and
// OVELIN_RAW_PRINTER_B), with the test bed's names as fallbacks.
std::string PdfPrinter();
std::string RawPrinterA();
std::string RawPrinterB();

// The Windows default printer as this process sees it; empty when there is none.
std::string DefaultPrinterName();

// The daily log file named `day` ("20261213", or "20261213_user" for the per-user file) in
// the common application-data folder.
std::string DailyLogPath(const std::string& day);
// Today's file, by the local clock.
std::string TodaysLogPath();
