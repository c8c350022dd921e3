/*
 * Tests for DisposeOfFile, the step that decides where a watched file goes after its print result:
 * kept, moved into the printed folder, a date folder or Error, renamed, recycled or deleted, each
 * followed by its final log line. The fixture builds the request from a file in the case folder
 * and makes sure the printed folder and Error exist beforehand. SleepHookPlatform records every
 * pause and can run code at a given pause, which is how a locked file is released part way through
 * the retries. Each case checks where the file ended, the outcome fields, the log lines, the list
 * of pauses and any boxes.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "common/settings_file.h"
#include "common/settings_schema.h"
#include "common/sjis_text.h"
#include "tests/engine/engine_fixture.h"
#include "tray/engine/disposition.h"
#include "tray/backends/readable_file.h"
#include "tray/engine/file_pipeline.h"

namespace {

// kPause is the wait between tries on a locked file; kFinal is the closing pause that ends most
// disposals.
constexpr DWORD kPause = 15000;
constexpr DWORD kFinal = 5000;

class DispositionTest : public EngineTest {
protected:
    // Both target folders exist before each case, so only tests that block them on purpose see a
    // missing or unusable folder.
    void PrepareCase() override
    {
        CreateDirectoryA(File("印刷済み").c_str(), nullptr);
        CreateDirectoryA(File("Error").c_str(), nullptr);
    }

    // The action goes both into the settings and into the request, so code reading either one sees
    // the same text.
    DispositionOutcome Dispose(const std::string& name, int result, const char* action)
    {
        settings_.Set("印刷済みファイル", "todo", action);
        fullPath_ = File(name);
        PathParts parts = SplitPath(fullPath_.c_str());
        std::string extension = parts.extension;
        // The log shows the name with its extension lowercased: "Report.PDF" is logged as
        // "Report.pdf" while the file on disk keeps its case.
        for (char& c : extension) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
        mailName_ = parts.baseName + extension;
        // Both strings are members, so the c_str pointers in the request stay valid for the whole
        // call; the size is read from the file as it is now.
        DispositionRequest request{result,   fullPath_.c_str(), folder_.path().c_str(),
                                   mailName_.c_str(), "P", action,
                                   GetReadableFileSize(fullPath_.c_str()), 0};
        return DisposeOfFile(request);
    }

    // The final line's path field for `name` with the folder in front.
    std::string FinalLine(const std::string& action, const std::string& pathField, int size,
                          int code) const
    {
        // This helper knows only the codes these tests use: 0 and 1 give "OK", 1002 gives "警告",
        // anything else "NG!" with the code appended, so 5 ends in ", error = 5".
        const char* status = code == 0 || code == 1 ? "OK" : code == 1002 ? "警告" : "NG!";
        std::string line = std::string(kStamp) + " \"" + status + "\", \"P\", " + action +
                           ", \"" + pathField + "\", " + std::to_string(size) + " Bytes";
        if (code != 0 && code != 1) line += ", error = " + std::to_string(code);
        return line + "\n";
    }

    std::string fullPath_;
    std::string mailName_;
};

// Runs `onSleep` with the number of the pause (1 for the first) at every recorded wait.
class SleepHookPlatform : public FakePlatform {
public:
    // Receives the number of pauses so far including the current one, so 1 means the first.
    std::function<void(size_t)> onSleep;
    void Sleep(DWORD milliseconds) override
    {
        // The base call records the pause first, which is what makes Sleeps().size() count this
        // one.
        FakePlatform::Sleep(milliseconds);
        if (onSleep) onSleep(Sleeps().size());
    }
};

}  // namespace

// Rows show that a move overwrites a file of the same name and a date folder is named from the
// fake clock. Taken names get (1), then (2). A rename with a number, recycling and deleting end
// with code 0. An unknown action such as "move" leaves the file with a box, and error results go
// to Error.
TEST_F(DispositionTest, EachActionAndTheErrorMove)
{
    struct Case {
        const char* name;
        int result;
        const char* action;
        std::vector<const char*> existing;  // files already in the folder tree
        const char* target;                 // where the file ends, empty when gone
        const char* logPath;                // path field of the final line, after the folder
        int finalCode;
        bool paused;
    } cases[] = {
        {"Report.PDF", 0, "フォルダーに移動", {}, "印刷済み\\Report.PDF", "Report.pdf", 1, true},
        {"Report.PDF", 0, "フォルダーに移動", {"印刷済み\\Report.PDF"}, "印刷済み\\Report.PDF",
         "Report.pdf", 1, true},
        {"a.txt", 0, "日付別フォルダー", {}, "印刷済み\\20261213\\a.txt", "a.txt", 1, true},
        {"a.txt", 0, "時刻名にリネーム", {"印刷済み\\20261213090507.txt"},
         "印刷済み\\20261213090507.txt", "a.txt->20261213090507.txt", 1, true},
        {"a.txt", 0, "ファイル名(n)にリネーム", {}, "印刷済み\\a.txt", "a.txt", 1, true},
        {"a.txt", 0, "ファイル名(n)にリネーム", {"印刷済み\\a.txt"}, "印刷済み\\a(1).txt", "a.txt",
         0, true},
        {"a.txt", 0, "ファイル名(n)にリネーム", {"印刷済み\\a.txt", "印刷済み\\a(1).txt"},
         "印刷済み\\a(2).txt", "a.txt", 0, true},
        {"a.txt", 0, "ごみ箱に移動", {}, "", "a.txt", 0, true},
        {"a.txt", 0, "削除する", {}, "", "a.txt", 0, true},
        {"a.txt", 0, "move", {}, "a.txt", "a.txt", 0, true},
        {"a.db", 1000, "フォルダーに移動", {"Error\\a.db"}, "Error\\a.db", "a.db", 1, true},
        {"a.zip", 1002, "削除する", {}, "Error\\a.zip", "a.zip", 1, false},
        {"a.TXT", -1, "move", {}, "Error\\a.TXT", "a.txt", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.action);
        NextCase();
        SleepHookPlatform platform;
        ASSERT_TRUE(WriteFileBytes(File(c.name), "content"));
        for (const char* existing : c.existing) ASSERT_TRUE(WriteFileBytes(File(existing), "old"));

        // Each row gets a fresh platform, so pauses and boxes are counted per row.
        DispositionOutcome outcome = Dispose(c.name, c.result, c.action);

        // The pipeline result is 1 in every row, including the error moves and the unknown action.
        EXPECT_EQ(1, outcome.pipelineResult);
        // The file counts as gone whenever it left its place; only the unknown action with result
        // 0 keeps it where it was.
        EXPECT_EQ(std::string(c.target) != c.name, outcome.fileGone);
        if (c.target[0]) {
            EXPECT_EQ("content", ReadFileBytes(File(c.target)));
        }
        if (std::string(c.target) != c.name) {
            EXPECT_FALSE(FileExists(File(c.name)));
        }
        auto lines = LogLines();
        ASSERT_EQ(1u, lines.size());
        // 7 is the length of "content", the size read before disposal.
        EXPECT_EQ(FinalLine(c.action, folder_.path() + "\\" + c.logPath, 7, c.finalCode),
                  lines[0]);
        // Code 1002 goes to Error without the closing pause, even though its action is deletion.
        EXPECT_EQ(c.paused ? std::vector<DWORD>{kFinal} : std::vector<DWORD>{},
                  platform.Sleeps());
        // The box appears only when the unknown action meets result 0; with -1 the file goes to
        // Error silently.
        bool unknown = std::string(c.action) == "move" && c.result == 0;
        EXPECT_EQ(unknown ? 1u : 0u, platform.Boxes().size());
        if (unknown) {
            EXPECT_EQ("印刷済みファイルの処置が不明", platform.Boxes()[0].text);
            EXPECT_EQ(static_cast<UINT>(MB_OK), platform.Boxes()[0].type);
        }
    }
}

// An empty file with code 1012 is moved to Error, while its log line keeps the original path and
// size 0.
TEST_F(DispositionTest, AnEmptyFileGoesToErrorAndItsLineCarries1012)
{
    ASSERT_TRUE(WriteFileBytes(File("notes.txt"), ""));
    Dispose("notes.txt", 1012, "フォルダーに移動");
    EXPECT_TRUE(FileExists(File("Error\\notes.txt")));
    auto lines = LogLines();
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(FinalLine("フォルダーに移動", File("notes.txt"), 0, 1012), lines[0]);
}

TEST_F(DispositionTest, ALockedFileIsTriedAgainEvery15SecondsUpTo21Tries)
{
    struct Case {
        const char* action;
        size_t releaseAtPause;  // 0: never
        std::vector<int> codes; // of the log lines after the debug lines
        bool left;
    } cases[] = {
        {"フォルダーに移動", 3, {1}, true},
        {"フォルダーに移動", 0, {32, 32}, false},
        {"日付別フォルダー", 0, {32, 32}, false},
        {"時刻名にリネーム", 0, {1}, false},
        {"ファイル名(n)にリネーム", 2, {1}, true},
        {"削除する", 0, {0}, false},
        {"ごみ箱に移動", 5, {0}, true},
    };
    // Debug on makes each retry write its own line, which is how the tries are counted below.
    settings_.Set("印刷済みファイル", "Debug", "1");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + std::to_string(c.releaseAtPause));
        NextCase();
        SleepHookPlatform platform;
        ASSERT_TRUE(WriteFileBytes(File("a.txt"), "content"));
        // Shared for reading only: moves and deletes fail with a sharing violation.
        HANDLE holder = CreateFileA(File("a.txt").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(INVALID_HANDLE_VALUE, holder);
        // The lock is dropped at the chosen pause, so the following try succeeds.
        platform.onSleep = [&](size_t pause) {
            if (pause == c.releaseAtPause) {
                CloseHandle(holder);
                holder = INVALID_HANDLE_VALUE;
            }
        };
        DispositionOutcome outcome = Dispose("a.txt", 0, c.action);
        if (holder != INVALID_HANDLE_VALUE) CloseHandle(holder);

        // Release at pause 3 gives three 15000 ms pauses then 5000; never releasing gives 21
        // pauses, the full retry count, then 5000.
        size_t pauses = c.releaseAtPause ? c.releaseAtPause : 21;
        std::vector<DWORD> expected(pauses, kPause);
        expected.push_back(kFinal);
        EXPECT_EQ(expected, platform.Sleeps());
        EXPECT_EQ(c.left, outcome.fileGone);
        auto lines = LogLines();
        // One debug line per pause, then the final lines: a move that gives up writes two lines of
        // code 32. The time rename ends with code 1 and the file still there; deletion ends with
        // 0.
        ASSERT_EQ(pauses + c.codes.size(), lines.size());
        // The time rename's debug lines already carry the new name after "->".
        std::string suffix =
            std::string(c.action) == "時刻名にリネーム" ? "->20261213090507.txt" : "";
        for (size_t i = 0; i < pauses; ++i)
            EXPECT_EQ(std::string(kStamp) +
                          " \"OK\", \"P\", *Debug* ファイルが印刷スプール中で移動できないので15秒待"
                          "機しリトライ(Max.20)します・・, \"" + File("a.txt") + suffix + "\"\n",
                      lines[i]);
        for (size_t i = 0; i < c.codes.size(); ++i) {
            std::string tail = c.codes[i] <= 1 ? " Bytes\n"
                                               : " Bytes, error = " + std::to_string(c.codes[i]) + "\n";
            EXPECT_NE(std::string::npos, lines[pauses + i].find(tail)) << lines[pauses + i];
        }
        // The first of the two give-up lines names the file without its extension, then the normal
        // line follows.
        if (c.codes.size() == 2) {  // the give-up line names the file without its extension
            EXPECT_NE(std::string::npos, lines[pauses].find("\\a\", 7 Bytes, error = 32\n"));
        }
    }
}

// A folder with the file's name at the target makes the move fail with access denied (5). The
// printed-folder move stops at once, while the date folder still retries 21 times.
TEST_F(DispositionTest, OnlyTheMoveIntoThePrintedFolderGivesUpAtOnceOnOtherFailures)
{
    // A folder of the file's name in the target place refuses the move (access denied).
    struct Case {
        const char* action;
        const char* blocker;
        size_t pauses;
        std::vector<int> codes;
    } cases[] = {
        {"フォルダーに移動", "印刷済み\\a.txt", 0, {5, 5}},
        {"日付別フォルダー", "印刷済み\\20261213\\a.txt", 21, {5, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        NextCase();
        SleepHookPlatform platform;
        ASSERT_TRUE(WriteFileBytes(File("a.txt"), "content"));
        // The date folder is made first so the blocker can be placed inside it.
        CreateDirectoryA(File("印刷済み\\20261213").c_str(), nullptr);
        ASSERT_TRUE(CreateDirectoryA(File(c.blocker).c_str(), nullptr));
        Dispose("a.txt", 0, c.action);
        std::vector<DWORD> expected(c.pauses, kPause);
        expected.push_back(kFinal);
        EXPECT_EQ(expected, platform.Sleeps());
        auto lines = LogLines();
        ASSERT_EQ(2u, lines.size());
        // Both cases write the same two lines: first the path without extension, then the full
        // path, both with error 5.
        EXPECT_EQ(FinalLine(c.action, File("a"), 7, 5), lines[0]);
        EXPECT_EQ(FinalLine(c.action, File("a.txt"), 7, 5), lines[1]);
        EXPECT_TRUE(FileExists(File("a.txt")));
    }
}

TEST_F(DispositionTest, ATargetBeyondThePathLimitGivesUpAtOnce)
{
    // The file fits in 259 bytes, "<folder>\\印刷済み\\<name>" does not: no try can succeed.
    std::string name(255 - folder_.path().size(), 'n');
    name += ".txt";
    struct Case {
        const char* action;
        size_t lines;
        const char* finalTail;
    } cases[] = {
        {"フォルダーに移動", 2, " Bytes, error = 206\n"},
        {"日付別フォルダー", 2, " Bytes, error = 206\n"},
        {"ファイル名(n)にリネーム", 1, " Bytes\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        NextCase();
        SleepHookPlatform platform;
        ASSERT_TRUE(WriteFileBytes(File(name), "content"));
        DispositionOutcome outcome = Dispose(name, 0, c.action);
        EXPECT_FALSE(outcome.fileGone);
        EXPECT_TRUE(FileExists(File(name)));
        EXPECT_EQ(std::vector<DWORD>{kFinal}, platform.Sleeps());
        auto lines = LogLines();
        ASSERT_EQ(c.lines, lines.size());
        // The final line must end with the expected tail, checked by its last occurrence sitting
        // exactly at the end.
        EXPECT_EQ(lines.back().size() - std::string(c.finalTail).size(),
                  lines.back().rfind(c.finalTail));
    }
}

TEST_F(DispositionTest, ADateFolderThatCannotBeMadeStopsAtOnce)
{
    char script[MAX_PATH];
    // The mail script is made here to show that this early stop skips its usual deletion.
    settings::SettingsFolderFile("mail.ps1", script, "");
    ASSERT_TRUE(WriteFileBytes(script, "x"));
    RemoveTree(File("印刷済み"));
    // A plain file named like the printed folder makes the date folder impossible to create.
    ASSERT_TRUE(WriteFileBytes(File("印刷済み"), "a file, not a folder"));
    ASSERT_TRUE(WriteFileBytes(File("a.txt"), "content"));

    DispositionOutcome outcome = Dispose("a.txt", 0, "日付別フォルダー");

    // This is the one case with pipeline result 0: no pause, no log line, the file untouched, and
    // a single error box.
    EXPECT_EQ(0, outcome.pipelineResult);
    EXPECT_FALSE(outcome.fileGone);
    EXPECT_TRUE(FileExists(File("a.txt")));
    EXPECT_TRUE(platform_.Sleeps().empty());
    EXPECT_TRUE(LogLines().empty());
    EXPECT_TRUE(FileExists(script));
    DeleteFileA(script);
    auto boxes = platform_.Boxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("日付別フォルダーを作成できません。", boxes[0].text);
    EXPECT_EQ(static_cast<UINT>(MB_ICONERROR), boxes[0].type);
}

TEST_F(DispositionTest, TheMailScriptIsDeletedAfterEveryFile)
{
    char script[MAX_PATH];
    settings::SettingsFolderFile("mail.ps1", script, "");
    ASSERT_TRUE(WriteFileBytes(script, "x"));
    ASSERT_TRUE(WriteFileBytes(File("a.txt"), "content"));
    // Even the unknown action, which leaves the file in place, deletes the mail script.
    Dispose("a.txt", 0, "move");
    EXPECT_FALSE(FileExists(script));
}

TEST(DispositionHelpers, RecycleBinAndDateFolderName)
{
    // Null and empty paths are refused before any shell call.
    EXPECT_FALSE(MoveToRecycleBin(nullptr));
    EXPECT_FALSE(MoveToRecycleBin(""));
    TempFolder folder;
    ASSERT_TRUE(WriteFileBytes(folder.File("ごみ.txt"), "x"));
    EXPECT_TRUE(MoveToRecycleBin(folder.File("ごみ.txt").c_str()));
    EXPECT_FALSE(FileExists(folder.File("ごみ.txt")));

    FakePlatform platform;
    platform.StartRealProcesses(true);
    struct Case {
        WORD year, month, day;
        const char* expected;
    } cases[] = {{2026, 1, 5, "20260105"}, {2024, 12, 31, "20241231"}, {999, 2, 3, "9990203"}};
    // Month and day are padded to two digits but the year is not: year 999 gives "9990203", seven
    // characters; the function returns 1.
    for (const auto& c : cases) {
        platform.SetLocalTime(c.year, c.month, c.day, 23, 59, 59);
        char name[16];
        EXPECT_EQ(1, FormatDateFolderName(name, sizeof name));
        EXPECT_STREQ(c.expected, name);
    }
}
