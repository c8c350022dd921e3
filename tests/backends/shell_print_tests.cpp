// Shell printing through a test association in the Wine prefix, and the spooler wait through
// scripted queues (Wine's own spooler lists no jobs).
#include <gtest/gtest.h>

#include <windows.h>
#include <winspool.h>

#include "tests/backends/backend_fixture.h"
#include "tray/backends/shell_print.h"

namespace {

// Printer name handed to PrintWithShell and WaitForSpooledJobs; the fake platform serves its
// queue, so the name only has to match what the backend opens.
const char kPrinter[] = "TestRawA";
// Every test extension points at this ProgId, so its shell\print and shell\open commands decide
// which verb ShellTarget.exe records.
const char kProgId[] = "OvelinTest.Document";

// Creates or opens the key under HKEY_CLASSES_ROOT and writes its default (unnamed) value as
// REG_SZ; ASSERT_EQ in a void function returns at once on failure, so a failed create never
// reaches the write.
void SetRegistryText(const std::string& key, const char* value)
{
    HKEY handle = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                              &handle, nullptr),
              ERROR_SUCCESS);
    // The size passed must count the terminating zero for REG_SZ, hence strlen + 1.
    RegSetValueExA(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                   static_cast<DWORD>(strlen(value) + 1));
    RegCloseKey(handle);
}

// Every extension used here opens and prints with the fake, which records the verb. Wine's
// shell reads associations from HKEY_CLASSES_ROOT only, not from the user's Software\Classes.
void RegisterTestAssociation()
{
    const std::string classes;
    // Quoting the program path keeps a folder with blanks as one token when the shell expands the
    // command; "%1" is quoted for the same reason.
    const std::string target = "\"" + TestProgramFolder() + "ShellTarget.exe\"";
    // The backend chooses print or open per extension, so each extension
    // VerbFollowsTheLoweredExtension exercises must resolve to the same ProgId for the recorded
    // verb to be comparable.
    for (const char* extension : {".ovtest", ".mp3", ".mp4v", ".wav", ".mpeg", ".flac"})
        SetRegistryText(classes + extension, kProgId);
    // Records "print" and the quoted path, which the tests compare with Target() + " print
    // \"file\"".
    SetRegistryText(classes + kProgId + "\\shell\\print\\command",
                    (target + " print \"%1\"").c_str());
    // The open verb records "open", telling apart the extensions the backend opens rather than
    // prints.
    SetRegistryText(classes + kProgId + "\\shell\\open\\command",
                    (target + " open \"%1\"").c_str());
}

// Owner name for Own() jobs, so the spooler wait sees them as the caller's own; GetUserNameA
// writes the name and its terminating zero into the buffer.
std::string CurrentUser()
{
    char name[257] = "";
    DWORD size = sizeof name;
    GetUserNameA(name, &size);
    return name;
}

// SetUpTestSuite runs once before the first test of the suite, so the association exists for every
// ShellPrintTest case.
class ShellPrintTest : public BackendTest {
protected:
    static void SetUpTestSuite() { RegisterTestAssociation(); }

    // Must match the quoted target written by RegisterTestAssociation, since recorded calls start
    // with it.
    std::string Target() const { return "\"" + TestProgramFolder() + "ShellTarget.exe\""; }
};

// The print verb sleeps 2000 ms, then makes one spooler pass that sleeps 3000 ms after listing the
// queue (empty here), then sleeps 2000 ms more.
TEST_F(ShellPrintTest, PrintVerbWaitsForTheQueue)
{
    const std::string file = MakeFile("memo.ovtest", "text");
    // 0 is the success result of PrintWithShell.
    EXPECT_EQ(PrintWithShell(kPrinter, file.c_str()), 0);
    EXPECT_EQ(WaitForCalls(1), std::vector<std::string>{Target() + " print \"" + file + "\""});
    // 2 s, one pass over the empty queue, 2 s.
    EXPECT_EQ(platform_.Sleeps(), (std::vector<DWORD>{2000, 3000, 2000}));
    // A single listing that asked for at most 24 jobs.
    EXPECT_EQ(platform_.JobCountsAsked(), std::vector<DWORD>{24});
    EXPECT_TRUE(platform_.Boxes().empty());
}

TEST_F(ShellPrintTest, VerbFollowsTheLoweredExtension)
{
    struct Case {
        const char* name;
        const char* verb;
    } cases[] = {
        {"song.MP3", "open"},  {"clip.mp4v", "open"}, {"a.FLAC", "open"},
        {"tone.wav", "print"}, {"film.mpeg", "print"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the record file makes each case see only its own call.
        DeleteFileA(recordPath_.c_str());
        const std::string file = MakeFile(c.name, "data");
        EXPECT_EQ(PrintWithShell(kPrinter, file.c_str()), 0);
        EXPECT_EQ(WaitForCalls(1),
                  std::vector<std::string>{Target() + " " + c.verb + " \"" + file + "\""});
    }
}

// The open verb does no spooler pass; it sleeps the Macro value once and writes that value back to
// Ovelin.ini.
TEST_F(ShellPrintTest, OpenVerbWaitsMacroSecondsAndStoresTheDefault)
{
    const std::string file = MakeFile("song.mp3", "data");
    EXPECT_EQ(PrintWithShell(kPrinter, file.c_str()), 0);
    // 15000 ms: one wait of 15 s with no 2000 ms steps around it.
    EXPECT_EQ(platform_.Sleeps(), std::vector<DWORD>{15000});
    char macro[16] = "";
    GetPrivateProfileStringA("Office印刷", "Macro", "", macro, sizeof macro,
                             (SettingsFolder() + "Ovelin.ini").c_str());
    EXPECT_STREQ(macro, "15");
    EXPECT_TRUE(platform_.JobCountsAsked().empty());
    // Waiting for the launched target keeps its record from leaking into a later test.
    WaitForCalls(1);
}

// Values outside 5 to 120 raise a warning box yet are still used: "200" sleeps 200000 ms and "3"
// sleeps 3000 ms, while "-5" sleeps not at all.
TEST_F(ShellPrintTest, MacroOutOfRangeWarnsAndIsUsed)
{
    const char kWarning[] = "Office の Macro の実行待機時間の設定は 5～120秒にしてください。";
    struct Case {
        const char* macro;
        std::vector<DWORD> sleeps;
    } cases[] = {
        {"200", {200000}},
        {"3", {3000}},
        {"-5", {}},  // a negative wait would last some 49 days: none at all
    };
    const std::string file = MakeFile("song.mp3", "data");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.macro);
        Set("Office印刷", "Macro", c.macro);
        // Counts taken before the call let each case check only what its own call added.
        size_t sleepsBefore = platform_.Sleeps().size();
        size_t boxesBefore = platform_.Boxes().size();
        EXPECT_EQ(PrintWithShell(kPrinter, file.c_str()), 0);
        std::vector<DWORD> sleeps = platform_.Sleeps();
        // Takes the sleeps from sleepsBefore onward, i.e. only this case's.
        EXPECT_EQ(std::vector<DWORD>(sleeps.begin() + sleepsBefore, sleeps.end()), c.sleeps);
        ASSERT_EQ(platform_.Boxes().size(), boxesBefore + 1);
        EXPECT_EQ(platform_.Boxes().back().text, kWarning);
        EXPECT_EQ(platform_.Boxes().back().type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
    }
    // The print verb warns as well.
    const std::string printed = MakeFile("memo.ovtest", "text");
    EXPECT_EQ(PrintWithShell(kPrinter, printed.c_str()), 0);
    // Three macro cases plus the print call give four warning boxes.
    EXPECT_EQ(platform_.Boxes().size(), 4u);
    // Four shell calls were started in this test: three opens and one print.
    WaitForCalls(4);
}

// A Wait of 4 puts a 4000 ms sleep and an info log line ahead of the usual 2000, 3000, 2000.
TEST_F(ShellPrintTest, WaitBeforeTheShellCall)
{
    const std::string file = MakeFile("memo.ovtest", "text");
    Set("その他の設定", "Wait", "4");
    EXPECT_EQ(PrintWithShell(kPrinter, file.c_str()), 0);
    EXPECT_EQ(platform_.Sleeps(), (std::vector<DWORD>{4000, 2000, 3000, 2000}));
    EXPECT_EQ(LogLines(),
              std::vector<std::string>{InfoLine(kPrinter, "印刷まで 4 秒間待機 ・・・", file)});

    // 601 lies above the 0 to 600 range the box names.
    Set("その他の設定", "Wait", "601");
    EXPECT_EQ(PrintWithShell(kPrinter, file.c_str()), 0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                              "警告：ファイル検知後、印刷開始までの待機時間は 0 ～ 600(秒) の値を設定してください。"});
    // 4 sleeps from the first call plus 3 from the second make 7, so the out-of-range wait adds no
    // sleep of its own.
    EXPECT_EQ(platform_.Sleeps().size(), 7u);
    WaitForCalls(2);
}

// An extension with no association returns 1002 quietly: no box and no wait.
TEST_F(ShellPrintTest, NoAssociationIsNotPrintableWithoutABox)
{
    const std::string file = MakeFile("data.ovnone", "data");
    EXPECT_EQ(PrintWithShell(kPrinter, file.c_str()), 1002);
    EXPECT_TRUE(platform_.Boxes().empty());
    EXPECT_TRUE(platform_.Sleeps().empty());
}

// A path in a missing folder returns the shell's own error code and shows the system text in a box
// whose caption names ShellExecute; nothing is slept.
TEST_F(ShellPrintTest, OtherShellFailureShowsTheSystemTextAndReturnsTheCode)
{
    const std::string missing = temp_.File("gone\\memo.ovtest");
    int result = PrintWithShell(kPrinter, missing.c_str());
    EXPECT_TRUE(result == ERROR_FILE_NOT_FOUND || result == ERROR_PATH_NOT_FOUND) << result;
    ASSERT_EQ(platform_.Boxes().size(), 1u);
    EXPECT_EQ(platform_.Boxes()[0].caption, "オヴェリン - ShellExecute");
    EXPECT_FALSE(platform_.Boxes()[0].text.empty());
    EXPECT_TRUE(platform_.Sleeps().empty());
}

// Own() builds a job for the current user, marking whether a status text is set; Other() builds a
// job for another user with no text.
class SpoolerWaitTest : public BackendTest {
protected:
    FakeJob Own(DWORD status, const char* statusText = nullptr)
    {
        return {CurrentUser(), status, statusText != nullptr, statusText ? statusText : ""};
    }
    static FakeJob Other(DWORD status) { return {"someone", status, false, ""}; }
};

// A listing with none of these jobs ends the wait after its single 3000 ms sleep, so the second
// scripted listing, whose own spooling job would hold the wait, is never reached.
TEST_F(SpoolerWaitTest, OnlyOwnJobsInPureSpoolingStateHoldTheWait)
{
    struct Case {
        const char* what;
        std::vector<FakeJob> jobs;
    } cases[] = {
        {"other users' jobs", {Other(JOB_STATUS_SPOOLING), Other(JOB_STATUS_SPOOLING)}},
        {"own job with a status text", {Own(JOB_STATUS_SPOOLING, "Spooling")}},
        {"own job spooling and printing", {Own(JOB_STATUS_SPOOLING | JOB_STATUS_PRINTING)}},
        {"own job spooling and paused", {Own(JOB_STATUS_SPOOLING | JOB_STATUS_PAUSED)}},
        {"own job printing", {Own(JOB_STATUS_PRINTING)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        size_t sleepsBefore = platform_.Sleeps().size();
        // The first listing is the case's jobs; the second is the one that would hold the wait.
        platform_.ScriptQueue({{c.jobs}, {{Own(JOB_STATUS_SPOOLING)}}});
        EXPECT_EQ(WaitForSpooledJobs(kPrinter), 1);
        EXPECT_EQ(platform_.Sleeps().size(), sleepsBefore + 1);
    }
    EXPECT_TRUE(platform_.Boxes().empty());
}

// Each successful listing is followed by a 3000 ms sleep; five holding listings and the one that
// releases make six.
TEST_F(SpoolerWaitTest, OwnSpoolingJobHoldsThePassesUntilItLeaves)
{
    const std::vector<FakeJob> spooling = {Other(JOB_STATUS_PRINTING), Own(JOB_STATUS_SPOOLING)};
    platform_.ScriptQueue({{spooling}, {spooling}, {spooling}, {spooling}, {spooling},
                           {{Own(JOB_STATUS_PRINTING)}}});
    EXPECT_EQ(WaitForSpooledJobs(kPrinter), 1);
    EXPECT_EQ(platform_.Sleeps(), std::vector<DWORD>(6, 3000));
}

// 24 other users' jobs fill the listing, so the own spooling job in 25th place is never seen and
// one pass ends the wait.
TEST_F(SpoolerWaitTest, OnlyTheFirstTwentyFourJobsAreLookedAt)
{
    std::vector<FakeJob> queue(24, Other(JOB_STATUS_SPOOLING));
    queue.push_back(Own(JOB_STATUS_SPOOLING));  // the 25th
    platform_.ScriptQueue({{queue}, {queue}});
    EXPECT_EQ(WaitForSpooledJobs(kPrinter), 1);
    EXPECT_EQ(platform_.Sleeps(), std::vector<DWORD>{3000});
    EXPECT_EQ(platform_.JobCountsAsked(), std::vector<DWORD>{24});
}

TEST_F(SpoolerWaitTest, ListingFailureEndsTheWaitWithABox)
{
    // The true flag scripts the listing to fail; the wait returns 0 before any sleep and shows one
    // error box.
    platform_.ScriptQueue({{{Own(JOB_STATUS_SPOOLING)}, true}});
    EXPECT_EQ(WaitForSpooledJobs(kPrinter), 0);
    ASSERT_EQ(platform_.Boxes().size(), 1u);
    EXPECT_EQ(platform_.Boxes()[0].text, "EnumJobs failed.");
    EXPECT_EQ(platform_.Boxes()[0].caption, "オヴェリン");
    EXPECT_EQ(platform_.Boxes()[0].type,
              static_cast<UINT>(MB_TOPMOST | MB_TASKMODAL | MB_ICONERROR));
    EXPECT_EQ(platform_.Boxes()[0].language, 17);
    EXPECT_TRUE(platform_.Sleeps().empty());
}

TEST_F(SpoolerWaitTest, PrinterThatCannotBeOpened)
{
    // A printer that cannot be opened returns 0 with a box captioned by the printer name.
    EXPECT_EQ(WaitForSpooledJobs("No Such Printer"), 0);
    ASSERT_EQ(platform_.Boxes().size(), 1u);
    EXPECT_EQ(platform_.Boxes()[0].text, "OpenPrinter failed.");
    EXPECT_EQ(platform_.Boxes()[0].caption, "No Such Printer");
    EXPECT_EQ(platform_.Boxes()[0].language, 17);
    EXPECT_TRUE(platform_.Sleeps().empty());
}

// SpoolerWaitTest has no suite setup, so the association is registered here.
TEST_F(SpoolerWaitTest, PrintVerbHeldBySpoolingJobStillCountsAsPrinted)
{
    RegisterTestAssociation();
    const std::string file = MakeFile("memo.ovtest", "text");
    platform_.ScriptQueue({{{Own(JOB_STATUS_SPOOLING)}}, {{Own(JOB_STATUS_SPOOLING)}}});
    EXPECT_EQ(PrintWithShell(kPrinter, file.c_str()), 0);
    // Two holding listings plus the empty one that releases give three 3000 ms sleeps between the
    // 2000 ms steps, and PrintWithShell still returns 0.
    EXPECT_EQ(platform_.Sleeps(), (std::vector<DWORD>{2000, 3000, 3000, 3000, 2000}));
    WaitForCalls(1);
}

}  // namespace
