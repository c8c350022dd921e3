// The image back-end: the command line of every image program kind, the wait, and the exit
// codes that count as printed.
#include <gtest/gtest.h>

#include "tests/backends/backend_fixture.h"
#include "tray/backends/image_print.h"

namespace {

const char kPrinter[] = "TestRawB";
const char kBuiltInImage[] = "内蔵画像印刷機能";

// Each test gets one four-byte image whose name holds multibyte characters and a blank.
class ImagePrintTest : public BackendTest {
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        image_ = MakeFile("写真 1.jpg", "JFIF");
    }

    // A call with the defaults uses folder 0, has options enabled (0), and passes empty print
    // settings.
    int Print(const std::string& imageProgram, const char* printSettings = "",
              int optionsDisabled = 0, int folderNumber = 0)
    {
        return PrintImage(folderNumber, kPrinter, imageProgram.c_str(), printSettings,
                          optionsDisabled, image_.c_str());
    }

    std::string image_;
};

TEST_F(ImagePrintTest, CommandLineOfEveryImageProgramKind)
{
    // Programs in TestProgramFolder are the fakes, so these cases really start a program that
    // records its command line.
    const std::string dir = TestProgramFolder();
    const std::string file = "\"" + image_ + "\"";
    struct Case {
        std::string program;
        const char* pdfProgram;
        const char* printSettings;
        int optionsDisabled;
        std::string expected;
    } cases[] = {
        {dir + "mspaint.exe", "", "", 0, dir + "mspaint.exe /p " + file},
        {kBuiltInImage, "内蔵PDF印刷機能", "devmode.dat", 0,
         "KoltPdfPrint.exe  -scalex -1 -scaley -1 -printermargins -printer \"TestRawB\" " + file},
        {"C:\\elsewhere\\KoltImgPrint.exe", "", "", 0,
         "KoltImgPrint " + file + " \"TestRawB\""},
        {dir + "SumatraPDF.exe", "C:\\S\\SumatraPDF.exe", "paper=A4,2x", 0,
         "\"" + dir + "SumatraPDF.exe\" -silent -print-to \"TestRawB\" -print-settings  "
         "\"paper=A4,2x\" " + file},
        {dir + "SumatraPDF.exe", "C:\\S\\SumatraPDF.exe", "paper=A4,2x", 1,
         "\"" + dir + "SumatraPDF.exe\" -silent -print-to \"TestRawB\" " + file},
        // The folder's PDF program is the built-in tool: no print settings to pass.
        {dir + "SumatraPDF.exe", "内蔵PDF印刷機能", "devmode.dat", 0,
         "\"" + dir + "SumatraPDF.exe\" -silent -print-to \"TestRawB\" " + file},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Deleting the record first makes Calls show only this case's command line.
        DeleteFileA(recordPath_.c_str());
        // The folder's PDF program setting affects image printing. SumatraPDF gets its print
        // settings only when that setting is not the built-in PDF tool and options are not
        // disabled.
        Set("PDF印刷Prog", "path", c.pdfProgram);
        EXPECT_EQ(Print(c.program, c.printSettings, c.optionsDisabled), 0);
        // KoltImgPrint is started by its bare name, whatever folder was configured, and it takes
        // the file before the printer.
        EXPECT_EQ(Calls(), std::vector<std::string>{c.expected});
    }
    EXPECT_TRUE(platform_.Boxes().empty());
    EXPECT_TRUE(platform_.Sleeps().empty());
}

TEST_F(ImagePrintTest, BuiltInImagePrintingUsesTheDeviceModeOnlyWithTheBuiltInPdfTool)
{
    // Folder 3's device-mode file exists and PrintOptPageNumber3 selects page 2, so both calls
    // print page 2.
    const std::string devMode = SettingsFolder() + "devmode3.dat";
    WriteFileBytes(devMode, "dm");
    Set("プリンター", "PrintOptPageNumber3", "2");
    const std::string tail = " -scalex -1 -scaley -1 -printermargins -printer \"TestRawB\" "
                             "-firstpage 2 -lastpage 2 \"" + image_ + "\"";

    Set("PDF印刷Prog", "path", "内蔵PDF印刷機能");
    EXPECT_EQ(Print(kBuiltInImage, "devmode3.dat", 0, 3), 0);
    Set("PDF印刷Prog", "path", (TestProgramFolder() + "SumatraPDF.exe").c_str());
    // With SumatraPDF as the folder's PDF program, the built-in image print loads no device mode.
    // Its command keeps the double blank where that part would stand.
    EXPECT_EQ(Print(kBuiltInImage, "paper=A4,1x", 0, 3), 0);
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "KoltPdfPrint.exe -restoreprinter -loaddevmode " + devMode + tail,
                           "KoltPdfPrint.exe " + tail}));
}

TEST_F(ImagePrintTest, UnknownProgramNameCannotStart)
{
    // Because the match is case-sensitive, MSPaint.exe is an unknown kind just like Viewer.exe.
    // The back-end returns -1 and shows a box without starting anything.
    for (const char* program : {"C:\\Windows\\system32\\MSPaint.exe", "C:\\x\\Viewer.exe"}) {
        SCOPED_TRACE(program);
        EXPECT_EQ(Print(program), -1);
        EXPECT_EQ(BoxTexts().back(),
                  "画像印刷プログラムアプリケーションを起動できません。\n\"インストールパスを確認してください。");
    }
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(LogLines().size(), 2u);  // "印刷を開始 ・・・" comes before the start
}

TEST_F(ImagePrintTest, ExitCodes)
{
    // Only exit code 2 fails. Codes 3, 28 and 30 still count as printed but show a box naming the
    // error, while 1 and a negative code pass without a box.
    const ExitCodeCase cases[] = {
        {0, 0, nullptr},
        {1, 0, nullptr},
        {2, -1, "実行中です。"},
        {3, 0, "ERROR_PATH_NOT_FOUND"},
        {28, 0, "SE_ERR_DDETIMEOUT"},
        {30, 0, "SE_ERR_DDEBUSY"},
        {-1001, 0, nullptr},
    };
    // Both program kinds map exit codes in the same way.
    for (const char* program : {"KoltImgPrint.exe", "SumatraPDF.exe"}) {
        for (const ExitCodeCase& c : cases) {
            SCOPED_TRACE(std::string(program) + " " + std::to_string(c.exitCode));
            SetExitCode(c.exitCode);
            // Boxes pile up across cases, so only those shown after this print are compared.
            size_t boxesBefore = platform_.Boxes().size();
            EXPECT_EQ(Print(TestProgramFolder() + program), c.result);
            EXPECT_EQ(BoxTextsSince(boxesBefore), OneBoxOrNone(c.box));
        }
    }
}

TEST_F(ImagePrintTest, WaitAndStartNotes)
{
    // Wait is given in seconds, so 3 becomes one 3000 ms sleep. The wait note is logged before the
    // start line, and that line's size 4 is the byte count of "JFIF".
    Set("Image印刷Prog", "Wait", "3");
    EXPECT_EQ(Print(TestProgramFolder() + "KoltImgPrint.exe"), 0);
    EXPECT_EQ(platform_.Sleeps(), std::vector<DWORD>{3000});
    EXPECT_EQ(LogLines(), (std::vector<std::string>{
                              InfoLine(kPrinter, "印刷まで 3 秒間待機 ・・・", image_),
                              SizeLine(kPrinter, "印刷を開始 ・・・", image_, 4)}));

    // 601 is outside 0 to 600. The back-end warns with a box, records no further sleep beyond the
    // first 3000, and still prints with result 0.
    Set("Image印刷Prog", "Wait", "601");
    EXPECT_EQ(Print(TestProgramFolder() + "KoltImgPrint.exe"), 0);
    EXPECT_EQ(platform_.Sleeps(), std::vector<DWORD>{3000});
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                              "警告：ファイル検知後、印刷開始までの待機時間は 0 ～ 600(秒) の値を設定してください。"});
}

TEST_F(ImagePrintTest, UnreadableImageIsPrintedAllTheSame)
{
    // For a path with no file behind it, the logged size is 0 and the program is still started
    // once.
    image_ = temp_.File("missing.png");
    EXPECT_EQ(Print(TestProgramFolder() + "KoltImgPrint.exe"), 0);
    EXPECT_EQ(LogLines(), std::vector<std::string>{SizeLine(kPrinter, "印刷を開始 ・・・", image_, 0)});
    EXPECT_EQ(Calls().size(), 1u);
}

}  // namespace
