// The PDF tool stand-in: its command line, RAW printing on the CUPS test printers, its exit
// codes, and the capture and restore of a printer's device mode through the printer's dialog.
#include <gtest/gtest.h>
#include <windows.h>
#include <prsht.h>

#include <string>
#include <vector>

#include "tests/support/desktop.h"
#include "tests/support/sample_pdf.h"
#include "tests/support/temp_folder.h"
#include "tools/kolt_pdf_print/tool_options.h"

namespace {

// The tool's full path in the binary folder; callers wrap it in quotes before starting it.
std::string Tool() { return std::string(OVELIN_BIN_DIR) + "\\KoltPdfPrint.exe"; }

// The buffer starts empty, so an unset variable gives an empty printer name.
std::string Environment(const char* name)
{
    char value[MAX_PATH] = "";
    ::GetEnvironmentVariableA(name, value, sizeof value);
    return value;
}

// Each case pairs a command line with the words expected: quotes group blanks, runs of blanks and
// tabs separate words, a pair of quotes gives one empty word, and an empty line gives no words.
TEST(PdfToolCommandLine, SplitsAtBlanksOutsideQuotesWithoutEscapes)
{
    struct Case {
        const char* line;
        std::vector<std::string> words;
    } cases[] = {
        {"KoltPdfPrint.exe -printer \"Test PDF\" \"C:\\a b\\x.pdf\"",
         {"KoltPdfPrint.exe", "-printer", "Test PDF", "C:\\a b\\x.pdf"}},
        // "表" ends in the backslash byte: a quotation mark after it still closes the text.
        {"KoltPdfPrint.exe \"C:\\表\" -x", {"KoltPdfPrint.exe", "C:\\表", "-x"}},
        {"a  \t b \"\"", {"a", "b", ""}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.words, SplitCommandLine(c.line)) << c.line;
}

// Options that these fields do not keep (scaling, orientation, margins, font, page range, paper,
// silent) must still parse. An unquoted device-mode path keeps its blank up to the next option,
// and any option that ends the line without its value fails the whole parse.
TEST(PdfToolCommandLine, ReadsTheOptionsTheCallersPass)
{
    struct Case {
        const char* line;
        bool ok;
        ToolOptions expected;
    } cases[] = {
        {"KoltPdfPrint.exe  -scalex -1 -scaley -1 -pdforient 4 -printermargins -useembedfont "
         "-printer \"P\" -paper \"pdf\" -firstpage 2 -lastpage 3 \"C:\\f.pdf\"",
         true, {"P", "C:\\f.pdf", "", "", false}},
        {"KoltPdfPrint.exe -restoreprinter -loaddevmode C:\\s\\devmode.dat  -useembedfont "
         "-printer \"P\" \"C:\\f.pdf\"",
         true, {"P", "C:\\f.pdf", "C:\\s\\devmode.dat", "", true}},
        {"KoltPdfPrint.exe -loaddevmode C:\\Users\\A B\\devmode3.dat -printer \"P\" \"f\"", true,
         {"P", "f", "C:\\Users\\A B\\devmode3.dat", "", false}},
        {"KoltPdfPrint.exe -savedevmode C:\\s\\devmode.dat -printer \"P\"", true,
         {"P", "", "", "C:\\s\\devmode.dat", false}},
        {"KoltPdfPrint.exe -silent -printer \"P\" \"f\"", true, {"P", "f", "", "", false}},
        {"KoltPdfPrint.exe \"f\" -printer", false, {}},
        {"KoltPdfPrint.exe -printer \"P\" \"f\" -firstpage", false, {}},
        {"KoltPdfPrint.exe -printer \"P\" -loaddevmode", false, {}},
    };
    for (const Case& c : cases) {
        ToolOptions options;
        // ASSERT stops at the first case whose success differs from the expected one; failing
        // cases skip the field checks, since their fields mean nothing.
        ASSERT_EQ(c.ok, ParseToolOptions(SplitCommandLine(c.line), &options)) << c.line;
        if (!c.ok) continue;
        EXPECT_EQ(c.expected.printer, options.printer) << c.line;
        EXPECT_EQ(c.expected.file, options.file) << c.line;
        EXPECT_EQ(c.expected.loadDevMode, options.loadDevMode) << c.line;
        EXPECT_EQ(c.expected.saveDevMode, options.saveDevMode) << c.line;
        EXPECT_EQ(c.expected.restorePrinter, options.restorePrinter) << c.line;
    }
}

// Runs the tool with a new temporary folder as its working folder, against two printer queues
// named by environment variables.
class PdfToolTest : public ::testing::Test {
protected:
    // Runs the tool with `arguments` and returns its exit code (-1 when it did not end).
    int RunTool(const std::string& arguments)
    {
        Program tool;
        // A start that fails and a run that does not end within 60000 ms both give -1, which no
        // case expects as an exit code.
        if (!tool.Start("\"" + Tool() + "\" " + arguments, folder_.path())) return -1;
        if (!tool.WaitForExit(60000)) return -1;
        return static_cast<int>(tool.ExitCode());
    }
    std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

    TempFolder folder_;
    // An empty name here means the variable was not set, and the printing tests then run against a
    // printer name that does not exist.
    std::string pdfPrinter_ = Environment("OVELIN_PDF_PRINTER");
    std::string rawPrinter_ = Environment("OVELIN_RAW_PRINTER_A");
};

TEST_F(PdfToolTest, PrintsAPdfOnTheCupsPdfQueue)
{
    // The tool names the job after the file, and cups-pdf its output after the job.
    const std::string name = OwnDocumentName("kolt", ".pdf");
    const std::string pdf = folder_.File(name);
    ASSERT_TRUE(WriteFileBytes(pdf, MinimalPdf("Hello from the PDF tool")));

    EXPECT_EQ(0, RunTool("-scalex -1 -scaley -1 -pdforient 4 -printermargins -useembedfont "
                         "-printer " + Quoted(pdfPrinter_) + " -firstpage 1 -lastpage 1 " +
                         Quoted(pdf)));
    // Looks up the printed output under the same document name, allowing up to 60000 ms.
    const std::string text = PrintedPdfText(name, 60000);
    EXPECT_NE(std::string::npos, text.find("Hello from the PDF tool")) << text;
}

TEST_F(PdfToolTest, PrintsImagesAndPdfsOnARawQueue)
{
    std::string pdf = folder_.File("a.pdf");
    std::string png = folder_.File("画像.png");
    ASSERT_TRUE(WriteFileBytes(pdf, MinimalPdf("raw")));
    // Only the eight-byte PNG signature is real and the rest is filler, yet the run on the raw
    // queue is still expected to end with 0.
    ASSERT_TRUE(WriteFileBytes(png, std::string("\x89PNG\r\n\x1a\n", 8) + "not really"));
    EXPECT_EQ(0, RunTool("-printer " + Quoted(rawPrinter_) + " " + Quoted(pdf)));
    EXPECT_EQ(0, RunTool("-scalex -1 -scaley -1 -printermargins -printer " + Quoted(rawPrinter_) +
                         " " + Quoted(png)));
}

// Each case must end with exit code 1: a missing file, an empty file, an unknown printer, no
// printer, no file, a device-mode file that is not one, a missing device-mode file, and an option
// without its value.
TEST_F(PdfToolTest, WhatCannotBePrintedEndsWithOne)
{
    std::string pdf = folder_.File("a.pdf");
    std::string empty = folder_.File("empty.pdf");
    ASSERT_TRUE(WriteFileBytes(pdf, MinimalPdf("x")));
    ASSERT_TRUE(WriteFileBytes(empty, ""));
    std::string badDevMode = folder_.File("devmode.dat");
    ASSERT_TRUE(WriteFileBytes(badDevMode, "not a device mode"));
    // The blanks on both sides let this text go between other arguments without further spacing.
    const std::string printer = " -printer " + Quoted(rawPrinter_) + " ";
    struct Case {
        std::string arguments;
    } cases[] = {
        {printer + Quoted(folder_.File("missing.pdf"))},
        {printer + Quoted(empty)},
        {"-printer \"No Such Printer\" " + Quoted(pdf)},
        {Quoted(pdf)},                                 // no printer
        {printer},                                     // no file
        {"-restoreprinter -loaddevmode " + badDevMode + printer + Quoted(pdf)},
        {"-loaddevmode " + folder_.File("none.dat") + printer + Quoted(pdf)},
        {printer + Quoted(pdf) + " -firstpage"},       // an option without its value
    };
    for (const Case& c : cases) EXPECT_EQ(1, RunTool(c.arguments)) << c.arguments;
}

TEST_F(PdfToolTest, AnotherCopyRunningEndsWithTwo)
{
    // The named mutex is created already owned and is held through the run, so the tool finds a
    // copy running and must end with 2.
    HANDLE running = ::CreateMutexA(nullptr, TRUE, "KoltPdfPrint.exe");
    std::string pdf = folder_.File("a.pdf");
    ASSERT_TRUE(WriteFileBytes(pdf, MinimalPdf("x")));
    EXPECT_EQ(2, RunTool("-printer " + Quoted(rawPrinter_) + " " + Quoted(pdf)));
    ::CloseHandle(running);
}

// The printer's properties dialog of the running tool, as a user sees it.
HWND FindToolDialog(DWORD processId)
{
    struct Search {
        DWORD processId;
        HWND found;
    } search{processId, nullptr};
    ::EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto* s = reinterpret_cast<Search*>(parameter);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(window, &owner);
            // Sixteen bytes hold the six-character dialog class name; longer class names are cut
            // short and so never compare equal to it.
            char className[16] = "";
            ::GetClassNameA(window, className, sizeof className);
            // #32770 is the system's dialog class, so the first visible dialog belonging to the
            // tool's process is taken as the printer dialog.
            if (owner == s->processId && ::IsWindowVisible(window) &&
                std::string(className) == "#32770") {
                s->found = window;
                // Returning FALSE stops the enumeration at the first match.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Clicks the radio button whose caption holds `accelerator` ("(&L)" for landscape).
bool ClickRadio(HWND dialog, const char* accelerator)
{
    struct Search {
        const char* accelerator;
        HWND found;
    } search{accelerator, nullptr};
    ::EnumChildWindows(
        dialog,
        [](HWND child, LPARAM parameter) -> BOOL {
            auto* s = reinterpret_cast<Search*>(parameter);
            char text[64] = "";
            ::GetWindowTextA(child, text, sizeof text);
            // Both the caption text and the automatic radio-button style must match, so a label
            // holding the same accelerator is never clicked.
            if (std::string(text).find(s->accelerator) != std::string::npos &&
                (::GetWindowLongPtrA(child, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON) {
                s->found = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) return false;
    ::SendMessageA(search.found, BM_CLICK, 0, 0);
    return true;
}


// Captures device modes by running the tool's save mode on the PDF queue and answering its printer
// dialog, then checks the saved file's header.
class DevModeCaptureTest : public PdfToolTest {
protected:
    void TearDown() override
    {
        // Leave the printer's default in portrait for every later test.
        if (FileExists(portrait_)) {
            // This only runs when the portrait capture produced its file; a test that failed
            // before that point has nothing to restore from.
            RunTool("-restoreprinter -loaddevmode " + portrait_ + " -printer " +
                    Quoted(pdfPrinter_));
        }
    }

    // Runs a capture into `file`: clicks the radio button `radio` (unless null) and OK.
    int Capture(const std::string& file, const char* radio)
    {
        // Negative results show which step failed: -1 is a failed start, -2 means no dialog
        // appeared within 20000 ms, -3 means the radio button was not found, and -4 means the tool
        // was still running after 20000 ms; otherwise the tool's exit code is returned.
        Program tool;
        if (!tool.Start("\"" + Tool() + "\" -savedevmode " + file + " -printer " +
                            Quoted(pdfPrinter_),
                        folder_.path()))
            return -1;
        HWND dialog = nullptr;
        // The assignment inside the condition keeps the found dialog for the steps that follow.
        if (!WaitUntil([&] { return (dialog = FindToolDialog(tool.Id())) != nullptr; }, 20000))
            return -2;
        if (radio != nullptr && !ClickRadio(dialog, radio)) return -3;
        ::PostMessageA(dialog, PSM_PRESSBUTTON, PSBTN_OK, 0);
        // The sheet's modal loop notices its end only at the next message, which a click's
        // mouse messages bring: post empty ones instead.
        if (!WaitUntil([&] { return ::PostMessageA(dialog, WM_NULL, 0, 0), !tool.Running(); },
                       20000))
            return -4;
        return static_cast<int>(tool.ExitCode());
    }

    // dmOrientation of a device-mode file whose size matches its own header.
    short Orientation(const std::string& file)
    {
        std::string bytes = ReadFileBytes(file);
        // A file shorter than this fixed bound gives -1; the negative results never equal
        // DMORIENT_PORTRAIT (1) or DMORIENT_LANDSCAPE (2).
        if (bytes.size() < sizeof(DEVMODEA) - 40) return -1;
        DEVMODEA devMode{};
        // At most one DEVMODEA is copied, and the zeroed record keeps 0 in any field beyond a
        // shorter file's end.
        memcpy(&devMode, bytes.data(), std::min(bytes.size(), sizeof devMode));
        // The header's size plus its driver bytes must equal the file's length; for example,
        // dmSize 156 with dmDriverExtra 100 needs a 256-byte file, and anything else gives -2.
        if (size_t{devMode.dmSize} + devMode.dmDriverExtra != bytes.size()) return -2;
        // The device name must be the PDF queue's name, so a capture from another printer gives -3
        // rather than a misleading orientation.
        if (std::string(reinterpret_cast<const char*>(devMode.dmDeviceName)) != pdfPrinter_)
            return -3;
        return devMode.dmOrientation;
    }

    // The path is kept in the fixture so TearDown can restore portrait from it.
    std::string portrait_ = folder_.File("portrait.dat");
};

TEST_F(DevModeCaptureTest, TheDialogsChoiceIsSavedAndRestoredAsTheNextCapturesStart)
{
    ASSERT_EQ(0, Capture(portrait_, "(&P)"));
    EXPECT_EQ(DMORIENT_PORTRAIT, Orientation(portrait_));

    std::string landscape = folder_.File("landscape.dat");
    ASSERT_EQ(0, Capture(landscape, "(&L)"));
    EXPECT_EQ(DMORIENT_LANDSCAPE, Orientation(landscape));

    // Restored: the next capture starts in landscape; then portrait again.
    EXPECT_EQ(0, RunTool("-restoreprinter -loaddevmode " + landscape + " -printer " +
                         Quoted(pdfPrinter_)));
    std::string again = folder_.File("again.dat");
    // No radio button is clicked, so the saved orientation is the one the dialog opened with,
    // which shows that the landscape restore took effect.
    ASSERT_EQ(0, Capture(again, nullptr));
    EXPECT_EQ(DMORIENT_LANDSCAPE, Orientation(again));

    // A print with the captured device mode.
    std::string pdf = folder_.File("a.pdf");
    ASSERT_TRUE(WriteFileBytes(pdf, MinimalPdf("x")));
    // The device mode was captured on the PDF queue but is used for a print on the raw queue, and
    // the run is still expected to end with 0.
    EXPECT_EQ(0, RunTool("-restoreprinter -loaddevmode " + landscape + " -useembedfont -printer " +
                         Quoted(rawPrinter_) + " " + Quoted(pdf)));
}

}  // namespace
