// Command lines of the built-in PDF tool and SumatraPDF, byte for byte, and the print-program
// kind chosen by a program's name.
#include <gtest/gtest.h>

#include "common/kolt_pdf_command.h"
#include "common/print_program_kind.h"
#include "common/sjis_text.h"
#include "common/sumatra_command.h"
#include "tests/support/argument_split.h"

namespace {

// A device-mode file path; whenever it is given, the expected commands put -restoreprinter
// -loaddevmode and this path, unquoted, in place of the scale, orientation and margin options.
const char kDevMode[] = "C:\\users\\root\\AppData\\Roaming\\Ovelin\\devmode3.dat";

// Each case goes through the real page-range parser, so these tests check the parser and the
// command builders together.
PageRange Pages(const char* text) { return ParsePageRange(text); }

TEST(BuiltInPdfToolCommand, PdfPrintWithAndWithoutDeviceMode)
{
    // The four cases pair an empty path or kDevMode with paper from the PDF off or on. An empty
    // leading part still leaves a double blank after the program name. A device mode keeps that
    // double blank before -useembedfont, and paper from the PDF adds -paper "pdf" before the page
    // part.
    struct Case {
        const char* devMode;
        bool paperFromPdf;
        const char* pages;
        const char* expected;
    } cases[] = {
        {"", false, "",
         "KoltPdfPrint.exe  -scalex -1 -scaley -1 -pdforient 4 -printermargins -useembedfont "
         "-printer \"Office A\" \"C:\\in\\a b.pdf\""},
        {kDevMode, false, "すべて",
         "KoltPdfPrint.exe -restoreprinter -loaddevmode "
         "C:\\users\\root\\AppData\\Roaming\\Ovelin\\devmode3.dat  -useembedfont -printer "
         "\"Office A\" \"C:\\in\\a b.pdf\""},
        {"", true, "2-5",
         "KoltPdfPrint.exe  -scalex -1 -scaley -1 -pdforient 4 -printermargins -useembedfont "
         "-printer \"Office A\" -paper \"pdf\" -firstpage 2 -lastpage 5 \"C:\\in\\a b.pdf\""},
        {kDevMode, true, " 7",
         "KoltPdfPrint.exe -restoreprinter -loaddevmode "
         "C:\\users\\root\\AppData\\Roaming\\Ovelin\\devmode3.dat  -useembedfont -printer "
         "\"Office A\" -paper \"pdf\" -firstpage 7 -lastpage 7 \"C:\\in\\a b.pdf\""},
    };
    // The printer and file are always quoted, and the blank inside "a b.pdf" stays inside its
    // quotation marks.
    for (const Case& c : cases)
        EXPECT_EQ(kolt::PdfPrintCommand(c.devMode, "Office A", c.paperFromPdf, Pages(c.pages),
                                        "C:\\in\\a b.pdf"),
                  c.expected);
}

TEST(BuiltInPdfToolCommand, ImagePrint)
{
    // Image commands carry neither -pdforient nor -useembedfont.
    EXPECT_EQ(kolt::ImagePrintCommand("", "P", Pages(""), "C:\\in\\写真.jpg"),
              "KoltPdfPrint.exe  -scalex -1 -scaley -1 -printermargins -printer \"P\" "
              "\"C:\\in\\写真.jpg\"");
    // With a device mode the scaling and margin options stay after the load options. "3-0" ends
    // below its start, so it becomes the one page 3 to 3.
    EXPECT_EQ(kolt::ImagePrintCommand(kDevMode, "P", Pages("3-0"), "C:\\in\\x.png"),
              "KoltPdfPrint.exe -restoreprinter -loaddevmode "
              "C:\\users\\root\\AppData\\Roaming\\Ovelin\\devmode3.dat -scalex -1 -scaley -1 "
              "-printermargins -printer \"P\" -firstpage 3 -lastpage 3 \"C:\\in\\x.png\"");
}

TEST(BuiltInPdfToolCommand, PagePartFollowsThePageRange)
{
    // Each non-empty part begins with a blank. A text with no leading number, such as すべて or abc,
    // gives an empty part. From a list only the first range is kept, so "1,3-5" prints page 1
    // alone.
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"", ""},          {"すべて", ""},  {"abc", ""},
        {"5", " -firstpage 5 -lastpage 5"}, {"2-0", " -firstpage 2 -lastpage 2"},
        {"3-7", " -firstpage 3 -lastpage 7"}, {"1,3-5", " -firstpage 1 -lastpage 1"},
    };
    for (const Case& c : cases) EXPECT_EQ(kolt::PagePart(Pages(c.text)), c.expected) << c.text;
}

TEST(BuiltInPdfToolCommand, CapturePrinterProperties)
{
    // The third argument decides whether -restoreprinter comes before the load. Saving never
    // restores. Paths stay unquoted while the printer name is quoted.
    EXPECT_EQ(kolt::LoadDevModeCommand("C:\\s\\devmode.dat", "P 1", true),
              "KoltPdfPrint.exe -restoreprinter -loaddevmode C:\\s\\devmode.dat -printer \"P 1\"");
    EXPECT_EQ(kolt::LoadDevModeCommand("C:\\s\\devmode4.dat", "P 1", false),
              "KoltPdfPrint.exe -loaddevmode C:\\s\\devmode4.dat -printer \"P 1\"");
    EXPECT_EQ(kolt::SaveDevModeCommand("C:\\s\\devmode.dat", "P 1"),
              "KoltPdfPrint.exe -savedevmode C:\\s\\devmode.dat -printer \"P 1\"");
}

TEST(SumatraCommand, TrayPrintHasTwoBlanksBeforeTheSettings)
{
    const char program[] = "C:\\Program Files\\SumatraPDF\\SumatraPDF.exe";
    // The tray command has two blanks after -print-settings and quotes the settings even when they
    // are empty, so "" still counts as one argument.
    EXPECT_EQ(sumatra::TrayPrintCommand(program, "P", "paper=A4,2x", "C:\\in\\a.pdf"),
              "\"C:\\Program Files\\SumatraPDF\\SumatraPDF.exe\" -silent -print-to \"P\" "
              "-print-settings  \"paper=A4,2x\" \"C:\\in\\a.pdf\"");
    EXPECT_EQ(sumatra::TrayPrintCommand(program, "P", "", "C:\\in\\a.pdf"),
              "\"C:\\Program Files\\SumatraPDF\\SumatraPDF.exe\" -silent -print-to \"P\" "
              "-print-settings  \"\" \"C:\\in\\a.pdf\"");
    // Only a null pointer drops -print-settings and its value entirely.
    EXPECT_EQ(sumatra::TrayPrintCommand(program, "P", nullptr, "C:\\in\\a.pdf"),
              "\"C:\\Program Files\\SumatraPDF\\SumatraPDF.exe\" -silent -print-to \"P\" "
              "\"C:\\in\\a.pdf\"");
}

TEST(SumatraCommand, TestPageHasOneBlankBeforeTheSettings)
{
    const char program[] = "C:\\S\\SumatraPDF.exe";
    // The test-page command differs from the tray command only in having a single blank before the
    // settings. A null pointer drops the option here as well.
    EXPECT_EQ(sumatra::TestPageCommand(program, "P", "paper=A4,1x,fit", "C:\\App\\TestPrint.pdf"),
              "\"C:\\S\\SumatraPDF.exe\" -silent -print-to \"P\" -print-settings "
              "\"paper=A4,1x,fit\" \"C:\\App\\TestPrint.pdf\"");
    EXPECT_EQ(sumatra::TestPageCommand(program, "P", nullptr, "C:\\App\\TestPrint.pdf"),
              "\"C:\\S\\SumatraPDF.exe\" -silent -print-to \"P\" \"C:\\App\\TestPrint.pdf\"");
}

// SumatraPDF must read the stored print-settings text back whole as the one argument after
// "-print-settings", also when a paper or tray name in it stands between quotation marks.
TEST(SumatraCommand, PrintSettingsArriveAsOneArgumentEqualToTheStoredText)
{
    // The texts hold inner quotation marks, an empty text, a backslash just before a quotation
    // mark, and multibyte characters. The builders must escape all of these so that splitting
    // gives back the same bytes.
    const char* const texts[] = {
        "paper=\"Letter Small\",1x",
        "paper=A4,2x,bin=\"Tray 2\",duplexlong",
        "paper=A4,1x",
        "",
        "bin=\"C:\\Trays\\\",1x",  // backslashes before an inner quotation mark
        "paper=\"B5 (JIS)\",bin=\"トレイ 1\"",
    };
    const char program[] = "C:\\Program Files\\SumatraPDF\\SumatraPDF.exe";
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        for (const std::string& command :
             {sumatra::TrayPrintCommand(program, "Office A", text, "C:\\in\\a b.pdf"),
              sumatra::TestPageCommand(program, "Office A", text, "C:\\App\\TestPrint.pdf")}) {
            const std::vector<std::string> arguments = SplitArguments(command);
            // The seven parts are: the program, -silent, -print-to, the printer, -print-settings,
            // the settings and the file. An empty text must still fill position 5.
            ASSERT_EQ(arguments.size(), 7u) << command;
            EXPECT_EQ(arguments[0], program);
            EXPECT_EQ(arguments[3], "Office A");
            EXPECT_EQ(arguments[4], "-print-settings");
            EXPECT_EQ(arguments[5], text);
        }
    }
}

TEST(PrintProgramKind, PdfProgramByExactBaseName)
{
    // A name matches by exact, case-sensitive base name, so sumatrapdf.exe and acrobat.exe fall to
    // Other. Both AcroRd32.exe and Acrobat.exe map to AcrobatReader. FoxitReader matches with or
    // without .exe, and a dot or multibyte characters in the folder do not change the base name.
    struct Case {
        const char* value;
        PrintProgramKind kind;
    } cases[] = {
        {"C:\\App\\KoltPdfPrint.exe", PrintProgramKind::BuiltInPdfTool},
        {"C:\\S\\SumatraPDF.exe", PrintProgramKind::SumatraPdf},
        {"C:\\S\\sumatrapdf.exe", PrintProgramKind::Other},
        {"C:\\X\\PDFXEdit.exe", PrintProgramKind::PdfXChangeEditor},
        {"C:\\X\\PDFXCview.exe", PrintProgramKind::PdfXChangeViewer},
        {"C:\\A\\AcroRd32.exe", PrintProgramKind::AcrobatReader},
        {"C:\\A\\Acrobat.exe", PrintProgramKind::AcrobatReader},
        {"C:\\A\\acrobat.exe", PrintProgramKind::Other},
        {"C:\\F.d\\FoxitReader.exe", PrintProgramKind::FoxitReader},
        {"C:\\プログラム\\FoxitReader", PrintProgramKind::FoxitReader},
        {"C:\\O\\Viewer.exe", PrintProgramKind::Other},
    };
    for (const Case& c : cases) EXPECT_EQ(PdfProgramKind(c.value), c.kind) << c.value;
}

TEST(PrintProgramKind, ImageProgramByExactBaseName)
{
    // Image kinds are case-sensitive too. The built-in image name is a whole value, not a path.
    // SumatraPDF counts as an image program, but KoltPdfPrint.exe does not.
    struct Case {
        const char* value;
        PrintProgramKind kind;
    } cases[] = {
        {"C:\\Windows\\system32\\mspaint.exe", PrintProgramKind::Paint},
        {"C:\\Windows\\system32\\MSPaint.exe", PrintProgramKind::Other},
        {"内蔵画像印刷機能", PrintProgramKind::BuiltInImage},
        {"C:\\App\\KoltImgPrint.exe", PrintProgramKind::ImageTool},
        {"C:\\S\\SumatraPDF.exe", PrintProgramKind::SumatraPdf},
        {"C:\\App\\KoltPdfPrint.exe", PrintProgramKind::Other},
    };
    for (const Case& c : cases) EXPECT_EQ(ImageProgramKind(c.value), c.kind) << c.value;
}

TEST(LowerAsciiLetters, LowersSingleByteLettersOnly)
{
    // Only single-byte letters change. A multibyte character is left whole even when its second
    // byte falls in the letter range.
    EXPECT_EQ(LowerAsciiLetters(".MP3"), ".mp3");
    EXPECT_EQ(LowerAsciiLetters(".Pdf~Lock"), ".pdf~lock");
    EXPECT_EQ(LowerAsciiLetters(".アイZ"), ".アイz");  // 0x83 0x41, 0x83 0x43 stay
    EXPECT_EQ(LowerAsciiLetters(""), "");
}

}  // namespace
