// The PDF back-end: the command line of every PDF program kind, the waits before the print,
// the exit-code table and adobe.bat, with the fake program under each program's name.
#include <gtest/gtest.h>

#include "common/settings_schema.h"
#include "common/system_text.h"
#include "tests/backends/backend_fixture.h"
#include "tests/support/argument_split.h"
#include "tray/backends/pdf_print.h"

namespace {

const char kPrinter[] = "TestRawA";

class PdfPrintTest : public BackendTest {
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        // The name holds a blank and non-ASCII text, so every expected command line below must
        // show the whole path inside one pair of quotes.
        pdf_ = MakeFile("報告 書.pdf");
    }

    // Prints `pdf_` on folder 0 with the fake under `programName` beside the test.
    int Print(const char* programName, const char* printSettings = "", int optionsDisabled = 0,
              int folderNumber = 0)
    {
        // The program path is the test program folder plus the bare name, and the cases below show
        // that PrintPdf picks its command-line form from that name.
        const std::string program = TestProgramFolder() + programName;
        return PrintPdf(folderNumber, kPrinter, program.c_str(), printSettings, optionsDisabled,
                        pdf_.c_str());
    }

    // Path handed to PrintPdf on every Print; some tests point it at a file that is never created,
    // to drive the readability retries.
    std::string pdf_;
};

TEST_F(PdfPrintTest, VirtualPrintersAreRefusedAtOnce)
{
    // Kept in step with `texts`: entry i of each array belongs to the same case.
    const char* printers[] = {"Microsoft Print to PDF", "Microsoft XPS Document Writer"};
    const char* texts[] = {"PDFファイルの印刷に Microsoft Print to PDF を指定できません。",
                           "PDFファイルの印刷に Microsoft XPS Document Writer を指定できません。"};
    // Each name is refused before anything runs: -1 comes back and one error box is shown, and the
    // checks after the loop find no sleep, log line or program call.
    for (int i = 0; i < 2; ++i) {
        const std::string program = TestProgramFolder() + "OtherPdf.exe";
        EXPECT_EQ(PrintPdf(0, printers[i], program.c_str(), "", 0, pdf_.c_str()), -1);
        // Boxes pile up across the loop, so after the call for index i there are i + 1 of them.
        ASSERT_EQ(platform_.Boxes().size(), static_cast<size_t>(i + 1));
        const RecordedBox box = platform_.Boxes()[i];
        EXPECT_EQ(box.text, texts[i]);
        EXPECT_EQ(box.caption, "オヴェリン");
        EXPECT_EQ(box.type, static_cast<UINT>(MB_TOPMOST | MB_TASKMODAL | MB_ICONERROR));
        EXPECT_EQ(box.language, 17);
    }
    EXPECT_TRUE(platform_.Sleeps().empty());
    EXPECT_TRUE(LogLines().empty());
    EXPECT_TRUE(Calls().empty());
}

TEST_F(PdfPrintTest, CommandLineOfEveryProgramKind)
{
    // Folder of the fake programs; most expected lines quote the full program path built from it.
    const std::string dir = TestProgramFolder();
    const std::string file = "\"" + pdf_ + "\"";
    // One print per case: program name, print settings, options-disabled flag, the whole command
    // line the fake must record, and the sleeps that this print alone adds.
    struct Case {
        const char* program;
        const char* printSettings;
        int optionsDisabled;
        std::string expected;
        std::vector<DWORD> sleeps;
    } cases[] = {
        {"KoltPdfPrint.exe", "devmode.dat", 0,
         "KoltPdfPrint.exe  -scalex -1 -scaley -1 -pdforient 4 -printermargins -useembedfont "
         "-printer \"TestRawA\" " + file,
         {1000}},
        {"SumatraPDF.exe", "paper=A4,2x,duplexlong", 0,
         "\"" + dir + "SumatraPDF.exe\" -silent -print-to \"TestRawA\" -print-settings  "
         "\"paper=A4,2x,duplexlong\" " + file,
         {1000}},
        {"SumatraPDF.exe", "paper=A4,2x", 1,
         "\"" + dir + "SumatraPDF.exe\" -silent -print-to \"TestRawA\" " + file, {1000}},
        {"PDFXEdit.exe", "", 0,
         "\"" + dir + "PDFXEdit.exe\" -print:printer=\"TestRawA\" " + file, {1000}},
        {"PDFXCview.exe", "", 0,
         "\"" + dir + "PDFXCview.exe\" -printto \"TestRawA\" " + file, {1000}},
        {"FoxitReader.exe", "", 0,
         "\"" + dir + "FoxitReader.exe\" /t " + file + " \"TestRawA\"", {1000, 1000}},
        {"OtherPdf.exe", "", 0, "\"" + dir + "OtherPdf.exe\" " + file, {1000}},
        {"acrobat.exe", "", 0, "\"" + dir + "acrobat.exe\" " + file, {1000}},
    };
    // The built-in tool's line starts with its bare name, not a quoted path; setting
    // optionsDisabled to 1 drops -print-settings even though settings are given; one kind adds two
    // 1000 ms sleeps instead of one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        // The fake writes its calls to recordPath_, so deleting it leaves Calls() with only this
        // case's line.
        DeleteFileA(recordPath_.c_str());
        size_t sleepsBefore = platform_.Sleeps().size();
        EXPECT_EQ(Print(c.program, c.printSettings, c.optionsDisabled), 0);
        EXPECT_EQ(Calls(), std::vector<std::string>{c.expected});
        std::vector<DWORD> sleeps = platform_.Sleeps();
        // platform_ keeps every sleep of the test, so only the slice after sleepsBefore belongs to
        // this case.
        EXPECT_EQ(std::vector<DWORD>(sleeps.begin() + sleepsBefore, sleeps.end()), c.sleeps);
    }
    EXPECT_TRUE(platform_.Boxes().empty());
}

TEST_F(PdfPrintTest, BuiltInToolUsesTheFoldersDeviceModePaperAndPages)
{
    // Device-mode file of folder 3, named by the printSettings argument passed below.
    const std::string devMode = SettingsFolder() + "devmode3.dat";
    WriteFileBytes(devMode, "dm");
    // Keys carry the folder number as a suffix; the unsuffixed page key belongs to folder 0 and
    // must not leak into folder 3's line.
    Set("プリンター", "PdfSize3", "1");
    Set("プリンター", "PrintOptPageNumber3", "2-4");
    Set("プリンター", "PrintOptPageNumber", "9");  // folder 0's, not used
    EXPECT_EQ(Print("KoltPdfPrint.exe", "devmode3.dat", 0, 3), 0);
    // Compared with the default built-in line: -restoreprinter and -loaddevmode with the full file
    // path replace the scale options, PdfSize3 of 1 adds -paper "pdf", and "2-4" splits into
    // -firstpage 2 and -lastpage 4.
    EXPECT_EQ(Calls(), std::vector<std::string>{
                           "KoltPdfPrint.exe -restoreprinter -loaddevmode " + devMode +
                           "  -useembedfont -printer \"TestRawA\" -paper \"pdf\" -firstpage 2 "
                           "-lastpage 4 \"" + pdf_ + "\""});
}

TEST_F(PdfPrintTest, PrintStartNoteCarriesTheReadableSize)
{
    EXPECT_EQ(Print("OtherPdf.exe"), 0);
    // Without a wait or a retry, the start note is the only log line.
    EXPECT_EQ(LogLines(), std::vector<std::string>{SizeLine(kPrinter, "印刷を開始 ・・・", pdf_, 13)});
}

TEST_F(PdfPrintTest, WaitBeforePrintingIsNotedAndSlept)
{
    // The wait is in seconds: 5 becomes a 5000 ms sleep, noted before the print, followed by the
    // usual 1000 ms after the start.
    Set("PDF印刷Prog", "Wait", "5");
    EXPECT_EQ(Print("OtherPdf.exe"), 0);
    EXPECT_EQ(platform_.Sleeps(), (std::vector<DWORD>{5000, 1000}));
    EXPECT_EQ(LogLines(), (std::vector<std::string>{
                              InfoLine(kPrinter, "印刷まで 5 秒間待機 ・・・", pdf_),
                              SizeLine(kPrinter, "印刷を開始 ・・・", pdf_, 13)}));
}

TEST_F(PdfPrintTest, WaitOutOfRangeWarnsAndDoesNotWait)
{
    // 601 is above the 600 ceiling and -1 below 0; each one shows one warning box and skips the
    // wait, so only the 1 s sleep after the start is added.
    for (const char* wait : {"601", "-1"}) {
        SCOPED_TRACE(wait);
        Set("PDF印刷Prog", "Wait", wait);
        // Boxes and sleeps pile up over the loop, so each case counts from a snapshot.
        size_t boxesBefore = platform_.Boxes().size();
        size_t sleepsBefore = platform_.Sleeps().size();
        EXPECT_EQ(Print("OtherPdf.exe"), 0);
        ASSERT_EQ(platform_.Boxes().size(), boxesBefore + 1);
        EXPECT_EQ(platform_.Boxes().back().text,
                  "警告：ファイル検知後、印刷開始までの待機時間は 0 ～ 600(秒) の値を設定してください。");
        EXPECT_EQ(platform_.Boxes().back().caption, "オヴェリン");
        EXPECT_EQ(platform_.Sleeps().size(), sleepsBefore + 1);  // the 1 s after the start
    }
}

TEST_F(PdfPrintTest, UnreadableFileIsTriedRetryTimesThenTimesOut)
{
    // The file is never made, so every readability test fails.
    pdf_ = temp_.File("never.pdf");
    EXPECT_EQ(Print("OtherPdf.exe"), 1);  // Retry missing: 20
    std::vector<std::string> expected;
    // One note per try, counting down from 20 to 1, each followed by a 10 s sleep; then a timeout
    // error line with 1013, and the program never runs.
    for (int left = 20; left >= 1; --left)
        expected.push_back(InfoLine(kPrinter,
                                    "読み取り不可：リトライまで 10 秒間待機、あと " +
                                        std::to_string(left) + " 回 ・・・",
                                    pdf_));
    expected.push_back(ErrorLine("NG!", kPrinter, "待機時間タイムアウト", pdf_, 1013));
    EXPECT_EQ(LogLines(), expected);
    EXPECT_EQ(platform_.Sleeps(), std::vector<DWORD>(20, 10000));
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(platform_.Boxes().empty());
}

TEST_F(PdfPrintTest, RetryZeroTestsOnceAndPrintsAllTheSame)
{
    pdf_ = temp_.File("never.pdf");
    // With Retry at 0 the file is tested once: one note saying 0 left, one 10 s sleep, and then it
    // is printed anyway with size 0 and the 1 s sleep.
    Set("PDF印刷Prog", "Retry", "0");
    EXPECT_EQ(Print("OtherPdf.exe"), 0);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{
                              InfoLine(kPrinter, "読み取り不可：リトライまで 10 秒間待機、あと 0 回 ・・・", pdf_),
                              SizeLine(kPrinter, "印刷を開始 ・・・", pdf_, 0)}));
    EXPECT_EQ(platform_.Sleeps(), (std::vector<DWORD>{10000, 1000}));
    EXPECT_EQ(Calls().size(), 1u);
}

TEST_F(PdfPrintTest, RetryOutOfRangeWarnsAndIsUsed)
{
    pdf_ = temp_.File("never.pdf");
    const char kWarning[] = "警告：リトライ回数は 1 ～ 50 の値を設定してください。";
    // 51 is above 50 and warns, but it is still used: 51 sleeps of 10 s and then a timeout,
    // returning 1.
    Set("PDF印刷Prog", "Retry", "51");
    EXPECT_EQ(Print("OtherPdf.exe"), 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kWarning});
    EXPECT_EQ(platform_.Sleeps().size(), 51u);

    // -1 warns again and skips the test, so only the 1 s sleep after the start is added, bringing
    // the total to 52, and the file is printed.
    Set("PDF印刷Prog", "Retry", "-1");  // no readability test at all
    EXPECT_EQ(Print("OtherPdf.exe"), 0);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kWarning, kWarning}));
    EXPECT_EQ(platform_.Sleeps().size(), 52u);
    EXPECT_EQ(Calls().size(), 1u);
}

TEST_F(PdfPrintTest, ExitCodeTableOfAnOtherProgram)
{
    // Each row holds the fake's exit code, what PrintPdf returns and the box text, if any: 1, 32
    // and 255 count as 0 with no box; 2 gives 0 with a running box; -1001 gives 0; the others come
    // back as they are.
    const ExitCodeCase cases[] = {
        {0, 0, nullptr},
        {1, 0, nullptr},
        {2, 0, "実行中です。"},
        {3, 3, "ERROR_PATH_NOT_FOUND"},
        {4, 4, nullptr},
        {5, 5, "SE_ERR_ACCESSDENIED"},
        {11, 11, "ERROR_BAD_FORMAT"},
        {27, 27, "SE_ERR_ASSOCINCOMPLETE"},
        {28, 28, "SE_ERR_DDETIMEOUT"},
        {29, 29, "SE_ERR_DDEFAIL"},
        {30, 30, "SE_ERR_DDEBUSY"},
        {31, 31, nullptr},
        {32, 0, nullptr},
        {255, 0, nullptr},
        {-7, -7, nullptr},
        {-1001, 0, nullptr},
    };
    for (const ExitCodeCase& c : cases) {
        SCOPED_TRACE(c.exitCode);
        SetExitCode(c.exitCode);
        size_t boxesBefore = platform_.Boxes().size();
        EXPECT_EQ(Print("OtherPdf.exe"), c.result);
        // Only boxes shown during this case are compared.
        EXPECT_EQ(BoxTextsSince(boxesBefore), OneBoxOrNone(c.box));
    }
}

TEST_F(PdfPrintTest, ExitCodeOneOfFoxitCountsAsPrinted)
{
    // For this kind, exit code 1 counts as printed, and the sleeps match its row in the
    // command-line table.
    SetExitCode(1);
    EXPECT_EQ(Print("FoxitReader.exe"), 0);
    EXPECT_EQ(platform_.Sleeps(), (std::vector<DWORD>{1000, 1000}));
}

TEST_F(PdfPrintTest, ExitCodeOneOfSumatraIsNotPrintedAfterAPause)
{
    SetExitCode(1);
    // With Debug set, the 8000 ms pause after exit code 1 is noted by a second size line with size
    // 0; the result is 1 and no box is shown.
    Set("印刷済みファイル", "Debug", "1");
    EXPECT_EQ(Print("SumatraPDF.exe", "paper=A4,1x"), 1);
    EXPECT_EQ(platform_.Sleeps(), (std::vector<DWORD>{1000, 8000}));
    EXPECT_EQ(LogLines(), (std::vector<std::string>{
                              SizeLine(kPrinter, "印刷を開始 ・・・", pdf_, 13),
                              SizeLine(kPrinter, "** PDFファイル印刷待機...", pdf_, 0)}));
    EXPECT_TRUE(platform_.Boxes().empty());
}

TEST_F(PdfPrintTest, ExitCodeOneWithRetryBelowOneAlsoNotesTheTimeOut)
{
    SetExitCode(1);
    // Without Debug but with Retry below 1, the second line is a timeout note instead of the wait
    // note.
    Set("PDF印刷Prog", "Retry", "-3");
    EXPECT_EQ(Print("SumatraPDF.exe", "paper=A4,1x"), 1);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{
                              SizeLine(kPrinter, "印刷を開始 ・・・", pdf_, 13),
                              SizeLine(kPrinter, "* PDFファイル印刷がタイムアウトしました。", pdf_, 0)}));
}

TEST_F(PdfPrintTest, BuiltInToolRefusalIsNotedWithMinusTheExitCode)
{
    // The note is the line after the print's first log line, so the check reads index linesBefore
    // + 1: -1001 gives an error line with 1001, 1 an info line, and 5 a warning with -5 and a
    // result of 5.
    struct Case {
        int exitCode;
        int result;
        std::string note;
    } cases[] = {
        {-1001, 1, ErrorLine("NG!", kPrinter, "印刷できないファイルです。", pdf_, 1001)},
        {1, 1, InfoLine(kPrinter, "印刷できないファイルです。", pdf_)},
        {5, 5, ErrorLine("警告", kPrinter, "印刷できないファイルです。", pdf_, -5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exitCode);
        DeleteFileA((temp_.path() + "\\..\\x").c_str());
        SetExitCode(c.exitCode);
        size_t linesBefore = LogLines().size();
        EXPECT_EQ(Print("KoltPdfPrint.exe", "devmode.dat"), c.result);
        std::vector<std::string> lines = LogLines();
        ASSERT_GE(lines.size(), linesBefore + 2);
        EXPECT_EQ(lines[linesBefore + 1], c.note);
    }
}

TEST_F(PdfPrintTest, ProgramThatCannotStartGivesMinusOne)
{
    // A program path that does not exist returns -1 with one box and no call.
    EXPECT_EQ(PrintPdf(0, kPrinter, "C:\\nowhere\\OtherPdf.exe", "", 0, pdf_.c_str()), -1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"PDF印刷アプリケーションを起動できません。"});
}

TEST_F(PdfPrintTest, AdobeBatchIsShiftJisCrLfWithoutFinalLineEnd)
{
    const std::string acrobat = "C:\\Program Files\\Adobe\\AcroRd32.exe";
    const std::string file = "C:\\監視\\100%.pdf";
    // The batch starts the reader minimized, waits 2 s, then prints with /n /t; every % in the
    // file and printer is doubled so that cmd keeps it, lines are joined by CRLF, and the last
    // line has no line end.
    EXPECT_EQ(WriteAdobeBatch(acrobat.c_str(), file.c_str(), "Printer %USERNAME%"), 1);
    EXPECT_EQ(ReadFileBytes(SettingsFolder() + "adobe.bat"),
              "start \"\" /B /MIN \"C:\\Program Files\\Adobe\\AcroRd32.exe\"\r\n"
              "timeout /t 2\r\n"
              "\"C:\\Program Files\\Adobe\\AcroRd32.exe\" /n /t \"C:\\監視\\100%%.pdf\" "
              "\"Printer %%USERNAME%%\"");
}

TEST_F(PdfPrintTest, AcrobatIsRunThroughAdobeBatchWhichIsDeletedAfterwards)
{
    // The percent sign checks that the doubling survives the run through the batch.
    pdf_ = MakeFile("100% done.pdf");
    const std::string acrobat = TestProgramFolder() + "AcroRd32.exe";
    EXPECT_EQ(Print("AcroRd32.exe"), 0);
    // Two calls are recorded, the reader's start and the print line; the print line is found by
    // search, not by position.
    std::vector<std::string> calls = WaitForCalls(2);
    EXPECT_NE(std::find(calls.begin(), calls.end(),
                        "\"" + acrobat + "\" /n /t \"" + pdf_ + "\" \"TestRawA\""),
              calls.end());
    EXPECT_EQ(calls.size(), 2u);  // the start of the reader and the print
    EXPECT_EQ(platform_.Sleeps(), (std::vector<DWORD>{1000, 1000, 1000}));
    // After a normal exit the batch file is removed.
    EXPECT_FALSE(FileExists(SettingsFolder() + "adobe.bat"));
}

TEST_F(PdfPrintTest, AcrobatExitCodeComesBackThroughTheBatchFile)
{
    // Exit code 3 of the print line comes back through the batch as the result and its box.
    SetExitCode(3);
    EXPECT_EQ(Print("Acrobat.exe"), 3);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"ERROR_PATH_NOT_FOUND"});
}

TEST_F(PdfPrintTest, ExitCodeTwoKeepsAdobeBatch)
{
    // Exit code 2 returns 0, shows the running box and keeps adobe.bat.
    SetExitCode(2);
    EXPECT_EQ(Print("AcroRd32.exe"), 0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"実行中です。"});
    EXPECT_TRUE(FileExists(SettingsFolder() + "adobe.bat"));
}

TEST_F(PdfPrintTest, AdobeBatchThatCannotBeWrittenShowsBoxesAndIsRunAllTheSame)
{
    // A folder in place of adobe.bat makes its open fail; starting it fails too.
    CreateDirectoryA((SettingsFolder() + "adobe.bat").c_str(), nullptr);
    EXPECT_EQ(Print("AcroRd32.exe"), -1);
    RemoveDirectoryA((SettingsFolder() + "adobe.bat").c_str());
    // Three boxes in order: the open error naming the file under $APPDATA$, the system text for
    // the error, and the start failure.
    const std::vector<RecordedBox> boxes = platform_.Boxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, "$APPDATA$\\Ovelin\\adobe.bat ファイルをオープンできません。");
    EXPECT_EQ(boxes[0].caption, "オヴェリ");
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(boxes[0].language, 17);
    // The system's text for the error: a plain box, no icon, default language.
    EXPECT_EQ(boxes[1].text, SystemErrorText(ERROR_ACCESS_DENIED));
    EXPECT_EQ(boxes[1].caption, "オヴェリン");
    EXPECT_EQ(boxes[1].type, static_cast<UINT>(MB_OK));
    EXPECT_EQ(boxes[1].language, 0);
    EXPECT_EQ(boxes[2].text, "PDF印刷アプリケーションを起動できません。");
    // The batch never ran, so nothing was recorded.
    EXPECT_TRUE(Calls().empty());
}

TEST_F(PdfPrintTest, ProgramInAFolderWithBlanksAndJapaneseIsQuoted)
{
    // A folder with a blank and non-ASCII text, holding a copy of the fake.
    const std::string folder = temp_.File("Sumatra リーダー");
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string program = folder + "\\SumatraPDF.exe";
    ASSERT_TRUE(CopyFileA((TestProgramFolder() + "SumatraPDF.exe").c_str(), program.c_str(),
                          FALSE));
    // Print settings with embedded double quotes must reach the program as one argument.
    EXPECT_EQ(PrintPdf(0, "TestRawB", program.c_str(), "paper=\"Letter Small\",1x", 0,
                       pdf_.c_str()),
              0);
    // The settings are quoted whole with each inner quote escaped by a backslash, and the program
    // path is quoted whole.
    EXPECT_EQ(Calls(), std::vector<std::string>{"\"" + program +
                                                "\" -silent -print-to \"TestRawB\" -print-settings  "
                                                "\"paper=\\\"Letter Small\\\",1x\" \"" + pdf_ + "\""});
    // What SumatraPDF reads: the stored text as one argument, not "paper=Letter" and "Small,1x".
    const std::vector<std::string> arguments = SplitArguments(Calls().at(0));
    // Seven arguments: program, -silent, -print-to, printer, -print-settings, settings, file.
    ASSERT_EQ(arguments.size(), 7u);
    EXPECT_EQ(arguments[5], "paper=\"Letter Small\",1x");
    EXPECT_EQ(arguments[6], pdf_);
}

}  // namespace
