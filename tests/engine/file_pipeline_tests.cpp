/*
 * Drives ProcessFile end to end on single files in a watched folder. For each file it checks where
 * the file ends up, the log lines, pauses, message boxes, default-printer changes, mail body keys
 * and how often the fake user tool recorded a print. PipelineTest rebuilds its per-case settings
 * in PrepareCase, which NextCase runs, and Process hands ProcessFile buffers filled the way the
 * watch thread fills them. Table tests call NextCase before each case, and some build their own
 * FakePlatform so sleeps and boxes are counted per case.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <winspool.h>
#include <winioctl.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/bounded_text.h"
#include "common/settings_file.h"
#include "common/settings_schema.h"
#include "common/system_text.h"
#include "tests/engine/engine_fixture.h"
#include "tray/backends/readable_file.h"
#include "tray/engine/file_pipeline.h"
#include "tray/engine/printed_memory.h"

namespace {

// Folder 0 with the printer TestRawA, also recorded as the default printer, the move into
// 印刷済み as action, and Command.ini's user commands run by the fake program UserTool.exe,
// which records every start in a file.
class PipelineTest : public EngineTest {
protected:
    void PrepareCase() override
    {
        ConfigureFolder(0, folder_.path());
        settings_.Set("プリンター", "DefaultPrinter", Printer().c_str());
        settings_.Set("印刷済みファイル", "todo", "フォルダーに移動");
        char path[MAX_PATH];
        // Command.ini is deleted so that a case starts without user commands left over from the
        // case before.
        settings::SettingsFolderFile("Command.ini", path, "");
        commandFile_ = path;
        DeleteFileA(commandFile_.c_str());
        record_ = records_.File("calls.txt");
        DeleteFileA(record_.c_str());
        // The fake programs write their starts to the path in this variable; deleting the file
        // first makes Prints start at zero.
        SetEnvironmentVariableA("OVELIN_FAKE_RECORD", record_.c_str());
        // The process default printer starts equal to DefaultPrinter, so any later difference
        // comes from the pipeline.
        SetDefaultPrinterA(Printer().c_str());
    }
    void TearDown() override
    {
        // Unset so that programs started by later tests record nothing into this fixture's file.
        SetEnvironmentVariableA("OVELIN_FAKE_RECORD", nullptr);
        DeleteFileA(commandFile_.c_str());
        // Tests move the default to RawPrinterB, so it is put back before the next test.
        SetDefaultPrinterA(Printer().c_str());
        EngineTest::TearDown();
    }

    // ProcessFile with the watch thread's buffers as its first settings read leaves them; a
    // PDF is "printed" without a PDF program when `noPdfProgram` (the key is empty, so this
    // read knows none).
    int Process(const std::string& name, bool noPdfProgram = true)
    {
        // An empty value, not a deleted key, so this settings read knows no PDF program.
        if (noPdfProgram) settings_.Set("PDF印刷Prog", "path", "");
        CopyText(folderPath_, folder_.path().c_str());
        CopyText(printer_, Printer().c_str());
        // The PDF program buffer is always passed empty, while the image program buffer mirrors
        // the settings file.
        pdfProgram_[0] = '\0';
        CopyText(imageProgram_, settings_.Get("Image印刷Prog", "path").c_str());
        return ProcessFile(0, folderPath_, name.c_str(), printer_, pdfProgram_, imageProgram_);
    }
    void SetCommand(const char* key, const char* value)
    {
        WritePrivateProfileStringA("Command Line", key, value, commandFile_.c_str());
    }
    size_t Prints() const
    {
        std::string calls = ReadFileBytes(record_);
        // The fake tool writes one line per start, so the count of line feeds equals the number of
        // prints.
        return static_cast<size_t>(std::count(calls.begin(), calls.end(), '\n'));
    }
    size_t BoxesCaptioned(const std::string& caption) const
    {
        size_t count = 0;
        // The comparison adds 1 for each box whose caption matches and 0 otherwise.
        for (const auto& box : platform_.Boxes()) count += box.caption == caption;
        return count;
    }

    TempFolder records_;
    std::string record_;
    std::string commandFile_;
    char folderPath_[schema::kPathSize] = "";
    char printer_[schema::kPathSize] = "";
    char pdfProgram_[schema::kPathSize] = "";
    char imageProgram_[schema::kPathSize] = "";
};

}  // namespace

TEST_F(PipelineTest, TheSystemsOwnReasonsForNotPrinting)
{
    struct Case {
        const char* name;
        const char* content;
        const char* target;   // where the file ends
        const char* logName;  // the mail name in the final line
        // A finalCode of 1 logs "OK" with no error part; any other value logs "NG!" with that
        // number, for example 1012 for an empty text file.
        int finalCode;
        // When paused is true, exactly one 5000 ms sleep is expected.
        bool paused;
    } cases[] = {
        {"a.DB", "x", "Error\\a.DB", "a.db", 1, true},
        {"b.ini", "x", "Error\\b.ini", "b.ini", 1, true},
        {"c.lnk", "x", "Error\\c.lnk", "c.lnk", 1, true},
        {"d.TMP", "x", "Error\\d.TMP", "d.tmp", 1, true},
        {"e.partial", "x", "Error\\e.partial", "e.partial", 1, false},
        {"f.pdf~lock", "x", "Error\\f.pdf~lock", "f.pdf~lock", 1, false},
        {"g.crdownload", "x", "Error\\g.crdownload", "g.crdownload", 1, true},
        {"notes.txt", "", "Error\\notes.txt", "notes.txt", 1012, true},
        {"空.アTXT", "", "Error\\空.アTXT", "空.アtxt", 1012, true},
        {"Report.PDF", "%PDF", "印刷済み\\Report.PDF", "Report.pdf", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NextCase();
        FakePlatform platform;  // a fresh record of sleeps and boxes
        // Real processes are started, as SetUp does for platform_.
        platform.StartRealProcesses(true);
        ASSERT_TRUE(WriteFileBytes(File(c.name), c.content));
        EXPECT_EQ(1, Process(c.name));
        EXPECT_TRUE(FileExists(File(c.target)));
        EXPECT_FALSE(FileExists(File(c.name)));
        auto lines = LogLines();
        ASSERT_EQ(1u, lines.size());
        // The logged size is the content length, for example 0 for notes.txt and 4 for "%PDF".
        std::string size = std::to_string(std::string(c.content).size());
        // For example, a finalCode of 1012 gives the tail " Bytes, error = 1012\n".
        std::string tail = c.finalCode == 1 ? " Bytes\n"
                                            : " Bytes, error = " + std::to_string(c.finalCode) + "\n";
        // logName shows only the extension's ASCII letters lower-cased: "a.DB" is logged as
        // "a.db", "空.アTXT" as "空.アtxt" and "Report.PDF" as "Report.pdf".
        EXPECT_EQ(std::string(kStamp) + " \"" + (c.finalCode == 1 ? "OK" : "NG!") + "\", \"" +
                      Printer() + "\", フォルダーに移動, \"" + File(c.logName) + "\", " + size + tail,
                  lines[0]);
        // The .partial and ~lock names are refused without the 5000 ms pause; every other row
        // takes it.
        EXPECT_EQ(c.paused ? std::vector<DWORD>{5000} : std::vector<DWORD>{}, platform.Sleeps());
        EXPECT_TRUE(platform.Boxes().empty());
        EXPECT_EQ(0u, Prints());
    }
}

TEST_F(PipelineTest, PdfOnlyModeLeavesOfficeAndImageFilesAndRefusesTheRest)
{
    // PDFOnly stays at 1 for the whole test.
    settings_.Set("PDF印刷Prog", "PDFOnly", "1");
    SetCommand(".csv", "UserTool.exe %file");
    for (const char* name : {"memo.docm", "photo.JPG", "sheet.xlsx", "r.pdf", "table.csv", "a.zip"})
        ASSERT_TRUE(WriteFileBytes(File(name), "x"));
    // Office and image files are left in place with no log line and no pause.
    for (const char* name : {"memo.docm", "photo.JPG", "sheet.xlsx"}) {
        EXPECT_EQ(1, Process(name));
        EXPECT_TRUE(FileExists(File(name))) << name;
    }
    EXPECT_TRUE(LogLines().empty());
    EXPECT_TRUE(platform_.Sleeps().empty());

    EXPECT_EQ(1, Process("a.zip"));
    EXPECT_TRUE(FileExists(File("Error\\a.zip")));
    EXPECT_TRUE(platform_.Sleeps().empty());  // 1002 takes no pause
    EXPECT_EQ(1, Process("r.pdf"));
    EXPECT_TRUE(FileExists(File("印刷済み\\r.pdf")));
    EXPECT_EQ(1, Process("table.csv"));  // a user command comes first, even in PDF-only mode
    // r.pdf was moved without a recorded print, so this single print comes from the csv's user
    // command.
    EXPECT_EQ(1u, Prints());
    EXPECT_TRUE(FileExists(File("印刷済み\\table.csv")));
}

TEST_F(PipelineTest, TheDefaultPrinterIsChangedOnlyAroundPrintsOnIt)
{
    struct Case {
        const char* name;
        const char* imageProgram;
        const char* pdfOnly;
        // In this table, changed is true only for a .lnk outside PDF-only mode, an .emf, and a
        // .jpg with the second outside image program. PDFs, built-in image printing and the first
        // outside image program leave the default alone.
        bool changed;
    } cases[] = {
        {"a.pdf", "内蔵画像印刷機能", "0", false},
        {"A.PDF", "内蔵画像印刷機能", "0", false},
        {"x.lnk", "内蔵画像印刷機能", "1", false},
        {"p.jpg", "内蔵画像印刷機能", "0", false},
        {"p.JPEG", "C:\\Tools\\KoltImgPrint.exe", "0", false},
        {"x.lnk", "内蔵画像印刷機能", "0", true},
        {"p.jpg", "C:\\Tools\\mspaint.exe", "0", true},
        {"d.emf", "内蔵画像印刷機能", "0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.imageProgram);
        NextCase();
        // The recorded default cannot be put back, so every change shows the E006 box and
        // leaves the folder's printer as the default.
        settings_.Set("プリンター", "DefaultPrinter", "NoSuchPrinter");
        // The folder's printer becomes RawPrinterB, so a switch of the default shows up against
        // Printer().
        settings_.Set("プリンター", "name", RawPrinterB().c_str());
        settings_.Set("Image印刷Prog", "path", c.imageProgram);
        settings_.Set("PDF印刷Prog", "PDFOnly", c.pdfOnly);
        ASSERT_TRUE(WriteFileBytes(File(c.name), "x"));
        // E006 boxes from earlier cases stay in platform_, so only the difference from this count
        // is checked.
        size_t before = BoxesCaptioned("オヴェリン - E006");
        int result = Process(c.name);
        EXPECT_EQ(c.changed ? 1u : 0u, BoxesCaptioned("オヴェリン - E006") - before);
        // After E006 the default stays RawPrinterB; otherwise it is still Printer(), as set in
        // PrepareCase.
        EXPECT_EQ(c.changed ? RawPrinterB() : Printer(), DefaultPrinterName());
        // A result above 1 goes with exactly the cases where the default was changed and not
        // restored.
        EXPECT_EQ(c.changed, result > 1);
        EXPECT_EQ(c.changed, FileExists(File(c.name)));  // not disposed of after E006
    }
    // No case fails to make RawPrinterB the default.
    EXPECT_EQ(0u, BoxesCaptioned("オヴェリン - E004"));
}

TEST_F(PipelineTest, AFolderPrinterEqualToTheRecordedOneChangesNothing)
{
    ASSERT_TRUE(WriteFileBytes(File("x.lnk"), "x"));
    // The process default now differs from the recorded DefaultPrinter, but the folder printer
    // equals that recorded one. The pipeline therefore neither sets nor restores the default, and
    // RawPrinterB stays.
    SetDefaultPrinterA(RawPrinterB().c_str());  // whatever the process default is now
    EXPECT_EQ(1, Process("x.lnk"));
    EXPECT_EQ(RawPrinterB(), DefaultPrinterName());
    EXPECT_TRUE(FileExists(File("Error\\x.lnk")));
}

TEST_F(PipelineTest, APrinterThatCannotBecomeTheDefaultStopsTheFileWithE004)
{
    settings_.Set("プリンター", "name", "NoSuchPrinter");
    ASSERT_TRUE(WriteFileBytes(File("x.lnk"), "x"));
    int result = Process("x.lnk");
    auto boxes = platform_.Boxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("オヴェリン - E004", boxes[0].caption);
    // The box shows the system message for the returned code, so the result is a system error
    // number above 1.
    EXPECT_EQ(SystemErrorText(static_cast<DWORD>(result)), boxes[0].text);
    EXPECT_EQ(static_cast<UINT>(MB_OK), boxes[0].type);
    EXPECT_GT(result, 1);
    // A stop by E004 leaves the file in place, writes no log line and keeps the default printer.
    EXPECT_TRUE(FileExists(File("x.lnk")));
    EXPECT_TRUE(LogLines().empty());
    EXPECT_EQ(Printer(), DefaultPrinterName());
}

TEST_F(PipelineTest, AUserCommandPrinterEqualToTheRecordedDefaultStillPutsTheDefaultBack)
{
    settings_.Set("プリンター", "name", RawPrinterB().c_str());
    // %printer puts the command's own printer into its command line; the "printer" key names
    // Printer(), which is also the recorded default.
    SetCommand(".txt", "UserTool.exe %file %printer");
    SetCommand("printer", Printer().c_str());
    ASSERT_TRUE(WriteFileBytes(File("x.txt"), "text"));
    EXPECT_EQ(1, Process("x.txt"));
    EXPECT_EQ(1u, Prints());
    // Although the folder printer is RawPrinterB, the default ends as Printer(), and the log names
    // Printer() as the printer used.
    EXPECT_EQ(Printer(), DefaultPrinterName());
    auto lines = LogLines();
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(std::string(kStamp) + " \"OK\", \"" + Printer() + "\", フォルダーに移動, \"" +
                  File("x.txt") + "\", 4 Bytes\n",
              lines[0]);
}

TEST_F(PipelineTest, TheResultMailFollowsTheSwitches)
{
    struct Case {
        const char* sendMail;
        const char* errOnly;
        const char* name;
        const char* content;
        // When firstLineEnd is set, Body1 must be the time stamp followed by this text.
        const char* firstLineEnd;  // nullptr: no mail
    } cases[] = {
        {"1", "0", "R.PDF", "%PDF", " - プリンターに出力されました。"},
        {"1", "1", "R.PDF", "%PDF", nullptr},
        {"1", "1", "notes.txt", "", " - 印刷が失敗しました。"},
        {"1", "0", "e.partial", "x", nullptr},
        {"0", "0", "notes.txt", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sendMail) + c.errOnly + c.name);
        NextCase();
        settings_.Set("メール", "SendMail", c.sendMail);
        settings_.Set("メール", "ErrOnly", c.errOnly);
        // Both body keys are deleted, so "<missing>" proves that no mail body was written in this
        // case.
        settings_.Set("メール", "Body1", nullptr);
        settings_.Set("メール", "Body3", nullptr);
        ASSERT_TRUE(WriteFileBytes(File(c.name), c.content));
        Process(c.name);
        std::string body1 = settings_.Get("メール", "Body1");
        if (!c.firstLineEnd) {
            EXPECT_EQ("<missing>", body1);
        } else {
            EXPECT_EQ("2026/12/13 09:05:07" + std::string(c.firstLineEnd), body1);
            // Body3 lower-cases only the extension, so R.PDF becomes R.pdf while notes.txt stays
            // as it is.
            std::string lowered = std::string(c.name) == "R.PDF" ? "R.pdf" : c.name;
            EXPECT_EQ("ファイル名 : " + lowered, settings_.Get("メール", "Body3"));
        }
    }
}

TEST_F(PipelineTest, AMoveThatGivesUpSendsItsOwnMailWhateverErrOnlySays)
{
    settings_.Set("メール", "SendMail", "1");
    settings_.Set("メール", "ErrOnly", "1");
    ASSERT_TRUE(WriteFileBytes(File("r.pdf"), "%PDF"));
    CreateDirectoryA(File("印刷済み").c_str(), nullptr);
    // A folder with the target's name makes every attempt to move the file fail.
    ASSERT_TRUE(CreateDirectoryA(File("印刷済み\\r.pdf").c_str(), nullptr));
    EXPECT_EQ(1, Process("r.pdf"));
    EXPECT_EQ("2026/12/13 09:05:07 - 印刷済みファイルを移動できませんでした。",
              settings_.Get("メール", "Body1"));
    // This mail's Body3 names the file without its extension.
    EXPECT_EQ("ファイル名 : r", settings_.Get("メール", "Body3"));
}

TEST_F(PipelineTest, APrintedFileIsNeverPrintedTwice)
{
    // Each way a printed file can stay in the folder; `clear` removes the obstacle.
    struct Case {
        const char* why;
        std::function<void()> block;
        std::function<void()> clear;
    } cases[] = {
        {"unknown action", [&] { settings_.Set("印刷済みファイル", "todo", "move"); },
         [&] { settings_.Set("印刷済みファイル", "todo", "フォルダーに移動"); }},
        {"every try failed",
         [&] { CreateDirectoryA(File("印刷済み\\doc.txt").c_str(), nullptr); },
         [&] { RemoveDirectoryA(File("印刷済み\\doc.txt").c_str()); }},
        {"date folder not made",
         [&] {
             settings_.Set("印刷済みファイル", "todo", "日付別フォルダー");
             RemoveTree(File("印刷済み"));
             // A plain file named 印刷済み keeps the date subfolder from being made inside it.
             WriteFileBytes(File("印刷済み"), "a file");
         },
         [&] {
             DeleteFileA(File("印刷済み").c_str());
             CreateDirectoryA(File("印刷済み").c_str(), nullptr);
         }},
        {"default printer not put back",
         [&] {
             // A recorded default printer that does not exist makes the restore fail, which keeps
             // the file in place.
             settings_.Set("プリンター", "DefaultPrinter", "NoSuchPrinter");
             settings_.Set("プリンター", "name", RawPrinterB().c_str());
         },
         [&] { settings_.Set("プリンター", "DefaultPrinter", Printer().c_str()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        NextCase();
        SetCommand(".txt", "UserTool.exe %file");
        CreateDirectoryA(File("印刷済み").c_str(), nullptr);
        ASSERT_TRUE(WriteFileBytes(File("doc.txt"), "version 1"));
        c.block();
        // The first scan prints once, and the block keeps the file in the folder.
        Process("doc.txt");
        EXPECT_EQ(1u, Prints());
        EXPECT_TRUE(FileExists(File("doc.txt")));

        Process("doc.txt");  // a later scan: only the disposition is tried again
        EXPECT_EQ(1u, Prints());
        c.clear();
        if (FileExists(File("doc.txt"))) Process("doc.txt");  // as the next scan would
        EXPECT_EQ(1u, Prints());
        EXPECT_FALSE(FileExists(File("doc.txt")));
        // The date-folder action puts the file under 印刷済み\20261213, the fake clock's date; the
        // move action puts it straight under 印刷済み.
        EXPECT_TRUE(FileExists(File("印刷済み\\doc.txt")) ||
                    FileExists(File("印刷済み\\20261213\\doc.txt")));

        // A new file of the same name is printed again.
        ASSERT_TRUE(WriteFileBytes(File("doc.txt"), "version 2, longer"));
        Process("doc.txt");
        EXPECT_EQ(2u, Prints());
    }
}

TEST_F(PipelineTest, AChangedFileStaysNewEvenUnderTheSameName)
{
    SetCommand(".txt", "UserTool.exe %file");
    // An unknown action leaves doc.txt in place, so it can be rewritten under the same name.
    settings_.Set("印刷済みファイル", "todo", "move");
    ASSERT_TRUE(WriteFileBytes(File("doc.txt"), "one"));
    Process("doc.txt");
    // New content of a different length is expected to count as a new file and to be printed
    // again.
    ASSERT_TRUE(WriteFileBytes(File("doc.txt"), "two!"));
    Process("doc.txt");
    EXPECT_EQ(2u, Prints());
}

TEST_F(PipelineTest, AFullPathBeyondTheLimitIsRefusedWithALogLine)
{
    // The folder, a backslash and the name make 260 bytes, one over 259; for example, a 40-byte
    // folder gives a 219-byte name.
    std::string name(259 - folder_.path().size(), 'n');
    // The file is never written: the length alone is refused, with a return of 0 and error 206 in
    // the log line.
    EXPECT_EQ(0, Process(name));
    auto lines = LogLines();
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(std::string(kStamp) + " \"NG!\", \"" + Printer() +
                  "\", パスが長すぎるため処理できません。, \"" + folder_.path() + "\\" + name +
                  "\", 0 Bytes, error = 206\n",
              lines[0]);
}

TEST_F(PipelineTest, ReadableSizeIsZeroForWhatCannotBeOpenedForReading)
{
    ASSERT_TRUE(WriteFileBytes(File("three.txt"), "abc"));
    ASSERT_TRUE(WriteFileBytes(File("empty.txt"), ""));
    ASSERT_TRUE(WriteFileBytes(File("busy.txt"), "abcd"));
    // The writer shares reading, yet GetReadableFileSize reports 0 for as long as this handle
    // stays open.
    HANDLE writer = CreateFileA(File("busy.txt").c_str(), GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                                nullptr);
    EXPECT_EQ(3, GetReadableFileSize(File("three.txt").c_str()));
    EXPECT_EQ(0, GetReadableFileSize(File("empty.txt").c_str()));
    EXPECT_EQ(0, GetReadableFileSize(File("missing.txt").c_str()));
    EXPECT_EQ(0, GetReadableFileSize(File("busy.txt").c_str()));
    CloseHandle(writer);
    // Once the writer is closed, the real size is reported.
    EXPECT_EQ(4, GetReadableFileSize(File("busy.txt").c_str()));
}

namespace {

// A file of `size` bytes that takes no room: sparse where the file system says so, and on the
// Linux file system under Wine sparse anyway.
bool MakeSparseFile(const std::string& path, long long size)
{
    // Share mode 0 keeps other openers out while the file is being sized.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD returned = 0;
    // The result is not checked: where the file system cannot mark the file sparse, the size is
    // still set below.
    DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr);
    LARGE_INTEGER end;
    end.QuadPart = size;
    // Moving the pointer to size and setting the end there grows the file without writing any
    // data.
    const bool sized = SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
    CloseHandle(file);
    return sized;
}

}  // namespace

TEST_F(PipelineTest, FilesOfTwoGibibytesAndMoreAreMeasuredWhole)
{
    // Read as 32 bits, 3 GiB was negative and 4 GiB empty: the PDF waited for readability
    // until its time-out and went to Error.
    struct Case {
        long long size;
        const char* sizeText;
    } cases[] = {{3LL << 30, "3221225472"}, {4LL << 30, "4294967296"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sizeText);
        NextCase();
        // With an outside PDF program named, the pipeline logs a start line before the move line.
        settings_.Set("PDF印刷Prog", "path", (TestProgramFolder() + "OtherPdf.exe").c_str());
        ASSERT_TRUE(MakeSparseFile(File("big.pdf"), c.size));
        // 3 GiB is 3221225472 bytes, above the signed 32-bit range, and 4 GiB is 4294967296 bytes,
        // beyond 32 bits altogether.
        EXPECT_EQ(c.size, GetReadableFileSize(File("big.pdf").c_str()));
        EXPECT_EQ(1, Process("big.pdf", false));
        EXPECT_EQ(1u, Prints());
        EXPECT_TRUE(FileExists(File("印刷済み\\big.pdf")));
        const std::vector<DWORD> sleeps = platform_.Sleeps();
        // Any 10000 ms sleep would mean a readability wait.
        EXPECT_EQ(0, std::count(sleeps.begin(), sleeps.end(), 10000u));  // no readability wait
        const std::string stamp = kStamp;
        EXPECT_EQ((std::vector<std::string>{
                      stamp + " \"OK\", \"" + Printer() + "\", 印刷を開始 ・・・, \"" +
                          File("big.pdf") + "\", " + c.sizeText + " Bytes\n",
                      stamp + " \"OK\", \"" + Printer() + "\", フォルダーに移動, \"" +
                          File("big.pdf") + "\", " + c.sizeText + " Bytes\n"}),
                  LogLines());
    }
}

TEST_F(PipelineTest, ADefaultPrinterNotPutBackIsTriedAgainByTheNextScan)
{
    settings_.Set("プリンター", "DefaultPrinter", "NoSuchPrinter");
    settings_.Set("プリンター", "name", RawPrinterB().c_str());
    SetCommand(".txt", "UserTool.exe %file");
    ASSERT_TRUE(WriteFileBytes(File("doc.txt"), "text"));

    // The print succeeds, but restoring the unknown recorded default fails, so the result is above
    // 1 and E006 is shown.
    EXPECT_GT(Process("doc.txt"), 1);
    EXPECT_EQ(1u, BoxesCaptioned("オヴェリン - E006"));
    EXPECT_EQ(RawPrinterB(), DefaultPrinterName());

    // Still not possible: the box again, and the file stays where it is.
    EXPECT_GT(Process("doc.txt"), 1);
    EXPECT_EQ(2u, BoxesCaptioned("オヴェリン - E006"));
    EXPECT_EQ(RawPrinterB(), DefaultPrinterName());
    EXPECT_TRUE(FileExists(File("doc.txt")));

    // Possible again: the default printer comes back and only then is the file moved.
    settings_.Set("プリンター", "DefaultPrinter", Printer().c_str());
    // With DefaultPrinter valid again, the default is restored and the file is moved without a
    // second print.
    EXPECT_EQ(1, Process("doc.txt"));
    EXPECT_EQ(2u, BoxesCaptioned("オヴェリン - E006"));
    EXPECT_EQ(Printer(), DefaultPrinterName());
    EXPECT_TRUE(FileExists(File("印刷済み\\doc.txt")));
    EXPECT_EQ(1u, Prints());
}

TEST_F(PipelineTest, ARememberedFileThatPdfOnlyModeNowLeavesOutStays)
{
    SetCommand(".txt", "UserTool.exe %file");
    settings_.Set("印刷済みファイル", "todo", "move");  // no such action: the printed file stays
    ASSERT_TRUE(WriteFileBytes(File("doc.txt"), "text"));
    EXPECT_EQ(1, Process("doc.txt"));
    // The file is now remembered as printed, and the move action is valid again.
    settings_.Set("印刷済みファイル", "todo", "フォルダーに移動");

    settings_.Set("PDF印刷Prog", "PDFOnly", "1");
    const size_t linesBefore = LogLines().size();
    // PDF-only mode now leaves the remembered .txt alone: it is not moved and no log line is
    // added.
    EXPECT_EQ(1, Process("doc.txt"));
    EXPECT_TRUE(FileExists(File("doc.txt")));
    EXPECT_EQ(linesBefore, LogLines().size());

    settings_.Set("PDF印刷Prog", "PDFOnly", "0");
    // Outside PDF-only mode only the move is done again; the count of prints stays at one.
    EXPECT_EQ(1, Process("doc.txt"));
    EXPECT_TRUE(FileExists(File("印刷済み\\doc.txt")));
    EXPECT_EQ(1u, Prints());
}

TEST_F(PipelineTest, AUserCommandThroughCmdIsNotRunForAPathHoldingPercent)
{
    // A batch file as the template; cmd would expand %CMDCMDLINE% inside the quotation marks
    // and run the "calc" beside this test, a fake that records its start.
    const std::string batch = records_.File("print.bat");
    // The batch runs UserTool.exe with its first argument, so each run through the batch records
    // one print.
    ASSERT_TRUE(WriteFileBytes(batch, "@\"" + TestProgramFolder() + "UserTool.exe\" %1\r\n"));
    SetCommand(".txt", ("\"" + batch + "\" %file").c_str());
    // The name holds %CMDCMDLINE% and ampersands, so expanding it in cmd would start calc.
    const std::string name = "x%CMDCMDLINE%&calc&.txt";
    ASSERT_TRUE(WriteFileBytes(File(name), "text"));

    // The file is refused with 1004 before any process starts, and is then moved into Error.
    EXPECT_EQ(1, Process(name));
    // Nothing was started, so nothing can record a print later.
    EXPECT_TRUE(platform_.Started().empty());
    EXPECT_TRUE(platform_.ShellRuns().empty());
    EXPECT_EQ(0u, Prints()) << ReadFileBytes(record_);
    EXPECT_TRUE(FileExists(File("Error\\" + name)));
    const std::string stamp = kStamp;
    EXPECT_EQ((std::vector<std::string>{
                  stamp + " \"NG!\", \"" + Printer() +
                      "\", パスに % を含むファイルには cmd で実行するユーザー定義印刷を行いません。"
                      ", \"" + File(name) + "\",  error = 1004\n",
                  stamp + " \"OK\", \"" + Printer() + "\", フォルダーに移動, \"" + File(name) +
                      "\", 4 Bytes\n"}),  // moved into Error
              LogLines());

    // The same batch prints a name without "%"; a template that does not run through cmd gets
    // the name with "%" unchanged.
    ASSERT_TRUE(WriteFileBytes(File("plain.txt"), "text"));
    EXPECT_EQ(1, Process("plain.txt"));
    EXPECT_EQ(1u, Prints());
    EXPECT_TRUE(FileExists(File("印刷済み\\plain.txt")));
    // Without the batch, the template starts UserTool.exe directly instead of going through cmd.
    SetCommand(".txt", "UserTool.exe %file");
    ASSERT_TRUE(WriteFileBytes(File(name), "text"));
    EXPECT_EQ(1, Process(name));
    EXPECT_EQ(2u, Prints());
    // The record holds the quoted path with its % signs unexpanded.
    EXPECT_NE(std::string::npos, ReadFileBytes(record_).find("\"" + File(name) + "\""));
    EXPECT_TRUE(FileExists(File("印刷済み\\" + name)));
}
