// User print commands from Command.ini: the lookup by extension, the placeholders, the
// replacing printer, the exit codes and the limits on the printer field and the command line.
#include <gtest/gtest.h>

#include <cstring>

#include "common/settings_schema.h"
#include "tests/backends/backend_fixture.h"
#include "tray/backends/user_command.h"

namespace {

// The file name carries a double-byte character, a blank and an upper-case extension; printer_ is
// a writable buffer because PrintWithCommand can replace the printer in it.
class UserCommandTest : public BackendTest {
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        file_ = MakeFile("見積 書.PDF");
        tool_ = TestProgramFolder() + "UserTool.exe";
        std::strcpy(printer_, "TestRawA");
    }

    // Passes the fixture's printer buffer, so a replacing printer from Command.ini shows up in
    // printer_ afterwards.
    int Run(const std::string& commandTemplate)
    {
        return PrintWithCommand(printer_, commandTemplate.c_str(), file_.c_str());
    }

    std::string file_;
    std::string tool_;
    // Sized schema::kPathSize, the size PrintWithCommand may write a replacing printer name into.
    char printer_[schema::kPathSize];
};

// ".PDF" finds the ".pdf" entry and returns 10 with the template copied; a path with no extension
// or with no entry returns 0 and leaves an empty string, even over the earlier text.
TEST_F(UserCommandTest, TemplateIsFoundByExtensionWithoutRegardToCase)
{
    SetCommand(".pdf", "tool %file");
    char commandTemplate[schema::kPathSize] = "old";
    EXPECT_EQ(GetUserCommand(file_.c_str(), commandTemplate), 10);
    EXPECT_STREQ(commandTemplate, "tool %file");
    EXPECT_EQ(GetUserCommand((temp_.path() + "\\noextension").c_str(), commandTemplate), 0);
    EXPECT_EQ(GetUserCommand((temp_.path() + "\\a.txt").c_str(), commandTemplate), 0);
    EXPECT_STREQ(commandTemplate, "");
}

// Only the first and last quotation marks go; the inner pair around the tool path stays.
TEST_F(UserCommandTest, QuotedTemplateLosesItsOuterQuotationMarks)
{
    SetCommand(".pdf", "\"C:\\Tools\\print.exe\" /p \"%file\"");
    char commandTemplate[schema::kPathSize];
    GetUserCommand(file_.c_str(), commandTemplate);
    EXPECT_STREQ(commandTemplate, "C:\\Tools\\print.exe\" /p \"%file");
}

// Each lower-case %file and %printer is replaced by its value in quotation marks, even when
// placeholders touch, while %FILE stays as text.
TEST_F(UserCommandTest, PlaceholdersAreReplacedByQuotedValues)
{
    const std::string tool = "\"" + tool_ + "\"";
    const std::string file = "\"" + file_ + "\"";
    struct Case {
        std::string commandTemplate;
        std::string expected;
    } cases[] = {
        {tool + " %file", tool + " " + file},
        {tool + " -p %printer", tool + " -p \"TestRawA\""},
        {tool + " %file %printer %file", tool + " " + file + " \"TestRawA\" " + file},
        {tool + " %printer%file%FILE", tool + " \"TestRawA\"" + file + "%FILE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandTemplate);
        DeleteFileA(recordPath_.c_str());
        EXPECT_EQ(Run(c.commandTemplate), 0);
        EXPECT_EQ(Calls(), std::vector<std::string>{c.expected});
    }
    EXPECT_TRUE(platform_.Boxes().empty());
    EXPECT_TRUE(platform_.Sleeps().empty());
    // A successful run leaves no box, no sleep and no log line.
    EXPECT_TRUE(LogLines().empty());  // no wait and no start note
}

// With a % in the file path, a template run through cmd is refused with 1004 and a log line but no
// box; cmd is recognised as cmd, CMD.EXE, a full path to it, "cmd/c", or a .bat or .cmd program in
// any case.
TEST_F(UserCommandTest, ACommandThroughCmdIsRefusedForAPathHoldingPercent)
{
    file_ = MakeFile("x%CMDCMDLINE%&calc&.txt");
    struct Case {
        const char* commandTemplate;
        bool refused;
    } cases[] = {
        {"cmd /c UserTool.exe %file", true},
        {"CMD.EXE /C UserTool.exe %file", true},
        {"C:\\Windows\\System32\\cmd.exe /c UserTool.exe %file", true},
        {"cmd/c UserTool.exe %file", true},
        {"\"C:\\My Tools\\print.bat\" %file", true},
        {"C:\\Tools\\Print.CMD %file %printer", true},
        {"UserTool.exe %file", false},
        {"\"UserTool.exe\" -batch %file", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandTemplate);
        DeleteFileA(recordPath_.c_str());
        const int result = Run(c.commandTemplate);
        // A refused case returns 1004 and starts nothing; an allowed case starts exactly one call.
        EXPECT_EQ(c.refused ? 1004 : 0, result);
        EXPECT_EQ(c.refused ? 0u : 1u, Calls().size());
    }
    EXPECT_TRUE(platform_.Boxes().empty());
    const std::string refusal = ErrorLine(
        "NG!", "TestRawA", "パスに % を含むファイルには cmd で実行するユーザー定義印刷を行いません。",
        file_, 1004);
    // Six refused cases give six identical log lines.
    EXPECT_EQ(std::vector<std::string>(6, refusal), LogLines());
}

// Only lower-case placeholders count; a template with none returns -1 with the format box and
// starts nothing.
TEST_F(UserCommandTest, TemplateWithoutSmallPlaceholderIsRefused)
{
    EXPECT_EQ(Run("\"" + tool_ + "\" %FILE %Printer"), -1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"コマンドラインの書式が正しくありません。"});
    EXPECT_TRUE(Calls().empty());
}

TEST_F(UserCommandTest, PlaceholderIsNeverMatchedInsideADoubleByteCharacter)
{
    // "表" ends in the byte of a backslash; the search steps over it whole and still finds the
    // placeholder right after it.
    EXPECT_EQ(Run("\"" + tool_ + "\" 表%file"), 0);
    EXPECT_EQ(Calls(), std::vector<std::string>{"\"" + tool_ + "\" 表\"" + file_ + "\""});
}

// A "printer" entry in the command file overrides the caller's printer and is written back into
// printer_.
TEST_F(UserCommandTest, CommandFilePrinterReplacesTheCallersPrinter)
{
    SetCommand("printer", "TestRawB");
    EXPECT_EQ(Run("\"" + tool_ + "\" %printer"), 0);
    EXPECT_STREQ(printer_, "TestRawB");
    EXPECT_EQ(Calls(), std::vector<std::string>{"\"" + tool_ + "\" \"TestRawB\""});
}

// The inserted printer name is not searched again, so placeholders inside it stay as text.
TEST_F(UserCommandTest, PrinterNameHoldingAPlaceholderStaysText)
{
    SetCommand("printer", "Desk %file %printer");
    EXPECT_EQ(Run("\"" + tool_ + "\" %printer %file"), 0);
    EXPECT_EQ(Calls(), std::vector<std::string>{"\"" + tool_ + "\" \"Desk %file %printer\" \"" +
                                                file_ + "\""});
}

// Each case gives the tool's exit code, the expected result and the box text or none; exit code 2
// returns -1, the other codes with a box still return 0.
TEST_F(UserCommandTest, ExitCodes)
{
    const ExitCodeCase cases[] = {
        {0, 0, nullptr},       {1, 0, nullptr},
        {2, -1, "実行中です。"}, {5, 0, "SE_ERR_ACCESSDENIED"},
        {11, 0, "ERROR_BAD_FORMAT"}, {28, 0, "SE_ERR_DDETIMEOUT"},
        {29, 0, "SE_ERR_DDEFAIL"}, {99, 0, nullptr},
    };
    for (const ExitCodeCase& c : cases) {
        SCOPED_TRACE(c.exitCode);
        SetExitCode(c.exitCode);
        size_t boxesBefore = platform_.Boxes().size();
        EXPECT_EQ(Run("\"" + tool_ + "\" %file"), c.result);
        // Only boxes shown by this run are compared.
        EXPECT_EQ(BoxTextsSince(boxesBefore), OneBoxOrNone(c.box));
    }
}

// A program that cannot be started returns -1 with a box.
TEST_F(UserCommandTest, CommandThatCannotStart)
{
    EXPECT_EQ(Run("C:\\nowhere\\tool.exe %file"), -1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                              "ユーザー定義印刷アプリケーションプログラムを起動できません。\n\"インストールパスを確認してください。"});
}

// The printer limit counts its quotation marks: 125 bytes plus 2 give 127 and fit, while 126 plus
// 2 give 128 and are refused with -1.
TEST_F(UserCommandTest, PrinterLongerThanItsFieldIsRefusedWhenUsed)
{
    const std::string printer125(125, 'p');  // 127 bytes with its quotation marks: fits
    const std::string printer126(126, 'p');
    SetCommand("printer", printer125.c_str());
    EXPECT_EQ(Run("\"" + tool_ + "\" %printer"), 0);
    SetCommand("printer", printer126.c_str());
    EXPECT_EQ(Run("\"" + tool_ + "\" %printer"), -1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"ユーザー定義印刷のプリンター名が長すぎます。"});
    // Without %printer the long name is never inserted, so the run succeeds.
    EXPECT_EQ(Run("\"" + tool_ + "\" %file"), 0);  // not used: no limit to pass
    EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(UserCommandTest, CommandLineLongerThanItsBufferIsRefused)
{
    // The finished line must fit 2,048 bytes with its terminating zero.
    const std::string head = "\"" + tool_ + "\" %file ";
    // "%file" (5 bytes) becomes the file path plus its two quotation marks, giving the length of
    // the finished head.
    const size_t finishedHead = head.size() - 5 + file_.size() + 2;
    // Padding brings the finished line to exactly 2047 bytes, leaving one byte for the terminating
    // zero.
    const std::string fits = head + std::string(2047 - finishedHead, 'x');
    EXPECT_EQ(Run(fits), 0);
    EXPECT_EQ(Calls().at(0).size(), 2047u);
    // One byte more no longer fits and returns -1 with a box.
    EXPECT_EQ(Run(fits + "x"), -1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"ユーザー定義印刷のコマンドラインが長すぎます。"});
    // Only the fitting line was run.
    EXPECT_EQ(Calls().size(), 1u);
}

}  // namespace
