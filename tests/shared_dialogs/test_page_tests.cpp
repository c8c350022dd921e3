// The PDF test page of the print-detail dialog, with the fake program as SumatraPDF.exe beside
// the test: its command line byte for byte with the switch off and on, the print-settings text
// as one argument, the exit codes, the refused virtual printers and the failure boxes.
#include <gtest/gtest.h>

#include "common/settings_schema.h"
#include "shared_dialogs/print_opt.h"
#include "tests/shared_dialogs/open_dialog.h"
#include "tests/shared_dialogs/option_fixture.h"
#include "tests/support/argument_split.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace schema::printer;

// Fixture that points the PDF program at SumatraPDF.exe in ProgramFolder; RecordedRuns then
// returns the command lines that fake program received.
class TestPageTest : public OptionDialogTest {
protected:
    const SumatraDetailIds& Ids() const { return Profile().sumatra->ids; }

    void SetUp() override
    {
        OptionDialogTest::SetUp();
        sumatra_ = ProgramFolder() + "SumatraPDF.exe";
        Write(schema::pdf::kSection, schema::pdf::kPath, sumatra_);
    }
    void TearDown() override
    {
        ::DeleteFileA(ExitFile().c_str());
        OptionDialogTest::TearDown();
    }

    std::string ExitFile() const { return ProgramFolder() + "SumatraPDF.exit"; }
    // The ASSERT inside this void helper only returns from ExitWith; the calling test goes on
    // running.
    void ExitWith(int code) { ASSERT_TRUE(WriteFileBytes(ExitFile(), std::to_string(code))); }

    // Opens the folder's dialog, lets `beforePrint` act on it, presses the test-page button
    // and closes the dialog.
    void PrintTestPage(int folder, const std::function<void(HWND)>& beforePrint = nullptr)
    {
        OpenDialog<CPrintOpt> dialog(*Profile().sumatra, folder);
        dialog.whileOpen = [&](HWND d) {
            // A null beforePrint goes straight to the test-page button.
            if (beforePrint) beforePrint(d);
            Click(d, Ids().testPageButton);
            // Cancel rather than OK, so the dialog saves nothing; the first test checks this at
            // its end.
            Click(d, IDCANCEL);
        };
        // The dialog stays open after the test page: the Cancel closes it.
        EXPECT_EQ(IDCANCEL, dialog.DoModal());
    }
    // The quoted test-page path that ends every expected command line.
    std::string TestPage() const { return "\"" + ProgramFolder() + "TestPrint.pdf\""; }
    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const RecordedBox& box : platform_.Boxes()) texts.push_back(box.text);
        return texts;
    }
    // The boxes shown before SumatraPDF starts: the command line in the settings program.
    std::vector<std::string> CommandBox(const std::string& command) const
    {
        // Profiles that show the command line first expect it as the first box; other profiles
        // expect none.
        return Profile().showsTestPageCommand ? std::vector<std::string>{command}
                                              : std::vector<std::string>{};
    }

    // Full path of the fake program, set in SetUp and used to build the expected command lines.
    std::string sumatra_;
};

TEST_F(TestPageTest, PrintsWithTheOptionsTheDialogShowsAndReportsTheExitCode)
{
    struct Case {
        int exitCode;
        std::vector<std::string> after;  // boxes after the start
    };
    // Exit codes 0 and 3 both report a print; 1 reports a failure; 2 shows a running message
    // before the print message.
    const Case cases[] = {
        {0, {"プリンター ：Test Printer に印刷しました。"}},
        {1, {"プリンター ：Test Printer に正しく印刷できませんでした。"}},
        {2, {"実行中です。", "プリンター ：Test Printer に印刷しました。"}},
        {3, {"プリンター ：Test Printer に印刷しました。"}},
    };
    const int folder = Profile().folders.back();
    Write(kSection, KeyOf(kName, folder), "Test Printer");
    // Options changed in the dialog and not saved are those printed.
    Write(kSection, KeyOf(kPrintOpt, folder), "paper=A4,2x,fit");
    // The stored 2x and fit stay, while the typed A5 and 1-2 and the clicked monochrome replace
    // their parts. All pages adds no word, so simplex follows 1-2 directly.
    const std::string command = "\"" + sumatra_ + "\" -silent -print-to \"Test Printer\"" +
                                " -print-settings \"paper=A5,2x,1-2,simplex,fit,monochrome\" " +
                                TestPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exitCode);
        ExitWith(c.exitCode);
        // The recordings build up across cases, so each case checks only what it added after these
        // counts.
        const size_t runsBefore = RecordedRuns().size();
        const size_t boxesBefore = platform_.Boxes().size();
        const size_t startsBefore = platform_.Started().size();
        const size_t sleepsBefore = platform_.Sleeps().size();
        PrintTestPage(folder, [&](HWND d) {
            Type(d, Ids().paperCombo, "A5");
            Type(d, Ids().pagesEdit, "1-2");
            Click(d, Ids().monochrome);
        });
        const auto runs = RecordedRuns();
        ASSERT_EQ(runsBefore + 1, runs.size());
        EXPECT_EQ(command, runs.back());
        std::vector<std::string> expected = CommandBox(command);
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        const auto boxes = platform_.Boxes();
        std::vector<std::string> shown;
        for (size_t i = boxesBefore; i < boxes.size(); ++i) {
            shown.push_back(boxes[i].text);
            // Every box here has this caption, MB_OK, no owner, language 0, and is not an app box.
            EXPECT_EQ("オヴェリン", boxes[i].caption);
            EXPECT_EQ(static_cast<UINT>(MB_OK), boxes[i].type);
            EXPECT_EQ(nullptr, boxes[i].owner);
            EXPECT_EQ(0, boxes[i].language);
            EXPECT_FALSE(boxes[i].appBox);
        }
        EXPECT_EQ(expected, shown);
        const auto started = platform_.Started();
        ASSERT_EQ(startsBefore + 1, started.size());
        EXPECT_EQ(SW_SHOWMINIMIZED, started.back().show);
        const auto sleeps = platform_.Sleeps();
        // Exactly one sleep of 2000 is recorded for each test page.
        EXPECT_EQ(std::vector<DWORD>{2000},
                  std::vector<DWORD>(sleeps.begin() + static_cast<long>(sleepsBefore), sleeps.end()));
    }
    // Nothing was written.
    EXPECT_EQ("paper=A4,2x,fit", Read(kSection, KeyOf(kPrintOpt, folder)));
}

TEST_F(TestPageTest, WithTheSwitchOnNoPrintSettingsArePassed)
{
    const int folder = Profile().folders.front();
    Write(kSection, KeyOf(kName, folder), "TestPDF");
    Write(kSection, KeyOf(kPrintOpt, folder), "paper=A3,3x,odd");
    Write(kSection, KeyOf(kPrintOptDisable, folder), "1");
    PrintTestPage(folder);
    // With the switch on, the whole -print-settings pair is left out and one blank comes before
    // the test page.
    const std::string command = "\"" + sumatra_ + "\" -silent -print-to \"TestPDF\" " + TestPage();
    EXPECT_EQ(std::vector<std::string>{command}, RecordedRuns());
}

// The print-settings text reaches SumatraPDF as one argument, also when a paper or tray name
// with a blank stands between quotation marks inside it.
TEST_F(TestPageTest, ThePrintSettingsArriveAsOneArgument)
{
    struct Case {
        const char* paper;  // typed into the paper box
        const char* stored;
        std::string argument;
        std::string onTheLine;  // as it stands on the command line
    };
    // In the second case the typed B5 JIS replaces A4 and the stored quoted tray is kept; on the
    // command line each inner quotation mark becomes backslash-quote, so the splitter keeps the
    // text as one argument.
    const Case cases[] = {
        {"A4", "paper=A4,2x,1-3", "paper=A4,2x,1-3,simplex,shrink,color",
         " -print-settings \"paper=A4,2x,1-3,simplex,shrink,color\" "},
        {"B5 JIS", "paper=A4,1x,bin=\"Upper Tray\"",
         "paper=\"B5 JIS\",1x,simplex,shrink,color,bin=\"Upper Tray\"",
         " -print-settings \"paper=\\\"B5 JIS\\\",1x,simplex,shrink,color,bin=\\\"Upper Tray\\\"\" "},
    };
    const int folder = Profile().folders.front();
    Write(kSection, KeyOf(kName, folder), "Test Printer");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Write(kSection, KeyOf(kPrintOpt, folder), c.stored);
        // Forgetting earlier runs makes runs[0] the run of this case.
        ForgetRecordedRuns();
        PrintTestPage(folder, [&](HWND d) { Type(d, Ids().paperCombo, c.paper); });
        const auto runs = RecordedRuns();
        ASSERT_EQ(1u, runs.size());
        const std::vector<std::string> split = SplitArguments(runs[0]);
        // The seven arguments are the program, -silent, -print-to, the printer, -print-settings,
        // the settings text and the test page.
        ASSERT_EQ(7u, split.size());
        EXPECT_EQ("Test Printer", split[3]);
        EXPECT_EQ("-print-settings", split[4]);
        EXPECT_EQ(c.argument, split[5]);
        EXPECT_NE(std::string::npos, runs[0].find(c.onTheLine)) << runs[0];
    }
}

TEST_F(TestPageTest, VirtualPrintersThatCannotPrintAPdfAreRefused)
{
    struct Case {
        const char* printer;
        const char* refusal;  // nullptr: printed
    };
    // Only the exact names are refused; an added " (2)" or a change of letter case prints.
    const Case cases[] = {
        {"Microsoft Print to PDF",
         "PDFファイルの印刷に「Microsoft Print to PDF」を指定できません。"},
        {"Microsoft XPS Document Writer",
         "PDFファイルの印刷に「Microsoft XPS Document Writer」を指定できません。"},
        {"Microsoft Print to PDF (2)", nullptr},
        {"microsoft print to pdf", nullptr},
    };
    const int folder = Profile().folders.front();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printer);
        Write(kSection, KeyOf(kName, folder), c.printer);
        const size_t runsBefore = RecordedRuns().size();
        const size_t boxesBefore = platform_.Boxes().size();
        PrintTestPage(folder);
        // A refused printer starts no run; only one error box is added.
        EXPECT_EQ(runsBefore + (c.refusal ? 0 : 1), RecordedRuns().size());
        if (!c.refusal) continue;
        const auto boxes = platform_.Boxes();
        ASSERT_EQ(boxesBefore + 1, boxes.size());
        EXPECT_EQ(c.refusal, boxes.back().text);
        EXPECT_EQ("オヴェリン", boxes.back().caption);
        EXPECT_EQ(static_cast<UINT>(MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_TOPMOST),
                  boxes.back().type);
        EXPECT_EQ(17, boxes.back().language);
        EXPECT_EQ(nullptr, boxes.back().owner);
    }
}

TEST_F(TestPageTest, NothingStartsWithoutAPrinterOrAProgram)
{
    const int folder = Profile().folders.front();
    // The fresh fixture has no printer name, which gives the first box.
    PrintTestPage(folder);  // no printer
    Write(kSection, KeyOf(kName, folder), "TestPDF");
    // An empty program path gives the second box.
    Write(schema::pdf::kSection, schema::pdf::kPath, "");
    PrintTestPage(folder);  // no PDF program
    EXPECT_TRUE(RecordedRuns().empty());
    const auto boxes = platform_.Boxes();
    ASSERT_EQ(2u, boxes.size());
    EXPECT_TRUE(boxes[0].appBox);
    EXPECT_EQ("プリンターの名前が設定されていません.", boxes[0].text);
    EXPECT_TRUE(boxes[1].appBox);
    EXPECT_EQ("PDF印刷Prog のパスが見つかりません。", boxes[1].text);
}

TEST_F(TestPageTest, AProgramThatCannotStartIsReported)
{
    const int folder = Profile().folders.front();
    Write(kSection, KeyOf(kName, folder), "TestPDF");
    // A path in a missing subfolder, so the program cannot start.
    const std::string missing = ProgramFolder() + "nowhere\\SumatraPDF.exe";
    Write(schema::pdf::kSection, schema::pdf::kPath, missing);
    PrintTestPage(folder);
    const std::string command =
        "\"" + missing + "\" -silent -print-to \"TestPDF\" -print-settings "
        "\"paper=A4,1x,simplex,shrink,color\" " + TestPage();
    // The command box, where the profile shows one, still comes before the start-failure box.
    std::vector<std::string> expected = CommandBox(command);
    expected.push_back(Profile().testPageStartFailedText);
    EXPECT_EQ(expected, BoxTexts());
    EXPECT_EQ("オヴェリン", platform_.Boxes().back().caption);
    EXPECT_EQ(static_cast<UINT>(MB_OK), platform_.Boxes().back().type);
    // There is no sleep after a failed start.
    EXPECT_TRUE(platform_.Sleeps().empty());
}

// The test page's options text has a fixed room; a longer one is refused, not cut.
TEST_F(TestPageTest, OptionsBeyondTheTestPagesRoomAreRefused)
{
    const int folder = Profile().folders.front();
    Write(kSection, KeyOf(kName, folder), "TestPDF");
    const size_t limit = Profile().testPageTextMax;
    const std::string head = "paper=A4,1x,";
    const std::string tail = ",simplex,shrink,color";
    // fits makes the composed text exactly the limit, and over makes it one byte longer.
    const std::string fits(limit - head.size() - tail.size(), '1');
    const std::string over = fits + "1";
    // The refusal happens before anything starts, and one app box names the limit.
    PrintTestPage(folder, [&](HWND d) { Type(d, Ids().pagesEdit, over.c_str()); });
    EXPECT_TRUE(RecordedRuns().empty());
    ASSERT_EQ(1u, platform_.Boxes().size());
    EXPECT_TRUE(platform_.Boxes()[0].appBox);
    EXPECT_EQ("印刷の詳細設定が長すぎます (" + std::to_string(limit) +
                  " バイトまで)。\n用紙サイズやページ指定を短くしてください。",
              platform_.Boxes()[0].text);

    // With the switch on the text is not passed, and so not refused.
    PrintTestPage(folder, [&](HWND d) {
        Type(d, Ids().pagesEdit, over.c_str());
        Click(d, Ids().disableAllCheck);
    });
    // The first call started nothing, so this single run is the one made with the switch on.
    EXPECT_EQ(1u, RecordedRuns().size());
}

}  // namespace
